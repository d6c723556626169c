/*
 * Tests TQRCodeSymbol and QrMask module by module, without drawing an image. Whole symbols are
 * compared with ZXing's writer, while narrower tests cover format bits, version choice, mode
 * choice, capacity limits, the quiet zone and the state left after a rejected change. Most symbols
 * come from bareSymbol, which removes the quiet zone so that row 0, column 0 is the first module
 * of the code itself. Random texts come from one seeded generator that is passed along by
 * reference.
 */
#include "symbols/QrMask.h"
#include "symbols/SymbolError.h"
#include "symbols/TQRCodeSymbol.h"
#include "tests/symbols/tst_qr_zxing.h"

#include <QtTest>

#include <random>

namespace {

// Largest byte count of each version at level L (ISO/IEC 18004 Table 7), versions 1..12.
constexpr int ByteCapacityL[] = {17, 32, 53, 78, 106, 134, 154, 192, 230, 271, 321, 367};

// Returns length characters of one UTF-8 byte each, so callers can use the length as a byte count.
// It needs a length of at least 1, because the leading letter is added unconditionally. The
// generator is advanced by each call, so the order of calls decides which text a row receives.
QString lowerCaseText(int length, std::mt19937& random)
{
    static const char Alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789 .,-";
    // Both bounds are inclusive and sizeof counts the terminating NUL: 40 characters give a sizeof
    // of 41 and a last index of 39.
    std::uniform_int_distribution<int> pick(0, int(sizeof(Alphabet)) - 2);
    std::uniform_int_distribution<int> letter(0, 25);
    QString text;
    text.reserve(length);
    // A lower-case letter first, so every encoder is bound to byte mode.
    text += QLatin1Char(char('a' + letter(random)));
    while (text.size() < length)
        text += QLatin1Char(Alphabet[pick(random)]);
    return text;
}

// Sets the encoding before the data so that setData builds, or rejects, the text in the requested
// mode rather than first in the automatic one. A SymbolError from setData passes through to the
// caller, which tooLong relies on.
TQRCodeSymbol bareSymbol(const QString& text, TQREncoding encoding = TQREncoding::Utf8NoBom)
{
    TQRCodeSymbol symbol;
    symbol.setEncoding(encoding);
    symbol.setData(text);
    symbol.setQuietZone(0);
    return symbol;
}

// Reads the first four data bits, the mode indicator, from a symbol without quiet zone:
// they sit in the bottom-right 2 x 2 modules, under the mask the format information names.
int modeIndicator(const TQRCodeSymbol& symbol)
{
    const int n = symbol.Rows();
    int bits = 0;
    // Data placement starts in the bottom-right corner and runs right to left, then upwards, so
    // this order yields the highest bit first. With 21 rows the modules are (20,20), (20,19),
    // (19,20) and (19,19).
    const int positions[4][2] = {{n - 1, n - 1}, {n - 1, n - 2}, {n - 2, n - 1}, {n - 2, n - 2}};
    for (const auto& p : positions) {
        // Comparing two bools with != is an exclusive or, which undoes the mask. In byte mode only
        // the second module is dark afterwards, and bits grows as 0, 01, 010, 0100.
        const bool dark = symbol.IsBlack(p[0], p[1]) != QrMask::inverts(symbol.MaskPattern(), p[0], p[1]);
        bits = bits << 1 | int(dark);
    }
    return bits;
}

}   // namespace

// failedChangeKeepsSymbol and quietZone have no table and run once; the other tests run once per
// row.
class TestQrSymbol : public QObject
{
    Q_OBJECT

private slots:
    void formatInformation_data();
    void formatInformation();
    void matchesIndependentWriter_data();
    void matchesIndependentWriter();
    void version_data();
    void version();
    void mode_data();
    void mode();
    void tooLong_data();
    void tooLong();
    void failedChangeKeepsSymbol();
    void quietZone();
};

void TestQrSymbol::formatInformation_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("bits");
    // Level L rows of the format information table, ISO/IEC 18004 Annex C.
    QTest::newRow("mask 0") << 0 << 0b111011111000100;
    QTest::newRow("mask 1") << 1 << 0b111001011110011;
    QTest::newRow("mask 2") << 2 << 0b111110110101010;
    QTest::newRow("mask 3") << 3 << 0b111100010011101;
    QTest::newRow("mask 4") << 4 << 0b110011000101111;
    QTest::newRow("mask 5") << 5 << 0b110001100011000;
    QTest::newRow("mask 6") << 6 << 0b110110001000001;
    QTest::newRow("mask 7") << 7 << 0b110100101110110;
}

void TestQrSymbol::formatInformation()
{
    QFETCH(int, mask);
    QFETCH(int, bits);
    QCOMPARE(int(QrMask::formatInformation(mask)), bits);

    // Written into a blank matrix, the format is read back as the same mask.
    std::vector<std::uint8_t> dark(25 * 25, 0);
    // The vector is changed in place and is otherwise all light, so readMask has nothing but the
    // format modules to go by.
    QrMask::placeFormatInformation(dark, 25, mask);
    QCOMPARE(QrMask::readMask(dark, 25), mask);
}

void TestQrSymbol::matchesIndependentWriter_data()
{
    QTest::addColumn<QString>("text");

    // The fixed seed repeats the same texts on each run with a given standard library; the
    // distributions may map it differently in another. A row inserted here changes the texts of
    // the rows after it.
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> shortLength(1, 300);
    std::uniform_int_distribution<int> longLength(301, 1200);
    for (int i = 0; i < 200; ++i) {
        const int length = i < 170 ? shortLength(random) : longLength(random);
        // The index keeps row names distinct when two random lengths coincide.
        QTest::addRow("random %d, %d bytes", i, length) << lowerCaseText(length, random);
    }
    // Both sides of every version boundary up to version 12, and a few large symbols.
    for (const int capacity : ByteCapacityL) {
        QTest::addRow("%d bytes", capacity) << lowerCaseText(capacity, random);
        QTest::addRow("%d bytes", capacity + 1) << lowerCaseText(capacity + 1, random);
    }
    for (const int length : {1, 2, 1500, 2000, 2500, 2953})
        QTest::addRow("%d bytes", length) << lowerCaseText(length, random);
}

void TestQrSymbol::matchesIndependentWriter()
{
    QFETCH(QString, text);
    const TQRCodeSymbol symbol = bareSymbol(text);
    int size = 0;
    const std::vector<std::uint8_t> expected = qrtest::zxingMatrix(text.toStdString(), size);
    // The sides are compared first because IsBlack answers light outside the symbol, so a wrong
    // version would otherwise show up as a misleading module difference.
    QCOMPARE(symbol.Rows(), size);
    QCOMPARE(symbol.Columns(), size);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            // Equality here also requires the same mask choice, padding and error correction as
            // ZXing; the mask in the message helps to tell a different choice from a local error.
            if (symbol.IsBlack(row, column) != bool(expected[std::size_t(row) * size + column]))
                QFAIL(qPrintable(QStringLiteral("module (%1, %2) differs; our mask %3")
                                     .arg(row)
                                     .arg(column)
                                     .arg(symbol.MaskPattern())));
        }
    }
}

void TestQrSymbol::version_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("version");
    QTest::newRow("empty") << 0 << 1;
    for (int v = 1; v <= int(std::size(ByteCapacityL)); ++v) {
        QTest::addRow("%d bytes", ByteCapacityL[v - 1]) << ByteCapacityL[v - 1] << v;
        // One byte over the capacity of version v needs v + 1, so the last pass expects version 13
        // for 368 bytes, one past the table.
        QTest::addRow("%d bytes", ByteCapacityL[v - 1] + 1) << ByteCapacityL[v - 1] + 1 << v + 1;
    }
    QTest::newRow("2952 bytes") << 2952 << 40;
    QTest::newRow("2953 bytes") << 2953 << 40;
}

void TestQrSymbol::version()
{
    QFETCH(int, bytes);
    QFETCH(int, version);
    const TQRCodeSymbol symbol = bareSymbol(QString(bytes, QLatin1Char('x')));
    QCOMPARE(symbol.Version(), version);
    QCOMPARE(symbol.Rows(), 17 + 4 * version);
}

void TestQrSymbol::mode_data()
{
    // The encoding travels as int and is cast back in mode(), so the table needs no metatype for
    // TQREncoding.
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("indicator");
    const int utf8 = int(TQREncoding::Utf8NoBom);
    const int automatic = int(TQREncoding::Auto);
    QTest::newRow("digits, UTF-8") << utf8 << QStringLiteral("01234567") << 0b0100;
    QTest::newRow("upper case, UTF-8") << utf8 << QStringLiteral("HELLO WORLD") << 0b0100;
    // Automatic encoding takes the densest mode that covers the text: numeric (0001) here,
    // alphanumeric (0010) for upper case, and bytes (0100) once a lower-case letter occurs.
    QTest::newRow("digits, automatic") << automatic << QStringLiteral("01234567") << 0b0001;
    QTest::newRow("upper case, automatic") << automatic << QStringLiteral("HELLO WORLD") << 0b0010;
    QTest::newRow("lower case, automatic") << automatic << QStringLiteral("hello") << 0b0100;
    // The byte order mark is not a digit, so even a purely numeric text has to use byte mode.
    QTest::newRow("with BOM") << int(TQREncoding::Utf8Bom) << QStringLiteral("012") << 0b0100;
    QTest::newRow("empty: terminator only") << utf8 << QString() << 0b0000;
}

void TestQrSymbol::mode()
{
    QFETCH(int, encoding);
    QFETCH(QString, text);
    QFETCH(int, indicator);
    QCOMPARE(modeIndicator(bareSymbol(text, TQREncoding(encoding))), indicator);
}

void TestQrSymbol::tooLong_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const int utf8 = int(TQREncoding::Utf8NoBom);
    QTest::newRow("2954 bytes") << utf8 << QString(2954, QLatin1Char('a'))
                                << QStringLiteral("QR code text too long: 2954 bytes in UTF-8, at most 2953 fit");
    // 985 characters of three bytes each.
    QTest::newRow("Chinese") << utf8 << QString(985, QChar(0x4E2D))
                             << QStringLiteral("QR code text too long: 2955 bytes in UTF-8, at most 2953 fit");
    // The mark takes three bytes: 2951 + 3 = 2954, one too many.
    QTest::newRow("BOM counts") << int(TQREncoding::Utf8Bom) << QString(2951, QLatin1Char('a'))
                                << QStringLiteral("QR code text too long: 2954 bytes in UTF-8, at most 2953 fit");
    // Outside byte mode the message gives the length in digits or characters, with the limit of
    // that mode.
    QTest::newRow("digits, automatic") << int(TQREncoding::Auto) << QString(7090, QLatin1Char('7'))
                                       << QStringLiteral("QR code text too long: 7090 digits, at most 7089 fit");
    QTest::newRow("upper case, automatic")
        << int(TQREncoding::Auto) << QString(4297, QLatin1Char('Q'))
        << QStringLiteral("QR code text too long: 4297 characters, at most 4296 fit");
}

void TestQrSymbol::tooLong()
{
    QFETCH(int, encoding);
    QFETCH(QString, text);
    QFETCH(QString, message);
    try {
        bareSymbol(text, TQREncoding(encoding));
        QFAIL("no error for a text over the capacity of version 40");
    } catch (const SymbolError& error) {
        QCOMPARE(error.message(), message);
    }
    // One unit less fits version 40.
    text.chop(1);
    // A unit is one character, so the Chinese row drops by three bytes to 2952. The chop changes
    // only the local copy made by QFETCH.
    QCOMPARE(bareSymbol(text, TQREncoding(encoding)).Version(), 40);
}

// A setter that throws must leave text, encoding and version as they were, so the new symbol has
// to be built before any member is replaced.
void TestQrSymbol::failedChangeKeepsSymbol()
{
    TQRCodeSymbol symbol;
    // Thirty digits exceed the 17 bytes of version 1 and fit it only in numeric mode.
    symbol.setData(QStringLiteral("012345678901234567890123456789"));
    QCOMPARE(symbol.Version(), 1);   // numeric mode while the encoding is automatic
    QVERIFY_THROWS_EXCEPTION(SymbolError, symbol.setData(QString(3000, QLatin1Char('a'))));
    QCOMPARE(symbol.Data(), QStringLiteral("012345678901234567890123456789"));
    QCOMPARE(symbol.Version(), 1);

    // 4000 digits fit in numeric mode but not as 4000 bytes.
    symbol.setData(QString(4000, QLatin1Char('5')));
    const int numericVersion = symbol.Version();
    // setEncoding encodes the current text again at once, which is why it can throw although the
    // text itself has not changed.
    QVERIFY_THROWS_EXCEPTION(SymbolError, symbol.setEncoding(TQREncoding::Utf8NoBom));
    QCOMPARE(symbol.Encoding(), TQREncoding::Auto);
    QCOMPARE(symbol.Version(), numericVersion);
}

void TestQrSymbol::quietZone()
{
    TQRCodeSymbol symbol;
    symbol.setData(QStringLiteral("quiet"));
    QCOMPARE(symbol.QuietZone(), 4);
    QCOMPARE(symbol.Rows(), 21 + 8);
    QCOMPARE(symbol.Columns(), 21 + 8);

    const TQRCodeSymbol bare = bareSymbol(QStringLiteral("quiet"), TQREncoding::Auto);
    for (int row = 0; row < symbol.Rows(); ++row) {
        for (int column = 0; column < symbol.Columns(); ++column) {
            // The code occupies rows and columns 4 to 24, as 4 + 21 = 25. The && below skips the
            // lookup in the margin, so bare is asked only for coordinates 0 to 20.
            const bool inZone = row < 4 || column < 4 || row >= 25 || column >= 25;
            const bool expected = !inZone && bare.IsBlack(row - 4, column - 4);
            QCOMPARE(symbol.IsBlack(row, column), expected);
        }
    }
    // Outside the symbol everything is light rather than an error.
    QVERIFY(!symbol.IsBlack(-1, 5));
    QVERIFY(!symbol.IsBlack(5, 1000));

    // Values outside 0 to 100 are ignored without an error, and the previous zone of 4 stays.
    for (const int ignored : {-1, 101, 1000}) {
        symbol.setQuietZone(ignored);
        QCOMPARE(symbol.QuietZone(), 4);
    }
    // Both ends of the range are accepted and take effect without another setData: 21 + 2 * 100 =
    // 221, then 21.
    symbol.setQuietZone(100);
    QCOMPARE(symbol.Rows(), 221);
    symbol.setQuietZone(0);
    QCOMPARE(symbol.Rows(), 21);
    QVERIFY(symbol.IsBlack(0, 0));   // finder pattern corner
}

QTEST_GUILESS_MAIN(TestQrSymbol)
#include "tst_qrsymbol.moc"
