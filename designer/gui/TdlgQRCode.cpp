#include "designer/gui/TdlgQRCode.h"

#include "designer/core/Conversions.h"
#include "designer/gui/TQvColorBox.h"

#include <QLineEdit>

TdlgQRCode::TdlgQRCode(QWidget* owner) : TQvDialogBase(owner, QStringLiteral("添加二维码标签"))
{
    setObjectName(QStringLiteral("dlgQRCode"));
    edtLeft = addEdit("edtLeft", QStringLiteral("左边距(单位毫米)"));
    edtTop = addEdit("edtTop", QStringLiteral("上边距(单位毫米)"));
    edtModule = addEdit("edtModule", QStringLiteral("二维码点大小(像素)"));
    cbColor = new TQvColorBox(this, clBlack);
    cbColor->setObjectName(QStringLiteral("cbColor"));
    addRow(QStringLiteral("二维码颜色"), cbColor);
    cbBack = new TQvColorBox(this, clWhite);
    cbBack->setObjectName(QStringLiteral("cbBack"));
    addRow(QStringLiteral("背景颜色"), cbBack);
    edtContent = addEdit("edtContent", QStringLiteral("二维码内容"));
    edtContent->setMinimumWidth(360);
    finishLayout();
}

bool TdlgQRCode::Execute()
{
    edtLeft->setText(FormatMm(LeftMm));
    edtTop->setText(FormatMm(TopMm));
    edtModule->setText(QString::number(ModuleSize));
    cbColor->setColorValue(QRColor);
    cbBack->setColorValue(BackColor);
    edtContent->setText(Content);
    return runModal();
}

void TdlgQRCode::btnOKClick()
{
    LeftMm = ParseMm(edtLeft->text(), 10);
    TopMm = ParseMm(edtTop->text(), 10);
    ModuleSize = ParseIntOr(edtModule->text(), 3);
    if (ModuleSize <= 0)
        ModuleSize = 1;
    QRColor = cbColor->colorValue();
    BackColor = cbBack->colorValue();
    Content = edtContent->text().trimmed();
    accept();
}
