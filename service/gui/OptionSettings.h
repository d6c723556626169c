#pragma once

#include "service/core/OriginRules.h"

#include <QString>
#include <QStringList>

#include <optional>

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

// [Network] as the options show it: the switch and the port as the service reads them (a stored
// text it cannot use shows its fall-back), the address and the files as stored, so that a value
// the service ignores stays in view to be corrected.
struct TNetworkValues
{
    bool on = false;
    int port = 8919;
    QString address;   // empty: every interface
    QString certFile;
    QString keyFile;
    bool operator==(const TNetworkValues&) const = default;
};

TNetworkValues LoadNetworkValues(const TServiceConfig& config);

// Why values cannot be saved, in the dialog's language, and the field to correct.
struct TNetworkProblem
{
    enum Field { Port, Address, CertFile, KeyFile };
    Field field = Port;
    QString text;
};
// The port from 1 to 65535, an address QHostAddress reads, CertFile and KeyFile both or
// neither, and each named file readable now.
std::optional<TNetworkProblem> CheckNetworkValues(const TNetworkValues& values, const TKqLanguage& lng);

// Writes Lan (on/off), LanPort, LanAddress, CertFile and KeyFile when values differ from what
// config holds (the caller writes the file); true when they did, and the listener for other
// devices has to start again.
bool ApplyNetworkValues(const TNetworkValues& values, TServiceConfig& config);
