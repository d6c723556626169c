// The designer's page view lays out and draws the design after every burst of edits, a drag
// included: the example label and a 40-item label, and one refused item among 40 (every item
// then laid out alone to find it).
#include "designer/gui/PageRendering.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// Times RenderDesign on designs built in memory. The builder places four fixed items on an 80 by
// 60 mm page, adds as many small boxes as asked and, on request, a barcode meant to be refused,
// then returns the model's state by value. With 36 boxes the design has 40 items before that
// barcode. Each benchmark builds its design once, as an argument, so the timed loop covers
// rendering alone.
DesignModel::State exampleLabel(int extraBoxes, bool withRefused)
{
    DesignModel model;
    model.setHeader(TemplateHeader{QStringLiteral("default"), kPaperCustom, 80, 60, false});
    TemplateItem title = DesignModel::newItemValues(ikText);
    title.caption = QStringLiteral("Summer Sale");
    title.fontSize = 16;
    model.addItem(title);
    TemplateItem line = DesignModel::newItemValues(ikHLine);
    line.leftMm = 5, line.topMm = 13, line.widthMm = 70, line.heightMm = 1;
    model.addItem(line);
    TemplateItem qr = DesignModel::newItemValues(ikQRCode);
    qr.leftMm = 48, qr.topMm = 17, qr.qrContent = QStringLiteral("https://example.com/sale");
    model.addItem(qr);
    TemplateItem barcode = DesignModel::newItemValues(ikBarcode);
    barcode.leftMm = 5, barcode.topMm = 40, barcode.barcodeType = bcCode128B;
    barcode.barcodeContent = QStringLiteral("SALE-2024");
    model.addItem(barcode);
    for (int i = 0; i < extraBoxes; ++i) {
        TemplateItem box = DesignModel::newItemValues(ikRect);
        // Ten boxes to a row, 7 mm apart across and 4 mm down: i = 13 gives column 3 and row 1, so
        // left 23 and top 24. With 36 boxes the lowest edge is at 35 mm, well inside the page.
        box.leftMm = 2 + (i % 10) * 7, box.topMm = 20 + (i / 10) * 4, box.widthMm = 5, box.heightMm = 3;
        model.addItem(box);
    }
    if (withRefused) {
        TemplateItem ean = DesignModel::newItemValues(ikBarcode);
        ean.barcodeType = bcCodeEAN13;
        ean.barcodeContent = QStringLiteral("LETTERS");
        model.addItem(ean);
    }
    return model.state();
}

void render(benchmark::State& state, const DesignModel::State& design)
{
    for (auto _ : state) {
        const PageRendering page = RenderDesign(
            design, [](int) { return QString(); }, 203);
        // The image is otherwise unused, so this keeps the optimizer from dropping the work being
        // measured.
        benchmark::DoNotOptimize(page.image.constBits());
    }
}

void BM_ExampleLabel(benchmark::State& state)
{
    render(state, exampleLabel(1, false));
}
BENCHMARK(BM_ExampleLabel)->Unit(benchmark::kMillisecond);

void BM_FortyItems(benchmark::State& state)
{
    render(state, exampleLabel(36, false));
}
BENCHMARK(BM_FortyItems)->Unit(benchmark::kMillisecond);

void BM_FortyItemsOneRefused(benchmark::State& state)
{
    render(state, exampleLabel(36, true));
}
BENCHMARK(BM_FortyItemsOneRefused)->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform when the application object is created, so this must come first. A
    // platform already set by the caller is kept.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
