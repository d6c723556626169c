#include "service/gui/OptionSettings.h"

#include "format/IsInteger.h"
#include "service/core/ServiceConfig.h"
#include "service/core/TKqLanguage.h"
#include "service/gui/AutoRun.h"

TOptionValues LoadOptionValues(const TServiceConfig& config, const TAutoRun& autoRun)
{
    TOptionValues values;
    values.serverPort = config.serverPortText();
    values.autoRun = config.autoRun();
    // The result is not shown: the next Save reports whether the entry could be set.
    autoRun.SetAutoRun(values.autoRun);
    values.autoStart = config.autoStart();
    values.originRules = config.originRules();
    return values;
}

QStringList ApplyOptionValues(const TOptionValues& values, TServiceConfig& config, const TAutoRun& autoRun,
                              const TKqLanguage& lng)
{
    QStringList messages;
    if (values.autoRun) {
        const bool ok = autoRun.SetAutoRun(true);
        config.setAutoRun(ok);
        messages << lng.GetSI(ok ? TMessage::OptionAutoRunOn : TMessage::OptionAutoRunOnFailed);
    } else if (autoRun.SetAutoRun(false)) {
        config.setAutoRun(false);
        messages << lng.GetSI(TMessage::OptionAutoRunOff);
    } else {
        messages << lng.GetSI(TMessage::OptionAutoRunOffFailed);
    }

    qint32 port = 0;
    if (IsInteger(values.serverPort, &port)) {
        const bool changed = port != config.serverPort();
        config.setServerPortText(values.serverPort);
        messages << lng.GetSI(changed ? TMessage::OptionPortChanged : TMessage::OptionPortUnchanged, values.serverPort);
    } else {
        messages << lng.GetSI(TMessage::OptionPortInvalid, values.serverPort);
    }

    config.setAutoStart(values.autoStart);
    if (values.originRules != config.originRules())
        config.setOriginRules(values.originRules);
    messages << lng.GetSI(values.autoStart ? TMessage::OptionAutoStartOn : TMessage::OptionAutoStartOff);
    return messages;
}
