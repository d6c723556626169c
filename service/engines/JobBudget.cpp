/*
 * Keeps one running pixel total for symbols and pictures together; each charge first asks
 * overBudget and adds to the total only if the item fits.
 */
#include "service/engines/JobBudget.h"

#include "service/engines/PictureError.h"
#include "symbols/SymbolError.h"

QString JobBudget::overBudget(const QString& what, QSize sizePx) const
{
    // Widened to 64 bits before multiplying, so large sizes cannot overflow; a negative side
    // counts as zero.
    const qint64 pixels = qint64(std::max(0, sizePx.width())) * std::max(0, sizePx.height());
    // Filling the budget exactly is allowed.
    if (m_used + pixels <= m_limit)
        return {};
    return QStringLiteral("%1 of %2 x %3 pixels exceeds the job's budget of %4 pixels for symbols and pictures "
                          "(%5 already used)")
        .arg(what)
        .arg(sizePx.width())
        .arg(sizePx.height())
        .arg(m_limit)
        .arg(m_used);
}

void JobBudget::chargeSymbol(const QString& what, QSize sizePx)
{
    if (const QString problem = overBudget(what, sizePx); !problem.isEmpty())
        throw SymbolError(problem);
    // Not reached after a throw, so a refused item leaves the total unchanged.
    m_used += qint64(sizePx.width()) * sizePx.height();
}

void JobBudget::chargePicture(const QString& what, QSize sizePx)
{
    if (const QString problem = overBudget(what, sizePx); !problem.isEmpty())
        throw PictureError(problem);
    m_used += qint64(sizePx.width()) * sizePx.height();
}

QString BudgetItemName(const QString& kind, double leftMm, double topMm)
{
    return QStringLiteral("%1 at %2, %3 mm").arg(kind).arg(leftMm).arg(topMm);
}
