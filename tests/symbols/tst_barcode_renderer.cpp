// The renderer's bitmaps: exact sizes, pixels, colours, turns and the orderly failures.

#include "symbols/BarcodeRenderer.h"
#include "symbols/SymbolError.h"

#include <QtTest>

namespace {

// Runs the renderer upright, with the check digit off and a null bar colour, and turns the outcome
// into text. A SymbolError becomes its message and a normal return the marker "<no failure>", so a
// row that expects a failure also shows when none came. Other exceptions are not caught here.
QString failureOf(int type, int heightPx, int modulePx, const QString& text)
{
    try {
        CreateBarcodeBitmap(type, heightPx, modulePx, 0, 0, QString(), QStringLiteral("FFFFFF"), text);
    } catch (const SymbolError& e) {
        return e.message();
    }
    return QStringLiteral("<no failure>");
}

// Module widths (bar first, alternating) as a row of '1' bar and '0' space pixels.
QString modulesToRow(const QStringList& widthGroups)
{
    QString row;
    for (const QString& widths : widthGroups) {
        // Every group starts again with a bar, so each group but the last needs an even number of
        // widths, or two bars would run together. "211214" becomes 11010010000, eleven modules.
        bool bar = true;
        for (const QChar w : widths) {
            row += QString(w.digitValue(), bar ? u'1' : u'0');
            bar = !bar;
        }
    }
    return row;
}

// Only pure black counts as a bar; every other colour reads as 0. That makes it fit only for
// images drawn with 000000 bars. The string has one character per column, so comparing two rows
// also compares their widths.
QString rowOf(const QImage& image, int y)
{
    QString row;
    for (int x = 0; x < image.width(); ++x)
        row += image.pixelColor(x, y) == QColor(Qt::black) ? u'1' : u'0';
    return row;
}

}   // namespace

class TestBarcodeRenderer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data first and then calls the slot of the same name once for
    // each row it added. The column names and types there must match the QFETCH lines of the
    // partner.
    void sizes_data();
    void sizes();
    void exactPixels();
    void turnsByPixelMapping_data();
    void turnsByPixelMapping();
    void firstBarAlongTopEdgeWhenTurned();
    void colours_data();
    void colours();
    void halfBarsHangFromTheTop();
    void checksumOnlyForOne_data();
    void checksumOnlyForOne();
    void typeIsLowByte();
    void failures_data();
    void failures();
};

void TestBarcodeRenderer::sizes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("heightPx");
    QTest::addColumn<int>("modulePx");
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");

    // Thirteen digits with the check digit 8 already in place, because sizes() draws with the
    // check digit switched off.
    const QString ean = QStringLiteral("1234567890128");
    QTest::newRow("EAN-13 module 2") << 14 << 60 << 2 << 0 << ean << QSize(190, 60);
    QTest::newRow("EAN-13 at 90") << 14 << 60 << 2 << 90 << ean << QSize(60, 190);
    QTest::newRow("EAN-13 at 180") << 14 << 60 << 2 << 180 << ean << QSize(190, 60);
    QTest::newRow("EAN-13 at 270") << 14 << 60 << 2 << 270 << ean << QSize(60, 190);
    // Only 90, 180 and 270 turn the symbol. Any other angle draws it upright, so width and height
    // are not swapped.
    QTest::newRow("EAN-13 at 45 stays upright") << 14 << 60 << 2 << 45 << ean << QSize(190, 60);
    QTest::newRow("EAN-13 at -90 stays upright") << 14 << 60 << 2 << -90 << ean << QSize(190, 60);
    // The accepted module widths are 1 to 49. 0 and 50 lie just outside, so the width stays at 1
    // pixel and the 95 modules take 95 pixels. The row with 49 takes the upper limit together with
    // the smallest height, 1.
    QTest::newRow("EAN-13 module 0 is 1") << 14 << 30 << 0 << 0 << ean << QSize(95, 30);
    QTest::newRow("EAN-13 module 50 is 1") << 14 << 30 << 50 << 0 << ean << QSize(95, 30);
    QTest::newRow("EAN-13 module 49") << 14 << 1 << 49 << 0 << ean << QSize(95 * 49, 1);
    QTest::newRow("UPC-A") << 15 << 20 << 1 << 0 << "036000291452" << QSize(95, 20);
    QTest::newRow("UPC-E") << 16 << 20 << 1 << 0 << "1234565" << QSize(51, 20);
    // Guard 4, two digits of 7 and one separator of 2 make 4 + 14 + 2 = 20. The five-digit add-on
    // below has four separators: 4 + 35 + 8 = 47.
    QTest::newRow("add-on 2") << 18 << 20 << 1 << 0 << "12" << QSize(20, 20);
    QTest::newRow("add-on 5") << 19 << 20 << 1 << 0 << "52495" << QSize(47, 20);
    QTest::newRow("Code 128 B ABC") << 6 << 20 << 1 << 0 << "ABC" << QSize(68, 20);
    // Nine elements, three of them wide at twice the module, make 12 per character. Start, A and
    // stop with two gaps give 3 x 12 + 2 = 38.
    QTest::newRow("Code 39 A") << 3 << 20 << 1 << 0 << "A" << QSize(38, 20);
    // Matrix 2 of 5 keeps its ratio 2.25: at module 2 wide is 4 (4.5 to even) and class 3 is 6.
    // Start 6+2+2+2+2+2, digit 1 = 4+2+2+2+4 and a gap 2, stop 6+2+2+2+2.
    QTest::newRow("Matrix 2 of 5 module 2") << 2 << 20 << 2 << 0 << "1" << QSize(16 + 16 + 14, 20);
}

void TestBarcodeRenderer::sizes()
{
    QFETCH(int, type);
    QFETCH(int, heightPx);
    QFETCH(int, modulePx);
    QFETCH(int, angle);
    QFETCH(QString, text);
    QFETCH(QSize, size);

    const QImage image = CreateBarcodeBitmap(type, heightPx, modulePx, angle, 0, "000000", "FFFFFF", text);
    QCOMPARE(image.format(), QImage::Format_RGB888);
    QCOMPARE(image.size(), size);
}

// Code 128 B "ABC": start B, A (33), B (34), C (35), check (104 + 33 + 68 + 105) mod 103 = 1,
// stop; widths from the symbol character table, typed by hand.
void TestBarcodeRenderer::exactPixels()
{
    const QImage image = CreateBarcodeBitmap(6, 12, 1, 0, 0, "000000", "FFFFFF", QStringLiteral("ABC"));
    const QString expected = modulesToRow({"211214", "111323", "131123", "131321", "222122", "2331112"});
    // First, middle and last row of the 12: full-height bars must look the same at every height.
    for (const int y : {0, 5, 11})
        QCOMPARE(rowOf(image, y), expected);

    // At module 3 each of the 68 modules must become three equal pixels, 204 columns in all, with
    // no rounding at the edges.
    const QImage wide = CreateBarcodeBitmap(6, 3, 3, 0, 0, "000000", "FFFFFF", QStringLiteral("ABC"));
    QString tripled;
    for (const QChar bit : expected)
        tripled += QString(3, bit);
    QCOMPARE(rowOf(wide, 1), tripled);
}

void TestBarcodeRenderer::turnsByPixelMapping_data()
{
    QTest::addColumn<int>("angle");
    QTest::newRow("90") << 90;
    QTest::newRow("180") << 180;
    QTest::newRow("270") << 270;
}

void TestBarcodeRenderer::turnsByPixelMapping()
{
    QFETCH(int, angle);
    // POSTNET: half bars make the symbol differ from its mirror images in both directions.
    const QString text = QStringLiteral("1203");
    // Blue bars, yellow spaces and the white left below half bars give three colours to follow, so
    // a misplaced pixel is less likely to match by chance.
    const QImage upright = CreateBarcodeBitmap(11, 25, 2, 0, 0, "0000FF", "FFFF00", text);
    const QImage turned = CreateBarcodeBitmap(11, 25, 2, angle, 0, "0000FF", "FFFF00", text);
    const int w = upright.width();
    const int h = upright.height();
    QCOMPARE(turned.size(), angle == 180 ? QSize(w, h) : QSize(h, w));
    QCOMPARE(turned.format(), QImage::Format_RGB888);

    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Angles count clockwise. The text takes 64 modules, so w = 128 and h = 25. The
            // upright corner (0, 0) goes to (24, 0) at 90, to (127, 24) at 180 and to (0, 127) at
            // 270.
            const QPoint to = angle == 90    ? QPoint(h - 1 - y, x)
                              : angle == 180 ? QPoint(w - 1 - x, h - 1 - y)
                                             : QPoint(y, w - 1 - x);
            if (turned.pixel(to) != upright.pixel(x, y))
                QFAIL(qPrintable(
                    QStringLiteral("pixel (%1, %2) did not go to (%3, %4)").arg(x).arg(y).arg(to.x()).arg(to.y())));
        }
    }
}

void TestBarcodeRenderer::firstBarAlongTopEdgeWhenTurned()
{
    // Twelve digits are enough here, as the check digit is switched on and completes the thirteen.
    const QImage image = CreateBarcodeBitmap(14, 60, 2, 90, 1, "000000", "FFFFFF", QStringLiteral("123456789012"));
    QCOMPARE(image.size(), QSize(60, 190));
    // The start guard's first bar (2 px) is the top two rows, then a space.
    for (int x = 0; x < 60; ++x) {
        QCOMPARE(image.pixelColor(x, 0), QColor(Qt::black));
        QCOMPARE(image.pixelColor(x, 1), QColor(Qt::black));
        QCOMPARE(image.pixelColor(x, 2), QColor(Qt::white));
    }
}

void TestBarcodeRenderer::colours_data()
{
    QTest::addColumn<QString>("barText");
    QTest::addColumn<QString>("spaceText");
    QTest::addColumn<QColor>("bar");
    QTest::addColumn<QColor>("space");

    // Text that cannot be read as hexadecimal does not fail; the pixels come out in this dark
    // blue.
    const QColor notHex(0, 0, 128);
    // The leading # is optional: one colour is given without it and the other with it.
    QTest::newRow("red on green") << "FF0000"
                                  << "#00FF00" << QColor(255, 0, 0) << QColor(0, 255, 0);
    // The six digits are red, green and blue in that order. Three different values per colour make
    // swapped bytes visible, which pure red or white would not do in every case.
    QTest::newRow("byte order") << "#123456"
                                << "ABCDEF" << QColor(0x12, 0x34, 0x56) << QColor(0xAB, 0xCD, 0xEF);
    QTest::newRow("empty is black") << ""
                                    << "" << QColor(0, 0, 0) << QColor(0, 0, 0);
    QTest::newRow("not hexadecimal") << "GG0000"
                                     << "FFFFFF" << notHex << QColor(255, 255, 255);
    QTest::newRow("blank before hash") << "000000"
                                       << " #FFFFFF" << QColor(0, 0, 0) << notHex;
}

void TestBarcodeRenderer::colours()
{
    QFETCH(QString, barText);
    QFETCH(QString, spaceText);
    QFETCH(QColor, bar);
    QFETCH(QColor, space);

    // Code 128 starts with a 2-module bar and a 1-module space.
    const QImage image = CreateBarcodeBitmap(6, 10, 1, 0, 0, barText, spaceText, QStringLiteral("A"));
    QCOMPARE(image.pixelColor(0, 9), bar);
    QCOMPARE(image.pixelColor(1, 0), bar);
    QCOMPARE(image.pixelColor(2, 5), space);
    // The stop character 2331112 ends in a bar two modules wide, so the last column must have the
    // bar colour and no blank column may follow.
    QCOMPARE(image.pixelColor(image.width() - 1, 5), bar);
}

void TestBarcodeRenderer::halfBarsHangFromTheTop()
{
    // POSTNET "1" at module 1: frame bar x 0, wide space 1..2, half bar 3, space 4..5 ...
    const int height = 50;
    const QImage image = CreateBarcodeBitmap(11, height, 1, 0, 0, "000000", "FFFF00", QStringLiteral("1"));
    // Frame bar and wide space 3, five bars each with a wide space 15, closing frame bar 1: 19 in
    // all.
    QCOMPARE(image.width(), 19);
    // Integer division: 50 x 2 / 5 = 20, so the half bar covers rows 0 to 19. The product comes
    // first; 2 / 5 alone would be 0.
    const int half = height * 2 / 5;
    for (int y = 0; y < height; ++y) {
        QCOMPARE(image.pixelColor(0, y), QColor(Qt::black));
        // Yellow spaces tell a real space apart from the white area under a half bar.
        QCOMPARE(image.pixelColor(1, y), QColor(Qt::yellow));
        // The half bar takes the top two fifths; the rest of its column stays white.
        QCOMPARE(image.pixelColor(3, y), y < half ? QColor(Qt::black) : QColor(Qt::white));
        QCOMPARE(image.pixelColor(12, y), QColor(Qt::black));   // the fourth bar of 1 is full
    }
}

void TestBarcodeRenderer::checksumOnlyForOne_data()
{
    QTest::addColumn<int>("checksum");
    QTest::addColumn<int>("width");
    // Code 39 "ABC": 5 characters of 12 and 4 gaps; the check character X adds 13.
    QTest::newRow("0 off") << 0 << 64;
    // The switch is a number, and only exactly 1 turns the check character on. 2 and -1 count as
    // off, unlike a plain conversion to bool.
    QTest::newRow("1 on") << 1 << 77;
    QTest::newRow("2 off") << 2 << 64;
    QTest::newRow("-1 off") << -1 << 64;
}

void TestBarcodeRenderer::checksumOnlyForOne()
{
    QFETCH(int, checksum);
    QFETCH(int, width);
    const QImage image = CreateBarcodeBitmap(3, 10, 1, 0, checksum, "", "FFFFFF", QStringLiteral("ABC"));
    // The width alone shows whether the check character was added: 5 x 12 + 4 = 64 without it, 77
    // with it.
    QCOMPARE(image.width(), width);
}

// The type is taken modulo 256: 256 acts as 0, and 512 + 14 = 526 acts as 14. Whole images are
// compared, so size and pixels must both agree.
void TestBarcodeRenderer::typeIsLowByte()
{
    const QImage type0 = CreateBarcodeBitmap(0, 20, 2, 0, 0, "", "FFFFFF", QStringLiteral("123456"));
    QCOMPARE(CreateBarcodeBitmap(256, 20, 2, 0, 0, "", "FFFFFF", QStringLiteral("123456")), type0);
    QCOMPARE(CreateBarcodeBitmap(512 + 14, 20, 2, 0, 1, "", "FFFFFF", QStringLiteral("123456789012")),
             CreateBarcodeBitmap(14, 20, 2, 0, 1, "", "FFFFFF", QStringLiteral("123456789012")));
}

void TestBarcodeRenderer::failures_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("heightPx");
    QTest::addColumn<int>("modulePx");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("type 23") << 23 << 60 << 2 << "1"
                             << "TBarcodeSymbol: wrong BarcodeType";
    // 279 is 256 + 23, so its low byte is 23 and it is refused like the row above.
    QTest::newRow("type 279") << 279 << 60 << 2 << "1"
                              << "TBarcodeSymbol: wrong BarcodeType";
    QTest::newRow("not numeric") << 14 << 60 << 2 << "40063813339X1"
                                 << "Barcode must be numeric";
    QTest::newRow("EAN-13 length") << 14 << 60 << 2 << "12345678901234"
                                   << "Invalid Text len (EAN13)";
    QTest::newRow("Code 93 bad data") << 8 << 60 << 2 << "a"
                                      << "TBarcodeSymbol:Code93 bad Data <a>";
    QTest::newRow("height 0") << 14 << 0 << 2 << "123"
                              << "Barcode height must be at least 1 pixel, not 0";
    QTest::newRow("height -5") << 6 << -5 << 2 << "A"
                               << "Barcode height must be at least 1 pixel, not -5";
    // Encoding failures are reported before the size.
    QTest::newRow("height 0 bad type") << 23 << 0 << 2 << "1"
                                       << "TBarcodeSymbol: wrong BarcodeType";
    // Start 11, one character 11, check 11 and stop 13 make the 46. In the last row 1,200 digits
    // form 600 pairs: (600 x 11 + 35) x 5 = 33175.
    QTest::newRow("too high") << 6 << 40000 << 1 << "A"
                              << "Barcode too large: 46 x 40000 pixels, at most 32767 pixels either way";
    // (start 11 + 100,000 characters of 11 + check 11 + stop 13) x 49.
    QTest::newRow("too wide") << 6 << 60 << 49 << QString(100000, u'A')
                              << "Barcode too large: 53901715 x 60 pixels, at most 32767 pixels either way";
    // Just over: EAN-13 95 modules x 49 = 4655 fits; Code 128 C of 1,200 digits does not.
    QTest::newRow("just too wide") << 7 << 10 << 5 << QString(1200, u'7')
                                   << "Barcode too large: 33175 x 10 pixels, at most 32767 pixels either way";
}

void TestBarcodeRenderer::failures()
{
    QFETCH(int, type);
    QFETCH(int, heightPx);
    QFETCH(int, modulePx);
    QFETCH(QString, text);
    QFETCH(QString, message);
    // Messages are compared word for word, so a changed wording in the component has to be changed
    // in the rows as well.
    QCOMPARE(failureOf(type, heightPx, modulePx, text), message);
}

// This macro creates only a QCoreApplication. QImage works with that, but fonts need a
// QGuiApplication, so a test that draws text cannot simply be added here.
QTEST_GUILESS_MAIN(TestBarcodeRenderer)
#include "tst_barcode_renderer.moc"
