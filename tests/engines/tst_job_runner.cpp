// Running one job as the worker does: result codes, the log lines, and the engines' differences.
#include "format/JobText.h"
#include "service/core/TKqLanguage.h"
#include "service/engines/JobRunner.h"
#include "tests/engines/EngineTestSupport.h"

#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <stdexcept>

using namespace enginetest;

namespace {
// Log lines with the time stamp replaced by "T", so they compare as text.
QStringList unstamped(const QStringList& lines)
{
    // Anchored at the start, so a date inside the job text is left alone. A line without a stamp
    // passes unchanged and then fails the comparison with "[T]".
    static const QRegularExpression stamp(QStringLiteral("^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\]"));
    QStringList result;
    for (const QString& line : lines) {
        QString copy = line;
        if (copy.contains(stamp))
            copy.replace(stamp, QStringLiteral("[T]"));
        result << copy;
    }
    return result;
}
}   // namespace

// Each test hands RunPrintJob a job text and, where it needs them, a callback that collects the
// log lines and one that takes the page in place of a printer; then it checks the answer, the
// lines or the page. One set of engines serves all tests, one job after another, so a page or an
// error left by one job must not reach the next.
class TestJobRunner : public QObject
{
    Q_OBJECT

private:
    TJobEngines engines;
    TKqLanguage english;

private slots:
    void initTestCase()
    {
        english.ChangeToEnglish();
        engines.Initialize();
        // The catalogue lists this name as its one printer and its default, so it can be chosen,
        // but CUPS has no such queue. That lets errorsWhilePrintingAnswerMinusOne reach the real
        // printing path and fail there.
        const auto printers = fakePrinters({QStringLiteral("QvNoSuchPrinter")}, QStringLiteral("QvNoSuchPrinter"));
        engines.receiptHelper.printerChoice().setCatalog(printers);
        engines.ticketHelper.printerChoice().setCatalog(printers);
    }

    void resultCodesAndLines_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("tail");   // the lines after start, PrintFormat and PrintValue
        const QString goodReceipt =
            QStringLiteral("QvPrintPaper|Counter|Custom|80|60|1&label|5|4|70|8|Arial|12|#000000||1|1|Order 1024");
        const QString goodTicket =
            QStringLiteral("QvPrintPaper|Kitchen|58|2|6|2|2|1.5&label|Arial|14|#000000||1|Table 7");
        QTest::newRow("receipt printed") << "PrintReceipt" << goodReceipt << "1"
                                         << QStringList{
                                                "[T]127.0.0.1/PrintReceipt: PrintReceipt task printing completed."};
        // The document name is matched without regard to case: the prefix repeats it as received,
        // while the task name is the engine's own.
        QTest::newRow("ticket in lower case printed")
            << "printticket" << goodTicket << "1"
            << QStringList{"[T]127.0.0.1/printticket: PrintTicket task printing completed."};
        // Text without a header, or without items as in the next row, answers -1 after the three
        // opening lines, with no error line.
        QTest::newRow("no header") << "PrintReceipt"
                                   << "label|5|4|70|8|Arial|12|#000000||1|1|x"
                                   << "-1" << QStringList{};
        QTest::newRow("nothing besides the header") << "PrintTicket"
                                                    << "QvPrintPaper|K|58|2|6|2|2|1.5"
                                                    << "-1" << QStringList{};
        // The label record has only fields 0 to 2, so reading the next one gives the index 3 in
        // the message.
        QTest::newRow("receipt items rejected")
            << "PrintReceipt"
            << "QvPrintPaper|a|A4|0|0|1&label|1|2"
            << "-3"
            << QStringList{"[T]127.0.0.1/PrintReceipt: Printing failed, return value - 3, error message: data error: "
                           "List index out of bounds (3)"};
        // A receipt goes on to its items after a bad header: both errors are logged, and the later
        // code, -3, is the answer.
        QTest::newRow("receipt both rejected")
            << "PrintReceipt"
            << "QvPrintPaper|a|A4|x|0|1&label|1|2"
            << "-3"
            << QStringList{"[T]127.0.0.1/PrintReceipt: Printing failed, return value - 2, error message: format error: "
                           "'x' is not a valid floating point value",
                           "[T]127.0.0.1/PrintReceipt: Printing failed, return value - 3, error message: data error: "
                           "List index out of bounds (3)"};
        // A ticket stops at the bad header: -2 is the answer, and the item's bad size "x" is not
        // reported.
        QTest::newRow("ticket both rejected")
            << "PrintTicket"
            << "QvPrintPaperX|K|58|2|6|2|2|1.5&label|Arial|x|||1|A"
            << "-2"
            << QStringList{
                   "[T]127.0.0.1/PrintTicket: Printing failed, return value - 2, error message: format error: 失败"};
        QTest::newRow("ticket items rejected")
            << "PrintTicket"
            << "QvPrintPaper|K|58|2|6|2|2|1.5&label|Arial|x|||1|A"
            << "-3"
            << QStringList{"[T]127.0.0.1/PrintTicket: Printing failed, return value - 3, error message: data error: "
                           "'x' is not a valid integer value"};
        // The items here and in the next row are good, so -2 comes from the paper's limits alone:
        // 20000 is above 10000, 0.0001 is below 1.
        QTest::newRow("receipt paper beyond ten metres")
            << "PrintReceipt"
            << "QvPrintPaper|a|Custom|20000|60|1&label|5|4|70|8|Arial|12|#000000||1|1|x"
            << "-2"
            << QStringList{"[T]127.0.0.1/PrintReceipt: Printing failed, return value - 2, error message: format error: "
                           "Paper width 20000 mm is outside 1 mm to 10000 mm"};
        QTest::newRow("ticket paper below a millimetre")
            << "PrintTicket"
            << "QvPrintPaper|K|0.0001|2|6|2|2|1.5&label|Arial|14|#000000||1|x"
            << "-2"
            << QStringList{"[T]127.0.0.1/PrintTicket: Printing failed, return value - 2, error message: format error: "
                           "Paper width 0.0001 mm is outside 1 mm to 10000 mm"};
    }
    void resultCodesAndLines()
    {
        QFETCH(QString, document);
        QFETCH(QString, job);
        QFETCH(QString, result);
        QFETCH(QStringList, tail);
        QStringList lines;
        int pages = 0;
        const QString code = resultText(RunPrintJob(
            engines, QStringLiteral("127.0.0.1"), document, job, english, [&](const QString& line) { lines << line; },
            [&](const TPage&) { ++pages; }));
        QCOMPARE(code, result);
        QCOMPARE(pages, result == QLatin1String("1") ? 1 : 0);
        const TJobParts parts = SplitJobText(job);
        // Taken from the endpoint, not from the document, so that a name sent in lower case still
        // expects the engine's spelling.
        const QString engineName = endpointFor(document).job == PrintJobKind::Receipt ? "PrintReceipt" : "PrintTicket";
        // The PrintFormat and PrintValue lines have a wide colon after the document, the start
        // line a plain one. The comparison is exact, so both kinds must stay.
        QStringList expected{
            QStringLiteral("[T]127.0.0.1/%1: %2 task start...").arg(document, engineName),
            QStringLiteral("[T]127.0.0.1/%1：PrintFormat=%2").arg(document, parts.PrintFormat),
            QStringLiteral("[T]127.0.0.1/%1：PrintValue=%2").arg(document, parts.PrintValue),
        };
        QCOMPARE(unstamped(lines), expected + tail);
    }

    // Job text with line breaks and other controls stays on one log line each, escaped.
    void controlCharactersInJobTextAreEscaped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("logged");
        QTest::newRow("CR LF") << "a\r\nforged line"
                               << "a\\r\\nforged line";
        QTest::newRow("tab") << "a\tb"
                             << "a\\tb";
        QTest::newRow("other C0, DEL and C1") << QString("a") + QChar(0x01) + QChar(0x7F) + QChar(0x85) + "b"
                                              << "a\\x01\\x7F\\x85b";
        QTest::newRow("line separator") << QString("a") + QChar(0x2028) + "b"
                                        << "a\\u2028b";
        // A backslash is not doubled, so ordinary paths stay as they were typed.
        QTest::newRow("backslash and text kept") << "C:\\x 東京"
                                                 << "C:\\x 東京";
    }
    void controlCharactersInJobTextAreEscaped()
    {
        QFETCH(QString, text);
        QFETCH(QString, logged);
        QStringList lines;
        const QString code = resultText(RunPrintJob(
            engines, QStringLiteral("127.0.0.1"), QStringLiteral("PrintReceipt"),
            QStringLiteral("QvPrintPaper|a|A4|0|0|1&label|5|4|70|8|Arial|12|#000000||1|1|") + text, english,
            [&](const QString& line) { lines << line; }, [](const TPage&) {}));
        QCOMPARE(code, QStringLiteral("1"));
        // This covers the controls below 0x20 on every line; DEL, C1 and the line separator are
        // left to the comparison after it, on the third line, which ends with the label's text.
        for (const QString& line : std::as_const(lines))
            QVERIFY2(std::none_of(line.cbegin(), line.cend(), [](QChar c) { return c.unicode() < 0x20; }),
                     qPrintable(line));
        QVERIFY2(lines.at(2).endsWith(QStringLiteral("|1|1|") + logged), qPrintable(lines.at(2)));
    }

    void errorsWhilePrintingAnswerMinusOne()
    {
        QStringList lines;
        const QString job =
            QStringLiteral("QvPrintPaper|Counter|Custom|80|60|1&label|5|4|70|8|Arial|12|#000000||1|1|x");
        // An exception from the page callback must not leave RunPrintJob: it turns into -1 and a
        // log line that carries its text.
        QString code = resultText(RunPrintJob(
            engines, QStringLiteral("localhost"), QStringLiteral("PrintReceipt"), job, english,
            [&](const QString& line) { lines << line; }, [](const TPage&) { throw std::runtime_error("paper jam"); }));
        QCOMPARE(code, QStringLiteral("-1"));
        QCOMPARE(unstamped(lines).last(), QStringLiteral("[T]localhost/PrintReceipt: Print error: paper jam"));

        // The real printing path: a printer CUPS does not know is an error, not a success.
        lines.clear();
        code = resultText(RunPrintJob(engines, QStringLiteral("localhost"), QStringLiteral("PrintTicket"),
                                      QStringLiteral("QvPrintPaper|K|58|2|6|2|2|1.5&label|Arial|10|||1|A"), english,
                                      [&](const QString& line) { lines << line; }));
        QCOMPARE(code, QStringLiteral("-1"));
        // The check ends at the printer's name and leaves the wording of the rest free.
        QVERIFY2(lines.last().contains(QLatin1String(": Print error: Printer \"QvNoSuchPrinter\"")),
                 qPrintable(lines.last()));

        // The next job still runs.
        code = resultText(RunPrintJob(engines, QStringLiteral("localhost"), QStringLiteral("PrintReceipt"), job,
                                      english, {}, [](const TPage&) {}));
        QCOMPARE(code, QStringLiteral("1"));
    }

    void otherDocumentsAreNotRun()
    {
        QStringList lines;
        // The job text is good, but the name is not that of a print document: the answer is empty
        // and not even the start line is logged.
        QCOMPARE(resultText(RunPrintJob(engines, QStringLiteral("localhost"), QStringLiteral("version"), kReceiptJob,
                                        english, [&](const QString& line) { lines << line; })),
                 QString());
        QVERIFY(lines.isEmpty());
        QVERIFY(isPrintDocument(QStringLiteral("PRINTRECEIPT")));
        QVERIFY(!isPrintDocument(QStringLiteral("PrintReceipt/")));
    }

    void linesFollowTheLanguage()
    {
        // The language comes with each call, so the engines that logged in English log in Chinese
        // here. The start and completion lines then have the wide colon, where English has a plain
        // one.
        TKqLanguage chinese;
        chinese.ChangeToChineseSimplified();
        QStringList lines;
        resultText(RunPrintJob(
            engines, QStringLiteral("localhost"), QStringLiteral("PrintReceipt"), kReceiptJob, chinese,
            [&](const QString& line) { lines << line; }, [](const TPage&) {}));
        QCOMPARE(unstamped(lines).first(), QStringLiteral("[T]localhost/PrintReceipt：PrintReceipt任务开始..."));
        QCOMPARE(unstamped(lines).last(), QStringLiteral("[T]localhost/PrintReceipt：PrintReceipt任务打印完成."));
    }

    void eachJobStartsOnACleanPage()
    {
        // The page is read through this pointer after RunPrintJob has returned, so it must belong
        // to the engines and not to the call. The same job runs twice: items left over from the
        // first run would make 10 of the 5 expected.
        const TPage* last = nullptr;
        for (int i = 0; i < 2; ++i)
            resultText(RunPrintJob(engines, QStringLiteral("localhost"), QStringLiteral("PrintReceipt"), kReceiptJob,
                                   english, {}, [&](const TPage& page) { last = &page; }));
        QVERIFY(last);
        QCOMPARE(last->items.size(), 5);
        QCOMPARE(last->sizeMm(), QSizeF(80, 60));
    }
};

// The test class is declared in this .cpp, so the moc file included below has to supply its
// meta-object, through which Qt Test finds the slots.
QTEST_MAIN(TestJobRunner)
#include "tst_job_runner.moc"
