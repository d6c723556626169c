/*
 * Checks the autostart entry that TAutoRun writes, recognises and removes below a private
 * XDG_CONFIG_HOME. The program path is handed to TAutoRun, so the tests can use paths that do not
 * exist on the machine. Writing is checked against the literal Exec line and by reading the path
 * back with ReadExec; removal and foreign entries start from files the test writes itself.
 * TScratchConfig must be built before EntryPath() is asked, because it sets the variable the path
 * depends on.
 */
#include "service/gui/AutoRun.h"
#include "tests/gui/GuiTestSupport.h"

#include <QDir>
#include <QFileInfo>

// Three of the four tests run on rows, which the slot with the same name and _data at its end
// supplies.
class TestAutoRun : public QObject
{
    Q_OBJECT

private slots:
    void entryLivesUnderXdgConfigHome();
    void onWritesAnEntryThatNamesUs_data();
    void onWritesAnEntryThatNamesUs();
    void offRemovesOnlyOurEntry_data();
    void offRemovesOnlyOurEntry();
    void execOfForeignEntries_data();
    void execOfForeignEntries();
};

void TestAutoRun::entryLivesUnderXdgConfigHome()
{
    TScratchConfig scratch;
    QCOMPARE(TAutoRun::EntryPath(), scratch.xdgConfigHome() + QStringLiteral("/autostart/QvPrint.desktop"));
}

// Paths with characters that desktop entries must quote or escape come back unchanged.
void TestAutoRun::onWritesAnEntryThatNamesUs_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("execLine");
    QTest::newRow("plain") << "/opt/qvprint/QvPrint"
                           << "Exec=/opt/qvprint/QvPrint";
    QTest::newRow("space") << "/home/a b/QvPrint"
                           << "Exec=\"/home/a b/QvPrint\"";
    QTest::newRow("dollar and quote") << "/x/$y\"z/QvPrint"
                                      << "Exec=\"/x/\\\\$y\\\\\"z/QvPrint\"";
    // The expected lines are escaped twice, once for the quoted argument and once for the string
    // value, and C++ doubles each backslash again. Here the path holds one backslash, the file
    // holds four and the literal shows eight. In the row above, the quote is preceded by two
    // backslashes in the file.
    QTest::newRow("backslash") << "/x/a\\b/QvPrint"
                               << "Exec=\"/x/a\\\\\\\\b/QvPrint\"";
    QTest::newRow("non-ASCII") << "/home/用户/QvPrint"
                               << "Exec=/home/用户/QvPrint";
}

void TestAutoRun::onWritesAnEntryThatNamesUs()
{
    QFETCH(QString, program);
    QFETCH(QString, execLine);
    TScratchConfig scratch;
    const TAutoRun autoRun(program);
    // A fresh folder has no entry, so a true below can come only from the SetAutoRun call.
    QVERIFY(!autoRun.IsAutoRun());
    QVERIFY(autoRun.SetAutoRun(true));
    QVERIFY(autoRun.IsAutoRun());
    const QString entry = QString::fromUtf8(TScratchConfig::bytes(TAutoRun::EntryPath()));
    // Splitting into lines compares the complete Exec line, so a stray argument or blank at its
    // end would fail.
    QVERIFY2(entry.split(QLatin1Char('\n')).contains(execLine), qPrintable(entry));
    QVERIFY(entry.startsWith(QLatin1String("[Desktop Entry]\n")));
    QVERIFY(entry.contains(QLatin1String("\nType=Application\n")));
    QCOMPARE(TAutoRun::ReadExec(TAutoRun::EntryPath()), program);
    // Another copy of the program does not take the entry for its own.
    QVERIFY(!TAutoRun(program + QStringLiteral("2")).IsAutoRun());
}

void TestAutoRun::offRemovesOnlyOurEntry_data()
{
    QTest::addColumn<QString>("existingExec");   // empty: no entry at all
    QTest::addColumn<bool>("removed");
    QTest::newRow("ours") << "/opt/qvprint/QvPrint" << true;
    QTest::newRow("another copy") << "/usr/local/bin/QvPrint" << false;
    QTest::newRow("letter case differs") << "/opt/QVPRINT/QvPrint" << false;
    // An entry counts as ours only if its Exec is exactly our path. A copy elsewhere, another
    // letter case or an added argument makes it someone else's, and it must stay.
    QTest::newRow("ours with an argument") << "/opt/qvprint/QvPrint --headless" << false;
    QTest::newRow("no entry") << "" << false;
}

void TestAutoRun::offRemovesOnlyOurEntry()
{
    QFETCH(QString, existingExec);
    QFETCH(bool, removed);
    TScratchConfig scratch;
    const QString path = TAutoRun::EntryPath();
    if (!existingExec.isEmpty()) {
        // The autostart folder does not exist in a fresh scratch folder, and write() creates no
        // folders.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        TScratchConfig::write(path, "[Desktop Entry]\nType=Application\nExec=" + existingExec.toUtf8() + "\n");
    }
    const TAutoRun autoRun(QStringLiteral("/opt/qvprint/QvPrint"));
    QVERIFY(autoRun.SetAutoRun(false));   // success either way
    // The file is left exactly when there was one and it was not ours: "ours" gives true && !true,
    // so it is gone, and "no entry" gives false from the start.
    QCOMPARE(QFileInfo::exists(path), !existingExec.isEmpty() && !removed);
}

void TestAutoRun::execOfForeignEntries_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("exec");
    QTest::newRow("Exec in another group only") << QByteArray("[Desktop Action x]\nExec=/a/QvPrint\n") << "";
    QTest::newRow("CRLF lines, blanks around")
        << QByteArray("[Desktop Entry]\r\nExec = /a/QvPrint \r\n") << "/a/QvPrint";
    QTest::newRow("escaped space") << QByteArray("[Desktop Entry]\nExec=\"/a\\sb/QvPrint\"\n") << "/a b/QvPrint";
    // An Exec that cannot be parsed reads as empty, not as the part before the error, so it
    // matches no program path.
    QTest::newRow("unterminated quote") << QByteArray("[Desktop Entry]\nExec=\"/a/QvPrint\n") << "";
    QTest::newRow("no Exec") << QByteArray("[Desktop Entry]\nName=QvPrint\n") << "";
}

void TestAutoRun::execOfForeignEntries()
{
    QFETCH(QByteArray, entry);
    QFETCH(QString, exec);
    TScratchConfig scratch;
    const QString path = scratch.xdgConfigHome() + QStringLiteral("/x.desktop");
    TScratchConfig::write(path, entry);
    QCOMPARE(TAutoRun::ReadExec(path), exec);
}

// No widgets are used here, so the test needs no display.
QTEST_GUILESS_MAIN(TestAutoRun)
#include "tst_autorun.moc"
