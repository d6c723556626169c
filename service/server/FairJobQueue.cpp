/*
 * Hands out waiting jobs in rotation, one line per Guid. A Guid with a line stands in m_round
 * exactly once, or is m_inTurn and rejoins at the next takeNext. m_size and m_bytes change with
 * every job added or taken, so they match m_lines without a recount.
 */
#include "service/server/FairJobQueue.h"

#include <utility>

void FairJobQueue::enqueue(TClientPrintData job)
{
    m_bytes += jobBytes(job);
    ++m_size;
    QQueue<TClientPrintData>& line = m_lines[job.Guid];
    // The Guid in turn is left out because takeNext puts it back itself; a second entry would
    // later be dequeued after its line was erased.
    if (line.isEmpty() && job.Guid != m_inTurn)
        m_round.enqueue(job.Guid);
    line.enqueue(std::move(job));
}

bool FairJobQueue::takeNext(TClientPrintData* job)
{
    // The last turn is over: its connection queues up behind those that came meanwhile.
    if (m_lines.contains(m_inTurn))
        m_round.enqueue(m_inTurn);
    m_inTurn.clear();
    if (m_round.isEmpty())
        return false;
    m_inTurn = m_round.dequeue();
    const auto line = m_lines.find(m_inTurn);
    *job = line->dequeue();
    if (line->isEmpty())
        m_lines.erase(line);
    --m_size;
    m_bytes -= jobBytes(*job);
    return true;
}

void FairJobQueue::clear()
{
    m_lines.clear();
    m_round.clear();
    m_inTurn.clear();
    m_size = 0;
    m_bytes = 0;
}

qsizetype FairJobQueue::waitingFor(const QString& guid) const
{
    const auto line = m_lines.constFind(guid);
    return line == m_lines.cend() ? 0 : line->size();
}

QList<TClientPrintData> FairJobQueue::jobsInTurnOrder() const
{
    // Works on a copy of the round. With lines A: a1, a2 and B: b1, the result is a1, b1, a2.
    QList<QString> round = m_round;
    if (m_lines.contains(m_inTurn))
        round.append(m_inTurn);
    QList<TClientPrintData> jobs;
    jobs.reserve(m_size);
    // Round k serves the k-th job of every line that is long enough, in the order of the round.
    for (qsizetype k = 0; jobs.size() < m_size; ++k)
        for (const QString& guid : round) {
            const QQueue<TClientPrintData> line = m_lines.value(guid);
            if (k < line.size())
                jobs.append(line.at(k));
        }
    return jobs;
}

qint64 FairJobQueue::jobBytes(const TClientPrintData& job)
{
    const qsizetype characters =
        job.IP.size() + job.Port.size() + job.Guid.size() + job.Document.size() + job.ReceiveData.size();
    return qint64(characters) * qint64(sizeof(QChar));
}
