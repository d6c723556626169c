#pragma once

#include "designer/gui/TQvDialogBase.h"

class QLineEdit;

class TdlgBarcode : public TQvDialogBase
{
    Q_OBJECT
public:
    explicit TdlgBarcode(QWidget* owner);

protected:
    // The content is checked against the type first; a refused content keeps the dialog open.
    bool readValues(TemplateItem& item) override;

private:
    void btnPickTypeClick();

    QLineEdit* m_type;
    QLineEdit* m_content;
};
