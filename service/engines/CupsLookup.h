#pragma once

#include <QDeadlineTimer>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

typedef struct _http_s http_t;
typedef struct cups_option_s cups_option_t;

// One connection to the CUPS scheduler (cupsServer(): CUPS_SERVER, client.conf or the local
// socket) with a time-out on connecting and on each step done on it: a scheduler that accepts
// and then stays silent costs the time-out once, and every later wait on the connection
// (CUPS's own retries included) fails at once.
class TCupsConnection
{
public:
    explicit TCupsConnection(int timeoutMs);
    // A connection to the scheduler at host:port instead (one an IPP queue prints to).
    TCupsConnection(const QString& host, int port, bool encrypted, int timeoutMs);
    ~TCupsConnection();
    TCupsConnection(const TCupsConnection&) = delete;
    TCupsConnection& operator=(const TCupsConnection&) = delete;

    // Null when the scheduler could not be reached; problem() then says why.
    http_t* http() const { return m_http; }
    // Why the last step failed: the connection, or (after a request) CUPS's own error text,
    // or that CUPS gave no answer within the time-out.
    QString problem() const;
    // A wait on the scheduler ran out of time; every later wait on the connection then fails
    // at once.
    bool timedOut() const { return m_timedOut; }
    // Gives the next step (a request, a print) the whole time-out anew.
    void startStep() const { m_deadline.setRemainingTime(m_timeoutMs); }
    // Where the scheduler was looked for, as the messages name it.
    const QString& server() const { return m_server; }

    int timeoutMs() const { return m_timeoutMs; }

private:
    // encryption: CUPS's http_encryption_t.
    void connectTo(const QByteArray& host, int port, int encryption);
    static int keepWaiting(http_t* http, void* self);

    QString m_server;
    int m_timeoutMs;
    mutable QDeadlineTimer m_deadline;
    http_t* m_http = nullptr;
    QString m_connectProblem;
    mutable bool m_timedOut = false;
};

// What the scheduler said when asked for its printers.
struct TCupsPrinters
{
    QStringList names;       // in the scheduler's order; an instance as "name/instance"
    QString defaultName;     // empty when there is none
    QString problem;         // set when the scheduler could not be asked; names is empty then
    bool timedOut = false;   // the scheduler was there but did not answer in time
};

// Asks the scheduler for its destinations, within timeoutMs.
TCupsPrinters AskCupsForPrinters(int timeoutMs);

// The default resolution the scheduler reports for the printer, in dots per inch; nothing
// when it reports none or cannot be asked.
std::optional<int> AskCupsForResolutionDpi(const TCupsConnection& connection, const QString& printerName);

// The printer's state reasons when its queue is stopped; nothing when it is not stopped or
// cannot be asked.
std::optional<QString> AskCupsWhyStopped(const TCupsConnection& connection, const QString& printerName);

// Sends the file to the printer's queue as one job titled title, all on connection (CUPS's own
// helpers would look the printer up again on a connection without a time-out). Answers the job
// id, or 0 with the reason in error; *unanswered (when given) then says whether the scheduler
// gave no answer at all (the connection broke, or "server-error-service-unavailable"), so that
// the job may have reached it or may be sent again, rather than refused it.
int PrintFileOnCups(const TCupsConnection& connection, const QString& printerName, const QString& path,
                    const QString& title, int optionCount, cups_option_t* options, QString* error,
                    const char* documentFormat = "application/octet-stream", bool* unanswered = nullptr);

// One job the scheduler knows.
struct TCupsJob
{
    int id = 0;
    QString printer;   // the queue's name
    QString title;     // job-name, as the job was sent
    int state = 0;     // ipp_jstate_t: 3 pending ... 9 completed
};

// The jobs of every queue: all the scheduler still keeps (its history included), or only
// those not yet finished. Nothing when the scheduler cannot be asked.
std::optional<QList<TCupsJob>> AskCupsForJobs(const TCupsConnection& connection, bool activeOnly);
// The queue's path on the scheduler, "/printers/" and the queue's name (an instance's
// "name/instance" prints on its queue) percent-encoded as UTF-8.
QByteArray CupsPrinterPath(const QString& printerName);

// What the scheduler says of one queue now.
struct TCupsPrinterState
{
    bool stopped = false;      // printer-state is stopped (cupsdisable, or the error policy stopped it)
    bool accepting = true;     // printer-is-accepting-jobs (cupsreject sets it false)
    bool processing = false;   // printer-state is processing: a job is under way in its backend
    QStringList reasons;       // printer-state-reasons, "none" left out
    QString message;           // printer-state-message: what the queue's backend last said, in its words
};
// Nothing when the queue does not exist or the scheduler cannot be asked. A queue that prints to
// another machine's CUPS (an ipp:// or ipps:// device) while that one keeps its job (CUPS's
// cups-remote-... reasons) is stopped when the remote queue is, with the remote's reasons after
// its own: the local queue itself runs on, waiting. The message stays the local queue's.
std::optional<TCupsPrinterState> AskCupsPrinterState(const TCupsConnection& connection, const QString& printerName);

// The scheduler's job of that id with its title, queue and state (its history included);
// nothing when it has no such job or cannot be asked. *asked (when given) is true only when
// the scheduler answered, so that "no such job" and "no answer" stay apart.
std::optional<TCupsJob> AskCupsForJob(const TCupsConnection& connection, int jobId, bool* asked);

// The queue and CUPS job id of a spool reference "Queue-17" (as PrintPage answers); nothing for
// anything else (a PDF file).
std::optional<std::pair<QString, int>> ParseCupsJobRef(const QString& spoolRef);

// Where CUPS is looked for in this thread (the name CUPS_SERVER would give).
QString CupsServerName();
