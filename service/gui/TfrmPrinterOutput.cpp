/*
 * Edits how one printer gets its pages. The constructor builds the controls and fills them from
 * the printer's section of config.ini; after that the controls alone hold the choices, and
 * settings() reads them back whenever they are needed. OK and the calibration button both ask
 * settingsProblem() first; OK then writes the settings and closes, while the other hands them to
 * PrintCalibrationLabel() unsaved. A change of output language runs showLanguageRows(), which
 * picks the visible rows and refits the darkness range. The combo boxes for fixed choices hold
 * only texts: a row's index is the index into the matching constant array.
 */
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
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <exception>

namespace {
// Sets the object name and hands the same pointer back with its own type, so a control can be
// created, named and stored in one expression. The name is what findChild() and style sheet
// selectors go by.
template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The choices in the order the combo boxes list them; their texts are what config.ini stores.
constexpr TOutputLanguage kLanguages[] = {TOutputLanguage::Pdf, TOutputLanguage::EscPos, TOutputLanguage::Zpl,
                                          TOutputLanguage::Tspl};
// The constructor fills each box by walking its array and settings() reads the choice back by
// index, so a reordered array stays consistent with its box: row 1 here is TPaperCut::Full both
// ways.
constexpr TPaperCut kCuts[] = {TPaperCut::None, TPaperCut::Full, TPaperCut::Partial};
constexpr TLabelMedia kMedia[] = {TLabelMedia::Gap, TLabelMedia::Mark, TLabelMedia::Continuous};
constexpr TLabelAfter kAfters[] = {TLabelAfter::Tear, TLabelAfter::Cut, TLabelAfter::Peel};
constexpr TLabelCompression kCompressions[] = {TLabelCompression::Z64, TLabelCompression::None};
// In degrees, so the index is not the value: row 1 stands for 180.
constexpr int kRotations[] = {0, 180};

// Millimetres as config.ini takes them: ranges as PrinterOutputSettings reads them.
QDoubleSpinBox* mmBox(QWidget* parent, const char* name, double minimum, double maximum)
{
    auto* box = named(new QDoubleSpinBox(parent), name);
    box->setRange(minimum, maximum);
    // Rounds what the box shows and what value() gives: 2.54 set from the file becomes 2.5, and OK
    // would store that. The arrows move by 0.5, but any tenth can be typed.
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setSuffix(QStringLiteral(" mm"));
    return box;
}

// The inverse of reading choices[index]: indexOf(kRotations, 180) is 1. The value has to be among
// the choices; for a missing one std::find stops at the end and the answer is N, one past the last
// row of the box.
template <typename T, size_t N>
int indexOf(const T (&choices)[N], T value)
{
    return int(std::find(std::begin(choices), std::end(choices), value) - std::begin(choices));
}
}   // namespace

// The order of the steps matters: controls first, then the form rows, the captions, the stored
// values, and the signal for a changed language last.
TfrmPrinterOutput::TfrmPrinterOutput(const QString& printerName, const QString& configPath, QWidget* parent)
    : QDialog(parent)
    , m_configPath(configPath)
    , m_printerName(printerName)
{
    setObjectName(QStringLiteral("frmPrinterOutput"));

    m_cmbLanguage = named(new QComboBox(this), "cmbLanguage");
    // The first item added to an empty combo box becomes its current one, so the box has a valid
    // index before any setting is read.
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
    m_chkDrawer = named(new QCheckBox(this), "chkDrawer");

    m_spnLabelWidthMm = mmBox(this, "spnLabelWidthMm", 0, 250);
    m_spnLabelLengthMm = mmBox(this, "spnLabelLengthMm", 0, 1000);
    m_cmbMedia = named(new QComboBox(this), "cmbMedia");
    for (TLabelMedia media : kMedia)
        m_cmbMedia->addItem(LabelMediaText(media));
    m_spnGapMm = mmBox(this, "spnGapMm", 0, 20);
    m_spnOffsetXMm = mmBox(this, "spnOffsetXMm", -10, 10);
    m_spnOffsetYMm = mmBox(this, "spnOffsetYMm", -10, 10);
    // Gets no range here, as that depends on the output language; showLanguageRows() sets it.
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
    m_chkInvert = named(new QCheckBox(this), "chkInvert");
    m_btnCalibration = named(new QPushButton(this), "btnCalibration");
    connect(m_btnCalibration, &QPushButton::clicked, this, &TfrmPrinterOutput::btnCalibrationClick);

    auto* buttons = new QDialogButtonBox(this);
    m_btnOk = named(buttons->addButton(QDialogButtonBox::Ok), "btnOk");
    m_btnCancel = named(buttons->addButton(QDialogButtonBox::Cancel), "btnCancel");
    // Goes to btnOkClick() and not straight to accept(), because the settings must be checked and
    // written first and either step may keep the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmPrinterOutput::btnOkClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_form = new QFormLayout(this);
    // Adds one captioned row and remembers the label with its caption, since it stays blank until
    // setLanguage() walks that list. The buddy is set by hand: addRow() does so itself only when
    // given the label as a string.
    const auto addRow = [this](const char* name, TCaption caption, QWidget* field) {
        auto* label = named(new QLabel(this), name);
        label->setBuddy(field);
        m_form->addRow(label, field);
        m_rowLabels.append({label, caption});
    };
    addRow("lblLanguage", TCaption::OutputLanguageLabel, m_cmbLanguage);
    addRow("lblDpi", TCaption::OutputDpiLabel, m_spnDpi);
    addRow("lblWidthDots", TCaption::OutputWidthLabel, m_spnWidthDots);
    addRow("lblFeedMm", TCaption::OutputFeedLabel, m_spnFeedMm);
    addRow("lblCut", TCaption::OutputCutLabel, m_cmbCut);
    // A check box carries its own text, so it takes a whole row without a label and is not in
    // m_rowLabels; setLanguage() sets its text separately.
    m_form->addRow(m_chkDrawer);
    addRow("lblLabelWidthMm", TCaption::OutputLabelWidthLabel, m_spnLabelWidthMm);
    addRow("lblLabelLengthMm", TCaption::OutputLabelLengthLabel, m_spnLabelLengthMm);
    addRow("lblMedia", TCaption::OutputMediaLabel, m_cmbMedia);
    addRow("lblGapMm", TCaption::OutputGapLabel, m_spnGapMm);
    addRow("lblOffsetXMm", TCaption::OutputShiftRightLabel, m_spnOffsetXMm);
    addRow("lblOffsetYMm", TCaption::OutputShiftDownLabel, m_spnOffsetYMm);
    addRow("lblDarkness", TCaption::OutputDarknessLabel, m_spnDarkness);
    addRow("lblSpeed", TCaption::OutputSpeedLabel, m_spnSpeed);
    addRow("lblAfter", TCaption::OutputAfterLabel, m_cmbAfter);
    addRow("lblRotate", TCaption::OutputRotateLabel, m_cmbRotate);
    addRow("lblCopies", TCaption::OutputCopiesLabel, m_spnCopies);
    addRow("lblCompression", TCaption::OutputCompressionLabel, m_cmbCompression);
    m_form->addRow(m_chkInvert);
    m_form->addRow(m_btnCalibration);
    m_form->addRow(buttons);
    // Has to follow the rows and buttons above, as it writes to all of their texts.
    setLanguage(m_language);

    // Unusable values in the file show as their defaults, which OK would then store.
    const TPrinterOutputSettings current = PrinterOutputSettingsFor(ReadPrinterOutputSettings(configPath), printerName);
    m_cmbLanguage->setCurrentIndex(indexOf(kLanguages, current.language));
    m_spnDpi->setValue(current.dpi);
    m_spnWidthDots->setValue(current.widthDots);
    m_spnFeedMm->setValue(current.feedMm);
    // Chosen by text: on a box that is not editable, setCurrentText() picks the row with that text
    // and changes nothing if there is none. The rows were filled from the same PaperCutText(), so
    // the two match.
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
    // Comes before the darkness is set, because it gives that box the range of the chosen language
    // and setValue() clamps to the range in force.
    showLanguageRows();
    m_spnDarkness->setValue(LabelDarknessOf(current));
    // Connected after the box was filled and set, so the rows and the darkness are not refitted
    // halfway through loading; the direct call above did it once.
    connect(m_cmbLanguage, &QComboBox::currentIndexChanged, this, &TfrmPrinterOutput::showLanguageRows);
}

// Changes texts only, so it can be called again while the dialog is in use without losing what was
// entered.
void TfrmPrinterOutput::setLanguage(int p_intLanguage)
{
    m_language = p_intLanguage;
    const TKqLanguage lng = DialogLanguage(p_intLanguage);
    setWindowTitle(lng.GetCI(TCaption::OutputTitle, m_printerName));
    for (const auto& [label, caption] : std::as_const(m_rowLabels))
        label->setText(lng.GetCI(caption));
    m_chkDrawer->setText(lng.GetCI(TCaption::OutputDrawerCheck));
    // Shown instead of the number while the box is at its minimum. That minimum is 0, the value
    // that leaves the size to the job; with another minimum the text would stand for the wrong
    // value.
    m_spnLabelWidthMm->setSpecialValueText(lng.GetCI(TCaption::OutputJobPaper));
    m_spnLabelLengthMm->setSpecialValueText(lng.GetCI(TCaption::OutputJobPage));
    m_chkInvert->setText(lng.GetCI(TCaption::OutputInvertCheck));
    m_btnCalibration->setText(lng.GetCI(TCaption::OutputCalibrationButton));
    m_btnOk->setText(lng.GetCI(TCaption::ButtonOk));
    m_btnCancel->setText(lng.GetCI(TCaption::ButtonCancel));
}

// Hiding a row does not reset its control, so the values of one language are there again when the
// user comes back to it, apart from a darkness that had to be moved.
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
    // The darkness has to be read before this call, since setRange() clamps the value at once.
    // Going from ZPL at 22 to TSPL, the box drops to 15 and only the saved 22 tells that the value
    // did not fit, so the default replaces it; a 12 stays 12.
    m_spnDarkness->setRange(0, LabelDarknessMaximum(language));
    if (label && darkness > LabelDarknessMaximum(language))
        m_spnDarkness->setValue(LabelDarknessDefault(language));
}

// Builds a new value from the controls on each call, so it is as current as the screen. The array
// lookups need a current row in every combo box.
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
    // For pdf and escpos the label part keeps its default values, so label entries made earlier
    // and hidden since are not carried along. For either label language, compression and invert
    // are both read, even the one whose row is hidden.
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
    const TKqLanguage lng = DialogLanguage(m_language);
    if (IsLabelLanguage(shown.language) && !std::count(std::begin(kLabelDpis), std::end(kLabelDpis), shown.dpi))
        return lng.GetSI(TMessage::OutputLabelDpi, QString::number(shown.dpi));
    // Less than 5 mm is not a label; 0 leaves the size to each job.
    for (const double mm : {shown.label.widthMm, shown.label.lengthMm})
        if (mm > 0 && mm < 5)
            return lng.GetSI(TMessage::OutputLabelSize);
    return {};
}

void TfrmPrinterOutput::btnOkClick()
{
    if (const QString problem = settingsProblem(); !problem.isEmpty()) {
        MessageBoxes::Show(this, QMessageBox::Warning, DialogLanguage(m_language).GetSI(TMessage::WarningTitle),
                           problem);
        return;
    }
    QString error;
    // When the write fails without leaving a text in error, the message names the file instead, so
    // the box is not blank.
    if (!WritePrinterOutputSettings(m_configPath, settings(), &error)) {
        MessageBoxes::Show(this, QMessageBox::Warning, DialogLanguage(m_language).GetSI(TMessage::WarningTitle),
                           error.isEmpty() ? QStringLiteral("Cannot write %1").arg(m_configPath) : error);
        return;
    }
    accept();
}

// Reachable for zpl and tspl only, as showLanguageRows() hides the button otherwise. The settings
// travel in a local TPrintSettings and config.ini is only read.
void TfrmPrinterOutput::btnCalibrationClick()
{
    if (const QString problem = settingsProblem(); !problem.isEmpty()) {
        MessageBoxes::Show(this, QMessageBox::Warning, DialogLanguage(m_language).GetSI(TMessage::WarningTitle),
                           problem);
        return;
    }
    TPrintSettings print;
    // Read from config.ini at each click. The output list next to it holds this one printer, with
    // the values on screen in place of the stored ones.
    print.cupsTimeoutMs = TServiceConfig(m_configPath).cupsTimeoutMs().ms;
    print.printerOutputs = {settings()};
    // PrintCalibrationLabel() reports failure by throwing. The exception has to end here, since Qt
    // does not support one passing from a slot through its event loop.
    try {
        const QString job = PrintCalibrationLabel(m_printerName, print);
        const TKqLanguage lng = DialogLanguage(m_language);
        MessageBoxes::Show(this, QMessageBox::Information, lng.GetSI(TMessage::MessageTitle),
                           lng.GetSI(TMessage::OutputCalibrationSent, job));
    } catch (const std::exception& e) {
        MessageBoxes::Show(
            this, QMessageBox::Warning, DialogLanguage(m_language).GetSI(TMessage::WarningTitle),
            DialogLanguage(m_language).GetSI(TMessage::OutputCalibrationFailed, QString::fromUtf8(e.what())));
    }
}
