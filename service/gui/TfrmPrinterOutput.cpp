#include "service/gui/TfrmPrinterOutput.h"

#include "service/gui/GuiTexts.h"
#include "service/gui/MessageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {
template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The choices in the order the combo boxes list them; their texts are what config.ini stores.
constexpr TOutputLanguage kLanguages[] = {TOutputLanguage::Pdf, TOutputLanguage::EscPos};
constexpr TPaperCut kCuts[] = {TPaperCut::None, TPaperCut::Full, TPaperCut::Partial};
}   // namespace

TfrmPrinterOutput::TfrmPrinterOutput(const QString& printerName, const QString& configPath, QWidget* parent)
    : QDialog(parent)
    , m_configPath(configPath)
    , m_printerName(printerName)
{
    setObjectName(QStringLiteral("frmPrinterOutput"));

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
    m_chkDrawer = named(new QCheckBox(this), "chkDrawer");

    auto* buttons = new QDialogButtonBox(this);
    m_btnOk = named(buttons->addButton(QDialogButtonBox::Ok), "btnOk");
    m_btnCancel = named(buttons->addButton(QDialogButtonBox::Cancel), "btnCancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmPrinterOutput::btnOkClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    const auto addRow = [this, form](const char* name, QWidget* field) {
        auto* label = named(new QLabel(this), name);
        label->setBuddy(field);
        form->addRow(label, field);
        return label;
    };
    m_lblLanguage = addRow("lblLanguage", m_cmbLanguage);
    m_lblDpi = addRow("lblDpi", m_spnDpi);
    m_lblWidthDots = addRow("lblWidthDots", m_spnWidthDots);
    m_lblFeedMm = addRow("lblFeedMm", m_spnFeedMm);
    m_lblCut = addRow("lblCut", m_cmbCut);
    form->addRow(m_chkDrawer);
    form->addRow(buttons);
    setLanguage(1);

    // Unusable values in the file show as their defaults, which OK would then store.
    const TPrinterOutputSettings current = PrinterOutputSettingsFor(ReadPrinterOutputSettings(configPath), printerName);
    m_cmbLanguage->setCurrentText(OutputLanguageText(current.language));
    m_spnDpi->setValue(current.dpi);
    m_spnWidthDots->setValue(current.widthDots);
    m_spnFeedMm->setValue(current.feedMm);
    m_cmbCut->setCurrentText(PaperCutText(current.cut));
    m_chkDrawer->setChecked(current.drawer);
}

void TfrmPrinterOutput::setLanguage(int p_intLanguage)
{
    m_language = p_intLanguage;
    const TKqLanguage lng = DialogLanguage(p_intLanguage);
    setWindowTitle(lng.GetCI(TCaption::OutputTitle, m_printerName));
    m_lblLanguage->setText(lng.GetCI(TCaption::OutputLanguageLabel));
    m_lblDpi->setText(lng.GetCI(TCaption::OutputDpiLabel));
    m_lblWidthDots->setText(lng.GetCI(TCaption::OutputWidthLabel));
    m_lblFeedMm->setText(lng.GetCI(TCaption::OutputFeedLabel));
    m_lblCut->setText(lng.GetCI(TCaption::OutputCutLabel));
    m_chkDrawer->setText(lng.GetCI(TCaption::OutputDrawerCheck));
    m_btnOk->setText(lng.GetCI(TCaption::ButtonOk));
    m_btnCancel->setText(lng.GetCI(TCaption::ButtonCancel));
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
    return settings;
}

void TfrmPrinterOutput::btnOkClick()
{
    QString error;
    if (!WritePrinterOutputSettings(m_configPath, settings(), &error)) {
        MessageBoxes::Show(this, QMessageBox::Warning, DialogLanguage(m_language).GetSI(TMessage::WarningTitle),
                           error.isEmpty() ? QStringLiteral("Cannot write %1").arg(m_configPath) : error);
        return;
    }
    accept();
}
