#pragma once

#include "designer/core/ItemKind.h"
#include "designer/gui/TQvDialogBase.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class TQvColorBox;

class TdlgBarcode : public TQvDialogBase
{
    Q_OBJECT
public:
    explicit TdlgBarcode(QWidget* owner);

    double LeftMm = 0, TopMm = 0;
    int BarcodeType = 3;
    int HeightPx = 60;
    int LineWidthPx = 2;
    int Rotation = 0;
    int Checksum = 0;
    TColor BarColor = clBlack;
    TColor BackColor = clWhite;
    QString Content;

    bool Execute();

protected:
    void btnOKClick() override;

private:
    void ShowTypeCaption();
    void btnPickTypeClick();

    QLineEdit *edtLeft, *edtTop, *edtType, *edtHeight, *edtLineWidth, *edtContent;
    QPushButton* btnPickType;
    QComboBox *cboRotate, *cboCheck;
    TQvColorBox *cbColor, *cbBack;
};
