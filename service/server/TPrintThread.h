#pragma once

#include "service/core/TKqLanguage.h"
#include "service/engines/JobRunner.h"
#include "service/engines/ResultCode.h"
#include "service/server/FairJobQueue.h"
#include "service/server/QueueBudget.h"
#include "service/server/TClientPrintData.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

// Follows the journaled jobs through the worker; called on the worker's thread (JobDesk).
class TJobWatcher
{
public:
    virtual ~TJobWatcher() = default;
    // Before a journaled job runs. Nothing: it runs. A result: it does not run, and that is its answer.
    virtual std::optional<ResultCode> starting(const TClientPrintData& job, TJobEngines& engines) = 0;
    // After it ran, before its answer goes out; lastLogLine says how it ended.
    virtual void finished(const TClientPrintData& job, ResultCode result, TJobEngines& engines,
                          const QString& lastLogLine) = 0;
};

using TAddLogsCallBackProcedure = std::function<void(const QString& p_strLog)>;
using TSendDataCallBackProcedure = std::function<void(const QString& p_strClientGuid, const QString& p_strData)>;

// The worker: owns the queue and both engines, and runs every job on its own thread, one at a
// time, so the main thread keeps serving connections meanwhile. Connections take turns
// (FairJobQueue): each connection's jobs run, and are answered, in the order it sent them. An idle worker waits for
// doEnqueue or Stop; after each job it rests JobGapMs of config.ini. Log lines and replies are
// posted to the main thread in the order the job makes them, and the callbacks run there.
// Before each job it hands the engines the settings of config.ini as they are then.
class TPrintThread : public QThread
{
    Q_OBJECT

public:
    // Created on the main thread, not yet started; engines initialised, log lines in English.
    TPrintThread();
    // Stops the thread and waits for it before the engines are closed.
    ~TPrintThread() override;

    // Both run on the main thread; set them before start().
    TAddLogsCallBackProcedure m_doAddLogsCallBackProcedure;
    TSendDataCallBackProcedure m_doSendDataCallBackProcedure;

    // Applies from the next job on.
    void setLanguage(int language);
    void ClearQueue();
    // Queues the job, or answers it "-1" with a log line: when its connection has MaxQueuedJobs
    // waiting, or when it does not fit in the queue's memory budget (queueBudget). A refused
    // job's reply comes after those of the connection's earlier jobs, and while they wait its
    // later jobs are refused too; a connection with nothing waiting is answered at once.
    void doEnqueue(const QString& p_strClientIP, const QString& p_strClientPort, const QString& p_strClientGuid,
                   const QString& p_strDocument, const QString& p_strReceiveData);
    // Queues the job; false when it was refused (its connection has MaxQueuedJobs waiting, or
    // it does not fit in queueBudget), with the reason in refusedWhy when one was logged. A job
    // with a ClientId that is refused is not answered here: its caller tells its page.
    bool doEnqueue(const TClientPrintData& job, QString* refusedWhy = nullptr);
    // Jobs that waited outside the queue (for CUPS to answer) and were accepted long ago: they
    // run before every queued job, in the order given, and count against no connection's limits
    // or the memory budget (their texts were in the journal meanwhile).
    void resume(const QList<TClientPrintData>& jobs);
    // Set before start(); not owned.
    void setJobWatcher(TJobWatcher* watcher) { m_jobWatcher = watcher; }
    // Answers count jobs of this connection "-1", after the replies of its jobs already queued
    // (the host refused them while they were held).
    void doRefuse(const QString& guid, int count);
    // [Limits] MaxQueuedBytes over the jobs waiting and under way; the host charges the jobs it
    // holds to it as well. Its limit follows config.ini from job to job.
    QueueBudget& queueBudget() { return m_budget; }
    // Replaces both alias lists at once, so a job never sees one half loaded. Safe while a job
    // runs: the engines' alias lists have their own guard.
    void setPrinterRelevances(const QList<TPrinterRelevance>& pairs);

    // Sets the stop flag, wakes the thread and waits until it has ended: a job under way
    // finishes, queued jobs stay unrun and unanswered.
    void Stop();
    // Jobs not yet done with: those waiting, plus the one whose turn is under way (its rest
    // after the job included).
    int queuedJobs() const { return m_queueCount.load(); }
    // The jobs of one connection (by Guid) waiting or under way, as MaxQueuedJobs counts them.
    int waitingJobs(const QString& guid) const;
    // The waiting jobs in the order they will run: only for a stopped worker (tests look at
    // what was queued). The list stays as it is until the next call.
    const QList<TClientPrintData>& pendingJobs() const;
    // The engines themselves, for a worker between jobs: lets the window's tests see what they
    // were given.
    TJobEngines& engines() { return m_engines; }

    // The finished page goes here instead of to the printer (used to look at pages in tests).
    // Set it before start(); it is called on the worker's thread.
    void setPageOutput(TPageOutput output) { m_pageOutput = std::move(output); }

protected:
    void run() override;

private:
    // Waits for a job or the stop flag; false once the worker is to stop.
    bool takeJob(TClientPrintData* job);
    // Ends the job's turn; answers NothingPrinted to the jobs its connection had refused meanwhile
    // once none of that connection's jobs waits any more.
    void endTurn(const TClientPrintData& job);
    void updateCount();   // under m_mutex
    // The job's result code; none for a document that is dropped without reply.
    std::optional<ResultCode> runJob(const TClientPrintData& job, const TKqLanguage& lng);
    void postReply(const QString& guid, ResultCode result);
    // The job's own answer: a reply for a job of the old endpoints, nothing for one of /jobs.
    void answer(const TClientPrintData& job, ResultCode result);
    // Reads config.ini now; a bad value is logged once until it changes.
    void readSettings(int* jobGapMs);
    // Hands the memory freed by the jobs back to the system once the queue is empty.
    static void returnFreedMemory();
    // Sleeps up to ms milliseconds; returns early once the stop flag is set.
    void pause(int ms);
    // Runs call on the main thread, after everything posted before it.
    void postToMainThread(std::function<void()> call);
    void postLog(const QString& line);

    TJobEngines m_engines;
    TPageOutput m_pageOutput;
    TJobWatcher* m_jobWatcher = nullptr;
    QString m_lastConfigProblems;   // worker thread only

    // Guards the queue, the stop flag and the language.
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    FairJobQueue m_printQueue;
    QList<TClientPrintData> m_resumed;   // resume(): taken before m_printQueue
    bool m_turnResumed = false;          // the job under way came from m_resumed
    mutable QList<TClientPrintData> m_pendingView;   // what pendingJobs() answered last
    TKqLanguage m_lng;
    bool m_stopRequested = false;
    bool m_inTurn = false;
    // Per connection (by Guid): its jobs waiting or under way, and how many it sent past
    // MaxQueuedJobs. Once a connection is refused, it stays refused until its queue is
    // empty, so the NothingPrinted replies come after every earlier reply, in the order sent.
    QHash<QString, int> m_waitingByClient;
    QHash<QString, int> m_refusedByClient;
    std::atomic<int> m_maxQueuedJobs{1000};
    QueueBudget m_budget{0};
    std::atomic<int> m_queueCount{0};
};
