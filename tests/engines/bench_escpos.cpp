// ESC/POS output of an 80 mm x 200 mm ticket at 203 dpi: the rendering, and the encoding that
// follows it (1-bit conversion, raster bands, feeds, cut). The encoding should cost less.
#include "format/JobText.h"
#include "service/engines/EscPosEncoder.h"
#include "service/engines/MonoImage.h"
#include "service/engines/PageRenderer.h"
#include "service/engines/TPrintReceiptHelper.h"
#include "tests/engines/EngineTestSupport.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {
// Heading, 30 article rows with prices, rules, totals, a QR code and a barcode on 80 x 200 mm.
const TPage& ticketPage()
{
    // Built on the first call and kept. The lambda returns by value, so the page is a TPage of its
    // own and outlives the engine, which is gone when the lambda ends.
    static const TPage page = [] {
        QStringList records{QStringLiteral("QvPrintPaper|Counter|Custom|80|200|1"),
                            QStringLiteral("label|4|4|72|8|Arial|14|#000000||1|1|QvPrint Corner Shop"),
                            QStringLiteral("horizontalline|4|14|72|1|#000000")};
        // Rows are 4.5 mm apart: the last of the 30 starts at 147.5 and top ends at 152.
        double top = 17;
        for (int i = 1; i <= 30; ++i) {
            records
                << QStringLiteral("label|4|%1|50|0|Arial|9|#000000|||0|%2 x Article %3").arg(top).arg(i % 3 + 1).arg(i);
            records << QStringLiteral("label|56|%1|20|0|Arial|9|#000000|||2|%2.50").arg(top).arg(i + 3);
            top += 4.5;
        }
        // With top at 152 the rule lies at 153, the total at 155, the QR code at 164 and the
        // barcode at 194, so all of them start within the 200 mm page.
        records << QStringLiteral("horizontalline|4|%1|72|1|#000000").arg(top + 1);
        records << QStringLiteral("label|4|%1|72|0|Arial|12|#000000||1|2|Total 187.50").arg(top + 3);
        records << QStringLiteral("qrcode|25|%1|4|#000000|#FFFFFF|https://example.com/r/88412").arg(top + 12);
        records << QStringLiteral("barcode|8|%1|6|40|2|0|0|#000000|#FFFFFF|88412-0003").arg(top + 42);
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

// The printer that the encoding benchmark writes for. 80 mm at 203 dpi is 639.4 dots, so 640 takes
// the full width of the page.
TPrinterOutputSettings head()
{
    TPrinterOutputSettings settings;
    settings.language = TOutputLanguage::EscPos;
    settings.widthDots = 640;
    return settings;
}
}   // namespace

static void BM_Ticket80x200Render203(benchmark::State& state)
{
    // Fetched before the loop so that the layout, done on the first call, is not timed.
    const TPage& page = ticketPage();
    for (auto _ : state) {
        const QImage image = RenderPageImage(page, 203);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Ticket80x200Render203)->Unit(benchmark::kMillisecond);

static void BM_Ticket80x200EncodeEscPos(benchmark::State& state)
{
    // Rendered once outside the loop, so the passes time only the conversion and the encoding, to
    // be set against BM_Ticket80x200Render203.
    const QImage rendered = RenderPageImage(ticketPage(), 203);
    for (auto _ : state) {
        const TEscPosResult result = EncodeEscPos(ToMonoImage(rendered, QImage()), head());
        benchmark::DoNotOptimize(result.bytes.constData());
    }
}
BENCHMARK(BM_Ticket80x200EncodeEscPos)->Unit(benchmark::kMillisecond);

// The 1-bit conversion alone, most of what the encoding costs.
static void BM_Ticket80x200ToMono(benchmark::State& state)
{
    // Starts from the same rendered image as the encoding benchmark; subtracting this time from
    // that one leaves the cost of the bands, feeds and cut.
    const QImage rendered = RenderPageImage(ticketPage(), 203);
    for (auto _ : state) {
        const QImage mono = ToMonoImage(rendered, QImage());
        benchmark::DoNotOptimize(mono.constBits());
    }
}
BENCHMARK(BM_Ticket80x200ToMono)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Has to exist before the first benchmark runs, as that is when ticketPage lays out its text.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
