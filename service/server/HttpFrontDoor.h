#pragma once

#include <QDeadlineTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class ConnectionAcceptor;
class QHostAddress;
class QSslConfiguration;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;
class RenderRequests;
struct THttpRequestHead;
class TextFrameMender;

// The service's port: accepts TCP connections, holds every peer to its limits, reads each
// request head and answers plain HTTP (the built-in pages, POST /render through
// RenderRequests). A WebSocket upgrade goes through Qt's WebSocket server, with a
// TextFrameMender in its input; the finished socket is handed on with the request target as
// the peer sent it and its Origin as DecodeOriginHeader reads it (webSocketOpened). A connection
// closed for a message over its cap is drained first (ClosingDrain), so that its peer reads
// the close code.
class HttpFrontDoor : public QObject
{
    Q_OBJECT

public:
    explicit HttpFrontDoor(const QString& serverName, QObject* parent = nullptr);
    // Previews under way finish first (their downloads are bounded); nobody takes their answer.
    ~HttpFrontDoor() override;

    // Reads [Limits] of config.ini, then listens on port on all interfaces; false with the
    // reason in *reason when the port cannot be opened.
    bool listen(int port, QString* reason);
    // The listener for other devices instead: TLS only, on address (null: every interface). Every
    // peer, whatever its address, is held to the limits of another host and needs a device:
    // plain requests carry "Authorization: Bearer TOKEN" (gate.admits) except for the pages
    // gate.openPage answers; WebSockets may send only frames of kInformationMessageBytes until
    // the host calls allowJobMessages for them (the first frame is the device's hello).
    struct TLanGate
    {
        // The whole answer for a page anyone may read, or nothing for another target. body: what
        // followed the head of a POST (at most kMaxOpenPostBytes).
        std::function<std::optional<QByteArray>(const THttpRequestHead& request, const QByteArray& body,
                                                const QString& peer)>
            openPage;
        // Whether the token belongs to a paired device that may send this request now.
        std::function<bool(const QByteArray& token, const QString& peer)> admits;
    };
    static constexpr qsizetype kMaxOpenPostBytes = 4096;
    // A peer of the listener for other devices has this long for its TLS handshake and request.
    static constexpr int kLanHandshakeTimeoutMs = 10000;
    bool listenLan(const QHostAddress& address, int port, const QSslConfiguration& tls, TLanGate gate, QString* reason);
    bool isLan() const { return m_lan; }
    // A renewed certificate, for the connections from now on.
    void setTls(const QSslConfiguration& tls);
    // A WebSocket of the listener for other devices whose device said hello: it may send jobs.
    void allowJobMessages(QWebSocket* socket);

    // Stops listening and drops the requests still being read. Open WebSockets are not its own.
    void close();
    bool isListening() const;

    // MaxJobBytes as read at the last listen(): the largest job text a peer that may print
    // may send in one message or leave waiting for its separator.
    qint64 maxJobBytes() const { return m_maxJobBytes; }
    // Language of the previews' job lines (1..7, others change nothing).
    void setPreviewLanguage(int language);
    // Answers plain requests for /jobs (JobDesk::httpAnswer); nothing: not a jobs target.
    using JobQueries = std::function<std::optional<QByteArray>(const THttpRequestHead& request, bool localPeer)>;
    void setJobQueries(JobQueries queries) { m_jobQueries = std::move(queries); }

signals:
    void logLine(const QString& line);
    // A finished handshake: the socket has no parent yet and is the receiver's to keep.
    void webSocketOpened(QWebSocket* socket, const QString& target, const QString& origin);

private:
    void onNewTcpConnection(QTcpSocket* socket);
    void inspectRequest(QTcpSocket* socket);
    void handToWebSocketServer(QTcpSocket* socket, const QByteArray& target, const QByteArray& origin);
    void onNewWebSocket();
    // The listener for other devices: pages before pairing, then a device's requests only.
    // False when the request was answered here (or waits for its body).
    bool passLanRequest(QTcpSocket* socket, const THttpRequestHead& request, qsizetype headBytes);
    // Whether the peer is this machine as the loopback port sees it (never on the LAN listener).
    bool isLocalPeer(const QHostAddress& peer) const;

    // Limits on peers ([Limits] of config.ini and ConnectionLimits), read at each start.
    void readPeerLimits();
    // Counts a connection from another host; false (and the socket aborted) past the limit.
    bool admitPeer(QTcpSocket* socket);
    // Closes a peer that does not read what is sent to it.
    void watchUnsentData(QTcpSocket* socket);
    // The largest frame and message a peer may send, by whether it may print.
    qint64 messageLimitFor(const QHostAddress& peer) const;
    // Frame and message sizes of an upgraded connection.
    void applyMessageLimits(QWebSocket* socket);
    // A close for a message over the caps, or for jobs a page may not leave waiting, is
    // drained before the connection goes.
    void drainWhenClosedForSize(QWebSocket* webSocket, QTcpSocket* socket);
    // A text message the mender relabelled as binary comes out of Qt as text again, or closes
    // the connection with 1007 when it is not UTF-8 as a whole.
    static void relabelledAsText(QWebSocket* socket, TextFrameMender* mender);

    qint64 m_maxJobBytes = 16 * 1024 * 1024;
    qint64 m_maxRemoteConnections = 64;
    int m_remoteConnections = 0;
    bool m_remoteLimitLogged = false;   // once per stretch at the limit
    // On the listener for other devices one address may hold only a share of
    // MaxRemoteConnections (a quarter, at least this many), so that a peer opening handshakes
    // as fast as they are dropped cannot keep every paired device out.
    static constexpr qint64 kMinLanConnectionsPerAddress = 16;
    qint64 lanConnectionsPerAddress() const;
    struct AddressConnections
    {
        int open = 0;
        bool limitLogged = false;   // once per stretch at the limit
    };
    QHash<QString, AddressConnections> m_lanConnectionsByAddress;

    std::unique_ptr<ConnectionAcceptor> m_acceptor;
    std::unique_ptr<QWebSocketServer> m_webSocketServer;
    std::unique_ptr<RenderRequests> m_renders;
    JobQueries m_jobQueries;
    bool m_lan = false;
    TLanGate m_lanGate;
    // Log lines of requests refused for want of a device, per peer address and minute.
    static constexpr int kMaxRefusalLinesPerMinute = 30;
    struct RefusalLog
    {
        QDeadlineTimer window{0};
        int count = 0;
    };
    QHash<QString, RefusalLog> m_refusalLog;
    // The request target and Origin of each upgrade handed to the WebSocket server, by peer
    // address and port, until its handshake completes: the document is made from the target as
    // it was sent, and the Origin is read as plain HTTP reads it.
    struct PendingHandshake
    {
        QTcpSocket* socket = nullptr;
        QString target;
        QString origin;
        QPointer<TextFrameMender> mender;
    };
    QHash<QString, PendingHandshake> m_handshakeTargets;
};
