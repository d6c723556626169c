#include "service/server/TServiceHost.h"

#include "service/core/AppPaths.h"
#include "service/core/LogTimeStamp.h"
#include "service/core/PrinterAliasFile.h"
#include "service/core/ServiceConfig.h"
#include "service/engines/PrinterStatus.h"
#include "service/engines/RenderCommand.h"
#include "service/server/ConnectionLimits.h"
#include "service/server/HttpPages.h"
#include "service/server/MessageFraming.h"
#include "service/server/OriginQuestion.h"
#include "service/server/PeerAddress.h"
#include "service/server/TPrintThread.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUuid>
#include <QWebSocket>
#include <QWebSocketServer>

#include <memory>
#include <utility>

namespace {
// A request head that has not arrived after this long, or grows past this size, is dropped.
constexpr int kRequestHeadTimeoutMs = 10000;
constexpr qsizetype kMaxRequestHeadBytes = 16 * 1024;

QString peerKey(const QHostAddress& address, quint16 port)
{
    return address.toString() + u'|' + QString::number(port);
}
}   // namespace

TServiceHost::TServiceHost(QObject* parent)
    : QObject(parent)
    , m_tcpServer(std::make_unique<QTcpServer>())
    , m_webSocketServer(std::make_unique<QWebSocketServer>(SoftwareName(), QWebSocketServer::NonSecureMode))
{
    m_lng.ChangeToEnglish();
    m_jobLng.ChangeToEnglish();   // as a worker starts, until CreateWorker sets its language
    connect(m_tcpServer.get(), &QTcpServer::newConnection, this, &TServiceHost::onNewTcpConnection);
    connect(m_webSocketServer.get(), &QWebSocketServer::newConnection, this, &TServiceHost::onNewWebSocket);
    connect(m_tcpServer.get(), &QTcpServer::acceptError, this, &TServiceHost::onAcceptError);
    m_webSocketServer->setHandshakeTimeout(ConnectionLimits::kRemoteHandshakeTimeoutMs);
}

TServiceHost::~TServiceHost()
{
    // Nobody listens any more: close without log lines, then end the worker before its engines go.
    blockSignals(true);
    m_tcpServer->close();
    closeAllConnections();
    if (m_printThread)
        m_printThread->Stop();
    m_printThread.reset();
    // Previews under way finish (their downloads are bounded); nobody takes their answer.
    for (QThread* thread : std::as_const(m_renderThreads)) {
        thread->wait();
        delete thread;
    }
}

QString TServiceHost::SoftwareName()
{
    return QStringLiteral("Quenvo云打印");
}

QString TServiceHost::VersionText()
{
    return QStringLiteral("v3.2");
}

QString TServiceHost::ContactAddress()
{
    return TKqLanguage::MakerWebsiteUrl();
}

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
    m_jobLng.ChangeTo(1);
    LoadPrinterAliases();
    m_printThread->start(QThread::HighestPriority);
}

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

void TServiceHost::setWorkerLanguage(int language)
{
    if (m_printThread)
        m_printThread->setLanguage(language);
    m_jobLng.ChangeTo(language);
}

void TServiceHost::AddLog(const QString& p_strLog)
{
    emit logLine(p_strLog);
}

void TServiceHost::SendData(const QString& p_strClientGuid, const QString& p_strData)
{
    if (const TConnection* connection = connectionByGuid(p_strClientGuid))
        connection->Socket->sendTextMessage(p_strData);
}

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

bool TServiceHost::isStarted() const
{
    return m_tcpServer->isListening();
}

void TServiceHost::StartService()
{
    if (isStarted())
        return;
    RaiseOpenFileLimit();
    readPeerLimits();
    QString reason;
    if (m_intServerPort < 1 || m_intServerPort > 65535)
        reason = QStringLiteral("port %1 is outside 1..65535").arg(m_intServerPort);
    else if (!m_tcpServer->listen(QHostAddress::Any, quint16(m_intServerPort)))
        reason = m_tcpServer->errorString();
    if (!reason.isEmpty()) {
        AddLog(QStringLiteral("[%1] Print service [%2] could not start: %3")
                   .arg(LogTimeStamp())
                   .arg(m_intServerPort)
                   .arg(reason));
        emit listenFailed(reason);
        return;
    }
    emit started(m_intServerPort);
    AddLog(m_lng.GetSI(TMessage::LogStarted, LogTimeStamp(), QString::number(m_intServerPort)));
}

void TServiceHost::StopService()
{
    if (!isStarted())
        return;
    m_tcpServer->close();
    closeAllConnections();
    emit stopped(m_intServerPort);
    AddLog(m_lng.GetSI(TMessage::LogStopped, LogTimeStamp(), QString::number(m_intServerPort)));
}

void TServiceHost::closeAllConnections()
{
    // Requests still being read are dropped; open WebSockets close and report their disconnect.
    for (QTcpSocket* pending : m_tcpServer->findChildren<QTcpSocket*>())
        pending->abort();
    // Closing frees rows as it goes: take the sockets first.
    QList<QWebSocket*> sockets;
    for (const TConnection& connection : m_connections) {
        if (connection.Socket)
            sockets << connection.Socket;
    }
    for (QWebSocket* socket : sockets) {
        if (signalsBlocked())
            socket->disconnect(this);
        socket->close(QWebSocketProtocol::CloseCodeGoingAway);
        if (signalsBlocked())
            socket->abort();
    }
}

void TServiceHost::onNewTcpConnection()
{
    while (QTcpSocket* socket = m_tcpServer->nextPendingConnection()) {
        m_acceptPauseLogged = false;
        const bool local = IsAcceptedPeer(PeerAddressText(socket->peerAddress()));
        if (!admitPeer(socket))
            continue;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { inspectRequest(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(local ? kRequestHeadTimeoutMs : ConnectionLimits::kRemoteHandshakeTimeoutMs, socket,
                           [socket] {
                               if (socket->property("qvHandedOver").toBool() == false)
                                   socket->abort();
                           });
        if (socket->bytesAvailable() > 0)
            inspectRequest(socket);
    }
}

void TServiceHost::inspectRequest(QTcpSocket* socket)
{
    // Peek, so that an upgrade request is still there for the WebSocket server to read.
    const QByteArray head = socket->peek(kMaxRequestHeadBytes);
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0) {
        if (head.size() >= kMaxRequestHeadBytes)
            socket->abort();
        return;
    }
    const THttpRequestHead request = ParseHttpRequestHead(head.left(end));
    if (request.isWebSocketUpgrade) {
        socket->setProperty("qvHandedOver", true);
        disconnect(socket, nullptr, this, nullptr);
        disconnect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        socket->setParent(nullptr);
        const QString key = peerKey(socket->peerAddress(), socket->peerPort());
        m_handshakeTargets.insert(key, TPendingHandshake{socket, QString::fromUtf8(request.target)});
        connect(socket, &QObject::destroyed, this, [this, key, socket] {
            const auto pending = m_handshakeTargets.constFind(key);
            if (pending != m_handshakeTargets.cend() && pending->socket == socket)
                m_handshakeTargets.erase(pending);
        });
        m_webSocketServer->handleConnection(socket);
        watchUnsentData(socket);
        return;
    }
    if (RequestPath(request.target) == "/render" && (request.method == "POST" || request.method == "OPTIONS")) {
        inspectRenderRequest(socket, request, end + 4);
        return;
    }
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    socket->read(end + 4);
    socket->write(HttpResponseFor(request));
    socket->disconnectFromHost();
}

void TServiceHost::answerHttp(QTcpSocket* socket, const QByteArray& response)
{
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    socket->setProperty("qvHandedOver", true);
    socket->readAll();
    socket->write(response);
    socket->disconnectFromHost();
}

void TServiceHost::inspectRenderRequest(QTcpSocket* socket, const THttpRequestHead& request, qsizetype headBytes)
{
    // Like printing: this machine's peers only, and pages of allowed sites only.
    if (!IsAcceptedPeer(PeerAddressText(socket->peerAddress()))) {
        answerHttp(socket, HttpTextResponse("403 Forbidden", "only this computer may ask for a preview", {}));
        return;
    }
    const QString origin = QString::fromUtf8(request.origin);
    if (TServiceConfig().originRules().verdictFor(origin, m_intServerPort) != TOriginVerdict::Allowed) {
        answerHttp(socket,
                   HttpTextResponse("403 Forbidden",
                                    "this site may not print here; see [Security] AllowedOrigins of config.ini", {}));
        return;
    }
    if (request.method == "OPTIONS") {
        answerHttp(socket, RenderPreflightResponse(request.origin));
        return;
    }
    QByteArray refusal;
    const std::optional<TRenderQuery> query = ParseRenderQuery(request.target, &refusal);
    if (!query) {
        answerHttp(socket, HttpTextResponse("400 Bad Request", refusal, request.origin));
        return;
    }
    if (request.contentLength < 0) {
        answerHttp(socket,
                   HttpTextResponse("411 Length Required", "the job text needs a Content-Length", request.origin));
        return;
    }
    if (request.contentLength > kMaxRenderBodyBytes) {
        answerHttp(socket,
                   HttpTextResponse("413 Content Too Large",
                                    "a job text may hold up to " + QByteArray::number(kMaxRenderBodyBytes) + " bytes",
                                    request.origin));
        return;
    }
    if (socket->bytesAvailable() < headBytes + request.contentLength)
        return;   // the rest of the body comes with a later readyRead
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    socket->setProperty("qvHandedOver", true);
    socket->read(headBytes);
    QString jobText = QString::fromUtf8(socket->read(request.contentLength));
    // The closing separator a page may send along, as the client drops it before printing.
    if (jobText.endsWith(u'`'))
        jobText.chop(1);
    if (jobText.trimmed().isEmpty()) {
        answerHttp(socket, HttpTextResponse("400 Bad Request", "the job text is empty", request.origin));
        return;
    }
    if (m_renderThreads.size() >= kMaxRenders) {
        answerHttp(socket, HttpTextResponse("503 Service Unavailable", "previews are busy; try again", request.origin));
        return;
    }
    startRender(socket, *query, jobText, request.origin);
}

void TServiceHost::startRender(QTcpSocket* socket, const TRenderQuery& query, const QString& jobText,
                               const QByteArray& allowOrigin)
{
    // Laid out on a thread of its own: a picture of the job may take a while to download. Its
    // log lines are in the language of printed jobs' lines.
    auto rendered = std::make_shared<TRenderedJob>();
    auto answered = std::make_shared<bool>(false);
    QThread* thread = QThread::create([rendered, query, jobText, lng = m_jobLng] {
        *rendered = RenderJobToPng(query.document, jobText, query.dpi, lng);
    });
    m_renderThreads << thread;
    QPointer<QTcpSocket> client(socket);
    const QString peer = PeerAddressText(socket->peerAddress());
    connect(thread, &QThread::finished, this, [this, thread, rendered, answered, client, allowOrigin, peer, query] {
        m_renderThreads.removeOne(thread);
        thread->deleteLater();
        // The service's log shows previews like other requests, marked so that their job lines
        // are not taken for printed jobs.
        AddLog(QStringLiteral("[%1] %2/render: preview of %3 at %4 dpi, nothing printed")
                   .arg(LogTimeStamp(), peer, query.document)
                   .arg(query.dpi));
        for (const QString& line : std::as_const(rendered->logLines))
            AddLog(line);
        if (client && !*answered) {
            *answered = true;
            answerHttp(client, RenderResponse(*rendered, allowOrigin));
        }
    });
    QTimer::singleShot(kRenderTimeoutMs, socket, [this, socket, answered, allowOrigin] {
        if (*answered)
            return;
        *answered = true;
        answerHttp(socket, HttpTextResponse("504 Gateway Timeout", "the preview took too long", allowOrigin));
    });
    thread->start();
}

void TServiceHost::onNewWebSocket()
{
    while (QWebSocket* socket = m_webSocketServer->nextPendingConnection()) {
        if (!isStarted()) {
            // The handshake finished after the service stopped.
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // The target as sent: QUrl would read "//x" as a host and re-encode the path and query.
        const QString target = m_handshakeTargets.take(peerKey(socket->peerAddress(), socket->peerPort())).target;
        socket->setParent(this);
        applyMessageLimits(socket);
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString& message) { onTextMessage(socket, message); });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] { onDisconnected(socket); });
        onConnected(socket, target);
    }
}

void TServiceHost::onConnected(QWebSocket* socket, const QString& target)
{
    const TConnection connection{socket,
                                 QUuid::createUuid().toString(QUuid::WithoutBraces),
                                 PeerAddressText(socket->peerAddress()),
                                 QString::number(socket->peerPort()),
                                 DocumentFromRequestTarget(target),
                                 QString(),
                                 socket->origin(),
                                 TOriginState::Unchecked,
                                 {}};
    auto freeRow =
        std::find_if(m_connections.begin(), m_connections.end(), [](const TConnection& row) { return !row.Socket; });
    if (freeRow != m_connections.end())
        *freeRow = connection;
    else
        m_connections.append(connection);
    AddLog(m_lng.GetSI(TMessage::Connected, LogTimeStamp(), connection.IP, connection.Port, connection.Document));
}

void TServiceHost::onDisconnected(QWebSocket* socket)
{
    if (TConnection* row = connectionBySocket(socket)) {
        const TConnection gone = std::exchange(*row, TConnection{});
        AddLog(m_lng.GetSI(TMessage::Disconnected, LogTimeStamp(), gone.IP, gone.Port, gone.Document));
    }
    socket->deleteLater();
}

void TServiceHost::onTextMessage(QWebSocket* socket, const QString& message)
{
    const TConnection* row = connectionBySocket(socket);
    if (!row)
        return;
    // A copy: a reply may close the connection and free its row.
    const TConnection v = *row;
    // Only upgraded connections reach here: the WebSocket server completed the handshake.
    const QString document = v.Document.toLower();
    if (document == u"software" || document == u"soft")
        socket->sendTextMessage(SoftwareName());
    if (document == u"version" || document == u"ver")
        socket->sendTextMessage(VersionText());
    if (document == u"about" || document == u"author")
        socket->sendTextMessage(ContactAddress());

    if (!IsAcceptedPeer(v.IP))
        return;
    if (document == u"printers") {
        // Printer states for pages on this machine: one JSON array per message. CUPS is asked
        // on a thread of its own, so a slow scheduler never holds the other connections.
        const QList<TPrinterRelevance> aliases = ReadPrinterRelevances(PrinterFilePath());
        const QList<TPrinterOutputSettings> outputs = ReadPrinterOutputSettings(ConfigFilePath());
        const int cupsTimeoutMs = TServiceConfig().cupsTimeoutMs().ms;   // as for jobs: [Limits] CupsTimeoutSec
        const QPointer<QWebSocket> target(socket);
        QThread* asking = QThread::create([target, aliases, outputs, cupsTimeoutMs] {
            const QString json =
                QString::fromUtf8(PrinterStatusJson(ReadPrinterStatus(aliases, outputs, cupsTimeoutMs)));
            // The application, not the host: it outlives every connection the answer may find gone.
            if (QCoreApplication* app = QCoreApplication::instance())
                QMetaObject::invokeMethod(
                    app,
                    [target, json] {
                        if (target)
                            target->sendTextMessage(json);
                    },
                    Qt::QueuedConnection);
        });
        connect(asking, &QThread::finished, asking, &QObject::deleteLater);
        asking->start();
        return;
    }
    TConnection* open = connectionBySocket(socket);
    if (!open)
        return;
    const QStringList jobs = FrameMessage(open->Data, message);
    if (closeIfBufferTooLarge(socket, *open))
        return;
    for (const QString& job : jobs)
        admitJob(socket, job);
}

void TServiceHost::admitJob(QWebSocket* socket, const QString& job)
{
    TConnection* connection = connectionBySocket(socket);
    if (!connection)
        return;
    if (connection->OriginState == TOriginState::Unchecked)
        connection->OriginState = decideOrigin(*connection);
    switch (connection->OriginState) {
    case TOriginState::Allowed:
        EnqueueJob(connection->IP, connection->Port, connection->Guid, connection->Document, job);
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
            connection->Socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
            break;
        }
        connection->HeldJobs << job;
        break;
    case TOriginState::Denied:
    case TOriginState::Unchecked:
        refuseJob(*connection);
        break;
    }
}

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
    if (!m_originsAsked.contains(connection.Origin)) {
        m_originsAsked.insert(connection.Origin);
        QPointer<TServiceHost> self(this);
        const QString origin = connection.Origin;
        m_originQuestion->ask(origin, [self, origin](bool allowed) {
            if (self)
                self->onOriginAnswered(origin, allowed);
        });
    }
    return TOriginState::Asking;
}

void TServiceHost::refuseJob(const TConnection& connection)
{
    AddLog(QStringLiteral("[%1] %2/%3: job from %4 refused: the origin is not allowed in [Security] of config.ini")
               .arg(LogTimeStamp(), connection.IP, connection.Document, connection.Origin));
    if (connection.Socket)
        connection.Socket->sendTextMessage(QStringLiteral("-1"));
}

void TServiceHost::onOriginAnswered(const QString& origin, bool allowed)
{
    m_originsAsked.remove(origin);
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
    for (QWebSocket* socket : waiting) {
        TConnection* connection = connectionBySocket(socket);
        if (!connection)
            continue;
        connection->OriginState = allowed ? TOriginState::Allowed : TOriginState::Denied;
        const QStringList held = std::exchange(connection->HeldJobs, {});
        for (const QString& job : held)
            admitJob(socket, job);
    }
}

void TServiceHost::EnqueueJob(const QString& ip, const QString& port, const QString& guid, const QString& document,
                              const QString& text)
{
    if (m_printThread)
        m_printThread->doEnqueue(ip, port, guid, document, text);
}

void TServiceHost::readPeerLimits()
{
    const TServiceConfig config;
    const TLimitSetting jobBytes = config.maxJobBytes();
    const TLimitSetting remote = config.maxRemoteConnections();
    for (const TLimitSetting& setting : {jobBytes, remote})
        if (!setting.problem.isEmpty())
            AddLog(QStringLiteral("[%1] %2: %3").arg(LogTimeStamp(), config.fileName(), setting.problem));
    m_maxJobBytes = jobBytes.value;
    m_maxRemoteConnections = remote.value;
}

bool TServiceHost::admitPeer(QTcpSocket* socket)
{
    if (IsAcceptedPeer(PeerAddressText(socket->peerAddress())))
        return true;
    if (m_remoteConnections >= m_maxRemoteConnections) {
        if (!m_remoteLimitLogged)
            AddLog(QStringLiteral("[%1] %2 connections from other hosts are open; %3 and later ones are refused "
                                  "([Limits] MaxRemoteConnections)")
                       .arg(LogTimeStamp())
                       .arg(m_remoteConnections)
                       .arg(PeerAddressText(socket->peerAddress())));
        m_remoteLimitLogged = true;
        socket->abort();
        socket->deleteLater();
        return false;
    }
    ++m_remoteConnections;
    // The socket ends by a disconnect or by being deleted (a failed handshake): count it once.
    auto counted = std::make_shared<bool>(true);
    const auto release = [this, counted] {
        if (!std::exchange(*counted, false))
            return;
        --m_remoteConnections;
        m_remoteLimitLogged = false;
    };
    // Tied to the server rather than to this host: the hand-over to the WebSocket server cuts
    // the socket's links to the host.
    connect(socket, &QTcpSocket::disconnected, m_tcpServer.get(), release);
    connect(socket, &QObject::destroyed, m_tcpServer.get(), release);
    return true;
}

void TServiceHost::watchUnsentData(QTcpSocket* socket)
{
    // Checked whenever the peer sends: answers to pings pile up only while it keeps sending.
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        if (socket->bytesToWrite() <= ConnectionLimits::kMaxUnsentBytes)
            return;
        AddLog(QStringLiteral("[%1] %2:%3 does not read its replies (%4 bytes waiting); connection closed")
                   .arg(LogTimeStamp(), PeerAddressText(socket->peerAddress()))
                   .arg(socket->peerPort())
                   .arg(socket->bytesToWrite()));
        socket->abort();
    });
}

void TServiceHost::applyMessageLimits(QWebSocket* socket)
{
    const bool mayPrint = IsAcceptedPeer(PeerAddressText(socket->peerAddress()));
    const qint64 limit = mayPrint ? m_maxJobBytes : ConnectionLimits::kInformationMessageBytes;
    socket->setMaxAllowedIncomingFrameSize(quint64(limit));
    socket->setMaxAllowedIncomingMessageSize(quint64(limit));
    connect(socket, &QWebSocket::disconnected, this, [this, socket, limit] {
        if (socket->closeCode() != QWebSocketProtocol::CloseCodeTooMuchData)
            return;
        AddLog(QStringLiteral("[%1] %2:%3 sent a message over %4 bytes; connection closed")
                   .arg(LogTimeStamp(), PeerAddressText(socket->peerAddress()))
                   .arg(socket->peerPort())
                   .arg(limit));
    });
}

bool TServiceHost::closeIfBufferTooLarge(QWebSocket* socket, TConnection& connection)
{
    // Counted in characters: each is at least one byte of the text as sent.
    if (connection.Data.size() <= m_maxJobBytes)
        return false;
    AddLog(QStringLiteral("[%1] %2:%3/%4: job text over %5 bytes without a separator; connection closed, "
                          "nothing queued ([Limits] MaxJobBytes)")
               .arg(LogTimeStamp(), connection.IP, connection.Port, connection.Document)
               .arg(m_maxJobBytes));
    connection.Data.clear();
    connection.Data.squeeze();
    socket->close(QWebSocketProtocol::CloseCodeTooMuchData);
    return true;
}

void TServiceHost::onAcceptError()
{
    // Out of descriptors, the listening socket stays readable: rest instead of retrying at once.
    m_tcpServer->pauseAccepting();
    if (!m_acceptPauseLogged)
        AddLog(QStringLiteral("[%1] Cannot accept connections: %2; accepting rests %3 ms at a time until it can")
                   .arg(LogTimeStamp(), m_tcpServer->errorString())
                   .arg(ConnectionLimits::kAcceptPauseMs));
    m_acceptPauseLogged = true;
    QTimer::singleShot(ConnectionLimits::kAcceptPauseMs, this, [this] {
        if (isStarted())
            m_tcpServer->resumeAccepting();
    });
}
