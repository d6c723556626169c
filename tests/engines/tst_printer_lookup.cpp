// Which printer a job goes to when the system's printer list could not be had, and when the
// list is asked for again: the built-in PDF printer only when chosen or when the system answered
// with no printers, never because CUPS is down; a name missing from the kept list asks anew.
#include "service/core/TKqLanguage.h"
#include "service/engines/JobRunner.h"
#include "service/engines/PagePrinter.h"
#include "service/engines/PrinterChoice.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

namespace {
// Serves both as the reason in the scripted answer and as part of the expected texts, so the tests
// demand that the reason reaches the caller word for word.
const QString kDown = QStringLiteral("CUPS at /nowhere/cups.sock cannot be reached: No such file or directory");

// A system as a job sees it: its answer (or why there was none) and how often it was asked.
class TScriptedPrinters final : public TPrinterCatalog
{
public:
    explicit TScriptedPrinters(TPrinterList list) : m_list(std::move(list)) {}
    QStringList installedPrinters() const override { return m_list.names; }
    QString defaultPrinter() const override { return m_list.defaultName; }
    // Counts only the requests for a fresh list and gives the same answer either way, so a test
    // can tell whether the kept list was enough. The timeout is ignored because the answer is
    // immediate.
    TPrinterList printerList(int /*timeoutMs*/, bool fresh) const override
    {
        m_freshAsks += fresh ? 1 : 0;
        return m_list;
    }
    // Lets a test change the system's answer while a TPrinterChoice already holds the catalog.
    void setList(TPrinterList list) { m_list = std::move(list); }
    int freshAsks() const { return m_freshAsks; }

private:
    TPrinterList m_list;
    // Mutable because printerList() is const in the interface and still has to count.
    mutable int m_freshAsks = 0;
};

// Adds the built-in PDF printer behind the CUPS printers and leaves the error empty. With no CUPS
// printers the list therefore holds just the built-in one, which still counts as an answer.
TPrinterList answered(QStringList cupsPrinters, QString defaultName)
{
    return TPrinterList{cupsPrinters << BuiltInPdfPrinterName(), std::move(defaultName), {}};
}

// The built-in printer is listed even now; only the filled third field tells this apart from a
// system that answered with no printers.
TPrinterList down()
{
    return TPrinterList{{BuiltInPdfPrinterName()}, {}, kDown};
}

// The printer the job would go to, or the error text when it would go nowhere.
QString outcome(const TPrinterChoice& choice)
{
    // Only std::runtime_error becomes text; an exception of another kind leaves the function and
    // fails the test.
    try {
        return choice.printerName();
    } catch (const std::runtime_error& error) {
        return QStringLiteral("error: ") + QString::fromStdString(error.what());
    }
}
}   // namespace

// Lets a data table column hold a TPrinterList. The macro specialises a Qt template and so has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TPrinterList)

class TestPrinterLookup : public QObject
{
    Q_OBJECT

private slots:
    void honestChoice_data()
    {
        QTest::addColumn<TPrinterList>("system");
        QTest::addColumn<QStringList>("aliasJobs");   // alias of each job in turn
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<int>("freshAsks");
        const QString refused = QStringLiteral("error: ") + kDown;
        const TPrinterList office = answered({"Office", "QvCapture"}, "Office");
        // The alias is registered with "qvcapture", while the expected name has the system's
        // spelling: names match in any case and the listed one is used.
        QTest::newRow("alias to a CUPS printer") << office << QStringList{"Counter"} << "QvCapture" << 0;
        QTest::newRow("unknown alias, default printer") << office << QStringList{"Nobody"} << "Office" << 0;
        // "Removed printer" is missing from the kept list, so one fresh list is fetched; it is
        // missing there too, and the default printer takes the job.
        QTest::newRow("alias to a printer not in the list asks again")
            << office << QStringList{"Gone"} << "Office" << 1;
        QTest::newRow("no printers at all: built-in")
            << answered({}, "") << QStringList{"Nobody"} << "QvPrint PDF" << 0;
        QTest::newRow("CUPS down, alias to a CUPS printer") << down() << QStringList{"Counter"} << refused << 1;
        // An unknown alias names no printer to look for, so there is nothing to gain from a fresh
        // list and the count stays 0.
        QTest::newRow("CUPS down, unknown alias") << down() << QStringList{"Nobody"} << refused << 0;
        QTest::newRow("CUPS down, alias to the built-in printer") << down() << QStringList{"Pdf"} << "QvPrint PDF" << 0;
        // The first job picks the built-in printer. The second must not inherit it, or a receipt
        // meant for paper would end up in a file; its failed lookup accounts for the one fresh
        // request.
        QTest::newRow("CUPS down, the built-in chosen before, now a CUPS printer")
            << down() << QStringList{"Pdf", "Counter"} << refused << 1;
        QTest::newRow("CUPS down, no job chose yet") << down() << QStringList{} << refused << 0;
    }
    void honestChoice()
    {
        QFETCH(TPrinterList, system);
        QFETCH(QStringList, aliasJobs);
        QFETCH(QString, outcome);
        QFETCH(int, freshAsks);
        // Shared with the choice, so the test can still read the counter after the jobs have been
        // run through.
        const auto printers = std::make_shared<TScriptedPrinters>(system);
        TPrinterChoice choice(printers);
        choice.AddPrinterRelevance(QStringLiteral("Counter"), QStringLiteral("qvcapture"));
        choice.AddPrinterRelevance(QStringLiteral("Gone"), QStringLiteral("Removed printer"));
        choice.AddPrinterRelevance(QStringLiteral("Pdf"), BuiltInPdfPrinterName());
        // All jobs go through the same choice, so what an earlier alias picked is there as the
        // previous printer for the next.
        for (const QString& alias : aliasJobs)
            choice.SetPrinter(alias);
        // The leading colons are needed because the fetched variable has the same name and hides
        // the function.
        QCOMPARE(::outcome(choice), outcome);
        // Read after the name was asked for, so it also proves that printerName() requests no
        // fresh list of its own.
        QCOMPARE(printers->freshAsks(), freshAsks);
    }

    void printerAddedAMomentAgoIsFound()
    {
        // The kept list is from before the printer was added; the fresh one has it.
        class TAddedLater final : public TPrinterCatalog
        {
        public:
            QStringList installedPrinters() const override { return {}; }
            QString defaultPrinter() const override { return {}; }
            TPrinterList printerList(int, bool fresh) const override
            {
                // "New" is only in the fresh list, so it can be found only if the miss in the kept
                // list leads to a second request.
                return fresh ? answered({"Office", "New"}, "Office") : answered({"Office"}, "Office");
            }
        };
        TPrinterChoice choice(std::make_shared<TAddedLater>());
        choice.AddPrinterRelevance(QStringLiteral("Bar"), QStringLiteral("new"));
        choice.SetPrinter(QStringLiteral("Bar"));
        QCOMPARE(choice.printerName(), QStringLiteral("New"));
    }

    // A failed choice must not stick: the same object, given the same alias again, has to look at
    // the system's new answer.
    void chosenAgainOnceCupsIsBack()
    {
        const auto printers = std::make_shared<TScriptedPrinters>(down());
        TPrinterChoice choice(printers);
        choice.AddPrinterRelevance(QStringLiteral("Counter"), QStringLiteral("QvCapture"));
        choice.SetPrinter(QStringLiteral("Counter"));
        QVERIFY(::outcome(choice).startsWith(QLatin1String("error: ")));
        printers->setList(answered({"QvCapture"}, "QvCapture"));
        choice.SetPrinter(QStringLiteral("Counter"));
        QCOMPARE(::outcome(choice), QStringLiteral("QvCapture"));
    }

    // Whole jobs through the job runner with real printing: the built-in printer writes its
    // file, a job that cannot reach its printer answers -1 with the reason.
    void jobResultsWhenCupsIsDown_data()
    {
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QString>("result");
        // The column holds a part of the last log line, not the whole of it; the row for the
        // built-in printer stops at the slash because the file name is not known beforehand.
        QTest::addColumn<QString>("lastLine");   // %1: the PDF folder
        QTest::newRow("to a CUPS printer") << "Counter"
                                           << "-1"
                                           << "127.0.0.1/PrintReceipt: Print error: " + kDown;
        QTest::newRow("to the default printer") << "Nobody"
                                                << "-1"
                                                << "127.0.0.1/PrintReceipt: Print error: " + kDown;
        QTest::newRow("to the built-in printer")
            << "Pdf"
            << "1"
            << "127.0.0.1/PrintReceipt: PrintReceipt task printing completed. File: %1/";
    }
    void jobResultsWhenCupsIsDown()
    {
        QFETCH(QString, alias);
        QFETCH(QString, result);
        QFETCH(QString, lastLine);
        QTemporaryDir pdfFolder;
        QVERIFY(pdfFolder.isValid());
        TKqLanguage english;
        // The expected log lines are the English ones, so the language is set explicitly.
        english.ChangeToEnglish();
        TJobEngines engines;
        engines.Initialize();
        // Replaces the system's catalog before a job runs, so the result does not depend on
        // whether the test machine has CUPS.
        engines.receiptHelper.printerChoice().setCatalog(std::make_shared<TScriptedPrinters>(down()));
        engines.doAddPrinterRelevance(QStringLiteral("Counter"), QStringLiteral("QvCapture"));
        engines.doAddPrinterRelevance(QStringLiteral("Pdf"), BuiltInPdfPrinterName());
        // The PDF goes to a temporary folder that is new for each row, so the files counted below
        // can only come from this job.
        engines.setPrintSettings(TPrintSettings{pdfFolder.path()});
        QStringList lines;
        const QString code = resultText(RunPrintJob(
            engines, QStringLiteral("127.0.0.1"), QStringLiteral("PrintReceipt"),
            QStringLiteral("QvPrintPaper|%1|Custom|80|60|1&label|5|4|70|8|Arial|12|#000000||1|1|Order 7").arg(alias),
            english, [&](const QString& line) { lines << line; }));
        QCOMPARE(code, result);
        // QString::arg() warns when the text has no place marker, so only the row with the folder
        // goes through it.
        const QString expected = lastLine.contains(QLatin1String("%1")) ? lastLine.arg(pdfFolder.path()) : lastLine;
        QVERIFY2(lines.last().contains(expected), qPrintable(lines.join(QLatin1Char('\n'))));
        // Success has to leave exactly one PDF, and its path has to end the last log line. A
        // refused job must leave none, not even as a fallback.
        const QStringList written = QDir(pdfFolder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        QCOMPARE(written.size(), result == QLatin1String("1") ? 1 : 0);
        if (result == QLatin1String("1"))
            QVERIFY(lines.last().endsWith(QDir(pdfFolder.path()).filePath(written.at(0))));
    }
};

QTEST_MAIN(TestPrinterLookup)
#include "tst_printer_lookup.moc"
