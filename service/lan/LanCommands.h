#pragma once

#include <QString>
#include <QtGlobal>

// QvPrint --pair, --list-devices and --revoke-device ID, on the configuration folder in force.
// Each answers the process's exit code and prints to standard output (errors to standard error).
int RunPairCommand();
int RunListDevicesCommand();
int RunRevokeDeviceCommand(qint64 deviceId);
// The file whose change tells a running service that devices.sqlite lost a device.
QString DeviceChangeSignalPath(const QString& folder);
