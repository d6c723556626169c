#pragma once

#include "service/core/PrinterOutputSettings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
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

    // Captions and messages in language 1..7 (Simplified Chinese until called); the title names the printer.
    void setLanguage(int p_intLanguage);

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
    QLabel* m_lblLanguage;
    QLabel* m_lblDpi;
    QLabel* m_lblWidthDots;
    QLabel* m_lblFeedMm;
    QLabel* m_lblCut;
    QPushButton* m_btnOk;
    QPushButton* m_btnCancel;
    int m_language = 1;
};
