#pragma once

#include "service/core/TKqLanguage.h"
#include "service/engines/JobRunner.h"

#include <QQueue>
#include <QString>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

// One queued job.
struct TClientPrintData
{
    int PrintType = 0;
    QString IP;
    QString Port;
    QString Guid;
    QString Document;
    QString ReceiveData;
};

using TAddLogsCallBackProcedure = std::function<void(const QString& p_strLog)>;
using TSendDataCallBackProcedure = std::function<void(const QString& p_strClientGuid, const QString& p_strData)>;

// The worker: owns the queue and both engines. Its thread only paces the queue (1000 ms when
// idle, 500 ms after each job) and hands each job step to the main thread, waiting until it
// has run there; jobs, engines, language and queue changes all happen on the main thread.
// Before each job it hands the engines the print settings of config.ini as they are then.
class TPrintThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int kIdleSleepMs = 1000;
    static constexpr int kAfterJobSleepMs = 500;

    // Created on the main thread, not yet started; engines initialised, log lines in English.
    TPrintThread();
    // Stops the thread and waits for it before the engines are closed.
    ~TPrintThread() override;

    TAddLogsCallBackProcedure m_doAddLogsCallBackProcedure;
    TSendDataCallBackProcedure m_doSendDataCallBackProcedure;

    void setLanguage(int language);
    void ClearQueue();
    void doEnqueue(const QString& p_strClientIP, const QString& p_strClientPort, const QString& p_strClientGuid,
                   const QString& p_strDocument, const QString& p_strReceiveData);
    void doAddPrinterRelevance(const QString& p_strPrinterAlias, const QString& p_strPrinterName);
    void doClearPrinterRelevance();

    // Sets the stop flag, wakes the thread and waits until it has ended. Queued jobs stay unrun.
    void Stop();
    int queuedJobs() const { return m_queueCount.load(); }
    const QQueue<TClientPrintData>& pendingJobs() const { return m_printQueue; }
    // The engines themselves, main thread only: lets the window's tests see what they were given.
    TJobEngines& engines() { return m_engines; }

    // The finished page goes here instead of to the printer (used to look at pages in tests).
    void setPageOutput(TPageOutput output) { m_pageOutput = std::move(output); }

protected:
    void run() override;

private:
    void doJobStep();   // main thread
    void runJob(const TClientPrintData& job);
    // Sleeps up to ms milliseconds; returns early once the stop flag is set.
    void pause(int ms);

    TKqLanguage m_lng;
    QQueue<TClientPrintData> m_printQueue;
    TJobEngines m_engines;
    TPageOutput m_pageOutput;
    std::atomic<bool> m_stopRequested{false};
    std::atomic<int> m_queueCount{0};

    std::mutex m_wakeMutex;
    std::condition_variable m_wake;
    std::mutex m_stepMutex;
    std::condition_variable m_stepDone;
    bool m_stepFinished = false;
};
