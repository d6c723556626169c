#pragma once

#include "service/core/TKqLanguage.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVector>
#include <memory>

class QTcpServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;
class TPrintThread;

// One row of the client table: a connection's identifier and its text not yet ended by a
// separator. An empty Guid marks a free row; rows are reused, never removed.
struct TWebSocketClient
{
    QString Guid;
    QString Data;
};

// Everything the service owns for its whole run apart from the widgets: the WebSocket
// endpoint with its client table, the worker with both engines, and the port. The main
// window and headless mode both drive the service through this class; all of it runs on
// the main thread.
class TServiceHost : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDefaultServerPort = 8918;

    explicit TServiceHost(QObject* parent = nullptr);
    // Closes the server, sets the worker's stop flag and waits for its thread to end before
    // the engines are released.
    ~TServiceHost() override;

    // Start-up, in this order: CreateWorker (creates the worker, binds its log and reply
    // callbacks, sets its language to 1, loads the aliases, starts its thread), then
    // ReadServerPortFromConfig. Both may be called once.
    void CreateWorker();
    // Clears the aliases of both engines, then adds every pair of printer.ini in file order.
    // Also used after each close of the alias dialog.
    void LoadPrinterAliases();
    // ServerPort of config.ini when it is an integer, else 8918.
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

    // Emits one log line; target of the worker's log callback.
    void AddLog(const QString& p_strLog);
    // Sends a text message to the connection with this identifier; dropped when it has gone.
    void SendData(const QString& p_strClientGuid, const QString& p_strData);

    TPrintThread* printThread() const { return m_PrintThread.get(); }
    const QVector<TWebSocketClient>& clients() const { return m_arrClients; }

    // Answers of the information documents; also shown by the About dialog.
    static QString SoftwareName();     // "Quenvo云打印"
    static QString VersionText();      // "v3.2"
    static QString ContactAddress();   // answer to "about" / "author"

signals:
    void logLine(const QString& line);
    void started(int port);
    void stopped(int port);
    void listenFailed(const QString& reason);

private:
    void onNewTcpConnection();
    void inspectRequest(QTcpSocket* socket);
    void onNewWebSocket();
    void onConnected(QWebSocket* socket);
    void onDisconnected(QWebSocket* socket);
    void onTextMessage(QWebSocket* socket, const QString& message);
    void EnqueueJob(const QString& ip, const QString& port, const QString& guid, const QString& document,
                    const QString& text);
    void closeAllConnections();

    int m_intServerPort = kDefaultServerPort;
    QVector<TWebSocketClient> m_arrClients;
    std::unique_ptr<TPrintThread> m_PrintThread;
    TKqLanguage m_lng;
    std::unique_ptr<QTcpServer> m_tcpServer;
    std::unique_ptr<QWebSocketServer> m_webSocketServer;
    QHash<QString, QWebSocket*> m_socketsByGuid;
    // The request target of each upgrade handed to the WebSocket server, by peer address and
    // port, until its handshake completes: the document is made from the target as it was sent.
    struct TPendingHandshake
    {
        const QTcpSocket* socket = nullptr;
        QString target;
    };
    QHash<QString, TPendingHandshake> m_handshakeTargets;
};
