#pragma once

#include <QHash>
#include <QString>

class JobJournal;

// Where a journaled job went, found by its marker (JobJournal::marker) in a CUPS job's title
// or a PDF file's name.
struct JobPlace
{
    QString printer;     // the queue, or the built-in PDF printer
    QString spoolRef;    // "Queue-17" or the PDF file
    int cupsState = 0;   // ipp_jstate_t of the CUPS job; 0 for a PDF file
};

struct JobWhereabouts
{
    QHash<qint64, JobPlace> found;   // by the journal's seq
    bool cupsAsked = false;          // CUPS answered; when not, a job not found may still be there
    QString problem;                 // why CUPS could not be asked
};

// Looks for this journal's jobs in the PDF folder and, when askCups, among every job CUPS
// keeps (its history included), within cupsTimeoutMs.
JobWhereabouts FindJournaledJobs(const JobJournal& journal, const QString& pdfFolder, bool askCups, int cupsTimeoutMs);
