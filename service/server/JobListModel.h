#pragma once

#include "service/delivery/JobRecord.h"
#include "service/server/JobDesk.h"

#include <QAbstractTableModel>
#include <QList>

#include <optional>

class TKqLanguage;

// The window's list of the last journaled jobs, newest first: time, id, origin, printer, state
// and message, optionally only one state; Reprint and Cancel act on a row through the job desk.
// No widgets, so that the tests drive it without a window.
class JobListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { TimeColumn, IdColumn, OriginColumn, PrinterColumn, StateColumn, MessageColumn, ColumnCount };
    // How many of the newest jobs the list reads from the journal.
    static constexpr int kShownJobs = 500;

    explicit JobListModel(const TKqLanguage* language, QObject* parent = nullptr);

    // The desk whose journal is listed; none: the list is empty.
    void setDesk(JobDesk* desk);
    // Only jobs in this state; nothing: every job.
    void setStateFilter(std::optional<JobState> state);
    std::optional<JobState> stateFilter() const { return m_filter; }
    // Reads the journal again; the rows keep their jobs where they can.
    void refresh();

    std::optional<JobRecord> jobAt(int row) const;
    // The row of the job with that journal number, or -1.
    int rowOf(qint64 seq) const;
    // Prints the row's job again; the problem when it cannot.
    JobDesk::Reprint reprint(int row);
    // Cancels the row's job if it has not started; false with why in *problem.
    bool cancel(int row, QString* problem);

    // The states the filter offers, in the order a job goes through them.
    static const QList<JobState>& filterStates();
    // A state as the window's language names it (the wire name where it has no caption).
    QString stateText(JobState state) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // After a change of language.
    void retranslate();

private:
    const TKqLanguage* m_language;
    JobDesk* m_desk = nullptr;
    std::optional<JobState> m_filter;
    QList<JobRecord> m_rows;
};
