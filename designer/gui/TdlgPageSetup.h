#pragma once

#include "designer/core/TemplateRecords.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;

// The page of the design: a paper of the designer's list or a custom width and length, the
// orientation, and the presets a shop uses most. What it gives back is written into the header.
class TdlgPageSetup : public QDialog
{
    Q_OBJECT
public:
    explicit TdlgPageSetup(QWidget* owner);
    // Shows the header; on OK writes paper, width, length and orientation into it. True for OK.
    bool Execute(TemplateHeader& header);

private:
    void showHeader(const TemplateHeader& header);
    void paperChosen();
    TemplateHeader typedHeader() const;

    TemplateHeader m_header;
    QComboBox* m_paper;
    QDoubleSpinBox* m_width;
    QDoubleSpinBox* m_length;
    QComboBox* m_orientation;
};
