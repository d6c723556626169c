#include "service/engines/PrinterChoice.h"

#include "service/engines/CupsLookup.h"
#include "service/engines/CupsUnreachable.h"

#include <QDeadlineTimer>
#include <QHash>
#include <algorithm>

#include <stdexcept>

namespace {
// The window and the worker both ask. One asks CUPS at a time, and the answer serves both for
// a short time, so a job to a known printer asks CUPS nothing but to print. The answer belongs
// to the scheduler it came from: pointing CUPS elsewhere asks anew.
class TSystemPrinterCatalog final : public TPrinterCatalog
{
public:
    QStringList installedPrinters() const override { return printerList(kDefaultCupsTimeoutMs, false).names; }
    QString defaultPrinter() const override { return printerList(kDefaultCupsTimeoutMs, false).defaultName; }

    TPrinterList printerList(int timeoutMs, bool fresh) const override
    {
        const QString server = CupsServerName();
        std::lock_guard asking(m_askMutex);
        {
            std::lock_guard lock(m_cacheMutex);
            // A scheduler that did not answer in time is not asked again at once: each try would
            // cost the whole time-out. One that is not there at all fails at once, so it is.
            const bool usable = m_cache.server == server && !m_cache.stale.hasExpired();
            if (usable && (!fresh || !m_cache.answer.problem.isEmpty()))
                return listOf(m_cache.answer);
        }
        TCupsPrinters answer = AskCupsForPrinters(timeoutMs);
        std::lock_guard lock(m_cacheMutex);
        if (!answer.problem.isEmpty() && !answer.timedOut) {
            m_cache = TCache{};
            return listOf(answer);
        }
        m_cache = TCache{server, std::move(answer), QDeadlineTimer(kPrinterListFreshMs), {}};
        return listOf(m_cache.answer);
    }

    int resolutionDpi(const QString& printerName, const TCupsConnection& connection) const
    {
        const QString server = CupsServerName();
        {
            std::lock_guard lock(m_cacheMutex);
            if (m_cache.server == server && !m_cache.stale.hasExpired() && m_cache.dpi.contains(printerName))
                return m_cache.dpi.value(printerName);
        }
        const int dpi = AskCupsForResolutionDpi(connection, printerName).value_or(kFallbackResolutionDpi);
        std::lock_guard lock(m_cacheMutex);
        // Kept only beside a list from the same scheduler, and forgotten with it.
        if (m_cache.server == server && !m_cache.stale.hasExpired() && !connection.timedOut())
            m_cache.dpi.insert(printerName, dpi);
        return dpi;
    }

private:
    struct TCache
    {
        QString server;
        TCupsPrinters answer;
        QDeadlineTimer stale{0};
        QHash<QString, int> dpi;
    };

    static TPrinterList listOf(const TCupsPrinters& answer)
    {
        return TPrinterList{answer.names + QStringList{BuiltInPdfPrinterName()}, answer.defaultName, answer.problem};
    }

    mutable std::mutex m_askMutex;
    mutable std::mutex m_cacheMutex;
    mutable TCache m_cache;   // guarded by m_cacheMutex
};

std::shared_ptr<const TSystemPrinterCatalog> systemCatalog()
{
    static const auto catalog = std::make_shared<const TSystemPrinterCatalog>();
    return catalog;
}

void addRelevance(QList<TPrinterRelevance>& list, const QString& alias, const QString& name)
{
    list.removeIf(
        [&](const TPrinterRelevance& entry) { return entry.PrinterAlias.compare(alias, Qt::CaseInsensitive) == 0; });
    list.append({alias, name});
}
}   // namespace

TPrinterList TPrinterCatalog::printerList(int /*timeoutMs*/, bool /*fresh*/) const
{
    return TPrinterList{installedPrinters(), defaultPrinter(), {}};
}

std::shared_ptr<const TPrinterCatalog> SystemPrinterCatalog()
{
    return systemCatalog();
}

int SystemPrinterResolutionDpi(const QString& printerName, const TCupsConnection& connection)
{
    return systemCatalog()->resolutionDpi(printerName, connection);
}

QString BuiltInPdfPrinterName()
{
    return QStringLiteral("QvPrint PDF");
}

int PrinterResolutionDpi(const QString& printerName, int timeoutMs)
{
    // The built-in printer writes its PDFs at this resolution; CUPS knows nothing of it.
    if (printerName.compare(BuiltInPdfPrinterName(), Qt::CaseInsensitive) == 0)
        return kFallbackResolutionDpi;
    const TCupsConnection connection(timeoutMs);
    return SystemPrinterResolutionDpi(printerName, connection);
}

TPrinterChoice::TPrinterChoice(std::shared_ptr<const TPrinterCatalog> catalog) : m_catalog(std::move(catalog))
{}

TPrinterChoice::TPrinterChoice(const TPrinterChoice& other)
    : m_catalog(other.m_catalog)
    , m_arrPrinterRelevance(other.aliases())
    , m_chosen(other.m_chosen)
    , m_unreachable(other.m_unreachable)
    , m_settings(other.m_settings)
{}

TPrinterChoice& TPrinterChoice::operator=(const TPrinterChoice& other)
{
    if (this == &other)
        return *this;
    m_catalog = other.m_catalog;
    setPrinterRelevances(other.aliases());
    m_chosen = other.m_chosen;
    m_unreachable = other.m_unreachable;
    m_settings = other.m_settings;
    return *this;
}

void TPrinterChoice::setCatalog(std::shared_ptr<const TPrinterCatalog> catalog)
{
    m_catalog = std::move(catalog);
    m_chosen.clear();
    m_unreachable.clear();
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
    const TPrinterList list = m_catalog->printerList(m_settings.cupsTimeoutMs, false);
    if (list.names.isEmpty())
        return {};
    return list.defaultName;
}

void TPrinterChoice::SetPrinter(const QString& p_strPrinterAlias)
{
    QString wanted;
    const QList<TPrinterRelevance> relevances = aliases();
    for (const TPrinterRelevance& entry : relevances) {
        if (entry.PrinterAlias.compare(p_strPrinterAlias, Qt::CaseInsensitive) == 0) {
            wanted = entry.PrinterName;
            break;
        }
    }
    const auto find = [&](const TPrinterList& list) {
        const QString name = wanted.isEmpty() && !list.names.isEmpty() ? list.defaultName : wanted;
        for (const QString& installed : list.names)
            if (installed.compare(name, Qt::CaseInsensitive) == 0)
                return installed;
        return QString();
    };
    // The built-in printer is always there: choosing it needs no word from CUPS.
    if (wanted.compare(BuiltInPdfPrinterName(), Qt::CaseInsensitive) == 0) {
        m_chosen = BuiltInPdfPrinterName();
        m_unreachable.clear();
        return;
    }
    // While jobs wait for CUPS this one waits too: CUPS is not asked, which could cost the
    // whole time-out of a scheduler that does not answer.
    if (!m_settings.cupsAway.isEmpty()) {
        m_unreachable = m_settings.cupsAway;
        return;
    }
    TPrinterList list = m_catalog->printerList(m_settings.cupsTimeoutMs, false);
    QString found = find(list);
    if (found.isEmpty() && !wanted.isEmpty()) {
        // A printer added a moment ago is not in the list kept from before.
        list = m_catalog->printerList(m_settings.cupsTimeoutMs, true);
        found = find(list);
    }
    if (!found.isEmpty()) {
        m_chosen = found;
        m_unreachable.clear();
    } else {
        m_unreachable = list.problem;
    }
}

QString TPrinterChoice::printerName() const
{
    if (!m_unreachable.isEmpty())
        throw CupsUnreachable(m_unreachable);
    if (!m_chosen.isEmpty())
        return m_chosen;
    const TPrinterList list = m_catalog->printerList(m_settings.cupsTimeoutMs, false);
    if (!list.problem.isEmpty())
        throw CupsUnreachable(list.problem);
    if (!list.defaultName.isEmpty())
        return list.defaultName;
    // Only a system without any printer falls back to the built-in one: a job meant for a
    // real printer must not end up as a file with a reply that says it printed.
    const bool onlyBuiltIn = std::all_of(list.names.cbegin(), list.names.cend(), [](const QString& name) {
        return name.compare(BuiltInPdfPrinterName(), Qt::CaseInsensitive) == 0;
    });
    if (onlyBuiltIn)
        return BuiltInPdfPrinterName();
    throw std::runtime_error("no printer alias matched and CUPS has no default printer");
}

int TPrinterChoice::chosenResolutionDpi() const
{
    try {
        return PrinterResolutionDpi(printerName(), m_settings.cupsTimeoutMs);
    } catch (const std::exception&) {
        return kFallbackResolutionDpi;
    }
}
