#include "service/gui/TfrmPrinterOutput.h"

#include "service/gui/GuiTexts.h"
#include "service/gui/MessageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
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

    auto* buttons = new QDialogButtonBox(this);
    named(buttons->addButton(QDialogButtonBox::Ok), "btnOk");
    named(buttons->addButton(QDialogButtonBox::Cancel), "btnCancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmPrinterOutput::btnOkClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Output:"), m_cmbLanguage);
    form->addRow(QStringLiteral("Dots per inch:"), m_spnDpi);
    form->addRow(QStringLiteral("Printable width (dots):"), m_spnWidthDots);
    form->addRow(QStringLiteral("Feed before the cut:"), m_spnFeedMm);
    form->addRow(QStringLiteral("Paper cut:"), m_cmbCut);
    form->addRow(m_chkDrawer);
    form->addRow(buttons);

    // Unusable values in the file show as their defaults, which OK would then store.
    const TPrinterOutputSettings current = PrinterOutputSettingsFor(ReadPrinterOutputSettings(configPath), printerName);
    m_cmbLanguage->setCurrentText(OutputLanguageText(current.language));
    m_spnDpi->setValue(current.dpi);
    m_spnWidthDots->setValue(current.widthDots);
    m_spnFeedMm->setValue(current.feedMm);
    m_cmbCut->setCurrentText(PaperCutText(current.cut));
    m_chkDrawer->setChecked(current.drawer);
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
        MessageBoxes::Show(this, QMessageBox::Warning, GuiTexts::WarningCaption(),
                           error.isEmpty() ? QStringLiteral("Cannot write %1").arg(m_configPath) : error);
        return;
    }
    accept();
}
