#include "service/server/TServiceHost.h"

#include "service/core/AppPaths.h"
#include "service/core/LogText.h"
#include "service/core/LogTimeStamp.h"
#include "service/core/PrinterAliasFile.h"
#include "service/core/ServiceConfig.h"
#include "service/engines/Endpoints.h"
#include "service/engines/ResultCode.h"
#include "service/server/HttpFrontDoor.h"
#include "service/server/MessageFraming.h"
#include "service/server/OriginQuestion.h"
#include "service/server/PeerAddress.h"
#include "service/server/PrinterListReply.h"
#include "service/server/TPrintThread.h"

#include <QPointer>
#include <QThread>
#include <QUuid>
#include <QWebSocket>

#include <utility>

TServiceHost::TServiceHost(QObject* parent)
    : QObject(parent)
    , m_frontDoor(std::make_unique<HttpFrontDoor>(softwareName()))
{
    m_lng.ChangeToEnglish();
    connect(m_frontDoor.get(), &HttpFrontDoor::logLine, this, &TServiceHost::AddLog);
    connect(m_frontDoor.get(), &HttpFrontDoor::webSocketOpened, this, &TServiceHost::onWebSocketOpened);
}

TServiceHost::~TServiceHost()
{
    // Nobody listens any more: close without log lines, then end the worker before its engines
    // go. Previews under way finish with the front door.
    blockSignals(true);
    m_frontDoor->close();
    closeAllConnections();
    if (m_printThread)
        m_printThread->Stop();
    m_printThread.reset();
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
    m_frontDoor->setPreviewLanguage(1);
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
    m_frontDoor->setPreviewLanguage(language);
}

void TServiceHost::AddLog(const QString& p_strLog)
{
    // Lines quote what peers sent (Origin, targets, job text): none reaches a log raw.
    emit logLine(EscapeLogControls(p_strLog));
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
    return m_frontDoor->isListening();
}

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
}

void TServiceHost::StopService()
{
    if (!isStarted())
        return;
    m_frontDoor->close();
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
        if (signalsBlocked())
            socket->disconnect(this);
        socket->close(QWebSocketProtocol::CloseCodeGoingAway);
        if (signalsBlocked())
            socket->abort();
    }
}

void TServiceHost::onWebSocketOpened(QWebSocket* socket, const QString& target, const QString& origin)
{
    socket->setParent(this);
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, socket](const QString& message) { onTextMessage(socket, message); });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { onDisconnected(socket); });
    const TConnection connection{socket,
                                 QUuid::createUuid().toString(QUuid::WithoutBraces),
                                 PeerAddressText(socket->peerAddress()),
                                 QString::number(socket->peerPort()),
                                 documentFromRequestTarget(target),
                                 QString(),
                                 origin,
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
    const Endpoint& endpoint = endpointFor(v.Document);
    if (endpoint.kind == EndpointKind::Information)
        socket->sendTextMessage(endpoint.answer());
    if (!IsAcceptedPeer(v.IP))
        return;
    if (endpoint.kind == EndpointKind::PrinterList) {
        answerPrinterList(socket);
        return;
    }
    // Every other document's jobs are queued; the worker drops those it does not print.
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
        connection.Socket->sendTextMessage(resultText(ResultCode::NothingPrinted));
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

bool TServiceHost::closeIfBufferTooLarge(QWebSocket* socket, TConnection& connection)
{
    // Counted in characters: each is at least one byte of the text as sent.
    if (connection.Data.size() <= m_frontDoor->maxJobBytes())
        return false;
    AddLog(QStringLiteral("[%1] %2:%3/%4: job text over %5 bytes without a separator; connection closed, "
                          "nothing queued ([Limits] MaxJobBytes)")
               .arg(LogTimeStamp(), connection.IP, connection.Port, connection.Document)
               .arg(m_frontDoor->maxJobBytes()));
    connection.Data.clear();
    connection.Data.squeeze();
    socket->close(QWebSocketProtocol::CloseCodeTooMuchData);
    return true;
}
