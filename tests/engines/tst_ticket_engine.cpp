// The ticket engine's rows: positions, spacing, two-text rows, symbols, page length, header.
#include "service/engines/TPrintTicketHelper.h"
#include "service/engines/TextMetrics.h"
#include "tests/engines/EngineTestSupport.h"

#include <QtTest>

using namespace enginetest;

namespace {
// Eight fields: keyword, printer alias, paper width, top, bottom, left and right margin, row
// spacing, the lengths in mm. The constants below repeat these numbers by hand, so both have to
// change together.
const QString kHeader = QStringLiteral("QvPrintPaper|Kitchen|58|2|6|3|2|1.5");
const QString kNothingVisible =
    QStringLiteral("The ticket has nothing to print: none of its records gives a text, picture or symbol that shows");
constexpr double kTop = 2, kBottom = 6, kLeft = 3, kRight = 2, kSpacing = 1.5, kWidth = 58;

// The tests work out their expected widths and heights with the same font builder and text
// measure, so they hold whatever font the machine puts in place of Arial.
TTextMeasure arial(int size, const QString& style = {})
{
    return TTextMeasure(MakeReportFont(QStringLiteral("Arial"), size, FontStyleCodeToStyles(style)));
}
double lineMm(int size)
{
    return ReferencePxToMm(arial(size).lineHeightPx());
}
// A label record has seven fields, with the text last. The text is filled in after the size, so a
// percent marker inside it stays as it is. A '|' in the text would add a field, and a '&' would
// start a new record once run() joins them.
QString label(const QString& text, int size = 10)
{
    return QStringLiteral("label|Arial|%1|#000000|||%2").arg(size).arg(text);
}
// Eleven fields: the text beside the symbol is the seventh and the symbol's content the last. One
// field more and the record is ignored, as itemErrors_data() shows.
QString qrcode(const QString& text)
{
    return QStringLiteral("qrcode|Arial|10|#000000|||%1|3|#000000|#FFFFFF|ORDER-1024").arg(text);
}

// The labels and symbols of the page in placing order.
QList<TPageItem> itemsOf(const TPrintTicketHelper& engine, TItemKind kind)
{
    QList<TPageItem> found;
    for (const TPageItem& item : engine.page().items)
        if (item.kind == kind)
            found << item;
    return found;
}
}   // namespace

// Most tests send a whole ticket through run() and then read the laid out page back from the
// engine. Expected positions are added up from the margins, the spacing and measured line heights,
// not written as fixed numbers.
class TestTicketEngine : public QObject
{
    Q_OBJECT

private:
    // Qt Test runs all functions on one object, so this engine lives through the whole run. What
    // one test leaves in it has to be reset by init() or run().
    TPrintTicketHelper engine;

    // Sends one complete job and returns the engine's answer to the records: "1" when accepted,
    // otherwise a message.
    QString run(const QStringList& records)
    {
        engine.Clear();
        // QCOMPARE leaves its function with a plain return, which does not compile where a QString
        // is returned, hence the lambda. A refused header is recorded as a failure, but the
        // records are still sent.
        [&] { QCOMPARE(engine.AddPrintFormat(kHeader), QStringLiteral("1")); }();
        return engine.AddPrintValue(records.join(QLatin1Char('&')));
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // the header or page of the one before.
    void init()
    {
        engine.Initialize();
        engine.printerChoice().setCatalog(fakePrinters({}, {}));
    }

    void rowsFlowDownWithSpacing_data()
    {
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QList<double>>("labelTops");
        const double l10 = lineMm(10), l14 = lineMm(14);
        QTest::newRow("first row at the top margin") << QStringList{label("A", 14)} << QList<double>{kTop};
        QTest::newRow("spacing between rows")
            << QStringList{label("A", 14), label("B")} << QList<double>{kTop, kTop + l14 + kSpacing};
        // A and the three ignored records each add 1.5 mm, so B stands 6 mm below the end of A's
        // line. The three are a label one field short, a keyword with a blank before it and an
        // unknown keyword.
        QTest::newRow("ignored records still take a spacing each")
            << QStringList{label("A"), "label|Arial|10|||", " label|Arial|10|#000000|||x", "table|x", label("B")}
            << QList<double>{kTop, kTop + l10 + 4 * kSpacing};
        QTest::newRow("empty record before the first row")
            << QStringList{"", label("A")} << QList<double>{kTop + kSpacing};
        // An empty text adds no line height, just the spacing: B stands at 2 + 1.5 = 3.5 mm.
        QTest::newRow("row with empty text places nothing but moves on")
            << QStringList{label(""), label("B")} << QList<double>{kTop + kSpacing};
    }
    void rowsFlowDownWithSpacing()
    {
        QFETCH(QStringList, records);
        QFETCH(QList<double>, labelTops);
        QCOMPARE(run(records), QStringLiteral("1"));
        const QList<TPageItem> labels = itemsOf(engine, TItemKind::Label);
        QCOMPARE(labels.size(), labelTops.size());
        for (qsizetype i = 0; i < labels.size(); ++i) {
            // The engine may add up the same lengths in another order than the expected value
            // does, so the last digits can differ. The tolerance is far below anything printable.
            QVERIFY2(
                qAbs(labels.at(i).topMm - labelTops.at(i)) < 1e-9,
                qPrintable(
                    QStringLiteral("row %1 at %2, expected %3").arg(i).arg(labels.at(i).topMm).arg(labelTops.at(i))));
            QCOMPARE(labels.at(i).leftMm, kLeft);
        }
    }

    void longTextWrapsBeforeTheOverflowingCharacter()
    {
        const QString text = QStringLiteral("Beef noodles with extra egg, spring onions and a little chili oil please");
        QCOMPARE(run({label(text)}), QStringLiteral("1"));
        const QList<TPageItem> lines = itemsOf(engine, TItemKind::Label);
        QVERIFY(lines.size() > 1);
        const TTextMeasure measure = arial(10);
        // 58 - 3 - 2 leaves 53 mm for the text, compared in reference pixels because that is the
        // unit of the text measure.
        const double freePx = MmToReferencePx(kWidth - kLeft - kRight);
        QString joined;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString line = lines.at(i).lines.first();
            joined += line;
            QVERIFY(measure.widthPx(line) <= freePx);
            // The last line has no following character to test. Taking one UTF-16 unit as the next
            // character is enough because the text is plain ASCII.
            if (i + 1 < lines.size())   // the next character would not have fitted
                QVERIFY(measure.widthPx(line + lines.at(i + 1).lines.first().left(1)) > freePx);
            // Wrapped lines follow each other without row spacing: the third stands at 2 mm plus
            // two line heights.
            QCOMPARE(lines.at(i).topMm, kTop + i * lineMm(10));
            QCOMPARE(lines.at(i).name, lines.first().name);   // all lines of one text share the name
        }
        // Blanks at the breaks are kept too, so the joined lines give back the exact text.
        QCOMPARE(joined, text);
        // No spacing follows the last row, just the bottom margin.
        QCOMPARE(engine.page().paperLengthMm, kTop + lines.size() * lineMm(10) + kBottom);
    }

    void twoTextRow()
    {
        // An eighth field turns the label into a row with two texts. The second starts where the
        // first ends, so the blank after "Noodles" counts towards its position.
        QCOMPARE(run({label("Noodles ") + "|x2"}), QStringLiteral("1"));
        const QList<TPageItem> labels = itemsOf(engine, TItemKind::Label);
        QCOMPARE(labels.size(), 2);
        QCOMPARE(labels.at(1).lines.first(), QStringLiteral("x2"));
        QCOMPARE(labels.at(1).topMm, kTop);
        QCOMPARE(labels.at(1).leftMm, kLeft + ReferencePxToMm(arial(10).widthPx(QStringLiteral("Noodles "))));
    }

    // The QR code lands past the roll's edge, so the ticket is refused, but the page shows where
    // it went.
    void symbolStandsRightOfTheWidestLine()
    {
        const QString text = QStringLiteral("Scan this code at the counter to pay for your order today");
        const QString answer = run({qrcode(text), label("after")});
        // Just the start of the answer is compared, since the measurements that follow depend on
        // the font.
        QVERIFY2(answer.startsWith(QLatin1String("Record 1 (QR code \"ORDER-1024\") does not fit: it runs ")),
                 qPrintable(answer));
        const QList<TPageItem> symbols = itemsOf(engine, TItemKind::Symbol);
        QCOMPARE(symbols.size(), 1);
        const QList<TPageItem> labels = itemsOf(engine, TItemKind::Label);
        double widest = 0;
        double textBottom = kTop;
        // The last label is "after" from the second record, so the loop stops before it. What
        // remains are the wrapped lines beside the symbol, and textBottom ends up at the lowest of
        // them.
        for (qsizetype i = 0; i + 1 < labels.size(); ++i) {
            widest = std::max(widest, labels.at(i).widthMm);
            textBottom = labels.at(i).topMm + labels.at(i).heightMm;
        }
        QCOMPARE(symbols.first().leftMm, kLeft + widest);
        QCOMPARE(symbols.first().topMm, kTop);
        QVERIFY(symbols.first().name.startsWith(QLatin1String("Image_")));
        const double symbolBottom = kTop + symbols.first().heightMm;
        // The next row starts below whichever reaches further down: with text ending at 10 mm and
        // the symbol at 20 mm it would stand at 21.5 mm.
        QCOMPARE(labels.last().topMm, std::max(textBottom, symbolBottom) + kSpacing);
    }

    void emptyTextPutsTheSymbolAtTheLeftMargin()
    {
        QCOMPARE(run({qrcode(QString())}), QStringLiteral("1"));
        const QList<TPageItem> symbols = itemsOf(engine, TItemKind::Symbol);
        QCOMPARE(symbols.size(), 1);
        QCOMPARE(symbols.first().leftMm, kLeft);
        QCOMPARE(symbols.first().topMm, kTop);
        QVERIFY(itemsOf(engine, TItemKind::Label).isEmpty());
        // The page takes in the symbol of the last row.
        QCOMPARE(engine.page().paperLengthMm, kTop + symbols.first().heightMm + kBottom);
    }

    void pageLengthDoesNotGrowFromJobToJob()
    {
        const QStringList ticket{label("Table 7", 14), label("Thank you")};
        QCOMPARE(run(ticket), QStringLiteral("1"));
        const double first = engine.page().paperLengthMm;
        QCOMPARE(first, kTop + lineMm(14) + kSpacing + lineMm(10) + kBottom);
        // The same ticket on the same engine must start at the top margin again. A position
        // carried over from the first job would make this page longer.
        QCOMPARE(run(ticket), QStringLiteral("1"));
        QCOMPARE(engine.page().paperLengthMm, first);
        QCOMPARE(run({label("")}), kNothingVisible);   // nothing to print, yet the page is laid out
        QCOMPARE(engine.page().paperLengthMm, kTop + kBottom);
        QCOMPARE(engine.page().paperWidthMm, kWidth);
        // This page is 58 mm wide and just 2 + 6 = 8 mm long, and still must not be turned to
        // landscape.
        QVERIFY(!engine.page().landscape);
    }

    // Each row is sent after a valid header with the alias "Old", width 50 and top margin 1, so
    // the expected values show which fields the new header replaced.
    void header_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<double>("paperWidth");
        QTest::addColumn<double>("topMargin");
        QTest::addColumn<double>("pageWidth");
        QTest::newRow("accepted, any case") << "qvprintpaper|Bar|80|4|6|2|2|1.5"
                                            << "1"
                                            << "Bar" << 80.0 << 4.0 << 80.0;
        // A header with the wrong keyword changes nothing, so all the old values remain.
        QTest::newRow("blank before the keyword") << " QvPrintPaper|Bar|80|4|6|2|2|1.5"
                                                  << "失败"
                                                  << "Old" << 50.0 << 1.0 << 50.0;
        QTest::newRow("keyword with more letters") << "QvPrintPapers|Bar|80|4|6|2|2|1.5"
                                                   << "失败"
                                                   << "Old" << 50.0 << 1.0 << 50.0;
        // Fields are taken from left to right: alias, width and top margin are already replaced
        // when "six" stops the reading. The page keeps its old width of 50.
        QTest::newRow("bad margin keeps what was read") << "QvPrintPaper|Bar|80|4|six|2|2|1.5"
                                                        << "'six' is not a valid floating point value"
                                                        << "Bar" << 80.0 << 4.0 << 50.0;
        // Seven fields have the indexes 0 to 6, so the spacing at index 7 is the one not found.
        QTest::newRow("missing spacing") << "QvPrintPaper|Bar|80|4|6|2|2"
                                         << "List index out of bounds (7)"
                                         << "Bar" << 80.0 << 4.0 << 50.0;
        // A width outside 1 mm .. 10 m is refused and the old width kept; the other fields apply.
        QTest::newRow("paper width below a millimetre") << "QvPrintPaper|Bar|0.0001|4|6|2|2|1.5"
                                                        << "Paper width 0.0001 mm is outside 1 mm to 10000 mm"
                                                        << "Bar" << 50.0 << 4.0 << 50.0;
        QTest::newRow("paper width beyond ten metres") << "QvPrintPaper|Bar|1e300|4|6|2|2|1.5"
                                                       << "Paper width 1e+300 mm is outside 1 mm to 10000 mm"
                                                       << "Bar" << 50.0 << 4.0 << 50.0;
        QTest::newRow("paper width zero") << "QvPrintPaper|Bar|0|4|6|2|2|1.5"
                                          << "Paper width 0 mm is outside 1 mm to 10000 mm"
                                          << "Bar" << 50.0 << 4.0 << 50.0;
        // The upper limit itself belongs to the allowed range.
        QTest::newRow("ten metres wide is allowed") << "QvPrintPaper|Bar|10000|4|6|2|2|1.5"
                                                    << "1"
                                                    << "Bar" << 10000.0 << 4.0 << 10000.0;
    }
    void header()
    {
        QFETCH(QString, header);
        QFETCH(QString, result);
        QFETCH(QString, alias);
        QFETCH(double, paperWidth);
        QFETCH(double, topMargin);
        QFETCH(double, pageWidth);
        QCOMPARE(engine.AddPrintFormat(QStringLiteral("QvPrintPaper|Old|50|1|1|1|1|1")), QStringLiteral("1"));
        QCOMPARE(engine.AddPrintFormat(header), result);
        QCOMPARE(engine.header().printerAlias, alias);
        QCOMPARE(engine.header().paperWidthMm, paperWidth);
        QCOMPARE(engine.header().topMarginMm, topMargin);
        // The header and the page are checked apart because a refused header may already have
        // changed the first while the second keeps the last accepted width.
        QCOMPARE(engine.page().paperWidthMm, pageWidth);
    }

    void itemErrors_data()
    {
        QTest::addColumn<QString>("items");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("placed");
        QTest::newRow("bad font size") << label("A") + "&label|Arial|big|#000000|||B"
                                       << "'big' is not a valid integer value" << 1;
        // One item is on the page although its own record is the one refused: the width fails
        // after something has been placed.
        QTest::newRow("bad picture width") << "image|Arial|10||||x|wide|5|/nonexistent.png"
                                           << "'wide' is not a valid floating point value" << 1;
        // Three items come from two records: the label "A", the text "T" and the symbol beside it.
        QTest::newRow("kinds in any case") << "LABEL|Arial|10|||1|A&QrCoDe|Arial|10||||T|3|||Q"
                                           << "1" << 3;
        QTest::newRow("wrong field counts are ignored")
            << "label|Arial|10|||1&qrcode|Arial|10||||T|3|||Q|extra" << kNothingVisible << 0;
    }
    void itemErrors()
    {
        QFETCH(QString, items);
        QFETCH(QString, result);
        QFETCH(int, placed);
        engine.AddPrintFormat(kHeader);
        QCOMPARE(engine.AddPrintValue(items), result);
        // Items placed before an error stay on the page, so the count also tells how far the
        // engine got.
        QCOMPARE(engine.page().items.size(), placed);
    }
};

// Supplies main() with the application object that Qt needs before fonts can be measured.
QTEST_MAIN(TestTicketEngine)
#include "tst_ticket_engine.moc"
