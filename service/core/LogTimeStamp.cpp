/*
 * Turns a time into text through one fixed pattern that both overloads share.
 */
#include "service/core/LogTimeStamp.h"

QString LogTimeStamp(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString LogTimeStamp()
{
    return LogTimeStamp(QDateTime::currentDateTime());
}
