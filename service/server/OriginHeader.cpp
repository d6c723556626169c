/*
 * Normalizes an Origin header value, keeping the trimmed text when that fails or yields a
 * wildcard.
 */
#include "service/server/OriginHeader.h"

#include "service/core/OriginRules.h"

QString DecodeOriginHeader(const QByteArray& value)
{
    const QString text = QString::fromUtf8(value).trimmed();
    const QString origin = NormalizedOrigin(text);
    return origin.isEmpty() || origin.contains(u'*') ? text : origin;
}
