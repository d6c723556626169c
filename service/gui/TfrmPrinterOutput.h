#pragma once

#include "service/core/PrinterOutputSettings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QSpinBox;

// How one printer gets its pages: the "[Printer:Name]" section of config.ini, edited from the
// alias dialog. OK writes the section at once (every other key of the file kept) and closes;
// a failed write is reported and the dialog stays open.
class TfrmPrinterOutput : public QDialog
{
    Q_OBJECT
public:
    // configPath: config.ini; its section for printerName (any letter case) fills the controls.
    TfrmPrinterOutput(const QString& printerName, const QString& configPath, QWidget* parent = nullptr);

    // The settings as the controls show them.
    TPrinterOutputSettings settings() const;

public slots:
    void btnOkClick();

private:
    QString m_configPath;
    QString m_printerName;
    QComboBox* m_cmbLanguage;
    QSpinBox* m_spnDpi;
    QSpinBox* m_spnWidthDots;
    QSpinBox* m_spnFeedMm;
    QComboBox* m_cmbCut;
    QCheckBox* m_chkDrawer;
};
