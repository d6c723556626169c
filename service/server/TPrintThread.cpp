#include "service/server/TPrintThread.h"

#include "service/core/LogTimeStamp.h"
#include "service/core/ServiceConfig.h"

#include <exception>

TPrintThread::TPrintThread()
{
    m_lng.ChangeToEnglish();
    m_engines.Initialize();
}

TPrintThread::~TPrintThread()
{
    Stop();
    ClearQueue();
    m_engines.Close();
}

void TPrintThread::setLanguage(int language)
{
    m_lng.ChangeTo(language);
}

void TPrintThread::ClearQueue()
{
    m_printQueue.clear();
    m_queueCount.store(0);
}

void TPrintThread::doEnqueue(const QString& p_strClientIP, const QString& p_strClientPort,
                             const QString& p_strClientGuid, const QString& p_strDocument,
                             const QString& p_strReceiveData)
{
    m_printQueue.enqueue(
        TClientPrintData{0, p_strClientIP, p_strClientPort, p_strClientGuid, p_strDocument, p_strReceiveData});
    m_queueCount.store(int(m_printQueue.size()));
}

void TPrintThread::doAddPrinterRelevance(const QString& p_strPrinterAlias, const QString& p_strPrinterName)
{
    m_engines.doAddPrinterRelevance(p_strPrinterAlias, p_strPrinterName);
}

void TPrintThread::doClearPrinterRelevance()
{
    m_engines.doClearPrinterRelevance();
}

void TPrintThread::Stop()
{
    {
        std::lock_guard lock(m_wakeMutex);
        m_stopRequested.store(true);
    }
    m_wake.notify_all();
    {
        // A worker waiting for a job step that the main thread will no longer run (it is
        // here) must not wait forever.
        std::lock_guard lock(m_stepMutex);
    }
    m_stepDone.notify_all();
    if (isRunning())
        wait();
}

void TPrintThread::pause(int ms)
{
    std::unique_lock lock(m_wakeMutex);
    m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stopRequested.load(); });
}

void TPrintThread::run()
{
    while (!m_stopRequested.load()) {
        while (m_queueCount.load() > 0 && !m_stopRequested.load()) {
            {
                std::lock_guard lock(m_stepMutex);
                m_stepFinished = false;
            }
            // Synchronous hand-over: the step runs on the main thread (this object lives there).
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (!m_stopRequested.load())
                        doJobStep();
                    {
                        std::lock_guard lock(m_stepMutex);
                        m_stepFinished = true;
                    }
                    m_stepDone.notify_all();
                },
                Qt::QueuedConnection);
            {
                std::unique_lock lock(m_stepMutex);
                m_stepDone.wait(lock, [this] { return m_stepFinished || m_stopRequested.load(); });
            }
            pause(kAfterJobSleepMs);
        }
        pause(kIdleSleepMs);
    }
}

void TPrintThread::doJobStep()
{
    if (m_printQueue.isEmpty())
        return;
    const TClientPrintData job = m_printQueue.dequeue();
    m_queueCount.store(int(m_printQueue.size()));
    if (!IsPrintDocument(job.Document))
        return;   // other documents are dropped without reply
    runJob(job);
}

void TPrintThread::runJob(const TClientPrintData& job)
{
    const TJobLog addLog = [this](const QString& line) {
        if (m_doAddLogsCallBackProcedure)
            m_doAddLogsCallBackProcedure(line);
    };
    // config.ini as it is now: a changed PDF folder applies from the next job on.
    m_engines.setPrintSettings(TPrintSettings{ReadPdfOutputDir()});
    QString result;
    try {
        result = RunPrintJob(m_engines, job.IP, job.Document, job.ReceiveData, m_lng, addLog, m_pageOutput);
    } catch (const std::exception& error) {
        // The job's own guard catches layout and printing errors; this one keeps the event
        // loop alive and the client answered if anything escapes it.
        addLog(QStringLiteral("[%1]%2/%3: %4")
                   .arg(LogTimeStamp(), job.IP, job.Document, QString::fromLocal8Bit(error.what())));
        result = QStringLiteral("-1");
    }
    if (m_doSendDataCallBackProcedure && !result.isEmpty())
        m_doSendDataCallBackProcedure(job.Guid, result);
}
