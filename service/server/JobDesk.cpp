/*
 * Accepts print jobs, writes them to a journal, hands them to the print worker and tells the
 * connections that follow them how they fare. open() comes first: it opens the journal, connects
 * the CUPS follower, registers with the worker and then recovers what an earlier run left
 * unfinished. The worker calls starting() before and finished() after a job; both write the
 * journal directly but pass logging and events to this object's thread. Later news from CUPS
 * arrives through the follower's signals. A job that cannot reach CUPS sits in m_waitingForCups
 * until releaseWaiting() or a cancel takes it out.
 */
#include "service/server/JobDesk.h"

#include "service/core/AppPaths.h"
#include "service/core/LogTimeStamp.h"
#include "service/core/ServiceConfig.h"
#include "service/delivery/JobWhereabouts.h"
#include "service/engines/Endpoints.h"
#include "service/engines/PrinterChoice.h"
#include "service/engines/CupsLookup.h"
#include "service/server/CupsJobFollower.h"
#include "service/server/HttpPages.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <cups/ipp.h>

#include <exception>

namespace {
// httpAnswer() strips this by its size to get the id out of /jobs/ID/reprint.
const QByteArray kReprintSuffix = QByteArrayLiteral("/reprint");

// Accepted jobs between two prunes of the journal; it is also pruned at each start.
constexpr int kPruneEveryJobs = 1000;

const QString kStoppedBeforeStart = QStringLiteral("the service stopped before this job started");
const QString kInterrupted =
    QStringLiteral("the service ended before this job was answered; it is not printed again on its own");

// The Guid of a job that waited for CUPS and is sent again (TPrintThread::resume), and of one the
// journal queued itself (recovered at start, or lost by CUPS and sent again): none is a
// connection's, and each may wait for CUPS as a job with an id does.
const QString kWaitedGuid = QStringLiteral("cups-wait-");
// cupsLost() and recover() also spell this prefix out in their own literals. If they differ,
// waitsForCups() no longer recognises a job without an id that was sent again.
const QString kJournalGuid = QStringLiteral("journal-");

// A job that cannot reach CUPS waits for it, instead of failing, when a page follows it by id or
// when nobody waits for its answer any more (one CUPS lost after it was answered). Jobs of the
// old endpoints keep their answer at once.
bool waitsForCups(const TClientPrintData& job)
{
    // An old-endpoint job with its connection's Guid gives false and fails at once when CUPS is
    // away. The same job sent again as "journal-57" gives true, because its page has already had
    // an answer.
    return !job.ClientId.isEmpty() || job.Guid.startsWith(kWaitedGuid) || job.Guid.startsWith(kJournalGuid);
}

QString waitMessage(const QString& why)
{
    return QStringLiteral("CUPS cannot be reached (%1); the job waits and is sent when it answers").arg(why);
}

QString journalProblem(const QString& why)
{
    return QStringLiteral("the job journal could not be written (%1); the job was not accepted").arg(why);
}

// Why the worker's queue did not take a job, for its event and the journal.
QString queueRefusal(const QString& why)
{
    return why.isEmpty() ? QStringLiteral("too many jobs of this connection are waiting ([Limits] MaxQueuedJobs)")
                         : why;
}

// The job's printer and where its page went, from the engine that ran it.
template <typename Engine>
void readPlace(Engine& engine, JobChange* change)
{
    // Only the choice of the printer may throw here; the place of the page is read after the try
    // block, so it is filled in even when no printer is known.
    try {
        change->printer = engine.printerChoice().printerName();
    } catch (const std::exception&) {
        // No printer could be chosen: the job failed for that reason, which the message says.
    }
    change->spoolRef = engine.lastPrinted();
}
}   // namespace

// Nothing is opened yet. Until open() succeeds m_follower is null, which is why its uses outside
// open() test it first.
JobDesk::JobDesk(TPrintThread* worker, SendText send, LogLine log, QObject* parent)
    : QObject(parent)
    , m_worker(worker)
    , m_send(std::move(send))
    , m_log(std::move(log))
{}

JobDesk::~JobDesk() = default;

void JobDesk::follow(qint64 seq, const QString& spoolRef, bool seenInCups)
{
    // The marker is the one starting() gives to the engine, so the follower looks for the job
    // under the same mark it was printed with.
    if (m_follower)
        m_follower->follow(seq, m_journal.marker(seq), spoolRef, seenInCups);
}

// Turns a job that could not reach CUPS into a waiting one. It is called from recover() as well as
// from starting() and finished(), so logging goes through invokeMethod() and the change through
// changeFromWorker().
void JobDesk::park(const TClientPrintData& job, const QString& why, const QString& printer)
{
    // Entered in the list before the row says Held: cancelWaiting() needs both, and would find
    // nothing to take back if a page cancelled in between.
    m_waitingForCups.park(job.JournalSeq, why);
    const QString message = waitMessage(why);
    changeFromWorker(job.JournalSeq, {JobState::Held, {}, message, printer, {}});
    // publishRecord() neither logs nor sends anything for a job without an id, so its line is
    // written here.
    if (job.ClientId.isEmpty())
        QMetaObject::invokeMethod(this, [this, ip = job.IP, document = job.Document, message] {
            m_log(QStringLiteral("[%1]%2/%3: %4").arg(LogTimeStamp(), ip, document, message));
        });
    // The follower later reports this job through cupsAnswers, with its place if CUPS turned out
    // to have it, and that leads to releaseWaiting().
    if (m_follower)
        m_follower->awaitCups(job.JournalSeq, m_journal.marker(job.JournalSeq));
}

// Ends the wait once CUPS answers. Jobs in found had reached CUPS and are only settled; those in
// resend go back to the worker with the text from the journal. In both cases the wait list decides
// whether a job is still waiting, so a job cancelled meanwhile is left alone.
void JobDesk::releaseWaiting(const QList<qint64>& resend, const QList<std::pair<qint64, JobPlace>>& found)
{
    int reached = 0;
    for (const auto& [seq, place] : found) {
        // Taken back by a cancel meanwhile: the page was told, and so is the log.
        if (!m_waitingForCups.takeBack(seq))
            continue;
        ++reached;
        // A completed job is finished at once; any other is recorded as spooled and followed until
        // CUPS reports its end.
        const bool completed = place.cupsState == IPP_JSTATE_COMPLETED;
        m_journal.change(seq,
                         {completed ? JobState::Printed : JobState::Spooled, resultText(ResultCode::Printed), {},
                          place.printer, place.spoolRef},
                         nullptr);
        m_log(QStringLiteral("[%1] Job %2 had reached CUPS before it went away (CUPS job %3); it is not sent again")
                  .arg(LogTimeStamp(), m_journal.marker(seq), place.spoolRef));
        publish(seq);
        if (!completed)
            follow(seq, place.spoolRef);
    }
    QHash<qint64, TClientPrintData> jobs;
    QList<qint64> sendable;
    for (const qint64 seq : resend) {
        const std::optional<JobRecord> row = m_journal.find(seq);
        if (!row || row->text.isEmpty()) {
            // Only a finished job loses its text; without one nothing can be sent.
            if (m_waitingForCups.takeBack(seq) && row) {
                // The row would otherwise stay Held although nothing waits for it any more, so it
                // is closed as failed and its page is told.
                m_journal.change(seq,
                                 {JobState::Failed, resultText(ResultCode::NothingPrinted),
                                  QStringLiteral("the job journal no longer has the text of this job"), {}, {}},
                                 nullptr);
                publish(seq);
            }
            continue;
        }
        // For job 42 the Guid becomes "cups-wait-42". starting() knows the prefix, takes the job's
        // turn from the wait list and does not search CUPS a second time. The port is empty
        // because no connection belongs to the job.
        jobs.insert(seq, TClientPrintData{row->ip, QString(), kWaitedGuid + QString::number(seq), row->document,
                                          row->text, seq, row->clientId, QString()});
        sendable << seq;
    }
    // The wait list chooses among the sendable jobs and names them to the callback, which resumes
    // just those, in the order given. The map is needed because the list knows only sequence
    // numbers.
    const QList<qint64> released = m_waitingForCups.release(sendable, [&](const QList<qint64>& seqs) {
        QList<TClientPrintData> list;
        list.reserve(seqs.size());
        for (const qint64 seq : seqs)
            list << jobs.value(seq);
        m_worker->resume(list);
    });
    if (reached + released.size() > 0)
        m_log(QStringLiteral("[%1] CUPS answers again: %2 jobs that waited for it are sent now, %3 had reached it")
                  .arg(LogTimeStamp())
                  .arg(released.size())
                  .arg(reached));
}

// There are three outcomes: true means cancelled and written; false with an empty *error means the
// job was not waiting, so the caller goes on with its other checks; false with *error set means
// the journal refused the change and the job waits on.
bool JobDesk::cancelWaiting(const JobRecord& row, QString* error)
{
    if (row.state != JobState::Held)
        return false;
    // Taken out of the list before the journal is written, so that releaseWaiting() cannot send
    // the job while its cancel is being recorded. The reason is kept in order to park it again on
    // failure.
    const std::optional<QString> why = m_waitingForCups.takeBack(row.seq);
    if (!why)
        return false;
    if (!m_journal.change(row.seq, {JobState::Cancelled, {}, {}, row.printer, {}}, error, true)) {
        // Not written: it waits on, as the journal still says.
        m_waitingForCups.park(row.seq, *why);
        if (m_follower)
            m_follower->awaitCups(row.seq, m_journal.marker(row.seq));
        return false;
    }
    return true;
}

// The fate of the job is unknown here, so it stays Spooled with its earlier result and gains an
// explanation. Journal and log are updated; no event goes to the page.
void JobDesk::cupsForgot(qint64 seq, const QString& spoolRef)
{
    const std::optional<JobRecord> row = m_journal.find(seq);
    if (!row)
        return;
    const QString message = QStringLiteral("CUPS keeps no record of its job %1 any more; it ended while the service "
                                           "was not following it, so it is not sent again")
                                .arg(spoolRef);
    m_journal.change(seq, {JobState::Spooled, row->result, message, row->printer, spoolRef}, nullptr);
    m_log(QStringLiteral("[%1] Job %2: %3").arg(LogTimeStamp(), m_journal.marker(seq), message));
}

// Carries a state reported by CUPS into the journal and on to the page. Printer and spool
// reference are copied from the row, since the change would otherwise write them empty.
void JobDesk::cupsMoved(qint64 seq, JobState state, const QString& message)
{
    const std::optional<JobRecord> row = m_journal.find(seq);
    if (!row)
        return;
    // A held job has no result yet, because it may still print or fail; Failed gives
    // NothingPrinted, and the remaining states count as Printed.
    const QString result = state == JobState::Failed  ? resultText(ResultCode::NothingPrinted)
                           : state == JobState::Held ? QString()
                                                     : resultText(ResultCode::Printed);
    QString error;
    if (!m_journal.change(seq, {state, result, message, row->printer, row->spoolRef}, &error))
        m_log(QStringLiteral("[%1] The job journal could not be written: %2").arg(LogTimeStamp(), error));
    // Jobs without an id get their log line here, the others get theirs in publishRecord().
    if (row->clientId.isEmpty())
        m_log(QStringLiteral("[%1]%2/%3: CUPS job %4 %5%6")
                  .arg(LogTimeStamp(), row->ip, row->document, row->spoolRef, jobStateName(state),
                       message.isEmpty() ? QString() : QStringLiteral(": ") + message));
    publish(seq);
}

// Sends a job again that CUPS dropped without ever reporting it completed. This needs the text in
// the journal; without it the job can only be marked failed.
void JobDesk::cupsLost(qint64 seq, const QString& spoolRef)
{
    const std::optional<JobRecord> row = m_journal.find(seq);
    if (!row)
        return;
    const QString who = row->clientId.isEmpty() ? QStringLiteral("%1/%2: job").arg(row->ip, row->document)
                                                : QStringLiteral("%1/jobs: job \"%2\"").arg(row->ip, row->clientId);
    if (row->text.isEmpty()) {
        const QString message =
            QStringLiteral("CUPS lost its job %1 before printing it, and the journal no longer has the text to send "
                           "it again")
                .arg(spoolRef);
        m_journal.change(seq, {JobState::Failed, resultText(ResultCode::NothingPrinted), message, row->printer, spoolRef},
                         nullptr);
        m_log(QStringLiteral("[%1]%2: %3").arg(LogTimeStamp(), who, message));
        publish(seq);
        return;
    }
    m_log(QStringLiteral("[%1]%2: CUPS no longer has its job %3 and never reported it completed; it is sent again")
              .arg(LogTimeStamp(), who, spoolRef));
    // Written before the job is queued: afterwards this change could overwrite the Printing that
    // starting() records. The old printer and spool reference are cleared because they name a CUPS
    // job that is gone.
    m_journal.change(seq, {JobState::Queued, {}, {}, {}, {}}, nullptr);
    const TClientPrintData job{row->ip,       QString(), QStringLiteral("journal-%1").arg(seq),
                               row->document, row->text, seq,
                               row->clientId, QString()};
    QString refusedWhy;
    // A full or closed queue must not leave the row Queued, since nothing would work on it during
    // this run.
    if (!m_worker->doEnqueue(job, &refusedWhy))
        m_journal.change(seq, {JobState::Failed, resultText(ResultCode::NothingPrinted), queueRefusal(refusedWhy), {}, {}},
                         nullptr);
    // Reads the row afresh, so one call covers both the queued and the refused job.
    publish(seq);
}

QString JobDesk::logPrefix(const QString& ip) const
{
    return QStringLiteral("[%1]%2/jobs: ").arg(LogTimeStamp(), ip);
}

// An empty path means jobs.sqlite in the configuration directory. If the journal cannot be opened,
// there is no follower and no watcher: old-endpoint jobs go straight to the worker, while print()
// turns requests with ids down.
void JobDesk::open(const QString& path)
{
    const QString file = path.isEmpty() ? ConfigDir() + QStringLiteral("/jobs.sqlite") : path;
    QStringList lines;
    QString error;
    const bool opened = m_journal.open(file, &lines, &error);
    // The journal may have something to report whether or not it opened, so its lines are logged
    // before the result is looked at.
    for (const QString& line : lines)
        m_log(QStringLiteral("[%1] %2").arg(LogTimeStamp(), line));
    if (!opened) {
        m_log(QStringLiteral("[%1] The job journal %2 cannot be opened (%3): jobs print, but are not written down "
                             "and /jobs refuses them")
                  .arg(LogTimeStamp(), file, error));
        return;
    }
    m_follower = std::make_unique<CupsJobFollower>(TServiceConfig().cupsTimeoutMs().ms);
    connect(m_follower.get(), &CupsJobFollower::moved, this, &JobDesk::cupsMoved);
    connect(m_follower.get(), &CupsJobFollower::vanished, this, &JobDesk::cupsLost);
    connect(m_follower.get(), &CupsJobFollower::forgotten, this, &JobDesk::cupsForgot);
    // The follower reports all waiting jobs in one list; those with a place are settled, those
    // without one are sent again.
    connect(m_follower.get(), &CupsJobFollower::cupsAnswers, this,
            [this](const QList<CupsJobFollower::WaitedJob>& jobs) {
                QList<qint64> resend;
                QList<std::pair<qint64, JobPlace>> found;
                for (const CupsJobFollower::WaitedJob& job : jobs) {
                    if (job.place)
                        found.append({job.seq, *job.place});
                    else
                        resend << job.seq;
                }
                releaseWaiting(resend, found);
            });
    // Must come before recover(), which already queues jobs: the worker has to call starting() for
    // them, or they would print without being marked first.
    m_worker->setJobWatcher(this);
    recover();
    prune();
}

// Settles what the previous run left behind. Each unfinished row takes one of four ways: found at
// a printer, it is recorded as spooled or printed; without an id, it is marked interrupted;
// possibly in a CUPS that cannot be asked, it is parked; otherwise it is queued again. The search
// by marker comes first because a job that is found must not print twice.
void JobDesk::recover()
{
    // Read first: the unfinished jobs settled below as spooled are followed on from there.
    const QList<JobRecord> spooled = m_journal.spooledInCups();
    // The false says that this run has not yet seen the job in CUPS itself.
    for (const JobRecord& row : spooled)
        follow(row.seq, row.spoolRef, false);
    if (!spooled.isEmpty())
        m_log(QStringLiteral("[%1] Job journal: %2 jobs spooled to CUPS are followed there again")
                  .arg(LogTimeStamp())
                  .arg(spooled.size()));
    const QList<JobRecord> rows = m_journal.unfinished();
    if (rows.isEmpty())
        return;
    // A crash of the service keeps every change written; only a job marked printing may have
    // reached its printer unseen. After a reboot the last changes may be lost: ask for all.
    // A held job is in a CUPS queue too.
    const auto inCups = [](const JobRecord& row) {
        return row.state == JobState::Printing || row.state == JobState::Held;
    };
    // CUPS can take its full timeout to answer, so it is asked only when a row might be there: one
    // printing or held, or any row after a reboot. Rows that are merely queued after a crash need
    // no search.
    const bool anyPrinting = std::any_of(rows.cbegin(), rows.cend(), inCups);
    const TServiceConfig config;
    JobWhereabouts where;
    if (anyPrinting || m_journal.rebooted())
        where = FindJournaledJobs(m_journal, config.pdfOutputDir(), true, config.cupsTimeoutMs().ms);
    int resumed = 0;
    int interrupted = 0;
    int settled = 0;
    int waiting = 0;
    for (const JobRecord& row : rows) {
        const bool mayBeLost = inCups(row) || m_journal.rebooted();
        if (const auto place = where.found.constFind(row.seq); place != where.found.cend()) {
            const bool completed = place->cupsState == IPP_JSTATE_COMPLETED;
            m_journal.change(row.seq,
                             {completed ? JobState::Printed : JobState::Spooled, resultText(ResultCode::Printed), {},
                              place->printer, place->spoolRef},
                             nullptr);
            // A place without a CUPS job state gives the follower nothing to watch, and a
            // completed job has nothing more to report.
            if (place->cupsState > 0 && !completed)
                follow(row.seq, place->spoolRef);
            ++settled;
        } else if (row.clientId.isEmpty()) {
            // Such a job has no id under which its page could ask again, and the connection that
            // sent it is gone, so printing it now would surprise whoever has already repeated it.
            m_journal.change(
                row.seq, {JobState::Interrupted, resultText(ResultCode::NothingPrinted), kInterrupted, row.printer, {}},
                nullptr);
            ++interrupted;
        } else if (inCups(row) && !where.cupsAsked) {
            // It may be in CUPS, which cannot say: it waits until CUPS answers and is looked
            // for there before it is sent again.
            const TClientPrintData job{row.ip,       QString(), kJournalGuid + QString::number(row.seq),
                                       row.document, row.text,  row.seq,
                                       row.clientId, QString()};
            // The journal's printer is passed on, so the event still names the queue the job was
            // meant for.
            park(job, where.problem, row.printer);
            ++waiting;
        } else {
            // Not found, and CUPS answered: it never got there. Not asked: starting() asks again.
            if (row.state != JobState::Queued && (!mayBeLost || where.cupsAsked))
                m_journal.change(row.seq, {JobState::Queued, {}, {}, {}, {}}, nullptr);
            // A row that was Printing and that CUPS does not know has just been set back to
            // Queued, so starting() will not search for it again. A row that was Queued arrives
            // here unchanged.
            TClientPrintData job{row.ip,       QString(), QStringLiteral("journal-%1").arg(row.seq),
                                 row.document, row.text,  row.seq,
                                 row.clientId, QString()};
            QString refusedWhy;
            if (m_worker->doEnqueue(job, &refusedWhy))
                ++resumed;
            else
                m_journal.change(
                    row.seq,
                    {JobState::Failed, resultText(ResultCode::NothingPrinted), queueRefusal(refusedWhy), {}, {}},
                    nullptr);
        }
    }
    // A job the worker refused appears in none of these counts; its row says Failed and why.
    m_log(QStringLiteral("[%1] Job journal: %2 jobs resumed, %3 found spooled, %4 waiting for CUPS, %5 of the old "
                         "endpoints marked interrupted%6")
              .arg(LogTimeStamp())
              .arg(resumed)
              .arg(settled)
              .arg(waiting)
              .arg(interrupted)
              .arg(where.problem.isEmpty() ? QString() : QStringLiteral(" (CUPS: %1)").arg(where.problem)));
}

void JobDesk::prune()
{
    const TServiceConfig config;
    // The setting is in megabytes and the journal wants bytes: 50 becomes 52428800.
    m_journal.prune(int(config.keepDays().value), config.maxJournalMB().value * 1024 * 1024, journalNowMs());
    m_acceptedSincePrune = 0;
}

// Takes a job of the old endpoints, which carries no id. Requests for other documents, and jobs
// while no journal is open, pass to the worker unrecorded and so without a JournalSeq.
void JobDesk::enqueueOldJob(const QString& ip, const QString& port, const QString& guid, const QString& document,
                            const QString& origin, const QString& text)
{
    TClientPrintData job{ip, port, guid, document, text};
    if (!isPrintDocument(document) || !m_journal.isOpen()) {
        m_worker->doEnqueue(job);
        return;
    }
    JobRecord row;
    row.document = document;
    row.text = text;
    row.ip = ip;
    row.origin = origin;
    QString error;
    if (const std::optional<qint64> seq = m_journal.add(row, &error))
        job.JournalSeq = *seq;
    else
        job.Refusal = QStringLiteral("[%1]%2/%3: %4").arg(LogTimeStamp(), ip, document, journalProblem(error));
    // Queued either way: its answer keeps its place among the connection's answers.
    QString refusedWhy;
    // The row was written before the queue was asked, so a refusal has to close it; left Queued,
    // it would count as unfinished at the next start.
    if (!m_worker->doEnqueue(job, &refusedWhy) && job.JournalSeq > 0)
        m_journal.change(job.JournalSeq,
                         {JobState::Failed, resultText(ResultCode::NothingPrinted), queueRefusal(refusedWhy), {}, {}},
                         nullptr);
    if (++m_acceptedSincePrune >= kPruneEveryJobs)
        prune();
}

// Entry for one frame of a connection that talks about jobs by id. A frame that cannot be parsed
// is logged and answered with a failed event, and touches neither journal nor queue.
void JobDesk::takeFrame(const QString& guid, const QString& ip, const QString& port, const QString& origin,
                        const QString& frame)
{
    const ParsedJobRequest parsed = parseJobRequest(frame);
    if (!parsed.request) {
        m_log(logPrefix(ip) + QStringLiteral("request refused: ") + parsed.error.message);
        sendEvent(guid, failedRequestEvent(parsed.error));
        return;
    }
    const JobRequest& request = *parsed.request;
    switch (request.op) {
    case JobOp::Print:
        print(guid, ip, port, origin, request);
        return;
    case JobOp::Cancel:
        cancel(guid, request.id);
        return;
    case JobOp::Status:
        break;
    }
    // Subscribes even when the id is unknown: the page then hears of the job as soon as some
    // connection sends it.
    subscribe(guid, request.id);
    const std::optional<JobRecord> row = m_journal.findByClientId(request.id);
    sendEvent(guid, row ? eventOf(*row) : unknownEvent(request.id));
}

void JobDesk::refuseFrame(const QString& guid, const QString& frame, const QString& reason)
{
    const ParsedJobRequest parsed = parseJobRequest(frame);
    // The id is taken from whichever half of the parse result has it, so the page can match the
    // refusal to its job where the frame named one.
    const std::optional<QString> id = parsed.request ? std::optional<QString>(parsed.request->id) : parsed.error.id;
    sendEvent(guid, failedRequestEvent(JobRequestError{id, reason}));
}

// Accepts a job with an id: subscribe, look for a duplicate, write the journal, queue, then
// publish. The journal comes before the queue so that an accepted job survives a crash and
// starting() finds its row.
void JobDesk::print(const QString& guid, const QString& ip, const QString& port, const QString& origin,
                    const JobRequest& request)
{
    // Subscribed before any event is published, since publishRecord() reaches only the connections
    // already in m_followers.
    subscribe(guid, request.id);
    // This holds in whatever state the first job is, failed and cancelled included; to print again
    // the page needs a new id or a reprint.
    if (const std::optional<JobRecord> known = m_journal.findByClientId(request.id)) {
        // The same id never prints twice: the page hears where the first one stands.
        JobEvent event = eventOf(*known);
        event.duplicate = true;
        sendEvent(guid, event);
        return;
    }
    JobRecord row;
    row.clientId = request.id;
    row.document = request.document;
    row.text = request.text;
    row.copies = request.copies;
    row.confirm = request.confirm;
    row.ip = ip;
    row.origin = origin;
    // Stands as the reason when the journal is closed and add() is never called.
    QString error = QStringLiteral("no job journal is open");
    const std::optional<qint64> seq = m_journal.isOpen() ? m_journal.add(row, &error) : std::nullopt;
    if (!seq) {
        const QString message = journalProblem(error);
        m_log(logPrefix(ip) + QStringLiteral("job \"%1\": %2").arg(request.id, message));
        sendEvent(guid, failedRequestEvent(JobRequestError{request.id, message}));
        return;
    }
    const TClientPrintData job{ip, port, guid, request.document, request.text, *seq, request.id, QString()};
    // Read before the worker can take the job, so that its page hears "queued" first.
    const std::optional<JobRecord> accepted = m_journal.find(*seq);
    QString refusedWhy;
    if (!m_worker->doEnqueue(job, &refusedWhy)) {
        m_journal.change(*seq,
                         {JobState::Failed, resultText(ResultCode::NothingPrinted), queueRefusal(refusedWhy), {}, {}},
                         nullptr);
        // Tells every follower of the refusal instead of the queued state, which this job never
        // reached in the worker.
        publish(*seq);
    } else if (accepted) {
        publishRecord(*accepted);
    }
    if (++m_acceptedSincePrune >= kPruneEveryJobs)
        prune();
}

// Tries the wait list first, then the queue. If the job has gone too far, the asking connection
// alone is sent its present state, which tells the page that the cancel had no effect.
void JobDesk::cancel(const QString& guid, const QString& id)
{
    subscribe(guid, id);
    const std::optional<JobRecord> row = m_journal.findByClientId(id);
    if (!row) {
        sendEvent(guid, unknownEvent(id));
        return;
    }
    // Only a job not yet started, or waiting for CUPS, can be taken back; any other hears where
    // it stands.
    QString error;
    if (cancelWaiting(*row, &error)) {
        publish(row->seq);
        return;
    }
    // Distinguishes a waiting job whose cancel could not be written from one that was not waiting;
    // only the latter may go on to the queue check below.
    if (!error.isEmpty()) {
        JobEvent event = eventOf(*row);
        event.message = QStringLiteral("the cancel could not be written to the job journal (%1)").arg(error);
        sendEvent(guid, event);
        return;
    }
    // The job is not removed from the worker's queue. starting() later finds the Cancelled row and
    // skips it, so the journal entry is what stops the print.
    if (row->state == JobState::Queued &&
        !m_journal.change(row->seq, {JobState::Cancelled, {}, {}, row->printer, {}}, &error, true)) {
        JobEvent event = eventOf(*row);
        event.message = QStringLiteral("the cancel could not be written to the job journal (%1)").arg(error);
        sendEvent(guid, event);
        return;
    }
    // publish() reads the row again, so all followers hear what the journal now holds and not the
    // copy read above.
    if (row->state == JobState::Queued)
        publish(row->seq);
    else
        sendEvent(guid, eventOf(*row));
}

// The two maps mirror each other: by id to find whom to tell, by connection to clean up when it
// closes. They hold sets, so asking repeatedly does not lead to repeated events.
void JobDesk::subscribe(const QString& guid, const QString& id)
{
    m_followers[id].insert(guid);
    m_followed[guid].insert(id);
}

void JobDesk::connectionClosed(const QString& guid)
{
    // Taking the set out removes the connection's own entry; the loop then removes it from each
    // job it followed.
    const QSet<QString> ids = m_followed.take(guid);
    for (const QString& id : ids) {
        auto followers = m_followers.find(id);
        if (followers == m_followers.end())
            continue;
        followers->remove(guid);
        // An id without followers is erased, or the map would grow with every job ever followed.
        if (followers->isEmpty())
            m_followers.erase(followers);
    }
}

void JobDesk::sendEvent(const QString& guid, const JobEvent& event)
{
    m_send(guid, QString::fromUtf8(eventText(event)));
}

// With a change given, the event shows the state as of that change and not what the journal holds
// by now. If the worker goes from Printing to Spooled before this runs, the page still hears both
// in order. Without one, the journal's row is sent as it stands.
void JobDesk::publish(qint64 seq, const std::optional<JobChange>& as)
{
    std::optional<JobRecord> row = m_journal.find(seq);
    if (!row)
        return;
    if (as) {
        row->state = as->state;
        row->result = as->result;
        row->message = as->message;
        // An empty printer in the change means that it is not known yet, so the one in the row is
        // kept.
        if (!as->printer.isEmpty())
            row->printer = as->printer;
    }
    publishRecord(*row);
}

void JobDesk::publishRecord(const JobRecord& row)
{
    if (row.clientId.isEmpty())
        return;
    const JobEvent event = eventOf(row);
    m_log(logPrefix(row.ip) + QStringLiteral("job \"%1\" %2%3")
                                  .arg(row.clientId, jobStateName(event.state),
                                       event.message.isEmpty() ? QString() : QStringLiteral(": ") + event.message));
    const auto followers = m_followers.constFind(row.clientId);
    // A job nobody follows has been logged by now; only the sending is left out.
    if (followers == m_followers.cend())
        return;
    for (const QString& guid : *followers)
        sendEvent(guid, event);
}

// Writes the change in the calling thread and leaves the event to this object's thread, where
// m_followers and m_send are used. invokeMethod() queues the call when it comes from another
// thread and runs it directly when it comes from this one, as for a job parked by recover().
void JobDesk::changeFromWorker(qint64 seq, const JobChange& change)
{
    QString error;
    if (!m_journal.change(seq, change, &error))
        QMetaObject::invokeMethod(this, [this, error] {
            m_log(QStringLiteral("[%1] The job journal could not be written: %2").arg(LogTimeStamp(), error));
        });
    QMetaObject::invokeMethod(this, [this, seq, change] { publish(seq, change); });
}

// Decides just before printing whether the job may run. An empty result lets the engine go ahead;
// a ResultCode ends the turn without printing. NothingPrinted is also returned for a job that
// merely waits on, so the state in the journal, not this code, tells what became of it.
std::optional<ResultCode> JobDesk::starting(const TClientPrintData& job, TJobEngines& engines)
{
    const std::optional<JobRecord> row = m_journal.find(job.JournalSeq);
    // This is where a cancel takes effect for a job that was already in the worker's queue.
    if (row && row->state == JobState::Cancelled)
        return ResultCode::NothingPrinted;
    const bool canWait = waitsForCups(job);
    // A job that waited for CUPS was looked for there when CUPS answered again.
    const bool waited = job.Guid.startsWith(kWaitedGuid);
    if (waited) {
        // The wait list is asked again because things may have changed since the release: the job
        // may have been cancelled, or CUPS may be gone once more.
        switch (m_waitingForCups.startTurn(job.JournalSeq)) {
        case CupsWaitList::Turn::Go:
            break;
        case CupsWaitList::Turn::Cancelled:
            return ResultCode::NothingPrinted;
        case CupsWaitList::Turn::WaitAgain:
            // CUPS went away again before its turn: it waits on, behind the jobs before it.
            if (m_follower)
                m_follower->awaitCups(job.JournalSeq, m_journal.marker(job.JournalSeq));
            return ResultCode::NothingPrinted;
        }
    }
    const TPrintSettings& settings = engines.receiptHelper.printerChoice().printSettings();
    if (!waited && row && (row->state == JobState::Printing || row->state == JobState::Held)) {
        // Left printing by a run that ended while CUPS could not be asked: ask now, once.
        const JobWhereabouts where = FindJournaledJobs(m_journal, settings.pdfFolder, true, settings.cupsTimeoutMs);
        // The earlier run did hand it over, so it is recorded as spooled and reported as printed,
        // and no second page comes out.
        if (const auto place = where.found.constFind(job.JournalSeq); place != where.found.cend()) {
            changeFromWorker(job.JournalSeq,
                             {JobState::Spooled, resultText(ResultCode::Printed), {}, place->printer, place->spoolRef});
            return ResultCode::Printed;
        }
        // Not knowing is treated as maybe printed: the job waits for an answer from CUPS if it
        // can, and otherwise fails below. Only a clear "not there" lets it continue to printing.
        if (!where.cupsAsked && canWait) {
            park(job, where.problem, row->printer);
            return ResultCode::NothingPrinted;
        }
        if (!where.cupsAsked) {
            changeFromWorker(job.JournalSeq,
                             {JobState::Failed,
                              resultText(ResultCode::NothingPrinted),
                              QStringLiteral("CUPS cannot be asked whether this job reached its printer before the "
                                             "service ended (%1); it is not printed again, so as not to print it "
                                             "twice")
                                  .arg(where.problem),
                              {},
                              {}});
            return ResultCode::NothingPrinted;
        }
    }
    QString error;
    // The mark must be in the journal before the engine runs, because after a crash it is the one
    // sign that the page may already be out.
    if (!m_journal.change(job.JournalSeq, {JobState::Printing, {}, {}, {}, {}}, &error)) {
        // Printed without the mark, a crash could print it again: it is refused instead.
        const QString message = QStringLiteral("the job journal could not be written (%1); not printed").arg(error);
        QMetaObject::invokeMethod(this, [this, ip = job.IP, message] { m_log(logPrefix(ip) + message); });
        // The journal cannot be relied on for this event, so it is built from the id alone and
        // sent to the followers directly, without publish().
        if (!job.ClientId.isEmpty())
            QMetaObject::invokeMethod(this, [this, id = job.ClientId, message] {
                JobEvent event = failedRequestEvent(JobRequestError{id, message});
                for (const QString& follower : m_followers.value(id))
                    sendEvent(follower, event);
            });
        return ResultCode::NothingPrinted;
    }
    QMetaObject::invokeMethod(this, [this, seq = job.JournalSeq] { publish(seq, JobChange{JobState::Printing, {}, {}, {}, {}}); });
    // Given to the engine before it prints, so that the job can be recognised in CUPS later. This
    // and the two settings after it stay in force until finished() clears them.
    engines.setJobMarker(m_journal.marker(job.JournalSeq));
    // While jobs wait for CUPS, one for a CUPS queue waits behind them without trying.
    engines.setCupsAway(canWait ? m_waitingForCups.awayWhy() : QString());
    // One copy is left to the printer's own Copies setting, as a job of the old endpoints is.
    engines.setJobCopies(row && row->copies > 1 ? row->copies : 0);
    return std::nullopt;
}

// Records how a job ended, or parks it when CUPS was the only obstacle. The printer is read from
// the helper that handled this kind of document.
void JobDesk::finished(const TClientPrintData& job, ResultCode result, TJobEngines& engines, const QString& lastLogLine)
{
    // The engines serve the next job too, so marker, copies and the CUPS notice of this one are
    // cleared before anything can return.
    engines.setJobMarker(QString());
    engines.setJobCopies(0);
    engines.setCupsAway(QString());
    // All three must hold: nothing was printed, the engine names CUPS as unreachable, and nobody
    // needs an immediate answer. A job with a connection still waiting falls through and fails.
    if (result != ResultCode::Printed && !engines.cupsUnreachable.isEmpty() && waitsForCups(job)) {
        JobChange place;
        if (endpointFor(job.Document).job == PrintJobKind::Ticket)
            readPlace(engines.ticketHelper, &place);
        else
            readPlace(engines.receiptHelper, &place);
        park(job, engines.cupsUnreachable, place.printer);
        return;
    }
    JobChange change;
    change.result = resultText(result);
    // Printed by the engine means only handed over, so the row says Spooled; the final state comes
    // from CUPS through cupsMoved().
    change.state = result == ResultCode::Printed ? JobState::Spooled : JobState::Failed;
    if (endpointFor(job.Document).job == PrintJobKind::Ticket)
        readPlace(engines.ticketHelper, &change);
    else
        readPlace(engines.receiptHelper, &change);
    if (change.state == JobState::Failed)
        change.message = lastLogLine;
    // A fallback printer took the job: its CUPS job names the queue that printed.
    const std::optional<std::pair<QString, int>> cupsJob = ParseCupsJobRef(change.spoolRef);
    if (cupsJob && change.state == JobState::Spooled)
        change.printer = cupsJob->first;
    // Written before the job is followed, because cupsMoved() copies printer and spool reference
    // from the row and has to find them there.
    changeFromWorker(job.JournalSeq, change);
    if (cupsJob && change.state == JobState::Spooled)
        follow(job.JournalSeq, change.spoolRef);
}

// Called with the jobs the worker never began. Old-endpoint jobs are closed and answered, as their
// pages wait for exactly one reply and nothing resumes them later.
void JobDesk::answerUnstarted(const QList<TClientPrintData>& jobs)
{
    for (const TClientPrintData& job : jobs) {
        // Jobs with ids stay queued in the journal and resume at the next start.
        if (!job.ClientId.isEmpty() || !isPrintDocument(job.Document))
            continue;
        // A job that was never journaled has no sequence number, and so no row to close.
        if (job.JournalSeq > 0)
            m_journal.change(job.JournalSeq,
                             {JobState::Failed, resultText(ResultCode::NothingPrinted), kStoppedBeforeStart, {}, {}},
                             nullptr);
        m_log(QStringLiteral("[%1]%2/%3: %4").arg(LogTimeStamp(), job.IP, job.Document, kStoppedBeforeStart));
        // The old endpoints get the bare result text and not a JSON event.
        m_send(job.Guid, resultText(ResultCode::NothingPrinted));
    }
}

// Answers /jobs, /jobs/ID and /jobs/ID/reprint; nothing is returned for other paths, which leaves
// them to the caller. The peer and the origin are checked before any job is looked up, so a
// refused caller learns nothing about which ids exist.
std::optional<QByteArray> JobDesk::httpAnswer(const THttpRequestHead& request, bool localPeer, int serverPort)
{
    const QByteArray path = RequestPath(request.target);
    if (path != "/jobs" && !path.startsWith("/jobs/"))
        return std::nullopt;
    const QString origin = QString::fromUtf8(request.origin);
    if (!localPeer)
        return HttpTextResponse("403 Forbidden", "jobs are answered to this machine only", {});
    // Like the refusal above, this one is sent without an origin, hence without CORS headers, so a
    // script of the refused site cannot read it.
    if (TServiceConfig().originRules().verdictFor(origin, serverPort) != TOriginVerdict::Allowed)
        return HttpTextResponse("403 Forbidden",
                                "this site may not print here; see [Security] AllowedOrigins of config.ini", {});
    if (path.startsWith("/jobs/") && path.endsWith(kReprintSuffix)) {
        if (request.method != "POST")
            return HttpTextResponse("405 Method Not Allowed", "use POST to reprint a job", request.origin);
        // "/jobs/A%232/reprint" has 19 characters; less 6 in front and 8 behind, "A%232" remains
        // and decodes to "A#2". Ids of reprints contain "#", which a URL can only carry encoded.
        const QString id = QUrl::fromPercentEncoding(path.mid(6, path.size() - 6 - kReprintSuffix.size()));
        const std::optional<JobRecord> row = m_journal.findByClientId(id);
        if (!row)
            return HttpJsonResponse("404 Not Found", eventText(unknownEvent(id)), request.origin);
        const Reprint again = reprint(row->seq, origin);
        if (!again.event)
            return HttpTextResponse("409 Conflict", again.problem.toUtf8(), request.origin);
        return HttpJsonResponse("200 OK", eventText(*again.event), request.origin);
    }
    if (request.method != "GET")
        return HttpTextResponse("405 Method Not Allowed", "use GET", request.origin);
    if (path.startsWith("/jobs/")) {
        const QString id = QUrl::fromPercentEncoding(path.mid(6));
        const std::optional<JobRecord> row = m_journal.findByClientId(id);
        if (!row)
            return HttpJsonResponse("404 Not Found", eventText(unknownEvent(id)), request.origin);
        return HttpJsonResponse("200 OK", eventText(eventOf(*row)), request.origin);
    }
    const qsizetype query = request.target.indexOf('?');
    const QUrlQuery items(query < 0 ? QString() : QString::fromUtf8(request.target.mid(query + 1)));
    const QString since = items.queryItemValue(QStringLiteral("since"), QUrl::FullyDecoded);
    QDateTime from = QDateTime::fromString(since, Qt::ISODateWithMs);
    // Leaving since out is allowed and lists from the beginning; only a value that is present but
    // unreadable is refused.
    if (!since.isEmpty() && !from.isValid())
        return HttpTextResponse("400 Bad Request", "since must be an ISO 8601 time (2026-01-31T12:00:00Z)",
                                request.origin);
    QJsonArray list;
    // Jobs without an id are dropped after the limit has been applied, so the list can be shorter
    // than kMaxListedJobs even when more jobs match.
    for (const JobRecord& row : m_journal.changedSince(from.isValid() ? from.toMSecsSinceEpoch() : 0, kMaxListedJobs)) {
        if (row.clientId.isEmpty())
            continue;
        QJsonObject event = eventJson(eventOf(row));
        // Written in the ISO form that since is parsed with, so a page can send the latest time
        // back to ask for what is new.
        event.insert(QLatin1String("time"),
                     QDateTime::fromMSecsSinceEpoch(row.updatedMs, Qt::UTC).toString(Qt::ISODateWithMs));
        list.append(event);
    }
    return HttpJsonResponse("200 OK", QJsonDocument(list).toJson(QJsonDocument::Compact), request.origin);
}

// Prints an ended job once more as a new job with its own id and row; the old row stays as it is.
// The last member of the result is true only when the job does not exist, which sets that case
// apart from a refusal.
JobDesk::Reprint JobDesk::reprint(qint64 seq, const QString& origin)
{
    const std::optional<JobRecord> row = m_journal.find(seq);
    if (!row)
        return {std::nullopt, QStringLiteral("no such job in the job journal"), true};
    const QString name = row->clientId.isEmpty() ? QStringLiteral("job-%1").arg(seq) : row->clientId;
    // A job still under way could yet print by itself, so a reprint now might give two copies.
    if (!isFinalState(row->state))
        return {std::nullopt,
                QStringLiteral("job \"%1\" is still %2; it can be printed again once it has ended")
                    .arg(name, jobStateName(row->state)),
                false};
    if (row->text.isEmpty())
        return {std::nullopt,
                QStringLiteral("the text of job \"%1\" was pruned from the job journal ([Jobs] MaxJournalMB), so it "
                               "cannot be printed again")
                    .arg(name),
                false};
    // ID#2 for the first reprint, ID#3 for the next, whichever of them is reprinted.
    static const QRegularExpression kReprintNumber(QStringLiteral("#\\d+$"));
    // "A17" becomes "A17#2". Reprinting "A17#2" goes back to the base "A17", finds #2 taken and
    // gives "A17#3", not "A17#2#2". Job 57 without an id starts from "job-57".
    const QString base = QString(name).remove(kReprintNumber);
    QString id;
    // Ends at the first number not in the journal, or with an error once the id would exceed the
    // permitted length.
    for (int number = 2; id.isEmpty(); ++number) {
        const QString candidate = QStringLiteral("%1#%2").arg(base).arg(number);
        if (candidate.size() > kMaxClientIdLength)
            return {std::nullopt,
                    QStringLiteral("job \"%1\" cannot be printed again: its next id would be longer than %2 characters")
                        .arg(name)
                        .arg(kMaxClientIdLength),
                    false};
        if (!m_journal.findByClientId(candidate))
            id = candidate;
    }
    // The copy brings document, text, copies and address along; only the id changes, and the
    // origin when the caller has one.
    JobRecord again = *row;
    again.clientId = id;
    again.origin = origin.isEmpty() ? row->origin : origin;
    QString error;
    const std::optional<qint64> newSeq = m_journal.add(again, &error);
    if (!newSeq)
        return {std::nullopt, journalProblem(error), false};
    m_log(logPrefix(row->ip) + QStringLiteral("job \"%1\" is printed again as \"%2\"").arg(name, id));
    // Read before the worker can take it: the answer is the state it was accepted in.
    const std::optional<JobRecord> added = m_journal.find(*newSeq);
    if (!added)
        return {std::nullopt,
                QStringLiteral("the job journal could not be read back after job \"%1\" was added").arg(id), false};
    JobEvent accepted = eventOf(*added);
    // No connection has this Guid, so results reach pages through their subscription to the id.
    // Since the job has an id, it may wait for CUPS like any other.
    const TClientPrintData job{
        row->ip, QString(), QStringLiteral("reprint-%1").arg(*newSeq), row->document, row->text, *newSeq,
        id,      QString()};
    QString refusedWhy;
    if (!m_worker->doEnqueue(job, &refusedWhy))
        m_journal.change(*newSeq,
                         {JobState::Failed, resultText(ResultCode::NothingPrinted), queueRefusal(refusedWhy), {}, {}},
                         nullptr);
    publish(*newSeq);
    // Only a failure replaces the accepted state in the answer; if the worker has merely moved on,
    // the caller still gets the state at acceptance.
    if (const std::optional<JobRecord> refused = m_journal.find(*newSeq); refused && refused->state == JobState::Failed)
        accepted = eventOf(*refused);
    return {accepted, QString(), false};
}

// The counterpart of cancel() for a caller that knows the sequence number and wants a yes or no.
// *problem must be valid, as it is filled on every false; a successful cancel is published to the
// job's followers.
bool JobDesk::cancelQueued(qint64 seq, QString* problem)
{
    const std::optional<JobRecord> row = m_journal.find(seq);
    QString error;
    if (row && cancelWaiting(*row, &error)) {
        publish(seq);
        return true;
    }
    // The job was waiting but its cancel could not be written, so it waits on and must not be
    // reported as merely in the wrong state.
    if (!error.isEmpty()) {
        *problem = QStringLiteral("the cancel could not be written to the job journal (%1)").arg(error);
        return false;
    }
    if (!row || row->state != JobState::Queued) {
        *problem = row ? QStringLiteral("the job is %1; only a queued job, or one waiting for CUPS, can be cancelled")
                             .arg(jobStateName(row->state))
                       : QStringLiteral("no such job in the job journal");
        return false;
    }
    // As in cancel(), the worker keeps the job in its queue until starting() sees this row.
    if (!m_journal.change(seq, {JobState::Cancelled, {}, {}, row->printer, {}}, &error, true)) {
        *problem = QStringLiteral("the cancel could not be written to the job journal (%1)").arg(error);
        return false;
    }
    publish(seq);
    return true;
}
