/*
 * Moves the options between the dialog's plain value structs and TServiceConfig, with no widgets
 * involved. The Load functions fill a struct from the config and the Apply functions put an edited
 * struct back; only the in-memory config changes here. LoadOptionValues and ApplyOptionValues also
 * set the system's autostart entry through TAutoRun. CheckNetworkValues belongs between loading
 * and applying the network values, because ApplyNetworkValues does no checks of its own.
 */
#include "service/gui/OptionSettings.h"

#include "format/IsInteger.h"
#include "service/core/ServiceConfig.h"
#include "service/core/TKqLanguage.h"
#include "service/gui/AutoRun.h"

#include <QFile>
#include <QHostAddress>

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
    // Switching on stores what was achieved: if the entry cannot be made, AutoRun is saved as
    // false. Switching off changes the stored value only once the entry is gone, so after a
    // failure the config still says what it said before.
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
        // Compared before the new text is stored; afterwards both sides would come from the same
        // text and no change would ever be reported.
        const bool changed = port != config.serverPort();
        config.setServerPortText(values.serverPort);
        messages << lng.GetSI(changed ? TMessage::OptionPortChanged : TMessage::OptionPortUnchanged, values.serverPort);
    } else {
        // A text that is no integer leaves the stored port alone, while the other options are
        // still applied.
        messages << lng.GetSI(TMessage::OptionPortInvalid, values.serverPort);
    }

    config.setAutoStart(values.autoStart);
    if (values.originRules != config.originRules())
        config.setOriginRules(values.originRules);
    messages << lng.GetSI(values.autoStart ? TMessage::OptionAutoStartOn : TMessage::OptionAutoStartOff);
    return messages;
}

TNetworkValues LoadNetworkValues(const TServiceConfig& config)
{
    const TLanSettings lan = config.lanSettings();
    TNetworkValues values;
    values.on = lan.on;
    values.port = lan.port;
    values.address = config.read(ConfigKeys::LanAddress).trimmed();
    values.certFile = config.read(ConfigKeys::CertFile).trimmed();
    values.keyFile = config.read(ConfigKeys::KeyFile).trimmed();
    return values;
}

std::optional<TNetworkProblem> CheckNetworkValues(const TNetworkValues& values, const TKqLanguage& lng)
{
    if (values.port < 1 || values.port > 65535)
        return TNetworkProblem{TNetworkProblem::Port,
                               lng.GetCI(TCaption::OptionLanPortRange, QString::number(values.port))};
    // An empty address skips this test because it stands for every interface.
    if (!values.address.isEmpty() && !QHostAddress().setAddress(values.address))
        return TNetworkProblem{TNetworkProblem::Address, lng.GetCI(TCaption::OptionLanBadAddress, values.address)};
    if (values.certFile.isEmpty() && !values.keyFile.isEmpty())
        return TNetworkProblem{TNetworkProblem::CertFile, lng.GetCI(TCaption::OptionLanKeyWithoutCert)};
    if (!values.certFile.isEmpty() && values.keyFile.isEmpty())
        return TNetworkProblem{TNetworkProblem::KeyFile, lng.GetCI(TCaption::OptionLanCertWithoutKey)};
    // Opens the file for reading as the test and hands back the system's reason on failure. The
    // local QFile closes the file again on return.
    const auto unreadable = [](const QString& path) -> std::optional<QString> {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.errorString();
    };
    // The two tests above let only "both set" or "both empty" through, so an empty certFile means
    // there is no keyFile to open either.
    if (values.certFile.isEmpty())
        return std::nullopt;
    if (const std::optional<QString> why = unreadable(values.certFile))
        return TNetworkProblem{TNetworkProblem::CertFile,
                               lng.GetCI(TCaption::OptionCertUnreadable, values.certFile, *why)};
    if (const std::optional<QString> why = unreadable(values.keyFile))
        return TNetworkProblem{TNetworkProblem::KeyFile,
                               lng.GetCI(TCaption::OptionKeyUnreadable, values.keyFile, *why)};
    return std::nullopt;
}

bool ApplyNetworkValues(const TNetworkValues& values, TServiceConfig& config)
{
    // Compares with the values as loaded, that is trimmed: a stored address with a blank at its
    // end equals the same address without it, and nothing is written.
    if (values == LoadNetworkValues(config))
        return false;
    config.write(ConfigKeys::Lan, values.on ? QStringLiteral("on") : QStringLiteral("off"));
    config.write(ConfigKeys::LanPort, QString::number(values.port));
    config.write(ConfigKeys::LanAddress, values.address);
    config.write(ConfigKeys::CertFile, values.certFile);
    config.write(ConfigKeys::KeyFile, values.keyFile);
    return true;
}
