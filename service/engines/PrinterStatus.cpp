/*
 * Builds the list of printers with their state and turns it into JSON. ReadPrinterStatus walks the
 * CUPS destinations over one connection: statusOf makes a base entry from the alias and output
 * settings, then the CUPS answers overwrite its state, reasons and job count. The built-in PDF
 * printer is appended without asking CUPS, so the list has at least that entry even when there is
 * no connection. PrinterStatusJson only formats the finished list and needs no CUPS.
 */
#include "service/engines/PrinterStatus.h"

#include "service/engines/CupsLibrary.h"
#include "service/engines/CupsLookup.h"
#include "service/engines/PrinterChoice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <cstdlib>

namespace {
// IPP printer-state values (RFC 8011, 5.4.11) and the names /printers gives them.
struct TStateName
{
    int value;
    const char* name;
};
constexpr std::array kStates{TStateName{3, "idle"}, TStateName{4, "printing"}, TStateName{5, "stopped"}};

// A missing value counts as 3 and text that is no number becomes 0 in atoi, so both end as "idle",
// as does a number outside the table; "5" gives "stopped".
QString stateName(const char* value)
{
    const int number = value ? std::atoi(value) : 3;
    for (const TStateName& row : kStates)
        if (row.value == number)
            return QLatin1String(row.name);
    return QStringLiteral("idle");
}

// An option the destination lacks comes back as null, which fromUtf8 turns into an empty string,
// so callers need no null check.
QString option(const TCupsLibrary& cups, const cups_dest_t& dest, const char* name)
{
    return QString::fromUtf8(cups.cupsGetOption(name, dest.num_options, dest.options));
}

int activeJobs(const TCupsConnection& connection, const char* printer)
{
    // Once a step has timed out, the remaining queues report 0 jobs at once instead of each
    // waiting out the time-out again.
    if (!connection.http() || connection.timedOut())
        return 0;
    const TCupsLibrary& cups = *Cups();
    cups_job_t* jobs = nullptr;
    connection.startStep();
    // The 0 asks for the jobs of all users, not just those of the service's own account.
    const int count = cups.cupsGetJobs2(connection.http(), &jobs, printer, 0, CUPS_WHICHJOBS_ACTIVE);
    cups.cupsFreeJobs(count, jobs);
    // CUPS returns -1 when the request fails; that is reported as 0 waiting jobs.
    return count > 0 ? count : 0;
}

TPrinterStatus statusOf(const QString& name, const QList<TPrinterRelevance>& aliases,
                        const QList<TPrinterOutputSettings>& outputs)
{
    TPrinterStatus status;
    status.name = name;
    for (const TPrinterRelevance& pair : aliases)
        if (pair.PrinterName.compare(name, Qt::CaseInsensitive) == 0)
            status.aliases << pair.PrinterAlias;
    status.language = OutputLanguageText(PrinterOutputSettingsFor(outputs, name).language);
    // The built-in printer keeps this state; CUPS queues have it replaced by the caller.
    status.state = QStringLiteral("idle");
    return status;
}
}   // namespace

QList<TPrinterStatus> ReadPrinterStatus(const QList<TPrinterRelevance>& aliases,
                                        const QList<TPrinterOutputSettings>& outputs, int timeoutMs)
{
    QList<TPrinterStatus> printers;
    bool anyDefault = false;
    const TCupsConnection connection(timeoutMs);
    if (connection.http()) {
        const TCupsLibrary& cups = *Cups();
        cups_dest_t* dests = nullptr;
        connection.startStep();
        const int count = cups.cupsGetDests2(connection.http(), &dests);
        for (int i = 0; i < count; ++i) {
            const cups_dest_t& dest = dests[i];
            if (dest.instance)   // instances share their queue's state
                continue;
            TPrinterStatus status = statusOf(QString::fromUtf8(dest.name), aliases, outputs);
            status.isDefault = dest.is_default != 0;
            anyDefault = anyDefault || status.isDefault;
            status.state = stateName(cups.cupsGetOption("printer-state", dest.num_options, dest.options));
            // The reasons arrive as one comma-separated text: "none" leaves the list empty,
            // "media-low,door-open" gives two entries.
            for (const QString& reason : option(cups, dest, "printer-state-reasons").split(u',', Qt::SkipEmptyParts))
                if (reason.trimmed() != QLatin1String("none"))
                    status.stateReasons << reason.trimmed();
            status.jobsWaiting = activeJobs(connection, dest.name);
            printers << status;
        }
        // The entries hold their own QString copies, so they outlive the destinations; dest.name
        // must not be used after this.
        cups.cupsFreeDests(count, dests);
    }
    TPrinterStatus builtIn = statusOf(BuiltInPdfPrinterName(), aliases, outputs);
    builtIn.language = QStringLiteral("pdf");   // it writes files, whatever a section says
    builtIn.isDefault = !anyDefault;
    printers << builtIn;
    return printers;
}

QByteArray PrinterStatusJson(const QList<TPrinterStatus>& printers)
{
    QJsonArray array;
    for (const TPrinterStatus& printer : printers) {
        QJsonObject object;
        object.insert(QStringLiteral("name"), printer.name);
        object.insert(QStringLiteral("aliases"), QJsonArray::fromStringList(printer.aliases));
        object.insert(QStringLiteral("default"), printer.isDefault);
        object.insert(QStringLiteral("state"), printer.state);
        object.insert(QStringLiteral("stateReasons"), QJsonArray::fromStringList(printer.stateReasons));
        object.insert(QStringLiteral("language"), printer.language);
        object.insert(QStringLiteral("jobsWaiting"), printer.jobsWaiting);
        array.append(object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}
