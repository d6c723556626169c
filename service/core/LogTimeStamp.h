#pragma once

#include <QDateTime>
#include <QString>

// The time stamp at the start of every log line and in the status bar's clock:
// "2019-12-10 17:55:18", local time, no milliseconds.
QString LogTimeStamp(const QDateTime& time);
// The same for the current local time.
QString LogTimeStamp();
