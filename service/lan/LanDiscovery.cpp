#include "service/lan/LanDiscovery.h"

#include "service/core/LogTimeStamp.h"

#include <QNetworkInterface>
#include <QPointer>
#include <QSocketNotifier>

#include <avahi-client/client.h>
#include <avahi-client/publish.h>
#include <avahi-common/alternative.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>
#include <avahi-common/timeval.h>
#include <avahi-common/watch.h>

#include <algorithm>

// Avahi's client runs on an AvahiPoll of our own made of QSocketNotifier and QTimer rather than
// on Avahi's simple poll in a thread of its own: its callbacks then come in the thread of the
// listener, between the listener's other events, so neither side needs a lock and a callback
// may log and re-register directly. Avahi calls these functions only from that thread.

struct AvahiWatch
{
    int fd = -1;
    AvahiWatchEvent events = AvahiWatchEvent(0);
    AvahiWatchCallback callback = nullptr;
    void* userdata = nullptr;
    QSocketNotifier* read = nullptr;
    QSocketNotifier* write = nullptr;
};

struct AvahiTimeout
{
    QTimer* timer = nullptr;
    AvahiTimeoutCallback callback = nullptr;
    void* userdata = nullptr;
};

namespace {
// Avahi may free a watch or timeout from inside its own callback, so the Qt objects go later.
void dispose(QObject* object)
{
    if (!object)
        return;
    object->disconnect();
    if (auto* notifier = qobject_cast<QSocketNotifier*>(object))
        notifier->setEnabled(false);
    if (auto* timer = qobject_cast<QTimer*>(object))
        timer->stop();
    object->deleteLater();
}

void updateWatch(AvahiWatch* watch, AvahiWatchEvent events)
{
    watch->events = events;
    watch->read->setEnabled(events & (AVAHI_WATCH_IN | AVAHI_WATCH_HUP | AVAHI_WATCH_ERR));
    watch->write->setEnabled(events & AVAHI_WATCH_OUT);
}

AvahiWatch* newWatch(const AvahiPoll*, int fd, AvahiWatchEvent events, AvahiWatchCallback callback, void* userdata)
{
    auto* watch = new AvahiWatch{fd, events, callback, userdata, nullptr, nullptr};
    watch->read = new QSocketNotifier(fd, QSocketNotifier::Read);
    watch->write = new QSocketNotifier(fd, QSocketNotifier::Write);
    // Qt's dispatcher reports a hang-up or error of the descriptor as readable; reading it then
    // tells the D-Bus connection.
    QObject::connect(watch->read, &QSocketNotifier::activated,
                     [watch] { watch->callback(watch, watch->fd, AVAHI_WATCH_IN, watch->userdata); });
    QObject::connect(watch->write, &QSocketNotifier::activated,
                     [watch] { watch->callback(watch, watch->fd, AVAHI_WATCH_OUT, watch->userdata); });
    updateWatch(watch, events);
    return watch;
}

AvahiWatchEvent watchEvents(AvahiWatch*)
{
    // Which events fired last is asked only by Avahi's own poll loops.
    return AvahiWatchEvent(0);
}

void freeWatch(AvahiWatch* watch)
{
    dispose(watch->read);
    dispose(watch->write);
    delete watch;
}

void armTimeout(AvahiTimeout* timeout, const struct timeval* when)
{
    if (!when) {
        timeout->timer->stop();
        return;
    }
    // avahi_age: microseconds since the moment, negative while it is still ahead.
    const AvahiUsec ahead = -avahi_age(when);
    timeout->timer->start(int(std::clamp<AvahiUsec>((ahead + 999) / 1000, 0, 24 * 3600 * 1000)));
}

AvahiTimeout* newTimeout(const AvahiPoll*, const struct timeval* when, AvahiTimeoutCallback callback, void* userdata)
{
    auto* timeout = new AvahiTimeout{new QTimer, callback, userdata};
    timeout->timer->setSingleShot(true);
    QObject::connect(timeout->timer, &QTimer::timeout, [timeout] { timeout->callback(timeout, timeout->userdata); });
    armTimeout(timeout, when);
    return timeout;
}

void freeTimeout(AvahiTimeout* timeout)
{
    dispose(timeout->timer);
    delete timeout;
}

// A DNS label holds 63 bytes; a name is cut there, never inside a character.
QByteArray serviceLabel(const QString& name)
{
    QString cut = name;
    while (cut.toUtf8().size() > 63)
        cut.chop(cut.size() >= 2 && cut.at(cut.size() - 1).isLowSurrogate() ? 2 : 1);
    return cut.toUtf8();
}
}   // namespace

LanDiscovery::LanDiscovery(QObject* parent)
    : QObject(parent)
    , m_poll(new AvahiPoll{nullptr, newWatch, updateWatch, watchEvents, freeWatch, newTimeout, armTimeout, freeTimeout})
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(10000);
    connect(&m_retry, &QTimer::timeout, this, &LanDiscovery::connectClient);
}

LanDiscovery::~LanDiscovery()
{
    m_wanted = false;
    dropClient();
    delete m_poll;
}

QString LanDiscovery::advertisedName() const
{
    return m_established ? m_name : QString();
}

void LanDiscovery::advertise(const QString& name, quint16 port, const TxtRecord& txt, const QHostAddress& address)
{
    withdraw();
    m_wanted = true;
    m_name = QString::fromUtf8(serviceLabel(name));
    m_port = port;
    m_txt = txt;
    m_address = address;
    if (address.isLoopback()) {
        // No other device could reach it.
        unavailable(QStringLiteral("the listener is on the loopback address %1").arg(address.toString()));
        return;
    }
    connectClient();
}

void LanDiscovery::withdraw()
{
    if (!m_wanted)
        return;
    m_wanted = false;
    m_retry.stop();
    const bool was = m_established;
    dropClient();
    if (was)
        log(QStringLiteral("no longer advertised over mDNS"));
    m_unavailableLogged = false;
}

void LanDiscovery::log(const QString& text)
{
    emit logLine(QStringLiteral("[%1] Devices listener: %2").arg(LogTimeStamp(), text));
}

void LanDiscovery::unavailable(const QString& why)
{
    m_established = false;
    if (m_unavailableLogged)
        return;
    m_unavailableLogged = true;
    log(QStringLiteral("not advertised over mDNS (%1); devices reach it by address").arg(why));
}

void LanDiscovery::connectClient()
{
    if (!m_wanted || m_client)
        return;
    int error = 0;
    // NO_FAIL: with the system bus there but not the daemon, the client waits for the daemon
    // (state CONNECTING) and follows it when it starts.
    AvahiClient* client = avahi_client_new(
        m_poll, AVAHI_CLIENT_NO_FAIL,
        [](AvahiClient* c, AvahiClientState state, void* self) { clientChanged(c, int(state), self); }, this, &error);
    if (!client) {
        unavailable(QStringLiteral("Avahi: %1").arg(QString::fromUtf8(avahi_strerror(error))));
        m_retry.start();
        return;
    }
    m_client = client;
}

void LanDiscovery::dropClient()
{
    m_established = false;
    if (m_group) {
        avahi_entry_group_free(m_group);
        m_group = nullptr;
    }
    if (m_client) {
        avahi_client_free(m_client);
        m_client = nullptr;
    }
}

void LanDiscovery::clientChanged(AvahiClient* client, int state, void* self)
{
    auto* discovery = static_cast<LanDiscovery*>(self);
    // The first call comes from inside avahi_client_new, before it has returned the client.
    discovery->m_client = client;
    switch (state) {
    case AVAHI_CLIENT_S_RUNNING:
        discovery->addService();
        break;
    case AVAHI_CLIENT_S_REGISTERING:
    case AVAHI_CLIENT_S_COLLISION:
        // The daemon is settling its own host name; the service follows once it runs.
        if (discovery->m_group)
            avahi_entry_group_reset(discovery->m_group);
        discovery->m_established = false;
        break;
    case AVAHI_CLIENT_CONNECTING:
        // The daemon is not (or no longer) on the bus; the client waits for it. The entry group
        // went with the daemon.
        if (discovery->m_group) {
            avahi_entry_group_free(discovery->m_group);
            discovery->m_group = nullptr;
        }
        discovery->unavailable(QStringLiteral("the Avahi daemon is not running"));
        break;
    case AVAHI_CLIENT_FAILURE: {
        const int error = avahi_client_errno(client);
        discovery->unavailable(error == AVAHI_ERR_DISCONNECTED
                                   ? QStringLiteral("the Avahi daemon went away")
                                   : QStringLiteral("Avahi: %1").arg(QString::fromUtf8(avahi_strerror(error))));
        // A failed client is of no more use: a new one, out of this callback, waits for the daemon.
        QTimer::singleShot(0, discovery, [discovery] {
            discovery->dropClient();
            discovery->connectClient();
        });
        break;
    }
    default:
        break;
    }
}

void LanDiscovery::groupChanged(AvahiEntryGroup* group, int state, void* self)
{
    auto* discovery = static_cast<LanDiscovery*>(self);
    discovery->m_group = group;
    switch (state) {
    case AVAHI_ENTRY_GROUP_ESTABLISHED:
        discovery->m_established = true;
        discovery->m_unavailableLogged = false;
        discovery->log(QStringLiteral("advertised over mDNS as \"%1\" (%2, port %3)")
                           .arg(discovery->m_name, QLatin1String(kLanServiceType))
                           .arg(discovery->m_port));
        break;
    case AVAHI_ENTRY_GROUP_COLLISION:
        discovery->m_established = false;
        discovery->takeAlternativeName();
        avahi_entry_group_reset(group);
        discovery->addService();
        break;
    case AVAHI_ENTRY_GROUP_FAILURE:
        discovery->unavailable(
            QStringLiteral("Avahi: %1")
                .arg(QString::fromUtf8(avahi_strerror(avahi_client_errno(avahi_entry_group_get_client(group))))));
        break;
    default:
        break;
    }
}

void LanDiscovery::takeAlternativeName()
{
    char* alternative = avahi_alternative_service_name(m_name.toUtf8().constData());
    const QString next = QString::fromUtf8(alternative);
    avahi_free(alternative);
    log(QStringLiteral("the mDNS name \"%1\" is taken on the network; trying \"%2\"").arg(m_name, next));
    m_name = next;
}

void LanDiscovery::addService()
{
    if (!m_wanted || !m_client)
        return;
    if (!m_group) {
        m_group = avahi_entry_group_new(
            m_client,
            [](AvahiEntryGroup* g, AvahiEntryGroupState state, void* self) { groupChanged(g, int(state), self); },
            this);
        if (!m_group) {
            unavailable(
                QStringLiteral("Avahi: %1").arg(QString::fromUtf8(avahi_strerror(avahi_client_errno(m_client)))));
            return;
        }
    }
    if (!avahi_entry_group_is_empty(m_group))
        return;

    AvahiIfIndex interface = AVAHI_IF_UNSPEC;
    AvahiProtocol protocol = AVAHI_PROTO_UNSPEC;
    if (!m_address.isNull()) {
        for (const QNetworkInterface& candidate : QNetworkInterface::allInterfaces()) {
            for (const QNetworkAddressEntry& entry : candidate.addressEntries()) {
                if (entry.ip().isEqual(m_address)) {
                    interface = candidate.index();
                    protocol =
                        m_address.protocol() == QAbstractSocket::IPv6Protocol ? AVAHI_PROTO_INET6 : AVAHI_PROTO_INET;
                }
            }
        }
    }
    AvahiStringList* txt = nullptr;
    for (auto it = m_txt.crbegin(); it != m_txt.crend(); ++it)   // the list is built front to back
        txt = avahi_string_list_add_pair(txt, it->first.constData(), it->second.constData());

    int result = AVAHI_OK;
    // A name another program of this machine holds already is refused at once.
    for (int attempt = 0; attempt < 20; ++attempt) {
        result = avahi_entry_group_add_service_strlst(m_group, interface, protocol, AvahiPublishFlags(0),
                                                      m_name.toUtf8().constData(), kLanServiceType, nullptr, nullptr,
                                                      m_port, txt);
        if (result != AVAHI_ERR_COLLISION)
            break;
        takeAlternativeName();
    }
    avahi_string_list_free(txt);
    if (result == AVAHI_OK)
        result = avahi_entry_group_commit(m_group);
    if (result != AVAHI_OK)
        unavailable(QStringLiteral("Avahi: %1").arg(QString::fromUtf8(avahi_strerror(result))));
}
