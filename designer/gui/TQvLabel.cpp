/*
 * Draws a text label that either sizes itself to its caption or wraps the caption in a fixed box.
 * showItem passes an item's values through the setters. Those that can change the text's extent
 * call fitText, which resizes the widget only under automatic size; the others just repaint.
 * Measuring and painting both take their font from drawingFont, so the computed size matches what
 * is drawn.
 */
#include "designer/gui/TQvLabel.h"

#include "designer/core/Conversions.h"
#include "designer/core/TemplateRecords.h"

#include <QFontMetrics>
#include <QPainter>

TQvLabel::TQvLabel(QWidget* band) : TQvPrintable(band)
{
    setFontSizePt(12);
}

void TQvLabel::showItem(const TemplateItem& item)
{
    setCaption(item.caption);
    // One family, exactly as written: a name with commas must not become a family list.
    QFont font;
    font.setFamilies({item.fontName});
    ApplyFontStyleCode(font, item.styleCode);
    setLabelFont(font);
    setFontSizePt(item.fontSize);
    setFontColor(item.fontColor);
    setAlignment(CodeToAlignment(item.alignCode));
    setTransparent(item.transparent);
    setColor(item.transparent ? clWhite : item.backColor);
    setPositionMm(item.leftMm, item.topMm);
    // A fixed box wraps the text inside it; otherwise the label sizes itself to the text.
    setAutoSize(!item.fixWidth);
    setWordWrap(item.fixWidth);
    // The box comes last: if the label was sizing itself before, the caption and font setters
    // above have just resized it to the text.
    if (item.fixWidth) {
        setWidthMm(item.widthMm);
        setHeightMm(item.heightMm);
    }
}

void TQvLabel::setCaption(const QString& caption)
{
    m_caption = caption;
    fitText();
}

void TQvLabel::setLabelFont(const QFont& font)
{
    // The point size inside this font has no effect, since drawingFont replaces it with
    // m_fontSizePt.
    m_font = font;
    fitText();
}

void TQvLabel::setFontSizePt(int points)
{
    m_fontSizePt = points;
    fitText();
}

void TQvLabel::setFontColor(TColor color)
{
    m_fontColor = color;
    update();
}

void TQvLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void TQvLabel::setTransparent(bool transparent)
{
    m_transparent = transparent;
    update();
}

void TQvLabel::setColor(TColor color)
{
    m_color = color;
    update();
}

void TQvLabel::setAutoSize(bool on)
{
    m_autoSize = on;
    fitText();
}

void TQvLabel::setWordWrap(bool on)
{
    m_wordWrap = on;
    update();
}

QFont TQvLabel::drawingFont() const
{
    QFont font = m_font;
    // A size of 0 or less cannot be drawn; it stays in the item as typed.
    font.setPointSize(m_fontSizePt > 0 ? m_fontSizePt : 1);
    return font;
}

void TQvLabel::fitText()
{
    if (m_autoSize) {
        const QFontMetrics metrics(drawingFont());
        // An empty caption is measured as one space, so the label keeps a line's height and some
        // width. The extra pixel makes a text with an advance of 40 give a widget 41 wide.
        const QString text = m_caption.isEmpty() ? QStringLiteral(" ") : m_caption;
        setSizePixels(QSize(metrics.horizontalAdvance(text) + 1, metrics.height()));
    }
    update();
}

void TQvLabel::paintContent(QPainter& painter)
{
    if (!m_transparent)
        painter.fillRect(rect(), ColorValueToQtColor(m_color));
    painter.setFont(drawingFont());
    painter.setPen(ColorValueToQtColor(m_fontColor));
    int flags = int(m_alignment) | Qt::AlignTop;
    // Wrapping needs a fixed box, as an automatic one is measured as a single line. Lines may
    // break inside a word, so a long run without spaces still wraps.
    if (m_wordWrap && !m_autoSize)
        flags |= Qt::TextWrapAnywhere;
    painter.drawText(rect(), flags, m_caption);
}
