/*
 * Starts real QvPrint processes to check that a second one gives way to the one already running.
 * prepare() points each process at the same two temporary folders, so they meet at one lock file
 * and one config.ini. startFirst() removes the old settings, launches a process and waits until it
 * is up; a test then starts another beside it, or kills it and starts again. The tests read the
 * exit code and standard error of the later process. stop() ends the process left running, so that
 * the next test finds the lock free.
 */
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {
// QV_BINARY_DIR has to be defined by the build as a string literal, because it is joined to the
// path at compile time.
const QString kProgram = QStringLiteral(QV_BINARY_DIR "/service/QvPrint");
}   // namespace

// Real QvPrint processes sharing one private runtime folder (where the instance lock lives),
// with message boxes answered and written to standard error.
class TestSecondInstance : public QObject
{
    Q_OBJECT

private:
    // Both folders last for the whole run, so a process or a settings file left by one test would
    // be met by the next.
    QTemporaryDir m_runtime;
    QTemporaryDir m_home;

    // Read by prepare(), so a test has to set it before it starts a process.
    QString m_locale = QStringLiteral("C.UTF-8");

    void prepare(QProcess& process, const QStringList& arguments = {})
    {
        // Starts from the caller's environment, so that search paths and the like still reach the
        // program, and replaces only what has to be private.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL outranks LANG and the other LC_ variables, whatever the machine has set.
        env.insert(QStringLiteral("LC_ALL"), m_locale);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path());
        env.insert(QStringLiteral("QVPRINT_CONFIG_DIR"), m_home.path() + QStringLiteral("/qvprint"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // A box waiting for a person would keep the second process alive until waitForFinished()
        // gives up.
        env.insert(QStringLiteral("QVPRINT_ANSWER_BOXES"), QStringLiteral("ok"));
        process.setProcessEnvironment(env);
        process.setProgram(kProgram);
        process.setArguments(arguments);
    }
    QString lockFile() const { return m_runtime.path() + QStringLiteral("/QvPrint.lock"); }

    // Starts the window program and waits until it holds the lock and has written its settings.
    void startFirst(QProcess& first)
    {
        // The wait below takes this file as the sign of a finished start, so one left by an
        // earlier test would end it at once. Without the file the program also picks its language
        // from the locale again.
        QFile::remove(m_home.path() + QStringLiteral("/qvprint/config.ini"));
        prepare(first);
        first.start();
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_home.path() + QStringLiteral("/qvprint/config.ini")), 20000);
        QVERIFY(QFileInfo::exists(lockFile()));
        QCOMPARE(first.state(), QProcess::Running);
    }
    static void stop(QProcess& process)
    {
        // Asks first, so that the program can clean up, and kills it only after ten seconds. The
        // last wait lets the process be gone before its QProcess is destroyed.
        process.terminate();
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished();
        }
    }

private slots:
    void initTestCase()
    {
        // A program that was not built fails here with its path, instead of as a timeout in each
        // test.
        QVERIFY2(QFileInfo(kProgram).isExecutable(), qPrintable(kProgram));
        QVERIFY(m_runtime.isValid());
        // The XDG rules want the runtime folder open to its owner alone.
        QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Runs before each test and each data row, and so undoes the locale set by the row before.
    void init() { m_locale = QStringLiteral("C.UTF-8"); }
    void secondWindowWarnsAndLeaves_data();
    void secondWindowWarnsAndLeaves();
    void secondHeadlessRefuses();
    void crashedInstanceLeavesNoStaleLock();
};

// The first start takes the system locale's language and keeps it in config.ini; the second
// start warns in it.
void TestSecondInstance::secondWindowWarnsAndLeaves_data()
{
    // The locale is what goes in; the other three columns are what has to come out: the number
    // stored as Language, and the caption and text of the box.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::newRow("C: English") << "C.UTF-8"
                                << "3"
                                << "Warning"
                                << "QvPrint is already running.\n\nOnly one QvPrint runs per user: use the one that "
                                   "runs (its tray icon opens its window), or quit it first.";
    QTest::newRow("China: Simplified Chinese")
        << "zh_CN.UTF-8"
        << "1" << QString::fromUtf8("警告")
        << QString::fromUtf8("系统检测到《QvPrint》软件已经在运行中。\n\n《QvPrint》软件只能运行一个实例。\n\n"
                             "请先关闭原有《QvPrint》实例程序，再重新运行《QvPrint》程序。");
    QTest::newRow("Germany: German") << "de_DE.UTF-8"
                                     << "6"
                                     << "Warnung"
                                     << QString::fromUtf8(
                                            "QvPrint läuft bereits.\n\nJe Benutzer läuft nur ein "
                                            "QvPrint: verwenden Sie das laufende (sein Symbol im "
                                            "Infobereich öffnet sein Fenster) oder beenden Sie es zuerst.");
}

void TestSecondInstance::secondWindowWarnsAndLeaves()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    m_locale = locale;
    QProcess first;
    startFirst(first);
    // The file can exist before its content is written, so the wait goes on until it has some.
    QTRY_VERIFY(QFile(m_home.path() + QStringLiteral("/qvprint/config.ini")).size() > 0);
    QFile config(m_home.path() + QStringLiteral("/qvprint/config.ini"));
    QVERIFY(config.open(QIODevice::ReadOnly));
    // For the German row this looks for Language=6.
    QVERIFY2(config.readAll().contains("Language=" + language.toLatin1()), qPrintable(locale));

    QProcess second;
    prepare(second);
    second.start();
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    // A window start that finds another instance leaves with 0, while the headless start below
    // leaves with 1.
    QCOMPARE(second.exitCode(), 0);
    const QString err = QString::fromUtf8(second.readAllStandardError());
    // Only the heading goes through arg(); the text is appended afterwards. The German row thus
    // expects the line ending in [Warnung] icon=none, followed directly by the message.
    QVERIFY2(err.contains(QStringLiteral("QvPrint message box [%1] icon=none\n").arg(caption) + text), qPrintable(err));

    // The first one is undisturbed.
    QTest::qWait(300);
    // state() changes as the event loop reports it, so the wait above also gives an unexpected end
    // of the first process time to be seen.
    QCOMPARE(first.state(), QProcess::Running);
    QVERIFY(QFileInfo::exists(lockFile()));
    stop(first);
}

void TestSecondInstance::secondHeadlessRefuses()
{
    QProcess first;
    startFirst(first);

    QProcess headless;
    prepare(headless, {QStringLiteral("--headless")});
    headless.start();
    QVERIFY(headless.waitForFinished(20000));
    // The holder of the lock is a window process here, so the two ways of running exclude each
    // other.
    QCOMPARE(headless.exitCode(), 1);
    QVERIFY(QString::fromUtf8(headless.readAllStandardError()).contains(QStringLiteral("already running")));
    QCOMPARE(first.state(), QProcess::Running);
    stop(first);
}

void TestSecondInstance::crashedInstanceLeavesNoStaleLock()
{
    QProcess first;
    startFirst(first);
    first.kill();   // no chance to remove its lock
    QVERIFY(first.waitForFinished());
    // Proves that the next start really meets a leftover lock file.
    QVERIFY(QFileInfo::exists(lockFile()));

    QProcess next;
    // startFirst() removed config.ini again, so its return shows that this process got past the
    // old lock and wrote new settings.
    startFirst(next);
    QVERIFY(!QString::fromUtf8(next.readAllStandardError()).contains(QStringLiteral("message box")));
    stop(next);
}

// The windows belong to the child processes, so the test itself needs no GUI application.
QTEST_GUILESS_MAIN(TestSecondInstance)
#include "tst_secondinstance.moc"
