// The two worked examples from job text to finished page model, and on to a 203-dpi image;
// jobs over the page budget refused.
#include "format/JobText.h"
#include "service/core/TKqLanguage.h"
#include "service/engines/GreyPng.h"
#include "service/engines/JobLayout.h"
#include "service/engines/PageRenderer.h"
#include "service/engines/TPrintReceiptHelper.h"
#include "service/engines/TPrintTicketHelper.h"
#include "tests/engines/EngineTestSupport.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
// Puts one job through an engine, receipt or ticket, as both offer the same three calls. The
// engine is kept from one pass to the next, so Clear comes first, and the paper line goes in
// before the records placed on it.
template <typename Engine>
void layout(Engine& engine, const QString& job)
{
    // The split belongs to each pass, so every benchmark that calls layout in its loop times it
    // along with the engine's work.
    const TJobParts parts = SplitJobText(job);
    engine.Clear();
    engine.AddPrintFormat(parts.PrintFormat);
    engine.AddPrintValue(parts.PrintValue);
}

// Hands out one engine for each Engine type, shared by all benchmarks of that type in the process.
// Whatever one benchmark leaves in it is still there for the next, which is why layout clears
// before it adds.
template <typename Engine>
Engine& engineWithoutPrinters()
{
    // The lambda runs on the first call only. Benchmarks fetch the engine before their timed loop,
    // so Initialize and the catalogue never count towards a measurement, and by then main has
    // created the application object.
    static Engine engine = [] {
        Engine e;
        e.Initialize();
        // Both lists are empty, so the layouts do not depend on the printers of the machine
        // running the benchmark.
        e.printerChoice().setCatalog(enginetest::fakePrinters({}, {}));
        return e;
    }();
    return engine;
}

// A shop receipt of 127 items: header labels, 55 article rows (name and a right-aligned price),
// totals, rules, a frame, a QR code and a barcode.
QString receipt127Job()
{
    // The paper line is not an item. The count is 4 here, 55 x 2 = 110 article labels, 1 rule, 3 x
    // 2 = 6 totals labels and 6 closing items: 4 + 110 + 1 + 6 + 6 = 127. BM_Receipt127Layout
    // checks this number, so adding or removing a record means changing it there too.
    QStringList records{QStringLiteral("QvPrintPaper|Counter|Custom|80|400|1"),
                        QStringLiteral("label|5|4|70|8|Arial|14|#000000||1|1|QvPrint Corner Shop"),
                        QStringLiteral("label|5|12|70|5|Arial|9|#000000|||1|12 Harbour Street, 4021 Lakeside"),
                        QStringLiteral("label|5|17|0|0|Arial|9|#000000|||0|2024-05-17 14:32  Till 3  Receipt 88412"),
                        QStringLiteral("horizontalline|5|23|70|1|#000000")};
    // The running vertical position in millimetres, starting just below the rule at 23. Row i lies
    // at 26 + 5 x (i - 1), so the last one is at 296 and top leaves the loop at 301.
    double top = 26;
    for (int i = 1; i <= 55; ++i) {
        // Each arg fills the lowest marker still open, so the order of the calls matters. Row 1
        // reads "2 x Article number 1007".
        records << QStringLiteral("label|5|%1|50|0|Arial|9|#000000|||0|%2 x Article number %3 with a long name")
                       .arg(top)
                       .arg(1 + i % 3)
                       .arg(1000 + i * 7);
        // The cents are padded to two digits: row 1 gives 2.13, and row 8 gives 9.04 because 8 x
        // 13 = 104 leaves 4.
        records << QStringLiteral("label|55|%1|20|0|Arial|9|#000000|||2|%2.%3")
                       .arg(top)
                       .arg(i % 40 + 1)
                       .arg(i * 13 % 100, 2, 10, QLatin1Char('0'));
        top += 5;
    }
    records << QStringLiteral("horizontalline|5|%1|70|1|#000000").arg(top);
    const char* totals[][2] = {{"Subtotal", "1234.56"}, {"VAT 19%", "197.13"}, {"Total", "1431.69"}};
    // Here top moves on before the row is written, which puts the totals at 306, 311 and 316,
    // below the rule at 301.
    for (const auto& row : totals) {
        top += 5;
        // The text goes in with the last arg, so the percent sign in "VAT 19%" is never searched
        // for a marker.
        records << QStringLiteral("label|5|%1|40|0|Arial|10|#000000||1|0|%2").arg(top).arg(QLatin1String(row[0]));
        records << QStringLiteral("label|45|%1|30|0|Arial|10|#000000||1|2|%2").arg(top).arg(QLatin1String(row[1]));
    }
    // From 323 on, top stays fixed and the closing items are placed by offsets from it, so they
    // need not be written in order of height.
    top += 7;
    records << QStringLiteral("horizontalline|5|%1|70|1|#000000").arg(top);
    records << QStringLiteral("verticalline|40|%1|1|10|#000000").arg(top + 2);
    records << QStringLiteral("label|5|%1|70|0|Arial|10|#000000|||1|Thank you for shopping with us!").arg(top + 14);
    // With top at 323 the frame is 393 mm high and ends at 395, inside the 400 mm page. More
    // article rows would need a longer page as well.
    records << QStringLiteral("rectangle|3|2|74|%1|FFFFFF|1|000000").arg(top + 70);
    records << QStringLiteral("qrcode|25|%1|4|#000000|#FFFFFF|https://example.com/r/88412?t=1431.69").arg(top + 22);
    records << QStringLiteral("barcode|10|%1|6|40|2|0|0|#000000|#FFFFFF|88412-0003-1431").arg(top + 52);
    // The ampersand separates records, so the texts above do without one, the QR code's address
    // included.
    return records.join(QLatin1Char('&'));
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

// Same job and engine as BM_ReceiptLayout, so the difference between the two times is the cost of
// rendering.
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
    // The 500 letters contain no space, so the text offers no word boundary to break at on the 58
    // mm paper.
    const QString job =
        QStringLiteral("QvPrintPaper|K|58|2|6|2|2|1.5&label|Arial|10|#000000|||") + QString(500, QLatin1Char('w'));
    for (auto _ : state) {
        layout(engine, job);
        benchmark::DoNotOptimize(engine.page().items.size());
    }
}
BENCHMARK(BM_TicketWrap500Characters)->Unit(benchmark::kMicrosecond);

// 40,000 characters of words on a 300 mm ticket: wrapping time grows with the text's length.
static void BM_TicketWrap40000Characters(benchmark::State& state)
{
    auto& engine = engineWithoutPrinters<TPrintTicketHelper>();
    QString text;
    // Word lengths run through 2, 9, 8, 7, 6, 5, 4, 3 and start again, while the letter moves on
    // from a to z, so neighbouring words differ in width. The loop ends on the text's size, not on
    // i.
    for (int i = 0; text.size() < 40000; ++i)
        text += QString(2 + i * 7 % 8, QChar(u'a' + i % 26)) + u' ';
    // The last word and its space can overshoot by up to 9 characters, so the cut makes the length
    // exactly 40,000.
    text.truncate(40000);
    const QString job = QStringLiteral("QvPrintPaper|K|300|2|6|2|2|1.5&label|Arial|10|#000000|||") + text;
    for (auto _ : state) {
        layout(engine, job);
        benchmark::DoNotOptimize(engine.page().items.size());
    }
}
BENCHMARK(BM_TicketWrap40000Characters)->Unit(benchmark::kMillisecond);

static void BM_Receipt127Layout(benchmark::State& state)
{
    auto& engine = engineWithoutPrinters<TPrintReceiptHelper>();
    const QString job = receipt127Job();
    for (auto _ : state) {
        layout(engine, job);
        benchmark::DoNotOptimize(engine.page().items.size());
    }
    // Checked after the loop, outside the timing. A lost record or items left over from an earlier
    // pass would make the time meaningless, so the run is reported as an error instead.
    if (engine.page().items.size() != 127)
        state.SkipWithError("the receipt does not hold 127 items");
}
BENCHMARK(BM_Receipt127Layout)->Unit(benchmark::kMicrosecond);

// What --render does once the job file is read: layout, then the page as a 203-dpi PNG file.
static void BM_Receipt127RenderPng(benchmark::State& state)
{
    auto& engine = engineWithoutPrinters<TPrintReceiptHelper>();
    const QString job = receipt127Job();
    QTemporaryDir dir;
    // Every pass writes to this same path, and the folder goes away with dir at the end of the
    // function.
    const QString path = dir.filePath(QStringLiteral("receipt127.png"));
    for (auto _ : state) {
        layout(engine, job);
        WritePagePng(engine.page(), path, 203);
    }
    // QFileInfo reports 0 for a file that does not exist, so a counter of 0 means that no PNG was
    // written.
    state.counters["bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_Receipt127RenderPng)->Unit(benchmark::kMillisecond);

// PNG encoding alone: the 127-item receipt (80 x 400 mm) as a grey page at the head's
// resolution (argument: dots per inch), rendered once, then encoded over and over.
static void BM_Receipt127GreyPng(benchmark::State& state)
{
    auto& engine = engineWithoutPrinters<TPrintReceiptHelper>();
    layout(engine, receipt127Job());
    const std::optional<QImage> grey = GreyPageImage(RenderPageImage(engine.page(), int(state.range(0))));
    if (!grey) {
        state.SkipWithError("the receipt is not a grey page");
        // Without this return the code below would dereference an empty optional.
        return;
    }
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray png = GreyPngBytes(*grey);
        bytes = png.size();
        benchmark::DoNotOptimize(png.constData());
    }
    state.counters["bytes"] = double(bytes);
    state.counters["pixels"] = double(grey->width()) * grey->height();
}
// At 203 dpi the page is about 639 x 3197 dots, at 600 dpi about 1890 x 9449, nearly nine times as
// many pixels.
BENCHMARK(BM_Receipt127GreyPng)->Arg(203)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);

// Jobs over the page budget end before their size costs anything: the preview of a receipt of
// 2000 x 10000 mm and of a ticket text of 1 MiB (each once several gigabytes and tens of seconds).
static void BM_RefusedHugeReceipt(benchmark::State& state)
{
    TKqLanguage lng;
    lng.ChangeToEnglish();
    // At 203 dpi this page would be about 15984 x 79921 dots, some 1.28 thousand million pixels,
    // or 5 GB at four bytes each.
    const QString job =
        QStringLiteral("QvPrintPaper|Counter|Custom|2000|10000|1&label|5|4|70|8|Arial|12|#000000||1|1|x");
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderJobToPng(QStringLiteral("PrintReceipt"), job, 203, lng).result);
}
BENCHMARK(BM_RefusedHugeReceipt)->Unit(benchmark::kMillisecond);

static void BM_RefusedMebibyteTicket(benchmark::State& state)
{
    TKqLanguage lng;
    lng.ChangeToEnglish();
    // 1 << 20 is 1,048,576 letters, one byte each in UTF-8, and again a single word without a
    // space.
    const QString job =
        QStringLiteral("QvPrintPaper|Kitchen|58|2|6|2|2|1.5&label|Arial|10|#000000|||") + QString(1 << 20, u'w');
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderJobToPng(QStringLiteral("PrintTicket"), job, 203, lng).result);
}
BENCHMARK(BM_RefusedMebibyteTicket)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Must come before the QGuiApplication, which picks its platform plugin when constructed.
    // Offscreen lets the benchmarks run without a display; a value already set wins, and an empty
    // one counts as unset.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // Qt takes its own options out of argv first, then the benchmark library takes those it knows.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
