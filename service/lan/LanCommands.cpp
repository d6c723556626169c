/*
 * Carries out three console commands on the configuration folder: make a pairing code, list the
 * paired devices, revoke one. They share no state in memory with a running service and work
 * through files in that folder. Each returns 0 or 1 as the exit code and prints through say. A
 * revocation deletes the device first and then writes a signal file, in that order, so that
 * whoever reacts to the signal finds the device gone.
 */
#include "service/lan/LanCommands.h"

#include "service/core/AppPaths.h"
#include "service/core/ServiceConfig.h"
#include "service/lan/DeviceRegistry.h"
#include "service/lan/LanCertificate.h"
#include "service/lan/PairingCodes.h"

#include <QDateTime>
#include <QDir>
#include <QHostInfo>
#include <QString>

#include <cstdio>

namespace {
// Adds the newline itself. The flush brings the line out at once even when the stream is a pipe,
// and keeps it in order with the other stream.
void say(std::FILE* stream, const QString& line)
{
    std::fputs((line + u'\n').toUtf8().constData(), stream);
    std::fflush(stream);
}
}   // namespace

// Writer and watcher of the signal must use the same path, so both should take it from here.
QString DeviceChangeSignalPath(const QString& folder)
{
    return folder + QStringLiteral("/devices.changed");
}

int RunPairCommand()
{
    const QString folder = ConfigDir();
    // On a first run the folder may not exist yet; mkpath also succeeds when it does.
    QDir().mkpath(folder);
    const TLanSettings lan = TServiceConfig().lanSettings();
    QString error;
    const std::optional<TPairingCode> code = MakePairingCode(folder, QDateTime::currentDateTimeUtc(), &error);
    if (!code) {
        say(stderr, QStringLiteral("QvPrint: no pairing code was made: %1").arg(error));
        return 1;
    }
    // The minutes come from an integer division, so a lifetime of 90 seconds would be printed as
    // 1.
    say(stdout, QStringLiteral("Pairing code %1 for one device, valid until %2 (%3 minutes): open https://%4:%5/pair "
                               "on the device")
                    .arg(code->code, code->expires.toLocalTime().toString(QStringLiteral("HH:mm:ss")))
                    .arg(kPairingCodeSeconds / 60)
                    .arg(QHostInfo::localHostName())
                    .arg(lan.port));
    // The code is already made and stays valid, so a listener that is off earns a hint, not an
    // error exit.
    if (!lan.on)
        say(stdout, QStringLiteral("The listener for other devices is off: set Lan=on in [Network] of %1 and "
                                   "restart the service")
                        .arg(ConfigFilePath()));
    return 0;
}

// An empty list counts as success. Each device is one line of six fields separated by tabs, with
// its times turned from UTC to local time.
int RunListDevicesCommand()
{
    DeviceRegistry registry;
    if (!registry.open(ConfigDir() + QStringLiteral("/devices.sqlite"))) {
        say(stderr, QStringLiteral("QvPrint: %1").arg(registry.errorString()));
        return 1;
    }
    const QList<TDevice> devices = registry.list();
    if (devices.isEmpty())
        say(stdout, QStringLiteral("No device is paired."));
    for (const TDevice& device : devices)
        say(stdout, QStringLiteral("%1\t%2\tlast seen at %3\tfirst used %4\tlast used %5\t%6 jobs")
                        .arg(device.id)
                        .arg(device.name, device.lastAddress, device.firstUse.toLocalTime().toString(Qt::ISODate),
                             device.lastUse.toLocalTime().toString(Qt::ISODate))
                        .arg(device.jobs));
    return 0;
}

int RunRevokeDeviceCommand(qint64 deviceId)
{
    const QString folder = ConfigDir();
    DeviceRegistry registry;
    if (!registry.open(folder + QStringLiteral("/devices.sqlite"))) {
        say(stderr, QStringLiteral("QvPrint: %1").arg(registry.errorString()));
        return 1;
    }
    // Read before the deletion, because the last message needs the name. revoke can still answer
    // false here if another process removed the device in between; both cases give the same
    // message.
    const std::optional<TDevice> device = registry.byId(deviceId);
    if (!device || !registry.revoke(deviceId)) {
        say(stderr,
            QStringLiteral("QvPrint: no paired device has the number %1 (see QvPrint --list-devices)").arg(deviceId));
        return 1;
    }
    // A new file in the folder wakes the running service, which closes the device's connections.
    QString error;
    // A failure to write the signal is only reported: the row is already deleted, so the command
    // still returns 0.
    const QByteArray stamp = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toUtf8();
    if (!WriteFileAtomically(DeviceChangeSignalPath(folder), stamp, true, &error))
        say(stderr, QStringLiteral("QvPrint: the running service is not told at once (%1); it refuses the token at "
                                   "the device's next request")
                        .arg(error));
    say(stdout, QStringLiteral("Device %1 \"%2\" revoked.").arg(deviceId).arg(device->name));
    return 0;
}
