#include "service/gui/OptionSettings.h"

#include "format/IsInteger.h"
#include "service/core/ServiceConfig.h"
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

QStringList ApplyOptionValues(const TOptionValues& values, TServiceConfig& config, const TAutoRun& autoRun)
{
    QStringList messages;
    if (values.autoRun) {
        const bool ok = autoRun.SetAutoRun(true);
        config.setAutoRun(ok);
        messages << (ok ? QStringLiteral("设置[随系统自动启动],设置成功！")
                        : QStringLiteral("设置[随系统自动启动],设置失败！"));
    } else if (autoRun.SetAutoRun(false)) {
        config.setAutoRun(false);
        messages << QStringLiteral("设置[不随系统自动启动],设置成功！");
    } else {
        messages << QStringLiteral("设置[不随系统自动启动],设置失败！");
    }

    if (IsInteger(values.serverPort)) {
        config.setServerPortText(values.serverPort);
        messages << QStringLiteral("服务端口[") + values.serverPort + QStringLiteral("]设置成功,请重新启动本软件！");
    } else {
        messages << QStringLiteral("服务端口[") + values.serverPort + QStringLiteral("]不是有效的整数！");
    }

    config.setAutoStart(values.autoStart);
    if (values.originRules != config.originRules())
        config.setOriginRules(values.originRules);
    messages << (values.autoStart ? QStringLiteral("设置[自动启动打印服务],设置成功！")
                                  : QStringLiteral("设置[不自动启动打印服务],设置成功！"));
    return messages;
}
