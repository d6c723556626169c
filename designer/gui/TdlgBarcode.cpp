#include "designer/gui/TdlgBarcode.h"

#include "designer/core/BarcodeTypes.h"
#include "designer/core/Conversions.h"
#include "designer/gui/ListFillers.h"
#include "designer/gui/MessageBoxes.h"
#include "designer/gui/TQvColorBox.h"
#include "designer/gui/TdlgBarcodeType.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

TdlgBarcode::TdlgBarcode(QWidget* owner) : TQvDialogBase(owner, QStringLiteral("添加条码标签"))
{
    setObjectName(QStringLiteral("dlgBarcode"));
    edtLeft = addEdit("edtLeft", QStringLiteral("左边距(单位毫米)"));
    edtTop = addEdit("edtTop", QStringLiteral("上边距(单位毫米)"));
    auto* typeRow = new QWidget(this);
    auto* typeLayout = new QHBoxLayout(typeRow);
    typeLayout->setContentsMargins(0, 0, 0, 0);
    edtType = new QLineEdit(typeRow);
    edtType->setObjectName(QStringLiteral("edtType"));
    edtType->setReadOnly(true);
    edtType->setMinimumWidth(360);
    btnPickType = new QPushButton(QStringLiteral("..."), typeRow);
    btnPickType->setObjectName(QStringLiteral("btnPickType"));
    btnPickType->setAutoDefault(false);
    typeLayout->addWidget(edtType);
    typeLayout->addWidget(btnPickType);
    addRow(QStringLiteral("条码类型"), typeRow);
    edtHeight = addEdit("edtHeight", QStringLiteral("条码高度(像素)"));
    edtLineWidth = addEdit("edtLineWidth", QStringLiteral("条码线宽大小(像素)"));
    cboRotate = new QComboBox(this);
    cboRotate->setObjectName(QStringLiteral("cboRotate"));
    FillRotateList(cboRotate);
    addRow(QStringLiteral("条码旋转角度"), cboRotate);
    cboCheck = new QComboBox(this);
    cboCheck->setObjectName(QStringLiteral("cboCheck"));
    FillChecksumList(cboCheck);
    addRow(QStringLiteral("是否使用校检"), cboCheck);
    cbColor = new TQvColorBox(this, clBlack);
    cbColor->setObjectName(QStringLiteral("cbColor"));
    addRow(QStringLiteral("条码颜色"), cbColor);
    cbBack = new TQvColorBox(this, clWhite);
    cbBack->setObjectName(QStringLiteral("cbBack"));
    addRow(QStringLiteral("背景颜色"), cbBack);
    edtContent = addEdit("edtContent", QStringLiteral("条码内容"));
    connect(btnPickType, &QPushButton::clicked, this, &TdlgBarcode::btnPickTypeClick);
    finishLayout();
}

void TdlgBarcode::ShowTypeCaption()
{
    edtType->setText(BarcodeTypeCaption(BarcodeType));
}

void TdlgBarcode::btnPickTypeClick()
{
    TdlgBarcodeType picker(this);
    int type = BarcodeType;
    if (picker.Execute(type)) {
        BarcodeType = type;
        ShowTypeCaption();
    }
}

bool TdlgBarcode::Execute()
{
    edtLeft->setText(FormatMm(LeftMm));
    edtTop->setText(FormatMm(TopMm));
    ShowTypeCaption();
    edtHeight->setText(QString::number(HeightPx));
    edtLineWidth->setText(QString::number(LineWidthPx));
    cboRotate->setCurrentIndex(RotationToIndex(Rotation));
    cboCheck->setCurrentIndex(Checksum == 1 ? 1 : 0);
    cbColor->setColorValue(BarColor);
    cbBack->setColorValue(BackColor);
    edtContent->setText(Content);
    return runModal();
}

void TdlgBarcode::btnOKClick()
{
    Content = edtContent->text().trimmed();
    if (!CheckBarcodeContent(BarcodeType, Content)) {
        MessageBoxes::warning(this, QStringLiteral("条码内容不符合当前条码类型要求。"));
        edtContent->setFocus();
        return;
    }
    LeftMm = ParseMm(edtLeft->text(), 10);
    TopMm = ParseMm(edtTop->text(), 10);
    HeightPx = std::max(ParseIntOr(edtHeight->text(), 60), 1);
    LineWidthPx = std::max(ParseIntOr(edtLineWidth->text(), 2), 1);
    Rotation = IndexToRotation(cboRotate->currentIndex());
    Checksum = cboCheck->currentIndex() == 1 ? 1 : 0;
    BarColor = cbColor->colorValue();
    BackColor = cbBack->colorValue();
    accept();
}
