#include "designer/gui/TdlgImage.h"

#include "designer/core/Conversions.h"
#include "designer/core/TempFiles.h"

#include <QCheckBox>
#include <QLineEdit>

TdlgImage::TdlgImage(QWidget* owner) : TQvDialogBase(owner, QStringLiteral("添加图片标签"))
{
    setObjectName(QStringLiteral("dlgImage"));
    edtLeft = addEdit("edtLeft", QStringLiteral("左边距(单位毫米)"));
    edtTop = addEdit("edtTop", QStringLiteral("上边距(单位毫米)"));
    edtWidth = addEdit("edtWidth", QStringLiteral("图片宽度(单位毫米)"));
    edtHeight = addEdit("edtHeight", QStringLiteral("图片高度(单位毫米)"));
    edtUrl = addEdit("edtUrl", QStringLiteral("图片URL地址(http或https)"));
    edtUrl->setMinimumWidth(360);
    chkOriginalSize = new QCheckBox(QStringLiteral("使用图片原始大小"), this);
    chkOriginalSize->setObjectName(QStringLiteral("chkOriginalSize"));
    addWide(chkOriginalSize);
    connect(chkOriginalSize, &QCheckBox::clicked, this, &TdlgImage::chkOriginalSizeClick);
    finishLayout();
}

bool TdlgImage::Execute()
{
    edtLeft->setText(FormatMm(LeftMm));
    edtTop->setText(FormatMm(TopMm));
    edtUrl->setText(ImageUrl);
    chkOriginalSize->setChecked(UseOriginalSize);
    edtWidth->setText(UseOriginalSize ? QStringLiteral("0") : FormatMm(WidthMm));
    edtHeight->setText(UseOriginalSize ? QStringLiteral("0") : FormatMm(HeightMm));
    edtWidth->setEnabled(!UseOriginalSize);
    edtHeight->setEnabled(!UseOriginalSize);
    return runModal();
}

void TdlgImage::chkOriginalSizeClick()
{
    const bool ticked = chkOriginalSize->isChecked();
    edtWidth->setEnabled(!ticked);
    edtHeight->setEnabled(!ticked);
    if (ticked) {
        edtWidth->setText(QStringLiteral("0"));
        edtHeight->setText(QStringLiteral("0"));
        return;
    }
    double w = 0, h = 0;
    if (ImageSizeMm(edtUrl->text().trimmed(), QStringLiteral("Image"), &w, &h)) {
        edtWidth->setText(FormatMm(w));
        edtHeight->setText(FormatMm(h));
        return;
    }
    if (!(ParseMm(edtWidth->text(), 0) > 0))
        edtWidth->setText(QStringLiteral("22"));
    if (!(ParseMm(edtHeight->text(), 0) > 0))
        edtHeight->setText(QStringLiteral("7"));
}

void TdlgImage::btnOKClick()
{
    UseOriginalSize = chkOriginalSize->isChecked();
    LeftMm = ParseMm(edtLeft->text(), 10);
    TopMm = ParseMm(edtTop->text(), 10);
    WidthMm = UseOriginalSize ? 0 : ParseMm(edtWidth->text(), 22);
    HeightMm = UseOriginalSize ? 0 : ParseMm(edtHeight->text(), 7);
    ImageUrl = edtUrl->text().trimmed();
    accept();
}
