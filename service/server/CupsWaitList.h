#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>

// The journaled jobs that could not reach CUPS. They wait here, outside the worker's queue, so
// that the worker goes on with jobs for other printers (the built-in PDF printer, ...) until
// CUPS answers again. A job is waiting until then, released into the worker's lane for them
// (TPrintThread::resume) once CUPS answers, and leaves the list when its turn starts. Used by
// the main thread and the worker's, under one guard.
class CupsWaitList
{
public:
    // The job waits; why says how CUPS failed it (the connection's problem).
    void park(qint64 seq, const QString& why);
    // While any job waits: the reason of the latest, which later jobs for CUPS queues share
    // without trying (TJobEngines::setCupsAway). Empty when none waits.
    QString awayWhy() const;
    bool contains(qint64 seq) const;
    // A cancel takes the job back, waiting or released and not yet started; false when it is
    // not here (its turn has started, or it never waited); else why it waited.
    std::optional<QString> takeBack(qint64 seq);
    // Releases those of seqs still here that wait, in their order, and hands them to send while
    // the guard is held: a job starting meanwhile either sees CUPS away or finds them queued
    // ahead of it. Answers the seqs released.
    QList<qint64> release(const QList<qint64>& seqs, const std::function<void(const QList<qint64>&)>& send);

    enum class Turn {
        Go,          // the job runs now and leaves the list
        Cancelled,   // taken back since it was released
        WaitAgain,   // CUPS failed another job since: this one waits again, behind the earlier ones
    };
    // A released job's turn at the worker.
    Turn startTurn(qint64 seq);
    int waitingCount() const;

private:
    struct Entry
    {
        QString why;
        bool released = false;
    };
    mutable std::mutex m_mutex;
    QMap<qint64, Entry> m_jobs;   // by the journal's seq, which is the order the jobs were accepted in
    QString m_latestWhy;
    int m_waiting = 0;   // entries not released
};
