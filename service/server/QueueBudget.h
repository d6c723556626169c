#pragma once

#include <QString>
#include <QtGlobal>

#include <atomic>

// The memory all jobs waiting to print may hold together ([Limits] MaxQueuedBytes): the jobs
// in the worker's queue, the one under way, and those held while a person is asked about their
// web site. Each is charged before it is kept and released when it is done with, so a job that
// does not fit is refused before it costs anything. Safe from any thread.
class QueueBudget
{
public:
    explicit QueueBudget(qint64 limitBytes) : m_limitBytes(limitBytes) {}

    // Charges bytes when they fit below the limit; false, nothing charged, when they do not.
    bool tryCharge(qint64 bytes);
    void release(qint64 bytes);

    // A lower limit refuses new jobs until enough is released; nothing kept is dropped.
    void setLimitBytes(qint64 bytes) { m_limitBytes.store(bytes); }
    qint64 limitBytes() const { return m_limitBytes.load(); }
    qint64 chargedBytes() const { return m_chargedBytes.load(); }

    // Why a job of bytes was refused, for its log line: "it needs … bytes and the jobs waiting
    // to print hold … of the … bytes of [Limits] MaxQueuedBytes".
    QString refusalText(qint64 bytes) const;

private:
    std::atomic<qint64> m_limitBytes;
    std::atomic<qint64> m_chargedBytes{0};
};
