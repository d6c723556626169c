#pragma once

#include "designer/core/ItemKind.h"
#include "designer/gui/TQvDialogBase.h"

class QLineEdit;
class TQvColorBox;

// TdlgRect and TdlgCircle: the same fields with their own captions and parse defaults.
class TdlgBox : public TQvDialogBase
{
    Q_OBJECT
public:
    double LeftMm = 0, TopMm = 0, WidthMm = 0, HeightMm = 0;
    TColor FillColor = clWhite;
    int PenWidth = 1;
    TColor PenColor = clBlack;

    bool Execute();

protected:
    TdlgBox(QWidget* owner, bool circle);
    void btnOKClick() override;

private:
    double m_defaultWidthMm, m_defaultHeightMm;
    QLineEdit *edtLeft, *edtTop, *edtWidth, *edtHeight, *edtPenW;
    TQvColorBox *cbFill, *cbPenC;
};

class TdlgRect : public TdlgBox
{
    Q_OBJECT
public:
    explicit TdlgRect(QWidget* owner) : TdlgBox(owner, false) {}
};

class TdlgCircle : public TdlgBox
{
    Q_OBJECT
public:
    explicit TdlgCircle(QWidget* owner) : TdlgBox(owner, true) {}
};

// TdlgVLine and TdlgHLine.
class TdlgLine : public TQvDialogBase
{
    Q_OBJECT
public:
    double LeftMm = 0, TopMm = 0, WidthMm = 0, HeightMm = 0;
    TColor LineColor = clBlack;

    bool Execute();

protected:
    TdlgLine(QWidget* owner, bool vertical);
    void btnOKClick() override;

private:
    double m_defaultWidthMm, m_defaultHeightMm;
    QLineEdit *edtLeft, *edtTop, *edtWidth, *edtHeight;
    TQvColorBox* cbColor;
};

class TdlgVLine : public TdlgLine
{
    Q_OBJECT
public:
    explicit TdlgVLine(QWidget* owner) : TdlgLine(owner, true) {}
};

class TdlgHLine : public TdlgLine
{
    Q_OBJECT
public:
    explicit TdlgHLine(QWidget* owner) : TdlgLine(owner, false) {}
};
