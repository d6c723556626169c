#include "service/server/CupsJobFollower.h"

#include "service/engines/CupsLookup.h"

#include <QStringList>
#include <QTimer>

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

void CupsJobFollower::follow(qint64 seq, const QString& marker, const QString& spoolRef)
{
    const std::optional<std::pair<QString, int>> ref = ParseCupsJobRef(spoolRef);
    if (!ref || marker.isEmpty())
        return;
    QMetaObject::invokeMethod(&m_anchor, [this, seq, job = Followed{marker, ref->first, ref->second, {}}] {
        m_jobs.insert(seq, job);
        if (m_timer && !m_timer->isActive())
            m_timer->start(kPollMs);
    });
}

void CupsJobFollower::poll()
{
    if (m_jobs.isEmpty())
        return;
    if (!m_cups || !m_cups->http() || m_cups->timedOut())
        m_cups = std::make_unique<TCupsConnection>(m_cupsTimeoutMs);
    const std::optional<QList<TCupsJob>> active = AskCupsForJobs(*m_cups, true);
    if (!active) {
        // CUPS is away (restarting, killed): the jobs are asked about again when it is back.
        m_cups.reset();
        m_timer->start(kRetryMs);
        return;
    }
    // The queues of the active jobs, each asked once.
    QHash<QString, QString> holding;
    for (const Followed& job : std::as_const(m_jobs))
        if (!holding.contains(job.printer)) {
            const std::optional<TCupsPrinterState> state = AskCupsPrinterState(*m_cups, job.printer);
            holding.insert(job.printer, state ? holdingWhy(job.printer, *state) : QString());
        }
    // The mark is the title's last word (PrintPage): one look-up per followed job.
    QHash<QString, const TCupsJob*> byMarker;
    for (const TCupsJob& job : *active)
        byMarker.insert(job.title.section(u' ', -1), &job);
    for (auto it = m_jobs.begin(); it != m_jobs.end();) {
        bool done = false;
        settle(it.key(), *it, byMarker.value(it->marker), holding, &done);
        if (done) {
            it = m_jobs.erase(it);
        } else {
            ++it;
        }
    }
    if (!m_jobs.isEmpty())
        m_timer->start(m_cups && m_cups->timedOut() ? kRetryMs : kPollMs);
}

void CupsJobFollower::settle(qint64 seq, Followed& job, const TCupsJob* active,
                             const QHash<QString, QString>& holding, bool* done)
{
    if (active) {
        job.cupsId = active->id;
        QString why = holding.value(job.printer);
        if (why.isEmpty() && active->state == IPP_JSTATE_HELD)
            why = QStringLiteral("printer \"%1\": job held in the queue").arg(job.printer);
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
    *done = true;
    if (!ended || !ended->title.contains(job.marker)) {
        emit vanished(seq, QStringLiteral("%1-%2").arg(job.printer).arg(job.cupsId));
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
