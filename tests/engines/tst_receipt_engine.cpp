// The free-layout engine's page model: headers, paper, printer choice, labels, shapes, lines.
#include "service/engines/TPrintReceiptHelper.h"
#include "service/engines/TextMetrics.h"
#include "tests/engines/EngineTestSupport.h"

#include <QtTest>

using namespace enginetest;

// Each test sends records or direct calls to one engine and reads the resulting page model, so
// nothing is printed. Expected sizes come from the same measuring and conversion functions the
// test includes, not from fixed pixel values.
class TestReceiptEngine : public QObject
{
    Q_OBJECT

private:
    TPrintReceiptHelper engine;

    // Checks that exactly one item stands on the page and returns a reference into the engine's
    // own list. Don't use the reference after Clear() or after adding items; call this again
    // instead.
    const TPageItem& onlyItem()
    {
        // The lambda is there because QCOMPARE leaves its function with a plain return, which a
        // function returning a reference does not allow.
        [&] { QCOMPARE(engine.page().items.size(), 1); }();
        return engine.page().items.first();
    }
    // Measures with whatever font the machine substitutes for the requested one, so the
    // expectations follow the installed fonts.
    static TTextMeasure measureOf(const QString& font, int size, const QString& style)
    {
        return TTextMeasure(MakeReportFont(font, size, FontStyleCodeToStyles(style)));
    }

private slots:
    void init()
    {
        // Runs before each data row, so the paper, the items and the custom size of one row do not
        // leak into the next.
        engine.Initialize();
        engine.printerChoice().setCatalog(fakePrinters({}, {}));
    }

    void labelWrapsBetweenCharacters_data()
    {
        QTest::addColumn<double>("widthMm");
        QTest::addColumn<QString>("text");
        QTest::newRow("twice as wide as 20 mm") << 20.0 << QStringLiteral("Noodles with beef and extra egg");
        // Breaks fall between any two characters: a blank is neither a preferred place to break
        // nor dropped at the end of a line.
        QTest::newRow("blanks get no special treatment") << 15.0 << QStringLiteral("a b c d e f g h i j k l m n o p");
        QTest::newRow("Chinese") << 12.0 << QStringLiteral("牛肉面加鸡蛋一份外带");
        QTest::newRow("one long word") << 10.0 << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    }
    void labelWrapsBetweenCharacters()
    {
        QFETCH(double, widthMm);
        QFETCH(QString, text);
        engine.AddLabel(1, 2, widthMm, 0, QStringLiteral("Arial"), 10, {}, {}, {}, 0, text);
        const TPageItem& label = onlyItem();
        const TTextMeasure measure = measureOf(QStringLiteral("Arial"), 10, {});
        // The width of "cn" is held back from the box, because a line is closed only once it has
        // reached the limit and so may run past it by part of a character.
        const double availablePx = MmToReferencePx(widthMm) - measure.widthPx(QStringLiteral("cn"));
        QVERIFY2(label.lines.size() > 1, qPrintable(label.lines.join(QLatin1Char('/'))));
        // Joining the lines without a separator must give the text back, so wrapping may neither
        // lose nor add a character.
        QCOMPARE(label.lines.join(QString()), text);
        // Each line but the last ends with the first character that reaches the limit. With 100
        // pixels available and characters of 12, eight give 96 and are too few; the ninth gives
        // 108 and closes the line.
        for (qsizetype i = 0; i + 1 < label.lines.size(); ++i) {
            const QString& line = label.lines.at(i);
            QVERIFY2(measure.widthPx(line) >= availablePx, qPrintable(line));
            QVERIFY2(measure.widthPx(line.chopped(1)) < availablePx, qPrintable(line));
        }
        // The last line may be short, but it too may pass the limit by no more than its own last
        // character.
        QVERIFY(measure.widthPx(label.lines.last()) <= availablePx + measure.widthPx(label.lines.last().right(1)));
        QCOMPARE(label.widthMm, widthMm);
        // The label was added with height 0, so the height follows from the number of lines.
        QCOMPARE(label.heightMm, ReferencePxToMm(measure.lineHeightPx() * label.lines.size()));
    }

    void labelStaysOneLine_data()
    {
        QTest::addColumn<double>("widthMm");
        QTest::addColumn<int>("align");
        QTest::addColumn<int>("expectedAlign");
        // Automatic width keeps everything on one line and ignores the alignment.
        QTest::newRow("automatic width") << 0.0 << 1 << int(TTextAlign::Left);
        QTest::newRow("negative width") << -5.0 << 2 << int(TTextAlign::Left);
        // A width narrower than "cn" leaves no room to wrap in, so wrapping is off.
        QTest::newRow("narrower than cn") << 1.0 << 1 << int(TTextAlign::Center);
        // An alignment of 7 is not rejected but ends up as right-aligned.
        QTest::newRow("wide enough") << 200.0 << 7 << int(TTextAlign::Right);
    }
    void labelStaysOneLine()
    {
        QFETCH(double, widthMm);
        QFETCH(int, align);
        QFETCH(int, expectedAlign);
        const QString text = QStringLiteral("Order 1024 for table seven, two bowls of noodles");
        engine.AddLabel(3, 4, widthMm, 0, QStringLiteral("Arial"), 12, {}, {}, QStringLiteral("1"), align, text);
        const TPageItem& label = onlyItem();
        QCOMPARE(label.lines, QStringList{text});
        QCOMPARE(int(label.align), expectedAlign);
        const TTextMeasure measure = measureOf(QStringLiteral("Arial"), 12, QStringLiteral("1"));
        // A width of zero or less is replaced by the measured width of the text; a positive one is
        // kept even when the text does not fit into it.
        QCOMPARE(label.widthMm, widthMm > 0 ? widthMm : ReferencePxToMm(measure.widthPx(text)));
        QCOMPARE(label.leftMm, 3.0);
        QCOMPARE(label.topMm, 4.0);
    }

    void labelFontColoursAndHeight()
    {
        // The font name has blanks around it and the colours come without "#"; both have to be
        // accepted. Each digit of "234" is a style of its own, together italic, underline and
        // strike-out.
        engine.AddLabel(0, 0, 30, 12.5, QStringLiteral(" ignored "), 300, QStringLiteral("FF0000"),
                        QStringLiteral("000000"), QStringLiteral("234"), 1, QStringLiteral("x"));
        const TPageItem& label = onlyItem();
        // 300 is 256 + 44, so 44 remains.
        QCOMPARE(label.font.pointSize(), 44);   // low eight bits of 300
        QVERIFY(!label.font.bold());
        QVERIFY(label.font.italic() && label.font.underline() && label.font.strikeOut());
        QCOMPARE(label.textColor, QColor(255, 0, 0));
        QCOMPARE(label.background, QColor(0, 0, 0));   // "000000" is filled black, not transparent
        QVERIFY(label.fixedHeight);
        QCOMPARE(label.heightMm, 12.5);
        QVERIFY(label.name.startsWith(QLatin1String("Label_")));
        // Six characters for "Label_" and twenty for the part after it.
        QCOMPARE(label.name.size(), 6 + 20);

        // onlyItem() insists on a single item, so the first label has to go before the second is
        // checked.
        engine.Clear();
        engine.AddLabel(0, 0, 0, 0, QStringLiteral("Arial"), 12, {}, {}, {}, 0, QStringLiteral("x"));
        QVERIFY(!onlyItem().background.isValid());   // empty background: transparent
    }

    void shapesAndLines_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("kind");   // -1: nothing placed
        QTest::addColumn<int>("penWidth");
        QTest::newRow("rectangle") << "rectangle|5|17|30|20|FFFFFF|3|000000" << int(TItemKind::Rectangle) << 3;
        QTest::newRow("circle") << "CIRCLE|0|0|10|10|FF0000|1|00FF00" << int(TItemKind::Circle) << 1;
        // A shape with a side of zero or a negative position is skipped without an error: the call
        // still answers "1". A position of exactly 0 is allowed, as the circle row shows.
        QTest::newRow("rectangle width 0") << "rectangle|5|17|0|20|FFFFFF|1|000000" << -1 << 0;
        QTest::newRow("rectangle left -1") << "rectangle|-1|17|30|20|FFFFFF|1|000000" << -1 << 0;
        QTest::newRow("circle top -0.1") << "circle|1|-0.1|30|20|FFFFFF|1|000000" << -1 << 0;
        QTest::newRow("horizontal 1 mm") << "horizontalline|5|14|70|1|#000000" << int(TItemKind::HorizontalLine) << 1;
        // The thickness in millimetres is rounded to a whole pen width: 0.4 gives 0, 1.4 gives 1
        // and 1.5 gives 2. The line is placed even when the pen width comes out as 0.
        QTest::newRow("horizontal 0.4 mm")
            << "horizontalline|5|14|70|0.4|#000000" << int(TItemKind::HorizontalLine) << 0;
        QTest::newRow("horizontal 1.4 mm")
            << "horizontalline|5|14|70|1.4|#000000" << int(TItemKind::HorizontalLine) << 1;
        QTest::newRow("horizontal 1.5 mm")
            << "horizontalline|5|14|70|1.5|#000000" << int(TItemKind::HorizontalLine) << 2;
        // For a vertical line the third number is the thickness and the fourth the length. 2.5
        // becomes 3, so halves go up and not to the nearest even number.
        QTest::newRow("vertical takes its width")
            << "verticalline|5|14|2.5|40|#000000" << int(TItemKind::VerticalLine) << 3;
        QTest::newRow("vertical height 0") << "verticalline|5|14|1|0|#000000" << -1 << 0;
    }
    void shapesAndLines()
    {
        QFETCH(QString, record);
        QFETCH(int, kind);
        QFETCH(int, penWidth);
        QCOMPARE(engine.AddPrintValue(record), QStringLiteral("1"));
        // The call has already answered "1" here; a skipped shape shows only in the empty page.
        if (kind < 0) {
            QVERIFY(engine.page().items.isEmpty());
            return;
        }
        const TPageItem& item = onlyItem();
        QCOMPARE(int(item.kind), kind);
        QCOMPARE(item.penWidth, penWidth);
    }

    void paperAndOrientation_data()
    {
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QSizeF>("pageMm");
        // On a fresh engine there is no earlier size to keep, so zeros leave the starting size of
        // 100 by 100.
        QTest::newRow("first job custom 100 by 100")
            << QStringList{"QvPrintPaper|x|Custom|0|0|1"} << "Custom" << QSizeF(100, 100);
        QTest::newRow("custom size") << QStringList{"QvPrintPaper|x|custom|80|60|1"} << "Custom" << QSizeF(80, 60);
        QTest::newRow("a4 in lower case") << QStringList{"QvPrintPaper|x|a4|0|0|1"} << "A4" << QSizeF(210, 297);
        // A3Trans is already the wide form, 420 by 297, in portrait orientation; no swap is
        // involved.
        QTest::newRow("A3Trans") << QStringList{"QvPrintPaper|x|A3TRANS|0|0|1"} << "A3Trans" << QSizeF(420, 297);
        // With an unknown name the whole paper setting stays as it was: the 80 by 60 of the second
        // header is not used either.
        QTest::newRow("unknown name keeps the paper")
            << QStringList{"QvPrintPaper|x|B5|0|0|1", "QvPrintPaper|x|Letter|80|60|1"} << "B5" << QSizeF(182, 257);
        QTest::newRow("named paper ignores width")
            << QStringList{"QvPrintPaper|x|A5|90|90|1"} << "A5" << QSizeF(148, 210);
        // Width and length are taken one by one: 0 keeps the earlier 80 while 45 replaces 60.
        QTest::newRow("custom width 0 keeps the previous width")
            << QStringList{"QvPrintPaper|x|Custom|80|60|1", "QvPrintPaper|x|Custom|0|45|1"} << "Custom"
            << QSizeF(80, 45);
        // The custom size is remembered apart from the current page. After A4, the values -3 and 0
        // bring back 72 by 50, not 210 by 297.
        QTest::newRow("custom survives a named paper")
            << QStringList{"QvPrintPaper|x|Custom|72|50|1", "QvPrintPaper|x|A4|0|0|1", "QvPrintPaper|x|Custom|-3|0|1"}
            << "Custom" << QSizeF(72, 50);
        QTest::newRow("landscape swaps") << QStringList{"QvPrintPaper|x|A4|0|0|2"} << "A4" << QSizeF(297, 210);
        QTest::newRow("orientation 0 is portrait")
            << QStringList{"QvPrintPaper|x|A4|0|0|0"} << "A4" << QSizeF(210, 297);
        // The first header sets landscape, so this shows that an unknown orientation sets portrait
        // and does not merely keep the previous one.
        QTest::newRow("orientation 3 is portrait")
            << QStringList{"QvPrintPaper|x|A4|0|0|2", "QvPrintPaper|x|A4|0|0|3"} << "A4" << QSizeF(210, 297);
        QTest::newRow("wrong keyword changes nothing")
            << QStringList{"QvPrintPaper|x|A4|0|0|2", "QvPrintPapers|x|A5|0|0|1"} << "A4" << QSizeF(297, 210);
        // The bad field is the last one, yet the A5 named before it is not applied: the header is
        // read completely before the page changes.
        QTest::newRow("bad number applies nothing")
            << QStringList{"QvPrintPaper|x|A4|0|0|1", "QvPrintPaper|x|A5|0|0|x"} << "A4" << QSizeF(210, 297);
    }
    void paperAndOrientation()
    {
        QFETCH(QStringList, headers);
        QFETCH(QString, paper);
        QFETCH(QSizeF, pageMm);
        // The answers are not checked here, since some headers are meant to fail; what counts is
        // the page after the last one.
        for (const QString& header : headers)
            engine.AddPrintFormat(header);
        QCOMPARE(engine.page().paperName, paper);
        QCOMPARE(engine.page().sizeMm(), pageMm);
    }

    void resultTexts_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("items");
        QTest::addColumn<QString>("formatResult");
        QTest::addColumn<QString>("valueResult");
        QTest::addColumn<int>("placed");
        QTest::newRow("worked example")
            << "QvPrintPaper|Counter|Custom|80|60|1"
            << "label|5|4|70|8|Arial|12|#000000||1|1|Order 1024&horizontalline|5|14|70|1|#000000&"
               "rectangle|5|17|30|20|FFFFFF|1|000000&qrcode|45|17|4|#000000|#FFFFFF|ORDER-1024&"
               "barcode|5|40|6|40|2|0|0|#000000|#FFFFFF|ABC-123"
            << "1"
            << "1" << 5;
        // The keyword has to match exactly. Another one is ignored with "1", and its missing
        // fields are not even looked at.
        QTest::newRow("keyword with more letters") << "QvPrintPaperX|a|b"
                                                   << "label|0|0|0|0|Arial|9||||0|x"
                                                   << "1"
                                                   << "1" << 1;
        // The width is read although A4 has no use for it, so an empty one is an error. The items
        // show that comments, empty records and blank records are skipped without placing
        // anything.
        QTest::newRow("standard paper with empty width") << "QvPrintPaper|a|A4|||1"
                                                         << " ;comment&&  "
                                                         << "'' is not a valid floating point value"
                                                         << "1" << 0;
        // Zero keeps the paper; a side that would apply must lie within 1 mm .. 10 m.
        QTest::newRow("paper width below a millimetre") << "QvPrintPaper|a|Custom|0.0001|60|1"
                                                        << " ;comment&&  "
                                                        << "Paper width 0.0001 mm is outside 1 mm to 10000 mm"
                                                        << "1" << 0;
        QTest::newRow("paper length beyond ten metres") << "QvPrintPaper|a|Custom|80|1e300|1"
                                                        << " ;comment&&  "
                                                        << "Paper length 1e+300 mm is outside 1 mm to 10000 mm"
                                                        << "1" << 0;
        // The range check applies before the paper name is considered, so an impossible width is
        // refused even for a named paper.
        QTest::newRow("named paper with an impossible width") << "QvPrintPaper|a|A4|20000|0|1"
                                                              << " ;comment&&  "
                                                              << "Paper width 20000 mm is outside 1 mm to 10000 mm"
                                                              << "1" << 0;
        // Five fields have the indexes 0 to 4, so reading the orientation fails at index 5. The
        // item of an unknown kind is skipped and does not count as an error.
        QTest::newRow("missing orientation") << "QvPrintPaper|a|A4|0|0"
                                             << "unknown|1|2"
                                             << "List index out of bounds (5)"
                                             << "1" << 0;
        // Eleven fields end at index 10 and the text would be at 11. The first circle stays on the
        // page; the one behind the faulty label is not placed.
        QTest::newRow("label with eleven fields")
            << "QvPrintPaper|a|A4|0|0|1"
            << "circle|1|1|5|5||0|&label|5|4|70|8|Arial|12|#000000||1|1&circle|1|1|5|5||0|"
            << "1"
            << "List index out of bounds (11)" << 1;
        // Both the width "7x" and the size "twelve" are wrong; the message names the one that
        // comes first in the record.
        QTest::newRow("first bad field in field order") << "QvPrintPaper|a|A4|0|0|1"
                                                        << "label|5|4|7x|8|Arial|twelve|#000000||1|1|x"
                                                        << "1"
                                                        << "'7x' is not a valid floating point value" << 0;
        // The pen width has to be a whole number, so "1.5" is refused and not rounded as a line's
        // thickness would be.
        QTest::newRow("bad integer") << "QvPrintPaper|a|A4|0|0|1"
                                     << "rectangle|1|1|5|5|FFFFFF|1.5|000000"
                                     << "1"
                                     << "'1.5' is not a valid integer value" << 0;
        // An "&" separates records even inside a text. "label & text" becomes the record "label ",
        // still recognised despite the blank, and its first missing field is index 1.
        QTest::newRow("kinds in any case, leading blanks")
            << "QvPrintPaper|a|A4|0|0|1"
            << "  LaBeL|0|0|0|0|Arial|9||||0|x& HorizontalLine|1|1|5|1|&label & text"
            << "1"
            << "List index out of bounds (1)" << 2;
    }
    void resultTexts()
    {
        QFETCH(QString, header);
        QFETCH(QString, items);
        QFETCH(QString, formatResult);
        QFETCH(QString, valueResult);
        QFETCH(int, placed);
        QCOMPARE(engine.AddPrintFormat(header), formatResult);
        // The items are processed whatever the header answered, so the two results are independent
        // of each other.
        QCOMPARE(engine.AddPrintValue(items), valueResult);
        QCOMPARE(engine.page().items.size(), placed);
    }

    void symbolsKeepTheirNaturalSize()
    {
        QCOMPARE(engine.AddPrintValue(QStringLiteral("qrcode|45|17|4|#000000|#FFFFFF|ORDER-1024&"
                                                     "barcode|5|40|6|40|2|0|0|#000000|#FFFFFF|ABC-123")),
                 QStringLiteral("1"));
        QCOMPARE(engine.page().items.size(), 2);
        for (const TPageItem& item : engine.page().items) {
            QCOMPARE(item.kind, TItemKind::Symbol);
            QVERIFY(!item.picture.isNull());
            // The size on the page comes from the pixels of the finished picture, so a symbol is
            // placed unscaled.
            QCOMPARE(item.widthMm, ReferencePxToMm(item.picture.width()));
            QCOMPARE(item.heightMm, ReferencePxToMm(item.picture.height()));
        }
        QVERIFY(engine.page().items.at(0).name.startsWith(QLatin1String("QRCode_")));
        QVERIFY(engine.page().items.at(1).name.startsWith(QLatin1String("Barcode_")));
        // The 40 in the fifth field of the barcode record is the height of the picture in pixels.
        QCOMPARE(engine.page().items.at(1).picture.height(), 40);
        // A symbol error ends the list with its own message; what came before stays.
        const QString result = engine.AddPrintValue(QStringLiteral(
            "label|0|0|0|0|Arial|9||||0|x&barcode|5|40|14|40|2|0|0|||not digits&label|0|0|0|0|Arial|9||||0|y"));
        QVERIFY(result != QLatin1String("1"));
        QVERIFY(!result.isEmpty());
        QCOMPARE(engine.page().items.size(), 3);
    }

    void clearRemovesItemsAndKeepsThePage()
    {
        // A5 is 148 by 210 and orientation 2 swaps the sides. The swapped size after Clear() shows
        // that both paper and orientation survive it.
        engine.AddPrintFormat(QStringLiteral("QvPrintPaper|x|A5|0|0|2"));
        engine.AddPrintValue(QStringLiteral("label|0|0|0|0|Arial|9||||0|x&rectangle|1|1|5|5||0|"));
        engine.Clear();
        QVERIFY(engine.page().items.isEmpty());
        QCOMPARE(engine.page().sizeMm(), QSizeF(210, 148));
    }
};

// The choice of printer: aliases in any case, default printer, previous choice.
class TestPrinterChoice : public QObject
{
    Q_OBJECT

private slots:
    void choosesByAlias_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("defaultName");
        QTest::addColumn<QStringList>("aliasJobs");   // alias of each job in turn
        QTest::addColumn<QString>("chosen");
        const QStringList office{"Office", "QvCapture", "QvPrint PDF"};
        // The alias is registered as "Counter" with "qvcapture"; the lookup ignores case on both,
        // and the result is the name as installed.
        QTest::newRow("alias, printer name in another case")
            << office << "Office" << QStringList{"COUNTER"} << "QvCapture";
        QTest::newRow("unknown alias takes the default") << office << "Office" << QStringList{"Nobody"} << "Office";
        QTest::newRow("alias with empty printer takes the default")
            << office << "Office" << QStringList{"Empty"} << "Office";
        // Once a job has been printed somewhere, a missing printer falls back to that one,
        // although "Office" is available as the default.
        QTest::newRow("printer not installed keeps the previous")
            << office << "Office" << QStringList{"Counter", "Gone"} << "QvCapture";
        // An empty name: the choice fails, so the job is answered -1 instead of becoming a file.
        QTest::newRow("nothing ever chosen, no default") << office << "" << QStringList{"Gone"} << "";
        // "Elsewhere" is named as the default but not installed, so it does not count and the
        // second job stays with the first job's printer.
        QTest::newRow("default not installed keeps the previous")
            << office << "Elsewhere" << QStringList{"Counter", "Nobody"} << "QvCapture";
    }
    void choosesByAlias()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, defaultName);
        QFETCH(QStringList, aliasJobs);
        QFETCH(QString, chosen);
        TPrinterChoice choice(fakePrinters(installed, defaultName));
        choice.AddPrinterRelevance(QStringLiteral("Counter"), QStringLiteral("qvcapture"));
        choice.AddPrinterRelevance(QStringLiteral("Empty"), QString());
        choice.AddPrinterRelevance(QStringLiteral("Gone"), QStringLiteral("Removed printer"));
        // The jobs run in order on one object, since the rows about the previous printer depend on
        // what the job before has chosen.
        for (const QString& alias : aliasJobs)
            choice.SetPrinter(alias);
        // An empty expected name stands for an exception: printerName() must throw and not return
        // an empty text.
        if (chosen.isEmpty())
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, choice.printerName());
        else
            QCOMPARE(choice.printerName(), chosen);
    }

    void aliasInAnotherCaseReplacesTheEntry()
    {
        TPrinterChoice choice(fakePrinters({"A", "B"}, "A"));
        choice.AddPrinterRelevance(QStringLiteral("Kitchen"), QStringLiteral("A"));
        choice.AddPrinterRelevance(QStringLiteral("Bar"), QStringLiteral("A"));
        // Differs from "Kitchen" only in case, so it replaces that entry. The count stays at 2,
        // and the new entry stands last with its own spelling.
        choice.AddPrinterRelevance(QStringLiteral("KITCHEN"), QStringLiteral("B"));
        QCOMPARE(choice.aliases().size(), 2);
        QCOMPARE(choice.aliases().last().PrinterAlias, QStringLiteral("KITCHEN"));
        choice.SetPrinter(QStringLiteral("kitchen"));
        QCOMPARE(choice.printerName(), QStringLiteral("B"));
        choice.ClearPrinterRelevance();
        QVERIFY(choice.aliases().isEmpty());
    }

    // The system may still name a default when it lists no printers; such a name must not be
    // passed on.
    void noInstalledPrinterMeansNoDefault()
    {
        TPrinterChoice choice(fakePrinters({}, "Ghost"));
        QCOMPARE(choice.GetSystemDefaultPrinterName(), QString());
    }
};

// QTEST_MAIN runs a single test class, so the two classes are run by hand. The application object
// has to come first, because the labels need fonts.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    int status = 0;
    TestReceiptEngine receipt;
    // qExec() returns the number of failed tests. Combining the results with "or" keeps the status
    // nonzero if either class fails, but it is no longer a count: 1 and 2 give 3, and 1 and 1 give
    // 1.
    status |= QTest::qExec(&receipt, argc, argv);
    TestPrinterChoice printers;
    status |= QTest::qExec(&printers, argc, argv);
    return status;
}

#include "tst_receipt_engine.moc"
