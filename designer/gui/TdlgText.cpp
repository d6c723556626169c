/*
 * Builds the entry form for a text label. The constructor makes each input, gives it an object
 * name and binds it through m_fields to a member of TemplateItem. Plain values use ready-made
 * bindings. The font name, the transparency and the fixed width use custom ones, whose lambdas
 * hold the rules that combine or default values. Two of those lambdas read item members that other
 * bindings fill, so the order of registration matters.
 */
#include "designer/gui/TdlgText.h"

#include "designer/core/Conversions.h"
#include "designer/gui/ListFillers.h"
#include "designer/gui/TQvColorBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

TdlgText::TdlgText(QWidget* owner) : TQvDialogBase(owner, QStringLiteral("添加文字标签"))
{
    setObjectName(QStringLiteral("dlgText"));
    m_fields.mm(addEdit("edtLeft", QStringLiteral("左边距(单位毫米)")), &TemplateItem::leftMm, limits::kPositionMm);
    m_fields.mm(addEdit("edtTop", QStringLiteral("上边距(单位毫米)")), &TemplateItem::topMm, limits::kPositionMm);
    m_fields.mm(addEdit("edtWidth", QStringLiteral("宽度(单位毫米)")), &TemplateItem::widthMm, limits::kSizeMm);
    m_fields.mm(addEdit("edtHeight", QStringLiteral("高度(单位毫米)")), &TemplateItem::heightMm, limits::kSizeMm);

    auto* fontName = new QComboBox(this);
    fontName->setObjectName(QStringLiteral("cboFontName"));
    fontName->setEditable(true);
    FillFontList(fontName);
    // findText gives -1 when the default font is not in the list; the first entry is then selected
    // instead.
    const int song = fontName->findText(kDefaultFontName);
    fontName->setCurrentIndex(song >= 0 ? song : 0);
    addRow(QStringLiteral("字体名称"), fontName);
    // The box is editable, so setEditText can show a font that the list lacks. On the way back a
    // blank name becomes the default font.
    m_fields.custom([fontName](const TemplateItem& v) { fontName->setEditText(v.fontName); },
                    [fontName](TemplateItem& v) {
                        v.fontName = fontName->currentText().trimmed();
                        if (v.fontName.isEmpty())
                            v.fontName = kDefaultFontName;
                    });

    QLineEdit* fontSize = addEdit("edtFontSize", QStringLiteral("字体大小"));
    m_fields.integer(fontSize, &TemplateItem::fontSize, limits::kFontSize);

    auto* fontColor = new TQvColorBox(this, clBlack);
    fontColor->setObjectName(QStringLiteral("cbFontColor"));
    addRow(QStringLiteral("字体颜色"), fontColor);
    m_fields.color(fontColor, &TemplateItem::fontColor);
    auto* backColor = new TQvColorBox(this, clWhite);
    backColor->setObjectName(QStringLiteral("cbBackColor"));
    addRow(QStringLiteral("字体背景颜色"), backColor);
    // The transparency step that follows reads v.backColor, not the box, so it counts on this
    // binding having stored the colour first.
    m_fields.color(backColor, &TemplateItem::backColor);
    // No box for transparency: a white background is none.
    m_fields.custom({}, [](TemplateItem& v) { v.transparent = v.backColor == clWhite; });

    // Fills the list before returning it, so the index binding receives a box that already has its
    // entries.
    const auto codeList = [this](const char* name, const QString& caption, void (*fillList)(QComboBox*)) {
        auto* list = new QComboBox(this);
        list->setObjectName(QLatin1String(name));
        fillList(list);
        addRow(caption, list);
        return list;
    };
    m_fields.index(codeList("cboStyle", QStringLiteral("字体样式"), FillStyleList), &TemplateItem::styleCode,
                   StyleCodeMeaning);
    m_fields.index(codeList("cboAlign", QStringLiteral("字体对齐方式"), FillAlignList), &TemplateItem::alignCode,
                   nullptr, nullptr, AlignCodeMeaning);

    m_fields.text(addEdit("edtContent", QStringLiteral("文字内容")), &TemplateItem::caption,
                  ItemFieldBindings::Trim::Keep);
    auto* fixWidth = new QCheckBox(QStringLiteral("固定文字标签宽度（自动换行）"), this);
    fixWidth->setObjectName(QStringLiteral("chkFixWidth"));
    addWide(fixWidth);
    // A typed width fixes it too.
    m_fields.custom([fixWidth](const TemplateItem& v) { fixWidth->setChecked(v.fixWidth); },
                    [fixWidth](TemplateItem& v) {
                        // Uses the item's width and height, so their bindings must have stored
                        // them before. Width 40 with height 0 gives a fixed width and height 8; a
                        // ticked box with width 0 leaves the height alone.
                        v.fixWidth = fixWidth->isChecked() || v.widthMm > 0;
                        // A new text of a typed width starts one line of the default font high.
                        if (v.fixWidth && v.widthMm > 0 && !(v.heightMm > 0))
                            v.heightMm = 8;
                    });
    finishLayout();
}
