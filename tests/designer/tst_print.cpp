// File ▸ Print…: the design through the real headless QvPrint over a real WebSocket, or, with no
// service on the port, laid out and printed by the designer itself with the service's aliases and
// printer settings; every job ends in the CUPS capture queue.
#include "designer/gui/DesignPrinter.h"
#include "designer/gui/Languages.h"
#include "designer/gui/MainMenus.h"
#include "designer/gui/PageRendering.h"
#include "service/core/AppPaths.h"
#include "tests/designer/DesignerFixture.h"
#include "tests/server/HeadlessService.h"
#include "tests/server/ServerTestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

#include <optional>

namespace {

// QV_BINARY_DIR is a string literal set by the build, joined to the rest by the preprocessor.
const QString kQvPrint = QStringLiteral(QV_BINARY_DIR "/service/QvPrint");
const QString kCaptureFolder = QStringLiteral("/var/spool/qvcapture");

// A label with a text no other test prints, on a 60 × 40 mm page, for the alias Counter.
QString LabelJob(const QString& text, const QString& paperWidth = QStringLiteral("60"))
{
    // The text passes through the design model and is exported again, so the job has the form the
    // designer itself sends. The width stays a string and is filled in together with the text in
    // one arg call, so a percent sign in the text is not taken for a placeholder.
    DesignModel design;
    design.importText(QStringLiteral("QvPrintPaper|Counter|Custom|%1|40|1&label|2|4|56|8|Arial|10|#000000||1|1|%2")
                          .arg(paperWidth, text));
    return DesignJobText(design.state());
}

QString UniqueText()
{
    // Id128 is the UUID as plain hex digits without braces or dashes; the first 8 give a text such
    // as DP-3F09A1BC, which is then searched for in the shared queue.
    return QStringLiteral("DP-") + QUuid::createUuid().toString(QUuid::Id128).left(8).toUpper();
}

DesignPrintOutcome PrintAndWait(DesignPrinter& printer, const QString& job)
{
    // Connected before print() is called, so an outcome reported at once is not missed. The
    // connection lasts as long as the printer and writes to this call's own variable: use one
    // printer for one call, as the tests here do.
    std::optional<DesignPrintOutcome> outcome;
    QObject::connect(&printer, &DesignPrinter::finished, [&](const DesignPrintOutcome& o) { outcome = o; });
    // A job that was not started and one that did not finish within 90 seconds both give a
    // default-made outcome, which leaves it to the caller's comparisons to fail.
    if (!printer.print(job))
        return {};
    if (!QTest::qWaitFor([&] { return outcome.has_value(); }, 90000))
        return {};
    return *outcome;
}

// The raw bytes of capture-queue jobs since a moment that contain every one of parts.
bool WaitForCapturedBytes(const QDateTime& since, const QList<QByteArray>& parts, QByteArray* found)
{
    // The folder is searched again and again for up to 30 seconds, because the job reaches the
    // queue some time after printing has reported its end.
    return QTest::qWaitFor(
        [&] {
            for (const QFileInfo& file : QDir(kCaptureFolder).entryInfoList({"job-*.prn"}, QDir::Files)) {
                if (file.lastModified() < since)
                    continue;
                // A file that cannot be opened is passed over, not treated as a failure; the next
                // round tries it again.
                QFile job(file.filePath());
                if (!job.open(QIODevice::ReadOnly))
                    continue;
                const QByteArray bytes = job.readAll();
                // All parts have to be in the same job. A file that is still being written lacks
                // some of them and simply matches in a later round.
                if (std::all_of(parts.begin(), parts.end(), [&](const QByteArray& p) { return bytes.contains(p); })) {
                    *found = bytes;
                    return true;
                }
            }
            return false;
        },
        30000);
}

// A config folder of the test's own: printer.ini with the aliases, config.ini naming a port no
// service listens on (unless one is started there) and the extra lines.
struct ServiceFolder
{
    // Removed together with this object, so the ServiceFolder has to live as long as the printer
    // that reads its settings.
    QTemporaryDir dir;
    // Picked before the constructor's body runs, which writes it into config.ini. Tests use it
    // again for the port named in the messages.
    quint16 port = FreePort();

    explicit ServiceFolder(const QByteArray& extraConfig = {},
                           const QByteArray& printers = "Counter=QvCapture\r\nDesk=QvPrint PDF\r\n")
    {
        QFile printerIni(dir.filePath("printer.ini"));
        if (printerIni.open(QIODevice::WriteOnly))
            printerIni.write(printers);
        QFile config(dir.filePath("config.ini"));
        // The extra lines land behind the [Output] section, so they have to begin with a section
        // header of their own. Both files are closed, and so written out, when the constructor
        // ends.
        if (config.open(QIODevice::WriteOnly))
            config.write(QStringLiteral("[Main]\r\nServerPort=%1\r\n[Output]\r\nPdfOutputDir=%2\r\n")
                             .arg(port)
                             .arg(dir.filePath("pdf"))
                             .toUtf8() +
                         extraConfig);
    }
};

// Darkness and speed no other test uses, so that the label found in the shared queue is ours.
const QByteArray kZplSection = "[Printer:QvCapture]\r\nLanguage=zpl\r\nDarkness=27\r\nSpeed=3\r\n";

}   // namespace

class TestPrint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void throughTheRunningService();
    void byTheDesignerItself_data();
    void byTheDesignerItself();
    void refusedJobs_data();
    void refusedJobs();
    void printCommandOfTheWindow();
};

void TestPrint::initTestCase()
{
    // A skip in initTestCase skips every test of the class, so a machine without the program or
    // the queue reports no failures.
    if (!QFile::exists(kQvPrint))
        QSKIP("QvPrint is not built");
    QProcess lpstat;
    // Asks CUPS for this one queue; an exit code other than 0 means that it does not know it.
    lpstat.start(QStringLiteral("lpstat"), {"-v", "QvCapture"});
    lpstat.waitForFinished(10000);
    if (lpstat.exitCode() != 0)
        QSKIP("the CUPS queue QvCapture is missing: run ./scripts/cups-setup.sh");
}

void TestPrint::init()
{
    // The tests compare whole English messages, so the language is set before each of them.
    Languages::setCurrent(Language::English);
}

void TestPrint::throughTheRunningService()
{
    HeadlessService service({"Counter=QvCapture"});
    const quint16 port = FreePort();
    service.writeConfigIni(QStringLiteral("[Main]\r\nServerPort=%1\r\n[Queue]\r\nJobGapMs=0\r\n").arg(port).toUtf8());
    service.start({});
    // The service prints its port in brackets once it is up. Without this wait the designer might
    // find nobody on the port and print the job itself, and the route below would be wrong.
    QVERIFY2(service.waitForOutput(QStringLiteral("[%1]").arg(port)),
             qPrintable(service.output() + service.errorOutput()));

    const QString text = UniqueText();
    // Two seconds are allowed for file times that are coarser than the clock. An older job let in
    // by this does no harm, since the text is unique.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    DesignPrinter printer(service.configDir());
    // The port comes from the config.ini in the folder handed to the printer, the same file the
    // service was started with.
    QCOMPARE(printer.serverPort(), int(port));
    const DesignPrintOutcome outcome = PrintAndWait(printer, LabelJob(text));
    QCOMPARE(outcome.route, DesignPrintOutcome::Route::Service);
    QCOMPARE(outcome.result, QStringLiteral("1"));
    QVERIFY(outcome.logLines.isEmpty());
    QVERIFY2(WaitForCapturedText(before, text), "the job did not reach the capture queue");
    // The service's own log shows the job: it was the service that printed it.
    QVERIFY2(service.waitForOutput(text), qPrintable(service.output()));
    QCOMPARE(DesignPrintMessage(outcome, QStringLiteral("Counter")),
             QStringLiteral("Printed to “Counter” through the running service (port %1).").arg(port));
}

void TestPrint::byTheDesignerItself_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<bool>("zpl");
    // The first row adds no printer section, so the alias leads to the queue's ordinary driver;
    // the second makes the same queue a zpl printer.
    QTest::newRow("PDF through the queue's driver") << QByteArray() << false;
    QTest::newRow("zpl printer section") << kZplSection << true;
}

void TestPrint::byTheDesignerItself()
{
    QFETCH(QByteArray, config);
    QFETCH(bool, zpl);
    ServiceFolder folder(config);
    const QString text = UniqueText();
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    DesignPrinter printer(folder.dir.path());
    const DesignPrintOutcome outcome = PrintAndWait(printer, LabelJob(text));
    // No service was started on the folder's port, so the designer has to do the work, with the
    // alias and settings from that folder.
    QCOMPARE(outcome.route, DesignPrintOutcome::Route::Designer);
    QCOMPARE(outcome.port, int(folder.port));
    QVERIFY2(outcome.printed(), qPrintable(outcome.result + '\n' + outcome.logLines.join('\n')));
    if (zpl) {
        QByteArray label;
        // The label goes out as a picture (^GFA), so its text cannot be searched for in the bytes.
        // Darkness=27 and Speed=3 from the section turn up as ~SD27 and ^PR3 and identify the job
        // instead.
        QVERIFY2(WaitForCapturedBytes(before, {"~SD27", "^PR3"}, &label), "no label reached the capture queue");
        // The darkness command may stand in front of the ^XA that opens the label, so both
        // beginnings are accepted.
        QVERIFY2(label.startsWith("~SD") || label.startsWith("^XA"), label.left(40).constData());
        QVERIFY(label.contains("^GFA") && label.trimmed().endsWith("^XZ"));
    } else {
        QVERIFY2(WaitForCapturedText(before, text), "the job did not reach the capture queue");
    }
    QCOMPARE(DesignPrintMessage(outcome, QStringLiteral("Counter")),
             QStringLiteral("Printed to “Counter” by the designer itself: no service answered on port %1.")
                 .arg(folder.port));
}

void TestPrint::refusedJobs_data()
{
    QTest::addColumn<bool>("serviceRuns");
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("engineLine");   // the engine's line saying why follows the message
    // Written out by hand and not through the design model, so that the word wide reaches the
    // printer in place of a width in millimetres.
    const QString badWidth =
        QStringLiteral("QvPrintPaper|Counter|Custom|wide|40|1&label|5|4|50|8|Arial|12|#000000||1|1|x");
    // The messages keep %1 for the port, which is only known once the test has made its folder.
    const QString header = QStringLiteral("-2 The paper header was refused.");
    QTest::newRow("header, by the service")
        << true << QByteArray() << badWidth << "-2"
        << "Not printed to “Counter” through the running service (port %1): " + header << false;
    QTest::newRow("header, by the designer")
        << false << QByteArray() << badWidth << "-2"
        << "Not printed to “Counter” by the designer itself (no service answered on port %1): " + header << true;
    // The zpl printer's label is narrower than the paper: refused, never clipped.
    QTest::newRow("paper wider than the label")
        << false << kZplSection + "LabelWidthMm=50\r\n"
        << LabelJob(QStringLiteral("wide"), QStringLiteral("60")) << "-2"
        << "Not printed to “Counter” by the designer itself (no service answered on port %1): " + header << true;
    // A design without items: the engine has nothing to add to the code's meaning.
    QTest::newRow("no items") << false << QByteArray() << QStringLiteral("QvPrintPaper|Counter|Custom|60|40|1") << "-1"
                              << "Not printed to “Counter” by the designer itself (no service answered on port %1): "
                                 "-1 Nothing printed: a part of the job was empty, or printing failed."
                              << false;
}

void TestPrint::refusedJobs()
{
    QFETCH(bool, serviceRuns);
    QFETCH(QByteArray, config);
    QFETCH(QString, job);
    QFETCH(QString, result);
    QFETCH(QString, message);
    QFETCH(bool, engineLine);
    // The row's config comes first, so a last line such as LabelWidthMm=50 still belongs to the
    // printer's section; [Queue] then opens a new one.
    ServiceFolder folder(config + "[Queue]\r\nJobGapMs=0\r\n");
    HeadlessService service({"Counter=QvCapture"});
    if (serviceRuns) {
        // The service gets the folder's port, so the expected message can be filled in the same
        // way for both routes.
        service.writeConfigIni(QStringLiteral("[Main]\r\nServerPort=%1\r\n").arg(folder.port).toUtf8() + config);
        service.start({});
        QVERIFY2(service.waitForOutput(QStringLiteral("[%1]").arg(folder.port)), qPrintable(service.errorOutput()));
    }
    DesignPrinter printer(serviceRuns ? service.configDir() : folder.dir.path());
    const DesignPrintOutcome outcome = PrintAndWait(printer, job);
    QCOMPARE(outcome.route, serviceRuns ? DesignPrintOutcome::Route::Service : DesignPrintOutcome::Route::Designer);
    QCOMPARE(outcome.result, result);
    const QString shown = DesignPrintMessage(outcome, QStringLiteral("Counter"));
    // The beginning is checked for all rows. After that the message either ends there, or goes on
    // with an empty line and the last line of the log.
    QVERIFY2(shown.startsWith(message.arg(folder.port)), qPrintable(shown));
    if (!engineLine) {
        QCOMPARE(shown, message.arg(folder.port));
    } else {
        // The engine's own line, which names what it refused, follows.
        QVERIFY(!outcome.logLines.isEmpty());
        QVERIFY2(shown.endsWith(QStringLiteral("\n\n") + outcome.logLines.last()), qPrintable(shown));
        // The last line has to give the reason for the refusal and not just repeat the job's text.
        QVERIFY2(!outcome.logLines.last().contains(QStringLiteral("PrintValue=")), qPrintable(shown));
    }
}

// Ctrl+P, the alias asked with the printer it leads to, the design left as it was, the message.
void TestPrint::printCommandOfTheWindow()
{
    ServiceFolder folder(kZplSection);
    // Stands from before the window is made until its printing has ended, so that the window works
    // with this folder's aliases and port.
    SetConfigDirOverride(folder.dir.path());
    DesignerFixture fx;
    TForm1 form;
    form.ImportTemplateText(LabelJob(QStringLiteral("Desk")));
    // The design names Counter and the print goes to Desk; comparing with this text at the end
    // shows that the choice in the dialog does not change the design.
    const QString before = form.model().exportText();
    QAction* print = form.findChild<QAction*>(QStringLiteral("actPrint"));
    QVERIFY(print);
    QVERIFY(print->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+P"))));

    QStringList aliases;
    QString counterPrinter;
    // The handler has to be in place before the action is triggered, because the dialog opens from
    // there.
    fx.okOn(QStringLiteral("dlgPrint"), [&](QDialog& dialog) {
        auto* box = dialog.findChild<QComboBox*>(QStringLiteral("cmbPrintAlias"));
        auto* printer = dialog.findChild<QLabel*>(QStringLiteral("lblPrintPrinter"));
        for (int i = 0; i < box->count(); ++i)
            aliases << box->itemText(i);
        // Read before another alias is chosen, so it is the printer shown for the design's own
        // alias, Counter.
        counterPrinter = printer->text();
        box->setCurrentText(QStringLiteral("Desk"));
    });
    print->trigger();
    // The command stays disabled while a job is under way and is enabled again by the time its
    // message has appeared.
    QVERIFY(!print->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!fx.boxes.isEmpty(), 60000);
    // Cleared ahead of the comparisons, since a failed one returns from the test at once.
    SetConfigDirOverride(QString());

    QCOMPARE(aliases, (QStringList{"Counter", "Desk"}));
    QCOMPARE(counterPrinter, QStringLiteral("Printer: QvCapture (zpl)"));
    QCOMPARE(
        fx.boxes.first().text,
        QStringLiteral("Printed to “Desk” by the designer itself: no service answered on port %1.").arg(folder.port));
    QCOMPARE(fx.boxes.first().icon, MessageBoxes::Icon::Information);
    // Desk leads to the PDF printer, so the job ends as exactly one file in the folder that
    // PdfOutputDir names.
    QCOMPARE(QDir(folder.dir.filePath("pdf")).entryList({"*.pdf"}).size(), 1);
    QVERIFY(print->isEnabled());
    QCOMPARE(form.model().exportText(), before);
}

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
