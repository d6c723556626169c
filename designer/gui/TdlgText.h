#pragma once

#include "designer/core/ItemKind.h"
#include "designer/gui/TQvDialogBase.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class TQvColorBox;

class TdlgText : public TQvDialogBase
{
    Q_OBJECT
public:
    explicit TdlgText(QWidget* owner);

    double LeftMm = 0, TopMm = 0, WidthMm = 0, HeightMm = 0;
    QString FontName;
    int FontSize = 12;
    TColor FontColor = clBlack;
    TColor BackColor = clWhite;
    int StyleCode = 0;
    int AlignCode = 0;
    QString Content;
    bool FixWidth = false;

    bool Execute();

protected:
    void btnOKClick() override;

private:
    QLineEdit *edtLeft, *edtTop, *edtWidth, *edtHeight, *edtFontSize, *edtContent;
    QComboBox *cboFontName, *cboStyle, *cboAlign;
    TQvColorBox *cbFontColor, *cbBackColor;
    QCheckBox* chkFixWidth;
};
