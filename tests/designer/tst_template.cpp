// Export and import of template text through the window, the import dialog and the batch mode.
#include "tests/designer/DesignerFixture.h"

#include "designer/core/DesignerCommandLine.h"
#include "designer/gui/TQvLabel.h"
#include "designer/gui/TQvReport.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>

// Feeds template text to a fresh window, to its import dialog and to the QvPrintDesigner program,
// then compares the exported text, the counts of created and skipped lines, and the messages.
// Dialog tests register a handler with the fixture before they click the button, and the handler
// works the dialog while it is open. Batch tests start the built program as a child process and
// look at its exit code, its two output streams and the output file. The command line parser is
// tested both directly and through the program.
class TestTemplate : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void exportEmptyDesign();
    void exportOrderShapesTextsImages();
    void exportDialogShowsText();
    void importRecreatesItems();
    void captionWithBarsSurvives();
    void codesTheListsLackSurvive();
    void importLines_data();
    void importLines();
    void importHeader_data();
    void importHeader();
    void importDialogSummary();
    void importDialogRefusesEmpty();
    void batchMode();
    void importNamesChanges();
    void batchModeCountsChanges();
    void batchModeUnreadableInput();
    void commandLine_data();
    void commandLine();
    void refusedArgumentsExitWithUsage_data();
    void refusedArgumentsExitWithUsage();

private:
    std::unique_ptr<DesignerFixture> m_fx;
    std::unique_ptr<TForm1> m_form;
};

// Qt Test calls this before each test function and again before each data row, so no design
// carries over from one row to the next.
void TestTemplate::init()
{
    m_fx = std::make_unique<DesignerFixture>();
    m_form = std::make_unique<TForm1>();
}

// The window goes first, so the fixture is there for the window's whole life.
void TestTemplate::cleanup()
{
    m_form.reset();
    m_fx.reset();
}

// A new design is a 60 x 40 mm custom page in portrait, and even without items the export has its
// header line, closed by CR LF.
void TestTemplate::exportEmptyDesign()
{
    QCOMPARE(m_form->BuildTemplateText(), QStringLiteral("QvPrintPaper|default|Custom|60|40|1\r\n"));
}

void TestTemplate::exportOrderShapesTextsImages()
{
    // The default page is too small for four items side by side: the line below starts at 44 mm
    // and is 30 mm long, so it reaches 74 mm.
    DesignerFixture::useLargePage(*m_form);
    // The answers are registered before the clicks, because each dialog has to be confirmed while
    // its click is being handled.
    m_fx->okOn(QStringLiteral("dlgBarcode"));
    m_fx->okOn(QStringLiteral("dlgText"));
    m_fx->okOn(QStringLiteral("dlgRect"));
    m_fx->okOn(QStringLiteral("dlgHLine"));
    // Created as barcode, text, rectangle, line, but exported with the shapes first, then the
    // text, then the barcode. The order within a group is the order of the items.
    for (const char* b : {"btnAddBarcode", "btnAddText", "btnAddRect", "btnAddHLine"})
        DesignerFixture::click(*m_form, b);
    // Each new item goes where the page is still free: the barcode takes its start place.
    QCOMPARE(ItemLines(*m_form), (QStringList{
                                     "Rectangle|2|0|40|10|FFFFFF|1|000000",
                                     "HorizontalLine|44|0|30|2|000000",
                                     QString::fromUtf8("Label|0|0|0|0|WenQuanYi Micro Hei|12|000000||0|0|"),
                                     "Barcode|10|10|3|60|2|0|0|000000|FFFFFF|",
                                 }));
    // Selecting leaves the order alone; bringing an item to the front moves it last within its pass.
    m_form->SelectItem(m_form->itemWidget(m_form->items().at(2).id));
    // The third item added is the rectangle. Only the first two lines are compared, as both shapes
    // belong to the same group.
    QCOMPARE(ItemLines(*m_form).mid(0, 2),
             (QStringList{"Rectangle|2|0|40|10|FFFFFF|1|000000", "HorizontalLine|44|0|30|2|000000"}));
    // Acts on the selected rectangle, which now follows the line but stays among the shapes.
    m_form->BringToFront();
    QCOMPARE(ItemLines(*m_form).mid(0, 2),
             (QStringList{"HorizontalLine|44|0|30|2|000000", "Rectangle|2|0|40|10|FFFFFF|1|000000"}));
    // The barcode comes last and has no content, so its line ends with a bare bar that the export
    // must not drop.
    QVERIFY(m_form->BuildTemplateText().endsWith(QStringLiteral("|\r\n")));
}

void TestTemplate::exportDialogShowsText()
{
    QString shown;
    // A failed check inside the handler leaves only the handler. shown is then still empty, and
    // the comparison after the click fails as well.
    m_fx->on(QStringLiteral("dlgExport"), [&shown](QDialog& d) {
        auto* memo = d.findChild<QPlainTextEdit*>("memoExport");
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
        shown = memo->toPlainText();
        QCOMPARE(d.windowTitle(), QStringLiteral("导出"));
    });
    DesignerFixture::click(*m_form, "btnExport");
    // The memo gives its text back with plain line feeds, so the split is on "\n" although the
    // export itself uses CR LF.
    QCOMPARE(shown.split(u'\n').first(), QStringLiteral("QvPrintPaper|default|Custom|60|40|1"));
}

void TestTemplate::importRecreatesItems()
{
    // The lines already stand in export order and in the export's spelling, so the export can be
    // compared with the input as a whole. The pictures name a file that does not exist, and their
    // records must survive all the same.
    const QString text = QStringLiteral("QvPrintPaper|Counter|Custom|80|60|1\r\n"
                                        "Rectangle|5|17|30|20|FFFFFF|1|000000\r\n"
                                        "Circle|1|2|3|4|00FF00|2|0000FF\r\n"
                                        "VerticalLine|1|1|1|20|000000\r\n"
                                        "HorizontalLine|5|14|70|1|000000\r\n"
                                        "Label|5|4|70|8|Arial|12|000000||1|1|Order 1024\r\n"
                                        "Label|5|30|0|0|Arial|9|FF0000|FFFF00|3|0|auto\r\n"
                                        "Image|3|3|0|0|/no/such/file.png\r\n"
                                        "Image|3|3|10|5|/no/such/file.png\r\n"
                                        "QRCode|45|17|4|000000|FFFFFF|ORDER-1024\r\n"
                                        "Barcode|5|40|6|40|2|0|0|000000|FFFFFF|ABC-123\r\n");
    // The pair holds created items and skipped lines; the header counts as neither, so eleven
    // lines give ten and zero.
    QCOMPARE(m_form->ImportTemplateText(text), std::make_pair(10, 0));
    QCOMPARE(m_form->BuildTemplateText(), text);
    QStringList names;
    for (const auto& r : m_form->items())
        names << m_form->itemWidget(r.id)->objectName();
    // Numbers run separately for each kind and follow the order of the import.
    QCOMPARE(names, (QStringList{"Rectangle1", "Circle1", "VerticalLine1", "HorizontalLine1", "Label1", "Label2",
                                 "Image1", "Image2", "QRCode1", "Barcode1"}));
    // Importing the export again adds new items beside the old ones.
    QCOMPARE(m_form->ImportTemplateText(m_form->BuildTemplateText()), std::make_pair(10, 0));
    QCOMPARE(m_form->items().size(), size_t(20));
    // The numbering goes on from the names in use instead of starting again at 1.
    QVERIFY(m_form->findChild<QObject*>("Rectangle2"));
    QVERIFY(!m_form->selected());   // imported items are not selected
    const QStringList lines = ItemLines(*m_form);
    QCOMPARE(lines.count(QStringLiteral("Rectangle|5|17|30|20|FFFFFF|1|000000")), 2);
    QCOMPARE(lines.count(QStringLiteral("Barcode|5|40|6|40|2|0|0|000000|FFFFFF|ABC-123")), 2);
}

void TestTemplate::captionWithBarsSurvives()
{
    // The caption is the last field, so everything after the eleventh bar belongs to it, further
    // bars and spaces included. There is no header line here, which an import does not need.
    const QString line = QStringLiteral("Label|1|2|0|0|Arial|10|000000||0|0|a | b||c|");
    QCOMPARE(m_form->ImportTemplateText(line), std::make_pair(1, 0));
    auto* label = qobject_cast<TQvLabel*>(m_form->itemWidget(m_form->items().front().id));
    QCOMPARE(label->caption(), QStringLiteral("a | b||c|"));
    QCOMPARE(ItemLines(*m_form), QStringList{line});
}

// Style and alignment codes of hand-written jobs that the sheet's lists do not offer: kept on
// import, export and every update of the sheet, until a person picks another entry.
void TestTemplate::codesTheListsLackSurvive()
{
    // A style code is read digit by digit: 12 is bold and italic, 13 bold and underlined, 24
    // italic and struck out. The alignment code 3 prints as right aligned.
    const QString text = QStringLiteral("QvPrintPaper|default|Custom|80|60|1\r\n"
                                        "Label|5|4|70|8|Arial|12|000000||12|3|bold italic, right\r\n"
                                        "Label|5|14|70|8|Arial|12|000000||13|3|bold underlined, right\r\n"
                                        "Label|5|24|70|8|Arial|12|000000||24|3|italic struck out, right\r\n");
    QCOMPARE(m_form->ImportTemplateText(text), std::make_pair(3, 0));
    QCOMPARE(m_form->BuildTemplateText(), text);

    auto* style = m_form->findChild<QComboBox*>("cboTextStyle");
    auto* align = m_form->findChild<QComboBox*>("cboTextAlign");
    // The label is remembered by its id, which holds whatever its place in the list.
    const int first = m_form->items().front().id;
    m_form->SelectItem(m_form->itemWidget(first));
    // No entry stands for the codes: the lists show none of them, and the codes as they are
    // with what the service prints for them, in the lists' words.
    QCOMPARE(style->currentIndex(), -1);
    QCOMPARE(style->placeholderText(), QString::fromUtf8("12 - 加粗 + 加斜"));
    QCOMPARE(align->currentIndex(), -1);
    QCOMPARE(align->placeholderText(), QString::fromUtf8("3 - 右对齐"));
    // The hint must follow the selection: this label has code 24 where the first has 12.
    m_form->SelectItem(m_form->itemWidget(m_form->items().back().id));
    QCOMPARE(style->placeholderText(), QString::fromUtf8("24 - 加斜 + 加删除线"));
    // The sheet edits the selected item, so the first label has to be selected again before its
    // size is changed.
    m_form->SelectItem(m_form->itemWidget(first));
    // Another field changed, and a look at every label in turn, leave the codes alone.
    DesignerFixture::setText(*m_form, "edtTextSize", QStringLiteral("14"));
    DesignerFixture::click(*m_form, "btnUpdateText");
    // Each selection refills the sheet. A list without a matching entry must not write a code of
    // its own back into the item.
    for (const auto& entry : m_form->items())
        m_form->SelectItem(m_form->itemWidget(entry.id));
    m_form->SelectItem(m_form->itemWidget(first));
    // Leaves out the header and the empty piece behind the last line break.
    QStringList expected = text.split(QStringLiteral("\r\n")).mid(1, 3);
    // The colour is part of the pattern because "|12|" alone would also match the style code of
    // this same line.
    expected[0].replace(QStringLiteral("|12|000000|"), QStringLiteral("|14|000000|"));
    // Both sides are sorted, so the comparison is about the contents of the lines and not about
    // their order.
    const auto sortedLines = [this] {
        QStringList lines = ItemLines(*m_form);
        lines.sort();
        return lines;
    };
    expected.sort();
    QCOMPARE(sortedLines(), expected);
    // Picking an entry changes the code, and the list shows it from then on.
    const auto firstLine = [this, first] { return FormatItemRecord(m_form->model().item(first)->values); };
    // Selecting an entry only changes the sheet; the item changes with the click on the update
    // button.
    style->setCurrentIndex(2);
    DesignerFixture::click(*m_form, "btnUpdateText");
    // The style is now 2 while the alignment, for which no entry was picked, is still 3.
    QCOMPARE(firstLine(), QStringLiteral("Label|5|4|70|8|Arial|14|000000||2|3|bold italic, right"));
    align->setCurrentIndex(0);
    DesignerFixture::click(*m_form, "btnUpdateText");
    QCOMPARE(firstLine(), QStringLiteral("Label|5|4|70|8|Arial|14|000000||2|0|bold italic, right"));
    // Fills the sheet anew from the stored values, to show that both codes are now found in the
    // lists.
    m_form->FillPropertyPage(m_form->itemWidget(first));
    QCOMPARE(style->currentIndex(), 2);
    QCOMPARE(align->currentIndex(), 0);
}

// Each row gives the text, the number of items created, the number of lines skipped and the item
// lines exported afterwards.
void TestTemplate::importLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("created");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<QStringList>("exported");
    QTest::newRow("text of three fields skipped") << "Label|1|2" << 0 << 1 << QStringList{};
    // Keywords match in any case and outer spaces are dropped. Colours come back in capitals and
    // without the "#".
    QTest::newRow("lower-case keyword, colours with and without #")
        << "  rectangle|1|2|3|4|ff8000|2|#0000ff  " << 1 << 0 << QStringList{"Rectangle|1|2|3|4|FF8000|2|0000FF"};
    // Only the circle is created. The unknown keyword and the line record with too few fields are
    // skipped, and blank lines count for nothing, hence 1 and 2.
    QTest::newRow("blank lines not counted, mixed line ends")
        << "\n\r\nCircle|1|1|2|2|FFFFFF|1|000000\r\r\n  \nBogus|1\nHorizontalLine|1|1\n"
        << 1 << 2 << QStringList{"Circle|1|1|2|2|FFFFFF|1|000000"};
    // Each kind has defaults of its own: a bad side gives 10 for the rectangle and 2 for the line,
    // a bad font size gives 12. "FFF" and "#12" are no six-digit colours and become 000000. The
    // style field is text, so " s " is kept with its spaces.
    QTest::newRow("numbers that do not parse take defaults")
        << "Rectangle|x|y|w|h|FFF|z|\nVerticalLine|1|1|q|q|#12\nLabel|a|b|c|d|F| big |1|| s | a |t" << 3 << 0
        << QStringList{"Rectangle|0|0|10|10|000000|1|000000", "VerticalLine|1|1|2|2|000000",
                       "Label|0|0|0|0|F|12|000000|| s |0|t"};
    // The literal is split after \x02 because a hexadecimal escape would otherwise take in the
    // digit 2 that follows it.
    QTest::newRow("integer fields trimmed of control characters")
        << "Rectangle|1|2|3|4|FFFFFF|\x02"
           "2\x03|000000"
        << 1 << 0 << QStringList{"Rectangle|1|2|3|4|FFFFFF|2|000000"};
    // A module size of 0 and a line width of -1 are numbers and are kept as they stand. The colour
    // "0" is not six digits and becomes 000000, for the background too.
    QTest::newRow("no checks on import") << "QRCode|1|1|0|000000|FFFFFF|x\nBarcode|1|1|13|0|-1|45|7|0|0|abc\n"
                                         << 2 << 0
                                         << QStringList{"QRCode|1|1|0|000000|FFFFFF|x",
                                                        "Barcode|1|1|13|0|-1|45|7|000000|000000|abc"};
    // A header needs six fields; with five it counts as a skipped line, whereas an accepted header
    // is not counted.
    QTest::newRow("header with five fields is skipped") << "QvPrintPaper|a|A4|1|2" << 0 << 1 << QStringList{};
    // Unlike the number fields, the font name is not trimmed, and its comma is no separator.
    QTest::newRow("font name kept exactly") << "Label|1|1|0|0| Noto Sans, CJK |9|000000||0|0|z" << 1 << 0
                                            << QStringList{"Label|1|1|0|0| Noto Sans, CJK |9|000000||0|0|z"};
    // 0 is a valid number, so the default of 12, used for text such as "big", does not step in.
    QTest::newRow("font size 0 applied") << "Label|1|1|0|0|Arial|0|000000||0|0|z" << 1 << 0
                                         << QStringList{"Label|1|1|0|0|Arial|0|000000||0|0|z"};
    // The service prints it as wide as the text, 5 mm high: the width stays 0.
    QTest::newRow("text height alone fixes the height")
        << "Label|1|1|0|5|Arial|9|000000||0|2|z" << 1 << 0 << QStringList{"Label|1|1|0|5|Arial|9|000000||0|2|z"};
    // There is no comment syntax: the first line is an unknown record and is skipped. The control
    // character before "Image" is trimmed, so the keyword is recognised, and the one in the path
    // leaves an empty path.
    QTest::newRow("comment-like and control characters")
        << "\x01;x\t\n\x02Image|1|1|0|0|\x03" << 1 << 1 << QStringList{"Image|1|1|0|0|"};
}

void TestTemplate::importLines()
{
    QFETCH(QString, text);
    QFETCH(int, created);
    QFETCH(int, skipped);
    QFETCH(QStringList, exported);
    QCOMPARE(m_form->ImportTemplateText(text), std::make_pair(created, skipped));
    QCOMPARE(ItemLines(*m_form), exported);
    // The page view must show one item per created record and none for a skipped line. The cast
    // makes both sides the same type, which QCOMPARE requires.
    QCOMPARE(m_form->pageView()->bandItems().size(), qsizetype(created));
}

void TestTemplate::importHeader_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("header");
    // A named paper brings its own size, so the 80 x 60 in the text gives way to 210 x 297.
    QTest::newRow("A4 ignores width and length") << "QvPrintPaper|Shop|A4|80|60|1"
                                                 << "QvPrintPaper|Shop|A4|210|297|1";
    // The numbers count again once the paper falls back to Custom, and the half millimetre is
    // kept.
    QTest::newRow("unknown paper is Custom") << "QvPrintPaper|Shop|Napkin|80|60.5|1"
                                             << "QvPrintPaper|Shop|Custom|80|60.5|1";
    // An empty name is allowed and a seventh field is ignored. Landscape is only recorded: width
    // and length are not swapped.
    QTest::newRow("landscape, keyword in other case") << " qvprintpaper||custom|100|50| 2 |extra"
                                                      << "QvPrintPaper||Custom|100|50|2";
    // 211 and 110 are the defaults for a width and a length that are not numbers.
    QTest::newRow("orientation not a number is portrait") << "QvPrintPaper|a|Custom|x|y|two"
                                                          << "QvPrintPaper|a|Custom|211|110|1";
    // Nothing of the first header remains, its landscape setting included.
    QTest::newRow("last header wins") << "QvPrintPaper|a|A5|0|0|2\nQvPrintPaper|b|Letter|0|0|1"
                                      << "QvPrintPaper|b|Letter|215.9|279.4|1";
}

void TestTemplate::importHeader()
{
    QFETCH(QString, text);
    QFETCH(QString, header);
    // Neither number moves, even for two headers, since only records of items are counted.
    QCOMPARE(m_form->ImportTemplateText(text), std::make_pair(0, 0));
    QCOMPARE(m_form->BuildTemplateText(), header + QStringLiteral("\r\n"));
}

void TestTemplate::importDialogSummary()
{
    m_fx->on(QStringLiteral("dlgImport"), [](QDialog& d) {
        // Two good records, one unknown and a blank line: the summary must say 2 and 1.
        d.findChild<QPlainTextEdit*>("memoImport")
            ->setPlainText(QStringLiteral("Rectangle|1|1|2|2|FFFFFF|1|000000\n\nWhat|1\nQRCode|1|1|3|0|0|q"));
        DesignerFixture::click(d, "btnConfirm");
    });
    DesignerFixture::click(*m_form, "btnImport");
    // The skipped line is named below the summary.
    QCOMPARE(m_fx->boxTexts(), QStringList{QStringLiteral("导入完成：成功 2 个标签，跳过 1 行。\nWhat|1")});
    // Skipped lines do not turn the message into a warning.
    QCOMPARE(m_fx->boxes.first().icon, MessageBoxes::Icon::Information);
    QCOMPARE(m_form->items().size(), size_t(2));
    QVERIFY(!m_form->selected());
}

void TestTemplate::importDialogRefusesEmpty()
{
    // Counts the handler's runs; without it the test would not notice a dialog that never opened.
    int confirmations = 0;
    m_fx->on(QStringLiteral("dlgImport"), [&confirmations](QDialog& d) {
        d.findChild<QPlainTextEdit*>("memoImport")->setPlainText(QStringLiteral(" \n\t "));
        DesignerFixture::click(d, "btnConfirm");
        ++confirmations;
        // An open dialog still has its initial result, which equals Rejected. Accepted here would
        // mean that the blank text had been taken.
        QCOMPARE(d.result(), int(QDialog::Rejected));   // still open
        // The refusal leaves the dialog open, so the handler has to close it, or the click on
        // btnImport would not return.
        DesignerFixture::click(d, "btnClose");
    });
    DesignerFixture::click(*m_form, "btnImport");
    QCOMPARE(confirmations, 1);
    QCOMPARE(m_fx->boxTexts(), QStringList{QStringLiteral("请输入要导入的内容。")});
    QVERIFY(m_form->items().empty());
}

void TestTemplate::batchMode()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString in = dir.filePath("in.txt"), out = dir.filePath("out.txt");
    QFile file(in);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Written as UTF-8 with a character outside Latin-1, so a wrong encoding on the way in or out
    // would show in the comparison below.
    file.write(
        QStringLiteral("QvPrintPaper|Kasse|Custom|80|60|1\nLabel|5|4|0|0|Arial|12|000000||1|0|Bestellung 1024 号\n"
                       "nonsense\nRectangle|5|17|30|20|FFFFFF|1|000000\n")
            .toUtf8());
    file.close();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));   // the batch mode needs no display of its own
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QV_BINARY_DIR "/designer/QvPrintDesigner"), {"--import", in, "--export", out});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    // The same summary as in the window's message box, but the skipped line itself is not on
    // standard output.
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
             QStringLiteral("导入完成：成功 2 个标签，跳过 1 行。"));
    QFile result(out);
    QVERIFY(result.open(QIODevice::ReadOnly));
    // The rectangle comes before the label although the input has them the other way round, and
    // the line ends have become CR LF.
    QCOMPARE(QString::fromUtf8(result.readAll()),
             QStringLiteral("QvPrintPaper|Kasse|Custom|80|60|1\r\nRectangle|5|17|30|20|FFFFFF|1|000000\r\n"
                            "Label|5|4|0|0|Arial|12|000000||1|0|Bestellung 1024 号\r\n"));
}

// What the designer cannot keep is counted and named, in the window and in the batch mode:
// a fourth decimal, a font size in letters (which the service refuses), a colour in words. Codes
// its lists lack and a side left at 0 it keeps, and they count for nothing.
const QString kChangingImport = QStringLiteral("Label|5|4|0|0|Arial|12|000000||12|3|bold italic right\n"
                                               "Label|5|10|30|0|Arial|12|000000||13|0|height as the text needs\n"
                                               "Label|1.234|1|0|0|Arial|12|000000||0|0|three decimals\n"
                                               "Label|1|20|0|0|Arial|big|000000||0|0|size in letters\n"
                                               "Rectangle|1|30|10|5|red|1|000000\n");

void TestTemplate::importNamesChanges()
{
    m_fx->on(QStringLiteral("dlgImport"), [](QDialog& d) {
        d.findChild<QPlainTextEdit*>("memoImport")->setPlainText(kChangingImport);
        DesignerFixture::click(d, "btnConfirm");
    });
    DesignerFixture::click(*m_form, "btnImport");
    // A changed line still counts as created, so 5 created and 3 changed belong together. The
    // lines are quoted as they were typed, not as they were stored.
    QCOMPARE(m_fx->boxTexts(), QStringList{QStringLiteral("导入完成：成功 5 个标签，跳过 0 行。\n"
                                                          "改动 3 行：设计器无法保留其中的值，打印会与原文不同。\n"
                                                          "Label|1.234|1|0|0|Arial|12|000000||0|0|three decimals\n"
                                                          "Label|1|20|0|0|Arial|big|000000||0|0|size in letters\n"
                                                          "Rectangle|1|30|10|5|red|1|000000")});
    // The two labels missing from the message must be in the design letter for letter.
    QStringList kept = ItemLines(*m_form);
    QVERIFY(kept.contains(QStringLiteral("Label|5|4|0|0|Arial|12|000000||12|3|bold italic right")));
    QVERIFY(kept.contains(QStringLiteral("Label|5|10|30|0|Arial|12|000000||13|0|height as the text needs")));
}

void TestTemplate::batchModeCountsChanges()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString in = dir.filePath("in.txt"), out = dir.filePath("out.txt");
    QFile file(in);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kChangingImport.toUtf8());
    file.close();
    QProcess p;
    p.start(QStringLiteral(QV_BINARY_DIR "/designer/QvPrintDesigner"), {"--import", in, "--export", out});
    QVERIFY(p.waitForFinished(60000));
    // Changed values are reported but do not make the conversion fail.
    QCOMPARE(p.exitCode(), 0);
    // Standard output has the two counting lines only; the changed records go to standard error,
    // each behind a "changed:" mark.
    QCOMPARE(
        QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
        QStringLiteral("导入完成：成功 5 个标签，跳过 0 行。\n改动 3 行：设计器无法保留其中的值，打印会与原文不同。"));
    const QString errors = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(errors.contains(
                 QStringLiteral("QvPrintDesigner: changed: Label|1.234|1|0|0|Arial|12|000000||0|0|three decimals\n")),
             qPrintable(errors));
    QVERIFY(errors.contains(QStringLiteral("QvPrintDesigner: changed: Rectangle|1|30|10|5|red|1|000000\n")));
    // A code that the lists lack is kept, so its line must not be reported.
    QVERIFY(!errors.contains(QStringLiteral("bold italic")));
}

void TestTemplate::batchModeUnreadableInput()
{
    QTemporaryDir dir;
    QProcess p;
    p.start(QStringLiteral(QV_BINARY_DIR "/designer/QvPrintDesigner"),
            {"--import", dir.filePath("missing.txt"), "--export", dir.filePath("out.txt")});
    QVERIFY(p.waitForFinished(60000));
    // The unreadable input gives exit code 2, leaves no output file behind, and is named in the
    // message.
    QCOMPARE(p.exitCode(), 2);
    QVERIFY(!QFile::exists(dir.filePath("out.txt")));
    QVERIFY(p.readAllStandardError().contains("missing.txt"));
}

void TestTemplate::commandLine_data()
{
    using Mode = DesignerCommandLine::Mode;
    // For a refused command line the mode is given as 0 and the paths as empty, but commandLine
    // does not compare them.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("paths");   // import, export, screenshot, design
    QTest::addColumn<bool>("failed");
    const QStringList none{"", "", "", ""};
    QTest::newRow("no arguments") << QStringList{} << int(Mode::Window) << none << false;
    QTest::newRow("a design file") << QStringList{"label.txt"} << int(Mode::Window)
                                   << QStringList{"", "", "", "label.txt"} << false;
    // The options may come in any order; the paths are compared in the fixed order of the paths
    // column.
    QTest::newRow("convert") << QStringList{"--export", "out.txt", "--import", "in.txt"} << int(Mode::Convert)
                             << QStringList{"in.txt", "out.txt", "", ""} << false;
    QTest::newRow("screenshot with import")
        << QStringList{"--import", "in.txt", "--screenshot", "shot.png"} << int(Mode::Screenshot)
        << QStringList{"in.txt", "", "shot.png", ""} << false;
    // The mode is decided by precedence, yet the export path is still filled in.
    QTest::newRow("screenshot wins over convert")
        << QStringList{"--import", "in.txt", "--export", "out.txt", "--screenshot", "shot.png"} << int(Mode::Screenshot)
        << QStringList{"in.txt", "out.txt", "shot.png", ""} << false;
    QTest::newRow("import alone opens the window")
        << QStringList{"--import", "in.txt"} << int(Mode::Window) << QStringList{"in.txt", "", "", ""} << false;
    // The later "--import b.txt" is accepted without an error and has no effect.
    QTest::newRow("first of a repeated option")
        << QStringList{"--import", "a.txt", "--export", "out.txt", "--import", "b.txt"} << int(Mode::Convert)
        << QStringList{"a.txt", "out.txt", "", ""} << false;
    // Help and version leave all paths empty, even when files were given.
    QTest::newRow("help wins over the rest")
        << QStringList{"--import", "in.txt", "--export", "out.txt", "-h"} << int(Mode::Help) << none << false;
    QTest::newRow("version") << QStringList{"--version"} << int(Mode::Version) << none << false;
    // Refused: the program names the argument and stops instead of opening a window.
    QTest::newRow("unknown long option") << QStringList{"--verbose"} << 0 << none << true;
    QTest::newRow("unknown short option") << QStringList{"-x"} << 0 << none << true;
    QTest::newRow("unknown option beside a conversion")
        << QStringList{"--import", "in.txt", "--export", "out.txt", "--overwrite"} << 0 << none << true;
    // Help does not cover up a mistake: the unknown option is refused first.
    QTest::newRow("unknown option beside help") << QStringList{"--help", "--verbose"} << 0 << none << true;
    // Option names are case sensitive, unlike the keywords of the template text.
    QTest::newRow("option in the wrong case") << QStringList{"--Import", "in.txt"} << 0 << none << true;
    QTest::newRow("import without a file") << QStringList{"--import"} << 0 << none << true;
    QTest::newRow("screenshot without a file")
        << QStringList{"--import", "in.txt", "--screenshot"} << 0 << none << true;
    // A design file is accepted only as the sole argument.
    QTest::newRow("design file beside an option")
        << QStringList{"label.txt", "--screenshot", "shot.png"} << 0 << none << true;
    QTest::newRow("two design files") << QStringList{"a.txt", "b.txt"} << 0 << none << true;
}

void TestTemplate::commandLine()
{
    QFETCH(QStringList, args);
    QFETCH(int, mode);
    QFETCH(QStringList, paths);
    QFETCH(bool, failed);
    const DesignerCommandLine cl = parseDesignerCommandLine(args);
    QCOMPARE(!cl.error.isEmpty(), failed);
    // After an error only the error text counts, so mode and paths are left alone.
    if (failed)
        return;
    QCOMPARE(int(cl.mode), mode);
    QCOMPARE((QStringList{cl.importPath, cl.exportPath, cl.screenshotPath, cl.designPath}), paths);
}

// The program itself: the message and the usage on standard error, exit code 2, and no window
// (the test has no display for one, and the output file is not written).
void TestTemplate::refusedArgumentsExitWithUsage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("named");
    QTest::newRow("unknown option") << QStringList{"--verbose"} << "verbose";
    QTest::newRow("unknown option beside a conversion") << QStringList{"--overwrite"} << "overwrite";
    QTest::newRow("unknown option beside help") << QStringList{"-h", "--dry-run"} << "dry-run";
    // A word behind a single dash is reported whole, not as a row of one-letter options, so this
    // row expects the full wording.
    QTest::newRow("single dash word") << QStringList{"-verbose"} << "unknown argument: -verbose";
}

// The row's arguments follow a complete and valid conversion, so only they can be the cause of the
// refusal. If the program overlooked them, it would write the output file and the last check would
// fail.
void TestTemplate::refusedArgumentsExitWithUsage()
{
    QFETCH(QStringList, args);
    QFETCH(QString, named);
    QTemporaryDir dir;
    QFile design(dir.filePath("in.txt"));
    QVERIFY(design.open(QIODevice::WriteOnly));
    design.write("QvPrintPaper|Kasse|Custom|80|60|1\n");
    design.close();
    const QString out = dir.filePath("out.txt");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QV_BINARY_DIR "/designer/QvPrintDesigner"),
            QStringList{"--import", design.fileName(), "--export", out} + args);
    QVERIFY(p.waitForFinished(60000));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 2);
    QVERIFY(p.readAllStandardOutput().isEmpty());
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    // The message must open with the program's name and quote the argument, with the usage text
    // closing the output.
    QVERIFY2(err.startsWith(QLatin1String("QvPrintDesigner: ")) && err.contains(named), qPrintable(err));
    QVERIFY2(err.endsWith(designerCommandLineUsage()), qPrintable(err));
    QVERIFY(!QFile::exists(out));
}

QTEST_MAIN(TestTemplate)
#include "tst_template.moc"
