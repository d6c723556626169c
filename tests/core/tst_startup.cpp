/*
 * Checks how the program starts: how its arguments are parsed, how a wrong argument is refused,
 * which folder holds its configuration, and how a second instance is kept out. Table-driven slots
 * take their rows from the slot of the same name ending in _data, and QFETCH reads one row per
 * run. Parsing is tested by direct calls, while the refusal is also tested on the built program in
 * a child process. The folder test changes an override and an environment variable that belong to
 * the whole process, so it puts both back before it compares anything.
 */
#include "service/core/AppPaths.h"
#include "service/core/CommandLine.h"
#include "service/core/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

// QTest stores table cells by meta type, so the enum is declared here, at global scope, before a
// column uses it.
Q_DECLARE_METATYPE(TCommandLine::Mode)

class TstStartup : public QObject
{
    Q_OBJECT

private slots:
    // In a row with failed set, only the presence of an error is compared. The other cells merely
    // fill the columns: "port without value" lists Headless, but no check reads it.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<TCommandLine::Mode>("mode");
        QTest::addColumn<QString>("configDir");
        QTest::addColumn<int>("port");   // 0: none given
        // Compared in each row that parses, so the 203 in rows without --dpi is the default the
        // parser must leave in place.
        QTest::addColumn<int>("dpi");
        // An empty list means the three render fields are not compared, not that they must be
        // empty.
        QTest::addColumn<QStringList>("render");
        QTest::addColumn<bool>("failed");

        using M = TCommandLine::Mode;
        // Cells must match the column type exactly, hence a named QStringList for the empty case;
        // a plain "" is stored as a QString by QTest.
        const QStringList none;
        QTest::newRow("no arguments") << none << M::Gui << "" << 0 << 203 << none << false;
        QTest::newRow("config dir") << QStringList{"--config-dir", "/tmp/x"} << M::Gui << "/tmp/x" << 0 << 203 << none
                                    << false;
        QTest::newRow("headless with port")
            << QStringList{"--headless", "--port", "9000"} << M::Headless << "" << 9000 << 203 << none << false;
        QTest::newRow("help") << QStringList{"-h"} << M::Help << "" << 0 << 203 << none << false;
        QTest::newRow("version") << QStringList{"--version"} << M::Version << "" << 0 << 203 << none << false;
        // --render takes exactly three values, after which option parsing goes on: --dpi and
        // --config-dir still take effect.
        QTest::newRow("render") << QStringList{"--render", "PrintTicket", "job.txt",      "out.pdf",
                                               "--dpi",    "300",         "--config-dir", "c"}
                                << M::Render << "c" << 0 << 300 << QStringList{"PrintTicket", "job.txt", "out.pdf"}
                                << false;
        QTest::newRow("render short of arguments")
            << QStringList{"--render", "PrintTicket", "job.txt"} << M::Gui << "" << 0 << 203 << none << true;
        QTest::newRow("port zero") << QStringList{"--port", "0"} << M::Gui << "" << 0 << 203 << none << true;
        // One above 65535, the highest TCP port.
        QTest::newRow("port too large") << QStringList{"--port", "65536"} << M::Gui << "" << 0 << 203 << none << true;
        // The blank alone makes this value invalid; the digits after it would be a valid port.
        QTest::newRow("port with blank") << QStringList{"--port", " 80"} << M::Gui << "" << 0 << 203 << none << true;
        QTest::newRow("port without value")
            << QStringList{"--headless", "--port"} << M::Headless << "" << 0 << 203 << none << true;
        QTest::newRow("dpi out of range") << QStringList{"--dpi", "2401"} << M::Gui << "" << 0 << 203 << none << true;
        QTest::newRow("config dir without value")
            << QStringList{"--config-dir"} << M::Gui << "" << 0 << 203 << none << true;
        QTest::newRow("unknown argument") << QStringList{"--verbose"} << M::Gui << "" << 0 << 203 << none << true;
        QTest::newRow("cut not one of the three")
            << QStringList{"--cut", "half"} << M::Gui << "" << 0 << 203 << none << true;
        QTest::newRow("allow site without origin")
            << QStringList{"--allow-site"} << M::Gui << "" << 0 << 203 << none << true;
        // Only the mode is replaced. The three values that --render had already stored stay in the
        // result.
        QTest::newRow("later mode wins") << QStringList{"--render", "PrintTicket", "job.txt", "out.pdf", "--headless"}
                                         << M::Headless << "" << 0 << 203
                                         << QStringList{"PrintTicket", "job.txt", "out.pdf"} << false;
        // Repeating an option is no error: 9001 overwrites 9000, even with another option between
        // them.
        QTest::newRow("later value wins") << QStringList{"--port", "9000", "--headless", "--port", "9001"}
                                          << M::Headless << "" << 9001 << 203 << none << false;
        QTest::newRow("pair") << QStringList{"--pair", "--config-dir", "c"} << M::Pair << "c" << 0 << 203 << none
                              << false;
        QTest::newRow("list devices") << QStringList{"--list-devices"} << M::ListDevices << "" << 0 << 203 << none
                                      << false;
        QTest::newRow("revoke device") << QStringList{"--revoke-device", "3"} << M::RevokeDevice << "" << 0 << 203
                                       << none << false;
        // A device is revoked by a positive number, so a name is refused here and zero in the next
        // row.
        QTest::newRow("revoke device by name")
            << QStringList{"--revoke-device", "Tablet"} << M::Gui << "" << 0 << 203 << none << true;
        QTest::newRow("revoke device zero")
            << QStringList{"--revoke-device", "0"} << M::Gui << "" << 0 << 203 << none << true;
        // The fourth word is not swallowed by --render, which stops after three, and so the whole
        // command line is refused.
        QTest::newRow("render with a fourth file")
            << QStringList{"--render", "PrintTicket", "job.txt", "out.pdf", "more.pdf"} << M::Gui << "" << 0 << 203
            << none << true;
    }

    // Anything the program does not know is refused, and the message names it.
    void unknownArgumentIsNamed_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("named");
        QTest::newRow("long option") << QStringList{"--verbose"} << "unknown argument: --verbose";
        QTest::newRow("option with a value after =") << QStringList{"--verbose=1"} << "unknown argument: --verbose=1";
        // --config-dir takes the next argument as its value whatever it looks like. Here -d
        // becomes the folder, and parsing resumes at -q, which is the one reported.
        QTest::newRow("value that looks like an option")
            << QStringList{"--config-dir", "-d", "-q"} << "unknown argument: -q";
        QTest::newRow("short option") << QStringList{"-x"} << "x";
        QTest::newRow("after a valid option") << QStringList{"--headless", "--ports", "80"} << "ports";
        QTest::newRow("option in the wrong case") << QStringList{"--Headless"} << "Headless";
        // A single dash neither counts as the long option nor gets split into letters; the
        // argument is reported whole.
        QTest::newRow("single dash long option") << QStringList{"-headless"} << "unknown argument: -headless";
        QTest::newRow("word without an option") << QStringList{"job.txt"} << "job.txt";
        // A valid option that follows must not clear the error already found.
        QTest::newRow("before a valid option") << QStringList{"--dry-run", "--version"} << "dry-run";
    }
    void unknownArgumentIsNamed()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, named);
        const TCommandLine cl = ParseCommandLine(args);
        QVERIFY2(cl.error.contains(named), qPrintable(cl.error));
    }

    // The program itself: the message and the usage on standard error, exit code 2, nothing on
    // standard output.
    void unknownArgumentExitsWithUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("long option") << QStringList{"--verbose"};
        // The error outranks the request for help: the exit code must be 2 and standard output
        // must stay empty, although --help is present.
        QTest::newRow("short option with help") << QStringList{"-x", "--help"};
        QTest::newRow("headless with a stray word") << QStringList{"--headless", "now"};
    }
    void unknownArgumentExitsWithUsage()
    {
        QFETCH(QStringList, args);
        QProcess process;
        // QV_BINARY_DIR is a string macro joined to the path at compile time, so the service must
        // have been built in that tree before this test runs.
        process.start(QStringLiteral(QV_BINARY_DIR "/service/QvPrint"), args);
        // Also false when the program cannot be started, or when it keeps running for 30 seconds
        // instead of refusing the arguments.
        QVERIFY(process.waitForFinished(30000));
        // Checked before the exit code, which has a meaning only after a normal exit.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 2);
        QVERIFY(process.readAllStandardOutput().isEmpty());
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        QVERIFY2(err.startsWith(QLatin1String("QvPrint: ")), qPrintable(err));
        // The usage must come last and match to the final character, so any output after it on
        // standard error fails the test.
        QVERIFY2(err.endsWith(CommandLineUsage()), qPrintable(err));
    }
    void commandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(TCommandLine::Mode, mode);
        QFETCH(QString, configDir);
        QFETCH(int, port);
        QFETCH(int, dpi);
        QFETCH(QStringList, render);
        QFETCH(bool, failed);

        const TCommandLine cl = ParseCommandLine(args);
        QCOMPARE(!cl.error.isEmpty(), failed);
        // A refused command line promises nothing about its other fields, so the comparison ends
        // here.
        if (failed)
            return;
        QCOMPARE(cl.mode, mode);
        QCOMPARE(cl.configDir, configDir);
        // An absent port becomes 0, which cannot be confused with a given one because "--port 0"
        // is refused.
        QCOMPARE(cl.port.value_or(0), port);
        QCOMPARE(cl.renderDpi, dpi);
        if (!render.isEmpty())
            QCOMPARE((QStringList{cl.renderDocument, cl.renderJobFile, cl.renderOutFile}), render);
    }

    void usageNamesEveryOption()
    {
        const QString usage = CommandLineUsage();
        // This list is kept by hand: an option is checked only once it has been added here.
        for (const char* option : {"--config-dir", "--headless", "--port", "--render", "--dpi", "--version", "--help"})
            QVERIFY2(usage.contains(QLatin1String(option)), option);
    }

    void configDirPrecedence_data()
    {
        QTest::addColumn<bool>("withOverride");
        QTest::addColumn<bool>("withEnvironment");
        QTest::addColumn<QString>("winner");
        QTest::newRow("option beats environment") << true << true << "override";
        QTest::newRow("environment") << false << true << "environment";
        // With neither source set, the folder of the running test program is expected, so that
        // folder must be writable.
        QTest::newRow("writable executable folder") << false << false << "executable";
    }
    void configDirPrecedence()
    {
        QFETCH(bool, withOverride);
        QFETCH(bool, withEnvironment);
        QFETCH(QString, winner);

        QTemporaryDir root;
        // Neither level exists yet, so creating the folder on demand has to create its parent too.
        const QString overrideDir = root.filePath("from-option/nested");
        const QString envDir = root.filePath("from-environment");
        const QByteArray savedEnv = qgetenv("QVPRINT_CONFIG_DIR");
        // An empty string means no override; the rows without one rely on this to reach the next
        // source.
        SetConfigDirOverride(withOverride ? overrideDir : QString());
        if (withEnvironment)
            qputenv("QVPRINT_CONFIG_DIR", envDir.toLocal8Bit());
        else
            qunsetenv("QVPRINT_CONFIG_DIR");

        // All three paths are read while the row's settings are in force, since the lines below
        // undo them.
        const QString dir = ConfigDir();
        const QString config = ConfigFilePath();
        const QString printers = PrinterFilePath();

        // Undone before the first QCOMPARE, because a failed comparison returns from the slot at
        // once and would leave the settings to later tests.
        SetConfigDirOverride(QString());
        // A null array means the variable was unset, whereas one set to an empty value gives an
        // empty array that is not null. The two are restored differently.
        if (savedEnv.isNull())
            qunsetenv("QVPRINT_CONFIG_DIR");
        else
            qputenv("QVPRINT_CONFIG_DIR", savedEnv);

        const QString expected = winner == "override"      ? overrideDir
                                 : winner == "environment" ? envDir
                                                           : QCoreApplication::applicationDirPath();
        QCOMPARE(dir, QDir::cleanPath(expected));
        QVERIFY(QFileInfo(dir).isDir());   // created on demand
        QCOMPARE(config, dir + "/config.ini");
        QCOMPARE(printers, dir + "/printer.ini");
    }

    void singleInstance()
    {
        // A random name keeps this lock apart from a running service and from other runs of the
        // test.
        const QString name = QStringLiteral("QvPrintTest-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        // Held by pointer so that the owner can be destroyed in the middle of the test.
        auto first = std::make_unique<TSingleInstance>(name);
        QVERIFY(first->tryAcquire());
        TSingleInstance second(name);
        QCOMPARE(second.lockPath(), first->lockPath());
        // The lock must hold between two objects of one process, not just between processes.
        QVERIFY(!second.tryAcquire());
        first.reset();   // the lock goes with its owner
        // The object that was refused may try again; a failed attempt does not spoil it.
        QVERIFY(second.tryAcquire());
        QVERIFY(TSingleInstance::AlreadyRunningText().contains(QStringLiteral("\r\r")));
    }
};

// Creates a QCoreApplication, which applicationDirPath() needs, and requires no display.
QTEST_GUILESS_MAIN(TstStartup)
#include "tst_startup.moc"
