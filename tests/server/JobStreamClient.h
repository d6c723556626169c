/*
 * Talks JSON to the /jobs WebSocket and stores each incoming text message in arrival order.
 * Connecting starts in the constructor but finishes in the event loop, so call waitConnected()
 * before sending. Requests return nothing; their answers are found afterwards by id in m_events,
 * through eventsOf(), statesOf() or waitFor().
 */
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QTest>
#include <QUrl>
#include <QWebSocket>

// A page of /jobs as a test sees it: a real WebSocket client that keeps every event it hears.
class JobStreamClient
{
public:
    explicit JobStreamClient(quint16 port)
    {
        // Text that is not a JSON object is stored as an empty object, so it still counts in
        // events() but matches no real id.
        QObject::connect(&m_socket, &QWebSocket::textMessageReceived,
                         [this](const QString& text) { m_events << QJsonDocument::fromJson(text.toUtf8()).object(); });
        m_socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/jobs").arg(port)));
    }

    bool waitConnected(int timeoutMs = 10000)
    {
        return QTest::qWaitFor([this] { return m_socket.state() == QAbstractSocket::ConnectedState; }, timeoutMs);
    }
    bool isConnected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    QWebSocket& socket() { return m_socket; }

    void send(const QJsonObject& request)
    {
        m_socket.sendTextMessage(QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact)));
    }
    // Sends the text unchanged, so a test can also send something that is not valid JSON.
    void sendText(const QString& text) { m_socket.sendTextMessage(text); }
    void print(const QString& id, const QString& text, const QString& kind = QStringLiteral("receipt"))
    {
        send({{"op", "print"}, {"id", id}, {"kind", kind}, {"text", text}});
    }
    void status(const QString& id) { send({{"op", "status"}, {"id", id}}); }
    void cancel(const QString& id) { send({{"op", "cancel"}, {"id", id}}); }

    const QList<QJsonObject>& events() const { return m_events; }
    QList<QJsonObject> eventsOf(const QString& id) const
    {
        QList<QJsonObject> found;
        for (const QJsonObject& event : m_events)
            if (event.value(QLatin1String("id")).toString() == id)
                found << event;
        return found;
    }
    // An event without a state gives an empty string, so positions here match those in eventsOf()
    // and can serve to work out skip.
    QStringList statesOf(const QString& id) const
    {
        QStringList states;
        for (const QJsonObject& event : eventsOf(id))
            states << event.value(QLatin1String("state")).toString();
        return states;
    }
    // The first event of id in one of states that arrives (or arrived) after the first `skip` events of id.
    std::optional<QJsonObject> waitFor(const QString& id, const QStringList& states, int timeoutMs = 20000,
                                       int skip = 0)
    {
        std::optional<QJsonObject> found;
        (void)QTest::qWaitFor(
            [&] {
                // Fetched again on each poll, because new events are appended while qWaitFor runs
                // the event loop.
                const QList<QJsonObject> all = eventsOf(id);
                // With skip 2 and three stored events of id, only the third and later ones are
                // tested. A skip beyond the end just waits for more.
                for (qsizetype i = skip; i < all.size(); ++i)
                    if (states.contains(all[i].value(QLatin1String("state")).toString())) {
                        found = all[i];
                        return true;
                    }
                return false;
            },
            timeoutMs);
        // Empty after a timeout.
        return found;
    }
    // Positions start again from zero, so a skip counted before this call no longer fits.
    void clear() { m_events.clear(); }

private:
    QWebSocket m_socket;
    QList<QJsonObject> m_events;
};

// A one-item receipt whose text is the given words, printed on the alias Counter.
inline QString ReceiptWithText(const QString& words)
{
    // The words become the last field without any escaping, so a | or & in them is sent as it
    // stands.
    return QStringLiteral("QvPrintPaper|Counter|Custom|80|30|1&label|5|4|70|8|Arial|12|#000000||1|1|%1").arg(words);
}
