// Time to draw QR codes of 20 to 2000 bytes at 3 pixels a module, ours beside zint's and beside
// libqrencode's own symbol painted by a plain loop (each time: encoding, mask choice, bitmap).

#include "symbols/QRCodeRenderer.h"
#include "tests/symbols/ZintReference.h"

#include <QImage>
#include <qrencode.h>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

constexpr int ModulePx = 3;

void Ours(benchmark::State& state)
{
    const QString text = QString(int(state.range(0)), QLatin1Char('q'));
    for (auto _ : state) {
        QImage image = CreateQRCodeBitmap(text, ModulePx, QStringLiteral("#000000"), QStringLiteral("#FFFFFF"));
        benchmark::DoNotOptimize(image.constBits());
    }
}

void Zint(benchmark::State& state)
{
    // Level L, zint's scale 1.5 for 3 pixels a module.
    RunZint(state, BARCODE_QRCODE, std::string(std::size_t(state.range(0)), 'q'), 1.5f, 0.0f, 1);
}

// libqrencode's symbol as it comes, each module written pixel by pixel, then rows copied.
void QrencodePlainPaint(benchmark::State& state)
{
    const std::string text(std::size_t(state.range(0)), 'q');
    for (auto _ : state) {
        QRcode* code =
            QRcode_encodeData(int(text.size()), reinterpret_cast<const unsigned char*>(text.data()), 0, QR_ECLEVEL_L);
        if (!code) {
            state.SkipWithError("libqrencode failed");
            break;
        }
        const int side = code->width * ModulePx;
        QImage image(side, side, QImage::Format_RGB888);
        for (int row = 0; row < code->width; ++row) {
            uchar* first = image.scanLine(row * ModulePx);
            uchar* pixel = first;
            for (int column = 0; column < code->width; ++column) {
                const uchar value = (code->data[row * code->width + column] & 1) ? 0 : 255;
                for (int k = 0; k < 3 * ModulePx; ++k)
                    *pixel++ = value;
            }
            for (int k = 1; k < ModulePx; ++k)
                std::memcpy(image.scanLine(row * ModulePx + k), first, std::size_t(side) * 3);
        }
        QRcode_free(code);
        benchmark::DoNotOptimize(image.constBits());
    }
}

}   // namespace

BENCHMARK(Ours)->Name("QR/ours")->Arg(20)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Zint)->Name("QR/zint")->Arg(20)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(QrencodePlainPaint)
    ->Name("QR/libqrencode+paint")
    ->Arg(20)
    ->Arg(100)
    ->Arg(500)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond);

// The largest symbol, version 40, for the worst case of mask selection.
BENCHMARK(Ours)->Name("QR/ours")->Arg(2953)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
