#include "symbols/QRCodeRenderer.h"

#include <benchmark/benchmark.h>

// A receipt-sized QR item: 100 bytes (version 5) at 3 pixels a module.
static void BM_CreateQRCodeBitmap100Bytes(benchmark::State& state)
{
    const QString text = QString(100, QLatin1Char('q'));
    for (auto _ : state) {
        QImage image = CreateQRCodeBitmap(text, 3, QStringLiteral("#000000"), QStringLiteral("#FFFFFF"));
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_CreateQRCodeBitmap100Bytes)->Unit(benchmark::kMicrosecond);

// The largest symbol, version 40, for the worst case of mask selection.
static void BM_CreateQRCodeBitmap2953Bytes(benchmark::State& state)
{
    const QString text = QString(2953, QLatin1Char('q'));
    for (auto _ : state) {
        QImage image = CreateQRCodeBitmap(text, 3, QStringLiteral("#000000"), QStringLiteral("#FFFFFF"));
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_CreateQRCodeBitmap2953Bytes)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
