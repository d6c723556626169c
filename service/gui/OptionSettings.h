#pragma once

#include "service/core/OriginRules.h"

#include <QString>
#include <QStringList>

class TAutoRun;
class TKqLanguage;
class TServiceConfig;

// What the options dialog shows and saves, without its widgets.
struct TOptionValues
{
    bool autoRun = false;
    QString serverPort;
    bool autoStart = false;
    TOriginRules originRules;   // [Security]
};

// Showing the dialog: the stored values, and the autostart entry brought into line with AutoRun.
TOptionValues LoadOptionValues(const TServiceConfig& config, const TAutoRun& autoRun);

// Saving: sets the autostart entry, changes the keys in config (the caller writes the file)
// and answers the message lines in the dialog's language. The port's line says it changed
// only when the number differs from the one QvPrint would have started with.
// [Security] is written only when its rules changed, and adds no message line.
QStringList ApplyOptionValues(const TOptionValues& values, TServiceConfig& config, const TAutoRun& autoRun,
                              const TKqLanguage& lng);
