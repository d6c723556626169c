#include "service/engines/PrinterChoice.h"

#include "service/engines/PagePrinter.h"

#include <QPrinterInfo>

namespace {
// The window and the worker both ask; Qt's printer support is not made to be asked from two
// threads at once, so one asks at a time.
class TSystemPrinterCatalog final : public TPrinterCatalog
{
public:
    QStringList installedPrinters() const override
    {
        std::lock_guard lock(m_lookupMutex);
        QStringList names = QPrinterInfo::availablePrinterNames();
        names << BuiltInPdfPrinterName();
        return names;
    }
    QString defaultPrinter() const override
    {
        std::lock_guard lock(m_lookupMutex);
        return QPrinterInfo::defaultPrinterName();
    }

private:
    mutable std::mutex m_lookupMutex;
};

void addRelevance(QList<TPrinterRelevance>& list, const QString& alias, const QString& name)
{
    list.removeIf(
        [&](const TPrinterRelevance& entry) { return entry.PrinterAlias.compare(alias, Qt::CaseInsensitive) == 0; });
    list.append({alias, name});
}
}   // namespace

std::shared_ptr<const TPrinterCatalog> SystemPrinterCatalog()
{
    static const auto catalog = std::make_shared<const TSystemPrinterCatalog>();
    return catalog;
}

TPrinterChoice::TPrinterChoice(std::shared_ptr<const TPrinterCatalog> catalog) : m_catalog(std::move(catalog))
{}

TPrinterChoice::TPrinterChoice(const TPrinterChoice& other)
    : m_catalog(other.m_catalog)
    , m_arrPrinterRelevance(other.aliases())
    , m_chosen(other.m_chosen)
    , m_settings(other.m_settings)
{}

TPrinterChoice& TPrinterChoice::operator=(const TPrinterChoice& other)
{
    if (this == &other)
        return *this;
    m_catalog = other.m_catalog;
    setPrinterRelevances(other.aliases());
    m_chosen = other.m_chosen;
    m_settings = other.m_settings;
    return *this;
}

void TPrinterChoice::setCatalog(std::shared_ptr<const TPrinterCatalog> catalog)
{
    m_catalog = std::move(catalog);
    m_chosen.clear();
}

void TPrinterChoice::AddPrinterRelevance(const QString& p_strPrinterAlias, const QString& p_strPrinterName)
{
    std::lock_guard lock(m_aliasMutex);
    addRelevance(m_arrPrinterRelevance, p_strPrinterAlias, p_strPrinterName);
}

void TPrinterChoice::ClearPrinterRelevance()
{
    std::lock_guard lock(m_aliasMutex);
    m_arrPrinterRelevance.clear();
}

void TPrinterChoice::setPrinterRelevances(const QList<TPrinterRelevance>& pairs)
{
    QList<TPrinterRelevance> list;
    for (const TPrinterRelevance& pair : pairs)
        addRelevance(list, pair.PrinterAlias, pair.PrinterName);
    std::lock_guard lock(m_aliasMutex);
    m_arrPrinterRelevance = std::move(list);
}

QList<TPrinterRelevance> TPrinterChoice::aliases() const
{
    std::lock_guard lock(m_aliasMutex);
    return m_arrPrinterRelevance;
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
    const QList<TPrinterRelevance> relevances = aliases();
    for (const TPrinterRelevance& entry : relevances) {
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
