#pragma once

#include "symbols/SymbolLimits.h"

#include <QSize>
#include <QString>
#include <QtGlobal>

// The pixels of symbols and pictures that one job may hold, counted as each item is added
// and before its bitmap is allocated. 64 million pixels hold a symbol at its largest
// (kMaxSymbolPixels) or seven A4-sized pictures at 300 dpi, more than any real label, ticket
// or receipt carries, while a job's bitmaps stay within about 256 MB.
class JobBudget
{
public:
    static constexpr qint64 kMaxJobPixels = 64'000'000;

    explicit JobBudget(qint64 limitPixels = kMaxJobPixels) : m_limit(limitPixels) {}

    // A new job starts with the whole budget.
    void reset() { m_used = 0; }
    qint64 used() const { return m_used; }
    qint64 limit() const { return m_limit; }

    // Takes sizePx from the budget for the item described by what ("QR code at 5, 17 mm");
    // past the budget nothing is taken and SymbolError (for a symbol) or PictureError (for a
    // picture) is thrown with a message naming the item and the budget.
    void chargeSymbol(const QString& what, QSize sizePx);
    void chargePicture(const QString& what, QSize sizePx);

    // The check to hand a symbol renderer, so the charge comes before the bitmap exists.
    SymbolSizeCheck symbolCheck(const QString& what)
    {
        return [this, what](QSize sizePx) { chargeSymbol(what, sizePx); };
    }

    // The message for an item that does not fit, or an empty text when it does.
    QString overBudget(const QString& what, QSize sizePx) const;

private:
    qint64 m_limit;
    qint64 m_used = 0;
};

// How an item is named in a budget message: its kind and where it stands on the page.
QString BudgetItemName(const QString& kind, double leftMm, double topMm);
