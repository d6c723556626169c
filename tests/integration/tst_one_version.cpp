// One name and one version, set once by project(... VERSION), wherever a person or a page reads
// them: both programs' --version, the service's window, tray and About, the designer's title,
// /version, the test page, and the Debian package.
#include "designer/gui/MessageBoxes.h"
#include "format/BuildInfo.h"
#include "service/engines/Endpoints.h"
#include "service/gui/GuiTexts.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The version as the top-level CMakeLists.txt sets it.
QString ProjectVersion()
{
    static const QRegularExpression project(QStringLiteral("project\\(QvPrint VERSION ([0-9.]+)"));
    return project.match(QString::fromUtf8(ReadFile(QStringLiteral(QV_SOURCE_DIR "/CMakeLists.txt")))).captured(1);
}
}   // namespace

class TestOneVersion : public QObject
{
    Q_OBJECT
private slots:
    void buildTakesTheProjectVersion()
    {
        QVERIFY(!ProjectVersion().isEmpty());
        QCOMPARE(QLatin1String(kQvPrintVersion), ProjectVersion());
        QCOMPARE(QLatin1String(kQvPrintName), QLatin1String("QvPrint"));
    }

    void programsSayIt_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("name");
        QTest::newRow("service") << QStringLiteral(QV_BINARY_DIR "/service/QvPrint") << "QvPrint";
        QTest::newRow("designer") << QStringLiteral(QV_BINARY_DIR "/designer/QvPrintDesigner") << "QvPrintDesigner";
    }
    void programsSayIt()
    {
        QFETCH(QString, program);
        QFETCH(QString, name);
        QProcess process;
        process.start(program, {QStringLiteral("--version")});
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), name + QLatin1Char(' ') + ProjectVersion() + '\n');
    }

    void windowsAndPagesSayIt()
    {
        const QString version = ProjectVersion();
        QCOMPARE(GuiTexts::Caption(), QStringLiteral("QvPrint ") + version);   // window title, tray, test page
        QCOMPARE(GuiTexts::Version(), version);                                // About
        QVERIFY2(MessageBoxes::DesignerCaption().endsWith(QLatin1Char(' ') + version),
                 qPrintable(MessageBoxes::DesignerCaption()));
        // What pages read from /version keeps its form: "v" and the version.
        QCOMPARE(versionText(), QLatin1Char('v') + version);
    }

    void packageCarriesIt()
    {
        const QString version = ProjectVersion();
        QVERIFY(ReadFile(QStringLiteral(QV_BINARY_DIR "/CPackConfig.cmake"))
                    .contains("set(CPACK_PACKAGE_VERSION \"" + version.toUtf8() + "\")"));
        QVERIFY(ReadFile(QStringLiteral(QV_BINARY_DIR "/packaging/doc/changelog"))
                    .startsWith("qvprint (" + version.toUtf8() + ")"));
    }
};

QTEST_MAIN(TestOneVersion)
#include "tst_one_version.moc"
