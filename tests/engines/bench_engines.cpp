// The two worked examples from job text to finished page model, and on to a 203-dpi image.
#include "format/JobText.h"
#include "service/engines/PageRenderer.h"
#include "service/engines/TPrintReceiptHelper.h"
#include "service/engines/TPrintTicketHelper.h"
#include "tests/engines/EngineTestSupport.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {
template <typename Engine>
void layout(Engine& engine, const QString& job)
{
    const TJobParts parts = SplitJobText(job);
    engine.Clear();
    engine.AddPrintFormat(parts.PrintFormat);
    engine.AddPrintValue(parts.PrintValue);
}

template <typename Engine>
Engine& engineWithoutPrinters()
{
    static Engine engine = [] {
        Engine e;
        e.Initialize();
        e.printerChoice().setCatalog(enginetest::fakePrinters({}, {}));
        return e;
    }();
    return engine;
}
}   // namespace

static void BM_ReceiptLayout(benchmark::State& state)
{
    auto& engine = engineWithoutPrinters<TPrintReceiptHelper>();
    for (auto _ : state) {
        layout(engine, enginetest::kReceiptJob);
        benchmark::DoNotOptimize(engine.page().items.size());
    }
}
BENCHMARK(BM_ReceiptLayout)->Unit(benchmark::kMicrosecond);

static void BM_ReceiptLayoutAndRender203(benchmark::State& state)
{
    auto& engine = engineWithoutPrinters<TPrintReceiptHelper>();
    for (auto _ : state) {
        layout(engine, enginetest::kReceiptJob);
        const QImage image = RenderPageImage(engine.page(), 203);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ReceiptLayoutAndRender203)->Unit(benchmark::kMicrosecond);

static void BM_TicketLayout(benchmark::State& state)
{
    auto& engine = engineWithoutPrinters<TPrintTicketHelper>();
    for (auto _ : state) {
        layout(engine, enginetest::kTicketJob);
        benchmark::DoNotOptimize(engine.page().items.size());
    }
}
BENCHMARK(BM_TicketLayout)->Unit(benchmark::kMicrosecond);

static void BM_TicketLayoutAndRender203(benchmark::State& state)
{
    auto& engine = engineWithoutPrinters<TPrintTicketHelper>();
    for (auto _ : state) {
        layout(engine, enginetest::kTicketJob);
        const QImage image = RenderPageImage(engine.page(), 203);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_TicketLayoutAndRender203)->Unit(benchmark::kMicrosecond);

// A long ticket row: wrapping measures the growing line after every character.
static void BM_TicketWrap500Characters(benchmark::State& state)
{
    auto& engine = engineWithoutPrinters<TPrintTicketHelper>();
    const QString job =
        QStringLiteral("QvPrintPaper|K|58|2|6|2|2|1.5&label|Arial|10|#000000|||") + QString(500, QLatin1Char('w'));
    for (auto _ : state) {
        layout(engine, job);
        benchmark::DoNotOptimize(engine.page().items.size());
    }
}
BENCHMARK(BM_TicketWrap500Characters)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
