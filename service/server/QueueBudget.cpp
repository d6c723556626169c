/*
 * Keeps a lock-free count of charged bytes under a changeable limit.
 */
#include "service/server/QueueBudget.h"

bool QueueBudget::tryCharge(qint64 bytes)
{
    qint64 charged = m_chargedBytes.load();
    do {
        // Subtracting keeps a huge bytes from overflowing; a failed exchange reloads charged, so
        // the fit is checked again.
        if (bytes > m_limitBytes.load() - charged)
            return false;
    } while (!m_chargedBytes.compare_exchange_weak(charged, charged + bytes));
    return true;
}

void QueueBudget::release(qint64 bytes)
{
    // Expects exactly the amount charged; the count is not clamped.
    m_chargedBytes.fetch_sub(bytes);
}

QString QueueBudget::refusalText(qint64 bytes) const
{
    return QStringLiteral("it needs %1 bytes and the jobs waiting to print hold %2 of the %3 bytes of [Limits] "
                          "MaxQueuedBytes")
        .arg(bytes)
        .arg(chargedBytes())
        .arg(limitBytes());
}
