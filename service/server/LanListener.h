#pragma once

#include "service/core/ServiceConfig.h"
#include "service/lan/DeviceRegistry.h"
#include "service/server/HttpFrontDoor.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFileSystemWatcher>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class LanDesk;
class LanDiscovery;
struct TLanIdentity;
struct THttpRequestHead;
class QWebSocket;

// A connection of the listener for other devices sends its hello ({"op":"hello","token":…})
// within this time, or is closed.
inline constexpr int kLanHelloTimeoutMs = 5000;

// The listener for other devices ([Network] of config.ini, Lan=on): a TLS front door of its own
// with its certificate (renewed twice a day), the pages a device reads before it is paired, the
// paired devices with their tokens, and each device's job caps. Its finished WebSockets are
// handed on (webSocketOpened) to the host, which holds them among its connections and asks here
// about each one's hello, whether its device is still paired and whether it may send a job now.
// The host names a connection (connectionName) as its log lines do: "IP:PORT/DOCUMENT".
class LanListener : public QObject
{
    Q_OBJECT

public:
    // jobQueries answers a paired device's plain requests for /jobs.
    explicit LanListener(HttpFrontDoor::JobQueries jobQueries, QObject* parent = nullptr);
    ~LanListener() override;

    // Reads [Network] of config.ini and listens when Lan=on; when it cannot, a log line says why
    // and only this machine can print. Nothing when it listens already.
    void start();
    // Stops listening. Its WebSockets are the host's and close with the others.
    void stop();
    // The port, or 0 while it is not listening.
    int port() const;
    // SHA-256 of the certificate; empty while it is not listening.
    QString fingerprint() const;
    // Why the last start() did not listen although Lan=on (the log line's reason); empty after
    // a start that listened or found Lan=off.
    QString startError() const { return m_startError; }

    // The first message of a device's connection. With the right hello the socket may send jobs
    // and is answered {"op":"hello","device":…}; else it is closed (closeConnection) and nothing
    // is answered. openConnections counts the connections a device has open already.
    std::optional<TDevice> hello(QWebSocket* socket, const QString& connectionName, const QString& message,
                                 const std::function<qsizetype(qint64 deviceId)>& openConnections);
    // Whether the device is still paired; false once the listener has no devices.
    bool isPaired(qint64 deviceId) const;
    // Why the device may not send one more job now, or nothing (the job is then counted):
    // queuedJobs of its jobs are queued or printing already ([Network] DeviceQueuedJobs), or it
    // sent its jobs of a minute ([Network] DeviceJobsPerMinute). Each stretch of refusals is
    // logged once.
    std::optional<QString> jobRefusal(qint64 deviceId, const QString& deviceName, const QString& connectionName,
                                      qsizetype queuedJobs);
    // Closes a device's connection with 1008 and a log line that names the connection, never its token.
    void closeConnection(QWebSocket* socket, const QString& connectionName, const QString& reason);
    // Closes a connection that has not shown a paired device (no hello, a wrong one, a wrong
    // token) with 1008. A peer's refusals cost at most kMaxHelloRefusalLinesPerMinute lines a
    // minute, then one line counting the others once the minute is over.
    void refuseBeforeHello(QWebSocket* socket, const QString& connectionName, const QString& reason);
    static constexpr int kMaxHelloRefusalLinesPerMinute = 10;
    // Peers whose refusals are counted each on its own; the others share one count.
    static constexpr qsizetype kMaxRefusingPeers = 1024;
    // Forgets a paired device; false when unknown. devicesChanged follows while listening.
    bool revokeDevice(qint64 deviceId);

signals:
    void logLine(const QString& line);
    // A finished handshake whose device has yet to say hello: the receiver keeps the socket.
    void webSocketOpened(QWebSocket* socket, const QString& target, const QString& origin);
    // A device may have been revoked, here or by another process: the host closes the
    // connections of devices isPaired no longer knows.
    void devicesChanged();

private:
    // The pages anyone may read: trust, certificate and pairing.
    std::optional<QByteArray> openPage(const THttpRequestHead& request, const QByteArray& body, const QString& peer);
    // A self-signed certificate made again when it is due or the machine's names changed.
    void renewCertificate();
    // The counts of refusals whose minute is over: a line for those not logged, then forgotten.
    void summarizeRefusals();
    // The line for one address's minute of refusals beyond those logged; none when all were.
    void summarizeMinute(const QString& address, int refusals);

    HttpFrontDoor::JobQueries m_jobQueries;
    std::unique_ptr<HttpFrontDoor> m_door;
    std::unique_ptr<LanDesk> m_desk;
    std::unique_ptr<LanDiscovery> m_discovery;   // _qvprint._tcp over mDNS while listening
    std::unique_ptr<TLanIdentity> m_identity;
    TLanSettings m_settings;
    QString m_startError;
    QFileSystemWatcher m_watcher;              // the configuration folder: a device revoked by another process
    QTimer m_renewal;                          // the certificate's dates and names, twice a day
    QHash<qint64, QList<qint64>> m_jobTimes;   // ms since the epoch of each device's last minute of jobs
    QSet<qint64> m_queueFull;                  // devices refused for DeviceQueuedJobs since their last job
    struct HelloRefusals
    {
        QDeadlineTimer window;   // the minute these refusals belong to
        int count = 0;
    };
    QHash<QString, HelloRefusals> m_helloRefusals;   // by peer address; the empty one stands for the rest
    QTimer m_refusalSummaries;
};
