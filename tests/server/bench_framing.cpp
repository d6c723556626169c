#include "service/server/MessageFraming.h"

#include <benchmark/benchmark.h>

// Throughput of the framing of one connection, 100 MB of UTF-16 message text per case.
namespace {
constexpr qsizetype kTotalBytes = 100 * 1000 * 1000;

QString typicalJob()
{
    return QStringLiteral(
        "QvPrintPaper|Counter|Custom|80|60|1&label|5|4|70|8|Arial|12|#000000||1|1|Order 1024"
        "&qrcode|45|17|4|#000000|#FFFFFF|ORDER-1024&barcode|5|40|6|40|2|0|0|#000000|#FFFFFF|ABC-123`");
}

void runFraming(benchmark::State& state, const QStringList& messages)
{
    qsizetype bytes = 0;
    for (const QString& m : messages)
        bytes += m.size() * qsizetype(sizeof(char16_t));
    for (auto _ : state) {
        QString buffer;
        qsizetype jobs = 0;
        for (const QString& m : messages)
            jobs += FrameMessage(buffer, m).size();
        benchmark::DoNotOptimize(jobs);
        benchmark::DoNotOptimize(buffer);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
}

// Many jobs per message, a realistic batch of 64 KB messages.
void BM_ManyJobsPerMessage(benchmark::State& state)
{
    const QString job = typicalJob();
    QString message;
    while (message.size() * 2 < 64 * 1024)
        message += job;
    QStringList messages;
    for (qsizetype total = 0; total < kTotalBytes; total += message.size() * 2)
        messages << message;
    runFraming(state, messages);
}

// One very long job without a separator until the very end: must stay linear.
void BM_OneLongJob(benchmark::State& state)
{
    QString message(kTotalBytes / 2 - 1, u'x');
    message += u'`';
    runFraming(state, {message});
}

// A long job delivered in 4 KB chunks that only accumulate in the buffer.
void BM_ChunkedLongJob(benchmark::State& state)
{
    const QString chunk(2048, u'y');
    QStringList messages;
    for (qsizetype total = 0; total < kTotalBytes; total += chunk.size() * 2)
        messages << chunk;
    messages << QStringLiteral("`");
    runFraming(state, messages);
}

// Long quoted stretch: line breaks inside it never cut.
void BM_LongQuotedStretch(benchmark::State& state)
{
    QString message = QStringLiteral("'");
    message += QString(kTotalBytes / 2 - 3, u'\n');
    message += QStringLiteral("'`");
    runFraming(state, {message});
}
// Reference point: one copy of the same 100 MB into a fresh string, the floor for any
// framing that hands the job text on as its own string.
void BM_CopyBaseline(benchmark::State& state)
{
    const QString message(kTotalBytes / 2, u'x');
    for (auto _ : state) {
        QString copy(message.constData(), message.size());
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kTotalBytes);
}
}   // namespace

BENCHMARK(BM_CopyBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManyJobsPerMessage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneLongJob)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChunkedLongJob)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongQuotedStretch)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
