/*
 * Takes each accepted connection through its limits and its request head, then on to a plain
 * answer, a render or a WebSocket handshake. The head is only peeked at until the route is known,
 * because the WebSocket server and RenderRequests take the socket with the request still in it.
 * The same code serves the loopback port and the listener for other devices; m_lan decides which
 * rules apply. Connections are counted from admitPeer until the socket disconnects or is
 * destroyed, whichever comes first, even after the socket was handed on.
 */
#include "service/server/HttpFrontDoor.h"

#include "service/core/LogTimeStamp.h"
#include "service/core/ServiceConfig.h"
#include "service/server/ClosingDrain.h"
#include "service/server/ConnectionAcceptor.h"
#include "service/server/ConnectionLimits.h"
#include "service/server/HttpPages.h"
#include "service/server/OriginHeader.h"
#include "service/server/PeerAddress.h"
#include "service/server/RenderRequests.h"
#include "service/server/TextFrameMender.h"

#include <QPointer>
#include <QSslConfiguration>
#include <QStringDecoder>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>
#include <utility>

namespace {
// A request head that has not arrived after this long, or grows past this size, is dropped.
constexpr int kRequestHeadTimeoutMs = 10000;
// Also the size of the peek in inspectRequest, so a head must end within these 16384 bytes, its
// blank line included.
constexpr qsizetype kMaxRequestHeadBytes = 16 * 1024;

QString peerKey(const QHostAddress& address, quint16 port)
{
    return address.toString() + u'|' + QString::number(port);
}
}   // namespace

HttpFrontDoor::HttpFrontDoor(const QString& serverName, QObject* parent)
    : QObject(parent)
    , m_acceptor(std::make_unique<ConnectionAcceptor>())
    , m_webSocketServer(std::make_unique<QWebSocketServer>(serverName, QWebSocketServer::NonSecureMode))
    , m_renders(std::make_unique<RenderRequests>())
{
    connect(m_acceptor.get(), &ConnectionAcceptor::accepted, this, &HttpFrontDoor::onNewTcpConnection);
    connect(m_acceptor.get(), &ConnectionAcceptor::logLine, this, &HttpFrontDoor::logLine);
    connect(m_webSocketServer.get(), &QWebSocketServer::newConnection, this, &HttpFrontDoor::onNewWebSocket);
    connect(m_renders.get(), &RenderRequests::logLine, this, &HttpFrontDoor::logLine);
    m_webSocketServer->setHandshakeTimeout(ConnectionLimits::kRemoteHandshakeTimeoutMs);
}

HttpFrontDoor::~HttpFrontDoor()
{
    // Signals are blocked first, so that nothing close() sets off reaches a receiver while this
    // object is being destroyed.
    blockSignals(true);
    close();
}

bool HttpFrontDoor::listen(int port, QString* reason)
{
    RaiseOpenFileLimit();
    readPeerLimits();
    // Checked before the cast to quint16, which would wrap: 70000 would become port 4464.
    if (port < 1 || port > 65535)
        *reason = QStringLiteral("port %1 is outside 1..65535").arg(port);
    else if (m_acceptor->listen(quint16(port), reason))
        m_renders->setServerPort(port);
    return isListening();
}

bool HttpFrontDoor::listenLan(const QHostAddress& address, int port, const QSslConfiguration& tls, TLanGate gate,
                              QString* reason)
{
    // Set before the acceptor listens, because isLocalPeer, the deadlines and the token check
    // depend on it from the first connection. Nothing sets it back, so the object stays a listener
    // for other devices.
    m_lan = true;
    m_lanGate = std::move(gate);
    m_acceptor->setTls(tls);
    RaiseOpenFileLimit();
    readPeerLimits();
    if (port < 1 || port > 65535)
        *reason = QStringLiteral("port %1 is outside 1..65535").arg(port);
    else if (m_acceptor->listen(address.isNull() ? QHostAddress(QHostAddress::Any) : address, quint16(port), reason))
        m_renders->setServerPort(port);
    return isListening();
}

void HttpFrontDoor::setTls(const QSslConfiguration& tls)
{
    m_acceptor->setTls(tls);
}

void HttpFrontDoor::allowJobMessages(QWebSocket* socket)
{
    // Raises the limits applyMessageLimits set at the handshake. Both are needed, as a message may
    // come in one frame or in several.
    socket->setMaxAllowedIncomingFrameSize(quint64(m_maxJobBytes));
    socket->setMaxAllowedIncomingMessageSize(quint64(m_maxJobBytes));
}

// On the listener for other devices the answer is false even for a loopback address, so a local
// program gets no exemption from the connection limits there.
bool HttpFrontDoor::isLocalPeer(const QHostAddress& peer) const
{
    return !m_lan && IsAcceptedPeer(PeerAddressText(peer));
}

void HttpFrontDoor::close()
{
    // The acceptor stops first, so no new request joins those aborted below. Upgraded sockets are
    // not touched: handToWebSocketServer took away their parent, so findChildren does not see
    // them.
    m_acceptor->close();
    // Requests still being read are dropped.
    for (QTcpSocket* pending : m_acceptor->findChildren<QTcpSocket*>())
        pending->abort();
}

bool HttpFrontDoor::isListening() const
{
    return m_acceptor->isListening();
}

void HttpFrontDoor::setPreviewLanguage(int language)
{
    m_renders->setLanguage(language);
}

void HttpFrontDoor::onNewTcpConnection(QTcpSocket* socket)
{
    const bool local = isLocalPeer(socket->peerAddress());
    // A refused socket has already been aborted and scheduled for deletion, so it must not be used
    // after this.
    if (!admitPeer(socket))
        return;
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { inspectRequest(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // On the listener for other devices this covers the TLS handshake as well.
    startRequestDeadline(socket, m_lan   ? kLanHandshakeTimeoutMs
                                 : local ? kRequestHeadTimeoutMs
                                         : ConnectionLimits::kRemoteHandshakeTimeoutMs);
    // Bytes that came before the connect above raise no new readyRead; without this call a request
    // that arrived whole would wait until its deadline.
    if (socket->bytesAvailable() > 0)
        inspectRequest(socket);
}

// Runs again for each readyRead until the head is complete. Nothing is consumed before the route
// is chosen, so each run starts from the first byte of the request.
void HttpFrontDoor::inspectRequest(QTcpSocket* socket)
{
    // Peek, so that an upgrade request is still there for the WebSocket server to read.
    const QByteArray head = socket->peek(kMaxRequestHeadBytes);
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0) {
        // The peek returns at most the limit, so a full peek without a blank line means the head
        // is too long. A shorter one waits for more data or for the deadline.
        if (head.size() >= kMaxRequestHeadBytes)
            socket->abort();
        return;
    }
    // The parser gets the head without its closing blank line; end + 4 is the size with it. If the
    // blank line starts at byte 200, the body starts at byte 204.
    const THttpRequestHead request = ParseHttpRequestHead(head.left(end));
    if (request.isWebSocketUpgrade) {
        handToWebSocketServer(socket, request.target, request.origin);
        return;
    }
    // False also means that a POST body is incomplete. The readyRead connection is kept in that
    // case, so the next bytes bring the request back here.
    if (m_lan && !passLanRequest(socket, request, end + 4))
        return;
    // From here the request is answered or handed to RenderRequests; body bytes arriving later
    // must not be inspected as another head.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    if (RequestPath(request.target) == "/render" && (request.method == "POST" || request.method == "OPTIONS")) {
        m_renders->take(socket, request, end + 4, m_lan);
        return;
    }
    socket->read(end + 4);
    std::optional<QByteArray> jobsAnswer;
    // The handler is optional, and an empty result means the target is not one of its own; both
    // cases fall through to HttpResponseFor. A peer on the listener for other devices counts as
    // local here because passLanRequest has already admitted it.
    if (m_jobQueries)
        jobsAnswer = m_jobQueries(request, m_lan || isLocalPeer(socket->peerAddress()));
    socket->write(jobsAnswer ? *jobsAnswer : HttpResponseFor(request));
    socket->disconnectFromHost();
}

// Decides in a fixed order: the size of a /pair body, the open pages, then the token. Returning
// true leaves the socket as it was, with the request still unread for the caller.
bool HttpFrontDoor::passLanRequest(QTcpSocket* socket, const THttpRequestHead& request, qsizetype headBytes)
{
    const QString peer = PeerAddressText(socket->peerAddress());
    // Ends the request here: no further inspection and no deadline, the bytes only peeked at so
    // far are discarded, and disconnectFromHost closes once the response is written.
    const auto answer = [this, socket](const QByteArray& response) {
        disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
        endRequestDeadline(socket);
        socket->readAll();
        socket->write(response);
        socket->disconnectFromHost();
    };
    QByteArray body;
    if (request.method == "POST" && RequestPath(request.target) == "/pair") {
        // Only the pages anyone may use take a body before pairing, and a small one.
        if (request.contentLength < 0 || request.contentLength > kMaxOpenPostBytes) {
            answer(HttpTextResponse(request.contentLength < 0 ? "411 Length Required" : "413 Content Too Large",
                                    "a body of at most 4096 bytes with its Content-Length", request.origin));
            return false;
        }
        // With a head of 200 bytes and a length of 50, nothing happens until 250 bytes are there.
        // The deadline still runs, so a peer that never sends the rest is dropped.
        if (socket->bytesAvailable() < headBytes + request.contentLength)
            return false;   // the rest of the body comes with a later readyRead
        body = socket->peek(headBytes + request.contentLength).mid(headBytes);
    }
    // Asked before the token check, since a device that is not paired yet has none to show.
    if (const std::optional<QByteArray> page = m_lanGate.openPage(request, body, peer)) {
        answer(*page);
        return false;
    }
    // A preflight carries no token; it grants nothing by itself.
    const bool preflight = request.method == "OPTIONS" && RequestPath(request.target) == "/render";
    if (preflight || m_lanGate.admits(request.bearerToken, peer))
        return true;
    // A scanner on the network gets a few lines a minute, not one per request.
    if (m_refusalLog.size() > 1024 && !m_refusalLog.contains(peer))   // bounded, whatever the number of peers
        m_refusalLog.removeIf([](const auto& entry) { return entry.value().window.hasExpired(); });
    RefusalLog& refusals = m_refusalLog[peer];
    // A new entry starts with an expired window, so a peer's first refusal comes through here and
    // opens its minute. The count of an ended minute is reported only when the same peer is
    // refused again: after 45 refusals the line says 15 more.
    if (refusals.window.hasExpired()) {
        if (refusals.count > kMaxRefusalLinesPerMinute)
            emit logLine(QStringLiteral("[%1] %2: %3 more requests without a paired device refused in the last minute")
                             .arg(LogTimeStamp(), peer)
                             .arg(refusals.count - kMaxRefusalLinesPerMinute));
        refusals = RefusalLog{};
        refusals.window.setRemainingTime(60000);
    }
    // Refusals past the limit are still counted, for the summary line above.
    if (++refusals.count <= kMaxRefusalLinesPerMinute)
        emit logLine(QStringLiteral("[%1] %2:%3: %4 %5 refused: %6")
                         .arg(LogTimeStamp(), peer)
                         .arg(socket->peerPort())
                         .arg(QString::fromLatin1(request.method),
                              QString::fromUtf8(RequestPath(request.target)).left(200),
                              request.bearerToken.isEmpty() ? QStringLiteral("no device token")
                                                            : QStringLiteral("wrong or revoked device token")));
    // Sent for each refusal, whether or not it was logged.
    answer(HttpBodyResponse("401 Unauthorized", "application/json",
                            "{\"error\":\"this device is not paired: pair it at /pair\"}\n",
                            "WWW-Authenticate: Bearer realm=\"QvPrint\"\r\n" + CrossOriginHeaders(request.origin)));
    return false;
}

// Moves a socket from this object to Qt's WebSocket server. The order matters: old links are cut
// first, then the mender and the handshake entry are put in place, and only then does the server
// see the socket.
void HttpFrontDoor::handToWebSocketServer(QTcpSocket* socket, const QByteArray& target, const QByteArray& origin)
{
    endRequestDeadline(socket);
    // Cuts every link from the socket to this object, inspectRequest included, so connections to
    // this object that must last are made below. The counting in admitPeer survives because it is
    // tied to the acceptor.
    disconnect(socket, nullptr, this, nullptr);
    // This link runs from the socket to itself, so the line above does not cover it. Left in
    // place, it would delete the socket under the QWebSocket that uses it.
    disconnect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->setParent(nullptr);
    // /jobs answers each request with several small events in a row: without this the second
    // waits for the peer's delayed acknowledgement of the first (tens of milliseconds).
    if (RequestPath(target).compare("/jobs", Qt::CaseInsensitive) == 0)
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    const QString key = peerKey(socket->peerAddress(), socket->peerPort());
    // Before the WebSocket server connects to the socket, so that the mender reads first.
    TextFrameMender* mender = TextFrameMender::attach(socket, messageLimitFor(socket->peerAddress()));
    // Stored before handleConnection, so that the entry is there whenever the handshake completes.
    m_handshakeTargets.insert(key,
                              PendingHandshake{socket, QString::fromUtf8(target), DecodeOriginHeader(origin), mender});
    // Removes the entry of a handshake that never completed. The socket is compared because a
    // newer connection may have come from the same address and port; its entry has to stay. The
    // pointer is only compared here, never followed.
    connect(socket, &QObject::destroyed, this, [this, key, socket] {
        const auto pending = m_handshakeTargets.constFind(key);
        if (pending != m_handshakeTargets.cend() && pending->socket == socket)
            m_handshakeTargets.erase(pending);
    });
    m_webSocketServer->handleConnection(socket);
    watchUnsentData(socket);
}

// Drains the queue of finished handshakes, since one signal may find several waiting. Each socket
// is fully set up before webSocketOpened hands it on.
void HttpFrontDoor::onNewWebSocket()
{
    while (QWebSocket* socket = m_webSocketServer->nextPendingConnection()) {
        if (!isListening()) {
            // The handshake finished after the service stopped.
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // The target as sent: QUrl would read "//x" as a host and re-encode the path and query.
        const PendingHandshake pending = m_handshakeTargets.take(peerKey(socket->peerAddress(), socket->peerPort()));
        // When no entry was found, take() returns an empty one, so the mender and the socket are
        // both tested before use.
        if (pending.mender) {
            pending.mender->activate();
            relabelledAsText(socket, pending.mender);
        }
        applyMessageLimits(socket);
        if (pending.socket)
            drainWhenClosedForSize(socket, pending.socket);
        // Emitted last, so the receiver gets a socket whose limits and text conversion already
        // work.
        emit webSocketOpened(socket, pending.target, pending.origin);
    }
}

void HttpFrontDoor::relabelledAsText(QWebSocket* socket, TextFrameMender* mender)
{
    // The socket is both sender and context, so the connection ends with it. The mender is held
    // weakly because it may be destroyed earlier.
    connect(socket, &QWebSocket::binaryMessageReceived, socket,
            [socket, mender = QPointer<TextFrameMender>(mender)](const QByteArray& message) {
                if (!mender || !mender->takeRelabelled())
                    return;   // a binary message: nothing here reads them
                // Checked as Qt checks a text frame, now over the whole message.
                QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
                const QString text = utf8(message);
                if (utf8.hasError()) {
                    socket->close(QWebSocketProtocol::CloseCodeWrongDatatype, QStringLiteral("Invalid UTF-8 code encountered."));
                    return;
                }
                // Raises the socket's own signal, so receivers handle a relabelled message like
                // any other text message.
                emit socket->textMessageReceived(text);
            });
}

void HttpFrontDoor::readPeerLimits()
{
    const TServiceConfig config;
    const TLimitSetting jobBytes = config.maxJobBytes();
    const TLimitSetting remote = config.maxRemoteConnections();
    // A setting with a problem is logged, and its value is used all the same.
    for (const TLimitSetting& setting : {jobBytes, remote})
        if (!setting.problem.isEmpty())
            emit logLine(QStringLiteral("[%1] %2: %3").arg(LogTimeStamp(), config.fileName(), setting.problem));
    m_maxJobBytes = jobBytes.value;
    m_maxRemoteConnections = remote.value;
}

// Tests the total first and then, for other devices, the share of the address. Both counters go up
// only after both tests pass, so a refused connection has nothing to give back.
bool HttpFrontDoor::admitPeer(QTcpSocket* socket)
{
    if (isLocalPeer(socket->peerAddress()))
        return true;
    if (m_remoteConnections >= m_maxRemoteConnections) {
        if (!m_remoteLimitLogged)
            emit logLine(QStringLiteral("[%1] %2 connections from other hosts are open; %3 and later ones are refused "
                                        "([Limits] MaxRemoteConnections)")
                             .arg(LogTimeStamp())
                             .arg(m_remoteConnections)
                             .arg(PeerAddressText(socket->peerAddress())));
        // Further refusals stay silent until a counted connection ends and clears the flag.
        m_remoteLimitLogged = true;
        socket->abort();
        socket->deleteLater();
        return false;
    }
    // Copied into release below, which may run while the socket is being destroyed and can no
    // longer be asked for its address.
    const QString address = m_lan ? PeerAddressText(socket->peerAddress()) : QString();
    if (m_lan) {
        AddressConnections& fromAddress = m_lanConnectionsByAddress[address];
        if (fromAddress.open >= lanConnectionsPerAddress()) {
            if (!std::exchange(fromAddress.limitLogged, true))
                emit logLine(QStringLiteral("[%1] %2 has %3 connections open; later ones from that address are "
                                            "refused (a quarter of [Limits] MaxRemoteConnections, at least 16)")
                                 .arg(LogTimeStamp(), address)
                                 .arg(fromAddress.open));
            socket->abort();
            socket->deleteLater();
            return false;
        }
        ++fromAddress.open;
    }
    ++m_remoteConnections;
    // The socket ends by a disconnect or by being deleted (a failed handshake): count it once.
    auto counted = std::make_shared<bool>(true);
    const auto release = [this, counted, address] {
        if (!std::exchange(*counted, false))
            return;
        --m_remoteConnections;
        m_remoteLimitLogged = false;
        if (!m_lan)
            return;
        // The last connection removes the address. Any earlier one frees a place, so the next
        // refusal from that address may be logged again.
        const auto fromAddress = m_lanConnectionsByAddress.find(address);
        if (fromAddress != m_lanConnectionsByAddress.end() && --fromAddress->open <= 0)
            m_lanConnectionsByAddress.erase(fromAddress);   // bounded by the connections open
        else if (fromAddress != m_lanConnectionsByAddress.end())
            fromAddress->limitLogged = false;
    };
    // Tied to the server rather than to this object: the hand-over to the WebSocket server cuts
    // the socket's links to this object.
    connect(socket, &QTcpSocket::disconnected, m_acceptor.get(), release);
    connect(socket, &QObject::destroyed, m_acceptor.get(), release);
    return true;
}

// A quarter of the total, but at least 16 and never more than the total: 64 gives 16, 200 gives
// 50, and 10 gives 10.
qint64 HttpFrontDoor::lanConnectionsPerAddress() const
{
    return std::min(m_maxRemoteConnections, std::max(kMinLanConnectionsPerAddress, m_maxRemoteConnections / 4));
}

// Called after the handover has cut the socket's links to this object; made earlier, this
// connection would be lost with them.
void HttpFrontDoor::watchUnsentData(QTcpSocket* socket)
{
    // Checked whenever the peer sends: answers to pings pile up only while it keeps sending.
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        if (socket->bytesToWrite() <= ConnectionLimits::kMaxUnsentBytes)
            return;
        emit logLine(QStringLiteral("[%1] %2:%3 does not read its replies (%4 bytes waiting); connection closed")
                         .arg(LogTimeStamp(), PeerAddressText(socket->peerAddress()))
                         .arg(socket->peerPort())
                         .arg(socket->bytesToWrite()));
        // abort() drops the waiting bytes, whereas disconnectFromHost() would wait for the peer to
        // take them.
        socket->abort();
    });
}

// Used for the mender and for the QWebSocket alike, so both start with the same limit. On the
// listener for other devices every peer starts with the small one.
qint64 HttpFrontDoor::messageLimitFor(const QHostAddress& peer) const
{
    return isLocalPeer(peer) ? m_maxJobBytes : ConnectionLimits::kInformationMessageBytes;
}

void HttpFrontDoor::applyMessageLimits(QWebSocket* socket)
{
    const qint64 limit = messageLimitFor(socket->peerAddress());
    socket->setMaxAllowedIncomingFrameSize(quint64(limit));
    socket->setMaxAllowedIncomingMessageSize(quint64(limit));
    // Reports a close for size only. The limit is captured by value, as the handler runs long
    // after this method has returned.
    connect(socket, &QWebSocket::disconnected, this, [this, socket, limit] {
        if (socket->closeCode() != QWebSocketProtocol::CloseCodeTooMuchData)
            return;
        emit logLine(QStringLiteral("[%1] %2:%3 sent a message over %4 bytes; connection closed")
                         .arg(LogTimeStamp(), PeerAddressText(socket->peerAddress()))
                         .arg(socket->peerPort())
                         .arg(limit));
    });
}

void HttpFrontDoor::drainWhenClosedForSize(QWebSocket* webSocket, QTcpSocket* socket)
{
    // The close code is set before the close frame is written and the socket closed.
    const QPointer<QWebSocket> closing(webSocket);
    // aboutToClose comes while the TCP socket is still open, which leaves time to start the drain.
    // The QWebSocket may be gone by then, so it is held weakly; other close codes let the socket
    // close at once.
    connect(socket, &QTcpSocket::aboutToClose, this, [this, closing, socket] {
        if (closing && (closing->closeCode() == QWebSocketProtocol::CloseCodeTooMuchData ||
                        closing->closeCode() == QWebSocketProtocol::CloseCodePolicyViolated))
            ClosingDrain::keepOpenWhileClosing(socket, this);
    });
}
