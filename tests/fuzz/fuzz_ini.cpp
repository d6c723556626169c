// The INI reader: the input is the file; the service's settings are read from it, one key is
// written and the file written back.
#include "service/core/IniFile.h"
#include "service/core/ServiceConfig.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const TServiceConfig config(path);
    config.serverPort();
    config.language();
    config.jobGapMs();
    config.receiptPauseMs();
    config.maxQueuedJobs();
    TIniFile ini(path);
    ini.SectionExists(QStringLiteral("Main"));
    ini.WriteString(QStringLiteral("Main"), QStringLiteral("ServerPort"), QStringLiteral("8918"));
    if (ini.ReadString(QStringLiteral("main"), QStringLiteral("serverport"), QString()) != QLatin1String("8918"))
        __builtin_trap();   // a key just written reads back
    ini.UpdateFile();
    return 0;
}
