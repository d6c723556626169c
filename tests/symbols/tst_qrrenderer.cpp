/*
 * Tests CreateQRCodeBitmap from the outside: its images are scanned with ZXing, compared pixel by
 * pixel with a TQRCodeSymbol or checked for size and colour, and its error messages are compared
 * word for word. The tests are table-driven, with QFETCH taking the columns of the current row by
 * name. Expected sides are 17 + 4 * version modules times the module size, because the image
 * carries no quiet zone; readImage adds one before scanning.
 */
#include "symbols/QRCodeRenderer.h"
#include "symbols/SymbolError.h"
#include "symbols/TQRCodeSymbol.h"
#include "tests/symbols/tst_qr_zxing.h"

#include <QtTest>

namespace {

const QColor White(255, 255, 255);

// The full-width colon takes three bytes in UTF-8 like the other characters here, so the byte
// count is simply three times the length.
QString chineseText()
{
    return QStringLiteral(u"二维码打印测试：收据与票据");
}

// Steps by 7 through the 95 printable ASCII characters. As 7 and 95 share no factor, all 95 occur
// before the sequence repeats: i = 1 gives code 39, i = 14 gives 32 + 98 % 95 = 35. Each character
// is one UTF-8 byte, so length is also the byte count.
QString printableText(int length)
{
    QString text;
    for (int i = 0; i < length; ++i)
        text += QLatin1Char(char(' ' + (i * 7) % 95));
    return text;
}

}   // namespace

// Qt Test finds the slots through the meta-object and runs them in order of declaration. A slot
// whose name ends in _data fills the table for its namesake, so the two must be renamed together.
class TestQrRenderer : public QObject
{
    Q_OBJECT

private slots:
    void decodes_data();
    void decodes();
    void moduleSize_data();
    void moduleSize();
    void colours_data();
    void colours();
    void errors_data();
    void errors();
};

void TestQrRenderer::decodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modules");
    QTest::newRow("ASCII") << QStringLiteral("Order 1024: 2 x coffee, total 7.80") << 29;
    QTest::newRow("digits stay bytes") << QStringLiteral("01234567") << 21;
    QTest::newRow("passed unchanged") << QStringLiteral("  padded | & text  ") << 25;   // 19 bytes
    QTest::newRow("URL") << QStringLiteral("https://example.com/receipt?id=42&sum=7.80") << 29;
    QTest::newRow("Chinese") << chineseText() << 29;   // 13 characters, 39 bytes: version 3
    QTest::newRow("empty") << QString() << 21;
    QTest::newRow("17 bytes: version 1") << QString(17, QLatin1Char('7')) << 21;
    // In numeric mode 18 digits would still fit version 1, so a side of 25 shows that digits are
    // stored as bytes.
    QTest::newRow("18 bytes: version 2") << QString(18, QLatin1Char('7')) << 25;
    QTest::newRow("2953 bytes: version 40") << printableText(2953) << 177;
}

void TestQrRenderer::decodes()
{
    QFETCH(QString, text);
    QFETCH(int, modules);
    const QImage image = CreateQRCodeBitmap(text, 3, QStringLiteral("#000000"), QStringLiteral("#FFFFFF"));
    QCOMPARE(image.format(), QImage::Format_RGB888);
    QCOMPARE(image.width(), modules * 3);
    QCOMPARE(image.height(), modules * 3);

    // Four modules of 3 pixels make the quiet zone of 12 pixels.
    const ZXing::Result result = qrtest::readImage(image, 4 * 3, White);
    QVERIFY2(result.isValid(), "the reader found no QR code");
    QCOMPARE(QString::fromStdString(result.text()), text);
    const QByteArray utf8 = text.toUtf8();
    // The text above has passed through the reader's character set hint; the raw bytes show that
    // the symbol holds plain UTF-8 with no byte order mark in front.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(result.bytes().data()), qsizetype(result.bytes().size())), utf8);
    QCOMPARE(QString::fromStdString(result.ecLevel()), QStringLiteral("L"));
    QVERIFY(!result.hasECI());
}

void TestQrRenderer::moduleSize_data()
{
    QTest::addColumn<int>("moduleSizePx");
    QTest::addColumn<int>("sidePx");
    QTest::newRow("1") << 1 << 21;
    QTest::newRow("3") << 3 << 63;
    QTest::newRow("8") << 8 << 168;
    QTest::newRow("0: empty image") << 0 << 0;
    QTest::newRow("-1: as 0") << -1 << 0;
    QTest::newRow("INT_MIN: as 0") << std::numeric_limits<int>::min() << 0;
}

void TestQrRenderer::moduleSize()
{
    QFETCH(int, moduleSizePx);
    QFETCH(int, sidePx);
    const QString text = QStringLiteral("01234567");
    const QImage image = CreateQRCodeBitmap(text, moduleSizePx, QString(), QStringLiteral("FFFFFF"));
    QCOMPARE(image.width(), sidePx);
    QCOMPARE(image.height(), sidePx);
    // An empty image has no pixel format to compare and no modules to look up, and a module size
    // of 0 could not serve as a divisor below.
    if (sidePx == 0)
        return;
    QCOMPARE(image.format(), QImage::Format_RGB888);

    // Every pixel of a module has the module's colour: each module is a uniform square.
    TQRCodeSymbol symbol;
    // The reference must be set up like the drawn symbol. Automatic encoding would put these
    // digits in numeric mode, and the default quiet zone would shift the modules by four.
    symbol.setEncoding(TQREncoding::Utf8NoBom);
    symbol.setData(text);
    symbol.setQuietZone(0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // IsBlack takes the row first. At 3 pixels per module, pixel x = 7, y = 4 belongs to
            // row 1, column 2.
            const QColor expected = symbol.IsBlack(y / moduleSizePx, x / moduleSizePx) ? Qt::black : White;
            if (image.pixelColor(x, y) != expected)
                QFAIL(qPrintable(
                    QStringLiteral("pixel (%1, %2) is %3").arg(x).arg(y).arg(image.pixelColor(x, y).name())));
        }
    }
}

void TestQrRenderer::colours_data()
{
    QTest::addColumn<QString>("darkText");
    QTest::addColumn<QString>("lightText");
    QTest::addColumn<QColor>("dark");
    QTest::addColumn<QColor>("light");
    QTest::newRow("red on white") << QStringLiteral("#FF0000") << QStringLiteral("#FFFFFF") << QColor(255, 0, 0)
                                  << White;
    QTest::newRow("without #, lower case")
        << QStringLiteral("00007f") << QStringLiteral("ffff00") << QColor(0, 0, 127) << QColor(255, 255, 0);
    QTest::newRow("empty is black") << QString() << QStringLiteral("#C0C0C0") << QColor(0, 0, 0)
                                    << QColor(192, 192, 192);
    // Both texts malformed: one colour everywhere, which nothing can scan but which is drawn.
    QTest::newRow("not hexadecimal is 0x800000")
        << QStringLiteral("#GG0000") << QStringLiteral(" FFFFFF") << QColor(0, 0, 128) << QColor(0, 0, 128);
}

// Texts are read as RRGGBB, whereas the fallback 0x800000 has red in its low byte and therefore
// appears as QColor(0, 0, 128). When both colours are equal, the count covers the whole image, so
// the test returns before requiring some light pixels.
void TestQrRenderer::colours()
{
    QFETCH(QString, darkText);
    QFETCH(QString, lightText);
    QFETCH(QColor, dark);
    QFETCH(QColor, light);
    const QImage image = CreateQRCodeBitmap(QStringLiteral("colour"), 2, darkText, lightText);

    int darkPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            QVERIFY2(pixel == dark || pixel == light, qPrintable(pixel.name()));
            darkPixels += pixel == dark;
        }
    }
    QVERIFY(darkPixels > 0);
    if (dark == light)
        return;
    // Both colours are drawn, and the pair still scans like black on white.
    QVERIFY(darkPixels < image.width() * image.height());
    const ZXing::Result result = qrtest::readImage(image, 8, light);
    QCOMPARE(QString::fromStdString(result.text()), QStringLiteral("colour"));
}

void TestQrRenderer::errors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("moduleSizePx");
    QTest::addColumn<QString>("message");
    QTest::newRow("2954 bytes") << QString(2954, QLatin1Char('a')) << 1
                                << QStringLiteral("QR code text too long: 2954 bytes in UTF-8, at most 2953 fit");
    // The text length is checked even when the module size would give an empty image.
    QTest::newRow("too long at module size 0")
        << QString(2954, QLatin1Char('a')) << 0
        << QStringLiteral("QR code text too long: 2954 bytes in UTF-8, at most 2953 fit");
    // 21 * 1561 = 32781 is the first size over the limit, as 21 * 1560 = 32760 still fits.
    QTest::newRow("21 x 1561 pixels") << QStringLiteral("abc") << 1561
                                      << QStringLiteral(
                                             "QR code image too large: 21 modules of 1561 pixels exceed 32767 pixels");
    // 177 * 186 = 32922 is over the limit, while 177 * 185 = 32745 is not.
    QTest::newRow("177 x 186 pixels") << QString(2953, QLatin1Char('a')) << 186
                                      << QStringLiteral(
                                             "QR code image too large: 177 modules of 186 pixels exceed 32767 pixels");
    // The product does not fit a 32-bit int, so the limit has to hold without relying on a wrapped
    // result.
    QTest::newRow("INT_MAX") << QStringLiteral("abc") << std::numeric_limits<int>::max()
                             << QStringLiteral(
                                    "QR code image too large: 21 modules of 2147483647 pixels exceed 32767 pixels");
}

void TestQrRenderer::errors()
{
    QFETCH(QString, text);
    QFETCH(int, moduleSizePx);
    QFETCH(QString, message);
    try {
        CreateQRCodeBitmap(text, moduleSizePx, QString(), QStringLiteral("FFFFFF"));
        QFAIL("no error");
    } catch (const SymbolError& error) {
        QCOMPARE(error.message(), message);
    }
}

// A QCoreApplication is enough, since painting one QImage into another needs no window system.
QTEST_GUILESS_MAIN(TestQrRenderer)
#include "tst_qrrenderer.moc"
