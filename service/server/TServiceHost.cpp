/*
 * Connects WebSocket clients with the print worker. The front door and the LAN listener hand over
 * opened sockets, each of which gets a row in m_connections; its messages pass the hello, pairing
 * and peer checks, then the check of the web origin, and reach the job desk, while replies find
 * their way back through the row's Guid. A row is free when its Socket is null and may be freed or
 * reused by any close, so code that may have closed a connection looks the row up again.
 * CreateWorker must run before jobs can be taken; StartService and StopService may alternate after
 * it, and Shutdown ends the work.
 */
#include "service/server/TServiceHost.h"

#include "service/core/AppPaths.h"
#include "service/core/LogText.h"
#include "service/core/LogTimeStamp.h"
#include "service/core/PrinterAliasFile.h"
#include "service/core/ServiceConfig.h"
#include "service/engines/Endpoints.h"
#include "service/engines/ResultCode.h"
#include "service/server/HttpFrontDoor.h"
#include "service/server/JobDesk.h"
#include "service/server/LanListener.h"
#include "service/server/MessageFraming.h"
#include "service/server/OriginQuestion.h"
#include "service/server/PeerAddress.h"
#include "service/server/PrinterListReply.h"
#include "service/server/QueueBudget.h"
#include "service/server/TPrintThread.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QThread>
#include <QUuid>
#include <QWebSocket>

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace {
// How log lines name a connection, also those of the listener for other devices.
QString connectionName(const TConnection& connection)
{
    // All three values go into one arg call, so a percent sign and digit inside the document name
    // is not taken for another placeholder.
    return QStringLiteral("%1:%2/%3").arg(connection.IP, connection.Port, connection.Document);
}
}   // namespace

// Both listeners end in the same onWebSocketOpened; the last argument tells them apart and decides
// whether a hello is needed. The print thread and the job desk do not exist yet, they come with
// CreateWorker, which is why later methods test both for null.
TServiceHost::TServiceHost(QObject* parent)
    : QObject(parent)
    , m_frontDoor(std::make_unique<HttpFrontDoor>(softwareName()))
    , m_printerList(std::make_unique<PrinterListReply>())
{
    m_lng.ChangeToEnglish();
    m_askTimer.setSingleShot(true);
    connect(&m_askTimer, &QTimer::timeout, this, &TServiceHost::onAskTimer);
    connect(m_frontDoor.get(), &HttpFrontDoor::logLine, this, &TServiceHost::AddLog);
    connect(m_frontDoor.get(), &HttpFrontDoor::webSocketOpened, this,
            [this](QWebSocket* socket, const QString& target, const QString& origin) {
                onWebSocketOpened(socket, target, origin, false);
            });
    m_lan = std::make_unique<LanListener>([this](const THttpRequestHead& request, bool localPeer) {
        // Requests that come before CreateWorker has made the job desk get no answer from it:
        // nullopt.
        return m_jobDesk ? m_jobDesk->httpAnswer(request, localPeer, m_lan->port()) : std::nullopt;
    });
    connect(m_lan.get(), &LanListener::logLine, this, &TServiceHost::AddLog);
    connect(m_lan.get(), &LanListener::webSocketOpened, this,
            [this](QWebSocket* socket, const QString& target, const QString& origin) {
                onWebSocketOpened(socket, target, origin, true);
            });
    connect(m_lan.get(), &LanListener::devicesChanged, this, &TServiceHost::closeConnectionsOfUnpairedDevices);
}

TServiceHost::~TServiceHost()
{
    // Nobody listens any more: without log lines. Previews under way finish with the front door.
    blockSignals(true);
    Shutdown();
    // The job desk holds a plain pointer to the print thread, so it has to go first.
    m_jobDesk.reset();
    m_printThread.reset();
}

// Takes effect once; a second call, such as the destructor's after an explicit one, returns at
// once. Unlike StopService it also stops the worker and answers the jobs still queued.
void TServiceHost::Shutdown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    // No new jobs; the job under way finishes; what did not start is answered while the
    // connections are still open.
    const bool wasStarted = isStarted();
    // isStarted asks the front door, so whether to report a stop had to be read before this close.
    m_frontDoor->close();
    m_lan->stop();
    if (m_printThread) {
        m_printThread->Stop();
        if (m_jobDesk)
            m_jobDesk->answerUnstarted(m_printThread->pendingJobs());
        // Only after pendingJobs has been read for the refusals: clearing first would leave those
        // clients without an answer.
        m_printThread->ClearQueue();
    }
    // The refusals just sent may still sit in the sockets' write buffers; they are pushed out
    // before the connections close.
    for (const TConnection& connection : m_connections)
        if (connection.Socket)
            connection.Socket->flush();
    closeAllConnections();
    if (wasStarted) {
        emit stopped(m_intServerPort);
        AddLog(m_lng.GetSI(TMessage::LogStopped, LogTimeStamp(), QString::number(m_intServerPort)));
    }
}

// Builds the worker and everything around it, once; later calls change nothing. The order matters:
// the thread object comes first because the aliases and the job desk need it, and it is started
// last.
void TServiceHost::CreateWorker()
{
    if (m_printThread)
        return;
    m_printThread = std::make_unique<TPrintThread>();
    m_printThread->m_doAddLogsCallBackProcedure = [this](const QString& line) { AddLog(line); };
    m_printThread->m_doSendDataCallBackProcedure = [this](const QString& guid, const QString& data) {
        SendData(guid, data);
    };
    m_printThread->setLanguage(1);
    m_frontDoor->setPreviewLanguage(1);
    LoadPrinterAliases();
    m_jobDesk = std::make_unique<JobDesk>(
        m_printThread.get(), [this](const QString& guid, const QString& text) { SendData(guid, text); },
        [this](const QString& line) { AddLog(line); });
    m_jobDesk->open();
    // This function uses m_jobDesk without a test, so it is installed only once the desk exists.
    // The one given to the LAN listener in the constructor has to test for it.
    m_frontDoor->setJobQueries([this](const THttpRequestHead& request, bool localPeer) {
        return m_jobDesk->httpAnswer(request, localPeer, m_intServerPort);
    });
    // From here on the worker may call back, so the callbacks, the language and the printer
    // aliases are already in place.
    m_printThread->start(QThread::HighestPriority);
}

// Does nothing before CreateWorker, which calls it itself. It can be called again later to take
// over a changed file; a read error is logged, and the pairs that were returned replace the list
// all the same.
void TServiceHost::LoadPrinterAliases()
{
    if (!m_printThread)
        return;
    QString error;
    const QList<TPrinterRelevance> pairs = ReadPrinterRelevances(PrinterFilePath(), &error);
    if (!error.isEmpty())
        AddLog(QStringLiteral("[%1] %2: %3").arg(LogTimeStamp(), PrinterFilePath(), error));
    // At once: a job running meanwhile sees the old list or the new one, never half of it.
    m_printThread->setPrinterRelevances(pairs);
}

void TServiceHost::ReadServerPortFromConfig()
{
    m_intServerPort = ReadServerPort();
}

// Only stores the number. StartService hands it to the front door, so set it before starting: a
// listener that is already open is not moved. The origin rules and the log lines read the same
// field.
void TServiceHost::setServerPort(int port)
{
    m_intServerPort = port;
}

int TServiceHost::serverPort() const
{
    return m_intServerPort;
}

void TServiceHost::setLanguage(int language)
{
    m_lng.ChangeTo(language);
}

// Separate from setLanguage, which changes only the texts this object logs. Call it after
// CreateWorker, which sets the worker and the previews to language 1 and so would undo an earlier
// call.
void TServiceHost::setWorkerLanguage(int language)
{
    if (m_printThread)
        m_printThread->setLanguage(language);
    m_frontDoor->setPreviewLanguage(language);
}

void TServiceHost::AddLog(const QString& p_strLog)
{
    // Lines quote what peers sent (Origin, targets, job text): none reaches a log raw.
    emit logLine(EscapeLogControls(p_strLog));
}

// Replies are addressed by Guid and not by socket, because a job may finish after its page has
// gone. Then no row matches and the reply is dropped.
void TServiceHost::SendData(const QString& p_strClientGuid, const QString& p_strData)
{
    if (const TConnection* connection = connectionByGuid(p_strClientGuid))
        connection->Socket->sendTextMessage(p_strData);
}

// The result points into m_connections: use it at once. A disconnect empties the row, and a new
// connection may take it over or move the rows.
const TConnection* TServiceHost::connectionByGuid(const QString& guid) const
{
    if (guid.isEmpty())
        return nullptr;
    for (const TConnection& connection : m_connections) {
        if (connection.Socket && connection.Guid == guid)
            return &connection;
    }
    return nullptr;
}

TConnection* TServiceHost::connectionBySocket(const QWebSocket* socket)
{
    for (TConnection& connection : m_connections) {
        if (connection.Socket && connection.Socket == socket)
            return &connection;
    }
    return nullptr;
}

// The front door alone decides this. A LAN listener that is not running does not make the service
// count as stopped.
bool TServiceHost::isStarted() const
{
    return m_frontDoor->isListening();
}

// Failure is reported through listenFailed and the log, not by a return value. The LAN listener
// starts only after the front door is listening, so a failed start leaves both closed.
void TServiceHost::StartService()
{
    if (isStarted())
        return;
    QString reason;
    if (!m_frontDoor->listen(m_intServerPort, &reason)) {
        AddLog(QStringLiteral("[%1] Print service [%2] could not start: %3")
                   .arg(LogTimeStamp())
                   .arg(m_intServerPort)
                   .arg(reason));
        emit listenFailed(reason);
        return;
    }
    emit started(m_intServerPort);
    AddLog(m_lng.GetSI(TMessage::LogStarted, LogTimeStamp(), QString::number(m_intServerPort)));
    m_lan->start();
}

// The worker and its queue stay as they are: jobs already queued go on, and their replies are
// dropped by SendData because the connections are closed. StartService can open the service again.
void TServiceHost::StopService()
{
    if (!isStarted())
        return;
    m_frontDoor->close();
    m_lan->stop();
    closeAllConnections();
    emit stopped(m_intServerPort);
    AddLog(m_lng.GetSI(TMessage::LogStopped, LogTimeStamp(), QString::number(m_intServerPort)));
}

void TServiceHost::closeAllConnections()
{
    // Open WebSockets close and report their disconnect. Closing frees rows as it goes: take
    // the sockets first.
    QList<QWebSocket*> sockets;
    for (const TConnection& connection : m_connections) {
        if (connection.Socket)
            sockets << connection.Socket;
    }
    for (QWebSocket* socket : sockets) {
        // Signals are blocked only while the host is being destroyed. The socket is then cut off
        // from this object, so that no disconnect handler runs on it, and aborted below instead of
        // waiting for the peer's part of the close.
        if (signalsBlocked())
            socket->disconnect(this);
        socket->close(QWebSocketProtocol::CloseCodeGoingAway);
        if (signalsBlocked())
            socket->abort();
    }
}

void TServiceHost::onWebSocketOpened(QWebSocket* socket, const QString& target, const QString& origin, bool lan)
{
    // The host owns the socket from here on. onDisconnected normally deletes it earlier; a socket
    // without that event goes with the host.
    socket->setParent(this);
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, socket](const QString& message) { onTextMessage(socket, message); });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { onDisconnected(socket); });
    TConnection connection;
    connection.Socket = socket;
    // A fresh Guid for each connection keeps a late reply to a closed page from reaching the next
    // connection that takes over its row.
    connection.Guid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    connection.IP = PeerAddressText(socket->peerAddress());
    connection.Port = QString::number(socket->peerPort());
    connection.Document = documentFromRequestTarget(target);
    connection.Origin = origin;
    connection.Lan = lan;
    // DeviceId 0 marks a LAN connection whose hello has not been accepted. The socket is the
    // timer's context, so the check does not run once the socket is deleted, and the row is looked
    // up when the time is over, not now.
    if (lan) {
        // Nothing is answered, not even the version, before the device's hello.
        QTimer::singleShot(kLanHelloTimeoutMs, socket, [this, socket] {
            TConnection* row = connectionBySocket(socket);
            if (row && row->DeviceId == 0)
                m_lan->refuseBeforeHello(socket, connectionName(*row),
                                         QStringLiteral("no hello within %1 s").arg(kLanHelloTimeoutMs / 1000));
        });
    }
    // Freed rows are used again before the list grows. With rows A, B and C open and B gone, the
    // next connection takes B's place and the list stays at three.
    auto freeRow =
        std::find_if(m_connections.begin(), m_connections.end(), [](const TConnection& row) { return !row.Socket; });
    if (freeRow != m_connections.end())
        *freeRow = connection;
    else
        m_connections.append(connection);
    // A device's connection is logged by its hello (LanListener::hello): a scanner's many are
    // counted among the refusals instead.
    if (!lan)
        AddLog(m_lng.GetSI(TMessage::Connected, LogTimeStamp(), connection.IP, connection.Port, connection.Document));
}

// Empties the row first and works on a copy, so that everything called from here already finds the
// connection gone. Then it settles what the connection left behind: its jobs, its share of the
// memory budget and an open question about its origin.
void TServiceHost::onDisconnected(QWebSocket* socket)
{
    if (TConnection* row = connectionBySocket(socket)) {
        const TConnection gone = std::exchange(*row, TConnection{});
        if (m_jobDesk)
            m_jobDesk->connectionClosed(gone.Guid);
        // Its jobs still count against the device's DeviceQueuedJobs until they are done.
        if (gone.DeviceId != 0 && m_printThread && m_printThread->waitingJobs(gone.Guid) > 0)
            m_closedDeviceConnections.insert(gone.Guid, gone.DeviceId);
        // A LAN connection that never got through its hello has no line for its opening, so it
        // gets none for its end.
        if (!gone.Lan || gone.DeviceId != 0)
            AddLog(m_lng.GetSI(TMessage::Disconnected, LogTimeStamp(), gone.IP, gone.Port, gone.Document));
        // Held jobs vanish with the row. Without this release their bytes would stay charged and
        // leave less room for every other connection.
        if (gone.HeldBytes > 0 && m_printThread)
            m_printThread->queueBudget().release(gone.HeldBytes);
        // The row is already empty, so the search for other waiting pages does not count this one.
        // The timer is set anew because this connection may have had the soonest deadline.
        if (gone.OriginState == TOriginState::Asking) {
            withdrawQuestionIfUnneeded(gone.Origin);
            armAskTimer();
        }
    }
    // This runs inside a signal of the socket itself, so deleting waits until control is back in
    // the event loop.
    socket->deleteLater();
}

// Sorts a message by the state of its connection first, then by the kind of its endpoint. Printer
// list requests and /jobs frames are one request per message; text for the other documents is
// collected in Data and cut into jobs by FrameMessage.
void TServiceHost::onTextMessage(QWebSocket* socket, const QString& message)
{
    const TConnection* row = connectionBySocket(socket);
    if (!row)
        return;
    if (row->Lan && row->DeviceId == 0) {
        onHello(socket, message);
        return;
    }
    // Also without word from the folder's watcher, a revoked device sends nothing more.
    if (row->Lan && !m_lan->isPaired(row->DeviceId)) {
        m_lan->closeConnection(socket, connectionName(*row),
                               QStringLiteral("device \"%1\" was revoked").arg(row->DeviceName));
        return;
    }
    // A copy: a reply may close the connection and free its row.
    const TConnection v = *row;
    // Only upgraded connections reach here: the WebSocket server completed the handshake.
    const Endpoint& endpoint = endpointFor(v.Document);
    // Comes before the peer check below, so the answer also goes to a peer whose jobs are not
    // accepted.
    if (endpoint.kind == EndpointKind::Information)
        socket->sendTextMessage(endpoint.answer());
    // Over the listener for other devices only paired devices get this far.
    if (!v.Lan && !IsAcceptedPeer(v.IP))
        return;
    if (endpoint.kind == EndpointKind::PrinterList) {
        // Every message is one request, held to the same rules as a job.
        admitJob(socket, QString());
        return;
    }
    // Each frame of /jobs is one request, as it came.
    if (endpoint.kind == EndpointKind::JobStream) {
        admitJob(socket, message);
        return;
    }
    // Every other document's jobs are queued; the worker drops those it does not print.
    TConnection* open = connectionBySocket(socket);
    if (!open)
        return;
    const QStringList jobs = FrameMessage(open->Data, message);
    // Tested after framing but before anything is admitted: when the text left in Data is over the
    // cap, the jobs cut from this same message are dropped too.
    if (closeIfBufferTooLarge(socket, *open))
        return;
    // admitJob looks the socket up for each job, so once one of them has led to the row being
    // freed, the remaining ones do nothing.
    for (const QString& job : jobs)
        admitJob(socket, job);
}

// Lets the origin's state decide what happens to a job. The origin is decided at the first job and
// the result stays with the connection: Allowed and Denied are final, Asking lasts until
// onOriginAnswered, and only Unchecked is tried again at the next job.
void TServiceHost::admitJob(QWebSocket* socket, const QString& job)
{
    TConnection* connection = connectionBySocket(socket);
    if (!connection)
        return;
    if (connection->OriginState == TOriginState::Unchecked)
        connection->OriginState = decideOrigin(*connection);
    switch (connection->OriginState) {
    case TOriginState::Allowed:
        if (endpointFor(connection->Document).kind == EndpointKind::PrinterList)
            answerPrinterList(*connection);
        else
            EnqueueJob(*connection, job);
        break;
    case TOriginState::Asking:
        // While nobody answers, a page must not pile up jobs without end. A reply now would
        // overtake the replies of the held jobs, so the connection is closed instead, as for a
        // job text over its size cap.
        if (connection->HeldJobs.size() >= TServiceConfig().maxQueuedJobs().value) {
            AddLog(QStringLiteral("[%1] %2/%3: connection closed: %4 jobs from %5 already wait for the answer to print")
                       .arg(LogTimeStamp(), connection->IP, connection->Document)
                       .arg(connection->HeldJobs.size())
                       .arg(connection->Origin));
            connection->HeldJobs.clear();
            connection->HeldRefused = 0;
            // The charge is given back and set to zero in one step, so that onDisconnected does
            // not release the same bytes a second time.
            if (m_printThread)
                m_printThread->queueBudget().release(std::exchange(connection->HeldBytes, 0));
            connection->Socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
            break;
        }
        holdJob(*connection, job);
        break;
    case TOriginState::Denied:
        if (m_jobDesk && endpointFor(connection->Document).kind == EndpointKind::JobStream)
            m_jobDesk->refuseFrame(
                connection->Guid, job,
                QStringLiteral("the origin %1 is not allowed in [Security] of config.ini").arg(connection->Origin));
        else
            refuseJob(*connection);
        break;
    case TOriginState::Unchecked:
        // Not decided now (decideOrigin said why): refused, and the next job decides again.
        if (m_jobDesk && endpointFor(connection->Document).kind == EndpointKind::JobStream)
            m_jobDesk->refuseFrame(connection->Guid, job,
                                   QStringLiteral("the site %1 cannot be asked about now: too many questions about "
                                                  "web sites are open; send the job again once one is answered")
                                       .arg(connection->Origin));
        else
            connection->Socket->sendTextMessage(resultText(ResultCode::NothingPrinted));
        break;
    }
}

// Keeps a job until the origin's question is answered. Its charge is two bytes per character, so a
// job of 1000 characters takes 2000 bytes of the budget. Outside /jobs, if job 1 is held and job 2
// does not fit, a small job 3 is refused as well: HeldRefused becomes 2, and the replies later go
// out as job 1, then two refusals.
void TServiceHost::holdJob(TConnection& connection, const QString& job)
{
    // Held jobs count against the queue's memory budget like queued ones; once one did not
    // fit, the later ones are refused too, so that the replies stay in the order sent.
    const qint64 bytes = qint64(job.size()) * qint64(sizeof(QChar));
    QueueBudget* budget = m_printThread ? &m_printThread->queueBudget() : nullptr;
    const bool jobStream = m_jobDesk && endpointFor(connection.Document).kind == EndpointKind::JobStream;
    if (connection.HeldRefused == 0 && (!budget || budget->tryCharge(bytes))) {
        connection.HeldJobs << job;
        connection.HeldBytes += bytes;
    } else if (jobStream) {
        // A /jobs frame is refused in an event of its own at once: its events need no order.
        m_jobDesk->refuseFrame(connection.Guid, job, budget->refusalText(bytes));
        // Leaves HeldRefused at 0, so a later, smaller /jobs frame can still be held. No deadline
        // is started either, since nothing was added that waits.
        return;
    } else {
        if (connection.HeldRefused == 0 && budget)
            AddLog(QStringLiteral("[%1] %2/%3: job from %4 answered -1: %5")
                       .arg(LogTimeStamp(), connection.IP, connection.Document, connection.Origin,
                            budget->refusalText(bytes)));
        if (connection.HeldJobs.isEmpty()) {
            // Nothing held before it: the answer can go at once.
            connection.Socket->sendTextMessage(resultText(ResultCode::NothingPrinted));
            return;
        }
        ++connection.HeldRefused;
    }
    // Only the first waiting job starts the clock; later ones do not extend it. After an answer or
    // a timeout the deadline is back to forever, and the next held job starts a new one.
    if (connection.HeldUntil.isForever()) {
        connection.HeldUntil.setRemainingTime(TServiceConfig().askTimeoutMs().ms);
        armAskTimer();
    }
}

// Reads the configuration at each call, so a changed rule applies to the next connection that is
// decided, but not to one already Allowed or Denied.
TOriginState TServiceHost::decideOrigin(const TConnection& connection)
{
    QString problem;
    const TOriginRules rules = TServiceConfig().originRules(&problem);
    if (!problem.isEmpty())
        AddLog(QStringLiteral("[%1] %2").arg(LogTimeStamp(), problem));
    switch (rules.verdictFor(connection.Origin, m_intServerPort)) {
    case TOriginVerdict::Allowed:
        return TOriginState::Allowed;
    case TOriginVerdict::Denied:
        return TOriginState::Denied;
    case TOriginVerdict::Ask:
        break;
    }
    if (!m_originQuestion) {
        AddLog(QStringLiteral("[%1] %2/%3: UnknownOrigins=ask needs the window to ask; to let %4 print, run "
                              "QvPrint --allow-site %4 or add it to [Security] AllowedOrigins of config.ini")
                   .arg(LogTimeStamp(), connection.IP, connection.Document, connection.Origin));
        return TOriginState::Denied;
    }
    // One question serves all connections from the same origin: a second page from it joins the
    // waiting ones without asking again, and does not count towards the limit of open questions.
    if (!m_originsAsked.contains(connection.Origin)) {
        if (m_originsAsked.size() >= kMaxOpenOriginQuestions) {
            AddLog(QStringLiteral("[%1] %2/%3: job from %4 refused: %5 questions about web sites are open already; "
                                  "it is asked about at a later job once one is answered")
                       .arg(LogTimeStamp(), connection.IP, connection.Document, connection.Origin)
                       .arg(kMaxOpenOriginQuestions));
            return TOriginState::Unchecked;
        }
        // Entered before ask, because onOriginAnswered ignores an answer whose origin is not in
        // this set.
        m_originsAsked.insert(connection.Origin);
        // The answer may come after the host has been destroyed; the guarded pointer is null then
        // and the answer is dropped.
        QPointer<TServiceHost> self(this);
        const QString origin = connection.Origin;
        m_originQuestion->ask(origin, [self, origin](bool allowed) {
            if (self)
                self->onOriginAnswered(origin, allowed);
        });
    }
    return TOriginState::Asking;
}

void TServiceHost::refuseJob(TConnection& connection)
{
    // A page that asks for the printers again and again gets one line, not one per request.
    const bool printerList = endpointFor(connection.Document).kind == EndpointKind::PrinterList;
    // The flag is touched only for the printer list, where it keeps the log to one line for the
    // connection. Refused jobs are logged one by one.
    if (!printerList || !std::exchange(connection.RefusalLogged, true))
        AddLog(QStringLiteral("[%1] %2/%3: %4 from %5 refused: the origin is not allowed in [Security] of config.ini")
                   .arg(LogTimeStamp(), connection.IP, connection.Document,
                        printerList ? QStringLiteral("printer list") : QStringLiteral("job"), connection.Origin));
    if (connection.Socket)
        connection.Socket->sendTextMessage(resultText(ResultCode::NothingPrinted));
}

// Answers at once, past the print queue, but only up to a fixed number in a window of one second.
// The window begins with the first request after the last one ran out, not on the clock's second.
// The first request over the limit writes the log line, once per connection; it and the rest of
// the window get the refusal.
void TServiceHost::answerPrinterList(TConnection& connection)
{
    if (connection.PrinterListWindow.hasExpired()) {
        connection.PrinterListWindow.setRemainingTime(1000);
        connection.PrinterListRequests = 0;
    }
    if (++connection.PrinterListRequests > kPrinterListRequestsPerSecond) {
        if (connection.PrinterListRequests == kPrinterListRequestsPerSecond + 1 &&
            !std::exchange(connection.PrinterListLimitLogged, true))
            AddLog(QStringLiteral("[%1] %2:%3/%4: more than %5 requests for the printer list in one second; the "
                                  "others of each such second are answered -1")
                       .arg(LogTimeStamp(), connection.IP, connection.Port, connection.Document)
                       .arg(kPrinterListRequestsPerSecond));
        connection.Socket->sendTextMessage(resultText(ResultCode::NothingPrinted));
        return;
    }
    m_printerList->answer(connection.Socket);
}

// Applies the answer to every page that waits for it. It counts for these connections even when
// config.ini could not be written; then it is just not remembered there.
void TServiceHost::onOriginAnswered(const QString& origin, bool allowed)
{
    if (!m_originsAsked.remove(origin))
        return;   // withdrawn: its pages have gone
    TServiceConfig config;
    config.rememberOrigin(origin, allowed);
    const bool saved = config.save();
    AddLog(QStringLiteral("[%1] %2 %3 to print%4")
               .arg(LogTimeStamp(), origin, allowed ? QStringLiteral("allowed") : QStringLiteral("denied"),
                    saved ? QStringLiteral(" (remembered in config.ini)")
                          : QStringLiteral("; config.ini could not be written: ") + config.errorString()));
    // Every connection from this origin that waits: its held jobs go on in their order.
    QList<QWebSocket*> waiting;
    for (const TConnection& connection : m_connections) {
        if (connection.Socket && connection.OriginState == TOriginState::Asking && connection.Origin == origin)
            waiting << connection.Socket;
    }
    // The sockets were gathered first because the replies sent here may close connections and
    // change the rows while the loop runs.
    for (QWebSocket* socket : waiting) {
        TConnection* connection = connectionBySocket(socket);
        if (!connection)
            continue;
        // Set before the held jobs go through admitJob again, or they would be held once more.
        connection->OriginState = allowed ? TOriginState::Allowed : TOriginState::Denied;
        const QStringList held = std::exchange(connection->HeldJobs, {});
        const int refused = std::exchange(connection->HeldRefused, 0);
        // Released before the jobs are queued, so that the same text does not count twice against
        // the budget, once as held and once as queued.
        if (m_printThread)
            m_printThread->queueBudget().release(std::exchange(connection->HeldBytes, 0));
        connection->HeldUntil = QDeadlineTimer(QDeadlineTimer::Forever);
        const QString guid = connection->Guid;
        for (const QString& job : held)
            admitJob(socket, job);
        if (refused == 0 || !connectionBySocket(socket))
            continue;
        // With two jobs held and one refused, an allowed page gets two replies from the worker, so
        // the refusal has to go through the worker's queue to come third. When denied, the held
        // jobs were answered directly and the refusals can follow directly.
        if (allowed && m_printThread)
            m_printThread->doRefuse(guid, refused);   // after the replies of the jobs just queued
        else
            for (int i = 0; i < refused; ++i)
                socket->sendTextMessage(resultText(ResultCode::NothingPrinted));
    }
    armAskTimer();
}

// Gives every waiting job its refusal when the time is over. The state stays Asking: the question
// is still open, and later jobs are held with a new deadline. Three held and two refused jobs give
// five replies; on /jobs each held frame is refused by itself, and frames that did not fit were
// answered in holdJob.
void TServiceHost::answerHeldJobsRefused(TConnection& connection)
{
    const qsizetype count = connection.HeldJobs.size() + connection.HeldRefused;
    const QStringList held = std::exchange(connection.HeldJobs, {});
    connection.HeldRefused = 0;
    if (m_printThread)
        m_printThread->queueBudget().release(std::exchange(connection.HeldBytes, 0));
    connection.HeldUntil = QDeadlineTimer(QDeadlineTimer::Forever);
    if (m_jobDesk && endpointFor(connection.Document).kind == EndpointKind::JobStream) {
        const QString reason = QStringLiteral("no answer in time whether %1 may print ([Security] AskTimeoutSec)")
                                   .arg(connection.Origin);
        for (const QString& job : held)
            m_jobDesk->refuseFrame(connection.Guid, job, reason);
        return;
    }
    for (qsizetype i = 0; i < count; ++i)
        connection.Socket->sendTextMessage(resultText(ResultCode::NothingPrinted));
}

// One single-shot timer serves all connections. It handles the rows whose deadline has passed,
// which sets their deadline back to forever, and is then armed for the soonest of the others.
void TServiceHost::onAskTimer()
{
    const int timeoutSec = TServiceConfig().askTimeoutMs().ms / 1000;
    for (TConnection& connection : m_connections) {
        if (!connection.Socket || connection.HeldUntil.isForever() || !connection.HeldUntil.hasExpired())
            continue;
        AddLog(QStringLiteral("[%1] %2/%3: no answer within %4 s whether %5 may print ([Security] AskTimeoutSec); "
                              "%6 held jobs answered -1, the question stays open")
                   .arg(LogTimeStamp(), connection.IP, connection.Document)
                   .arg(timeoutSec)
                   .arg(connection.Origin)
                   .arg(connection.HeldJobs.size() + connection.HeldRefused));
        answerHeldJobsRefused(connection);
    }
    armAskTimer();
}

// Has to run after any change to a HeldUntil. With 4000 ms left on one connection and 1500 ms on
// another, the timer starts with 1500; a deadline already past gives 0 and fires as soon as the
// event loop runs. The clamp keeps the 64-bit time within the int that the timer takes.
void TServiceHost::armAskTimer()
{
    std::optional<qint64> soonestMs;
    for (const TConnection& connection : m_connections)
        if (connection.Socket && !connection.HeldUntil.isForever())
            soonestMs = std::min(soonestMs.value_or(connection.HeldUntil.remainingTime()),
                                 connection.HeldUntil.remainingTime());
    if (soonestMs)
        m_askTimer.start(int(std::clamp<qint64>(*soonestMs, 0, std::numeric_limits<int>::max())));
    else
        m_askTimer.stop();
}

void TServiceHost::withdrawQuestionIfUnneeded(const QString& origin)
{
    if (!m_originsAsked.contains(origin))
        return;
    for (const TConnection& connection : m_connections)
        if (connection.Socket && connection.OriginState == TOriginState::Asking && connection.Origin == origin)
            return;
    // Taken out of the set first: an answer that still arrives is then ignored, and a later page
    // from this origin raises a new question.
    m_originsAsked.remove(origin);
    if (m_originQuestion)
        m_originQuestion->withdraw(origin);
    AddLog(QStringLiteral("[%1] The question whether %2 may print is withdrawn: no page from it is open any more")
               .arg(LogTimeStamp(), origin));
}

// Reached only for an allowed origin. When admitDeviceJob says no it has already seen to the
// reply, so nothing more is sent here.
void TServiceHost::EnqueueJob(const TConnection& connection, const QString& text)
{
    if (!m_jobDesk)
        return;
    if (connection.Lan && !admitDeviceJob(connection, text))
        return;
    if (endpointFor(connection.Document).kind == EndpointKind::JobStream)
        m_jobDesk->takeFrame(connection.Guid, connection.IP, connection.Port, connection.Origin, text);
    else
        m_jobDesk->enqueueOldJob(connection.IP, connection.Port, connection.Guid, connection.Document,
                                 connection.Origin, text);
}

bool TServiceHost::closeIfBufferTooLarge(QWebSocket* socket, TConnection& connection)
{
    // Counted in characters: each is at least one byte of the text as sent.
    if (connection.Data.size() <= m_frontDoor->maxJobBytes())
        return false;
    AddLog(QStringLiteral("[%1] %2:%3/%4: job text over %5 bytes without a separator; connection closed, "
                          "nothing queued ([Limits] MaxJobBytes)")
               .arg(LogTimeStamp(), connection.IP, connection.Port, connection.Document)
               .arg(m_frontDoor->maxJobBytes()));
    // The text is freed now and not with the row, because the connection stays until its close is
    // complete. The true returned below tells the caller to admit nothing.
    connection.Data.clear();
    connection.Data.squeeze();
    socket->close(QWebSocketProtocol::CloseCodeTooMuchData);
    return true;
}

// Closes the devices' connections and opens the listener again, returning its start error. While
// the service itself is stopped the listener stays closed too, the text is empty, and StartService
// opens it later.
QString TServiceHost::restartLan()
{
    m_lan->stop();
    // A device's connection came in on the old port and certificate; the device opens a new one.
    QList<QWebSocket*> sockets;
    for (const TConnection& connection : m_connections) {
        if (connection.Socket && connection.Lan)
            sockets << connection.Socket;
    }
    for (QWebSocket* socket : sockets)
        socket->close(QWebSocketProtocol::CloseCodeGoingAway,
                      QStringLiteral("the listener for other devices restarts"));
    if (!isStarted())
        return QString();
    m_lan->start();
    return m_lan->startError();
}

int TServiceHost::lanPort() const
{
    return m_lan->port();
}

QString TServiceHost::lanFingerprint() const
{
    return m_lan->fingerprint();
}

bool TServiceHost::revokeDevice(qint64 deviceId)
{
    return m_lan->revokeDevice(deviceId);
}

void TServiceHost::onHello(QWebSocket* socket, const QString& message)
{
    TConnection* row = connectionBySocket(socket);
    if (!row)
        return;
    // The function counts the connections the device already has. This one still has DeviceId 0
    // and is not among them.
    const std::optional<TDevice> device = m_lan->hello(socket, connectionName(*row), message, [this](qint64 deviceId) {
        return std::count_if(m_connections.cbegin(), m_connections.cend(), [deviceId](const TConnection& other) {
            return other.Socket && other.DeviceId == deviceId;
        });
    });
    // The answer to the hello may have closed the connection.
    row = connectionBySocket(socket);
    if (!device || !row)
        return;
    // From here the connection counts as the device's: its next messages are taken as requests,
    // and the hello timeout leaves it alone.
    row->DeviceId = device->id;
    row->DeviceName = device->name;
}

void TServiceHost::closeConnectionsOfUnpairedDevices()
{
    QList<QWebSocket*> gone;
    // Remembers the answer for each device, so three connections of one device lead to a single
    // isPaired call.
    QHash<qint64, bool> paired;
    for (const TConnection& connection : m_connections) {
        if (!connection.Socket || connection.DeviceId == 0)
            continue;
        auto known = paired.find(connection.DeviceId);
        if (known == paired.end())
            known = paired.insert(connection.DeviceId, m_lan->isPaired(connection.DeviceId));
        if (!*known)
            gone << connection.Socket;
    }
    for (QWebSocket* socket : gone)
        if (const TConnection* row = connectionBySocket(socket))
            m_lan->closeConnection(socket, connectionName(*row),
                                   QStringLiteral("device \"%1\" was revoked").arg(row->DeviceName));
}

// Decides whether a paired device may add one more job. Text that is no JSON object has no op, so
// on /jobs it passes here like a cancel request and is left to takeFrame; only "print" is held
// against the limits. False means the refusal is already on its way.
bool TServiceHost::admitDeviceJob(const TConnection& connection, const QString& text)
{
    const bool jobStream = endpointFor(connection.Document).kind == EndpointKind::JobStream;
    // Status and cancel requests of /jobs are no jobs.
    if (jobStream && QJsonDocument::fromJson(text.toUtf8()).object().value(QStringLiteral("op")).toString() !=
                         QLatin1String("print"))
        return true;
    const std::optional<QString> why = m_lan->jobRefusal(connection.DeviceId, connection.DeviceName,
                                                         connectionName(connection), deviceJobs(connection.DeviceId));
    if (!why)
        return true;
    if (jobStream)
        m_jobDesk->refuseFrame(connection.Guid, text, *why);
    else if (m_printThread)
        m_printThread->doRefuse(connection.Guid, 1);   // after the replies of its queued jobs
    return false;
}

// Adds up the waiting jobs of all the device's connections, including closed ones: two on an open
// connection and one left from a closed one make three. Closing and connecting again therefore
// does not reset the count.
qsizetype TServiceHost::deviceJobs(qint64 deviceId)
{
    if (!m_printThread)
        return 0;
    qsizetype jobs = 0;
    for (const TConnection& connection : m_connections)
        if (connection.Socket && connection.DeviceId == deviceId)
            jobs += m_printThread->waitingJobs(connection.Guid);
    // Closed connections are forgotten once their jobs are done: at most one per job queued.
    for (auto it = m_closedDeviceConnections.begin(); it != m_closedDeviceConnections.end();) {
        const int waiting = m_printThread->waitingJobs(it.key());
        // Finished entries are removed whatever device they belong to, so each call tidies the
        // whole table. erase returns the next entry, which is why the step at the end is skipped.
        if (waiting == 0) {
            it = m_closedDeviceConnections.erase(it);
            continue;
        }
        if (it.value() == deviceId)
            jobs += waiting;
        ++it;
    }
    return jobs;
}
