/*
 * Keeps a snapshot of journal rows in m_rows and serves it to a Qt view as a table. Everything
 * displayed comes from that snapshot: setDesk, setStateFilter, reprint and cancel all end in
 * refresh(), which reads the journal again and tells the view either that the list was reset or
 * which rows changed. The model does not listen to the desk, so a job that moves on by itself
 * shows its new state only after the next refresh(). Captions are looked up as they are asked for,
 * which is why a change of language needs no new read.
 */
#include "service/server/JobListModel.h"

#include "service/core/TKqLanguage.h"

#include <QDateTime>

#include <algorithm>
#include <array>

namespace {
// Each column's caption, in column order.
constexpr std::array kColumnCaptions{TCaption::JobsTimeColumn,   TCaption::JobsIdColumn,
                                     TCaption::JobsOriginColumn, TCaption::JobsPrinterColumn,
                                     TCaption::JobsStateColumn,  TCaption::JobsMessageColumn};
// The array takes its size from its initialisers, so a new column without a caption stops the
// build here. The order is not checked and must follow Column by hand.
static_assert(kColumnCaptions.size() == JobListModel::ColumnCount);

struct TStateCaption
{
    JobState state;
    TCaption caption;
};
// Searched by state, so the order is free; a state without a row here is shown by its wire name.
constexpr std::array kStateCaptions{
    TStateCaption{JobState::Queued, TCaption::JobsStateQueued},
    TStateCaption{JobState::Printing, TCaption::JobsStatePrinting},
    TStateCaption{JobState::Spooled, TCaption::JobsStateSpooled},
    TStateCaption{JobState::Printed, TCaption::JobsStatePrinted},
    TStateCaption{JobState::Held, TCaption::JobsStateHeld},
    TStateCaption{JobState::Failed, TCaption::JobsStateFailed},
    TStateCaption{JobState::Cancelled, TCaption::JobsStateCancelled},
    TStateCaption{JobState::Interrupted, TCaption::JobsStateInterrupted},
};
}   // namespace

// The language object is not owned and is used at each caption lookup, so it must outlive the
// model.
JobListModel::JobListModel(const TKqLanguage* language, QObject* parent)
    : QAbstractTableModel(parent)
    , m_language(language)
{}

const QList<JobState>& JobListModel::filterStates()
{
    static const QList<JobState> states{JobState::Queued,    JobState::Printing,   JobState::Spooled,
                                        JobState::Printed,   JobState::Held,       JobState::Failed,
                                        JobState::Cancelled, JobState::Interrupted};
    return states;
}

QString JobListModel::stateText(JobState state) const
{
    for (const TStateCaption& row : kStateCaptions)
        if (row.state == state) {
            const QString caption = m_language->GetCI(row.caption);
            if (!caption.isEmpty())
                return caption;
        }
    return jobStateName(state);
}

// The desk is not owned: pass nullptr before it is destroyed, which also empties the list.
void JobListModel::setDesk(JobDesk* desk)
{
    m_desk = desk;
    refresh();
}

void JobListModel::setStateFilter(std::optional<JobState> state)
{
    m_filter = state;
    refresh();
}

void JobListModel::refresh()
{
    QList<JobRecord> rows;
    if (m_desk && m_desk->hasJournal())
        rows = m_desk->journal().changedSince(0, kShownJobs);
    // The filter runs after the limit: if 3 of the 500 jobs read have failed, the Failed filter
    // shows 3 rows, even when the journal holds older failures.
    if (m_filter)
        rows.removeIf([this](const JobRecord& job) { return job.state != *m_filter; });
    // Newest accepted first, whatever changed last.
    std::sort(rows.begin(), rows.end(), [](const JobRecord& a, const JobRecord& b) { return a.seq > b.seq; });
    // Both lists are sorted by seq, so comparing them in step is enough: 9,8,7 against 9,8,7 is
    // updated in place, while 10,9,8 against 9,8,7 is a reset.
    const bool sameJobs = rows.size() == m_rows.size() &&
                          std::equal(rows.cbegin(), rows.cend(), m_rows.cbegin(),
                                     [](const JobRecord& a, const JobRecord& b) { return a.seq == b.seq; });
    if (!sameJobs) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        return;
    }
    // The same jobs: only what changed is told, so that a selection stays where it is.
    for (int row = 0; row < rows.size(); ++row) {
        // The state is compared as well, since two changes within one millisecond leave updatedMs
        // equal.
        if (rows[row].updatedMs == m_rows[row].updatedMs && rows[row].state == m_rows[row].state)
            continue;
        m_rows[row] = rows[row];
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    }
}

// Returns a copy, so the caller's job survives a refresh() that replaces m_rows.
std::optional<JobRecord> JobListModel::jobAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return std::nullopt;
    return m_rows[row];
}

int JobListModel::rowOf(qint64 seq) const
{
    const auto found =
        std::find_if(m_rows.cbegin(), m_rows.cend(), [seq](const JobRecord& job) { return job.seq == seq; });
    return found == m_rows.cend() ? -1 : int(found - m_rows.cbegin());
}

JobDesk::Reprint JobListModel::reprint(int row)
{
    const std::optional<JobRecord> job = jobAt(row);
    if (!job || !m_desk)
        return {std::nullopt, QStringLiteral("no job is selected"), true};
    // The window is the machine's own user: the job keeps the origin it came from.
    JobDesk::Reprint again = m_desk->reprint(job->seq, QString());
    // Brings in the new job if the filter lets it through. Rows may shift, so the caller's row
    // number can now mean another job; rowOf() finds it again by seq.
    refresh();
    return again;
}

// problem must not be null, as it is written to without a check.
bool JobListModel::cancel(int row, QString* problem)
{
    const std::optional<JobRecord> job = jobAt(row);
    if (!job || !m_desk) {
        *problem = QStringLiteral("no job is selected");
        return false;
    }
    const bool cancelled = m_desk->cancelQueued(job->seq, problem);
    // Done after a refusal too, because the row may have been showing a state the job has already
    // left.
    refresh();
    return cancelled;
}

int JobListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int JobListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant JobListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const JobRecord& job = m_rows[index.row()];
    // Answered for every column, so a view can get from any cell to the job's seq.
    if (role == Qt::UserRole)
        return job.seq;
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (Column(index.column())) {
    case TimeColumn:
        return QDateTime::fromMSecsSinceEpoch(job.createdMs).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    case IdColumn:
        return job.clientId;
    case OriginColumn:
        // A page without an Origin header (a program, not a browser) is known by its address.
        return job.origin.isEmpty() ? job.ip : job.origin;
    case PrinterColumn:
        return job.printer;
    case StateColumn:
        return stateText(job.state);
    case MessageColumn:
        return job.message;
    case ColumnCount:
        break;
    }
    return {};
}

QVariant JobListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and other roles get Qt's defaults, which number the rows from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_language->GetCI(kColumnCaptions[section]);
}

void JobListModel::retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    // State is the one column whose text depends on the language. An empty list is skipped because
    // its last row would be -1, an invalid index.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, StateColumn), index(int(m_rows.size()) - 1, StateColumn));
}
