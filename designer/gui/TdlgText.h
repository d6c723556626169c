/*
 * Declares a dialog that adds only a constructor to TQvDialogBase.
 */
#pragma once

#include "designer/gui/TQvDialogBase.h"

class TdlgText : public TQvDialogBase
{
    Q_OBJECT
public:
    explicit TdlgText(QWidget* owner);
};
