/*
 * Lets the person pick or type a printer alias and shows where it leads. The constructor reads
 * both ini files once, and Execute refills the list from those copies at each call. A change of
 * the text runs showPrinter, which updates the label; OK goes through btnOKClick, which accepts
 * the dialog when the alias can be carried in the job text.
 */
#include "designer/gui/PrintDialog.h"

#include "designer/gui/DialogButtons.h"
#include "designer/gui/Languages.h"
#include "designer/gui/MessageBoxes.h"
#include "designer/gui/RefusalMessages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

PrintDialog::PrintDialog(QWidget* owner, const QString& configDir)
    : QDialog(owner)
    , m_aliases(ReadPrinterRelevances(configDir + QStringLiteral("/printer.ini")))
    , m_outputs(ReadPrinterOutputSettings(configDir + QStringLiteral("/config.ini")))
    , m_aliasBox(new QComboBox(this))
    , m_printerLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("dlgPrint"));
    setWindowTitle(QStringLiteral("Print"));
    m_aliasBox->setObjectName(QStringLiteral("cmbPrintAlias"));
    m_aliasBox->setEditable(true);
    m_aliasBox->setInsertPolicy(QComboBox::NoInsert);
    m_aliasBox->setMinimumWidth(260);
    m_printerLabel->setObjectName(QStringLiteral("lblPrintPrinter"));
    // Aliases and printer names are the person's own.
    Languages::keepTextsWithin(m_aliasBox);
    auto* form = new QFormLayout;
    auto* caption = new QLabel(QStringLiteral("Printer alias:"), this);
    caption->setBuddy(m_aliasBox);
    form->addRow(caption, m_aliasBox);
    form->addRow(QString(), m_printerLabel);
    const TOkCancelRow buttons = MakeOkCancelRow(this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons.layout);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(buttons.ok, &QPushButton::clicked, this, &PrintDialog::btnOKClick);
    connect(m_aliasBox, &QComboBox::currentTextChanged, this, &PrintDialog::showPrinter);
}

// Returns the chosen alias through the same parameter that brought the design's own; Cancel leaves
// it untouched.
bool PrintDialog::Execute(QString& alias)
{
    m_aliasBox->clear();
    m_aliasBox->addItem(alias);
    // MatchFixedString ignores letter case, so with "Shipping" from the design, a "SHIPPING" in
    // printer.ini adds no second entry.
    for (const TPrinterRelevance& pair : std::as_const(m_aliases))
        if (m_aliasBox->findText(pair.PrinterAlias, Qt::MatchFixedString) < 0)
            m_aliasBox->addItem(pair.PrinterAlias);
    m_aliasBox->setCurrentIndex(0);
    // Called directly because index 0 is already current once the first entry is added, so
    // setCurrentIndex may change nothing and send no signal.
    showPrinter();
    if (MessageBoxes::execDialog(*this) != QDialog::Accepted)
        return false;
    alias = m_aliasBox->currentText().trimmed();
    return true;
}

void PrintDialog::showPrinter()
{
    // The service matches aliases without regard to letter case.
    const QString alias = m_aliasBox->currentText().trimmed();
    // The first matching line wins when printer.ini names an alias twice.
    const auto pair = std::find_if(m_aliases.cbegin(), m_aliases.cend(), [&](const TPrinterRelevance& p) {
        return p.PrinterAlias.compare(alias, Qt::CaseInsensitive) == 0;
    });
    if (pair == m_aliases.cend()) {
        m_printerLabel->setText(
            Languages::tx("No line of printer.ini names this alias: the default printer prints it."));
        return;
    }
    const TPrinterOutputSettings output = PrinterOutputSettingsFor(m_outputs, pair->PrinterName);
    m_printerLabel->setText(
        Languages::tx("Printer: %1 (%2)").arg(pair->PrinterName, OutputLanguageText(output.language)));
}

// Leaves the dialog open, with the text still there to edit, when the person declines the
// look-alikes.
void PrintDialog::btnOKClick()
{
    // The alias goes into the header's first field: it cannot carry the job text's separators.
    const QString typed = m_aliasBox->currentText().trimmed();
    if (const std::optional<RefusedCharacter> refused = FindRefusedCharacter(typed)) {
        if (!OfferLookAlikes(this, *refused))
            return;
        m_aliasBox->setCurrentText(WithLookAlikes(typed));
        // The replaced text is checked again: if it still holds a refused character, the dialog
        // stays open.
        if (FindRefusedCharacter(m_aliasBox->currentText()))
            return;
    }
    accept();
}
