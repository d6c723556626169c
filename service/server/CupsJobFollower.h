#pragma once

#include "service/delivery/JobRecord.h"
#include "service/delivery/JobWhereabouts.h"
#include "service/engines/CupsLookup.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QThread>

#include <memory>
#include <optional>

class QTimer;

// Follows the CUPS jobs the service spooled until CUPS is done with them, on a thread of its
// own with one cached connection: while any job is active it asks CUPS every kPollMs for the
// active jobs (and the state of their queues), and not at all when none is. A job is known by
// the journal's mark in its title, never by its CUPS job id alone, because a scheduler that
// lost its job list hands the same ids to other jobs. It also waits for CUPS on behalf of the
// jobs that could not reach it: asked every kWaitRetryMs, and when it answers, whether an
// earlier attempt of theirs got there after all.
class CupsJobFollower : public QObject
{
    Q_OBJECT

public:
    static constexpr int kPollMs = 100;
    // While CUPS cannot be reached, it is asked this often.
    static constexpr int kRetryMs = 500;
    // Jobs waiting for CUPS to answer again ask it this often, together.
    static constexpr int kWaitRetryMs = 1000;
    // A queue whose backend has said for this long, while it has a job under way, that it cannot
    // reach its device ("Connecting to printer.", "The printer is not responding." ...) holds its
    // jobs: they are held, "not answering". Less is the backend's ordinary connecting; its retries
    // (1, 1, 2, 3, 5 ... s apart) keep the message, so the grace is not reset between them.
    static constexpr int kNotAnsweringMs = 10000;

    explicit CupsJobFollower(int cupsTimeoutMs, QObject* parent = nullptr);
    ~CupsJobFollower() override;

    // Follows the job spooled as spoolRef ("Queue-17") with that mark. From any thread.
    // seenInCups: this run spooled it or saw it in CUPS, so that if CUPS no longer has it, CUPS
    // lost it. A job of an earlier run (false) is sent again only when CUPS shows that it lost
    // it (its id is another job's now, or CUPS still keeps older jobs); else CUPS may have
    // dropped its record after it printed, and it is left as it is (forgotten()).
    void follow(qint64 seq, const QString& marker, const QString& spoolRef, bool seenInCups = true);
    // The job (seq, with that mark) could not reach CUPS: cupsAnswers() tells when CUPS answers
    // again. From any thread.
    void awaitCups(qint64 seq, const QString& marker);

    // A job that waited for CUPS, once it answers: where CUPS has it under its mark (an earlier
    // attempt got there), or nothing, when it is to be sent again.
    struct WaitedJob
    {
        qint64 seq = 0;
        std::optional<JobPlace> place;
    };

signals:
    // The job's next state: held (message: CUPS's reasons, or the queue's own message when its
    // device does not answer), spooled again when it moves on,
    // printed when CUPS completed it, failed when CUPS aborted or cancelled it.
    void moved(qint64 seq, JobState state, const QString& message);
    // CUPS no longer has the job and was never seen completing it: it printed nothing.
    void vanished(qint64 seq, const QString& spoolRef);
    // A job of an earlier run that CUPS keeps no record of any more, and nothing shows it was
    // lost: it is no longer followed.
    void forgotten(qint64 seq, const QString& spoolRef);
    // CUPS answers again: every job that waited (awaitCups), in the order they were accepted.
    void cupsAnswers(const QList<CupsJobFollower::WaitedJob>& jobs);

private:
    struct Followed
    {
        QString marker;
        QString printer;
        int cupsId = 0;
        QString heldWhy;   // empty while not held
        bool seenInCups = true;
        int lastState = 0;    // ipp_jstate_t when last seen active
        QString jobReasons;   // job-state-reasons, asked when it became held
    };
    // A queue whose backend cannot reach its device: since when it says so, and the held message
    // once the grace ran out (kept while it lasts, so the page is not told each retry's words).
    struct NotAnswering
    {
        QElapsedTimer since;
        QString why;
    };
    void poll();
    // One look at the followed jobs; false when CUPS did not answer.
    bool followJobs();
    // Asks CUPS for every job under the waiting jobs' marks; false when CUPS did not answer.
    bool answerWaiting();
    void scheduleNext(bool cupsAway);
    // Why the queue keeps its jobs now (empty when it does not): stopped, a holding reason, or
    // its device not answering for kNotAnsweringMs. state: nothing when CUPS could not say.
    QString whyQueueHolds(const QString& printer, const std::optional<TCupsPrinterState>& state,
                          QHash<QString, NotAnswering>* stillNotAnswering);
    void settle(qint64 seq, Followed& job, const TCupsJob* active, const QHash<QString, QString>& holdingWhy,
                std::optional<QList<TCupsJob>>* allJobs, bool* done);

    int m_cupsTimeoutMs;
    QThread m_thread;
    QObject m_anchor;                         // lives on m_thread; the timer and the connection are its
    QTimer* m_timer = nullptr;                // on m_thread
    std::unique_ptr<TCupsConnection> m_cups;  // used on m_thread only
    QHash<qint64, Followed> m_jobs;           // m_thread only
    QMap<qint64, QString> m_waiting;          // m_thread only: marks of the jobs waiting for CUPS, by seq
    QDeadlineTimer m_waitDue;                 // m_thread only: when CUPS is next asked for them
    // m_thread only: the queues whose device does not answer, by name.
    QHash<QString, NotAnswering> m_notAnswering;
};
