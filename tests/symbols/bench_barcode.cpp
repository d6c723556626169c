// Time to draw linear symbols at module 2 and 60 pixels high, ours beside zint's for the same
// symbol (encoding and a 24-bit bitmap each time), plus the turned case.

#include "symbols/BarcodeRenderer.h"
#include "tests/symbols/ZintReference.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

struct LinearCase
{
    const char* name;
    // Passed to CreateBarcodeBitmap; it must select the same symbology as zintSymbology, or the
    // paired timings compare different work.
    int ourType;
    int checksum;
    int zintSymbology;
    const char* text;
};

// The symbols a receipt prints most.
constexpr std::array<LinearCase, 4> Cases{{
    {"Ean13", 14, 1, BARCODE_EANX, "123456789012"},
    {"Code128", 6, 0, BARCODE_CODE128, "Order 2026-12-15 #42"},
    {"Code39", 3, 0, BARCODE_CODE39, "QVPRINT-2026 42"},
    {"Interleaved25", 0, 0, BARCODE_C25INTER, "12345678901234"},
}};

void Ours(benchmark::State& state, const LinearCase& c, int angle)
{
    // Converted ahead of the loop, so the timings leave the conversion out.
    const QString text = QString::fromLatin1(c.text);
    for (auto _ : state) {
        QImage image = CreateBarcodeBitmap(c.ourType, 60, 2, angle, c.checksum, QStringLiteral("000000"),
                                           QStringLiteral("FFFFFF"), text);
        benchmark::DoNotOptimize(image.constBits());
        // Assigned, not summed, so the counter reports the pixel area of one image however many
        // iterations run.
        state.counters["px"] = double(image.width()) * image.height();
    }
}

void Zint(benchmark::State& state, const LinearCase& c)
{
    // Scale 1 gives 2 pixels a module, so 30 modules come to 60 pixels, the height and module
    // width Ours asks for.
    RunZint(state, c.zintSymbology, c.text, 1.0f, 30.0f);
}

// Initialised before main runs, so the benchmarks are registered by the time BENCHMARK_MAIN looks
// for them. The lambdas may hold references into Cases because it has static storage.
const bool Registered = [] {
    for (const LinearCase& c : Cases) {
        benchmark::RegisterBenchmark((std::string("Linear/") + c.name + "/ours").c_str(), [&c](benchmark::State& s) {
            Ours(s, c, 0);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("Linear/") + c.name + "/zint").c_str(), [&c](benchmark::State& s) {
            Zint(s, c);
        })->Unit(benchmark::kMicrosecond);
    }
    // The name is fixed text while the data is Cases[0], so Ean13 has to stay first in the table.
    benchmark::RegisterBenchmark("Linear/Ean13Turned90/ours", [](benchmark::State& s) {
        Ours(s, Cases[0], 90);
    })->Unit(benchmark::kMicrosecond);
    return true;
}();

}   // namespace

BENCHMARK_MAIN();
