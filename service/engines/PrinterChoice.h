#pragma once

#include "service/core/PrinterAliasFile.h"
#include "service/engines/EngineTypes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>

class TCupsConnection;

// The installed printers in one look, and whether the system could be asked at all.
struct TPrinterList
{
    QStringList names;     // in the system's order; the system's list ends with the built-in PDF printer
    QString defaultName;   // empty when there is none
    QString problem;       // why the system could not be asked; then names holds the built-in printer only
};

// The installed printers as the engines see them. The system's catalogue comes from CUPS and
// ends with the built-in PDF printer; tests hand in their own.
class TPrinterCatalog
{
public:
    virtual ~TPrinterCatalog() = default;
    virtual QStringList installedPrinters() const = 0;   // in the system's order
    virtual QString defaultPrinter() const = 0;          // empty when there is none
    // Both at once, the system given timeoutMs to answer. The system's answer is kept for a
    // short time (kPrinterListFreshMs); fresh asks again at once. A catalogue that cannot fail
    // answers from the two above.
    virtual TPrinterList printerList(int timeoutMs, bool fresh) const;
};

// The resolution used where CUPS reports none, and for the built-in PDF printer's pages.
inline constexpr int kFallbackResolutionDpi = 300;

// How long the system's printer list and resolutions are used before CUPS is asked again.
inline constexpr int kPrinterListFreshMs = 5000;

std::shared_ptr<const TPrinterCatalog> SystemPrinterCatalog();

// The printer's resolution in dots per inch, or 300 when CUPS reports none: remembered as long
// as the system's printer list, else asked on connection.
int SystemPrinterResolutionDpi(const QString& printerName, const TCupsConnection& connection);

// The built-in printer that writes every printed page as a PDF file into a folder. It is
// listed after the system's printers and stands in when the system has no default printer.
QString BuiltInPdfPrinterName();   // "QvPrint PDF"

// The resolution CUPS reports for the printer (dots per inch), or 300 when it reports none;
// remembered for a short time (see SystemPrinterResolutionDpi).
int PrinterResolutionDpi(const QString& printerName, int timeoutMs = kDefaultCupsTimeoutMs);

// The alias list, the chosen printer and the settings it prints with, which both engines
// share in behaviour. The alias list may be changed from another thread while a job reads it
// (the window reloads printer.ini while the worker prints); the rest belongs to the job's thread.
class TPrinterChoice
{
public:
    explicit TPrinterChoice(std::shared_ptr<const TPrinterCatalog> catalog = SystemPrinterCatalog());
    // Copies take the other's alias list under its guard; the guard itself is never shared.
    TPrinterChoice(const TPrinterChoice& other);
    TPrinterChoice& operator=(const TPrinterChoice& other);

    void setCatalog(std::shared_ptr<const TPrinterCatalog> catalog);
    const TPrinterCatalog& catalog() const { return *m_catalog; }

    // Replaces an entry whose alias differs only in letter case, then appends.
    void AddPrinterRelevance(const QString& p_strPrinterAlias, const QString& p_strPrinterName);
    void ClearPrinterRelevance();
    // Replaces the whole list at once, each pair added as AddPrinterRelevance adds it.
    void setPrinterRelevances(const QList<TPrinterRelevance>& pairs);
    QList<TPrinterRelevance> aliases() const;

    QString GetSystemDefaultPrinterName() const;
    // Alias, else the default printer; an installed name (any case) becomes the choice,
    // anything else leaves the previous choice. A name not in the list kept from a moment ago
    // makes the system be asked again. When the system cannot be asked and the alias does not
    // lead to the built-in PDF printer, the job cannot be printed (see printerName).
    void SetPrinter(const QString& p_strPrinterAlias);

    // The installed name of the chosen printer; before any choice, the default printer, or the
    // built-in PDF printer when the system has no printer at all. Throws std::runtime_error,
    // saying why, when the system could not be asked (CupsUnreachable) and the built-in printer
    // was not chosen, or when it has printers but no default and none was chosen: a page never
    // goes to the PDF folder because CUPS is down or unset.
    QString printerName() const;
    // The dots per inch of the printer a job would go to, for sizing its pictures; 300 when it
    // cannot be had (the job then fails when it prints, with the reason).
    int chosenResolutionDpi() const;

    // Handed in by the owner of the configuration before printing; see TPrintSettings.
    void setPrintSettings(TPrintSettings settings) { m_settings = std::move(settings); }
    const TPrintSettings& printSettings() const { return m_settings; }

private:
    std::shared_ptr<const TPrinterCatalog> m_catalog;
    mutable std::mutex m_aliasMutex;
    QList<TPrinterRelevance> m_arrPrinterRelevance;   // guarded by m_aliasMutex
    QString m_chosen;
    QString m_unreachable;   // why the last SetPrinter could not reach the printer it wanted
    TPrintSettings m_settings;
};
