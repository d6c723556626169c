// Output without a printer: QvPrint --render to PDF and PNG, and the built-in PDF printer.
#include "format/JobText.h"
#include "service/core/ServiceConfig.h"
#include "service/engines/PageRenderer.h"
#include "service/engines/PrinterChoice.h"
#include "service/engines/TPrintReceiptHelper.h"
#include "tests/engines/EngineTestSupport.h"
#include "tests/engines/PrintedOutput.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

using namespace enginetest;

namespace {
// What one run of the program left behind. A default TRun means the program did not start or did
// not finish in time.
struct TRun
{
    // Real runs in these tests end with 0, 1 or 2, so the -1 of an unfinished run fails each
    // comparison made with it.
    int exitCode = -1;
    QString out;
    QString err;
    // The lines of err that begin with '['. Tests count log entries here and look in err for the
    // full text.
    QStringList errLines;
};
}   // namespace

// The tests take two routes. Most write a job file, start QvPrint through render() and judge its
// standard output, exit code, log and output file. The built-in printer tests drive
// TPrintReceiptHelper inside this process, where the printer list and the folder can be set
// directly. pngIsGreyOnlyWithoutColour uses both and compares the program's picture with one
// rendered here.
class TestRenderOutput : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests and data rows, and deleted with its contents when the test object goes.
    // Names such as job.txt and grey.png are reused, so a later row overwrites the file of an
    // earlier one.
    QTemporaryDir dir;

    // Stores the text as UTF-8 and returns the full path. An existing file of that name is emptied
    // first, so no tail of a longer job remains.
    QString writeJob(const QString& name, const QString& text)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        // QVERIFY returns without a value, which a function returning QString does not allow.
        // Inside the lambda it compiles: the failure is recorded, but only the lambda is left.
        [&] { QVERIFY(file.open(QIODevice::WriteOnly)); }();
        file.write(text.toUtf8());
        // The QFile closes as the function returns, so the text is on disk before the caller can
        // start the program on it.
        return path;
    }

    // Runs the real program without display and without printers' help.
    TRun render(const QStringList& arguments)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The child inherits this process's environment. A display, or a platform plugin chosen
        // for the test run, would hide a program that cannot start without them, so all three
        // variables are taken out.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // Points the CUPS client at a socket that no test creates, so printers installed on the
        // machine cannot influence the result.
        env.insert(QStringLiteral("CUPS_SERVER"), dir.filePath(QStringLiteral("no-scheduler.sock")));
        // Keeps the child away from the user's own settings. The insert also replaces any value
        // set with qputenv in this process.
        env.insert(QStringLiteral("QVPRINT_CONFIG_DIR"), dir.filePath(QStringLiteral("config")));
        process.setProcessEnvironment(env);
        // "--render" is put in front here, so callers pass just the document, the job file, the
        // output file and any options.
        process.start(QStringLiteral(QV_BINARY_DIR "/service/QvPrint"),
                      QStringList{QStringLiteral("--render")} + arguments);
        TRun run;
        // False after a minute, and also when the program could not be started. The untouched TRun
        // is returned, and the QProcess destructor kills a child that is still running.
        if (!process.waitForFinished(60000))
            return run;
        run.exitCode = process.exitCode();
        // QProcess collects both channels while it waits, so a long log cannot block the child on
        // a full pipe.
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        // Plain messages such as "QvPrint: OUTFILE must end in ..." do not start with '[' and are
        // left out of the count.
        for (const QString& line : run.err.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1Char('[')))
                run.errLines << line;
        return run;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // A failure in initTestCase stops the whole test run, so a program that was not built
        // shows up once here and not as a puzzling -1 in each test.
        QVERIFY(QFile::exists(QStringLiteral(QV_BINARY_DIR "/service/QvPrint")));
    }

    void rendersBothExamples_data()
    {
        // The document names and file endings are spelled in mixed case on purpose of the check:
        // "printreceipt", "PRINTTICKET" and "ticket.PDF" must be taken like the usual spellings.
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("outFile");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("symbols");
        // decodeAll reports a symbol as its type, a colon and its content. The whole list is
        // compared, so the order counts and an extra symbol fails too.
        const QStringList receiptSymbols{"Code128:ABC-123", "QRCode:ORDER-1024"};
        QTest::newRow("receipt pdf") << "PrintReceipt" << kReceiptJob << "receipt.pdf" << QStringList{"Order 1024"}
                                     << receiptSymbols;
        // Text can be read back from a PDF only, so the PNG rows expect none and rely on the
        // symbols and the page size.
        QTest::newRow("receipt png") << "printreceipt" << kReceiptJob << "receipt.png" << QStringList{}
                                     << receiptSymbols;
        QTest::newRow("ticket pdf") << "PrintTicket" << kTicketJob << "ticket.PDF"
                                    << QStringList{"Table 7", "Noodles", "x2", "Scan:", "Thank you"}
                                    << QStringList{"QRCode:ORDER-1024"};
        QTest::newRow("ticket png") << "PRINTTICKET" << kTicketJob << "ticket.png" << QStringList{}
                                    << QStringList{"QRCode:ORDER-1024"};
        // Checks that Chinese text and font names survive the way from the UTF-8 job file to text
        // that can be extracted from the PDF. The page has no symbol, so decodeAll must find
        // nothing.
        QTest::newRow("chinese receipt pdf")
            << "PrintReceipt"
            << "QvPrintPaper|x|Custom|60|20|1&label|2|2|0|0|宋体|12|#000000||1|0|牛肉面 "
               "两碗&label|2|10|0|0|微软雅黑|10||||0|谢谢惠顾"
            << "chinese.pdf" << QStringList{"牛肉面 两碗", "谢谢惠顾"} << QStringList{};
    }
    void rendersBothExamples()
    {
        QFETCH(QString, document);
        QFETCH(QString, job);
        QFETCH(QString, outFile);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, symbols);
        const QString out = dir.filePath(outFile);
        const TRun run = render({document, writeJob(outFile + QStringLiteral(".txt"), job), out});
        // Standard output carries the result code and a line break and nothing else; the log goes
        // to standard error.
        QCOMPARE(run.out, QStringLiteral("1\n"));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.errLines.size(), 4);   // start, PrintFormat, PrintValue, completed
        QVERIFY(run.errLines.last().endsWith(QLatin1String("task printing completed.")));
        const bool ticket = document.compare(QLatin1String("PrintTicket"), Qt::CaseInsensitive) == 0;
        // The page size in mm that the job's header asks for. The 0 for the ticket is a
        // placeholder: its height is not compared.
        const QSizeF size =
            ticket ? QSizeF(58, 0) : (outFile.startsWith(QLatin1String("chinese")) ? QSizeF(60, 20) : QSizeF(80, 60));
        QImage page;
        if (outFile.endsWith(QLatin1String(".png"))) {
            page = QImage(out);
            // 80 mm gives 80 / 25.4 * 203 = 639.4, so 639 dots, and the ticket's 58 mm gives
            // 463.5, so 464. The receipt's 60 mm height becomes 480.
            QCOMPARE(page.width(), qRound(size.width() / 25.4 * 203));   // --dpi defaults to 203
            if (!ticket)
                QCOMPARE(page.height(), qRound(size.height() / 25.4 * 203));
        } else {
            // For example 80 mm is 226.8 points; a page of 227 points measures 80.08 mm, well
            // inside the 0.2 mm allowed.
            const QSizeF printedSize = printed::pageSizeMm(out);
            // PDF pages come in whole points: within half a point (0.18 mm) of the paper.
            QVERIFY(qAbs(printedSize.width() - size.width()) < 0.2);
            if (!ticket)
                QVERIFY(qAbs(printedSize.height() - size.height()) < 0.2);
            const QString text = printed::text(out);
            for (const QString& expected : texts)
                QVERIFY2(text.contains(expected), qPrintable(text));
            // Turns the PDF page into a picture, so one decoder can check both output types.
            page = printed::rasterise(out, 300);
        }
        // Reading the symbols back proves more than their presence: a barcode with distorted bars
        // would look right but not decode.
        QCOMPARE(decodeAll(page), symbols);
    }

    // A page without colour is written as 8-bit grey, one with colour as RGB; either way every
    // pixel reads back as the page rendered in this process.
    void pngIsGreyOnlyWithoutColour_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<bool>("grey");
        QTest::newRow("grey page") << kReceiptJob << true;
        // Grey means equal red, green and blue, not just black and white. Each colour in this job,
        // such as #808080 or C0C0C0, has three equal parts.
        QTest::newRow("grey text on a grey background")
            << "QvPrintPaper|x|Custom|60|30|1&label|2|2|50|0|Arial|12|#808080|#E0E0E0||0|Grey on grey, wrapped "
               "over lines&rectangle|2|20|20|5|C0C0C0|2|404040"
            << true;
        QTest::newRow("colour page")
            << "QvPrintPaper|x|Custom|60|30|1&label|2|2|0|0|Arial|12|#FF0000|||0|Red&qrcode|30|2|3|#000080|#FFFFFF|"
               "BLUE"
            << false;
        // A single thin line is enough to require RGB; writing this page as grey would lose its
        // green.
        QTest::newRow("one coloured line") << "QvPrintPaper|x|Custom|40|20|1&horizontalline|2|10|30|1|#00A000" << false;
    }
    void pngIsGreyOnlyWithoutColour()
    {
        QFETCH(QString, job);
        QFETCH(bool, grey);
        const QString out = dir.filePath(QStringLiteral("grey.png"));
        const TRun run = render({"PrintReceipt", writeJob(QStringLiteral("grey.txt"), job), out});
        QCOMPARE(run.out, QStringLiteral("1\n"));
        const QImage written(out);
        // The format Qt picks on loading shows how the file was stored: an 8-bit grey PNG loads as
        // Grayscale8, an RGB one without alpha as RGB32.
        QCOMPARE(written.format(), grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);

        // The reference picture: the same job is laid out by an engine in this process and
        // rendered without going through a PNG file.
        TPrintReceiptHelper engine;
        engine.Initialize();
        // An empty printer list with no default, so the reference does not depend on the machine.
        engine.printerChoice().setCatalog(fakePrinters({}, {}));
        const TJobParts parts = SplitJobText(job);
        QCOMPARE(engine.AddPrintFormat(parts.PrintFormat), QStringLiteral("1"));
        QCOMPARE(engine.AddPrintValue(parts.PrintValue), QStringLiteral("1"));
        // Must be the resolution the program uses when --dpi is not given, or the two pictures
        // would differ in size.
        const QImage expected = RenderPageImage(engine.page(), 203);
        // QImage compares formats as well as pixels, so a grey file has to be converted before it
        // can equal the reference.
        QCOMPARE(written.convertToFormat(QImage::Format_RGB32), expected);
        // The comparison of two QImages does not cover their resolution, which decides the printed
        // size, so it is checked separately.
        QCOMPARE(written.dotsPerMeterX(), expected.dotsPerMeterX());
    }

    // A job file saved by an editor ends with a line break that is not part of the job.
    void finalLineBreakOfTheFileIsNotPartOfTheJob_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("LF") << "\n";
        QTest::newRow("CRLF") << "\r\n";
        QTest::newRow("CR") << "\r";
    }
    void finalLineBreakOfTheFileIsNotPartOfTheJob()
    {
        QFETCH(QString, ending);
        // The job text itself ends with "Thank you", so the ending is the last thing in the file.
        const QString job = kTicketJob + ending;
        const TRun run = render(
            {"PrintTicket", writeJob(QStringLiteral("ending.txt"), job), dir.filePath(QStringLiteral("ending.png"))});
        QCOMPARE(run.out, QStringLiteral("1\n"));
        QCOMPARE(run.errLines.size(), 4);
        // The log repeats the job's values. The '[' of the next entry must follow after exactly
        // one line break; a break kept from the file would stand between them.
        QVERIFY2(run.err.contains(QLatin1String("|||Thank you\n[")), qPrintable(run.err));
    }

    void resultCodesAndExitStatus_data()
    {
        QTest::addColumn<QStringList>("arguments");   // JOB stands for the job file
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("out");
        QTest::addColumn<int>("exitCode");
        // Two kinds of failure are told apart. A job that was read but rejected prints its
        // negative code and exits with 1, while a wrong argument or an unreadable file prints
        // nothing to standard output and exits with 2.
        QTest::newRow("items rejected") << QStringList{"PrintReceipt", "JOB", "x.pdf"}
                                        << "QvPrintPaper|a|A4|0|0|1&label|1"
                                        << "-3\n"
                                        << 1;
        QTest::newRow("header rejected") << QStringList{"PrintTicket", "JOB", "x.png"}
                                         << "QvPrintPaperX|a|58|1|1|1|1|1&label|Arial|9||||x"
                                         << "-2\n"
                                         << 1;
        QTest::newRow("no header") << QStringList{"PrintTicket", "JOB", "x.png"} << "label|Arial|9||||x"
                                   << "-1\n"
                                   << 1;
        QTest::newRow("dpi 300") << QStringList{"PrintReceipt", "JOB", "x.png", "--dpi", "300"} << kReceiptJob << "1\n"
                                 << 0;
        QTest::newRow("unknown document") << QStringList{"Version", "JOB", "x.pdf"} << kReceiptJob << "" << 2;
        QTest::newRow("unknown output type") << QStringList{"PrintReceipt", "JOB", "x.jpg"} << kReceiptJob << "" << 2;
        // An absolute path matches neither replacement in the test, so the program gets it as it
        // stands. The job column is filled but not used by the program.
        QTest::newRow("missing job file")
            << QStringList{"PrintReceipt", "/nonexistent/job.txt", "x.pdf"} << kReceiptJob << "" << 2;
    }
    void resultCodesAndExitStatus()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, job);
        QFETCH(QString, out);
        QFETCH(int, exitCode);
        const QString jobFile = writeJob(QStringLiteral("job.txt"), job);
        // The rows are built without knowing the temporary folder, so the names are turned into
        // real paths here. "x." covers x.pdf, x.png and x.jpg; options and document names pass
        // unchanged.
        for (QString& argument : arguments) {
            if (argument == QLatin1String("JOB"))
                argument = jobFile;
            else if (argument.startsWith(QLatin1String("x.")))
                argument = dir.filePath(argument);
        }
        const TRun run = render(arguments);
        QCOMPARE(run.out, out);
        QCOMPARE(run.exitCode, exitCode);
        // Only the dpi row contains "300". Its 80 mm page must be 945 dots wide, against 639 at
        // the default, which shows that the option reached the renderer.
        if (arguments.contains(QLatin1String("300")))
            QCOMPARE(QImage(dir.filePath(QStringLiteral("x.png"))).width(), qRound(80 / 25.4 * 300));
    }

    // The refusal names every output type --render writes.
    void unknownOutputTypeNamesTheTypes()
    {
        // The output name is passed bare, without the temporary folder, because the message has to
        // repeat it as given.
        const TRun run =
            render({QStringLiteral("PrintReceipt"), writeJob(QStringLiteral("job.txt"), kReceiptJob), "x.jpg"});
        QCOMPARE(run.exitCode, 2);
        // Splitting first makes this a comparison of a whole line: any text before or after the
        // message on that line fails the test.
        QVERIFY2(run.err.split(QLatin1Char('\n'))
                     .contains(QStringLiteral("QvPrint: OUTFILE must end in .pdf, .png, .escpos, .zpl or .tspl: x.jpg")),
                 qPrintable(run.err));
    }

    void builtInPdfPrinter()
    {
        // The folder comes from config.ini, read as the worker reads it, and is created when missing.
        const QString configDir = dir.filePath(QStringLiteral("builtin-config"));
        QVERIFY(QDir().mkpath(configDir));
        // Has a space in it and two levels that do not exist yet.
        const QString outFolder = dir.filePath(QStringLiteral("pdf out/today"));
        QFile config(configDir + QStringLiteral("/config.ini"));
        QVERIFY(config.open(QIODevice::WriteOnly));
        // The file starts with a UTF-8 byte order mark, uses CRLF and has another section first.
        // The folder must be found in spite of all three.
        config.write("\xEF\xBB\xBF[Main]\r\nServerPort=8918\r\n[Output]\r\nPdfOutputDir=" + outFolder.toUtf8() +
                     "\r\n");
        // Writes out the buffered text; ReadPdfOutputDir opens the file by itself and would
        // otherwise find it incomplete.
        config.close();
        qputenv("QVPRINT_CONFIG_DIR", configDir.toUtf8());
        QCOMPARE(ReadPdfOutputDir(), outFolder);

        TPrintReceiptHelper engine;
        engine.Initialize();
        // The engine learns the folder from these settings, so the value read from config.ini is
        // handed over here.
        engine.printerChoice().setPrintSettings(TPrintSettings{ReadPdfOutputDir()});
        // No system default and nothing chosen: the built-in printer takes the job.
        engine.printerChoice().setCatalog(fakePrinters({BuiltInPdfPrinterName()}, QString()));
        // With 2 as the last header field the A5 page lies on its side, which is why 210 x 148 mm
        // is expected below.
        QCOMPARE(engine.AddPrintFormat(QStringLiteral("QvPrintPaper|Anything|A5|0|0|2")), QStringLiteral("1"));
        QCOMPARE(engine.AddPrintValue(QStringLiteral("label|10|10|0|0|Arial|20||||0|Built in")), QStringLiteral("1"));
        // The same job is printed twice without being entered again. The second file must not
        // replace the first, so two PDFs are expected.
        engine.Print();
        engine.Print();
        const QString first = engine.lastPrinted();
        QVERIFY2(first.startsWith(outFolder + QLatin1Char('/')), qPrintable(first));
        QCOMPARE(QDir(outFolder).entryList({QStringLiteral("*.pdf")}).size(), 2);   // one file per job
        QVERIFY(printed::near(printed::pageSizeMm(first), QSizeF(210, 148), 0.2));
        QVERIFY(printed::text(first).contains(QLatin1String("Built in")));
        QCOMPARE(printed::title(first), QStringLiteral("QvPrint PrintReceipt"));

        // An alias may name it like any printer.
        engine.printerChoice().setCatalog(
            fakePrinters({QStringLiteral("Office"), BuiltInPdfPrinterName()}, QStringLiteral("Office")));
        // Office is now the system default, so only the alias can lead to the PDF printer. Alias
        // and printer name are both given in another case, yet printerName() must return the
        // printer's own spelling.
        engine.AddPrinterRelevance(QStringLiteral("Archive"), QStringLiteral("qvprint pdf"));
        engine.SetPrinter(QStringLiteral("archive"));
        QCOMPARE(engine.printerChoice().printerName(), BuiltInPdfPrinterName());
        // The variable belongs to the whole process, so it is removed before the next test sets
        // its own.
        qunsetenv("QVPRINT_CONFIG_DIR");
    }

    // The printing layer writes where it is told and never looks into config.ini itself.
    void builtInPdfPrinterTakesTheFolderHandedIn()
    {
        const QString configDir = dir.filePath(QStringLiteral("handed-in-config"));
        QVERIFY(QDir().mkpath(configDir));
        // A decoy: config.ini names this folder, and the test ends by checking that it was not
        // created.
        const QString configFolder = dir.filePath(QStringLiteral("folder of config.ini"));
        QFile config(configDir + QStringLiteral("/config.ini"));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("[Output]\r\nPdfOutputDir=" + configFolder.toUtf8() + "\r\n");
        config.close();
        qputenv("QVPRINT_CONFIG_DIR", configDir.toUtf8());

        TPrintReceiptHelper engine;
        engine.Initialize();
        // setPrintSettings is left out on purpose of the first Print, which has to be refused.
        engine.printerChoice().setCatalog(fakePrinters({BuiltInPdfPrinterName()}, QString()));
        QCOMPARE(engine.AddPrintFormat(QStringLiteral("QvPrintPaper|Anything|A6|0|0|1")), QStringLiteral("1"));
        QCOMPARE(engine.AddPrintValue(QStringLiteral("label|10|10|0|0|Arial|20||||0|Handed in")), QStringLiteral("1"));

        // Nothing handed in: refused, with a message that names the printer.
        QString refusal;
        // If Print throws nothing, refusal stays empty and the comparison below fails.
        try {
            engine.Print();
        } catch (const std::runtime_error& error) {
            refusal = QString::fromUtf8(error.what());
        }
        QCOMPARE(refusal, QStringLiteral("No folder is set for the printer \"QvPrint PDF\""));

        // The detour through ".." must be resolved: the printed path has to start with the plain
        // "handed in/".
        const QString handedIn = dir.filePath(QStringLiteral("handed in/../handed in"));
        engine.printerChoice().setPrintSettings(TPrintSettings{handedIn});
        // The refused attempt must not have used up the job, as the same page is printed now
        // without being entered again.
        engine.Print();
        QVERIFY2(engine.lastPrinted().startsWith(dir.filePath(QStringLiteral("handed in/"))),
                 qPrintable(engine.lastPrinted()));
        QVERIFY(printed::text(engine.lastPrinted()).contains(QLatin1String("Handed in")));
        QVERIFY(!QFileInfo::exists(configFolder));
        qunsetenv("QVPRINT_CONFIG_DIR");
    }
};

// Creates the Qt application that fonts and pictures need, then runs the slots. The .moc include
// after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestRenderOutput)
#include "tst_render_output.moc"
