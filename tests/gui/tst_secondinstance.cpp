#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kProgram = QStringLiteral(QV_BINARY_DIR "/service/QvPrint");
const QString kWarning =
    QStringLiteral("系统检测到《Quenvo云打印》软件已经在运行中。\n\n《Quenvo云打印》软件只能运行一个实例。\n\n"
                   "请先关闭原有《Quenvo云打印》实例程序，再重新运行《Quenvo云打印》程序。");
}   // namespace

// Real QvPrint processes sharing one private runtime folder (where the instance lock lives),
// with message boxes answered and written to standard error.
class TestSecondInstance : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_runtime;
    QTemporaryDir m_home;

    void prepare(QProcess& process, const QStringList& arguments = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path());
        env.insert(QStringLiteral("QVPRINT_CONFIG_DIR"), m_home.path() + QStringLiteral("/qvprint"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QVPRINT_ANSWER_BOXES"), QStringLiteral("ok"));
        process.setProcessEnvironment(env);
        process.setProgram(kProgram);
        process.setArguments(arguments);
    }
    QString lockFile() const { return m_runtime.path() + QStringLiteral("/QvPrint.lock"); }

    // Starts the window program and waits until it holds the lock and has written its settings.
    void startFirst(QProcess& first)
    {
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
        process.terminate();
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished();
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(kProgram).isExecutable(), qPrintable(kProgram));
        QVERIFY(m_runtime.isValid());
        QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void secondWindowWarnsAndLeaves();
    void secondHeadlessRefuses();
    void crashedInstanceLeavesNoStaleLock();
};

void TestSecondInstance::secondWindowWarnsAndLeaves()
{
    QProcess first;
    startFirst(first);

    QProcess second;
    prepare(second);
    second.start();
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    const QString err = QString::fromUtf8(second.readAllStandardError());
    QVERIFY2(err.contains(QStringLiteral("QvPrint message box [警告] icon=none\n") + kWarning), qPrintable(err));

    // The first one is undisturbed.
    QTest::qWait(300);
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
    QVERIFY(QFileInfo::exists(lockFile()));

    QProcess next;
    startFirst(next);
    QVERIFY(!QString::fromUtf8(next.readAllStandardError()).contains(QStringLiteral("警告")));
    stop(next);
}

QTEST_GUILESS_MAIN(TestSecondInstance)
#include "tst_secondinstance.moc"
