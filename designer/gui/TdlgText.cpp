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
    edtLeft = addEdit("edtLeft", QStringLiteral("左边距(单位毫米)"));
    edtTop = addEdit("edtTop", QStringLiteral("上边距(单位毫米)"));
    edtWidth = addEdit("edtWidth", QStringLiteral("宽度(单位毫米)"));
    edtHeight = addEdit("edtHeight", QStringLiteral("高度(单位毫米)"));
    cboFontName = new QComboBox(this);
    cboFontName->setObjectName(QStringLiteral("cboFontName"));
    cboFontName->setEditable(true);
    FillFontList(cboFontName);
    const int song = cboFontName->findText(QStringLiteral("宋体"));
    cboFontName->setCurrentIndex(song >= 0 ? song : 0);
    addRow(QStringLiteral("字体名称"), cboFontName);
    edtFontSize = addEdit("edtFontSize", QStringLiteral("字体大小"));
    cbFontColor = new TQvColorBox(this, clBlack);
    cbFontColor->setObjectName(QStringLiteral("cbFontColor"));
    addRow(QStringLiteral("字体颜色"), cbFontColor);
    cbBackColor = new TQvColorBox(this, clWhite);
    cbBackColor->setObjectName(QStringLiteral("cbBackColor"));
    addRow(QStringLiteral("字体背景颜色"), cbBackColor);
    cboStyle = new QComboBox(this);
    cboStyle->setObjectName(QStringLiteral("cboStyle"));
    FillStyleList(cboStyle);
    addRow(QStringLiteral("字体样式"), cboStyle);
    cboAlign = new QComboBox(this);
    cboAlign->setObjectName(QStringLiteral("cboAlign"));
    FillAlignList(cboAlign);
    addRow(QStringLiteral("字体对齐方式"), cboAlign);
    edtContent = addEdit("edtContent", QStringLiteral("文字内容"));
    chkFixWidth = new QCheckBox(QStringLiteral("固定文字标签宽度（自动换行）"), this);
    chkFixWidth->setObjectName(QStringLiteral("chkFixWidth"));
    addWide(chkFixWidth);
    finishLayout();
}

bool TdlgText::Execute()
{
    edtLeft->setText(FormatMm(LeftMm));
    edtTop->setText(FormatMm(TopMm));
    edtWidth->setText(FormatMm(WidthMm));
    edtHeight->setText(FormatMm(HeightMm));
    cboFontName->setEditText(FontName);
    edtFontSize->setText(QString::number(FontSize));
    cbFontColor->setColorValue(FontColor);
    cbBackColor->setColorValue(BackColor);
    if (StyleCode >= 0 && StyleCode < cboStyle->count())
        cboStyle->setCurrentIndex(StyleCode);
    if (AlignCode >= 0 && AlignCode < cboAlign->count())
        cboAlign->setCurrentIndex(AlignCode);
    edtContent->setText(Content);
    chkFixWidth->setChecked(FixWidth);
    return runModal();
}

void TdlgText::btnOKClick()
{
    LeftMm = ParseMm(edtLeft->text(), 10);
    TopMm = ParseMm(edtTop->text(), 10);
    WidthMm = ParseMm(edtWidth->text(), 0);
    HeightMm = ParseMm(edtHeight->text(), 0);
    FontName = cboFontName->currentText().trimmed();
    if (FontName.isEmpty())
        FontName = QStringLiteral("宋体");
    FontSize = ParseIntOr(edtFontSize->text(), 12);
    if (FontSize < 1)
        FontSize = 12;
    FontColor = cbFontColor->colorValue();
    BackColor = cbBackColor->colorValue();
    StyleCode = std::max(cboStyle->currentIndex(), 0);
    AlignCode = std::max(cboAlign->currentIndex(), 0);
    Content = edtContent->text();
    FixWidth = chkFixWidth->isChecked() || WidthMm > 0;
    accept();
}
