// The barcode component: element strings of the symbologies no reader here decodes, derived by
// hand from the published tables; widths; check digits; the text rules; the failure messages;
// the property setters.

#include "symbols/BarcodeEncoding.h"
#include "symbols/SymbolError.h"
#include "symbols/TBarcodeSymbol.h"

#include <QPainter>
#include <QtTest>

namespace {

// A fresh component for every call, so ratio, module and check digit method keep their initial
// values. In the returned string 0 to 3 are spaces and 5 to 8 are bars of width class 1 to 4,
// while letters such as A are half-height bars. The string holds classes, not pixels.
QString encode(int type, const QString& text, bool checksum = false)
{
    TBarcodeSymbol symbol;
    symbol.setTyp(TBarcodeType(type));
    symbol.setChecksum(checksum);
    symbol.setText(text);
    return symbol.Encode();
}

// Gives the message of the SymbolError, or a marker that no message equals when encoding succeeds.
// The encoded string itself is thrown away.
QString failureOf(int type, const QString& text, bool checksum)
{
    try {
        encode(type, text, checksum);
    } catch (const SymbolError& e) {
        return e.message();
    }
    return QStringLiteral("<no failure>");
}

// The MSI element pair of each bit, most significant first: 1 = wide bar, narrow space.
QString msiDigit(int digit)
{
    QString out;
    // Bits run from 8 down to 1: 4 is 0100 and becomes 51 60 51 51, 5 is 0101 and becomes 51 60 51
    // 60.
    for (int bit = 3; bit >= 0; --bit)
        out += (digit >> bit) & 1 ? QStringLiteral("60") : QStringLiteral("51");
    return out;
}

}   // namespace

// Most slots compare strings or widths that come from encoding. The last three paint into an image
// and look at its pixels.
class TestBarcodeSymbol : public QObject
{
    Q_OBJECT

private slots:
    void elementStrings_data();
    void elementStrings();
    void msiCheckDigit_data();
    void msiCheckDigit();
    void sameSymbol_data();
    void sameSymbol();
    void widthsAtModuleOne_data();
    void widthsAtModuleOne();
    void classWidths_data();
    void classWidths();
    void ratioBounds_data();
    void ratioBounds();
    void failures_data();
    void failures();
    void internalFault();
    void encodingLeavesTextAlone();
    void onChangeOnlyOnChange();
    void modulKeepsPreviousWidth();
    void withoutCheckDigitMethod();
    void drawsAtOriginAndRestoresPainter();
    void drawsTurnedRightOfAndBelowOrigin();
    void showsTextWhenAsked();
};

// Each expected string is split into start, digits and stop; the compiler joins the neighbouring
// literals. In the first row the bars of 1 are 6 5 5 5 6 and the spaces of 2 are 0 1 0 0 1, which
// interleave to 6051505061.
void TestBarcodeSymbol::elementStrings_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Interleaved 2 of 5, 1 = WNNNW bars, 2 = NWNNW spaces; the unpaired 3 is dropped.
    QTest::newRow("ITF 12") << 0 << "12"
                            << "5050"
                               "6051505061"
                               "605";
    QTest::newRow("ITF 123") << 0 << "123"
                             << "5050"
                                "6051505061"
                                "605";
    // Empty text is no failure: start and stop are still produced.
    QTest::newRow("ITF empty") << 0 << ""
                               << "5050"
                                  "605";
    // Industrial 2 of 5: start 2-1-2-1-1-1, digit 1 = W N N N W bars each with a narrow space,
    // stop 2-1-1-1-2-1.
    QTest::newRow("Industrial 1") << 1 << "1"
                                  << "606050"
                                     "6050505060"
                                     "605060";
    // 9 = N W N W N and 0 = N N W W N. All spaces are narrow, so only the bars carry the digit.
    QTest::newRow("Industrial 90") << 1 << "90"
                                   << "606050"
                                      "5060506050"
                                      "5050606050"
                                      "605060";
    // Matrix 2 of 5: start class-3 bar and 1-1-1-1-1, digit 1 = W N N N W as bar/space/bar/space/bar
    // and a narrow space, stop class-3 bar and 1-1-1-1.
    QTest::newRow("Matrix 1") << 2 << "1"
                              << "705050"
                                 "605060"
                                 "70505";
    // Here the spaces carry data too. 0 = N N W W N becomes 5 0 6 1 5 and 7 = N N N W W becomes 5
    // 0 5 1 6, each followed by a narrow gap. The last element of the stop is a bar, so no gap
    // follows it.
    QTest::newRow("Matrix 07") << 2 << "07"
                               << "705050"
                                  "506150"
                                  "505160"
                                  "70505";
    // MSI: start wide bar, narrow space; 1234 checks with 4; stop narrow bar, wide space, narrow bar.
    QTest::newRow("MSI 1234") << 10 << "1234"
                              << "60"
                                 "51515160"
                                 "51516051"
                                 "51516060"
                                 "51605151"
                                 "51605151"
                                 "515";
    // 12345: the doubled digits are 5, 3 and 1 (odd places from the right): 135 x 2 = 270 -> 9,
    // plus 2 + 4 = 15, check 5.
    QTest::newRow("MSI 12345") << 10 << "12345"
                               << "60"
                                  "51515160"
                                  "51516051"
                                  "51516060"
                                  "51605151"
                                  "51605160"
                                  "51605160"
                                  "515";
    // POSTNET: frame bar and wide space; 1 = 00011 (half half half full full); frame bar.
    QTest::newRow("POSTNET 1") << 11 << "1"
                               << "51"
                                  "A1A1A151"
                                  "51"
                                  "5";
    // 0 = 11000, two full bars before three half ones, and 7 = 10001. Every bar is narrow and
    // followed by a wide space; only the height differs. With the switch off no check digit
    // appears between 7 and the frame bar.
    QTest::newRow("POSTNET 07") << 11 << "07"
                                << "51"
                                   "5151A1A1A1"
                                   "51A1A1A151"
                                   "5";
    // 2-digit add-on: guard 1-1-2, separator space-bar. 12 mod 4 = 0: A A.
    QTest::newRow("Add-on 2 12") << 18 << "12"
                                 << "506"
                                    "1615"
                                    "05"
                                    "1516";
    // 13 mod 4 = 1: A B (3 in set B = 1-1-4-1).
    QTest::newRow("Add-on 2 13") << 18 << "13"
                                 << "506"
                                    "1615"
                                    "05"
                                    "0535";
    // Surplus digits only enter the parity: 123 mod 4 = 3, B B over the digits 1 2.
    QTest::newRow("Add-on 2 surplus") << 18 << "123"
                                      << "506"
                                         "0616"
                                         "05"
                                         "1606";
    // 5-digit add-on 52495: 3 x (5 + 4 + 5) + 9 x (2 + 9) = 141 -> 1: B A B A A.
    QTest::newRow("Add-on 5 52495") << 19 << "52495"
                                    << "506"
                                       "0715"
                                       "05"
                                       "1516"
                                       "05"
                                       "1705"
                                       "05"
                                       "2506"
                                       "05"
                                       "0625";
    // 7 pads to 00007: parity of 3 x 7 = 21 -> 1: B A B A A.
    QTest::newRow("Add-on 5 padded") << 19 << "7"
                                     << "506"
                                        "0517"
                                        "05"
                                        "2605"
                                        "05"
                                        "0517"
                                        "05"
                                        "2605"
                                        "05"
                                        "0706";
    // Code 39 with no data character left: start, narrow space, stop.
    QTest::newRow("Code 39 abc") << 3 << "abc"
                                 << "515060605"
                                    "0"
                                    "515060605";
}

void TestBarcodeSymbol::elementStrings()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // encode() is called with the check digit off. The check digit in the MSI rows is there all
    // the same, because that symbology always adds it.
    QCOMPARE(encode(type, text), expected);
}

void TestBarcodeSymbol::msiCheckDigit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("check");
    // From the right every other digit is doubled as one number: 24 x 2 = 48, digits 4 + 8 = 12.
    // With 1 + 3 the sum is 16, and 4 is missing to 20.
    QTest::newRow("even count") << "1234" << 4;
    QTest::newRow("odd count") << "12345" << 5;
    // 80523: 3 -> 6, 5 -> 1 (10), 8 -> 7 (16); 6 + 2 + 1 + 0 + 7 = 16 -> 4.
    QTest::newRow("doubles above 9") << "80523" << 4;
    // 7 x 2 = 14, digits 1 + 4 = 5, and 5 is missing to 10.
    QTest::newRow("single digit") << "7" << 5;
    // A sum that is already a multiple of ten must give 0 and not 10, which would have no digit.
    QTest::newRow("zero") << "0" << 0;
    // Empty text has the sum 0 and still gets a check digit 0, so the eight elements looked at
    // below exist.
    QTest::newRow("empty") << "" << 0;
}

void TestBarcodeSymbol::msiCheckDigit()
{
    QFETCH(QString, text);
    QFETCH(int, check);
    // The string ends with the check digit, four element pairs, and then the stop 515. Taking off
    // three characters and keeping eight leaves exactly that digit.
    const QString elements = encode(bcCodeMSI, text);
    // The check digit is the eight elements before the stop.
    QCOMPARE(elements.chopped(3).right(8), msiDigit(check));
}

// Every row gives two inputs that must lead to the same element string. The second one usually
// spells out what the component does to the first: trimming, padding, cutting, replacing or adding
// a check digit.
void TestBarcodeSymbol::sameSymbol_data()
{
    QTest::addColumn<int>("typeA");
    QTest::addColumn<bool>("checksumA");
    QTest::addColumn<QString>("textA");
    QTest::addColumn<int>("typeB");
    QTest::addColumn<bool>("checksumB");
    QTest::addColumn<QString>("textB");

    // 1 + 3 + 5 + 7 + 9 + 1 = 26 and 3 x (2 + 4 + 6 + 8 + 0 + 2) = 66 make 92, so the check digit
    // is 8.
    QTest::newRow("EAN-13 check appended") << 14 << true << "123456789012" << 14 << false << "1234567890128";
    // Blanks and control characters such as tab and line end are dropped around the text. A blank
    // between digits stays and fails, as failures_data() shows.
    QTest::newRow("EAN-13 blanks and controls") << 14 << false << " \t4006381333931\r\n"
                                                << 14 << false << "4006381333931";
    // With the check on, surplus digits in front are dropped: 3456789 remains, its weighted sum is
    // 90 and the check digit 0.
    QTest::newRow("EAN-8 last seven") << 13 << true << "123456789" << 13 << false << "34567890";
    // With the check off, short text is filled with zeros on the left up to all eight digits; no
    // check digit is worked out.
    QTest::newRow("EAN-8 padded") << 13 << false << "1234567" << 13 << false << "01234567";
    QTest::newRow("UPC-A surplus") << 15 << false << "0360002914529" << 15 << false << "036000291452";
    QTest::newRow("UPC-E switch ignored") << 16 << true << "1234565" << 16 << false << "1234565";
    // The seventh digit given is ignored. 123456 expands to 01234500006, where 3 x 12 + 9 = 45
    // gives the check digit 5, whatever was typed.
    QTest::newRow("UPC-E check ignored") << 16 << false << "1234569" << 16 << false << "1234565";
    // An odd count gets a leading zero here, while Interleaved 2 of 5 drops the last digit
    // instead.
    QTest::newRow("Code 128 C odd") << 7 << false << "12345" << 7 << false << "012345";
    QTest::newRow("Code 128 switch ignored") << 6 << true << "ABC" << 6 << false << "ABC";
    QTest::newRow("Code 128 B missing is space")
        << 6 << false << QString::fromUtf8("A\u00e9\tB") << 6 << false << "A  B";
    // The check digit has to be added before the count is made even. 123 checks with 6, and 1236
    // needs no padding; the other order would lead to 001236.
    QTest::newRow("GS1-128 C check first") << 22 << true << "123" << 22 << false << "1236";
    // Weights 3 and 1 start with 3 at the right: 3 x (9 + 7 + 5 + 3 + 1) + (8 + 6 + 4 + 2 + 0) =
    // 95, so 5 follows.
    QTest::newRow("GS1-128 A check") << 20 << true << "0123456789" << 20 << false << "01234567895";
    QTest::newRow("ITF odd") << 0 << false << "12345" << 0 << false << "1234";
    QTest::newRow("ITF switch ignored") << 0 << true << "1234" << 0 << false << "1234";
    QTest::newRow("Code 39 skips") << 3 << false << "a-B*c" << 3 << false << "-B*";
    // Characters outside the basic set become pairs of basic ones: a is +A, - is /M and . is /N.
    // The hyphen and the full stop are written as pairs although Code 39 has them itself.
    QTest::newRow("Code 39 Full ASCII") << 4 << false << "a-." << 3 << false << "+A/M/N";
    QTest::newRow("Code 39 Full ASCII drops") << 4 << false << QString::fromUtf8("\u00e4A") << 4 << false << "A";
    // The check character is worked out over the pairs and not over the original text: + counts 41
    // and A counts 10, 51 mod 43 = 8.
    QTest::newRow("Code 39 Full ASCII check") << 4 << true << "a" << 3 << true << "+A";
    // In plain Code 93 the signs }, [ and { stand for shift characters: a is }A, the control
    // character 1 is [A, ! is {A and % is {E.
    QTest::newRow("Code 93 Full ASCII") << 9 << false << "a\x01!%" << 8 << false << "}A[A{A{E";
    QTest::newRow("Code 93 switch ignored") << 8 << true << "AB" << 8 << false << "AB";
    QTest::newRow("MSI switch ignored") << 10 << true << "12" << 10 << false << "12";
    // Digits beyond the fifth have no effect at all. The 2-digit add-on differs: there they change
    // the parity.
    QTest::newRow("Add-on 5 surplus") << 19 << false << "5249599" << 19 << false << "52495";
    QTest::newRow("POSTNET blanks") << 11 << false << " 12 " << 11 << false << "12";
}

void TestBarcodeSymbol::sameSymbol()
{
    QFETCH(int, typeA);
    QFETCH(bool, checksumA);
    QFETCH(QString, textA);
    QFETCH(int, typeB);
    QFETCH(bool, checksumB);
    QFETCH(QString, textB);
    // The element strings are compared, so ratio, module and painting play no part in this test.
    QCOMPARE(encode(typeA, textA, checksumA), encode(typeB, textB, checksumB));
}

void TestBarcodeSymbol::widthsAtModuleOne_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("checksum");
    QTest::addColumn<qint64>("width");

    // Guards 3 + 5 + 3 and twelve digits of 7 make 95; the thirteenth digit is carried by the
    // parities. EAN-8 has eight digits: 11 + 56 = 67. UPC-E has six digits and guards of 3 and 6:
    // 42 + 9 = 51.
    QTest::newRow("EAN-13 95 modules") << 14 << "123456789012" << true << qint64(95);
    QTest::newRow("EAN-8 67 modules") << 13 << "1234567" << true << qint64(67);
    QTest::newRow("UPC-A 95 modules") << 15 << "036000291452" << false << qint64(95);
    QTest::newRow("UPC-E 51 modules") << 16 << "1234565" << false << qint64(51);
    QTest::newRow("UPC-E1 51 modules") << 17 << "1234565" << false << qint64(51);
    QTest::newRow("add-on 2 20 modules") << 18 << "12" << false << qint64(20);
    QTest::newRow("add-on 5 47 modules") << 19 << "52495" << false << qint64(47);
    // Start 11, three characters 33, check 11, stop 13.
    QTest::newRow("Code 128 B ABC") << 6 << "ABC" << false << qint64(68);
    // GS1-128 adds FNC1: 11 more.
    QTest::newRow("GS1-128 B ABC") << 21 << "ABC" << false << qint64(79);
    // Start 12 + gap + A 12 + gap + stop 12.
    QTest::newRow("Code 39 A") << 3 << "A" << false << qint64(38);
    // The check character adds its own 12 modules and one more gap: 38 + 13 = 51.
    QTest::newRow("Code 39 A check") << 3 << "A" << true << qint64(51);
    // Start, two characters, C, K, stop at 9 modules each, and the termination bar.
    QTest::newRow("Code 93 AB") << 8 << "AB" << false << qint64(55);
    // Start 1 + 2, five bars with wide spaces 15, stop 1.
    QTest::newRow("POSTNET 1") << 11 << "1" << false << qint64(19);
    // A and B have three wide elements (10 modules), the digits two (9), with narrow gaps.
    QTest::newRow("Codabar 12") << 12 << "12" << false << qint64(10 + 1 + 9 + 1 + 9 + 1 + 10);
}

void TestBarcodeSymbol::widthsAtModuleOne()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(bool, checksum);
    QFETCH(qint64, width);

    TBarcodeSymbol symbol;
    symbol.setTyp(TBarcodeType(type));
    symbol.setText(text);
    symbol.setChecksum(checksum);
    QCOMPARE(symbol.Width(), width);
    // Module-counted symbologies and wide-twice-narrow ones scale with the module.
    symbol.setModul(3);
    // This holds because the initial ratio is the whole number 2. A symbology held at 2.25 cannot
    // have a row here: its wide element is 2 at module 1 but 7 at module 3, not 6.
    QCOMPARE(symbol.Width(), 3 * width);
}

// Class 1 is the module and class 2 is module times ratio, rounded. Classes 3 and 4 are one and a
// half times and twice the rounded class 2. So 2 x 2.25 = 4.5 becomes 4, then 6 and 8; from the
// unrounded 4.5 class 4 would be 9.
void TestBarcodeSymbol::classWidths_data()
{
    QTest::addColumn<int>("modulePx");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("1 x 2") << 1 << 2.0 << QList<int>{1, 2, 3, 4};
    // 147 x 1.5 = 220.5 ends as 220, so a half in class 3 does not go up here.
    QTest::newRow("49 x 3") << 49 << 3.0 << QList<int>{49, 147, 220, 294};
    // 2.25: 4.5 goes to the even 4, not 5; 6.75 goes to 7.
    QTest::newRow("2 x 2.25 half to even") << 2 << 2.25 << QList<int>{2, 4, 6, 8};
    QTest::newRow("3 x 2.25") << 3 << 2.25 << QList<int>{3, 7, 10, 14};
    // The half rounds up this time, because the even neighbour of 13.5 is 14. Together with the
    // row at module 2 this rules out both plain rounding up and cutting off.
    QTest::newRow("6 x 2.25 half to even") << 6 << 2.25 << QList<int>{6, 14, 21, 28};
    QTest::newRow("1 x 2.5 half to even") << 1 << 2.5 << QList<int>{1, 2, 3, 4};
    QTest::newRow("3 x 2.5 half to even") << 3 << 2.5 << QList<int>{3, 8, 12, 16};
    QTest::newRow("5 x 2.5 half to even") << 5 << 2.5 << QList<int>{5, 12, 18, 24};
}

void TestBarcodeSymbol::classWidths()
{
    QFETCH(int, modulePx);
    QFETCH(double, ratio);
    QFETCH(QList<int>, expected);
    const std::array<int, 4> widths = barcode::classWidthsPx(modulePx, ratio);
    // Copied into a QList so that both sides have the same type for QCOMPARE.
    QCOMPARE(QList<int>(widths.begin(), widths.end()), expected);
}

void TestBarcodeSymbol::ratioBounds_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QList<int>>("expected");   // class widths at module 2

    // The ratio 1.0 is raised to 2.0, so wide is 4 pixels. In the next row 5.0 is lowered to 3.0
    // and wide is 6.
    QTest::newRow("Code 39 below") << 3 << 1.0 << QList<int>{2, 4, 6, 8};
    QTest::newRow("Code 39 above") << 3 << 5.0 << QList<int>{2, 6, 9, 12};
    QTest::newRow("EAN-13 above") << 14 << 3.5 << QList<int>{2, 6, 9, 12};
    QTest::newRow("Matrix below") << 2 << 2.0 << QList<int>{2, 4, 6, 8};
    // 2 x 2.75 = 5.5 goes to the even 6.
    QTest::newRow("Matrix inside") << 2 << 2.75 << QList<int>{2, 6, 9, 12};
    // From here on the ratio is used as given: 5.0 makes class 2 ten pixels wide, and 1.0 for MSI
    // makes narrow and wide equal.
    QTest::newRow("Code 128 kept") << 5 << 5.0 << QList<int>{2, 10, 15, 20};
    QTest::newRow("MSI kept") << 10 << 1.0 << QList<int>{2, 2, 3, 4};
    QTest::newRow("GS1-128 kept") << 22 << 1.5 << QList<int>{2, 3, 4, 6};
}

void TestBarcodeSymbol::ratioBounds()
{
    QFETCH(int, type);
    QFETCH(double, ratio);
    QFETCH(QList<int>, expected);

    TBarcodeSymbol symbol;
    symbol.setTyp(TBarcodeType(type));
    symbol.setModul(2);
    symbol.setRatio(ratio);
    // Two digits are valid for every type in the rows: EAN-13 pads them and Code 128 C needs an
    // even count.
    symbol.setText(QStringLiteral("12"));
    // modules() is read after encoding, because the bound on the ratio takes effect only there.
    symbol.Encode();
    // begin() and end() come from two calls, so modules() must return a reference to one array.
    // Returning a copy would pair iterators of two different temporaries.
    QCOMPARE(QList<int>(symbol.modules().begin(), symbol.modules().end()), expected);
    QCOMPARE(symbol.Ratio(), ratio);   // the bound applies to the encoding, not the property
}

void TestBarcodeSymbol::failures_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("checksum");
    QTest::addColumn<QString>("message");

    const QString numeric = QStringLiteral("Barcode must be numeric");
    QTest::newRow("EAN-13 letter") << 14 << "40063813339X1" << false << numeric;
    // The outer blank is removed and the inner one is not, so the text counts as not numeric.
    QTest::newRow("ITF inner blank") << 0 << " 12 34" << false << numeric;
    QTest::newRow("Code 128 C letter") << 7 << "12a" << false << numeric;
    QTest::newRow("GS1-128 C letter") << 22 << "12a" << true << numeric;
    // The second character is a full-width 2. Unicode classes it as a digit, so a test with
    // QChar::isDigit would let it through; only 0 to 9 are accepted.
    QTest::newRow("MSI full-width digit") << 10 << QString::fromUtf8("1\uff12") << false << numeric;
    QTest::newRow("EAN-13 fourteen digits") << 14 << "12345678901234" << false << "Invalid Text len (EAN13)";
    // With the check on at most twelve digits fit, as the check digit takes the thirteenth place.
    // The same text encodes without failure when the check is off.
    QTest::newRow("EAN-13 thirteen and check") << 14 << "1234567890128" << true << "Invalid Text len (EAN13)";
    // Too many digits fail only with the check off; with it on, sameSymbol_data() shows the last
    // seven being kept.
    QTest::newRow("EAN-8 nine digits") << 13 << "123456789" << false << "Invalid Text len (EAN8)";
    QTest::newRow("Code 93 lower case") << 8 << "a" << false << "TBarcodeSymbol:Code93 bad Data <a>";
    QTest::newRow("Code 93 asterisk") << 8 << "AB*C" << false << "TBarcodeSymbol:Code93 bad Data <AB*C>";
    QTest::newRow("type 23") << 23 << "1" << false << "TBarcodeSymbol: wrong BarcodeType";
    // Empty text is no way round the type check: an unknown type fails before there is anything to
    // encode.
    QTest::newRow("type 255") << 255 << "" << false << "TBarcodeSymbol: wrong BarcodeType";
    // Code sets A and B can encode letters, so this text fails only because the check digit needs
    // a number from every character. The message names the character and not the whole text.
    QTest::newRow("GS1-128 A non-digit") << 20 << "12A4" << true << "'A' is not a valid integer value";
    QTest::newRow("GS1-128 B non-digit") << 21 << "ABC" << true << "'A' is not a valid integer value";
    // The whole text is turned into a 32-bit number for the parity modulo 4, although only two
    // digits are drawn. Anything above 2147483647 therefore fails.
    QTest::newRow("add-on 2 beyond 32 bits")
        << 18 << "99999999999" << false << "'99999999999' is not a valid integer value";
    // The message quotes the whole text and then the character that is not allowed. Lower-case
    // letters are not turned into upper case.
    QTest::newRow("Codabar lower case")
        << 12 << "12a3" << false << "TBarcodeSymbol:Codabar bad Data <12a3>: 'a' is not one of 0-9 - $ : / . + A-D";
    QTest::newRow("Codabar blank") << 12 << "1 2" << false
                                   << "TBarcodeSymbol:Codabar bad Data <1 2>: ' ' is not one of 0-9 - $ : / . + A-D";
}

void TestBarcodeSymbol::failures()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(bool, checksum);
    QFETCH(QString, message);
    QCOMPARE(failureOf(type, text, checksum), message);
}

void TestBarcodeSymbol::internalFault()
{
    const std::array<int, 4> widths{1, 2, 3, 4};
    // With widths 1 to 4 each class is as wide as its number. 5 and 0 are class 1, 3 and 8 are
    // class 4, and the half bars A and D are as wide as full bars of class 1 and 4.
    QCOMPARE(barcode::elementsWidthPx(u"5038AD", widths), qint64(1 + 1 + 4 + 4 + 1 + 4));
    // The bad codes sit just beside the valid ones: 4 after the spaces, 9 after the bars, E after
    // the half bars, and a lower-case a. In the first two a valid bar comes before, so the check
    // must reach every character.
    for (const char16_t* bad : {u"54", u"5E", u"9", u"a"}) {
        try {
            barcode::elementsWidthPx(bad, widths);
            // Reached only when no exception came. QFAIL records the failure and leaves the
            // function, so later codes are not tried.
            QFAIL("an element code outside the alphabet was accepted");
        } catch (const SymbolError& e) {
            QCOMPARE(e.message(), QStringLiteral("TBarcodeSymbol: internal Error"));
        }
    }
}

void TestBarcodeSymbol::encodingLeavesTextAlone()
{
    TBarcodeSymbol symbol;
    symbol.setTyp(bcCodeEAN13);
    symbol.setChecksum(true);
    symbol.setText(QStringLiteral(" 123456789012 "));
    const QString first = symbol.Encode();
    QCOMPARE(symbol.Width(), qint64(95));
    // Encoding twice shows that nothing is written back. If the completed thirteen digits replaced
    // the text, the second call would add another check digit and fail with an invalid length.
    QCOMPARE(symbol.Encode(), first);
    QCOMPARE(symbol.Text(), QStringLiteral(" 123456789012 "));
}

void TestBarcodeSymbol::onChangeOnlyOnChange()
{
    TBarcodeSymbol symbol;
    int changes = 0;
    symbol.OnChange = [&changes] { ++changes; };

    // This block sets every property to its initial value and so also fixes those values: EAN-13,
    // ratio 2.0, empty text, no check digit, angle 0, no text shown. A changed default would raise
    // the event and break the count.
    symbol.setHeight(0);   // the initial value
    symbol.setTyp(bcCodeEAN13);
    symbol.setRatio(2.0);
    symbol.setText(QString());
    symbol.setChecksum(false);
    symbol.setAngle(0.0);
    symbol.setShowText(bcoNone);
    symbol.setShowTextPosition(stpTopLeft);
    symbol.setCheckSumMethod(csmModulo10);
    QCOMPARE(changes, 0);

    symbol.setHeight(60);
    // The same height again must not count. The calls of this block therefore make eight events
    // and not nine.
    symbol.setHeight(60);
    symbol.setText(QStringLiteral("1"));
    symbol.setTop(3);
    symbol.setLeft(4);
    symbol.setTyp(bcCode39);
    symbol.setChecksum(true);
    symbol.setAngle(90.0);
    symbol.setRatio(2.5);
    QCOMPARE(changes, 8);

    // Modul and the font raise the event even when nothing changed.
    symbol.setModul(1);
    symbol.setModul(1);
    symbol.setShowTextFont(symbol.ShowTextFont());
    // Two calls of setModul and one of setShowTextFont add three to the eight.
    QCOMPARE(changes, 11);
}

void TestBarcodeSymbol::modulKeepsPreviousWidth()
{
    TBarcodeSymbol symbol;
    QCOMPARE(symbol.Modul(), 1);
    int changes = 0;
    symbol.OnChange = [&changes] { ++changes; };
    // Both sides of the range 1 to 49 are tried. A refused value neither throws nor raises the
    // event.
    for (const int bad : {0, -3, 50, 1000})
        symbol.setModul(bad);
    QCOMPARE(symbol.Modul(), 1);
    QCOMPARE(changes, 0);
    symbol.setModul(49);
    // After 49 has been accepted, 0 must leave 49 in place. A setter that falls back to 1 would
    // pass the first half of this test but not this line.
    symbol.setModul(0);
    QCOMPARE(symbol.Modul(), 49);
    QCOMPARE(changes, 1);
}

// Without the modulo-10 method the switch adds nothing: the text is encoded as without it.
void TestBarcodeSymbol::withoutCheckDigitMethod()
{
    TBarcodeSymbol symbol;
    symbol.setTyp(bcCodeEAN13);
    symbol.setChecksum(true);
    symbol.setCheckSumMethod(csmNone);
    // Thirteen digits on purpose: were a check digit still added, the text would be too long and
    // encoding would throw.
    symbol.setText(QStringLiteral("1234567890128"));
    QCOMPARE(symbol.Encode(), encode(bcCodeEAN13, QStringLiteral("1234567890128")));
    // The component is used again, so the switch is still on and the method still csmNone. 123
    // must become 0123 by padding and not 1236 by a check digit.
    symbol.setTyp(bcCodeEAN128C);
    symbol.setText(QStringLiteral("123"));
    QCOMPARE(symbol.Encode(), encode(bcCodeEAN128C, QStringLiteral("123")));
}

void TestBarcodeSymbol::drawsAtOriginAndRestoresPainter()
{
    TBarcodeSymbol symbol;
    symbol.setTyp(bcCodePostNet);
    symbol.setText(QStringLiteral("1"));
    symbol.setHeight(10);
    symbol.setModul(2);
    symbol.setLeft(5);
    symbol.setTop(7);
    // Color fills the spaces and ColorBar the bars. With yellow, blue and the white background the
    // three areas can be told apart.
    symbol.Color = Qt::yellow;
    symbol.ColorBar = Qt::blue;

    QImage image(60, 30, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Pen, brush and font differ from a new painter's defaults, so a drawing routine that resets
    // them instead of restoring them is noticed as well.
    const QPen pen(Qt::red, 3);
    const QBrush brush(Qt::green);
    QFont font;
    font.setPointSize(31);
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.setFont(font);
    symbol.DrawBarcode(painter);
    QCOMPARE(painter.pen(), pen);
    QCOMPARE(painter.brush(), brush);
    QCOMPARE(painter.font(), font);
    // Painting must be finished before the pixels are read.
    painter.end();

    // 51 A1 A1 A1 51 51 5 at module 2: frame bar x 5..6, wide space 7..10, half bar 11..12 ...
    QCOMPARE(image.pixelColor(4, 7), QColor(Qt::white));
    QCOMPARE(image.pixelColor(5, 6), QColor(Qt::white));
    QCOMPARE(image.pixelColor(5, 7), QColor(Qt::blue));
    // With Top 7 and height 10 the symbol covers rows 7 to 16. Row 16 is its last, and row 17 must
    // still be background.
    QCOMPARE(image.pixelColor(6, 16), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(6, 17), QColor(Qt::white));
    QCOMPARE(image.pixelColor(7, 7), QColor(Qt::yellow));
    QCOMPARE(image.pixelColor(11, 7), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(12, 10), QColor(Qt::blue));   // 10 x 2 / 5 = 4 rows: 7..10
    // Below the half bar the image is white and not yellow: the space colour does not fill that
    // area.
    QCOMPARE(image.pixelColor(12, 11), QColor(Qt::white));
    // 19 modules of 2 pixels are 38, so the last column is 5 + 38 - 1 = 42.
    const int right = 5 + int(symbol.Width()) - 1;   // the stop bar
    QCOMPARE(image.pixelColor(right, 16), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(right + 1, 16), QColor(Qt::white));
}

void TestBarcodeSymbol::drawsTurnedRightOfAndBelowOrigin()
{
    TBarcodeSymbol symbol;
    symbol.setTyp(bcCode128B);
    symbol.setText(QStringLiteral("ABC"));
    symbol.setHeight(20);
    symbol.setLeft(10);
    symbol.setTop(4);
    symbol.setAngle(90);
    symbol.ColorBar = Qt::black;
    // Red spaces differ from the white background, so they count as painted too and the rectangle
    // found covers the whole symbol.
    symbol.Color = Qt::red;

    // The image is larger than the turned symbol, which ends before x 30 and y 72. Anything drawn
    // to the left of or above the origin would widen the rectangle.
    QImage image(40, 90, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    symbol.DrawBarcode(painter);
    painter.end();

    // 68 x 20 turned is 20 wide and 68 high, from (10, 4) on.
    QRect painted;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                painted |= QRect(x, y, 1, 1);
    // Left and Top stay the top left corner after the turn; the symbol does not swing round that
    // point to the other side.
    QCOMPARE(painted, QRect(10, 4, 20, 68));
}

void TestBarcodeSymbol::showsTextWhenAsked()
{
    TBarcodeSymbol symbol;
    symbol.setTyp(bcCode128B);
    symbol.setText(QStringLiteral("ABC"));
    symbol.setHeight(40);
    // Three pixels per module make the symbol 204 pixels wide, which leaves room for the text.
    symbol.setModul(3);

    QImage bare(int(symbol.Width()), 40, QImage::Format_RGB888);
    bare.fill(Qt::white);
    // Both images start from the same white content. QImage shares its data until one copy is
    // painted on, so drawing into one leaves the other as it was.
    QImage shown = bare;
    {
        // The inner block ends the painter before the image is used again.
        QPainter painter(&bare);
        symbol.DrawBarcode(painter);
    }
    symbol.setShowText(bcoCode);
    symbol.setShowTextPosition(stpBottomCenter);
    {
        QPainter painter(&shown);
        symbol.DrawBarcode(painter);
    }
    // Only a difference is asked for, as the exact pixels of the letters depend on the fonts of
    // the machine.
    QVERIFY(bare != shown);
    // The top rows stay as the bars: the text sits at the bottom.
    QCOMPARE(shown.copy(0, 0, shown.width(), 5), bare.copy(0, 0, bare.width(), 5));
}

// Drawing text needs fonts and so a GUI application, which this macro creates when the test is
// built with Qt Gui; a plain QCoreApplication would not do.
QTEST_MAIN(TestBarcodeSymbol)
#include "tst_barcode_symbol.moc"
