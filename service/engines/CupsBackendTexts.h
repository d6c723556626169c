#pragma once

#include <QString>

// Whether a queue's printer-state-message is one of the texts CUPS's backends write while they
// cannot reach the device and try again. Backends write in the job's language, which is the
// service's locale, so the texts are known in English and in every language whose message
// catalogue CUPS has installed (DataDir/locale/LL/cups_LL.po, read once on first use).
bool SaysDeviceUnreachable(const QString& message);
