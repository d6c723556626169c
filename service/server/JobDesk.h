#pragma once

#include "service/delivery/JobJournal.h"
#include "service/delivery/JobProtocol.h"
#include "service/delivery/JobWhereabouts.h"
#include "service/server/CupsWaitList.h"
#include "service/server/TPrintThread.h"

#include <memory>

#include <QHash>
#include <QObject>

#include <optional>
#include <QSet>
#include <QString>

#include <functional>
#include <utility>

class CupsJobFollower;
struct THttpRequestHead;

// The journal's side of the service, on the main thread: every print job is written to the
// journal before it is queued; the /jobs endpoint's requests (print, status, cancel) are
// answered here and each change of a job's state is sent to the connections that printed or
// asked about its id. On the worker's thread it marks each journaled job printing before it
// runs and spooled or failed after (TJobWatcher); a job spooled to CUPS is then followed there
// (CupsJobFollower) to printed, held or failed, and sent again when CUPS lost it. A job with an id
// that cannot reach CUPS is held and waits outside the worker's queue (CupsWaitList) until CUPS
// answers; it is then sent again in its order, unless CUPS turns out to have it after all. At
// start it settles what the last run left: jobs with ids resume in their order, jobs spooled to
// CUPS are followed again, jobs of the old endpoints that were not answered are marked
// interrupted.
class JobDesk : public QObject, public TJobWatcher
{
    Q_OBJECT

public:
    // sends text to the connection with that Guid; log takes finished log lines.
    using SendText = std::function<void(const QString& guid, const QString& text)>;
    using LogLine = std::function<void(const QString& line)>;
    JobDesk(TPrintThread* worker, SendText send, LogLine log, QObject* parent = nullptr);
    ~JobDesk() override;

    // Opens <config folder>/jobs.sqlite (or path) and queues what the last run left unfinished,
    // before the worker starts. Without a journal the service prints as before, and says so.
    void open(const QString& path = QString());
    bool hasJournal() const { return m_journal.isOpen(); }
    JobJournal& journal() { return m_journal; }

    // A job of the old endpoints: journaled, then queued. When the journal cannot take it, it
    // is queued to be answered -1 in its turn, with the reason in the log.
    void enqueueOldJob(const QString& ip, const QString& port, const QString& guid, const QString& document,
                       const QString& origin, const QString& text);
    // One frame of a /jobs connection whose origin may print.
    void takeFrame(const QString& guid, const QString& ip, const QString& port, const QString& origin,
                   const QString& frame);
    // A frame of a /jobs connection whose origin may not print.
    void refuseFrame(const QString& guid, const QString& frame, const QString& reason);
    void connectionClosed(const QString& guid);
    // GET /jobs/ID and GET /jobs?since=ISO-TIME, held to the origin rules as the service's
    // other answers; nothing for other targets.
    // POST /jobs/ID/reprint prints the job again (reprint()).
    std::optional<QByteArray> httpAnswer(const THttpRequestHead& request, bool localPeer, int serverPort);

    // A journaled job printed again under a new id: ID#2, ID#3, ... (a job of the old endpoints,
    // which has none, as job-SEQ#2, ...). Only a job that has ended; not one whose text was pruned.
    struct Reprint
    {
        std::optional<JobEvent> event;   // the new job's first event
        QString problem;                 // why not, when no event
        bool unknownJob = false;
    };
    Reprint reprint(qint64 seq, const QString& origin);
    // The window's Cancel: takes back a queued job (ids or not); false with why in *problem.
    bool cancelQueued(qint64 seq, QString* problem);
    // The worker has stopped: the jobs it did not start are answered (old endpoints: -1, "the
    // service stopped before this job started") or stay queued for the next start (ids).
    void answerUnstarted(const QList<TClientPrintData>& jobs);

    // TJobWatcher, on the worker's thread.
    std::optional<ResultCode> starting(const TClientPrintData& job, TJobEngines& engines) override;
    void finished(const TClientPrintData& job, ResultCode result, TJobEngines& engines,
                  const QString& lastLogLine) override;

    // Longest list GET /jobs?since= answers.
    static constexpr int kMaxListedJobs = 1000;

private:
    void recover();
    void print(const QString& guid, const QString& ip, const QString& port, const QString& origin,
               const JobRequest& request);
    void cancel(const QString& guid, const QString& id);
    void sendEvent(const QString& guid, const JobEvent& event);
    void subscribe(const QString& guid, const QString& id);
    // Sends the job's state to every connection that follows it (main thread): the state the
    // worker wrote when given, since the journal may already hold a later one by the time the
    // main thread comes to it; else the journal's latest.
    void publish(qint64 seq, const std::optional<JobChange>& as = std::nullopt);
    void publishRecord(const JobRecord& row);
    // From the worker: written to the journal, then published on the main thread.
    void changeFromWorker(qint64 seq, const JobChange& change);
    void prune();
    // From the follower, on the main thread.
    void cupsMoved(qint64 seq, JobState state, const QString& message);
    void cupsLost(qint64 seq, const QString& spoolRef);
    void cupsForgot(qint64 seq, const QString& spoolRef);
    void follow(qint64 seq, const QString& spoolRef, bool seenInCups = true);
    // The job could not reach CUPS: held, and it waits for CUPS (any thread).
    void park(const TClientPrintData& job, const QString& why, const QString& printer);
    // CUPS answers again: the waiting jobs it has are spooled, the others are sent again in order.
    void releaseWaiting(const QList<qint64>& resend, const QList<std::pair<qint64, JobPlace>>& found);
    // A cancel of a job that waits for CUPS; false when it is not waiting.
    bool cancelWaiting(const JobRecord& row, QString* error);
    QString logPrefix(const QString& ip) const;

    TPrintThread* m_worker;
    SendText m_send;
    LogLine m_log;
    JobJournal m_journal;
    QHash<QString, QSet<QString>> m_followers;   // by id: Guids of the connections that follow it
    QHash<QString, QSet<QString>> m_followed;    // by Guid: the ids it follows
    int m_acceptedSincePrune = 0;
    std::unique_ptr<CupsJobFollower> m_follower;   // made by open(), with the journal
    CupsWaitList m_waitingForCups;
};
