#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>

class QWebSocket;

// How often one /printers connection is answered with the list: requests beyond this many in
// one second are answered "-1", so that a page cannot keep the service busy with them.
inline constexpr int kPrinterListRequestsPerSecond = 5;

// The /printers answer: the printers' states as one JSON array (PrinterStatusJson). One
// refresher thread asks CUPS, never more than once at a time; its answer is kept for
// kPrinterListFreshMs (as the printer list of the engines is) and serves every connection that
// asks meanwhile, so a slow scheduler never holds the other connections and many requests
// cost CUPS one look-up. An answer that finds its connection gone is dropped.
class PrinterListReply : public QObject
{
    Q_OBJECT

public:
    explicit PrinterListReply(QObject* parent = nullptr);
    // Waits for a look-up under way (at most [Limits] CupsTimeoutSec).
    ~PrinterListReply() override;

    // Sends the list to socket: at once when the kept one is fresh, else when the look-up
    // under way (started if there is none) ends. Main thread only.
    void answer(QWebSocket* socket);
    // Look-ups of CUPS started so far (tests count them).
    int lookUps() const { return m_lookUps; }

private:
    void startLookUp();
    void onLookedUp(const QString& json);

    QThread m_thread;
    QObject* m_refresher = nullptr;   // lives on m_thread
    QString m_json;
    QDeadlineTimer m_fresh{0};
    bool m_lookingUp = false;
    int m_lookUps = 0;
    QList<QPointer<QWebSocket>> m_waiting;
};
