#pragma once

#include "designer/core/ItemKind.h"
#include "designer/gui/TQvDialogBase.h"

class QLineEdit;
class TQvColorBox;

class TdlgQRCode : public TQvDialogBase
{
    Q_OBJECT
public:
    explicit TdlgQRCode(QWidget* owner);

    double LeftMm = 0, TopMm = 0;
    int ModuleSize = 3;
    TColor QRColor = clBlack;
    TColor BackColor = clWhite;
    QString Content;

    bool Execute();

protected:
    void btnOKClick() override;

private:
    QLineEdit *edtLeft, *edtTop, *edtModule, *edtContent;
    TQvColorBox *cbColor, *cbBack;
};
