/*
 * Runs the TLS entry point for other machines: start() reads the settings, loads the certificate,
 * opens the device store and only then listens and advertises, while stop() withdraws the
 * advertisement before it closes the door. A device pairs through openPage(), connects, shows its
 * token to hello(), and its jobs are then put to jobRefusal(). m_door is the mark of a running
 * listener. m_desk and m_settings outlive stop(), so methods that need a running listener must
 * check m_door too.
 */
#include "service/server/LanListener.h"

#include "service/core/AppPaths.h"
#include "service/core/LogTimeStamp.h"
#include "service/engines/Endpoints.h"
#include "service/lan/LanCertificate.h"
#include "service/lan/LanDesk.h"
#include "service/lan/LanDiscovery.h"
#include "service/server/HttpPages.h"
#include "service/server/OriginHeader.h"
#include "service/server/PeerAddress.h"

#include <QDateTime>
#include <QHostAddress>
#include <QHostInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslConfiguration>
#include <QWebSocket>

#include <utility>

namespace {
// Used by start() and renewCertificate() alike, so a renewed certificate is served under the same
// TLS settings as the first.
QSslConfiguration tlsOf(const TLanIdentity& identity)
{
    // A copy: the process-wide default configuration stays as it is for other TLS users.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(identity.certificate);
    tls.setPrivateKey(identity.key);
    // Devices prove themselves with their token; a server that asked for a client certificate
    // would have browsers offer one.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    return tls;
}
}   // namespace

// Only wires things up. The renewal timer and the folder watch begin in start(), the summary timer
// at the first refusal.
LanListener::LanListener(HttpFrontDoor::JobQueries jobQueries, QObject* parent)
    : QObject(parent)
    , m_jobQueries(std::move(jobQueries))
{
    // Signal to signal: a change in the folder need not concern the devices, so devicesChanged is
    // a hint and its receiver has to ask isPaired().
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &LanListener::devicesChanged);
    // Well before kRenewDaysBefore runs out, also on a machine that runs for months.
    m_renewal.setInterval(12 * 3600 * 1000);
    connect(&m_renewal, &QTimer::timeout, this, &LanListener::renewCertificate);
    // Runs only while refusals are counted; a scanner that stopped still gets its line.
    m_refusalSummaries.setInterval(10000);
    connect(&m_refusalSummaries, &QTimer::timeout, this, &LanListener::summarizeRefusals);
}

// Defined here because the header only declares LanDesk, LanDiscovery and TLanIdentity, and
// unique_ptr needs the complete types to delete them.
LanListener::~LanListener() = default;

int LanListener::port() const
{
    return m_door && m_door->isListening() ? m_settings.port : 0;
}

QString LanListener::fingerprint() const
{
    return m_door && m_door->isListening() && m_identity ? m_identity->fingerprint() : QString();
}

void LanListener::start()
{
    // A second call changes nothing, so edited [Network] settings take effect only after stop()
    // and a new start().
    if (m_door)
        return;
    m_startError.clear();
    const TServiceConfig config;
    m_settings = config.lanSettings();
    // Reported before the on/off check, so mistakes in the settings are logged even with Lan=off.
    for (const QString& problem : m_settings.problems)
        emit logLine(QStringLiteral("[%1] %2: %3").arg(LogTimeStamp(), config.fileName(), problem));
    if (!m_settings.on)
        return;
    const QString folder = ConfigDir();
    // Takes back a partial start. m_door needs no reset, as it is set only after listening has
    // succeeded; with it still empty, a later start() can try again.
    const auto fail = [this](const QString& why) {
        emit logLine(QStringLiteral("[%1] Devices listener [%2] could not start: %3; only this machine can print")
                         .arg(LogTimeStamp())
                         .arg(m_settings.port)
                         .arg(why));
        m_startError = why;
        m_desk.reset();
        m_identity.reset();
    };
    QStringList notes;
    QString error;
    std::optional<TLanIdentity> identity =
        LoadLanIdentity(m_settings, folder, CurrentMachineNames(), QDateTime::currentDateTimeUtc(), &notes, &error);
    for (const QString& note : notes)
        emit logLine(QStringLiteral("[%1] Devices listener: %2").arg(LogTimeStamp(), note));
    if (!identity) {
        fail(error);
        return;
    }
    m_identity = std::make_unique<TLanIdentity>(*identity);
    // Replaces the desk that an earlier stop() left in place.
    m_desk = std::make_unique<LanDesk>(folder);
    if (!m_desk->open(&error)) {
        fail(error);
        return;
    }
    // Both callbacks run later, from within the door, so they reach the desk through this and
    // openPage() and admits test m_desk on every call instead of holding a pointer to it.
    HttpFrontDoor::TLanGate gate;
    gate.openPage = [this](const THttpRequestHead& request, const QByteArray& body, const QString& peer) {
        return openPage(request, body, peer);
    };
    gate.admits = [this](const QByteArray& token, const QString& peer) {
        return m_desk && m_desk->deviceForToken(QString::fromLatin1(token), peer, QDateTime::currentDateTimeUtc());
    };
    // Held locally until it listens: on failure it is destroyed on return and port() keeps
    // answering 0. The signals are connected first, so what the door logs while opening is passed
    // on.
    auto door = std::make_unique<HttpFrontDoor>(softwareName());
    connect(door.get(), &HttpFrontDoor::logLine, this, &LanListener::logLine);
    connect(door.get(), &HttpFrontDoor::webSocketOpened, this, &LanListener::webSocketOpened);
    // Copied, not moved: a start() after a stop() needs the queries again.
    door->setJobQueries(m_jobQueries);
    if (!door->listenLan(QHostAddress(m_settings.address), m_settings.port, tlsOf(*identity), std::move(gate),
                         &error)) {
        fail(error);
        return;
    }
    m_door = std::move(door);
    m_watcher.addPath(folder);
    m_renewal.start();
    // %2 stands twice in the text and one arg() fills both places, so the port in the brackets and
    // the one in the address cannot differ.
    emit logLine(QStringLiteral("[%1] Devices listener [%2] started on %3 (TLS, paired devices only): "
                                "https://%4:%2/ ; certificate SHA-256 fingerprint %5")
                     .arg(LogTimeStamp())
                     .arg(m_settings.port)
                     .arg(m_settings.address.isEmpty() ? QStringLiteral("every interface") : m_settings.address,
                          QHostInfo::localHostName(), identity->fingerprint()));
    // Advertised last, so that no device is pointed to a port that does not answer yet.
    m_discovery = std::make_unique<LanDiscovery>();
    connect(m_discovery.get(), &LanDiscovery::logLine, this, &LanListener::logLine);
    m_discovery->advertise(QHostInfo::localHostName(), quint16(m_settings.port),
                           {{"path", "/"}, {"pair", "/pair"}, {"v", versionText().mid(1).toUtf8()}},
                           QHostAddress(m_settings.address));
}

void LanListener::stop()
{
    if (!m_door)
        return;
    // Needs no null check: start() sets m_door and m_discovery in the same run, and both are reset
    // here together.
    m_discovery->withdraw();
    m_discovery.reset();
    m_door->close();
    m_renewal.stop();
    // removePaths() prints a warning for an empty list, which occurs when the folder could not be
    // watched or has been deleted since.
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    emit logLine(QStringLiteral("[%1] Devices listener [%2] stopped").arg(LogTimeStamp()).arg(m_settings.port));
    // What the door still holds (handshakes under way) goes with it. The devices stay known:
    // a revoke while stopped needs no store of its own.
    m_door.reset();
}

void LanListener::renewCertificate()
{
    // A certificate that is not self-signed is left alone; a replacement for it is loaded only by
    // the next start().
    if (!m_door || !m_identity || !m_identity->selfSigned)
        return;
    QStringList notes;
    QString error;
    // The same call as in start(). It decides whether a new certificate is due, and the comparison
    // below finds out whether it made one.
    const std::optional<TLanIdentity> identity = LoadLanIdentity(m_settings, ConfigDir(), CurrentMachineNames(),
                                                                 QDateTime::currentDateTimeUtc(), &notes, &error);
    for (const QString& note : notes)
        emit logLine(QStringLiteral("[%1] Devices listener: %2").arg(LogTimeStamp(), note));
    // Without a usable or a different certificate the door keeps serving the present one, and no
    // fingerprint line is logged twice a day for nothing.
    if (!identity || identity->certificate == m_identity->certificate)
        return;
    *m_identity = *identity;
    // The door stays open during the swap. m_identity is updated first, so fingerprint() and the
    // trust page already agree with what is served.
    m_door->setTls(tlsOf(*identity));
    emit logLine(QStringLiteral("[%1] Devices listener: certificate SHA-256 fingerprint %2")
                     .arg(LogTimeStamp(), identity->fingerprint()));
}

std::optional<QByteArray> LanListener::openPage(const THttpRequestHead& request, const QByteArray& body,
                                                const QString& peer)
{
    // No value means that the request is for none of the open pages, and the door has to deal with
    // it itself.
    const QByteArray path = RequestPath(request.target);
    const bool get = request.method == "GET" || request.method == "HEAD";
    const auto page = [&request](const QByteArray& type, const QByteArray& body, const QByteArray& headers = {}) {
        // HEAD gets the headers of the matching GET: the full answer is built and cut behind the
        // blank line. With the separator at index 120, the first 124 bytes remain.
        const QByteArray whole = HttpBodyResponse("200 OK", type, body, headers);
        return request.method == "HEAD" ? whole.left(whole.indexOf("\r\n\r\n") + 4) : whole;
    };
    if (get && (path == "/" || path == "/index.html") && m_identity)
        return page("text/html; charset=utf-8", LanTrustPage(m_identity->fingerprint()));
    if (get && path == "/certificate.crt" && m_identity)
        return page("application/x-x509-ca-cert", m_identity->certificate.toPem(),
                    "Content-Disposition: attachment; filename=\"qvprint.crt\"\r\n");
    if (get && path == "/pair")
        return page("text/html; charset=utf-8", LanPairPage());
    if (path != "/pair")
        return std::nullopt;
    // A shop's own web app (another origin) pairs through the client script: the sites the
    // [Security] rules allow read the answer, a denied one (or one a person would be asked
    // about, as no one can answer for a preflight) gets no CORS headers and so no token.
    QByteArray allowOrigin;
    // The rules come from a fresh TServiceConfig, not from the settings kept since start(). A
    // request without an Origin header skips them and gets no CORS headers.
    if (!request.origin.isEmpty() &&
        TServiceConfig().originRules().verdictFor(DecodeOriginHeader(request.origin), m_settings.port) ==
            TOriginVerdict::Allowed)
        allowOrigin = request.origin;
    // A browser sends this preflight before a cross-origin POST with a JSON content type and may
    // reuse the answer for 600 seconds. From an origin that is not allowed it falls through to the
    // 405 below.
    if (request.method == "OPTIONS" && !allowOrigin.isEmpty())
        return HttpBodyResponse("204 No Content", "text/plain; charset=utf-8", QByteArray(),
                                CrossOriginHeaders(allowOrigin) + "Access-Control-Allow-Methods: POST\r\n"
                                                                  "Access-Control-Allow-Headers: Content-Type\r\n"
                                                                  "Access-Control-Allow-Private-Network: true\r\n"
                                                                  "Access-Control-Max-Age: 600\r\n");
    if (request.method != "POST")
        return HttpTextResponse("405 Method Not Allowed", "GET or POST", QByteArray());
    if (!m_desk)
        return HttpTextResponse("503 Service Unavailable", "pairing is not open", QByteArray());
    const LanDesk::PairAnswer answer = m_desk->pair(body, peer, QDateTime::currentDateTimeUtc());
    emit logLine(QStringLiteral("[%1] %2").arg(LogTimeStamp(), answer.logLine));
    // A status missing from this table is sent as 400. allowOrigin goes along with errors too, so
    // an allowed site can read why pairing failed.
    static const QHash<int, QByteArray> statusTexts{{200, "200 OK"},
                                                    {400, "400 Bad Request"},
                                                    {403, "403 Forbidden"},
                                                    {429, "429 Too Many Requests"},
                                                    {500, "500 Internal Server Error"}};
    return HttpJsonResponse(statusTexts.value(answer.status, "400 Bad Request"), answer.json, allowOrigin);
}

std::optional<TDevice> LanListener::hello(QWebSocket* socket, const QString& connectionName, const QString& message,
                                          const std::function<qsizetype(qint64 deviceId)>& openConnections)
{
    // m_desk survives stop(), so m_door is what tells that the listener has stopped.
    if (!m_desk || !m_door) {
        closeConnection(socket, connectionName, QStringLiteral("the listener for other devices has stopped"));
        return std::nullopt;
    }
    // Text that is no JSON object gives an empty object, which then fails the op test; no separate
    // parse check is needed.
    const QJsonObject hello = QJsonDocument::fromJson(message.toUtf8()).object();
    if (hello.value(QStringLiteral("op")).toString() != QLatin1String("hello") ||
        !hello.value(QStringLiteral("token")).isString()) {
        refuseBeforeHello(socket, connectionName, QStringLiteral("the first message was no hello with a device token"));
        return std::nullopt;
    }
    const std::optional<TDevice> device =
        m_desk->deviceForToken(hello.value(QStringLiteral("token")).toString(), PeerAddressText(socket->peerAddress()),
                               QDateTime::currentDateTimeUtc());
    // Peers without a valid token go through refuseBeforeHello(), which limits the log lines.
    // Known devices, as below, go through closeConnection(), which logs each time.
    if (!device) {
        refuseBeforeHello(socket, connectionName, QStringLiteral("wrong or revoked device token"));
        return std::nullopt;
    }
    // The count must leave out this connection. With DeviceConnections at 4, a device with 3 open
    // gets its fourth, and one with 4 is refused.
    const qsizetype open = openConnections(device->id);
    if (open >= m_settings.deviceConnections) {
        closeConnection(socket, connectionName,
                        QStringLiteral("device \"%1\" has %2 connections open already ([Network] DeviceConnections)")
                            .arg(device->name)
                            .arg(open));
        return std::nullopt;
    }
    // Allowed before the answer is sent, so a job sent in response to it finds the socket ready.
    m_door->allowJobMessages(socket);
    emit logLine(QStringLiteral("[%1] %2: device \"%3\"").arg(LogTimeStamp(), connectionName, device->name));
    socket->sendTextMessage(QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("op"), QStringLiteral("hello")},
                                                                        {QStringLiteral("device"), device->name}})
                                                  .toJson(QJsonDocument::Compact)));
    return device;
}

void LanListener::closeConnection(QWebSocket* socket, const QString& connectionName, const QString& reason)
{
    emit logLine(QStringLiteral("[%1] %2: connection closed: %3").arg(LogTimeStamp(), connectionName, reason));
    // A close frame has room for 123 bytes of reason, so a long one is shortened here; the log
    // line above keeps it whole.
    if (socket)
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated, reason.left(120));
}

void LanListener::refuseBeforeHello(QWebSocket* socket, const QString& connectionName, const QString& reason)
{
    const QString address = socket ? PeerAddressText(socket->peerAddress()) : QString();
    const bool tracked = m_helloRefusals.contains(address);
    // Makes room before a new address is turned away from the table: entries whose minute is over
    // are summed up and dropped.
    if (!tracked && m_helloRefusals.size() >= kMaxRefusingPeers)
        summarizeRefusals();
    // Bounded whatever the number of addresses: past the limit they share one count.
    const QString key = tracked || m_helloRefusals.size() < kMaxRefusingPeers ? address : QString();
    // With 1024 addresses in the table, the next new one is counted under the empty key, so the
    // table never exceeds 1025 entries.
    HelloRefusals& refusals = m_helloRefusals[key];
    // A default QDeadlineTimer has already expired, so a new entry also comes through here: its
    // count of 0 logs nothing and its minute starts with this refusal.
    if (refusals.window.hasExpired()) {
        summarizeMinute(key, refusals.count);
        refusals = HelloRefusals{};
        refusals.window.setRemainingTime(60000);
    }
    if (++refusals.count <= kMaxHelloRefusalLinesPerMinute)
        emit logLine(QStringLiteral("[%1] %2: connection closed: %3").arg(LogTimeStamp(), connectionName, reason));
    // Started only when idle. Restarting it at each refusal would put the summary off for as long
    // as refusals keep coming.
    if (!m_refusalSummaries.isActive())
        m_refusalSummaries.start();
    if (socket)
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated, reason.left(120));
}

void LanListener::summarizeMinute(const QString& address, int refusals)
{
    // With 25 refusals in the minute, 10 were logged one by one and this line reports the other
    // 15.
    if (refusals > kMaxHelloRefusalLinesPerMinute)
        emit logLine(QStringLiteral("[%1] %2: %3 more connections without a paired device refused in the last minute")
                         .arg(LogTimeStamp(), address.isEmpty() ? QStringLiteral("other addresses") : address)
                         .arg(refusals - kMaxHelloRefusalLinesPerMinute));
}

void LanListener::summarizeRefusals()
{
    // Entries whose minute still runs stay and keep the timer going, so a summary can come some
    // seconds after its minute has ended.
    m_helloRefusals.removeIf([this](const auto& entry) {
        if (!entry.value().window.hasExpired())
            return false;
        summarizeMinute(entry.key(), entry.value().count);
        return true;
    });
    if (m_helloRefusals.isEmpty())
        m_refusalSummaries.stop();
}

bool LanListener::isPaired(qint64 deviceId) const
{
    // Still answers after stop(), which keeps the desk.
    return m_desk && m_desk->registry().byId(deviceId).has_value();
}

bool LanListener::revokeDevice(qint64 deviceId)
{
    // Without a desk the store is opened just for this call, and devicesChanged is not emitted.
    if (!m_desk) {
        DeviceRegistry registry;
        if (!registry.open(ConfigDir() + QStringLiteral("/devices.sqlite")) || !registry.revoke(deviceId))
            return false;
        emit logLine(QStringLiteral("[%1] Device %2 revoked").arg(LogTimeStamp()).arg(deviceId));
        return true;
    }
    if (!m_desk->registry().revoke(deviceId))
        return false;
    emit logLine(QStringLiteral("[%1] Device %2 revoked").arg(LogTimeStamp()).arg(deviceId));
    // Emitted directly instead of relying on the folder watch, which may report the same change
    // again; receivers must cope with both.
    emit devicesChanged();
    return true;
}

std::optional<QString> LanListener::jobRefusal(qint64 deviceId, const QString& deviceName,
                                               const QString& connectionName, qsizetype queuedJobs)
{
    // Checked before the rate, so a job refused for a full queue does not use up the minute's
    // allowance. With a limit of 5, a device with 4 jobs waiting passes and one with 5 does not.
    if (queuedJobs >= m_settings.deviceQueuedJobs) {
        const QString why = QStringLiteral("device \"%1\" has %2 jobs queued or printing already ([Network] "
                                           "DeviceQueuedJobs); send it again once they are done")
                                .arg(deviceName)
                                .arg(queuedJobs);
        if (!m_queueFull.contains(deviceId)) {
            m_queueFull.insert(deviceId);   // one line per stretch over the limit
            emit logLine(QStringLiteral("[%1] %2: jobs refused: %3").arg(LogTimeStamp(), connectionName, why));
        }
        return why;
    }
    // Below the limit again: the next time the queue fills up is logged anew.
    m_queueFull.remove(deviceId);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // A sliding minute, oldest time first: a job accepted at 0 ms still counts at 59999 ms and
    // drops out at 60000 ms.
    QList<qint64>& times = m_jobTimes[deviceId];
    while (!times.isEmpty() && now - times.first() >= 60000)
        times.removeFirst();
    if (times.size() >= m_settings.deviceJobsPerMinute) {
        const QString why = QStringLiteral("device \"%1\" sent %2 jobs within a minute ([Network] DeviceJobsPerMinute)")
                                .arg(deviceName)
                                .arg(times.size());
        if (times.size() == m_settings.deviceJobsPerMinute) {
            emit logLine(QStringLiteral("[%1] %2: jobs refused: %3").arg(LogTimeStamp(), connectionName, why));
            times << now;   // one line per stretch over the limit
        }
        return why;
    }
    // An accepted job is booked here, so the caller must ask once per job; asking just to look
    // would use up the allowance.
    times << now;
    if (m_desk)
        m_desk->registry().noteJob(deviceId);
    return std::nullopt;
}
