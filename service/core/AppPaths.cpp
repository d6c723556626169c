/*
 * Takes the configuration folder from the first source that offers one and creates it. The choice
 * is made anew on each call, so an override affects only the paths asked for after it.
 */
#include "service/core/AppPaths.h"

#include "format/BuildInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString& overrideDir()
{
    static QString dir;
    return dir;
}

QString resolveConfigDir()
{
    if (!overrideDir().isEmpty())
        return overrideDir();
    const QString fromEnv = qEnvironmentVariable("QVPRINT_CONFIG_DIR");
    if (!fromEnv.isEmpty())
        return fromEnv;
    const QString exeDir = QCoreApplication::applicationDirPath();
    // Root can write to the installed program folder as well, so that folder is excluded by name;
    // otherwise a run under sudo would pick it.
    if (!exeDir.isEmpty() && exeDir != QLatin1String(kInstalledProgramDir) && QFileInfo(exeDir).isWritable())
        return exeDir;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/QvPrint");
}
}   // namespace

void SetConfigDirOverride(const QString& dir)
{
    overrideDir() = dir;
}

QString ConfigDir()
{
    const QString dir = QDir::cleanPath(resolveConfigDir());
    QDir().mkpath(dir);
    return dir;
}

QString ConfigFilePath()
{
    return ConfigDir() + QStringLiteral("/config.ini");
}

QString PrinterFilePath()
{
    return ConfigDir() + QStringLiteral("/printer.ini");
}
