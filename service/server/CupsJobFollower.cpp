#include "service/server/CupsJobFollower.h"

#include "service/engines/CupsBackendTexts.h"
#include "service/engines/CupsLibrary.h"
#include "service/engines/CupsLookup.h"

#include <QStringList>
#include <QTimer>

#include <algorithm>

#include <cups/ipp.h>

namespace {
// Reasons a queue gives that keep its jobs from paper though it is not stopped (RFC 8011
// printer-state-reasons, with or without their -report, -warning or -error ending).
bool holdsJobs(const QString& reason)
{
    static const QStringList kHolding = {QStringLiteral("media-empty"), QStringLiteral("media-needed"),
                                         QStringLiteral("media-jam"),   QStringLiteral("offline"),
                                         QStringLiteral("cover-open"),  QStringLiteral("door-open")};
    if (reason.endsWith(QLatin1String("-error")))
        return true;
    QString base = reason;
    for (const char* ending : {"-report", "-warning"})
        if (base.endsWith(QLatin1String(ending)))
            base.chop(qsizetype(qstrlen(ending)));
    return kHolding.contains(base);
}

// Why the queue keeps its jobs now, as the event's message says it; empty when it does not.
QString holdingWhy(const QString& printer, const TCupsPrinterState& state)
{
    const QString reasons = state.reasons.join(QLatin1String(", "));
    if (state.stopped)
        return reasons.isEmpty() ? QStringLiteral("printer \"%1\": queue stopped").arg(printer)
                                 : QStringLiteral("printer \"%1\": queue stopped (%2)").arg(printer, reasons);
    if (std::any_of(state.reasons.cbegin(), state.reasons.cend(), holdsJobs))
        return QStringLiteral("printer \"%1\": %2").arg(printer, reasons);
    return QString();
}

// Why a queue with a job under way makes no headway: its backend's own words while it cannot
// reach the device (SaysDeviceUnreachable), or a reason that says so; empty when it does not
// say so.
QString notAnsweringCause(const TCupsPrinterState& state)
{
    if (!state.processing)
        return QString();
    const bool saysSo = SaysDeviceUnreachable(state.message);
    const bool reasonSays = std::any_of(state.reasons.cbegin(), state.reasons.cend(), [](const QString& reason) {
        return reason == QLatin1String("connecting-to-device") || reason.startsWith(QLatin1String("timed-out"));
    });
    if (saysSo || (reasonSays && !state.message.isEmpty()))
        return state.message;
    return reasonSays ? state.reasons.join(QLatin1String(", ")) : QString();
}

// The job's job-state-reasons ("job-hold-until-specified", ...), "none" left out; empty when
// CUPS gives none or cannot be asked.
QStringList jobStateReasons(const TCupsConnection& connection, int jobId)
{
    if (!connection.http() || connection.timedOut())
        return {};
    const TCupsLibrary& cups = *Cups();
    ipp_t* request = cups.ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, "ipp://localhost/");
    cups.ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups.cupsUser());
    static const char* const wanted[] = {"job-state-reasons"};
    cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr, wanted);
    connection.startStep();
    ipp_t* response = cups.cupsDoRequest(connection.http(), request, "/");
    QStringList reasons;
    if (cups.cupsLastError() <= IPP_STATUS_OK_CONFLICTING)
        if (ipp_attribute_t* list = cups.ippFindAttribute(response, "job-state-reasons", IPP_TAG_KEYWORD))
            for (int i = 0; i < cups.ippGetCount(list); ++i) {
                const QString word = QString::fromUtf8(cups.ippGetString(list, i, nullptr));
                if (word != QLatin1String("none"))
                    reasons << word;
            }
    cups.ippDelete(response);
    return reasons;
}

// The mark a CUPS job carries: the last word of its title (PrintPage).
QString markOf(const TCupsJob& job)
{
    return job.title.section(u' ', -1);
}
}   // namespace

CupsJobFollower::CupsJobFollower(int cupsTimeoutMs, QObject* parent)
    : QObject(parent)
    , m_cupsTimeoutMs(cupsTimeoutMs)
{
    m_anchor.moveToThread(&m_thread);
    m_thread.setObjectName(QStringLiteral("CupsJobFollower"));
    m_thread.start();
    QMetaObject::invokeMethod(
        &m_anchor,
        [this] {
            m_timer = new QTimer(&m_anchor);
            m_timer->setSingleShot(true);
            QObject::connect(m_timer, &QTimer::timeout, &m_anchor, [this] { poll(); });
        },
        Qt::BlockingQueuedConnection);
}

CupsJobFollower::~CupsJobFollower()
{
    QMetaObject::invokeMethod(
        &m_anchor,
        [this] {
            delete m_timer;
            m_timer = nullptr;
            m_cups.reset();
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void CupsJobFollower::follow(qint64 seq, const QString& marker, const QString& spoolRef, bool seenInCups)
{
    const std::optional<std::pair<QString, int>> ref = ParseCupsJobRef(spoolRef);
    if (!ref || marker.isEmpty())
        return;
    Followed job{marker, ref->first, ref->second, {}, seenInCups, 0, {}};
    QMetaObject::invokeMethod(&m_anchor, [this, seq, job] {
        m_jobs.insert(seq, job);
        if (m_timer && !m_timer->isActive())
            m_timer->start(kPollMs);
    });
}

void CupsJobFollower::awaitCups(qint64 seq, const QString& marker)
{
    QMetaObject::invokeMethod(&m_anchor, [this, seq, marker] {
        // CUPS has just failed the job: it is asked again after the pause, not at once.
        if (m_waiting.isEmpty())
            m_waitDue.setRemainingTime(kWaitRetryMs);
        m_waiting.insert(seq, marker);
        if (m_timer && !m_timer->isActive())
            m_timer->start(int(std::max<qint64>(0, m_waitDue.remainingTime())));
    });
}

void CupsJobFollower::poll()
{
    if (m_jobs.isEmpty() && m_waiting.isEmpty())
        return;
    if (!m_cups || !m_cups->http() || m_cups->timedOut())
        m_cups = std::make_unique<TCupsConnection>(m_cupsTimeoutMs);
    bool away = !m_jobs.isEmpty() && !followJobs();
    if (!m_waiting.isEmpty() && m_waitDue.hasExpired()) {
        if (away || !answerWaiting()) {
            away = true;
            m_waitDue.setRemainingTime(kWaitRetryMs);
        }
    }
    if (away)
        m_cups.reset();   // CUPS is away (restarting, killed): asked again on a new connection
    scheduleNext(away);
}

void CupsJobFollower::scheduleNext(bool cupsAway)
{
    if (m_jobs.isEmpty() && m_waiting.isEmpty())
        return;
    qint64 ms = kWaitRetryMs;
    if (!m_jobs.isEmpty())
        ms = cupsAway || (m_cups && m_cups->timedOut()) ? kRetryMs : kPollMs;
    if (!m_waiting.isEmpty())
        ms = std::min(ms, std::max<qint64>(0, m_waitDue.remainingTime()));
    m_timer->start(int(ms));
}

bool CupsJobFollower::answerWaiting()
{
    const std::optional<QList<TCupsJob>> all = AskCupsForJobs(*m_cups, false);
    if (!all)
        return false;
    QHash<QString, const TCupsJob*> byMarker;
    for (const TCupsJob& job : *all)
        // A job CUPS cancelled or aborted (its upload cut off, ...) printed nothing.
        if (job.state != IPP_JSTATE_CANCELED && job.state != IPP_JSTATE_ABORTED)
            byMarker.insert(markOf(job), &job);
    QList<WaitedJob> answer;
    for (auto it = m_waiting.cbegin(); it != m_waiting.cend(); ++it) {
        WaitedJob waited{it.key(), std::nullopt};
        if (const TCupsJob* found = byMarker.value(it.value()))
            waited.place = JobPlace{found->printer, QStringLiteral("%1-%2").arg(found->printer).arg(found->id),
                                    found->state};
        answer << waited;
    }
    m_waiting.clear();
    emit cupsAnswers(answer);
    return true;
}

bool CupsJobFollower::followJobs()
{
    const std::optional<QList<TCupsJob>> active = AskCupsForJobs(*m_cups, true);
    if (!active)
        return false;
    // The queues of the active jobs, each asked once.
    QHash<QString, QString> holding;
    QHash<QString, NotAnswering> notAnswering;
    for (const Followed& job : std::as_const(m_jobs))
        if (!holding.contains(job.printer))
            holding.insert(job.printer,
                           whyQueueHolds(job.printer, AskCupsPrinterState(*m_cups, job.printer), &notAnswering));
    // A queue no followed job is on any more is looked at afresh next time.
    m_notAnswering = notAnswering;
    // The mark is the title's last word (PrintPage): one look-up per followed job.
    QHash<QString, const TCupsJob*> byMarker;
    for (const TCupsJob& job : *active)
        byMarker.insert(markOf(job), &job);
    // Every job CUPS keeps, asked only when a job of an earlier run is no longer found.
    std::optional<QList<TCupsJob>> allJobs;
    for (auto it = m_jobs.begin(); it != m_jobs.end();) {
        bool done = false;
        settle(it.key(), *it, byMarker.value(it->marker), holding, &allJobs, &done);
        if (done) {
            it = m_jobs.erase(it);
        } else {
            ++it;
        }
    }
    return true;
}

QString CupsJobFollower::whyQueueHolds(const QString& printer, const std::optional<TCupsPrinterState>& state,
                                       QHash<QString, NotAnswering>* stillNotAnswering)
{
    if (!state) {
        // CUPS did not say this time: the time the device has not answered runs on.
        if (const auto it = m_notAnswering.constFind(printer); it != m_notAnswering.cend())
            stillNotAnswering->insert(printer, *it);
        return QString();
    }
    if (const QString why = holdingWhy(printer, *state); !why.isEmpty())
        return why;
    const QString cause = notAnsweringCause(*state);
    if (cause.isEmpty())
        return QString();
    NotAnswering silent = m_notAnswering.value(printer);
    if (!silent.since.isValid())
        silent.since.start();
    if (silent.why.isEmpty() && silent.since.hasExpired(kNotAnsweringMs))
        silent.why = QStringLiteral("printer \"%1\": not answering (%2)").arg(printer, cause);
    stillNotAnswering->insert(printer, silent);
    return silent.why;
}

void CupsJobFollower::settle(qint64 seq, Followed& job, const TCupsJob* active,
                             const QHash<QString, QString>& holding, std::optional<QList<TCupsJob>>* allJobs,
                             bool* done)
{
    if (active) {
        job.cupsId = active->id;
        job.seenInCups = true;
        if (active->state == IPP_JSTATE_HELD && job.lastState != IPP_JSTATE_HELD)
            job.jobReasons = jobStateReasons(*m_cups, active->id).join(QLatin1String(", "));
        job.lastState = active->state;
        QString why = holding.value(job.printer);
        if (why.isEmpty() && active->state == IPP_JSTATE_HELD)
            why = job.jobReasons.isEmpty()
                      ? QStringLiteral("printer \"%1\": job held in the queue").arg(job.printer)
                      : QStringLiteral("printer \"%1\": job held in the queue (%2)").arg(job.printer, job.jobReasons);
        if (why != job.heldWhy) {
            job.heldWhy = why;
            emit moved(seq, why.isEmpty() ? JobState::Spooled : JobState::Held, why);
        }
        return;
    }
    // No longer active: CUPS's record of the job says how it ended, when it is still ours.
    bool asked = false;
    const std::optional<TCupsJob> ended = AskCupsForJob(*m_cups, job.cupsId, &asked);
    if (!asked)
        return;
    const QString spoolRef = QStringLiteral("%1-%2").arg(job.printer).arg(job.cupsId);
    if (!ended && !job.seenInCups) {
        // A job of an earlier run: lost only when CUPS still keeps jobs older than it (it drops
        // its oldest records first) or hands its id to another job (above).
        if (!*allJobs)
            *allJobs = AskCupsForJobs(*m_cups, false);
        if (!*allJobs)
            return;
        const bool keepsOlder = std::any_of((*allJobs)->cbegin(), (*allJobs)->cend(),
                                            [&](const TCupsJob& kept) { return kept.id < job.cupsId; });
        const bool keepsAny = !(*allJobs)->isEmpty();
        if (keepsAny && !keepsOlder) {
            *done = true;
            emit forgotten(seq, spoolRef);
            return;
        }
    }
    *done = true;
    if (!ended || !ended->title.contains(job.marker)) {
        emit vanished(seq, spoolRef);
        return;
    }
    switch (ended->state) {
    case IPP_JSTATE_COMPLETED:
        emit moved(seq, JobState::Printed, QString());
        return;
    case IPP_JSTATE_CANCELED:
        emit moved(seq, JobState::Failed, QStringLiteral("the job was cancelled in its CUPS queue \"%1\"").arg(job.printer));
        return;
    case IPP_JSTATE_ABORTED:
        emit moved(seq, JobState::Failed, QStringLiteral("CUPS aborted the job in the queue \"%1\"").arg(job.printer));
        return;
    default:
        // Became active again between the two questions: followed on.
        *done = false;
        return;
    }
}
