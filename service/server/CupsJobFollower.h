#pragma once

#include "service/delivery/JobRecord.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QThread>

#include <memory>

class TCupsConnection;
class QTimer;

// Follows the CUPS jobs the service spooled until CUPS is done with them, on a thread of its
// own with one cached connection: while any job is active it asks CUPS every kPollMs for the
// active jobs (and the state of their queues), and not at all when none is. A job is known by
// the journal's mark in its title, never by its CUPS job id alone, because a scheduler that
// lost its job list hands the same ids to other jobs.
class CupsJobFollower : public QObject
{
    Q_OBJECT

public:
    static constexpr int kPollMs = 100;
    // While CUPS cannot be reached, it is asked this often.
    static constexpr int kRetryMs = 500;

    explicit CupsJobFollower(int cupsTimeoutMs, QObject* parent = nullptr);
    ~CupsJobFollower() override;

    // Follows the job spooled as spoolRef ("Queue-17") with that mark. From any thread.
    void follow(qint64 seq, const QString& marker, const QString& spoolRef);

signals:
    // The job's next state: held (message: CUPS's reasons), spooled again when it moves on,
    // printed when CUPS completed it, failed when CUPS aborted or cancelled it.
    void moved(qint64 seq, JobState state, const QString& message);
    // CUPS no longer has the job and was never seen completing it: it printed nothing.
    void vanished(qint64 seq, const QString& spoolRef);

private:
    struct Followed
    {
        QString marker;
        QString printer;
        int cupsId = 0;
        QString heldWhy;   // empty while not held
    };
    void poll();
    void settle(qint64 seq, Followed& job, const struct TCupsJob* active, const QHash<QString, QString>& holdingWhy,
                bool* done);

    int m_cupsTimeoutMs;
    QThread m_thread;
    QObject m_anchor;                         // lives on m_thread; the timer and the connection are its
    QTimer* m_timer = nullptr;                // on m_thread
    std::unique_ptr<TCupsConnection> m_cups;  // used on m_thread only
    QHash<qint64, Followed> m_jobs;           // m_thread only
};
