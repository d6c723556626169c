#include "format/IsInteger.h"

#include <limits>

bool IsInteger(const QString& text, qint32* value)
{
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text.at(0) == QLatin1Char('-');
    if (!text.isEmpty() && (negative || text.at(0) == QLatin1Char('+')))
        i = 1;
    if (i >= text.size())
        return false;
    // Accumulate in 64 bits; stop as soon as the magnitude leaves the 32-bit range so that
    // long runs of digits cannot overflow.
    const qint64 limit =
        negative ? -qint64(std::numeric_limits<qint32>::min()) : qint64(std::numeric_limits<qint32>::max());
    qint64 magnitude = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return false;
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > limit)
            return false;
    }
    if (value)
        *value = qint32(negative ? -magnitude : magnitude);
    return true;
}

qint32 IntegerOr(const QString& text, qint32 fallback)
{
    qint32 value = 0;
    return IsInteger(text, &value) ? value : fallback;
}
