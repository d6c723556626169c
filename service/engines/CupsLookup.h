#pragma once

#include <QString>
#include <QStringList>

#include <optional>

typedef struct _http_s http_t;

// One connection to the CUPS scheduler (cupsServer(): CUPS_SERVER, client.conf or the local
// socket) with a time-out on connecting and on every wait for the scheduler: one that accepts
// and then stays silent costs the time-out once, and every later step on the connection fails.
class TCupsConnection
{
public:
    explicit TCupsConnection(int timeoutMs);
    ~TCupsConnection();
    TCupsConnection(const TCupsConnection&) = delete;
    TCupsConnection& operator=(const TCupsConnection&) = delete;

    // Null when the scheduler could not be reached; problem() then says why.
    http_t* http() const { return m_http; }
    // Why the last step failed: the connection, or (after a request) CUPS's own error text,
    // or that CUPS gave no answer within the time-out.
    QString problem() const;
    // A wait on the scheduler ran out of time.
    bool timedOut() const { return m_timedOut; }
    // Where the scheduler was looked for, as the messages name it.
    const QString& server() const { return m_server; }

private:
    static int keepWaiting(http_t* http, void* self);

    QString m_server;
    int m_timeoutMs;
    http_t* m_http = nullptr;
    QString m_connectProblem;
    bool m_timedOut = false;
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

// Where CUPS is looked for in this thread (the name CUPS_SERVER would give).
QString CupsServerName();
