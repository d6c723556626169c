/*
 * Keeps the jobs that wait for CUPS, each entry either waiting or released for another try.
 * Parking adds a job, releasing passes waiting ones to a callback, and a job's turn then removes
 * it or makes it wait again. One mutex guards the entries and m_waiting, the count of unreleased
 * ones.
 */
#include "service/server/CupsWaitList.h"

#include <algorithm>

void CupsWaitList::park(qint64 seq, const QString& why)
{
    std::lock_guard lock(m_mutex);
    auto it = m_jobs.find(seq);
    if (it == m_jobs.end()) {
        m_jobs.insert(seq, Entry{why, false});
        ++m_waiting;
    } else {
        // Only a released job is counted again; one still waiting already is.
        if (it->released)
            ++m_waiting;
        *it = Entry{why, false};
    }
    m_latestWhy = why;
}

QString CupsWaitList::awayWhy() const
{
    std::lock_guard lock(m_mutex);
    return m_waiting > 0 ? m_latestWhy : QString();
}

bool CupsWaitList::contains(qint64 seq) const
{
    std::lock_guard lock(m_mutex);
    return m_jobs.contains(seq);
}

std::optional<QString> CupsWaitList::takeBack(qint64 seq)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_jobs.find(seq);
    if (it == m_jobs.end())
        return std::nullopt;
    if (!it->released)
        --m_waiting;
    const QString why = it->why;
    m_jobs.erase(it);
    return why;
}

QList<qint64> CupsWaitList::release(const QList<qint64>& seqs, const std::function<void(const QList<qint64>&)>& send)
{
    std::lock_guard lock(m_mutex);
    QList<qint64> released;
    for (const qint64 seq : seqs) {
        const auto it = m_jobs.find(seq);
        if (it == m_jobs.end() || it->released)
            continue;
        it->released = true;
        --m_waiting;
        released << seq;
    }
    std::sort(released.begin(), released.end());
    // The mutex stays held during send, so takeBack cannot remove a job between its release and
    // its sending.
    if (!released.isEmpty())
        send(released);
    return released;
}

CupsWaitList::Turn CupsWaitList::startTurn(qint64 seq)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_jobs.find(seq);
    if (it == m_jobs.end())
        return Turn::Cancelled;
    // Jobs 3 and 5 are released and 3 is parked again: m_waiting is 1, so 5 waits too, with 3's
    // reason, and the count becomes 2.
    if (m_waiting > 0) {
        if (it->released) {
            it->released = false;
            ++m_waiting;
        }
        it->why = m_latestWhy;
        return Turn::WaitAgain;
    }
    m_jobs.erase(it);
    return Turn::Go;
}

int CupsWaitList::waitingCount() const
{
    std::lock_guard lock(m_mutex);
    return m_waiting;
}
