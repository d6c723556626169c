// The page budget: pages over MaxPageDots and tickets over MaxTicketLengthMm are answered "-2"
// before anything of their size is made, on every way out (preview PNG, PDF folder, ESC/POS);
// ticket headers out of range are "-2", tickets with nothing to show "-3"; a preview given up
// stops its layout and its picture downloads.
#include "service/core/TKqLanguage.h"
#include "service/engines/EscPosEncoder.h"
#include "service/engines/JobLayout.h"
#include "service/engines/JobRunner.h"
#include "tests/engines/EngineTestSupport.h"
#include "tests/support/LoopbackHttpServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

using namespace enginetest;

namespace {
// The receipt that asked for 7.5 GB: a page of 2000 x 10000 mm with one label.
const QString kHugeReceipt =
    QStringLiteral("QvPrintPaper|Counter|Custom|2000|10000|1&label|5|4|70|8|Arial|12|#000000||1|1|x");
// After the name come paper width 58, top margin 2, bottom margin 6, left margin 2, right margin 2
// and row spacing 1.5, in mm; ticketHeaderRanges() changes these fields one by one.
const QString kTicketHeader = QStringLiteral("QvPrintPaper|Kitchen|58|2|6|2|2|1.5");
const QString kPageLimit = QStringLiteral("dots ([Limits] MaxPageDots of config.ini)");
// The 3000 is typed out, so rows that use this text need kDefaultMaxTicketLengthMm to stay 3000; a
// row with another limit spells out its own message.
const QString kTicketLimit =
    QStringLiteral("The ticket would be longer than its limit of 3000 mm ([Limits] MaxTicketLengthMm of config.ini): ");
const QString kLongestTicket = QStringLiteral(", the longest ticket ([Limits] MaxTicketLengthMm of config.ini)");

// Puts '&' between the records but not after the last one, so a caller joins the result to a
// header with its own "&". Zero times gives an empty string.
QString repeated(const QString& record, int times)
{
    QStringList records;
    for (int i = 0; i < times; ++i)
        records << record;
    return records.join(QLatin1Char('&'));
}

// The expected messages below are English, so each job gets a language object switched to English
// instead of whatever a new one starts with.
TKqLanguage english()
{
    TKqLanguage lng;
    lng.ChangeToEnglish();
    return lng;
}
}   // namespace

// Qt Test runs a slot once for each row of the slot of the same name ending in _data, and a slot
// without one just once. QFETCH finds a column by the variable's name and type, so both have to
// change together.
class TestPageBudget : public QObject
{
    Q_OBJECT

private slots:
    // Each job ends at once in a bounded answer whose last log line names the limit.
    void overBudgetIsRefusedFirst_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("job");
        QTest::addColumn<qint64>("maxPageDots");
        QTest::addColumn<int>("maxTicketMm");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");   // the end of the last log line, or its start after "^"

        const qint64 dots = kDefaultMaxPageDots;
        const int mm = kDefaultMaxTicketLengthMm;
        // 2000 / 25.4 * 203 rounds to 15984 dots and 10000 / 25.4 * 203 to 79921, about 1.28
        // billion dots in all against a limit of 150 million.
        QTest::newRow("the 66-byte receipt")
            << "PrintReceipt" << kHugeReceipt << dots << mm << "-2"
            << "The page of 2000 x 10000 mm has 15984 x 79921 dots at 203 dpi, more than its limit of 150000000 " +
                   kPageLimit;
        // The fields 0|0 leave the size to the name A4. Its 1678 x 2374 dots are nearly 4 million,
        // over the 1 million set here but well under the default. The replacement needs
        // kReceiptJob to keep the text "Custom|80|60".
        QTest::newRow("a page over a budget set lower")
            << "PrintReceipt" << QString(kReceiptJob).replace("Custom|80|60", "A4|0|0") << qint64(1'000'000) << mm
            << "-2"
            << "The page of 210 x 297 mm has 1678 x 2374 dots at 203 dpi, more than its limit of 1000000 " + kPageLimit;
        // One record can break the limit by itself. The expected reach starts with the digits 300,
        // just past 3000 mm, so wrapping has to stop there and not measure the whole text first.
        QTest::newRow("a ticket text of 1 MiB")
            << "PrintTicket" << kTicketHeader + "&label|Arial|10|#000000|||" + QString(1 << 20, u'w') << dots << mm
            << "-2"
            << "^" + kTicketLimit + "record 1 reaches 300";
        // The 1999 gaps of 1.5 mm already make 2998.5 mm, and the text lines push the ticket well
        // past 3000 mm. The record number is left open because it depends on the height of the
        // font's lines.
        QTest::newRow("rows until the ticket is too long")
            << "PrintTicket" << kTicketHeader + "&" + repeated("label|Arial|10|#000000|||Noodles", 2000) << dots << mm
            << "-2"
            << "^" + kTicketLimit + "record ";
        // The 29 gaps give just 43.5 mm, so here the height of the text lines has to carry the
        // ticket over 100 mm.
        QTest::newRow("a ticket over a length set lower")
            << "PrintTicket" << kTicketHeader + "&" + repeated("label|Arial|10|#000000|||Noodles", 30) << dots << 100
            << "-2"
            << "^The ticket would be longer than its limit of 100 mm ([Limits] MaxTicketLengthMm of config.ini): "
               "record ";
        // A row spacing of 1000 mm is within the header's range, so the refusal comes from the
        // layout: three gaps put the fourth symbol beyond 3000 mm, and record 4 is the one named.
        QTest::newRow("a symbol past the ticket's end is never drawn")
            << "PrintTicket"
            << "QvPrintPaper|Kitchen|58|2|6|2|2|1000&" + repeated("qrcode|Arial|10|#000000||||3|#000000|#FFFFFF|A", 4)
            << dots << mm << "-2"
            << "^" + kTicketLimit + "record 4 reaches ";
        // The two worked jobs are the counter-check: under the same default limits they must still
        // print. Their empty message ends the test after the code and the picture are checked.
        QTest::newRow("the worked ticket prints") << "PrintTicket" << kTicketJob << dots << mm << "1"
                                                  << "";
        QTest::newRow("the worked receipt prints") << "PrintReceipt" << kReceiptJob << dots << mm << "1"
                                                   << "";
    }
    void overBudgetIsRefusedFirst()
    {
        QFETCH(QString, document);
        QFETCH(QString, job);
        QFETCH(qint64, maxPageDots);
        QFETCH(int, maxTicketMm);
        QFETCH(QString, code);
        QFETCH(QString, message);
        // The cast is needed because an int variable may not be narrowed to double inside braces.
        const TRenderedJob rendered =
            RenderJobToPng(document, job, 203, english(), {}, PageBudget{maxPageDots, double(maxTicketMm)});
        QCOMPARE(rendered.result, code);
        // A picture must be there exactly when the job answers "1", so a refused job that still
        // hands one back fails here.
        QCOMPARE(rendered.png.isEmpty(), code != QLatin1String("1"));
        if (message.isEmpty())
            return;
        const QString last = rendered.logLines.last();
        QVERIFY2(last.contains(QLatin1String("return value - 2, error message: format error: ")), qPrintable(last));
        // The "^" is a mark of this table and is cut off before the search. Such a message may
        // stand anywhere in the line, as a length that depends on the font follows it; the others
        // have to end the line.
        if (message.startsWith(u'^'))
            QVERIFY2(last.contains(message.mid(1)), qPrintable(last));
        else
            QVERIFY2(last.endsWith(message), qPrintable(last));
    }

    // The 66-byte receipt is refused the same way when it would go to the PDF folder or to an
    // ESC/POS printer, and before anything of its size is drawn.
    void everyWayOutHasTheBudget()
    {
        QTemporaryDir folder;
        TJobEngines engines;
        engines.Initialize();
        engines.receiptHelper.printerChoice().setCatalog(fakePrinters({}, {}));   // the built-in PDF printer
        TPrintSettings settings;
        // The folder is just a path below the temporary one and is not created here. The later
        // check for files holds both when it was never made and when it is empty.
        settings.pdfFolder = folder.filePath(QStringLiteral("pdf"));
        engines.setPrintSettings(settings);
        const TKqLanguage lng = english();
        QStringList lines;
        const auto log = [&](const QString& line) { lines << line; };
        // Without a function for the page as last argument, the job goes to the PDF printer chosen
        // by the catalogue above.
        QCOMPARE(resultText(RunPrintJob(engines, QStringLiteral("127.0.0.1"), QStringLiteral("PrintReceipt"),
                                        kHugeReceipt, lng, log)),
                 QStringLiteral("-2"));
        // The same page is counted at 300 dpi here: 2000 / 25.4 * 300 gives 23622 dots and 10000
        // mm gives 118110. The dots, and so the verdict on a page, depend on the way out.
        QVERIFY2(lines.last().endsWith(QStringLiteral("The page of 2000 x 10000 mm has 23622 x 118110 dots at 300 dpi, "
                                                      "more than its limit of 150000000 ") +
                                       kPageLimit),
                 qPrintable(lines.last()));
        QVERIFY(QDir(settings.pdfFolder).entryList(QDir::Files).isEmpty());

        TPrinterOutputSettings head;
        head.printerName = QStringLiteral("Kitchen");
        head.language = TOutputLanguage::EscPos;
        // Emptied so that the last line checked below can come from the second job alone; both
        // jobs share the same engines and the same log.
        lines.clear();
        // The function at the end takes the finished page in place of the PDF printer and turns it
        // into ESC/POS. Its resolution shows in the message as 203 dpi.
        QCOMPARE(
            resultText(RunPrintJob(engines, QStringLiteral("127.0.0.1"), QStringLiteral("PrintReceipt"), kHugeReceipt,
                                   lng, log, [&](const TPage& page) { EscPosForPage(page, head, log); })),
            QStringLiteral("-2"));
        QVERIFY2(lines.last().contains(QStringLiteral("has 15984 x 79921 dots at 203 dpi")), qPrintable(lines.last()));
        engines.Close();
    }

    // Values a ticket header cannot mean are "-2" with the value and its range; the rest prints.
    void ticketHeaderRanges_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("message");   // empty: prints
        QTest::newRow("negative top margin") << "QvPrintPaper|K|58|-2|6|2|2|1.5"
                                             << "Top margin -2 mm is outside 0 mm to 3000 mm" + kLongestTicket;
        QTest::newRow("negative bottom margin") << "QvPrintPaper|K|58|2|-6|2|2|1.5"
                                                << "Bottom margin -6 mm is outside 0 mm to 3000 mm" + kLongestTicket;
        // Side margins are measured against the paper width of 58 mm, while top, bottom and row
        // spacing are measured against the longest ticket.
        QTest::newRow("negative left margin") << "QvPrintPaper|K|58|2|6|-2|2|1.5"
                                              << "Left margin -2 mm is outside 0 mm to 58 mm, the paper width";
        QTest::newRow("negative right margin") << "QvPrintPaper|K|58|2|6|2|-0.5|1.5"
                                               << "Right margin -0.5 mm is outside 0 mm to 58 mm, the paper width";
        QTest::newRow("negative row spacing") << "QvPrintPaper|K|58|2|6|2|2|-1.5"
                                              << "Row spacing -1.5 mm is outside 0 mm to 3000 mm" + kLongestTicket;
        QTest::newRow("row spacing of 20 m") << "QvPrintPaper|K|58|2|6|2|2|20000"
                                             << "Row spacing 20000 mm is outside 0 mm to 3000 mm" + kLongestTicket;
        QTest::newRow("left margin beyond the paper") << "QvPrintPaper|K|58|2|6|60|2|1.5"
                                                      << "Left margin 60 mm is outside 0 mm to 58 mm, the paper width";
        // Each margin is in range by itself, but 30 + 28 = 58 uses up the whole paper, so the sum
        // needs its own check and its own message.
        QTest::newRow("side margins leave no room") << "QvPrintPaper|K|58|2|6|30|28|1.5"
                                                    << "Left and right margins of 30 mm and 28 mm leave no room on the "
                                                       "58 mm paper";
        // Top margin and row spacing are both negative; the message names the top margin, which
        // comes first in the header.
        QTest::newRow("the first bad value is named") << "QvPrintPaper|K|58|-1|6|2|2|-3"
                                                      << "Top margin -1 mm is outside 0 mm to 3000 mm" + kLongestTicket;
        // Zero is the lower end of each range and is allowed.
        QTest::newRow("no margins, no spacing") << "QvPrintPaper|K|58|0|0|0|0|0"
                                                << "";
        QTest::newRow("the worked header") << kTicketHeader << "";
    }
    void ticketHeaderRanges()
    {
        QFETCH(QString, header);
        QFETCH(QString, message);
        // The header is followed by a label that shows, so a good header cannot fail with "-3" for
        // an empty ticket.
        const TRenderedJob rendered = RenderJobToPng(QStringLiteral("PrintTicket"),
                                                     header + "&label|Arial|14|#000000||1|Table 7", 203, english());
        QCOMPARE(rendered.result, message.isEmpty() ? QStringLiteral("1") : QStringLiteral("-2"));
        if (!message.isEmpty())
            QVERIFY2(rendered.logLines.last().endsWith(message), qPrintable(rendered.logLines.last()));
    }

    // A ticket whose rows show nothing is "-3" rather than a blank piece of paper.
    void nothingVisible_data()
    {
        QTest::addColumn<QString>("items");
        QTest::addColumn<QString>("code");
        QTest::newRow("an empty text") << "label|Arial|10|#000000|||"
                                       << "-3";
        // Two records, one of spaces and one of a tab: blanks leave no mark on the paper and count
        // as nothing.
        QTest::newRow("blanks only") << "label|Arial|10|#000000|||   &label|Arial|10|#000000|||\t"
                                     << "-3";
        QTest::newRow("records of no kind") << "table|7&;a comment&"
                                            << "-3";
        // The record's own text is empty too. With a text beside the missing picture there would
        // be something to show.
        QTest::newRow("a picture that cannot be had") << "image|Arial|10|#000000||||20|20|/nowhere/logo.png"
                                                      << "-3";
        // The same kind of blank as above, but its black background prints, so the ticket is not
        // empty.
        QTest::newRow("a blank on a background shows") << "label|Arial|10|#000000|#000000|| "
                                                       << "1";
        // The caption field is empty, yet the QR code itself shows.
        QTest::newRow("a symbol without text") << "qrcode|Arial|10|#000000||||3|#000000|#FFFFFF|A"
                                               << "1";
    }
    void nothingVisible()
    {
        QFETCH(QString, items);
        QFETCH(QString, code);
        const TRenderedJob rendered =
            RenderJobToPng(QStringLiteral("PrintTicket"), kTicketHeader + "&" + items, 203, english());
        QCOMPARE(rendered.result, code);
        if (code == QLatin1String("-3"))
            QVERIFY2(rendered.logLines.last().endsWith(QStringLiteral(
                         "The ticket has nothing to print: none of its records gives a text, picture or symbol that "
                         "shows")),
                     qPrintable(rendered.logLines.last()));
    }

    // A preview given up before it starts ends at once with "-1" and no image.
    void givenUpPreviewStops()
    {
        // Set before the call, so the job finds it at its first look. The answer "-1" keeps a job
        // given up apart from one refused ("-2") or empty ("-3").
        const std::atomic<bool> cancel(true);
        const TRenderedJob rendered =
            RenderJobToPng(QStringLiteral("PrintTicket"), kTicketJob, 203, english(), {}, PageBudget(), &cancel);
        QCOMPARE(rendered.result, QStringLiteral("-1"));
        QVERIFY(rendered.png.isEmpty());
        QVERIFY2(rendered.logLines.last().contains(QStringLiteral("the job was given up")),
                 qPrintable(rendered.logLines.last()));
    }

    // A picture download that would wait for its whole time ends when the preview is given up.
    void givenUpPreviewEndsItsDownload()
    {
        LoopbackHttpServer server;
        // Written by the second thread while the job reads it, hence atomic. It is declared before
        // the thread and outlives it, because the thread is joined in this function.
        std::atomic<bool> cancel(false);
        // The texts around the picture would still print if the download merely failed, so "-1"
        // has to come from giving up and not from an empty ticket.
        const QString job = kTicketHeader + "&image|Arial|10|#000000|||Logo: |20|20|" + server.url("/hang/logo.png") +
                            "&label|Arial|10|#000000|||Thank you";
        // The 300 ms give the download time to begin, so that the job is stopped while it waits
        // and not before it starts.
        std::thread giveUp([&cancel] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            cancel.store(true);
        });
        QElapsedTimer clock;
        clock.start();
        const TRenderedJob rendered =
            RenderJobToPng(QStringLiteral("PrintTicket"), job, 203, english(), {}, PageBudget(), &cancel);
        const qint64 elapsedMs = clock.elapsed();
        // Joined before the first check: a failed QCOMPARE returns from the function, and
        // destroying a thread not yet joined would end the whole program.
        giveUp.join();
        QCOMPARE(rendered.result, QStringLiteral("-1"));
        // Far less than the picture's 30 s: the download did not wait its time out.
        QVERIFY2(elapsedMs < 15000, qPrintable(QString::number(elapsedMs)));
        // Looks through the whole log, since the line about the picture need not be the last one.
        QVERIFY(
            rendered.logLines.join(u'\n').contains(QStringLiteral("could not be downloaded: its job was given up")));
    }
};

// The generated file included below holds the code Q_OBJECT asks for; as the class is declared in
// a .cpp file, it has to be included here.
QTEST_MAIN(TestPageBudget)
#include "tst_page_budget.moc"
