#pragma once

#include "designer/gui/TQvDialogBase.h"

class QCheckBox;
class QLineEdit;

class TdlgImage : public TQvDialogBase
{
    Q_OBJECT
public:
    explicit TdlgImage(QWidget* owner);

    double LeftMm = 0, TopMm = 0, WidthMm = 0, HeightMm = 0;
    QString ImageUrl;
    bool UseOriginalSize = false;

    bool Execute();

protected:
    void btnOKClick() override;

private:
    void chkOriginalSizeClick();

    QLineEdit *edtLeft, *edtTop, *edtWidth, *edtHeight, *edtUrl;
    QCheckBox* chkOriginalSize;
};
