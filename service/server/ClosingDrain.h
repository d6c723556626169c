#pragma once

#include <QObject>
#include <QTimer>

#include <memory>

class QSocketNotifier;
class QTcpSocket;

// A connection the service closes while its peer is still sending (a message over the size
// cap): closing a socket with unread input resets the connection, and a reset that overtakes
// the close frame leaves the peer with no close code at all. So the connection is kept open on
// a descriptor of its own while Qt closes its socket; once Qt has written all it had, the
// sending side is shut and the peer's input is read and dropped until the peer closes too, for
// at most kMaxMs; past kMaxBytes nothing more is read, and the connection waits out the time.
class ClosingDrain : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kMaxBytes = 1024 * 1024;
    static constexpr int kMaxMs = 1000;

    // Called while socket is still open (its aboutToClose): keeps the connection until socket
    // has finished closing, then drains it. Does nothing when no descriptor is left for it.
    static void keepOpenWhileClosing(QTcpSocket* socket, QObject* owner);

private:
    ClosingDrain(int descriptor, QObject* owner);
    ~ClosingDrain() override;
    void start();
    void readAndDrop();
    void finish();

    int m_descriptor = -1;
    bool m_started = false;
    qint64 m_dropped = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QTimer m_deadline;
};
