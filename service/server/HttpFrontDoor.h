#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QTcpServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;
class RenderRequests;
struct THttpRequestHead;

// The service's port: accepts TCP connections, holds every peer to its limits, reads each
// request head and answers plain HTTP (the built-in pages, POST /render through
// RenderRequests). A WebSocket upgrade goes through Qt's WebSocket server; the finished
// socket is handed on with the request target as the peer sent it (webSocketOpened).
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
    void webSocketOpened(QWebSocket* socket, const QString& target);

private:
    void onNewTcpConnection();
    void inspectRequest(QTcpSocket* socket);
    void handToWebSocketServer(QTcpSocket* socket, const QByteArray& target);
    void onNewWebSocket();

    // Limits on peers ([Limits] of config.ini and ConnectionLimits), read at each start.
    void readPeerLimits();
    // Counts a connection from another host; false (and the socket aborted) past the limit.
    bool admitPeer(QTcpSocket* socket);
    // Closes a peer that does not read what is sent to it.
    void watchUnsentData(QTcpSocket* socket);
    // Frame and message sizes of an upgraded connection, by whether its peer may print.
    void applyMessageLimits(QWebSocket* socket);
    void onAcceptError();

    qint64 m_maxJobBytes = 16 * 1024 * 1024;
    qint64 m_maxRemoteConnections = 64;
    int m_remoteConnections = 0;
    bool m_remoteLimitLogged = false;   // once per stretch at the limit
    bool m_acceptPauseLogged = false;   // once per stretch without descriptors

    std::unique_ptr<QTcpServer> m_tcpServer;
    std::unique_ptr<QWebSocketServer> m_webSocketServer;
    std::unique_ptr<RenderRequests> m_renders;
    JobQueries m_jobQueries;
    // The request target of each upgrade handed to the WebSocket server, by peer address and
    // port, until its handshake completes: the document is made from the target as it was sent.
    struct PendingHandshake
    {
        const QTcpSocket* socket = nullptr;
        QString target;
    };
    QHash<QString, PendingHandshake> m_handshakeTargets;
};
