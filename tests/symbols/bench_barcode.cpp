// Time to draw the two symbols a receipt prints most: EAN-13 and a 20-character Code 128 B.

#include "symbols/BarcodeRenderer.h"

#include <benchmark/benchmark.h>

static void BM_Ean13Module2Height60(benchmark::State& state)
{
    const QString text = QStringLiteral("123456789012");
    for (auto _ : state) {
        QImage image = CreateBarcodeBitmap(14, 60, 2, 0, 1, QStringLiteral("000000"), QStringLiteral("FFFFFF"), text);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Ean13Module2Height60)->Unit(benchmark::kMicrosecond);

static void BM_Code128B20Chars(benchmark::State& state)
{
    const QString text = QStringLiteral("Order 2026-12-15 #42");
    for (auto _ : state) {
        QImage image = CreateBarcodeBitmap(6, 60, 2, 0, 0, QStringLiteral("000000"), QStringLiteral("FFFFFF"), text);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Code128B20Chars)->Unit(benchmark::kMicrosecond);

static void BM_Ean13Turned90(benchmark::State& state)
{
    const QString text = QStringLiteral("123456789012");
    for (auto _ : state) {
        QImage image = CreateBarcodeBitmap(14, 60, 2, 90, 1, QStringLiteral("000000"), QStringLiteral("FFFFFF"), text);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Ean13Turned90)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
