#pragma once

#include "service/core/PrinterOutputSettings.h"
#include "service/core/TKqLanguage.h"

#include <QDialog>
#include <QList>
#include <QPair>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;

// How one printer gets its pages: the "[Printer:Name]" section of config.ini, edited from the
// alias dialog. OK writes the section at once (every other key of the file kept) and closes;
// a failed write is reported and the dialog stays open. The ESC/POS rows show for pdf and
// escpos, the label rows for zpl and tspl; "Print calibration label" prints one on the printer
// with the settings as the dialog shows them, so that offsets and darkness can be tried before
// they are kept.
class TfrmPrinterOutput : public QDialog
{
    Q_OBJECT
public:
    // configPath: config.ini; its section for printerName (any letter case) fills the controls.
    TfrmPrinterOutput(const QString& printerName, const QString& configPath, QWidget* parent = nullptr);

    // Captions and messages in language 1..7 (English until called, as the dialog always was);
    // the title names the printer.
    void setLanguage(int p_intLanguage);

    // The settings as the controls show them.
    TPrinterOutputSettings settings() const;

public slots:
    void btnOkClick();
    void btnCalibrationClick();

private:
    void showLanguageRows();
    // Empty when the settings can be kept; else what to change.
    QString settingsProblem() const;

    QString m_configPath;
    QString m_printerName;
    QFormLayout* m_form;
    QComboBox* m_cmbLanguage;
    QSpinBox* m_spnDpi;
    QSpinBox* m_spnWidthDots;
    QSpinBox* m_spnFeedMm;
    QComboBox* m_cmbCut;
    QCheckBox* m_chkDrawer;
    QDoubleSpinBox* m_spnLabelWidthMm;
    QDoubleSpinBox* m_spnLabelLengthMm;
    QComboBox* m_cmbMedia;
    QDoubleSpinBox* m_spnGapMm;
    QDoubleSpinBox* m_spnOffsetXMm;
    QDoubleSpinBox* m_spnOffsetYMm;
    QSpinBox* m_spnDarkness;
    QSpinBox* m_spnSpeed;
    QComboBox* m_cmbAfter;
    QComboBox* m_cmbRotate;
    QSpinBox* m_spnCopies;
    QComboBox* m_cmbCompression;
    QCheckBox* m_chkInvert;
    QPushButton* m_btnCalibration;
    QPushButton* m_btnOk;
    QPushButton* m_btnCancel;
    // The rows' captions, each with the caption item setLanguage gives it.
    QList<QPair<QLabel*, TCaption>> m_rowLabels;
    int m_language = 3;
};
