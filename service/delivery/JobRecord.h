#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Where a journaled job stands. The names are the wire's and the journal's.
enum class JobState {
    Queued,        // accepted and written down, not yet started
    Printing,      // handed to the printer; a crash here is settled at the next start
    Spooled,       // the printer's queue (or the PDF folder) has it
    Printed,       // CUPS reported it completed
    Held,          // its queue is stopped or the job is held; message says why
    Failed,        // nothing printed; result and message say why
    Cancelled,     // cancelled before it started
    Interrupted,   // a job of the old endpoints that a crash or stop cut off; never printed again on its own
    Unknown,       // an id never seen, or expired
};

QString jobStateName(JobState state);
std::optional<JobState> jobStateFromName(QStringView name);
// Spooled, printed, failed, cancelled and interrupted jobs are done with; the others may still change.
bool isFinalState(JobState state);

// What a page asks a job to be confirmed at.
enum class JobConfirm { Spooled, Printed };

// One row of the journal.
struct JobRecord
{
    qint64 seq = 0;     // the journal's own number, in the order jobs were accepted
    QString clientId;   // the page's id; empty for a job of the old endpoints
    QString document;   // the print-job document ("PrintReceipt", "PrintTicket") the job runs as
    QString text;       // the job text; empty once pruned
    int copies = 1;
    JobConfirm confirm = JobConfirm::Spooled;
    QString ip;
    QString origin;
    JobState state = JobState::Queued;
    QString result;         // "1", "-1", "-2", "-3" once known
    QString message;        // why it failed or is held, as the log says it
    QString printer;        // the queue used
    QString spoolRef;       // where it went: the CUPS job ("QvCapture-17") or the PDF file
    qint64 createdMs = 0;   // milliseconds since the epoch, UTC
    qint64 updatedMs = 0;
};

// The change of state a job goes through next, as written to the journal.
struct JobChange
{
    JobState state = JobState::Queued;
    QString result;
    QString message;
    QString printer;
    QString spoolRef;
};
