#include "service/core/ConfigSnapshot.h"
#include "service/core/PrinterOutputSettings.h"
#include "service/core/ServiceConfig.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

// What config.ini costs a job and a connection when it is large: 20 MB, 600000 origins on the
// two lists, a few printer sections.
namespace {
const QString& largeConfig()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("config.ini"));
        QByteArray text = "[Queue]\r\nJobGapMs=0\r\n[Printer:Kitchen]\r\nLanguage=escpos ; the kitchen\r\n"
                          "[Security]\r\nUnknownOrigins=deny\r\nAllowedOrigins=";
        for (int i = 0; i < 300000; ++i)
            text += (i ? "," : "") + QByteArray("https://till") + QByteArray::number(i) + ".shop.example.com";
        text += "\r\nDeniedOrigins=";
        for (int i = 0; i < 300000; ++i)
            text += (i ? "," : "") + QByteArray("https://*.refused") + QByteArray::number(i) + ".example.net";
        text += "\r\n";
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
            qFatal("cannot write %s", qPrintable(file));
        out.close();
        QThread::sleep(3);   // let it rest, as a file does between edits
        return file;
    }();
    return path;
}

// Everything the worker reads before a job.
void readJobSettings(const QString& path)
{
    const TServiceConfig config(path);
    benchmark::DoNotOptimize(config.jobGapMs());
    benchmark::DoNotOptimize(config.receiptPauseMs());
    benchmark::DoNotOptimize(config.cupsTimeoutMs());
    benchmark::DoNotOptimize(config.pictureTimeoutMs());
    benchmark::DoNotOptimize(config.maxQueuedJobs());
    benchmark::DoNotOptimize(config.pdfOutputDir());
    benchmark::DoNotOptimize(ReadPrinterOutputSettings(config.ini()));
}

// A job while the file stays as it is.
void BM_JobSettings(benchmark::State& state)
{
    const QString& path = largeConfig();
    readJobSettings(path);   // the first reading after the start
    for (auto _ : state)
        readJobSettings(path);
}

// The first job after the file changed: read and parsed once.
void BM_JobSettingsAfterAChange(benchmark::State& state)
{
    const QString& path = largeConfig();
    for (auto _ : state) {
        ForgetConfigSnapshot(path);
        readJobSettings(path);
    }
}

// A connection's first job: the verdict for its origin.
void BM_ConnectionVerdict(benchmark::State& state)
{
    const QString& path = largeConfig();
    readJobSettings(path);
    for (auto _ : state) {
        QString problem;
        benchmark::DoNotOptimize(TServiceConfig(path).originRules(&problem).verdictFor(
            QStringLiteral("https://a.refused299999.example.net"), 8918));
    }
}
}   // namespace

BENCHMARK(BM_JobSettings)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JobSettingsAfterAChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConnectionVerdict)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
