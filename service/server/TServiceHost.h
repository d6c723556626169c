#pragma once

#include "service/core/ServiceConfig.h"
#include "service/core/TKqLanguage.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QVector>
#include <memory>

class HttpFrontDoor;
class JobDesk;
class LanListener;
class PrinterListReply;
class QWebSocket;
class TOriginQuestion;
class TPrintThread;

// Where a connection stands with [Security] of config.ini: decided at its first job and kept
// for the connection, so that its answers stay in the order of its jobs.
enum class TOriginState { Unchecked, Allowed, Denied, Asking };

// One WebSocket connection: its socket, its identity and its unfinished text. The host keeps
// one row per connection; rows are reused, never removed, and a free row has no socket and
// an empty Guid.
struct TConnection
{
    QWebSocket* Socket = nullptr;
    QString Guid;       // made when the connection opens; the worker answers to it
    QString IP;         // as the log shows it: "127.0.0.1", "localhost" for IPv6 loopback
    QString Port;       // the peer's port
    QString Document;   // the request target without its slashes, as sent
    QString Data;       // received text not yet ended by a separator
    QString Origin;     // the handshake's Origin header (DecodeOriginHeader); empty for programs that are no browser
    TOriginState OriginState = TOriginState::Unchecked;
    QStringList HeldJobs;                                // jobs waiting for a person's answer about Origin
    qint64 HeldBytes = 0;                                // what HeldJobs holds of the queue's memory budget
    int HeldRefused = 0;                                 // jobs refused after HeldJobs, answered "-1" after them
    QDeadlineTimer HeldUntil{QDeadlineTimer::Forever};   // [Security] AskTimeoutSec from the first held job
    bool RefusalLogged = false;                          // /printers: a refused origin is logged once per connection
    QDeadlineTimer PrinterListWindow{0};                 // /printers: the second the count below belongs to
    int PrinterListRequests = 0;
    bool PrinterListLimitLogged = false;   // /printers: going over the rate is logged once
    bool Lan = false;                      // came over the listener for other devices
    qint64 DeviceId = 0;                   // Lan: the paired device, once its hello was right
    QString DeviceName;
};

// Everything the service owns for its whole run apart from the widgets: the port and its
// front door (HttpFrontDoor), the listener for other devices (LanListener), the table of open
// WebSocket connections of both with the Origin rules they are held to, and the worker with
// both engines. The main window and headless mode both drive the service through this class;
// all of it runs on the main thread, while the worker lays out and prints jobs on its own
// thread.
class TServiceHost : public QObject
{
    Q_OBJECT

public:
    explicit TServiceHost(QObject* parent = nullptr);
    // Shutdown(), without log lines, unless done before.
    ~TServiceHost() override;

    // Stops the service for good: closes the server, lets the worker finish the job under way,
    // answers every job not started (see JobDesk::answerUnstarted), then closes the connections.
    void Shutdown();

    // Start-up, in this order: CreateWorker (creates the worker, binds its log and reply
    // callbacks, sets its language to 1, loads the aliases, starts its thread), then
    // ReadServerPortFromConfig. Both may be called once.
    void CreateWorker();
    // Replaces the aliases of both engines with every pair of printer.ini in file order, each
    // engine's list at once. Also used after each close of the alias dialog.
    void LoadPrinterAliases();
    // ServerPort of config.ini when it is an integer, else kDefaultServerPort.
    void ReadServerPortFromConfig();

    // Opens the server on m_intServerPort (all interfaces). On success started(port) is emitted;
    // when the port cannot be opened a log line says why, listenFailed(reason) is emitted and
    // the host stays stopped.
    void StartService();
    void StopService();
    bool isStarted() const;

    void setServerPort(int port);
    int serverPort() const;

    // Language of the host's own log lines (connected, started, ...): 1..7, others change nothing.
    void setLanguage(int language);
    // Language of the worker's job lines; forwards to TPrintThread::setLanguage.
    void setWorkerLanguage(int language);

    // Emits one log line, its control characters escaped (EscapeLogControls): every line the
    // service logs passes here. Target of the worker's log callback.
    void AddLog(const QString& p_strLog);
    // Sends a text message to the connection with this identifier; dropped when it has gone.
    void SendData(const QString& p_strClientGuid, const QString& p_strData);

    // The listener for other devices ([Network] of config.ini), started and stopped with the
    // service when Lan=on; its port, or 0 while it is not listening.
    int lanPort() const;
    // SHA-256 of the listener's certificate; empty while it is not listening.
    QString lanFingerprint() const;
    // Forgets a paired device and closes its open connections at once; false when unknown.
    bool revokeDevice(qint64 deviceId);
    // [Network] of config.ini read again: the listener for other devices stops, its devices'
    // connections close, and while the service runs it starts with the new settings; loopback
    // stays as it is. Empty when it listens or Lan=off, else the listener's reason.
    QString restartLan();

    TPrintThread* printThread() const { return m_printThread.get(); }
    // The job journal's desk; null before CreateWorker.
    JobDesk* jobDesk() const { return m_jobDesk.get(); }
    // The connection table, free rows included.
    const QVector<TConnection>& clients() const { return m_connections; }
    // The open connection with this identifier, or null once it has gone.
    const TConnection* connectionByGuid(const QString& guid) const;

    // Who answers UnknownOrigins=ask; null (the default, headless) refuses such jobs with a log
    // line saying how to allow the site. Not owned. At most kMaxOpenOriginQuestions are open
    // at once, one per site; a question is withdrawn when no page from its site waits any more,
    // and the jobs held for it are answered "-1" after [Security] AskTimeoutSec, the question
    // staying open for the next job.
    void setOriginQuestion(TOriginQuestion* question) { m_originQuestion = question; }
    // The /printers answers (tests count its CUPS look-ups).
    const PrinterListReply& printerList() const { return *m_printerList; }

signals:
    void logLine(const QString& line);
    void started(int port);
    void stopped(int port);
    void listenFailed(const QString& reason);

private:
    // A finished handshake from the front door: the connection gets its row.
    void onWebSocketOpened(QWebSocket* socket, const QString& target, const QString& origin, bool lan = false);
    // The first frame of a connection of the listener for other devices.
    void onHello(QWebSocket* socket, const QString& message);
    // Connections of devices no longer paired are closed with 1008.
    void closeConnectionsOfUnpairedDevices();
    // A device's job held to its caps (queued jobs, rate); false when the job was refused.
    bool admitDeviceJob(const TConnection& connection, const QString& text);
    // The device's jobs queued or printing, over its open connections and the closed ones
    // whose jobs are not done yet.
    qsizetype deviceJobs(qint64 deviceId);
    void onDisconnected(QWebSocket* socket);
    TConnection* connectionBySocket(const QWebSocket* socket);
    void onTextMessage(QWebSocket* socket, const QString& message);
    void EnqueueJob(const TConnection& connection, const QString& text);
    void closeAllConnections();
    // One framed job (or /printers request) of a connection, past the [Security] rules:
    // queued (answered), held or refused.
    void admitJob(QWebSocket* socket, const QString& job);
    void holdJob(TConnection& connection, const QString& job);
    // Unchecked when the site cannot be asked now (too many questions open); the job is then
    // refused and the next one decides again.
    TOriginState decideOrigin(const TConnection& connection);
    void refuseJob(TConnection& connection);
    void onOriginAnswered(const QString& origin, bool allowed);
    // A /printers request of an allowed connection, held to kPrinterListRequestsPerSecond.
    void answerPrinterList(TConnection& connection);
    // The held jobs of connection answered "-1" (the question itself stays open).
    void answerHeldJobsRefused(TConnection& connection);
    void onAskTimer();
    void armAskTimer();
    // When no open connection from origin waits for its question, the question is withdrawn.
    void withdrawQuestionIfUnneeded(const QString& origin);
    // A connection whose unfinished job text passed MaxJobBytes is closed; true when it was.
    bool closeIfBufferTooLarge(QWebSocket* socket, TConnection& connection);

    int m_intServerPort = kDefaultServerPort;
    QVector<TConnection> m_connections;
    std::unique_ptr<TPrintThread> m_printThread;
    std::unique_ptr<JobDesk> m_jobDesk;
    bool m_shutDown = false;
    TKqLanguage m_lng;
    std::unique_ptr<HttpFrontDoor> m_frontDoor;
    TOriginQuestion* m_originQuestion = nullptr;
    QSet<QString> m_originsAsked;   // questions shown and not yet answered
    QTimer m_askTimer;              // the earliest HeldUntil of all connections
    std::unique_ptr<PrinterListReply> m_printerList;
    std::unique_ptr<LanListener> m_lan;
    QHash<QString, qint64> m_closedDeviceConnections;   // by Guid: the device whose jobs still wait in the worker
};
