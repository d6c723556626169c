#include "designer/gui/ShapeDialogs.h"

#include "designer/core/Conversions.h"
#include "designer/gui/TQvColorBox.h"

#include <QLineEdit>

TdlgBox::TdlgBox(QWidget* owner, bool circle)
    : TQvDialogBase(owner, circle ? QStringLiteral("添加圆形标签") : QStringLiteral("添加矩形标签"))
    , m_defaultWidthMm(circle ? 20 : 40)
    , m_defaultHeightMm(20)
{
    setObjectName(circle ? QStringLiteral("dlgCircle") : QStringLiteral("dlgRect"));
    edtLeft = addEdit("edtLeft", QStringLiteral("左边距(单位毫米)"));
    edtTop = addEdit("edtTop", QStringLiteral("上边距(单位毫米)"));
    edtWidth = addEdit("edtWidth", circle ? QStringLiteral("宽度(单位毫米)") : QStringLiteral("矩形宽度(单位毫米)"));
    edtHeight = addEdit("edtHeight", circle ? QStringLiteral("高度(单位毫米)") : QStringLiteral("矩形高度(单位毫米)"));
    cbFill = new TQvColorBox(this, clWhite);
    cbFill->setObjectName(QStringLiteral("cbFill"));
    addRow(QStringLiteral("内填充颜色"), cbFill);
    edtPenW = addEdit("edtPenW", QStringLiteral("边框宽度"));
    cbPenC = new TQvColorBox(this, clBlack);
    cbPenC->setObjectName(QStringLiteral("cbPenC"));
    addRow(QStringLiteral("边框颜色"), cbPenC);
    finishLayout();
}

bool TdlgBox::Execute()
{
    edtLeft->setText(FormatMm(LeftMm));
    edtTop->setText(FormatMm(TopMm));
    edtWidth->setText(FormatMm(WidthMm));
    edtHeight->setText(FormatMm(HeightMm));
    cbFill->setColorValue(FillColor);
    edtPenW->setText(QString::number(PenWidth));
    cbPenC->setColorValue(PenColor);
    return runModal();
}

void TdlgBox::btnOKClick()
{
    LeftMm = ParseMm(edtLeft->text(), 10);
    TopMm = ParseMm(edtTop->text(), 10);
    WidthMm = ParseMm(edtWidth->text(), m_defaultWidthMm);
    HeightMm = ParseMm(edtHeight->text(), m_defaultHeightMm);
    FillColor = cbFill->colorValue();
    PenWidth = std::max(ParseIntOr(edtPenW->text(), 1), 0);
    PenColor = cbPenC->colorValue();
    accept();
}

TdlgLine::TdlgLine(QWidget* owner, bool vertical)
    : TQvDialogBase(owner, vertical ? QStringLiteral("添加竖线标签") : QStringLiteral("添加横线标签"))
    , m_defaultWidthMm(vertical ? 2 : 30)
    , m_defaultHeightMm(vertical ? 30 : 2)
{
    setObjectName(vertical ? QStringLiteral("dlgVLine") : QStringLiteral("dlgHLine"));
    edtLeft = addEdit("edtLeft", QStringLiteral("左边距(单位毫米)"));
    edtTop = addEdit("edtTop", QStringLiteral("上边距(单位毫米)"));
    edtWidth = addEdit("edtWidth", QStringLiteral("宽度(单位毫米)"));
    edtHeight = addEdit("edtHeight", QStringLiteral("高度(单位毫米)"));
    cbColor = new TQvColorBox(this, clBlack);
    cbColor->setObjectName(QStringLiteral("cbColor"));
    addRow(vertical ? QStringLiteral("竖线颜色") : QStringLiteral("横线颜色"), cbColor);
    finishLayout();
}

bool TdlgLine::Execute()
{
    edtLeft->setText(FormatMm(LeftMm));
    edtTop->setText(FormatMm(TopMm));
    edtWidth->setText(FormatMm(WidthMm));
    edtHeight->setText(FormatMm(HeightMm));
    cbColor->setColorValue(LineColor);
    return runModal();
}

void TdlgLine::btnOKClick()
{
    LeftMm = ParseMm(edtLeft->text(), 10);
    TopMm = ParseMm(edtTop->text(), 10);
    WidthMm = ParseMm(edtWidth->text(), m_defaultWidthMm);
    HeightMm = ParseMm(edtHeight->text(), m_defaultHeightMm);
    LineColor = cbColor->colorValue();
    accept();
}
