#pragma once

#include <QString>

// Where config.ini and printer.ini live. In order: the --config-dir option, the environment
// variable QVPRINT_CONFIG_DIR, the executable's folder when it is writable (a portable
// install), else ~/.config/QvPrint (XDG_CONFIG_HOME respected). The folder is created on demand.
void SetConfigDirOverride(const QString& dir);
QString ConfigDir();
QString ConfigFilePath();    // <ConfigDir>/config.ini
QString PrinterFilePath();   // <ConfigDir>/printer.ini
