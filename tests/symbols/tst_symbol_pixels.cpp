// The fast paths of the symbol renderers against the plain ones they replace: bars written
// straight into the rows against the same symbol drawn bar by bar with a painter, and the
// packed mask score against the module-by-module score.

#include "format/ColorText.h"
#include "symbols/BarcodeRenderer.h"
#include "symbols/QrMask.h"
#include "symbols/TBarcodeSymbol.h"

#include <QPainter>
#include <QtTest>

#include <random>

class TestSymbolPixels : public QObject
{
    Q_OBJECT

private slots:
    void barsMatchPainter_data();
    void barsMatchPainter();
    void packedScoreMatchesModuleScore_data();
    void packedScoreMatchesModuleScore();
};

void TestSymbolPixels::barsMatchPainter_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modulePx");
    QTest::addColumn<int>("heightPx");
    QTest::addColumn<int>("checksum");

    struct Row
    {
        int type;
        const char* text;
    };
    // A text each type accepts; Postnet draws half bars, the rest full bars only.
    const Row rows[] = {
        {0, "12345678901234"}, {1, "123456"},    {2, "123456"},   {3, "QVPRINT-42"}, {4, "QvPrint 42"},
        {5, "ABC123"},         {6, "Order #42"}, {7, "123456"},   {8, "CODE93"},     {9, "Code 93"},
        {10, "12345"},         {11, "12345"},    {12, "A123B"},   {13, "1234567"},   {14, "123456789012"},
        {15, "12345678901"},   {16, "1234567"},  {17, "1234567"}, {18, "12"},        {19, "12345"},
        {20, "1234"},          {21, "5678"},     {22, "1234"},
    };
    for (const Row& row : rows)
        for (const int modulePx : {1, 2, 3})
            for (const int heightPx : {1, 4, 60})
                QTest::addRow("type %d module %d height %d", row.type, modulePx, heightPx)
                    << row.type << QString::fromLatin1(row.text) << modulePx << heightPx << (row.type % 2);
}

void TestSymbolPixels::barsMatchPainter()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(int, modulePx);
    QFETCH(int, heightPx);
    QFETCH(int, checksum);
    const QString bar = QStringLiteral("#123456");
    const QString space = QStringLiteral("#F0E0D0");

    const QImage fast = CreateBarcodeBitmap(type, heightPx, modulePx, 0, checksum, bar, space, text);

    TBarcodeSymbol symbol;
    symbol.setHeight(heightPx);
    symbol.setTyp(TBarcodeType(type));
    symbol.setChecksum(checksum == 1);
    symbol.setModul(modulePx);
    symbol.Color = ColorTextToQColor(space);
    symbol.ColorBar = ColorTextToQColor(bar);
    symbol.setText(text);
    QImage painted(int(symbol.Width()), heightPx, QImage::Format_RGB888);
    painted.fill(Qt::white);
    {
        QPainter canvas(&painted);
        symbol.DrawBarcode(canvas);
    }
    QCOMPARE(fast.format(), painted.format());
    QCOMPARE(fast.size(), painted.size());
    QVERIFY(fast == painted);
}

void TestSymbolPixels::packedScoreMatchesModuleScore_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("darkPercent");
    QTest::addColumn<int>("stripe");
    // Sizes either side of one and two machine words of a padded line; random modules, and
    // runs of `stripe` modules that make long runs, blocks and finder-like rows common.
    for (const int size : {21, 25, 55, 57, 117, 121, 177})
        for (const int darkPercent : {10, 50, 90})
            for (const int stripe : {1, 3, 7})
                QTest::addRow("size %d dark %d%% stripe %d", size, darkPercent, stripe)
                    << size << darkPercent << stripe;
}

void TestSymbolPixels::packedScoreMatchesModuleScore()
{
    QFETCH(int, size);
    QFETCH(int, darkPercent);
    QFETCH(int, stripe);
    std::mt19937 random(unsigned(size * 1000 + darkPercent * 10 + stripe));
    std::uniform_int_distribution<int> percent(0, 99);
    for (int round = 0; round < 5; ++round) {
        std::vector<std::uint8_t> dark(std::size_t(size) * size);
        for (std::size_t i = 0; i < dark.size(); i += std::size_t(stripe)) {
            const std::uint8_t module = percent(random) < darkPercent ? 1 : 0;
            for (std::size_t k = i; k < std::min(dark.size(), i + std::size_t(stripe)); ++k)
                dark[k] = module;
        }
        QCOMPARE(QrMask::packedPenaltyScore(dark, size), QrMask::penaltyScore(dark, size));
    }
}

QTEST_GUILESS_MAIN(TestSymbolPixels)
#include "tst_symbol_pixels.moc"
