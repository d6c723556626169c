/*
 * Matches journal entries to the places their jobs ended up: PDF file names and CUPS job titles
 * both go through journal.seqOfMarker, and a hit is filed under its seq. The folder is read first
 * and CUPS second, so when CUPS cannot be asked the PDF finds are still returned, with problem set
 * and cupsAsked left false.
 */
#include "service/delivery/JobWhereabouts.h"

#include "service/delivery/JobJournal.h"
#include "service/engines/CupsLookup.h"
#include "service/engines/PrinterChoice.h"

#include <QDir>

#include <cups/ipp.h>

JobWhereabouts FindJournaledJobs(const JobJournal& journal, const QString& pdfFolder, bool askCups, int cupsTimeoutMs)
{
    JobWhereabouts where;
    if (!pdfFolder.isEmpty()) {
        const QDir folder(pdfFolder);
        // Only complete files: a page is written under ".part" and renamed when whole.
        for (const QString& name : folder.entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
            if (const std::optional<qint64> seq = journal.seqOfMarker(name))
                where.found.insert(*seq, JobPlace{BuiltInPdfPrinterName(), folder.filePath(name), 0});
        }
    }
    if (!askCups)
        return where;
    const TCupsConnection connection(cupsTimeoutMs);
    const std::optional<QList<TCupsJob>> jobs = AskCupsForJobs(connection, false);
    if (!jobs) {
        where.problem = connection.problem();
        return where;
    }
    where.cupsAsked = true;
    for (const TCupsJob& job : *jobs) {
        // A job CUPS cancelled or aborted (its upload cut off by the crash, ...) printed nothing.
        if (job.state == IPP_JSTATE_CANCELED || job.state == IPP_JSTATE_ABORTED)
            continue;
        // insert replaces, so for a seq met twice the later find wins, a CUPS job over a PDF file
        // included.
        if (const std::optional<qint64> seq = journal.seqOfMarker(job.title))
            where.found.insert(*seq,
                               JobPlace{job.printer, QStringLiteral("%1-%2").arg(job.printer).arg(job.id), job.state});
    }
    return where;
}
