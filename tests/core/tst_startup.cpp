#include "service/core/AppPaths.h"
#include "service/core/CommandLine.h"
#include "service/core/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

Q_DECLARE_METATYPE(TCommandLine::Mode)

class TstStartup : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<TCommandLine::Mode>("mode");
        QTest::addColumn<QString>("configDir");
        QTest::addColumn<int>("port");   // 0: none given
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QStringList>("render");
        QTest::addColumn<bool>("failed");

        using M = TCommandLine::Mode;
        const QStringList none;
        QTest::newRow("no arguments") << none << M::Gui << "" << 0 << 203 << none << false;
        QTest::newRow("config dir") << QStringList{"--config-dir", "/tmp/x"} << M::Gui << "/tmp/x" << 0 << 203 << none
                                    << false;
        QTest::newRow("headless with port")
            << QStringList{"--headless", "--port", "9000"} << M::Headless << "" << 9000 << 203 << none << false;
        QTest::newRow("help") << QStringList{"-h"} << M::Help << "" << 0 << 203 << none << false;
        QTest::newRow("version") << QStringList{"--version"} << M::Version << "" << 0 << 203 << none << false;
        QTest::newRow("render") << QStringList{"--render", "PrintTicket", "job.txt",      "out.pdf",
                                               "--dpi",    "300",         "--config-dir", "c"}
                                << M::Render << "c" << 0 << 300 << QStringList{"PrintTicket", "job.txt", "out.pdf"}
                                << false;
        QTest::newRow("render short of arguments")
            << QStringList{"--render", "PrintTicket", "job.txt"} << M::Gui << "" << 0 << 203 << none << true;
        QTest::newRow("port zero") << QStringList{"--port", "0"} << M::Gui << "" << 0 << 203 << none << true;
        QTest::newRow("port too large") << QStringList{"--port", "65536"} << M::Gui << "" << 0 << 203 << none << true;
        QTest::newRow("port with blank") << QStringList{"--port", " 80"} << M::Gui << "" << 0 << 203 << none << true;
        QTest::newRow("port without value")
            << QStringList{"--headless", "--port"} << M::Headless << "" << 0 << 203 << none << true;
        QTest::newRow("dpi out of range") << QStringList{"--dpi", "2401"} << M::Gui << "" << 0 << 203 << none << true;
        QTest::newRow("config dir without value")
            << QStringList{"--config-dir"} << M::Gui << "" << 0 << 203 << none << true;
        QTest::newRow("unknown argument") << QStringList{"--verbose"} << M::Gui << "" << 0 << 203 << none << true;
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
        if (failed)
            return;
        QCOMPARE(cl.mode, mode);
        QCOMPARE(cl.configDir, configDir);
        QCOMPARE(cl.port.value_or(0), port);
        QCOMPARE(cl.renderDpi, dpi);
        if (!render.isEmpty())
            QCOMPARE((QStringList{cl.renderDocument, cl.renderJobFile, cl.renderOutFile}), render);
    }

    void usageNamesEveryOption()
    {
        const QString usage = CommandLineUsage();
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
        QTest::newRow("writable executable folder") << false << false << "executable";
    }
    void configDirPrecedence()
    {
        QFETCH(bool, withOverride);
        QFETCH(bool, withEnvironment);
        QFETCH(QString, winner);

        QTemporaryDir root;
        const QString overrideDir = root.filePath("from-option/nested");
        const QString envDir = root.filePath("from-environment");
        const QByteArray savedEnv = qgetenv("QVPRINT_CONFIG_DIR");
        SetConfigDirOverride(withOverride ? overrideDir : QString());
        if (withEnvironment)
            qputenv("QVPRINT_CONFIG_DIR", envDir.toLocal8Bit());
        else
            qunsetenv("QVPRINT_CONFIG_DIR");

        const QString dir = ConfigDir();
        const QString config = ConfigFilePath();
        const QString printers = PrinterFilePath();

        SetConfigDirOverride(QString());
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
        const QString name = QStringLiteral("QvPrintTest-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        auto first = std::make_unique<TSingleInstance>(name);
        QVERIFY(first->tryAcquire());
        TSingleInstance second(name);
        QCOMPARE(second.lockPath(), first->lockPath());
        QVERIFY(!second.tryAcquire());
        first.reset();   // the lock goes with its owner
        QVERIFY(second.tryAcquire());
        QVERIFY(TSingleInstance::AlreadyRunningText().contains(QStringLiteral("\r\r")));
    }
};

QTEST_GUILESS_MAIN(TstStartup)
#include "tst_startup.moc"
