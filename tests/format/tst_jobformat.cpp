/*
 * Pins down how a print job's text is taken apart and how its fields become numbers, colours, font
 * settings and alignments. Most tests are table-driven: a slot ending in _data fills a table, and
 * Qt Test then runs the slot of the same name once for each row. The rows record exact results for
 * odd input as well, such as wrapped font sizes and fallback colours, so a change to a helper that
 * alters the reading of existing jobs shows up as a named row. Rows share no data, except that the
 * field tests switch the process-wide default locale and must put it back.
 */
#include "format/ColorText.h"
#include "format/FieldReader.h"
#include "format/JobText.h"
#include "format/LayoutHelpers.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

// Table cells are stored through Qt's meta-type system, so the enum has to be known there before
// alignment_data() can use it as a column type.
Q_DECLARE_METATYPE(TTextAlign)

class TstJobFormat : public QObject
{
    Q_OBJECT

private slots:
    void splitText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("pieces");

        // Nothing is dropped between separators: a text with n separators gives n + 1 pieces, so
        // "a||b" gives three and the field numbers after an empty field do not shift.
        QTest::newRow("adjacent separators") << "a||b"
                                             << "|" << QStringList{"a", "", "b"};
        QTest::newRow("no separator") << "abc"
                                      << "|" << QStringList{"abc"};
        QTest::newRow("trailing separator") << "a|"
                                            << "|" << QStringList{"a", ""};
        QTest::newRow("leading separator") << "|a"
                                           << "|" << QStringList{"", "a"};
        // Empty text has no separator and so gives one empty piece, not an empty list. Code that
        // takes the first piece can rely on it being there.
        QTest::newRow("empty text") << ""
                                    << "&" << QStringList{""};
        QTest::newRow("line breaks are ordinary") << "a\r\nb&c"
                                                  << "&" << QStringList{"a\r\nb", "c"};
    }
    void splitText()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(QStringList, pieces);
        // The list starts with an entry of its own to prove that SplitText appends to what the
        // caller passes and does not clear it first.
        QStringList list{"kept"};
        SplitText(text, separator, list);
        QCOMPARE(list, QStringList{"kept"} + pieces);
    }

    void splitLineBreaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("no break") << "abc" << QStringList{"abc"};
        QTest::newRow("empty text") << "" << QStringList{""};
        QTest::newRow("CR LF is one break") << "a\r\nb" << QStringList{"a", "b"};
        QTest::newRow("CR and LF alone") << "a\rb\nc" << QStringList{"a", "b", "c"};
        // Only CR followed by LF counts as a pair. In the order LF CR, the LF ends "a" and the CR
        // ends an empty line, which puts an empty entry before "b".
        QTest::newRow("LF CR is two breaks") << "a\n\rb" << QStringList{"a", "", "b"};
        // The first CR stands alone and ends "a"; the second pairs up with the LF and ends an
        // empty line. The result is three lines, not two or four.
        QTest::newRow("CR CR LF") << "a\r\r\nb" << QStringList{"a", "", "b"};
        // A break at the very start or end still separates two lines, so the outer ones come out
        // empty.
        QTest::newRow("breaks at both ends") << "\r\nx\r" << QStringList{"", "x", ""};
        QTest::newRow("blanks and tabs are kept") << " a\t\n b " << QStringList{" a\t", " b "};
    }
    void splitLineBreaks()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(SplitLineBreaks(text), lines);
    }

    // The format is the trimmed header record. The value is the job text with every copy of that
    // header cut out, and then without one leading ampersand if there is one. The rows follow from
    // these steps, including those where stray ampersands or blanks remain.
    void splitJobText_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("value");

        // Cutting out the header leaves "&label|1&barcode|2", and dropping the leading ampersand
        // gives the clean item list.
        QTest::newRow("header first") << "QvPrintPaper|A|Custom|80|60|1&label|1&barcode|2"
                                      << "QvPrintPaper|A|Custom|80|60|1"
                                      << "label|1&barcode|2";
        // The ampersands on both sides of the header survive the cut and meet as "&&", so whoever
        // splits the value again sees an empty record between the two labels.
        QTest::newRow("header not first leaves an empty record") << "label|1&QvPrintPaper|A&label|2"
                                                                 << "QvPrintPaper|A"
                                                                 << "label|1&&label|2";
        QTest::newRow("header last") << "label|1&QvPrintPaper|A"
                                     << "QvPrintPaper|A"
                                     << "label|1&";
        // The header is trimmed before it is cut out, so its surrounding blanks stay behind: two
        // from the front, then one and a tab from the back. The value now starts with a blank, so
        // its ampersand is not a leading one and stays.
        QTest::newRow("blanks around the header stay in the items") << "  QvPrintPaper|A \t&label|1"
                                                                    << "QvPrintPaper|A"
                                                                    << "   \t&label|1";
        // The cut is a plain text replacement over the whole job, not over records. The copy
        // inside the label goes too and leaves an empty field, "label||x".
        QTest::newRow("copy of the header inside another record is removed too")
            << "QvPrintPaper|A&label|QvPrintPaper|A|x"
            << "QvPrintPaper|A"
            << "label||x";
        // Without a header the value is empty as well: the item records are not handed on,
        // although they are readable.
        QTest::newRow("no header") << "label|1&rectangle|2"
                                   << ""
                                   << "";
        QTest::newRow("empty job") << ""
                                   << ""
                                   << "";
        // The keyword is tested as a prefix, so letters after it do not matter and the whole
        // record is taken as the header.
        QTest::newRow("keyword followed by more letters") << "QvPrintPaperXYZ|A&label|1"
                                                          << "QvPrintPaperXYZ|A"
                                                          << "label|1";
        // Case is ignored in the search only; the header comes back in the spelling of the job.
        QTest::newRow("keyword in any case") << "qvprintPAPER|A&label|1"
                                             << "qvprintPAPER|A"
                                             << "label|1";
        QTest::newRow("keyword not at the start of the element") << "x QvPrintPaper|A&label|1"
                                                                 << ""
                                                                 << "";
        QTest::newRow("header only") << "QvPrintPaper|A"
                                     << "QvPrintPaper|A"
                                     << "";
        // The first header wins. The second differs from it in its text, "B" against "A", so the
        // cut does not touch it.
        QTest::newRow("second header stays an item record") << "QvPrintPaper|A&QvPrintPaper|B&label|1"
                                                            << "QvPrintPaper|A"
                                                            << "QvPrintPaper|B&label|1";
        QTest::newRow("only one leading ampersand dropped") << "QvPrintPaper|A&&label|1"
                                                            << "QvPrintPaper|A"
                                                            << "&label|1";
    }
    void splitJobText()
    {
        QFETCH(QString, job);
        QFETCH(QString, format);
        QFETCH(QString, value);
        const TJobParts parts = SplitJobText(job);
        QCOMPARE(parts.PrintFormat, format);
        QCOMPARE(parts.PrintValue, value);
    }

    // An empty error column means the read must succeed and give the value column. In rows with an
    // error the 0.0 is only a filler that is never compared. Integer results share the double
    // column, which holds every 32-bit integer exactly.
    void fieldErrors_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("error");

        const QString noError;
        QTest::newRow("point decimal") << "C"
                                       << "decimal"
                                       << "12.5" << 12.5 << noError;
        QTest::newRow("negative decimal") << "C"
                                          << "decimal"
                                          << "-3" << -3.0 << noError;
        QTest::newRow("comma under point locale") << "C"
                                                  << "decimal"
                                                  << "12,5" << 0.0 << "'12,5' is not a valid floating point value";
        QTest::newRow("comma under comma locale") << "de_DE"
                                                  << "decimal"
                                                  << "12,5" << 12.5 << noError;
        // The point is the German group separator. The text must be refused and not quietly read
        // as 125.
        QTest::newRow("point under comma locale") << "de_DE"
                                                  << "decimal"
                                                  << "12.5" << 0.0 << "'12.5' is not a valid floating point value";
        // Back to a point locale: the reader follows the process locale as it changes.
        QTest::newRow("point decimal after a comma locale") << "C"
                                                            << "decimal"
                                                            << "0.5" << 0.5 << noError;
        // Group separators are refused even where the locale would allow them, so a number has one
        // spelling for its decimal sign and no second meaning.
        QTest::newRow("group separator under point locale")
            << "C"
            << "decimal"
            << "1,000.5" << 0.0 << "'1,000.5' is not a valid floating point value";
        QTest::newRow("group separator under comma locale")
            << "de_DE"
            << "decimal"
            << "1.000,5" << 0.0 << "'1.000,5' is not a valid floating point value";
        QTest::newRow("empty decimal") << "C"
                                       << "decimal"
                                       << "" << 0.0 << "'' is not a valid floating point value";
        QTest::newRow("word as decimal") << "C"
                                         << "decimal"
                                         << "wide" << 0.0 << "'wide' is not a valid floating point value";
        QTest::newRow("unit suffix") << "C"
                                     << "decimal"
                                     << "5mm" << 0.0 << "'5mm' is not a valid floating point value";
        QTest::newRow("blanks around a decimal") << "C"
                                                 << "decimal"
                                                 << " 5 " << 5.0 << noError;
        QTest::newRow("blank inside a decimal") << "C"
                                                << "decimal"
                                                << "5 5" << 0.0 << "'5 5' is not a valid floating point value";
        QTest::newRow("exponent") << "C"
                                  << "decimal"
                                  << "1e2" << 100.0 << noError;
        // Infinity and "nan" are words a number parser may accept, but a field must give a finite
        // number. The same holds for 1e999, which lies beyond the range of a double.
        QTest::newRow("infinity") << "C"
                                  << "decimal"
                                  << "inf" << 0.0 << "'inf' is not a valid floating point value";
        QTest::newRow("not a number") << "C"
                                      << "decimal"
                                      << "nan" << 0.0 << "'nan' is not a valid floating point value";
        QTest::newRow("overflow") << "C"
                                  << "decimal"
                                  << "1e999" << 0.0 << "'1e999' is not a valid floating point value";
        QTest::newRow("integer") << "C"
                                 << "integer"
                                 << "-12" << -12.0 << noError;
        QTest::newRow("empty integer") << "C"
                                       << "integer"
                                       << "" << 0.0 << "'' is not a valid integer value";
        QTest::newRow("fraction as integer") << "C"
                                             << "integer"
                                             << "1.5" << 0.0 << "'1.5' is not a valid integer value";
        // This is 2^31, one more than the largest 32-bit signed integer, and must fail instead of
        // wrapping to a negative number.
        QTest::newRow("integer beyond 32 bits") << "C"
                                                << "integer"
                                                << "2147483648" << 0.0 << "'2147483648' is not a valid integer value";
        QTest::newRow("blanks around an integer") << "C"
                                                  << "integer"
                                                  << " 7 " << 7.0 << noError;
        // Integers are read in base ten only; a prefix does not switch the base.
        QTest::newRow("hexadecimal integer") << "C"
                                             << "integer"
                                             << "0x10" << 0.0 << "'0x10' is not a valid integer value";
    }
    void fieldErrors()
    {
        QFETCH(QString, locale);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(QString, error);

        // A default-constructed QLocale is a copy of the current default, so this keeps the
        // setting to go back to.
        const QLocale saved;
        QLocale::setDefault(QLocale(locale));
        const TFields fields(QStringList{"label", text});
        QString message;
        double actual = 0;
        // The message stays empty unless a FieldError is thrown, so one comparison covers both an
        // error that should not occur and one that is missing.
        try {
            actual = kind == QLatin1String("decimal") ? fields.decimal(1) : double(fields.integer(1));
        } catch (const FieldError& e) {
            message = e.message();
        }
        // The locale is restored before the comparisons because a failing QCOMPARE returns from
        // the slot at once and would leave de_DE set for the tests that follow.
        QLocale::setDefault(saved);
        QCOMPARE(message, error);
        if (error.isEmpty())
            QCOMPARE(actual, value);
    }

    void missingField()
    {
        const TFields fields(QStringList{"label", "1"});
        QCOMPARE(fields.count(), 2);
        QCOMPARE(fields.text(1), QStringLiteral("1"));
        // Two fields have the indexes 0 and 1, so 2 is the first one past the end and 11 lies well
        // beyond it. The message names the index that was asked for.
        for (int index : {2, 11}) {
            try {
                fields.decimal(index);
                QFAIL("a missing field must fail");
            } catch (const FieldError& e) {
                QCOMPARE(e.message(), QStringLiteral("List index out of bounds (%1)").arg(index));
                // The error can be caught as a standard exception too, and what() must then tell
                // the same as message().
                QCOMPARE(QString::fromStdString(e.what()), e.message());
            }
        }
    }

    void trimmedField()
    {
        const TFields fields(QStringList{"label", " \t Arial\r\n "});
        QCOMPARE(fields.trimmed(1), QStringLiteral("Arial"));
        // trimmed() works on a copy: the stored field keeps its blanks and line break for callers
        // that need the text as written.
        QCOMPARE(fields.text(1), QStringLiteral(" \t Arial\r\n "));
    }

    // The text is in the order red, green, blue, but the value keeps red in the lowest byte and
    // blue in the highest. "#12aB9c" therefore becomes 0x9CAB12. A wrong character within the
    // first six gives the fixed value 0x800000 and no error.
    void colorText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("value");

        QTest::newRow("red") << "FF0000" << 0x0000FFu;
        QTest::newRow("red with #") << "#FF0000" << 0x0000FFu;
        QTest::newRow("green") << "#00FF00" << 0x00FF00u;
        QTest::newRow("blue") << "0000ff" << 0xFF0000u;
        QTest::newRow("mixed") << "#12aB9c" << 0x9CAB12u;
        QTest::newRow("black") << "000000" << 0x000000u;
        QTest::newRow("empty is black") << "" << 0x000000u;
        QTest::newRow("only #") << "#" << 0x000000u;
        QTest::newRow("two digits") << "12" << 0x12u;
        QTest::newRow("four digits") << "1234" << 0x3412u;
        // The digits are taken in pairs from the left, and a single last digit counts as a byte of
        // its own: 12, 34 and 5 give 0x05, 0x34, 0x12 from the top, or 0x53412.
        QTest::newRow("five digits") << "12345" << 0x53412u;
        // Reading stops after six digits, so even characters that are not hexadecimal do no harm
        // there.
        QTest::newRow("after the sixth ignored") << "FF0000ZZ" << 0x0000FFu;
        QTest::newRow("trailing blank ignored") << "#FF0000 " << 0x0000FFu;
        QTest::newRow("not hexadecimal") << "GG0000" << 0x800000u;
        // The text is not trimmed, and "#" is skipped only as the very first character.
        QTest::newRow("blank before #") << " #FF0000" << 0x800000u;
        QTest::newRow("blank inside") << "FF 000" << 0x800000u;
        QTest::newRow("two #") << "##FF00" << 0x800000u;
        // A general number parser would take a sign or a "0x" prefix; here each character has to
        // be a hexadecimal digit itself.
        QTest::newRow("sign") << "+12345" << 0x800000u;
        QTest::newRow("hex prefix") << "0x1234" << 0x800000u;
        // These characters are letters F in another Unicode block. Only the ASCII forms count as
        // digits.
        QTest::newRow("full-width digits") << QString::fromUtf8("ＦＦ0000") << 0x800000u;
    }
    void colorText()
    {
        QFETCH(QString, text);
        QFETCH(uint, value);
        QCOMPARE(uint(ColorTextToColor(text)), value);
    }

    void colorValueToQColor()
    {
        QCOMPARE(ColorTextToQColor(QStringLiteral("#FF8000")), QColor(255, 128, 0));
        // 0x80 sits in the highest byte, which is blue, so the fallback for unreadable colours
        // shows as dark blue.
        QCOMPARE(ColorValueToQColor(0x800000u), QColor(0, 0, 128));
    }

    // The code is a set of digits and not a number: 1 to 4 each switch on one style wherever they
    // stand, in any order and however often. "12" is bold and italic, while "5" switches on
    // nothing.
    void fontStyles_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<bool>("strikeOut");

        QTest::newRow("0 is regular") << "0" << false << false << false << false;
        QTest::newRow("1 bold") << "1" << true << false << false << false;
        QTest::newRow("2 italic") << "2" << false << true << false << false;
        QTest::newRow("3 underlined") << "3" << false << false << true << false;
        QTest::newRow("4 struck out") << "4" << false << false << false << true;
        QTest::newRow("12 bold italic") << "12" << true << true << false << false;
        QTest::newRow("13") << "13" << true << false << true << false;
        QTest::newRow("24 italic struck out") << "24" << false << true << false << true;
        QTest::newRow("1234 all four") << "1234" << true << true << true << true;
        QTest::newRow("x1: the digit counts") << "x1" << true << false << false << false;
        QTest::newRow("31") << "31" << true << false << true << false;
        QTest::newRow("5 is regular") << "5" << false << false << false << false;
        QTest::newRow("empty is regular") << "" << false << false << false << false;
        QTest::newRow("all four") << "4321" << true << true << true << true;
        QTest::newRow("other characters ignored") << "x2y" << false << true << false << false;
        QTest::newRow("repeated digit") << "44" << false << false << false << true;
    }
    void fontStyles()
    {
        QFETCH(QString, code);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, underline);
        QFETCH(bool, strikeOut);
        const TFontStyles styles = FontStyleCodeToStyles(code);
        // The extra parentheses keep the preprocessor from taking the commas inside the braces as
        // separators between macro arguments.
        QCOMPARE(styles, (TFontStyles{bold, italic, underline, strikeOut}));

        QFont font;
        // For code "0" the font starts out bold and must end up regular, which fails if
        // ApplyFontStyles only switches styles on.
        font.setBold(!bold);   // every style is set, not only added
        ApplyFontStyles(font, styles);
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.italic(), italic);
        QCOMPARE(font.underline(), underline);
        QCOMPARE(font.strikeOut(), strikeOut);
    }

    // Only the low eight bits of the size survive: 300 - 256 = 44, and -1 becomes 255. Sizes that
    // are multiples of 256 end up as 0.
    void fontSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("expected");
        QTest::newRow("12") << 12 << 12;
        QTest::newRow("255") << 255 << 255;
        QTest::newRow("256") << 256 << 0;
        QTest::newRow("268") << 268 << 12;
        QTest::newRow("300") << 300 << 44;
        QTest::newRow("-1") << -1 << 255;
        QTest::newRow("most negative") << int(INT32_MIN) << 0;
    }
    void fontSize()
    {
        QFETCH(int, size);
        QFETCH(int, expected);
        QCOMPARE(CheckFontSize(size), expected);
    }

    // Only 0 and 1 have a meaning of their own; any other code, negative ones included, falls
    // through to right.
    void alignment_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<TTextAlign>("align");
        QTest::addColumn<int>("qtAlign");
        QTest::newRow("0 left") << 0 << TTextAlign::Left << int(Qt::AlignLeft);
        QTest::newRow("1 centred") << 1 << TTextAlign::Center << int(Qt::AlignHCenter);
        QTest::newRow("2 right") << 2 << TTextAlign::Right << int(Qt::AlignRight);
        QTest::newRow("-1 right") << -1 << TTextAlign::Right << int(Qt::AlignRight);
        QTest::newRow("3 right") << 3 << TTextAlign::Right << int(Qt::AlignRight);
        QTest::newRow("99 right") << 99 << TTextAlign::Right << int(Qt::AlignRight);
    }
    void alignment()
    {
        QFETCH(int, code);
        QFETCH(TTextAlign, align);
        QFETCH(int, qtAlign);
        QCOMPARE(AlignmentFromCode(code), align);
        // Comparing the whole flag value also shows that no vertical alignment is mixed in.
        QCOMPARE(int(ToQtAlignment(align)), qtAlign);
    }

    // A font name that is not likely to be installed comes back as it is, with no substitute
    // chosen here.
    void fontName() { QCOMPARE(CheckFontName(QStringLiteral("No Such Font 123")), QStringLiteral("No Such Font 123")); }

    void randomName()
    {
        static const QRegularExpression shape(QStringLiteral("^[0-9a-zA-Z]{20}$"));
        QSet<QChar> seen;
        QSet<QString> names;
        for (int i = 0; i < 200; ++i) {
            const QString name = RandomName();
            QVERIFY2(shape.match(name).hasMatch(), qPrintable(name));
            names.insert(name);
            for (QChar c : name)
                seen.insert(c);
        }
        // A set drops duplicates, so a size of 200 means that no name came twice.
        QCOMPARE(names.size(), 200);
        // 4000 draws from 62 characters reach every one of them except with negligible odds.
        QCOMPARE(seen.size(), 62);
    }
};

// The font tests need a GUI application, which this macro sets up. The moc file is included below
// it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstJobFormat)
#include "tst_jobformat.moc"
