// A 100 x 150 mm shipping label at 203 and 300 dpi: rendering the page to 1-bit dots alone, and
// the whole encoding to ZPL (Z64) and to TSPL from the page, side by side. The encodings should
// cost at most half as much again as the rendering. BM_Z64PayloadBytes reports the Z64 field's
// compressed size beside zlib -9 on the same rows (counters "z64" and "zlib9").
#include "format/JobText.h"
#include "service/engines/LabelMedia.h"
#include "service/engines/MonoImage.h"
#include "service/engines/TPrintReceiptHelper.h"
#include "service/engines/ZplEncoder.h"
#include "tests/engines/EngineTestSupport.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <zlib.h>

namespace {
// Sender and recipient blocks, a tracking barcode, a QR code, rules and a few lines of detail.
const TPage& shippingLabel()
{
    static const TPage page = [] {
        QStringList records{
            QStringLiteral("QvPrintPaper|Parcel|Custom|100|150|1"),
            QStringLiteral("label|4|4|92|6|Arial|9|#000000|||0|From: QvPrint Corner Shop, 12 Market Street, Leeds"),
            QStringLiteral("horizontalline|4|12|92|2|#000000"),
            QStringLiteral("label|4|16|92|10|Arial|16|#000000||1|0|To: Alex Example"),
            QStringLiteral("label|4|27|92|8|Arial|14|#000000|||0|221 Harbour Road"),
            QStringLiteral("label|4|36|92|8|Arial|14|#000000|||0|Bristol BS1 5TY"),
            QStringLiteral("horizontalline|4|48|92|2|#000000"),
            QStringLiteral("barcode|8|54|6|120|2|0|0|#000000|#FFFFFF|JD014600006281234567"),
            QStringLiteral("label|4|88|92|6|Arial|10|#000000|||1|JD014600006281234567"),
            QStringLiteral("qrcode|62|100|4|#000000|#FFFFFF|https://track.example.com/JD014600006281234567"),
            QStringLiteral("rectangle|4|100|52|40|#FFFFFF|2|#000000"),
        };
        for (int i = 0; i < 5; ++i)
            records << QStringLiteral("label|7|%1|46|6|Arial|9|#000000|||0|Item %2: 1 x parcel part")
                           .arg(103 + 7 * i)
                           .arg(i + 1);
        TPrintReceiptHelper engine;
        engine.Initialize();
        engine.printerChoice().setCatalog(enginetest::fakePrinters({}, {}));
        const TJobParts parts = SplitJobText(records.join(QLatin1Char('&')));
        engine.Clear();
        engine.AddPrintFormat(parts.PrintFormat);
        engine.AddPrintValue(parts.PrintValue);
        return engine.page();
    }();
    return page;
}

TPrinterOutputSettings labelPrinter(TOutputLanguage language, int dpi)
{
    TPrinterOutputSettings settings;
    settings.language = language;
    settings.dpi = dpi;
    return settings;
}
}   // namespace

static void BM_Label100x150RenderMono(benchmark::State& state)
{
    const int dpi = int(state.range(0));
    for (auto _ : state) {
        const QImage mono = RenderMonoPage(shippingLabel(), dpi);
        benchmark::DoNotOptimize(mono.constBits());
    }
}
BENCHMARK(BM_Label100x150RenderMono)->Arg(203)->Arg(300)->Unit(benchmark::kMillisecond);

static void BM_Label100x150Zpl(benchmark::State& state)
{
    const TPrinterOutputSettings settings = labelPrinter(TOutputLanguage::Zpl, int(state.range(0)));
    for (auto _ : state) {
        const QByteArray bytes = LabelForPage(shippingLabel(), settings, 1, {});
        benchmark::DoNotOptimize(bytes.constData());
    }
}
BENCHMARK(BM_Label100x150Zpl)->Arg(203)->Arg(300)->Unit(benchmark::kMillisecond);

static void BM_Label100x150Tspl(benchmark::State& state)
{
    const TPrinterOutputSettings settings = labelPrinter(TOutputLanguage::Tspl, int(state.range(0)));
    for (auto _ : state) {
        const QByteArray bytes = LabelForPage(shippingLabel(), settings, 1, {});
        benchmark::DoNotOptimize(bytes.constData());
    }
}
BENCHMARK(BM_Label100x150Tspl)->Arg(203)->Arg(300)->Unit(benchmark::kMillisecond);

// The encodings alone, from the page's dots: what they add to the rendering.
static void BM_Label100x150EncodeOnly(benchmark::State& state)
{
    const TPrinterOutputSettings settings =
        labelPrinter(state.range(1) ? TOutputLanguage::Tspl : TOutputLanguage::Zpl, int(state.range(0)));
    const QImage mono = RenderMonoPage(shippingLabel(), settings.dpi);
    for (auto _ : state) {
        const QByteArray bytes = EncodeLabel(LabelBitmapOf(mono, QSizeF(100, 150), false, settings, {}), settings, 1);
        benchmark::DoNotOptimize(bytes.constData());
    }
}
BENCHMARK(BM_Label100x150EncodeOnly)
    ->ArgNames({"dpi", "tspl"})
    ->Args({203, 0})
    ->Args({300, 0})
    ->Args({203, 1})
    ->Args({300, 1})
    ->Unit(benchmark::kMillisecond);

// The Z64 field of the label's rows beside zlib -9 of the same rows, in bytes of compressed data.
static void BM_Z64PayloadBytes(benchmark::State& state)
{
    const TPrinterOutputSettings settings = labelPrinter(TOutputLanguage::Zpl, int(state.range(0)));
    const QByteArray rows = LabelRows(LabelBitmapForPage(shippingLabel(), settings, {}), true);
    QByteArray field;
    for (auto _ : state) {
        field = Zpl::Z64Field(rows);
        benchmark::DoNotOptimize(field.constData());
    }
    // ":Z64:" + Base64 + ":" + 4 digits; Base64 back to the bytes it carries.
    const qsizetype base64 = field.size() - 5 - 5;
    const double z64Bytes = double(base64) * 3 / 4;
    uLongf size = compressBound(uLong(rows.size()));
    QByteArray packed(qsizetype(size), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.constData()),
              uLong(rows.size()), 9);
    state.counters["raw"] = double(rows.size());
    state.counters["z64"] = z64Bytes;
    state.counters["zlib9"] = double(size);
    state.counters["ratio"] = z64Bytes / double(size);
}
BENCHMARK(BM_Z64PayloadBytes)->Arg(203)->Arg(300)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
