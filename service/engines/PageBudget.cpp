/*
 * Works out how many dots a page takes and refuses one over its budget. PageBudgetOf reads the
 * limits from the configuration, CheckPageDots measures a page through PageDotsSize and MmToDots
 * and throws when it has too many dots, and TicketLengthMessage words the refusal of an overlong
 * ticket.
 */
#include "service/engines/PageBudget.h"

#include <algorithm>
#include <cmath>
#include <limits>

PageBudget PageBudgetOf(const TServiceConfig& config, QStringList* problems)
{
    const TLimitSetting dots = config.maxPageDots();
    const TLimitSetting length = config.maxTicketLengthMm();
    if (problems)
        for (const TLimitSetting& setting : {dots, length})
            if (!setting.problem.isEmpty())
                *problems << setting.problem;
    return PageBudget{dots.value, double(length.value)};
}

int MmToDots(double mm, double dotsPerInch)
{
    // Clamped so that an absurd page still gives a count to refuse instead of an overflow.
    const double dots = std::round(mm / 25.4 * dotsPerInch);
    // Converting a double beyond int's range is undefined, so the clamp comes before the cast. 210
    // mm at 300 dpi is 2480.3 dots and gives 2480.
    return int(std::clamp(dots, double(-std::numeric_limits<int>::max()), double(std::numeric_limits<int>::max())));
}

QSize PageDotsSize(QSizeF sizeMm, double dotsPerInch)
{
    return QSize(std::max(1, MmToDots(sizeMm.width(), dotsPerInch)),
                 std::max(1, MmToDots(sizeMm.height(), dotsPerInch)));
}

void CheckPageDots(QSizeF sizeMm, double dotsPerInch, qint64 maxPageDots)
{
    const QSize dots = PageDotsSize(sizeMm, dotsPerInch);
    // Multiplied in 64 bits, where even two sides at the clamp's maximum fit. 210 x 297 mm at 300
    // dpi is 2480 x 3508 = 8699840 dots; a page exactly at the limit passes.
    if (qint64(dots.width()) * dots.height() <= maxPageDots)
        return;
    throw PageRefusal(ResultCode::HeaderRejected,
                      QStringLiteral("The page of %1 x %2 mm has %3 x %4 dots at %5 dpi, more than its limit of %6 "
                                     "dots ([Limits] %7 of config.ini)")
                          .arg(sizeMm.width())
                          .arg(sizeMm.height())
                          .arg(dots.width())
                          .arg(dots.height())
                          .arg(dotsPerInch)
                          .arg(maxPageDots)
                          .arg(ConfigKeys::MaxPageDots.name));
}

QString TicketLengthMessage(double maxLengthMm, int recordNumber, double reachMm)
{
    // The reach is rounded up to a tenth, so 1000.01 mm against a limit of 1000 reads 1000.1 and
    // not 1000.0.
    return QStringLiteral("The ticket would be longer than its limit of %1 mm ([Limits] %2 of config.ini): record %3 "
                          "reaches %4 mm")
        .arg(maxLengthMm)
        .arg(ConfigKeys::MaxTicketLengthMm.name)
        .arg(recordNumber)
        .arg(std::ceil(reachMm * 10) / 10, 0, 'f', 1);
}
