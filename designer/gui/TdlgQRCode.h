/*
 * Declares a dialog that adds only a constructor to TQvDialogBase.
 */
#pragma once

#include "designer/gui/TQvDialogBase.h"

class TdlgQRCode : public TQvDialogBase
{
    Q_OBJECT
public:
    explicit TdlgQRCode(QWidget* owner);
};
