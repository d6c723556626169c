#pragma once

#include "service/core/ServiceConfig.h"   // the defaults of [Limits]
#include "service/engines/ResultCode.h"

#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <stdexcept>

// How large one page may be ([Limits] of config.ini, handed in with TPrintSettings): its dots
// at the resolution it is drawn at, and a ticket's length. Both are checked before anything of
// the page's size exists: a ticket's rows as they are laid out, a page's bitmap before it is made.
struct PageBudget
{
    qint64 maxPageDots = kDefaultMaxPageDots;
    double maxTicketLengthMm = kDefaultMaxTicketLengthMm;
};

// The budget config.ini sets ([Limits] MaxPageDots and MaxTicketLengthMm); a value that cannot be
// used gives its default, and problems (when given) gets a line saying why.
PageBudget PageBudgetOf(const TServiceConfig& config, QStringList* problems = nullptr);

// A page refused as a whole: its result code ("-2" for a page over its budget, "-3" for an item
// that would not print whole) and the message the job's log line carries.
class PageRefusal : public std::runtime_error
{
public:
    PageRefusal(ResultCode code, const QString& message)
        : std::runtime_error(message.toStdString())
        , m_code(code)
        , m_message(message)
    {}
    ResultCode code() const { return m_code; }
    const QString& message() const { return m_message; }

private:
    ResultCode m_code;
    QString m_message;
};

// A page drawn as vectors (a PDF for CUPS or the PDF folder) holds no bitmap here; it is counted
// at the built-in printer's resolution, so that a 1200-dpi office printer is not refused an A3
// page while an absurd paper still is.
inline constexpr int kVectorPageBudgetDpi = 300;

// The dots a side of mm covers at dotsPerInch, rounded as the page renderer rounds them.
int MmToDots(double mm, double dotsPerInch);
// The page's bitmap at dotsPerInch, at least one dot each way, as RenderPageImage makes it.
QSize PageDotsSize(QSizeF sizeMm, double dotsPerInch);

// Throws PageRefusal ("-2") when a page of sizeMm has more dots at dotsPerInch than the budget
// allows; the message names the limit and its setting.
void CheckPageDots(QSizeF sizeMm, double dotsPerInch, qint64 maxPageDots);

// The message for a ticket that would grow past maxLengthMm; recordNumber counts the item
// records from 1, reachMm is how long the ticket would be at least.
QString TicketLengthMessage(double maxLengthMm, int recordNumber, double reachMm);
