// Every symbol an independent reader understands is drawn, framed by a quiet zone and read
// back: the text read must be the text meant, check digits included where the symbology adds
// them to the data.

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include "symbols/BarcodeRenderer.h"
#include "symbols/SymbolError.h"

#include <QPainter>
#include <QtTest>

namespace {

struct Decoded
{
    QString text;
    bool gs1 = false;
};

// The renderer draws no quiet zone; a reader needs one.
QImage withQuietZone(const QImage& symbol, int marginPx)
{
    QImage framed(symbol.width() + 2 * marginPx, symbol.height() + 2 * marginPx, QImage::Format_RGB888);
    framed.fill(Qt::white);
    QPainter painter(&framed);
    painter.drawImage(marginPx, marginPx, symbol);
    return framed;
}

Decoded decode(const QImage& symbol, ZXing::BarcodeFormat format, int modulePx, bool fullAscii = false)
{
    const QImage framed = withQuietZone(symbol, std::max(20, 15 * modulePx));
    const ZXing::ImageView view(framed.constBits(), framed.width(), framed.height(), ZXing::ImageFormat::RGB,
                                int(framed.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(format);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    // Only the Full ASCII form reads "$A" as one character.
    hints.setTryCode39ExtendedMode(fullAscii);
    hints.setReturnCodabarStartEnd(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return {QStringLiteral("<unreadable>"), false};
    return {QString::fromStdString(result.text()), result.contentType() == ZXing::ContentType::GS1};
}

QString allAscii()
{
    QString text;
    for (char16_t c = 0; c < 128; ++c)
        text += QChar(c);
    return text;
}

QString printableAscii()
{
    QString text;
    for (char16_t c = 32; c < 127; ++c)
        text += QChar(c);
    return text;
}

QString allDigitPairs()
{
    QString text;
    for (int pair = 0; pair < 100; ++pair)
        text += QStringLiteral("%1").arg(pair, 2, 10, QLatin1Char('0'));
    return text;
}

}   // namespace

class TestBarcodeDecode : public QObject
{
    Q_OBJECT

private slots:
    void decodesAsMeant_data();
    void decodesAsMeant();
    void decodesTurned_data();
    void decodesTurned();
    void gs1SymbolsCarryFnc1_data();
    void gs1SymbolsCarryFnc1();
};

using ZXing::BarcodeFormat;
Q_DECLARE_METATYPE(ZXing::BarcodeFormat)

void TestBarcodeDecode::decodesAsMeant_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("checksum");
    QTest::addColumn<int>("modulePx");
    QTest::addColumn<QString>("text");
    QTest::addColumn<BarcodeFormat>("format");
    QTest::addColumn<QString>("expected");

    // Interleaved 2 of 5: an odd count loses its last digit.
    QTest::newRow("ITF 10 digits") << 0 << 0 << 1 << "1234567890" << BarcodeFormat::ITF << "1234567890";
    QTest::newRow("ITF odd count") << 0 << 0 << 2 << "12345678905" << BarcodeFormat::ITF << "1234567890";
    QTest::newRow("ITF every digit") << 0 << 1 << 3 << "00112233445566778899" << BarcodeFormat::ITF
                                     << "00112233445566778899";

    // Code 39: the whole character set; unknown characters skipped; mod 43 inserted when asked
    // (ABC: 10 + 11 + 12 = 33, the character X).
    QTest::newRow("Code 39 set") << 3 << 0 << 1 << "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%"
                                 << BarcodeFormat::Code39 << "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
    QTest::newRow("Code 39 skips lower case") << 3 << 0 << 2 << "abcDEF#12" << BarcodeFormat::Code39 << "DEF12";
    QTest::newRow("Code 39 check") << 3 << 1 << 1 << "ABC" << BarcodeFormat::Code39 << "ABCX";
    // Full ASCII: every character 0..127 survives; above 127 is dropped.
    QTest::newRow("Code 39 Full ASCII all") << 4 << 0 << 1 << allAscii() << BarcodeFormat::Code39 << allAscii();
    QTest::newRow("Code 39 Full ASCII drops")
        << 4 << 0 << 2 << QString::fromUtf8("Gr\u00fc\u00dfe-1.") << BarcodeFormat::Code39 << "Gre-1.";

    // Code 128 with one code set: missing characters become spaces.
    QTest::newRow("Code 128 A controls") << 5 << 0 << 1 << "HELLO\tWORLD\x1d_" << BarcodeFormat::Code128
                                         << "HELLO\tWORLD\x1d_";
    QTest::newRow("Code 128 A lacks lower case") << 5 << 0 << 2 << "ABab" << BarcodeFormat::Code128 << "AB  ";
    QTest::newRow("Code 128 B printable")
        << 6 << 0 << 1 << printableAscii() << BarcodeFormat::Code128 << printableAscii();
    QTest::newRow("Code 128 B lacks controls") << 6 << 1 << 2 << "a\tb" << BarcodeFormat::Code128 << "a b";
    QTest::newRow("Code 128 C all pairs")
        << 7 << 0 << 1 << allDigitPairs() << BarcodeFormat::Code128 << allDigitPairs();
    QTest::newRow("Code 128 C odd count") << 7 << 0 << 2 << "12345" << BarcodeFormat::Code128 << "012345";

    // Code 93: the reader checks C and K, so a wrong check character reads as nothing.
    QTest::newRow("Code 93 set") << 8 << 0 << 1 << "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%"
                                 << BarcodeFormat::Code93 << "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
    QTest::newRow("Code 93 long") << 8 << 1 << 1 << QString(60, u'Z') + "0" << BarcodeFormat::Code93
                                  << QString(60, u'Z') + "0";
    QTest::newRow("Code 93 Full ASCII a") << 9 << 0 << 2 << "a" << BarcodeFormat::Code93 << "a";
    QTest::newRow("Code 93 Full ASCII all") << 9 << 0 << 1 << allAscii() << BarcodeFormat::Code93 << allAscii();

    // Codabar: framed by A and B.
    QTest::newRow("Codabar set") << 12 << 0 << 1 << "0123456789-$:/.+" << BarcodeFormat::Codabar
                                 << "A0123456789-$:/.+B";
    QTest::newRow("Codabar digits") << 12 << 1 << 3 << "40156" << BarcodeFormat::Codabar << "A40156B";

    // EAN-8: 1234567 checks with 0; of 123456789 the last seven digits are kept (3456789, check 0).
    QTest::newRow("EAN-8 check") << 13 << 1 << 1 << "1234567" << BarcodeFormat::EAN8 << "12345670";
    QTest::newRow("EAN-8 keeps last seven") << 13 << 1 << 2 << "123456789" << BarcodeFormat::EAN8 << "34567890";
    QTest::newRow("EAN-8 as given") << 13 << 0 << 1 << "55123457" << BarcodeFormat::EAN8 << "55123457";
    QTest::newRow("EAN-8 padded") << 13 << 1 << 1 << "7" << BarcodeFormat::EAN8 << "00000079";

    // EAN-13, and every leading digit d: d followed by eleven zeros checks with (10 - d) mod 10.
    QTest::newRow("EAN-13 check") << 14 << 1 << 2 << "123456789012" << BarcodeFormat::EAN13 << "1234567890128";
    QTest::newRow("EAN-13 as given") << 14 << 0 << 2 << "1234567890128" << BarcodeFormat::EAN13 << "1234567890128";
    QTest::newRow("EAN-13 blanks around")
        << 14 << 0 << 1 << " 4006381333931 " << BarcodeFormat::EAN13 << "4006381333931";
    for (int d = 0; d <= 9; ++d) {
        const QString text = QString::number(d) + QString(11, u'0');
        QTest::addRow("EAN-13 leading %d", d)
            << 14 << 1 << 1 << text << BarcodeFormat::EAN13 << text + QString::number((10 - d) % 10);
    }

    // UPC-A: 03600029145 checks with 2.
    QTest::newRow("UPC-A check") << 15 << 1 << 1 << "036000291450" << BarcodeFormat::UPCA << "036000291452";
    // With the check on, eleven digits or fewer are padded to eleven and all kept; from twelve
    // digits on, the first eleven are kept.
    QTest::newRow("UPC-A eleven digits kept") << 15 << 1 << 1 << "03600029145" << BarcodeFormat::UPCA << "036000291452";
    QTest::newRow("UPC-A eleven digits, no leading zero")
        << 15 << 1 << 1 << "12345678901" << BarcodeFormat::UPCA << "123456789012";
    QTest::newRow("UPC-A one digit padded to eleven") << 15 << 1 << 1 << "7" << BarcodeFormat::UPCA << "000000000079";
    QTest::newRow("UPC-A as given") << 15 << 0 << 2 << "036000291452" << BarcodeFormat::UPCA << "036000291452";
    QTest::newRow("UPC-A surplus ignored") << 15 << 0 << 1 << "0360002914529" << BarcodeFormat::UPCA << "036000291452";

    // UPC-E: the reader answers number system, six digits and the check digit that the parities
    // carry, which is that of the expanded UPC-A number: 654321 -> 06510000432, check 7.
    QTest::newRow("UPC-E0 654321") << 16 << 0 << 1 << "6543217" << BarcodeFormat::UPCE << "06543217";
    QTest::newRow("UPC-E0 last digit ignored") << 16 << 1 << 2 << "6543210" << BarcodeFormat::UPCE << "06543217";
    QTest::newRow("UPC-E0 ends 6") << 16 << 0 << 1 << "1234565" << BarcodeFormat::UPCE << "01234565";
    QTest::newRow("UPC-E0 ends 3") << 16 << 0 << 1 << "1234530" << BarcodeFormat::UPCE << "01234531";
    QTest::newRow("UPC-E0 ends 4") << 16 << 0 << 1 << "1234440" << BarcodeFormat::UPCE << "01234446";
    // Six digits or fewer are padded to six and all encoded; from seven on, the seventh is ignored.
    QTest::newRow("UPC-E0 six digits") << 16 << 0 << 1 << "654321" << BarcodeFormat::UPCE << "06543217";
    QTest::newRow("UPC-E0 five digits padded to six") << 16 << 0 << 1 << "12345" << BarcodeFormat::UPCE << "00123457";
    QTest::newRow("UPC-E1 one digit padded to six") << 17 << 0 << 1 << "1" << BarcodeFormat::UPCE << "10000016";
    // Number system 1: 16510000432 checks with 4.
    QTest::newRow("UPC-E1 654321") << 17 << 0 << 1 << "6543217" << BarcodeFormat::UPCE << "16543214";
    QTest::newRow("UPC-E1 ends 6") << 17 << 0 << 2 << "1234560" << BarcodeFormat::UPCE << "11234562";

    // GS1-128: the reader drops the leading FNC1; the check digit is part of the data.
    QTest::newRow("GS1-128 C check") << 22 << 1 << 1 << "123" << BarcodeFormat::Code128 << "1236";
    QTest::newRow("GS1-128 C odd") << 22 << 0 << 1 << "12345" << BarcodeFormat::Code128 << "012345";
    QTest::newRow("GS1-128 A check") << 20 << 1 << 2 << "0123456789" << BarcodeFormat::Code128 << "01234567895";
    QTest::newRow("GS1-128 B text") << 21 << 0 << 1 << "(01)Abc" << BarcodeFormat::Code128 << "(01)Abc";
}

void TestBarcodeDecode::decodesAsMeant()
{
    QFETCH(int, type);
    QFETCH(int, checksum);
    QFETCH(int, modulePx);
    QFETCH(QString, text);
    QFETCH(BarcodeFormat, format);
    QFETCH(QString, expected);

    const QImage image = CreateBarcodeBitmap(type, 60, modulePx, 0, checksum, "000000", "FFFFFF", text);
    QCOMPARE(decode(image, format, modulePx, type == 4).text, expected);
}

void TestBarcodeDecode::decodesTurned_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<BarcodeFormat>("format");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("angle");

    struct Row
    {
        int type;
        const char* text;
        BarcodeFormat format;
        const char* expected;
    };
    const Row rows[] = {
        {14, "123456789012", BarcodeFormat::EAN13, "1234567890128"},
        {6, "Turn me", BarcodeFormat::Code128, "Turn me"},
        {3, "TURN 39", BarcodeFormat::Code39, "TURN 39U"},   // check character U
        {8, "TURN 93", BarcodeFormat::Code93, "TURN 93"},
        {16, "1234565", BarcodeFormat::UPCE, "01234565"},
        {0, "12345678", BarcodeFormat::ITF, "12345678"},
    };
    for (const Row& row : rows)
        for (const int angle : {90, 180, 270})
            QTest::addRow("%s at %d", row.text, angle) << row.type << row.text << row.format << row.expected << angle;
}

void TestBarcodeDecode::decodesTurned()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(BarcodeFormat, format);
    QFETCH(QString, expected);
    QFETCH(int, angle);

    const QImage image = CreateBarcodeBitmap(type, 50, 2, angle, 1, "", "FFFFFF", text);
    QCOMPARE(decode(image, format, 2).text, expected);
}

void TestBarcodeDecode::gs1SymbolsCarryFnc1_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("gs1");
    QTest::newRow("Code 128 B") << 6 << false;
    QTest::newRow("Code 128 C") << 7 << false;
    QTest::newRow("GS1-128 A") << 20 << true;
    QTest::newRow("GS1-128 B") << 21 << true;
    QTest::newRow("GS1-128 C") << 22 << true;
}

// FNC1 in the first position is what makes a Code 128 symbol GS1-128 for a scanner.
void TestBarcodeDecode::gs1SymbolsCarryFnc1()
{
    QFETCH(int, type);
    QFETCH(bool, gs1);
    const QImage image = CreateBarcodeBitmap(type, 40, 1, 0, 0, "", "FFFFFF", "0123456789");
    QCOMPARE(decode(image, BarcodeFormat::Code128, 1).gs1, gs1);
}

QTEST_GUILESS_MAIN(TestBarcodeDecode)
#include "tst_barcode_decode.moc"
