#pragma once

#include "designer/gui/TQvDialogBase.h"

// TdlgRect and TdlgCircle: the same fields with their own captions and parse defaults.
class TdlgBox : public TQvDialogBase
{
    Q_OBJECT
protected:
    TdlgBox(QWidget* owner, bool circle);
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
protected:
    TdlgLine(QWidget* owner, bool vertical);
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
