// Value conversions and template records: each table row names the case it pins.
#include "designer/core/BarcodeTypes.h"
#include "designer/core/Conversions.h"
#include "designer/core/PaperSizes.h"
#include "designer/core/TemplateRecords.h"
#include "format/LayoutHelpers.h"

#include <QtTest>

// Checks the conversion functions and the template record parsers and formatters against tables of
// expected values. Qt Test calls a slot ending in _data first, then runs the slot of the same name
// once for each row, where QFETCH reads the columns by name and type. Slots without a table loop
// over codes or compare directly. The class has no fields, so the tests share no state and can run
// alone or in any order. Several tests convert in both directions, so a change to one function can
// fail the test of its partner.
class TestConversions : public QObject
{
    Q_OBJECT
private slots:
    void formatMm_data();
    void formatMm();
    void parseMm_data();
    void parseMm();
    void hexTextToColor_data();
    void hexTextToColor();
    void colorToHexText_data();
    void colorToHexText();
    void splitTemplateLine_data();
    void splitTemplateLine();
    void joinFieldsFrom_data();
    void joinFieldsFrom();
    void parseItemKind_data();
    void parseItemKind();
    void checkBarcodeContent_data();
    void checkBarcodeContent();
    void barcodeTypeCaption_data();
    void barcodeTypeCaption();
    void fillBarcodeTypeList();
    void isValidItemName_data();
    void isValidItemName();
    void fontStyleCodes();
    void alignmentCodes();
    void codesReadAsPrinted();
    void paperSizes_data();
    void paperSizes();
    void paperNamesRoundTrip();
    void trimBlanksAndControls();
    void itemRecordsRoundTrip_data();
    void itemRecordsRoundTrip();
    void headerFields_data();
    void headerFields();
    void formatHeaderRecord_data();
    void formatHeaderRecord();
};

void TestConversions::formatMm_data()
{
    QTest::addColumn<double>("mm");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("locale");
    QTest::newRow("whole number") << 211.0 << "211"
                                  << "C";
    QTest::newRow("within 0.05 below") << 9.96 << "10"
                                       << "C";
    QTest::newRow("within 0.05 above") << 20.04 << "20"
                                       << "C";
    QTest::newRow("10.049 rounds to whole") << 10.049 << "10"
                                            << "C";
    QTest::newRow("10.05 keeps decimals") << 10.05 << "10.05"
                                          << "C";
    QTest::newRow("one decimal") << 0.2 << "0.2"
                                 << "C";
    QTest::newRow("at most two decimals") << 3.14159 << "3.14"
                                          << "C";
    QTest::newRow("12.345 rounds up") << 12.345 << "12.35"
                                      << "C";
    QTest::newRow("half drops trailing zero") << 20.5 << "20.5"
                                              << "C";
    // Rounding to whole must also drop the sign, or this would read "-0".
    QTest::newRow("small negative is 0") << -0.03 << "0"
                                         << "C";
    QTest::newRow("negative") << -1.0 << "-1"
                              << "C";
    QTest::newRow("negative decimals") << -0.2 << "-0.2"
                                       << "C";
    QTest::newRow("no group separator") << 1234.5 << "1234.5"
                                        << "C";
    // The double nearest to 2.675 lies slightly below it, so rounding the binary value would give
    // 2.67. The expected 2.68 follows the decimal digits as a person writes them. The next two
    // rows have the same trap, one of them negative.
    QTest::newRow("2.675 rounds half up as written") << 2.675 << "2.68"
                                                     << "C";
    QTest::newRow("1.115 rounds half up as written") << 1.115 << "1.12"
                                                     << "C";
    QTest::newRow("negative half rounds away from zero") << -0.285 << "-0.29"
                                                         << "C";
    // The counterpart to the rows above: a correction for binary error must stay small enough that
    // a value truly below the half still rounds down.
    QTest::newRow("just below a half rounds down") << 2.67499 << "2.67"
                                                   << "C";
    QTest::newRow("decimal comma") << 20.5 << "20,5"
                                   << "de_DE";
    // Only the decimal mark follows the locale. The sign stays the ASCII hyphen and, in the row
    // after this, the digits stay ASCII while the Arabic decimal mark is used.
    QTest::newRow("plain minus where the locale writes U+2212") << -1234.5 << "-1234,5"
                                                                << "sv_SE";
    QTest::newRow("ASCII digits where the locale has its own") << 12.25 << QString::fromUtf8("12٫25") << "ar_EG";
    // This is beyond the range of a 64-bit integer, about 9.2e18, so scaling or rounding through
    // such an integer would overflow. The row below is large but still keeps its half.
    QTest::newRow("far past any page, written whole") << -3e20 << "-300000000000000000000"
                                                      << "C";
    QTest::newRow("long, below that: hundredths") << 12345678901234.5 << "12345678901234.5"
                                             << "C";
}

void TestConversions::formatMm()
{
    QFETCH(double, mm);
    QFETCH(QString, text);
    QFETCH(QString, locale);
    QCOMPARE(FormatMm(mm, QLocale(locale)), text);
}

// The default passed in is -7, which no valid row yields, so a refusal can't be mistaken for a
// parsed number. Blanks are dropped even between digits, and a comma counts as the decimal mark,
// so "1,234.5" has two marks and is refused rather than read as a thousand.
void TestConversions::parseMm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("unit in capitals, blanks around") << "  12.5 MM " << 12.5;
    QTest::newRow("unit attached") << "15mm" << 15.0;
    QTest::newRow("unit mixed case with space") << "15 Mm" << 15.0;
    QTest::newRow("digits split by a space") << "1 2" << 12.0;
    QTest::newRow("comma as decimal mark") << "12,5" << 12.5;
    QTest::newRow("comma and point gives default") << "1,234.5" << -7.0;
    QTest::newRow("empty gives default") << "" << -7.0;
    QTest::newRow("letters give default") << "abc" << -7.0;
    QTest::newRow("negative") << "-3.5" << -3.5;
    // Qt's own text to double conversion accepts "inf" as a number, so a successful conversion is
    // not enough: the result must be finite too.
    QTest::newRow("infinity refused") << "inf" << -7.0;
}

void TestConversions::parseMm()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(ParseMm(text, -7.0), expected);
}

// Text runs red, green, blue, while the number holds red in its lowest byte, so "FF0000" becomes
// 0x0000FF. Each pair is read by itself: "ZZ8040" gives red 0, green 80 and blue 40, hence
// 0x408000. Text that isn't six characters long after trimming and removing one # is black as a
// whole.
void TestConversions::hexTextToColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("color");
    QTest::newRow("red") << "FF0000" << 0x0000FFu;
    QTest::newRow("red with #") << "#FF0000" << 0x0000FFu;
    QTest::newRow("blanks and #") << "  #0000FF " << 0xFF0000u;
    QTest::newRow("three digits is black") << "#F00" << 0u;
    QTest::newRow("empty is black") << "" << 0u;
    QTest::newRow("bad first pair counts 0") << "ZZ8040" << 0x408000u;
    QTest::newRow("lower case") << "abcdef" << 0xEFCDABu;
    QTest::newRow("two # is not six long") << "##FF0000" << 0u;
    QTest::newRow("pair with a blank counts 0") << "F FF00" << 0x00FF00u;
    // The pairs are "00", "+F" and "00". Qt's integer parsing would take "+F" as 15, so both
    // characters have to be checked as hex digits before converting.
    QTest::newRow("pair with a sign counts 0") << "00+F00" << 0u;
    QTest::newRow("control characters trimmed") << "\x01#0000FF\x02" << 0xFF0000u;
}

void TestConversions::hexTextToColor()
{
    QFETCH(QString, text);
    QFETCH(uint, color);
    QCOMPARE(HexTextToColor(text), TColor(color));
}

void TestConversions::colorToHexText_data()
{
    QTest::addColumn<uint>("color");
    QTest::addColumn<QString>("text");
    QTest::newRow("pure red") << 255u << "FF0000";
    QTest::newRow("white") << 0xFFFFFFu << "FFFFFF";
    QTest::newRow("black") << 0u << "000000";
    QTest::newRow("blue byte last") << 0x804020u << "204080";
}

void TestConversions::colorToHexText()
{
    QFETCH(uint, color);
    QFETCH(QString, text);
    QCOMPARE(ColorToHexText(color), text);
    // Reading the text back must restore the number, which works since the rows use only the lower
    // 24 bits. For 0x804020 the text is 204080: red 20, green 40, blue 80.
    QCOMPARE(HexTextToColor(text), TColor(color));
}

// A line with n bars always gives n + 1 fields, so "a||b|" has four and an empty line has one.
// Field positions carry the meaning in a record, so dropping an empty field would shift those
// after it.
void TestConversions::splitTemplateLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("empty fields kept") << "a||b|" << QStringList{"a", "", "b", ""};
    QTest::newRow("empty line one field") << "" << QStringList{""};
    QTest::newRow("not trimmed") << " a | b " << QStringList{" a ", " b "};
}

void TestConversions::splitTemplateLine()
{
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    QCOMPARE(SplitTemplateLine(line), fields);
}

// Joining from a field onward puts the bars back between the parts, which restores free text that
// was split at its own bars. A start outside the list gives empty text instead of reading past it.
void TestConversions::joinFieldsFrom_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("joined");
    QTest::newRow("from 1") << 1 << "b|c";
    QTest::newRow("from last") << 2 << "c";
    QTest::newRow("past the end") << 3 << "";
    QTest::newRow("negative") << -1 << "";
}

void TestConversions::joinFieldsFrom()
{
    QFETCH(int, first);
    QFETCH(QString, joined);
    QCOMPARE(JoinFieldsFrom(QStringList{"a", "b", "c"}, first), joined);
}

// A keyword counts only with enough fields behind it: a rectangle needs 8 including the keyword,
// so the row with 7 is refused, while a line needs 6. Extra fields are accepted, since an address
// or caption may itself contain bars. The -1 in refused rows is never compared.
void TestConversions::parseItemKind_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("kind");
    QTest::newRow("text of two fields") << "Label|1" << false << -1;
    QTest::newRow("header") << "QvPrintPaper|default|Custom|211|110|1" << false << -1;
    QTest::newRow("barcode in capitals") << "BARCODE|1|2|3|60|2|0|0|000000|FFFFFF|X" << true << int(ikBarcode);
    QTest::newRow("keyword with blanks") << " rectangle |1|2|3|4|FFFFFF|1|000000" << true << int(ikRect);
    QTest::newRow("keyword with control characters") << "Label\x01|1|2|0|0|A|9|0||0|0|x" << true << int(ikText);
    QTest::newRow("rectangle one short") << "Rectangle|1|2|3|4|FFFFFF|1" << false << -1;
    QTest::newRow("line of six") << "verticalline|1|2|3|4|000000" << true << int(ikVLine);
    QTest::newRow("qr of seven") << "QRCode|1|2|3|000000|FFFFFF|x" << true << int(ikQRCode);
    QTest::newRow("unknown keyword") << "Triangle|1|2|3|4|5|6|7|8" << false << -1;
    QTest::newRow("more fields allowed") << "Image|1|2|0|0|a|b|c" << true << int(ikImage);
}

void TestConversions::parseItemKind()
{
    QFETCH(QString, line);
    QFETCH(bool, ok);
    QFETCH(int, kind);
    TQvItemKind parsed = ikRect;
    QCOMPARE(ParseItemKind(SplitTemplateLine(line), &parsed), ok);
    if (ok)
        QCOMPARE(int(parsed), kind);
    // With no fields there isn't even a keyword to look at, so the count has to be checked before
    // the first field is read.
    QVERIFY(!ParseItemKind(QStringList{}, &parsed));
}

// Types are given by number, as records store them. Only EAN-8 is shown with a fixed length: seven
// digits fail and eight pass, while EAN-13 passes with twelve. Blank content passes even for a
// digits-only type, and a type outside the table accepts any content.
void TestConversions::checkBarcodeContent_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("ok");
    QTest::newRow("EAN-8 seven digits") << 13 << "1234567" << false;
    QTest::newRow("EAN-8 eight digits") << 13 << "12345670" << true;
    QTest::newRow("EAN-8 eight with blanks around") << 13 << " 12345670 " << true;
    QTest::newRow("EAN-13 with a letter") << 14 << "12345A" << false;
    QTest::newRow("EAN-13 digits") << 14 << "590123412345" << true;
    QTest::newRow("Code 39 letters, digits, hyphen") << 3 << "AB-12" << true;
    QTest::newRow("Code 128C with a letter") << 7 << "12a4" << false;
    QTest::newRow("EAN-128C digits") << 22 << "1234" << true;
    QTest::newRow("blank passes for digits type") << 13 << "   " << true;
    QTest::newRow("empty passes") << 0 << "" << true;
    QTest::newRow("type out of range accepts any") << 40 << "xyz" << true;
    // These are decimal digits to QChar::isDigit, so the check has to compare with '0' to '9'
    // instead.
    QTest::newRow("full-width digit refused") << 14 << QString::fromUtf8("１２") << false;
}

void TestConversions::checkBarcodeContent()
{
    QFETCH(int, type);
    QFETCH(QString, content);
    QFETCH(bool, ok);
    QCOMPARE(CheckBarcodeContent(type, content), ok);
}

// A caption is the number, the name and, for digits-only types, a hint in Chinese; the EAN-8 hint
// adds the length of eight. A number outside the table is still shown as given but takes the name
// of Code 39, so 40 reads "40 = Code 39".
void TestConversions::barcodeTypeCaption_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Code 39") << 3 << "3 = Code 39";
    QTest::newRow("out of range names Code 39") << 40 << "40 = Code 39";
    QTest::newRow("EAN-8") << 13 << QString::fromUtf8("13 = EAN-8  (必须是数字，且只能是8位)");
    QTest::newRow("digits only") << 0 << QString::fromUtf8("0 = Interleaved 2 of 5  (必须是数字)");
    QTest::newRow("EAN-128C") << 22 << QString::fromUtf8("22 = GS1-128 C  (必须是数字)");
    QTest::newRow("EAN-128B") << 21 << "21 = GS1-128 B";
    // Names as a person knows them, from the renderer's type table, the number beside.
    QTest::newRow("Code 128 B") << 6 << "6 = Code 128 B";
    QTest::newRow("EAN-13") << 14 << QString::fromUtf8("14 = EAN-13  (必须是数字)");
    QTest::newRow("UPC-E, number system 1") << 17 << QString::fromUtf8("17 = UPC-E1  (必须是数字)");
    QTest::newRow("5-digit add-on") << 19 << QString::fromUtf8("19 = EAN-5  (必须是数字)");
}

void TestConversions::barcodeTypeCaption()
{
    QFETCH(int, type);
    QFETCH(QString, caption);
    QCOMPARE(BarcodeTypeCaption(type), caption);
}

void TestConversions::fillBarcodeTypeList()
{
    // The old entry shows that filling replaces the list: appending would leave 24 entries. Entry
    // t must be the caption of type t, so that a row index can serve as the type number.
    QStringList list{"left over"};
    FillBarcodeTypeList(list);
    QCOMPARE(list.size(), 23);
    for (int t = 0; t < 23; ++t)
        QCOMPARE(list[t], BarcodeTypeCaption(t));
    // The loop goes over all 23 types, so a type wrongly added to the digits-only set fails just
    // as one wrongly missing does. A new type means updating this list and both counts.
    const QList<int> digitsOnly{0, 1, 2, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 22};
    for (int t = 0; t < 23; ++t)
        QCOMPARE(IsDigitsOnlyBarcodeType(t), digitsOnly.contains(t));
}

// A name starts with an ASCII letter and goes on with ASCII letters, digits or underscores.
// Chinese characters are letters to QChar::isLetter, so that test alone would let them through.
void TestConversions::isValidItemName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ok");
    QTest::newRow("letter underscore digit") << "a_1" << true;
    QTest::newRow("keyword and number") << "Label1" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("begins with digit") << "1abc" << false;
    QTest::newRow("begins with underscore") << "_a" << false;
    QTest::newRow("Chinese character") << QString::fromUtf8("标签1") << false;
    QTest::newRow("Chinese later") << QString::fromUtf8("a标") << false;
    QTest::newRow("blank inside") << "a b" << false;
    QTest::newRow("hyphen") << "a-b" << false;
}

void TestConversions::isValidItemName()
{
    QFETCH(QString, name);
    QFETCH(bool, ok);
    QCOMPARE(IsValidItemName(name), ok);
}

void TestConversions::fontStyleCodes()
{
    for (int code = 0; code <= 4; ++code) {
        QFont font;
        // Without this, code 0 would pass even if applying it did nothing.
        font.setBold(true);   // cleared first
        ApplyFontStyleCode(font, QString::number(code));
        QCOMPARE(FontStyleToCode(font), code);
    }
    QFont font;
    ApplyFontStyleCode(font, QStringLiteral("9"));
    QCOMPARE(FontStyleToCode(font), 0);
    // Code 9 has just left the font plain, so these two are the only styles set. A code can't
    // express both here, so converting a font to a code and back may lose a style.
    font.setItalic(true);
    font.setUnderline(true);
    QCOMPARE(FontStyleToCode(font), 2);   // the first that applies
}

// Any code above 2 in this test aligns right, so 7 comes back as 2. That is why the round trip
// covers only 0 to 2.
void TestConversions::alignmentCodes()
{
    QCOMPARE(CodeToAlignment(0), Qt::Alignment(Qt::AlignLeft));
    QCOMPARE(CodeToAlignment(1), Qt::Alignment(Qt::AlignHCenter));
    QCOMPARE(CodeToAlignment(2), Qt::Alignment(Qt::AlignRight));
    QCOMPARE(CodeToAlignment(7), Qt::Alignment(Qt::AlignRight));   // as the service prints it
    for (int code = 0; code <= 2; ++code)
        QCOMPARE(AlignmentToCode(CodeToAlignment(code)), code);
}

// Every code, those the designer's lists offer and those only a hand-written job carries, reads
// in the designer as the service prints it (the meanings are tabled in tst_jobformat).
void TestConversions::codesReadAsPrinted()
{
    for (const char* code : {"", "0", "1", "2", "3", "4", "12", "13", "24", "1234", "5", "x1"}) {
        const TFontStyles printed = FontStyleCodeToStyles(QString::fromLatin1(code));
        QFont font;
        // Starting from the opposite of the expected value makes the test fail if the function
        // leaves strikeout untouched, whether the code should turn it on or off.
        font.setStrikeOut(!printed.strikeOut);   // every style is set, not only added
        ApplyFontStyleCode(font, QString::fromLatin1(code));
        QVERIFY2((TFontStyles{font.bold(), font.italic(), font.underline(), font.strikeOut()}) == printed, code);
    }
    for (const int code : {0, 1, 2, 3, -1, 99})
        QCOMPARE(CodeToAlignment(code), ToQtAlignment(AlignmentFromCode(code)));
}

// Names are matched without regard to case or surrounding blanks, and an unknown name becomes
// Custom. Transverse papers have a number of their own with the sides swapped: A4 is 9 at 210 by
// 297, A4Trans is 55 at 297 by 210.
void TestConversions::paperSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("paper");
    QTest::addColumn<double>("widthMm");
    QTest::addColumn<double>("lengthMm");
    QTest::newRow("A4") << "A4" << 9 << 210.0 << 297.0;
    QTest::newRow("a4 lower case") << " a4 " << 9 << 210.0 << 297.0;
    QTest::newRow("A5") << "A5" << 11 << 148.0 << 210.0;
    QTest::newRow("A4 transverse") << "A4Trans" << 55 << 297.0 << 210.0;
    QTest::newRow("Letter") << "Letter" << 1 << 215.9 << 279.4;
    QTest::newRow("DL envelope") << "EnvDL" << 27 << 110.0 << 220.0;
    QTest::newRow("A3 extra transverse") << "A3ExtraTrans" << 68 << 445.0 << 322.0;
    QTest::newRow("unknown is Custom") << "Napkin" << 69 << 0.0 << 0.0;
    QTest::newRow("Custom") << "custom" << 69 << 0.0 << 0.0;
}

void TestConversions::paperSizes()
{
    QFETCH(QString, name);
    QFETCH(int, paper);
    QFETCH(double, widthMm);
    QFETCH(double, lengthMm);
    QCOMPARE(PaperSizeFromName(name), paper);
    const QSizeF size = PaperSizeMm(paper);
    if (paper == kPaperCustom) {
        QVERIFY(size.isEmpty());   // Custom brings no size of its own
        return;
    }
    // Sizes may differ from the table by less than 0.6 mm: for a width of 210, 209.5 passes and
    // 209.3 fails. A swap of the sides is still caught.
    QVERIFY2(qAbs(size.width() - widthMm) < 0.6, qPrintable(QString::number(size.width())));
    QVERIFY2(qAbs(size.height() - lengthMm) < 0.6, qPrintable(QString::number(size.height())));
}

void TestConversions::paperNamesRoundTrip()
{
    QCOMPARE(kPaperSizeCount, 70);
    QCOMPARE(PaperSizeName(0), QStringLiteral("Default"));
    QCOMPARE(PaperSizeName(69), QStringLiteral("Custom"));
    QCOMPARE(PaperSizeName(57), QStringLiteral("SuperASuperAA4"));
    // Each name in capitals must lead back to its own number, so two papers whose names differ
    // only in case would fail here. Every paper but Custom needs a size, number 0 included.
    for (int p = 0; p < kPaperSizeCount; ++p) {
        QCOMPARE(PaperSizeFromName(PaperSizeName(p).toUpper()), p);
        if (p != kPaperCustom)
            QVERIFY2(!PaperSizeMm(p).isEmpty(), qPrintable(PaperSizeName(p)));
    }
}

// Blanks and control characters are mixed at both ends, so they must be trimmed as one set.
// Removing spaces once and then controls once would leave " a|b " in the first case.
void TestConversions::trimBlanksAndControls()
{
    QCOMPARE(TrimBlanksAndSpaces(QStringLiteral("\x01\t a|b \x1f\r")), QStringLiteral("a|b"));
    QCOMPARE(TrimBlanksAndSpaces(QStringLiteral(" \x02 ")), QString());
}

// Each line must come back letter for letter, so a new row has to be written just as the formatter
// writes it. The bars inside captions, addresses and codes are split like separators at first and
// must be joined again: "a|b||c" covers four fields, one of them empty.
void TestConversions::itemRecordsRoundTrip_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("rectangle") << "Rectangle|20|10|40|10|FFFFFF|1|000000";
    QTest::newRow("circle") << "Circle|1.5|2.25|20|20|0000FF|3|00FF00";
    QTest::newRow("vertical line") << "VerticalLine|10|10|2|30|000000";
    QTest::newRow("horizontal line") << "HorizontalLine|10|10|30|2|808080";
    QTest::newRow("auto text") << "Label|10|10|0|0|Arial|12|000000||0|0|Hello";
    QTest::newRow("fixed text, opaque, bars in caption") << "Label|10|10|30|8|Arial|9|FF0000|FFFF00|1|2|a|b||c";
    // An empty background field and FFFFFF must stay distinct through parsing and formatting;
    // treating white as no background would break this row.
    QTest::newRow("opaque white background kept") << "Label|1|1|0|0|Arial|9|000000|FFFFFF|0|0|x";
    QTest::newRow("picture natural") << "Image|20|12|0|0|http://h/x.png?a=1|b";
    QTest::newRow("picture stretched") << "Image|20|12|22|7|/tmp/a.png";
    QTest::newRow("qr") << "QRCode|10|10|4|000000|FFFFFF|https://x/?a=1|b";
    QTest::newRow("barcode") << "Barcode|10|10|6|40|2|90|1|000000|FFFFFF|ABC-123";
    QTest::newRow("negative positions") << "Rectangle|-1|-0.2|40|10|FFFFFF|0|000000";
}

void TestConversions::itemRecordsRoundTrip()
{
    QFETCH(QString, line);
    TemplateItem item;
    QVERIFY(ParseItemFields(SplitTemplateLine(line), &item));
    QCOMPARE(FormatItemRecord(item), line);
}

// The keyword is matched without regard to case. An empty or unknown paper gives Custom, empty
// measures give 211 by 110, and an orientation other than 2 gives portrait in these rows.
void TestConversions::headerFields_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<int>("paper");
    QTest::addColumn<double>("widthMm");
    QTest::addColumn<double>("lengthMm");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("custom portrait") << "QvPrintPaper|Counter|Custom|80|60|1"
                                     << "Counter" << 69 << 80.0 << 60.0 << false;
    // Zeros given in the line are kept: parsing doesn't replace them with the default measures or
    // with those of A4. The blanks around the 2 are ignored, unlike those around an alias.
    QTest::newRow("landscape") << "QvPrintPaper|x|A4|0|0| 2 "
                               << "x" << 9 << 0.0 << 0.0 << true;
    QTest::newRow("alias not trimmed, empty numbers default") << "qvprintpaper| a ||||x"
                                                              << " a " << 69 << 211.0 << 110.0 << false;
}

void TestConversions::headerFields()
{
    QFETCH(QString, line);
    const QStringList fields = SplitTemplateLine(line);
    QVERIFY(IsHeaderLine(fields));
    const TemplateHeader h = ParseHeaderFields(fields);
    QTEST(h.printAlias, "alias");
    QTEST(h.paperSize, "paper");
    QTEST(h.widthMm, "widthMm");
    QTEST(h.lengthMm, "lengthMm");
    QTEST(h.landscape, "landscape");
    // A header needs six fields, keyword included; this line has five, so it is refused despite
    // the right keyword.
    QVERIFY(!IsHeaderLine(SplitTemplateLine("QvPrintPaper|a|b|c|d")));
}

void TestConversions::formatHeaderRecord_data()
{
    QTest::addColumn<QString>("alias");
    QTest::addColumn<int>("paper");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QString>("record");
    QTest::newRow("custom") << "Counter" << 69 << false << "QvPrintPaper|Counter|Custom|80|60.5|1";
    QTest::newRow("landscape A4") << "Office" << 9 << true << "QvPrintPaper|Office|A4|80|60.5|2";
    // A per cent sign followed by a digit is text like any other, never a placeholder.
    QTest::newRow("alias with %1") << "Till%1 50%2" << 69 << false << "QvPrintPaper|Till%1 50%2|Custom|80|60.5|1";
}

// The measures are the same for all rows, so the A4 row shows that the record carries the header's
// own 80 and 60.5 and not the paper's size. Landscape is written as 2 and portrait as 1.
void TestConversions::formatHeaderRecord()
{
    QFETCH(QString, alias);
    QFETCH(int, paper);
    QFETCH(bool, landscape);
    TemplateHeader header;
    header.printAlias = alias;
    header.paperSize = paper;
    header.widthMm = 80;
    header.lengthMm = 60.5;
    header.landscape = landscape;
    QTEST(FormatHeaderRecord(header), "record");
}

// This main creates no GUI application, so a test added here must not use widgets or pixmaps. The
// fonts above are only set and read, never drawn with.
QTEST_GUILESS_MAIN(TestConversions)
#include "tst_conversions.moc"
