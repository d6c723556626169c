#include "service/server/TPrintThread.h"

#include "service/core/LogTimeStamp.h"
#include "service/core/PrinterOutputSettings.h"
#include "service/core/ServiceConfig.h"

#include <chrono>
#include <exception>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

TPrintThread::TPrintThread()
{
    const TServiceConfig config;
    m_maxQueuedJobs = int(config.maxQueuedJobs().value);
    m_budget.setLimitBytes(config.maxQueuedBytes().value);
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
    std::lock_guard lock(m_mutex);
    m_lng.ChangeTo(language);
}

void TPrintThread::ClearQueue()
{
    std::lock_guard lock(m_mutex);
    m_budget.release(m_printQueue.bytes());   // the job under way releases its own at its end
    m_printQueue.clear();
    m_resumed.clear();
    m_waitingByClient.clear();
    m_refusedByClient.clear();
    updateCount();
}

void TPrintThread::doEnqueue(const QString& p_strClientIP, const QString& p_strClientPort,
                             const QString& p_strClientGuid, const QString& p_strDocument,
                             const QString& p_strReceiveData)
{
    doEnqueue(TClientPrintData{p_strClientIP, p_strClientPort, p_strClientGuid, p_strDocument, p_strReceiveData});
}

bool TPrintThread::doEnqueue(const TClientPrintData& job, QString* refusedWhy)
{
    const qint64 bytes = FairJobQueue::jobBytes(job);
    // A job with a client id is told of a refusal by its caller at once, in an event of its
    // own: a /jobs connection's events need no order, so nothing is answered here.
    const bool callerAnswers = !job.ClientId.isEmpty();
    QString refusal;
    bool answerNow = false;
    bool queued = false;
    {
        std::lock_guard lock(m_mutex);
        const int limit = m_maxQueuedJobs.load();
        const int waiting = m_waitingByClient.value(job.Guid);
        const auto refused = m_refusedByClient.find(job.Guid);
        if (callerAnswers && (waiting >= limit || refused != m_refusedByClient.end())) {
            refusal = QStringLiteral("%1 jobs of this connection are waiting ([Limits] MaxQueuedJobs)").arg(limit);
        } else if (refused != m_refusedByClient.end()) {
            ++*refused;   // logged when the refusals began
        } else if (waiting >= limit) {
            m_refusedByClient.insert(job.Guid, 1);
            refusal = QStringLiteral("%1 jobs of this connection are waiting; its further jobs are answered -1 "
                                     "until they are done")
                          .arg(limit);
        } else if (!m_budget.tryCharge(bytes)) {
            refusal = QStringLiteral("job answered -1: ") + m_budget.refusalText(bytes);
            if (callerAnswers) {
                // its caller answers it
            } else if (waiting > 0) {
                m_refusedByClient.insert(job.Guid, 1);
                refusal += QStringLiteral("; its further jobs are answered -1 until its waiting jobs are done");
            } else {
                answerNow = true;
            }
        } else {
            ++m_waitingByClient[job.Guid];
            m_printQueue.enqueue(job);
            updateCount();
            queued = true;
        }
    }
    if (refusedWhy)
        *refusedWhy = refusal;
    if (!refusal.isEmpty() && m_doAddLogsCallBackProcedure)
        m_doAddLogsCallBackProcedure(QStringLiteral("[%1]%2:%3: %4").arg(LogTimeStamp(), job.IP, job.Port, refusal));
    if (answerNow)
        postReply(job.Guid, ResultCode::NothingPrinted);   // after any reply already on its way
    m_wake.notify_all();
    return queued;
}

void TPrintThread::resume(const QList<TClientPrintData>& jobs)
{
    {
        std::lock_guard lock(m_mutex);
        m_resumed << jobs;
        updateCount();
    }
    m_wake.notify_all();
}

void TPrintThread::doRefuse(const QString& guid, int count)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_waitingByClient.value(guid) > 0) {
            m_refusedByClient[guid] += count;
            return;
        }
    }
    for (int i = 0; i < count; ++i)
        postReply(guid, ResultCode::NothingPrinted);
}

int TPrintThread::waitingJobs(const QString& guid) const
{
    std::lock_guard lock(m_mutex);
    return m_waitingByClient.value(guid);
}

const QList<TClientPrintData>& TPrintThread::pendingJobs() const
{
    std::lock_guard lock(m_mutex);
    m_pendingView = m_resumed + m_printQueue.jobsInTurnOrder();
    return m_pendingView;
}

void TPrintThread::setPrinterRelevances(const QList<TPrinterRelevance>& pairs)
{
    m_engines.setPrinterRelevances(pairs);
}

void TPrintThread::Stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopRequested = true;
    }
    m_wake.notify_all();
    if (isRunning())
        wait();
}

void TPrintThread::pause(int ms)
{
    if (ms <= 0)
        return;
    std::unique_lock lock(m_mutex);
    m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stopRequested; });
}

bool TPrintThread::takeJob(TClientPrintData* job)
{
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, [this] { return m_stopRequested || !m_printQueue.isEmpty() || !m_resumed.isEmpty(); });
    if (m_stopRequested)
        return false;
    m_turnResumed = !m_resumed.isEmpty();
    if (m_turnResumed)
        *job = m_resumed.takeFirst();
    else
        m_printQueue.takeNext(job);
    m_inTurn = true;
    updateCount();
    return true;
}

void TPrintThread::endTurn(const TClientPrintData& job)
{
    int refused = 0;
    {
        std::lock_guard lock(m_mutex);
        m_inTurn = false;
        if (!m_turnResumed)
            m_budget.release(FairJobQueue::jobBytes(job));
        m_turnResumed = false;
        const auto waiting = m_waitingByClient.find(job.Guid);
        if (waiting != m_waitingByClient.end() && --*waiting <= 0) {
            m_waitingByClient.erase(waiting);
            refused = m_refusedByClient.take(job.Guid);
        }
        updateCount();
    }
    for (int i = 0; i < refused; ++i)
        postReply(job.Guid, ResultCode::NothingPrinted);
}

void TPrintThread::updateCount()
{
    m_queueCount.store(int(m_printQueue.size() + m_resumed.size()) + (m_inTurn ? 1 : 0));
}

void TPrintThread::run()
{
    int jobGapMs = 0;
    readSettings(&jobGapMs);   // a bad setting shows when the worker starts, not at the first job
    TClientPrintData job;
    while (takeJob(&job)) {
        readSettings(&jobGapMs);
        TKqLanguage lng;
        {
            std::lock_guard lock(m_mutex);
            lng = m_lng;
        }
        // A document that is no print job is dropped without reply, but still takes its turn.
        const std::optional<ResultCode> result = runJob(job, lng);
        // The rest paces printers: a job that printed nothing needs none.
        if (result == ResultCode::Printed)
            pause(jobGapMs);
        endTurn(job);
        job = TClientPrintData{};   // its text is no longer counted, so it is not kept either
        if (queuedJobs() == 0)
            returnFreedMemory();
    }
}

void TPrintThread::returnFreedMemory()
{
#if defined(__GLIBC__)
    // A job's page images and buffers are freed into this thread's malloc arena, whose free
    // pages glibc keeps resident; an idle worker has no use for them.
    ::malloc_trim(0);
#endif
}

void TPrintThread::readSettings(int* jobGapMs)
{
    // config.ini as it is now: a changed setting applies from the next job on.
    const TServiceConfig config;
    QStringList problems;
    const TPauseSetting gap = config.jobGapMs();
    const TPauseSetting receiptPause = config.receiptPauseMs();
    const TPauseSetting cupsTimeout = config.cupsTimeoutMs();
    const TPauseSetting pictureTimeout = config.pictureTimeoutMs();
    for (const TPauseSetting& setting : {gap, receiptPause, cupsTimeout, pictureTimeout})
        if (!setting.problem.isEmpty())
            problems << setting.problem;
    const TLimitSetting maxQueued = config.maxQueuedJobs();
    const TLimitSetting maxQueuedBytes = config.maxQueuedBytes();
    // Read by the host when a job is held; its problem is told here, with the others.
    const TPauseSetting askTimeout = config.askTimeoutMs();
    for (const QString& problem : {maxQueued.problem, maxQueuedBytes.problem, askTimeout.problem})
        if (!problem.isEmpty())
            problems << problem;
    TPrintSettings printSettings{config.pdfOutputDir(), cupsTimeout.ms, pictureTimeout.ms};
    printSettings.pageBudget = PageBudgetOf(config, &problems);
    printSettings.printerOutputs = ReadPrinterOutputSettings(config.ini(), &problems);
    const TFolderListSetting pictureFolders = config.localPictureFolders();
    if (!pictureFolders.problem.isEmpty())
        problems << pictureFolders.problem;
    printSettings.localPictures = TLocalPictureRule{pictureFolders.set, pictureFolders.folders, false};
    const QString problemText = problems.join(u'\n');
    if (problemText != m_lastConfigProblems) {
        for (const QString& problem : problems)
            postLog(QStringLiteral("[%1] %2: %3").arg(LogTimeStamp(), config.fileName(), problem));
        m_lastConfigProblems = problemText;
    }
    m_maxQueuedJobs = int(maxQueued.value);
    m_budget.setLimitBytes(maxQueuedBytes.value);
    *jobGapMs = gap.ms;
    m_engines.setReceiptPauseMs(receiptPause.ms);
    m_engines.setPrintSettings(printSettings);
}

void TPrintThread::postToMainThread(std::function<void()> call)
{
    // Events posted to one object from one thread arrive in order; the worker's own log lines
    // and replies therefore keep the order the job made them in.
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

void TPrintThread::postLog(const QString& line)
{
    postToMainThread([this, line] {
        if (m_doAddLogsCallBackProcedure)
            m_doAddLogsCallBackProcedure(line);
    });
}

std::optional<ResultCode> TPrintThread::runJob(const TClientPrintData& job, const TKqLanguage& lng)
{
    QString lastLine;
    const TJobLog addLog = [this, &lastLine](const QString& line) {
        lastLine = line;
        postLog(line);
    };
    if (!job.Refusal.isEmpty()) {
        addLog(job.Refusal);
        answer(job, ResultCode::NothingPrinted);
        return ResultCode::NothingPrinted;
    }
    const bool journaled = m_jobWatcher && job.JournalSeq > 0;
    if (journaled) {
        if (const std::optional<ResultCode> settled = m_jobWatcher->starting(job, m_engines)) {
            answer(job, *settled);
            return settled;
        }
    }
    std::optional<ResultCode> result;
    try {
        result = RunPrintJob(m_engines, job.IP, job.Document, job.ReceiveData, lng, addLog, m_pageOutput);
    } catch (const std::exception& error) {
        // The job's own guard catches layout and printing errors; this one keeps the worker
        // alive and the client answered if anything escapes it.
        addLog(QStringLiteral("[%1]%2/%3: %4")
                   .arg(LogTimeStamp(), job.IP, job.Document, QString::fromLocal8Bit(error.what())));
        result = ResultCode::NothingPrinted;
    }
    if (journaled)
        m_jobWatcher->finished(job, result.value_or(ResultCode::NothingPrinted), m_engines, lastLine);
    if (result)
        answer(job, *result);
    return result;
}

void TPrintThread::answer(const TClientPrintData& job, ResultCode result)
{
    if (job.ClientId.isEmpty())
        postReply(job.Guid, result);
}

void TPrintThread::postReply(const QString& guid, ResultCode result)
{
    postToMainThread([this, guid, text = resultText(result)] {
        if (m_doSendDataCallBackProcedure)
            m_doSendDataCallBackProcedure(guid, text);
    });
}
