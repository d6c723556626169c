/*
 * Declares the image item's dialog, which keeps its size fields in step with the natural-size box.
 */
#pragma once

#include "designer/gui/TQvDialogBase.h"

class QCheckBox;
class QLineEdit;

class TdlgImage : public TQvDialogBase
{
    Q_OBJECT
public:
    explicit TdlgImage(QWidget* owner);

protected:
    void valuesShown() override;

private:
    void chkOriginalSizeClick();

    QLineEdit* m_width;
    QLineEdit* m_height;
    QLineEdit* m_url;
    QCheckBox* m_originalSize;
};
