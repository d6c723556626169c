#include "service/engines/PrinterChoice.h"

#include "service/engines/PagePrinter.h"

#include <QPrinterInfo>

namespace {
class TSystemPrinterCatalog final : public TPrinterCatalog
{
public:
    QStringList installedPrinters() const override
    {
        QStringList names = QPrinterInfo::availablePrinterNames();
        names << BuiltInPdfPrinterName();
        return names;
    }
    QString defaultPrinter() const override { return QPrinterInfo::defaultPrinterName(); }
};
}   // namespace

std::shared_ptr<const TPrinterCatalog> SystemPrinterCatalog()
{
    static const auto catalog = std::make_shared<const TSystemPrinterCatalog>();
    return catalog;
}

TPrinterChoice::TPrinterChoice(std::shared_ptr<const TPrinterCatalog> catalog) : m_catalog(std::move(catalog))
{}

void TPrinterChoice::setCatalog(std::shared_ptr<const TPrinterCatalog> catalog)
{
    m_catalog = std::move(catalog);
    m_chosen.clear();
}

void TPrinterChoice::AddPrinterRelevance(const QString& p_strPrinterAlias, const QString& p_strPrinterName)
{
    m_arrPrinterRelevance.removeIf([&](const TPrinterRelevance& entry) {
        return entry.PrinterAlias.compare(p_strPrinterAlias, Qt::CaseInsensitive) == 0;
    });
    m_arrPrinterRelevance.append({p_strPrinterAlias, p_strPrinterName});
}

void TPrinterChoice::ClearPrinterRelevance()
{
    m_arrPrinterRelevance.clear();
}

QString TPrinterChoice::GetSystemDefaultPrinterName() const
{
    if (m_catalog->installedPrinters().isEmpty())
        return {};
    return m_catalog->defaultPrinter();
}

void TPrinterChoice::SetPrinter(const QString& p_strPrinterAlias)
{
    QString printerName;
    for (const TPrinterRelevance& entry : m_arrPrinterRelevance) {
        if (entry.PrinterAlias.compare(p_strPrinterAlias, Qt::CaseInsensitive) == 0) {
            printerName = entry.PrinterName;
            break;
        }
    }
    if (printerName.isEmpty())
        printerName = GetSystemDefaultPrinterName();
    for (const QString& installed : m_catalog->installedPrinters()) {
        if (installed.compare(printerName, Qt::CaseInsensitive) == 0) {
            m_chosen = installed;
            return;
        }
    }
}

QString TPrinterChoice::printerName() const
{
    if (!m_chosen.isEmpty())
        return m_chosen;
    const QString systemDefault = GetSystemDefaultPrinterName();
    return systemDefault.isEmpty() ? BuiltInPdfPrinterName() : systemDefault;
}
