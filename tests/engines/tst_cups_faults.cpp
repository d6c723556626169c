// Jobs when CUPS is not there, stops, or accepts and never answers: each is answered with the
// right code and log line within its time-out, and a job to a known printer asks CUPS nothing
// but to print. CUPS is reached through a socket of the test's own (CupsSocketStandIn), which
// passes on to the real scheduler of the cups fixture, stays silent, or is stopped.
#include "service/core/TKqLanguage.h"
#include "service/engines/CupsLookup.h"
#include "service/engines/JobRunner.h"
#include "service/engines/PrinterChoice.h"
#include "tests/engines/EngineTestSupport.h"
#include "tests/support/CupsSocketStandIn.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <cups/cups.h>

#include <memory>

using namespace enginetest;

namespace {
// The expected log texts say "within 2 s", so a change here has to be made in them as well.
constexpr int kCupsTimeoutMs = 2000;
// Far below the minutes a silent CUPS used to cost, far above the one time-out a job may wait.
constexpr qint64 kAnswerBoundMs = 4 * kCupsTimeoutMs;
}   // namespace

class TestCupsFaults : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_scheduler;
    // The log lines are compared as English text, so jobs run with this language.
    TKqLanguage m_english;
    int m_sockets = 0;

    // A socket path no other case has used, so no printer list kept from before applies.
    QString freshSocketPath() { return m_dir.filePath(QStringLiteral("cups-%1.sock").arg(++m_sockets)); }

    // What one job left behind: its result code, its log lines in the order written, and the time
    // spent in RunPrintJob alone.
    struct Run
    {
        QString code;
        QStringList lines;
        qint64 elapsedMs = 0;
    };
    // One receipt job through fresh engines, on this thread, with CUPS looked for at server.
    Run runJob(const QString& server, const QString& alias)
    {
        // The setting outlasts this call and holds until the next runJob or cleanupTestCase
        // changes it. CUPS keeps it per thread, so it works here because the job runs on the
        // calling thread.
        cupsSetServer(server.toUtf8().constData());
        TJobEngines engines;
        engines.Initialize();
        // Only Counter and Pdf are assigned a printer. The alias Nobody, used in some rows, is
        // left out on purpose and so stands for the default printer.
        engines.doAddPrinterRelevance(QStringLiteral("Counter"), QStringLiteral("QvCapture"));
        engines.doAddPrinterRelevance(QStringLiteral("Pdf"), BuiltInPdfPrinterName());
        TPrintSettings settings{m_dir.filePath(QStringLiteral("pdf"))};
        settings.cupsTimeoutMs = kCupsTimeoutMs;
        engines.setPrintSettings(settings);
        Run run;
        QElapsedTimer clock;
        // Started after the engines are set up, so their preparation does not count against the
        // answer bound.
        clock.start();
        // The bars are part of the search, so only a whole field reading Counter is exchanged, not
        // the word inside a text. The replacement works on a copy, which leaves kReceiptJob as it
        // is for the next run.
        run.code = resultText(
            RunPrintJob(engines, QStringLiteral("127.0.0.1"), QStringLiteral("PrintReceipt"),
                        QString(kReceiptJob).replace(QLatin1String("|Counter|"), QLatin1Char('|') + alias + '|'),
                        m_english, [&](const QString& line) { run.lines << line; }));
        run.elapsedMs = clock.elapsed();
        return run;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_english.ChangeToEnglish();
        m_scheduler = CupsServerName();
        // A local socket shows as a path starting with a slash. For anything else, such as a host
        // name, the skip here leaves out all the cases.
        if (!m_scheduler.startsWith(QLatin1Char('/')))
            QSKIP("the scheduler is not reached through a local socket here");
        // This asks the real scheduler directly and may take longer than a job is allowed to. A
        // missing queue fails the whole test here, instead of showing up later as puzzling print
        // errors.
        const TCupsPrinters printers = AskCupsForPrinters(10000);
        QVERIFY2(printers.names.contains(QStringLiteral("QvCapture")),
                 "the cups fixture (scripts/cups-setup.sh) has not run");
    }
    // A null server makes CUPS go back to its default.
    void cleanupTestCase() { cupsSetServer(nullptr); }

    void answeredWithinTheTimeOut_data()
    {
        QTest::addColumn<int>("cups");   // -1: no socket at all, else a CupsSocketStandIn::Mode
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("lastLine");   // %1: where CUPS was looked for
        const int absent = -1;
        const int passOn = int(CupsSocketStandIn::Mode::PassOn);
        const int silent = int(CupsSocketStandIn::Mode::Silent);
        const QString completed = QStringLiteral("PrintReceipt task printing completed.");
        // Ends at the colon because the reason after it comes from the system; the test looks for
        // this text within the line rather than for the whole line.
        const QString unreachable = QStringLiteral("Print error: CUPS at %1 cannot be reached: ");
        const QString silence = QStringLiteral("Print error: CUPS at %1 did not answer within 2 s");
        QTest::newRow("CUPS answers, alias to its queue") << passOn << "Counter"
                                                          << "1" << completed;
        QTest::newRow("CUPS answers, alias to the built-in printer") << passOn << "Pdf"
                                                                     << "1" << completed + " File: ";
        QTest::newRow("no CUPS, alias to its queue") << absent << "Counter"
                                                     << "-1" << unreachable;
        QTest::newRow("no CUPS, default printer") << absent << "Nobody"
                                                  << "-1" << unreachable;
        // The built-in printer needs no CUPS, so the job must succeed here and also in the silent
        // row below.
        QTest::newRow("no CUPS, alias to the built-in printer") << absent << "Pdf"
                                                                << "1" << completed + " File: ";
        QTest::newRow("silent CUPS, alias to its queue") << silent << "Counter"
                                                         << "-1" << silence;
        QTest::newRow("silent CUPS, default printer") << silent << "Nobody"
                                                      << "-1" << silence;
        QTest::newRow("silent CUPS, alias to the built-in printer") << silent << "Pdf"
                                                                    << "1" << completed + " File: ";
    }
    void answeredWithinTheTimeOut()
    {
        QFETCH(int, cups);
        QFETCH(QString, alias);
        QFETCH(QString, code);
        QFETCH(QString, lastLine);
        CupsSocketStandIn standIn(freshSocketPath(), m_scheduler);
        if (cups >= 0)
            QVERIFY(standIn.start(CupsSocketStandIn::Mode(cups)));
        const Run run = runJob(standIn.path(), alias);
        QCOMPARE(run.code, code);
        // Only the texts with a marker get the path, as calling arg on a text without one makes Qt
        // print a warning.
        const QString expected = lastLine.contains(QLatin1String("%1")) ? lastLine.arg(standIn.path()) : lastLine;
        // The outcome is expected in the last line; on failure the whole log is shown.
        QVERIFY2(run.lines.last().contains(expected), qPrintable(run.lines.join(QLatin1Char('\n'))));
        QVERIFY2(run.elapsedMs < kAnswerBoundMs, qPrintable(QString::number(run.elapsedMs)));
    }

    void knownPrinterAsksCupsOnlyToPrint()
    {
        CupsSocketStandIn standIn(freshSocketPath(), m_scheduler);
        QVERIFY(standIn.start(CupsSocketStandIn::Mode::PassOn));
        // Started before the first job, so the time measured is never less than the age of the
        // printer list fetched by that job.
        QElapsedTimer sinceListed;
        sinceListed.start();
        QCOMPARE(runJob(standIn.path(), QStringLiteral("Counter")).code, QStringLiteral("1"));
        const int afterFirst = standIn.connections();
        QVERIFY(afterFirst >= 2);   // the list, then the print
        QCOMPARE(runJob(standIn.path(), QStringLiteral("Counter")).code, QStringLiteral("1"));
        // Past this age the second job may rightly fetch the list again, and the count below would
        // prove nothing, so the case is skipped rather than failed.
        if (sinceListed.elapsed() >= kPrinterListFreshMs)
            QSKIP("the machine was too slow to see the kept list in use");
        // Counted as a difference, since the first job may have needed more than two connections.
        QCOMPARE(standIn.connections() - afterFirst, 1);   // the print alone
    }

    void cupsStopsAndComesBack()
    {
        CupsSocketStandIn standIn(freshSocketPath(), m_scheduler);
        QVERIFY(standIn.start(CupsSocketStandIn::Mode::PassOn));
        QCOMPARE(runJob(standIn.path(), QStringLiteral("Counter")).code, QStringLiteral("1"));

        standIn.stop();
        // Same path as the job before, so a printer list kept from that job must not hide that
        // CUPS is gone.
        const Run stopped = runJob(standIn.path(), QStringLiteral("Counter"));
        QCOMPARE(stopped.code, QStringLiteral("-1"));
        QVERIFY2(stopped.lines.last().contains(
                     QStringLiteral("Print error: CUPS at %1 cannot be reached: ").arg(standIn.path())),
                 qPrintable(stopped.lines.join(QLatin1Char('\n'))));
        QVERIFY(stopped.elapsedMs < kAnswerBoundMs);

        // Started again on the same path: the failure just seen must not stick to it, and the next
        // job has to print.
        QVERIFY(standIn.start(CupsSocketStandIn::Mode::PassOn));
        QCOMPARE(runJob(standIn.path(), QStringLiteral("Counter")).code, QStringLiteral("1"));
    }

    void cupsFallsSilentWhileRunning()
    {
        CupsSocketStandIn standIn(freshSocketPath(), m_scheduler);
        QVERIFY(standIn.start(CupsSocketStandIn::Mode::PassOn));
        QCOMPARE(runJob(standIn.path(), QStringLiteral("Counter")).code, QStringLiteral("1"));
        QVERIFY(standIn.start(CupsSocketStandIn::Mode::Silent));
        const Run silent = runJob(standIn.path(), QStringLiteral("Counter"));
        QCOMPARE(silent.code, QStringLiteral("-1"));
        QVERIFY2(silent.lines.last().contains(QStringLiteral("did not answer within 2 s")),
                 qPrintable(silent.lines.join(QLatin1Char('\n'))));
        // The bound is 8 s, four time-outs, which leaves room for a slow machine but not for
        // waiting out several silent requests in a row.
        QVERIFY(silent.elapsedMs < kAnswerBoundMs);
    }
};

// Qt Test calls initTestCase first and cleanupTestCase last, and fills the rows from the _data
// slot before it runs the test of the same name.
QTEST_MAIN(TestCupsFaults)
#include "tst_cups_faults.moc"
