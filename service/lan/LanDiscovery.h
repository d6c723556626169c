#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTimer>

struct AvahiClient;
struct AvahiEntryGroup;
struct AvahiPoll;

// The service type devices browse for.
inline constexpr char kLanServiceType[] = "_qvprint._tcp";

// Advertises the listener for other devices over mDNS/DNS-SD through the Avahi daemon, so that
// a device on the shop's network finds it by name. Avahi is optional: without its daemon (or
// the system bus) nothing is advertised and one log line says so; when the daemon comes back
// (or comes at all) the advertisement follows with a line of its own. A name someone else holds
// on the network gives way to Avahi's alternative ("till #2"), with a log line.
class LanDiscovery : public QObject
{
    Q_OBJECT

public:
    using TxtRecord = QList<QPair<QByteArray, QByteArray>>;

    explicit LanDiscovery(QObject* parent = nullptr);
    ~LanDiscovery() override;

    // Starts advertising name (cut to a DNS label's 63 bytes) on port with these TXT items.
    // With a non-null address, only on the interface that holds it (a loopback address is not
    // advertised, with a log line); else on every interface Avahi uses. Replaces an earlier
    // advertisement.
    void advertise(const QString& name, quint16 port, const TxtRecord& txt, const QHostAddress& address = {});
    // Withdraws the advertisement; nothing when there is none.
    void withdraw();
    // The name the network knows the listener by; empty until Avahi has confirmed it.
    QString advertisedName() const;

signals:
    void logLine(const QString& line);

private:
    static void clientChanged(AvahiClient* client, int state, void* self);
    static void groupChanged(AvahiEntryGroup* group, int state, void* self);
    void connectClient();
    void dropClient();
    void addService();
    void takeAlternativeName();
    // One line per stretch without Avahi.
    void unavailable(const QString& why);
    void log(const QString& text);

    AvahiPoll* m_poll = nullptr;
    AvahiClient* m_client = nullptr;
    AvahiEntryGroup* m_group = nullptr;
    QTimer m_retry;   // a new client while the system bus is missing or the client failed

    bool m_wanted = false;
    QString m_name;
    quint16 m_port = 0;
    TxtRecord m_txt;
    QHostAddress m_address;
    bool m_established = false;
    bool m_unavailableLogged = false;
};
