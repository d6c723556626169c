#pragma once

#include "designer/core/ItemKind.h"
#include "designer/gui/TQvPrintable.h"

#include <QFont>

// A text item: automatic size follows the text on one line; fixed size wraps inside its width.
class TQvLabel : public TQvPrintable
{
    Q_OBJECT
public:
    explicit TQvLabel(QWidget* band);

    void showItem(const TemplateItem& item) override;

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    // The label's own font; the point size is kept as typed, even 0.
    QFont labelFont() const { return m_font; }
    void setLabelFont(const QFont& font);
    int fontSizePt() const { return m_fontSizePt; }
    void setFontSizePt(int points);
    TColor fontColor() const { return m_fontColor; }
    void setFontColor(TColor color);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    bool transparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    TColor color() const { return m_color; }
    void setColor(TColor color);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);

protected:
    void paintContent(QPainter& painter) override;

private:
    QFont drawingFont() const;
    void fitText();

    QString m_caption;
    QFont m_font;
    int m_fontSizePt = 12;
    TColor m_fontColor = clBlack;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_transparent = true;
    TColor m_color = clWhite;
    bool m_autoSize = true;
    bool m_wordWrap = false;
};
