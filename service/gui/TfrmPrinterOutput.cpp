#include "service/gui/TfrmPrinterOutput.h"

#include "service/core/ServiceConfig.h"
#include "service/engines/CalibrationLabel.h"
#include "service/gui/GuiTexts.h"
#include "service/gui/MessageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <exception>

namespace {
template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The choices in the order the combo boxes list them; their texts are what config.ini stores.
constexpr TOutputLanguage kLanguages[] = {TOutputLanguage::Pdf, TOutputLanguage::EscPos, TOutputLanguage::Zpl,
                                          TOutputLanguage::Tspl};
constexpr TPaperCut kCuts[] = {TPaperCut::None, TPaperCut::Full, TPaperCut::Partial};
constexpr TLabelMedia kMedia[] = {TLabelMedia::Gap, TLabelMedia::Mark, TLabelMedia::Continuous};
constexpr TLabelAfter kAfters[] = {TLabelAfter::Tear, TLabelAfter::Cut, TLabelAfter::Peel};
constexpr TLabelCompression kCompressions[] = {TLabelCompression::Z64, TLabelCompression::None};
constexpr int kRotations[] = {0, 180};

// Millimetres as config.ini takes them: ranges as PrinterOutputSettings reads them.
QDoubleSpinBox* mmBox(QWidget* parent, const char* name, double minimum, double maximum)
{
    auto* box = named(new QDoubleSpinBox(parent), name);
    box->setRange(minimum, maximum);
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setSuffix(QStringLiteral(" mm"));
    return box;
}

template <typename T, size_t N>
int indexOf(const T (&choices)[N], T value)
{
    return int(std::find(std::begin(choices), std::end(choices), value) - std::begin(choices));
}
}   // namespace

TfrmPrinterOutput::TfrmPrinterOutput(const QString& printerName, const QString& configPath, QWidget* parent)
    : QDialog(parent)
    , m_configPath(configPath)
    , m_printerName(printerName)
{
    setObjectName(QStringLiteral("frmPrinterOutput"));
    // The language tables have no captions for this dialog yet: English, as for other additions.
    setWindowTitle(QStringLiteral("Printer output: %1").arg(printerName));

    m_cmbLanguage = named(new QComboBox(this), "cmbLanguage");
    for (TOutputLanguage language : kLanguages)
        m_cmbLanguage->addItem(OutputLanguageText(language));
    m_spnDpi = named(new QSpinBox(this), "spnDpi");
    m_spnDpi->setRange(100, 600);
    m_spnWidthDots = named(new QSpinBox(this), "spnWidthDots");
    m_spnWidthDots->setRange(8, 4096);
    m_spnFeedMm = named(new QSpinBox(this), "spnFeedMm");
    m_spnFeedMm->setRange(0, 50);
    m_spnFeedMm->setSuffix(QStringLiteral(" mm"));
    m_cmbCut = named(new QComboBox(this), "cmbCut");
    for (TPaperCut cut : kCuts)
        m_cmbCut->addItem(PaperCutText(cut));
    m_chkDrawer = named(new QCheckBox(QStringLiteral("Open the cash drawer after each job"), this), "chkDrawer");

    m_spnLabelWidthMm = mmBox(this, "spnLabelWidthMm", 0, 250);
    m_spnLabelWidthMm->setSpecialValueText(QStringLiteral("the job's paper"));
    m_spnLabelLengthMm = mmBox(this, "spnLabelLengthMm", 0, 1000);
    m_spnLabelLengthMm->setSpecialValueText(QStringLiteral("the job's page"));
    m_cmbMedia = named(new QComboBox(this), "cmbMedia");
    for (TLabelMedia media : kMedia)
        m_cmbMedia->addItem(LabelMediaText(media));
    m_spnGapMm = mmBox(this, "spnGapMm", 0, 20);
    m_spnOffsetXMm = mmBox(this, "spnOffsetXMm", -10, 10);
    m_spnOffsetYMm = mmBox(this, "spnOffsetYMm", -10, 10);
    m_spnDarkness = named(new QSpinBox(this), "spnDarkness");
    m_spnSpeed = named(new QSpinBox(this), "spnSpeed");
    m_spnSpeed->setRange(1, 14);
    m_spnSpeed->setSuffix(QStringLiteral(" in/s"));
    m_cmbAfter = named(new QComboBox(this), "cmbAfter");
    for (TLabelAfter after : kAfters)
        m_cmbAfter->addItem(LabelAfterText(after));
    m_cmbRotate = named(new QComboBox(this), "cmbRotate");
    for (int rotation : kRotations)
        m_cmbRotate->addItem(QStringLiteral("%1°").arg(rotation));
    m_spnCopies = named(new QSpinBox(this), "spnCopies");
    m_spnCopies->setRange(1, 9999);
    m_cmbCompression = named(new QComboBox(this), "cmbCompression");
    for (TLabelCompression compression : kCompressions)
        m_cmbCompression->addItem(LabelCompressionText(compression));
    m_chkInvert = named(new QCheckBox(QStringLiteral("Invert the bitmap (for printers that print it negative)"), this),
                        "chkInvert");
    m_btnCalibration = named(new QPushButton(QStringLiteral("Print calibration label"), this), "btnCalibration");
    connect(m_btnCalibration, &QPushButton::clicked, this, &TfrmPrinterOutput::btnCalibrationClick);

    auto* buttons = new QDialogButtonBox(this);
    named(buttons->addButton(QDialogButtonBox::Ok), "btnOk");
    named(buttons->addButton(QDialogButtonBox::Cancel), "btnCancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmPrinterOutput::btnOkClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_form = new QFormLayout(this);
    m_form->addRow(QStringLiteral("Output:"), m_cmbLanguage);
    m_form->addRow(QStringLiteral("Dots per inch:"), m_spnDpi);
    m_form->addRow(QStringLiteral("Printable width (dots):"), m_spnWidthDots);
    m_form->addRow(QStringLiteral("Feed before the cut:"), m_spnFeedMm);
    m_form->addRow(QStringLiteral("Paper cut:"), m_cmbCut);
    m_form->addRow(m_chkDrawer);
    m_form->addRow(QStringLiteral("Label width:"), m_spnLabelWidthMm);
    m_form->addRow(QStringLiteral("Label length:"), m_spnLabelLengthMm);
    m_form->addRow(QStringLiteral("Media:"), m_cmbMedia);
    m_form->addRow(QStringLiteral("Gap or mark:"), m_spnGapMm);
    m_form->addRow(QStringLiteral("Shift right:"), m_spnOffsetXMm);
    m_form->addRow(QStringLiteral("Shift down:"), m_spnOffsetYMm);
    m_form->addRow(QStringLiteral("Darkness:"), m_spnDarkness);
    m_form->addRow(QStringLiteral("Speed:"), m_spnSpeed);
    m_form->addRow(QStringLiteral("After each label:"), m_cmbAfter);
    m_form->addRow(QStringLiteral("Rotate:"), m_cmbRotate);
    m_form->addRow(QStringLiteral("Copies:"), m_spnCopies);
    m_form->addRow(QStringLiteral("ZPL bitmap:"), m_cmbCompression);
    m_form->addRow(m_chkInvert);
    m_form->addRow(m_btnCalibration);
    m_form->addRow(buttons);

    // Unusable values in the file show as their defaults, which OK would then store.
    const TPrinterOutputSettings current = PrinterOutputSettingsFor(ReadPrinterOutputSettings(configPath), printerName);
    m_cmbLanguage->setCurrentIndex(indexOf(kLanguages, current.language));
    m_spnDpi->setValue(current.dpi);
    m_spnWidthDots->setValue(current.widthDots);
    m_spnFeedMm->setValue(current.feedMm);
    m_cmbCut->setCurrentText(PaperCutText(current.cut));
    m_chkDrawer->setChecked(current.drawer);
    const TLabelSettings& label = current.label;
    m_spnLabelWidthMm->setValue(label.widthMm);
    m_spnLabelLengthMm->setValue(label.lengthMm);
    m_cmbMedia->setCurrentIndex(indexOf(kMedia, label.media));
    m_spnGapMm->setValue(label.gapMm);
    m_spnOffsetXMm->setValue(label.offsetXMm);
    m_spnOffsetYMm->setValue(label.offsetYMm);
    m_spnSpeed->setValue(label.speed);
    m_cmbAfter->setCurrentIndex(indexOf(kAfters, label.after));
    m_cmbRotate->setCurrentIndex(indexOf(kRotations, label.rotate));
    m_spnCopies->setValue(label.copies);
    m_cmbCompression->setCurrentIndex(indexOf(kCompressions, label.compression));
    m_chkInvert->setChecked(label.invert);
    showLanguageRows();
    m_spnDarkness->setValue(LabelDarknessOf(current));
    connect(m_cmbLanguage, &QComboBox::currentIndexChanged, this, &TfrmPrinterOutput::showLanguageRows);
}

void TfrmPrinterOutput::showLanguageRows()
{
    const TOutputLanguage language = kLanguages[m_cmbLanguage->currentIndex()];
    const bool label = IsLabelLanguage(language);
    QWidget* const receiptRows[] = {m_spnWidthDots, m_spnFeedMm, m_cmbCut, m_chkDrawer};
    for (QWidget* row : receiptRows)
        m_form->setRowVisible(row, !label);
    QWidget* const labelRows[] = {m_spnLabelWidthMm, m_spnLabelLengthMm, m_cmbMedia,    m_spnGapMm,
                                  m_spnOffsetXMm,    m_spnOffsetYMm,     m_spnDarkness, m_spnSpeed,
                                  m_cmbAfter,        m_cmbRotate,        m_spnCopies,   m_btnCalibration};
    for (QWidget* row : labelRows)
        m_form->setRowVisible(row, label);
    m_form->setRowVisible(m_cmbCompression, language == TOutputLanguage::Zpl);
    m_form->setRowVisible(m_chkInvert, language == TOutputLanguage::Tspl);
    // ZPL's darkness runs to 30, TSPL's to 15; a value beyond the new range moves to its middle.
    const int darkness = m_spnDarkness->value();
    m_spnDarkness->setRange(0, LabelDarknessMaximum(language));
    if (label && darkness > LabelDarknessMaximum(language))
        m_spnDarkness->setValue(LabelDarknessDefault(language));
}

TPrinterOutputSettings TfrmPrinterOutput::settings() const
{
    TPrinterOutputSettings settings;
    settings.printerName = m_printerName;
    settings.language = kLanguages[m_cmbLanguage->currentIndex()];
    settings.dpi = m_spnDpi->value();
    settings.widthDots = m_spnWidthDots->value();
    settings.feedMm = m_spnFeedMm->value();
    settings.cut = kCuts[m_cmbCut->currentIndex()];
    settings.drawer = m_chkDrawer->isChecked();
    if (IsLabelLanguage(settings.language)) {
        TLabelSettings& label = settings.label;
        label.widthMm = m_spnLabelWidthMm->value();
        label.lengthMm = m_spnLabelLengthMm->value();
        label.media = kMedia[m_cmbMedia->currentIndex()];
        label.gapMm = m_spnGapMm->value();
        label.offsetXMm = m_spnOffsetXMm->value();
        label.offsetYMm = m_spnOffsetYMm->value();
        label.darkness = m_spnDarkness->value();
        label.speed = m_spnSpeed->value();
        label.after = kAfters[m_cmbAfter->currentIndex()];
        label.rotate = kRotations[m_cmbRotate->currentIndex()];
        label.copies = m_spnCopies->value();
        label.compression = kCompressions[m_cmbCompression->currentIndex()];
        label.invert = m_chkInvert->isChecked();
    }
    return settings;
}

QString TfrmPrinterOutput::settingsProblem() const
{
    const TPrinterOutputSettings shown = settings();
    if (IsLabelLanguage(shown.language) && !std::count(std::begin(kLabelDpis), std::end(kLabelDpis), shown.dpi))
        return QStringLiteral("A label printer prints at 203, 300 or 600 dots per inch, not %1.").arg(shown.dpi);
    // Less than 5 mm is not a label; 0 leaves the size to each job.
    for (const double mm : {shown.label.widthMm, shown.label.lengthMm})
        if (mm > 0 && mm < 5)
            return QStringLiteral("A label is at least 5 mm wide and long; 0 takes the job's paper.");
    return {};
}

void TfrmPrinterOutput::btnOkClick()
{
    if (const QString problem = settingsProblem(); !problem.isEmpty()) {
        MessageBoxes::Show(this, QMessageBox::Warning, GuiTexts::WarningCaption(), problem);
        return;
    }
    QString error;
    if (!WritePrinterOutputSettings(m_configPath, settings(), &error)) {
        MessageBoxes::Show(this, QMessageBox::Warning, GuiTexts::WarningCaption(),
                           error.isEmpty() ? QStringLiteral("Cannot write %1").arg(m_configPath) : error);
        return;
    }
    accept();
}

void TfrmPrinterOutput::btnCalibrationClick()
{
    if (const QString problem = settingsProblem(); !problem.isEmpty()) {
        MessageBoxes::Show(this, QMessageBox::Warning, GuiTexts::WarningCaption(), problem);
        return;
    }
    TPrintSettings print;
    print.cupsTimeoutMs = TServiceConfig(m_configPath).cupsTimeoutMs().ms;
    print.printerOutputs = {settings()};
    try {
        const QString job = PrintCalibrationLabel(m_printerName, print);
        MessageBoxes::Show(this, QMessageBox::Information, GuiTexts::MessageCaption(),
                           QStringLiteral("The calibration label went to the printer (%1).").arg(job));
    } catch (const std::exception& e) {
        MessageBoxes::Show(this, QMessageBox::Warning, GuiTexts::WarningCaption(),
                           QStringLiteral("Cannot print the calibration label: %1").arg(QString::fromUtf8(e.what())));
    }
}
