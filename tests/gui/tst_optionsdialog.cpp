/*
 * Drives the real options dialog through its named child widgets and compares what it shows and
 * saves with the ini file, the autostart entry, the message area and the message boxes. A test
 * makes its TScratchConfig first, then writes the ini text it needs, and only then builds an
 * OptionDialog, so that the dialog meets the prepared folder. Showing the dialog loads the fields
 * from the file, so edits come after showAndClose() and before save(). A TBoxRecorder has to exist
 * before save(), because a save ends in a message box, and the tests read that box from the
 * recorder.
 */
#include "service/core/IniFile.h"
#include "service/core/TKqLanguage.h"
#include "service/gui/AutoRun.h"
#include "service/gui/TfrmOption.h"
#include "tests/gui/GuiTestSupport.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {
// The dialog's wording as long as a test does not call setLanguage(). A Language key in the ini
// file does not change it: savePortMessages() stores Language=3 and still expects these texts.
const QString kAutoRunOn = QStringLiteral("设置[随系统自动启动],设置成功！");
const QString kAutoRunOff = QStringLiteral("设置[不随系统自动启动],设置成功！");
const QString kAutoStartOn = QStringLiteral("设置[自动启动打印服务],设置成功！");
const QString kAutoStartOff = QStringLiteral("设置[不自动启动打印服务],设置成功！");

// Owns the dialog and keeps pointers to the children the tests use most. The dialog owns those
// children, so the pointers are valid exactly as long as this object.
struct OptionDialog
{
    OptionDialog()
    {
        // Widgets are found by object name, and findChild() gives null for an unknown name.
        // Renaming one in the dialog therefore breaks these tests at run time, not when they are
        // compiled.
        autoRun = dialog.findChild<QCheckBox*>(QStringLiteral("chkAutoRun"));
        autoStart = dialog.findChild<QCheckBox*>(QStringLiteral("chkAutoStart"));
        port = dialog.findChild<QLineEdit*>(QStringLiteral("edtServerPort"));
        messages = dialog.findChild<QPlainTextEdit*>(QStringLiteral("memLogs"));
    }
    // Shown as the main window shows it (modally), then looked at and closed.
    void showAndClose()
    {
        // Queued before exec(), which does not return until the dialog closes; the click then runs
        // inside the dialog's own event loop. With the dialog as context object, the timer cannot
        // fire after the dialog is gone.
        QTimer::singleShot(0, &dialog, [this] { dialog.findChild<QPushButton*>(QStringLiteral("btnClose"))->click(); });
        dialog.exec();
    }
    // Callers use this after the dialog was closed, and once without showing it, so a save must
    // not depend on the dialog being on screen.
    void save() { QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnSave")), Qt::LeftButton); }
    // Empty parts are skipped so that an empty message area counts as no lines; a plain split
    // would give one empty string.
    QStringList messageLines() const { return messages->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

    TfrmOption dialog;
    QCheckBox* autoRun = nullptr;
    QCheckBox* autoStart = nullptr;
    QLineEdit* port = nullptr;
    QPlainTextEdit* messages = nullptr;
};

QString mainValue(const QString& file, const QString& key)
{
    // The fallback is a text no test expects, so a missing key cannot pass for a stored value.
    return TIniFile(file).ReadString(QStringLiteral("Main"), key, QStringLiteral("<absent>"));
}

// Puts an autostart entry in place whose Exec is the given program. A failing QVERIFY here leaves
// only this helper: the calling test is marked as failed but runs on.
void writeForeignEntry(const QString& exec)
{
    QVERIFY(QDir().mkpath(QFileInfo(TAutoRun::EntryPath()).absolutePath()));
    TScratchConfig::write(TAutoRun::EntryPath(), "[Desktop Entry]\nType=Application\nExec=" + exec.toUtf8() + "\n");
}
}   // namespace

class TestOptionsDialog : public QObject
{
    Q_OBJECT

private slots:
    void withoutConfigShowsDefaultsAndSaveCreatesTheFile();
    void showReadsTheFile_data();
    void showReadsTheFile();
    void savePortMessages_data();
    void savePortMessages();
    void uncheckedLeavesAnotherProgramsEntry();
    void showRestoresAnEntryRemovedByHand();
    void captionsFollowTheLanguage();
    void savedMessagesFollowTheLanguage_data();
    void savedMessagesFollowTheLanguage();
    void unwritableConfigIsNotReportedAsSaved();
};

void TestOptionsDialog::withoutConfigShowsDefaultsAndSaveCreatesTheFile()
{
    TScratchConfig scratch;
    TBoxRecorder boxes;
    OptionDialog d;
    // Showing only reads: the defaults appear and, as checked below, no config file comes into
    // being before Save.
    d.showAndClose();
    QCOMPARE(d.port->text(), QStringLiteral("8918"));
    QVERIFY(!d.autoRun->isChecked());
    QVERIFY(!d.autoStart->isChecked());
    QVERIFY(!QFile::exists(scratch.configFile()));

    d.save();
    // The port is the one QvPrint starts with anyway: saved, but not announced as a change.
    QCOMPARE(d.messageLines(), (QStringList{kAutoRunOff, QStringLiteral("服务端口[8918]未改变。"), kAutoStartOff}));
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.first().text, QStringLiteral("设置已完成，详情请看设置消息！"));
    QCOMPARE(boxes.boxes.first().caption, QStringLiteral("消息"));
    QCOMPARE(boxes.boxes.first().icon, QMessageBox::Information);
    // Compared byte for byte to pin the format of a new file: UTF-8 byte order mark, CRLF line
    // ends, and the keys in the order in which the messages report them.
    QCOMPARE(TScratchConfig::bytes(scratch.configFile()),
             QByteArray("\xEF\xBB\xBF[Main]\r\nAutoRun=0\r\nServerPort=8918\r\nAutoStart=0\r\n"));
    // Saving with the box unticked must not leave an entry behind, not even a disabled one.
    QVERIFY(!QFile::exists(TAutoRun::EntryPath()));
}

void TestOptionsDialog::showReadsTheFile_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("autoRun");
    QTest::addColumn<bool>("autoStart");
    QTest::newRow("all set") << QByteArray("[Main]\nServerPort=9000\nAutoRun=1\nAutoStart=1\n") << "9000" << true
                             << true;
    // 80.5 is not cut down to 80; a text that is not an integer gives the default 8918.
    QTest::newRow("fraction shows the default") << QByteArray("[main]\nserverport=80.5\n") << "8918" << false << false;
    // The value is compared as text: "01" is the number 1 and "yes" means on elsewhere, yet
    // neither ticks its box.
    QTest::newRow("only exactly 1 ticks")
        << QByteArray("[Main]\nAutoRun=yes\nAutoStart=01\n") << "8918" << false << false;
    // The field shows the stored spelling, so "+8080" does not turn into "8080".
    QTest::newRow("sign kept") << QByteArray("[Main]\nServerPort=+8080\n") << "+8080" << false << false;
}

void TestOptionsDialog::showReadsTheFile()
{
    QFETCH(QByteArray, config);
    QFETCH(QString, port);
    QFETCH(bool, autoRun);
    QFETCH(bool, autoStart);
    TScratchConfig scratch;
    // Written before the dialog is built and shown, since the show is what reads it.
    TScratchConfig::write(scratch.configFile(), config);
    OptionDialog d;
    d.showAndClose();
    QCOMPARE(d.port->text(), port);
    QCOMPARE(d.autoRun->isChecked(), autoRun);
    QCOMPARE(d.autoStart->isChecked(), autoStart);
    // Showing brings the autostart entry into line with AutoRun.
    QCOMPARE(TAutoRun().IsAutoRun(), autoRun);
}

// The file starts with port 7000 in every row, so a stored value of 7000 means either that the
// typed text was refused or that it was the same port.
void TestOptionsDialog::savePortMessages_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored");
    QTest::newRow("integer") << "9100"
                             << "服务端口[9100]设置成功,请重新启动本软件！"
                             << "9100";
    QTest::newRow("fraction") << "9100.5"
                              << "服务端口[9100.5]不是有效的整数！"
                              << "7000";
    QTest::newRow("blank inside") << "91 00"
                                  << "服务端口[91 00]不是有效的整数！"
                                  << "7000";
    // One more than 2147483647, the largest signed 32-bit integer, so the number is refused
    // although it consists of digits only.
    QTest::newRow("beyond 32 bits") << "2147483648"
                                    << "服务端口[2147483648]不是有效的整数！"
                                    << "7000";
    // The check is for an integer, not for a port: 70000 lies above 65535 but is accepted and
    // stored.
    QTest::newRow("out of port range, stored as typed") << "70000"
                                                        << "服务端口[70000]设置成功,请重新启动本软件！"
                                                        << "70000";
    QTest::newRow("same port: no change claimed") << "7000"
                                                  << "服务端口[7000]未改变。"
                                                  << "7000";
    // Two comparisons meet here: as numbers +7000 and 7000 are equal, so no change is announced,
    // but the new spelling still replaces the old one in the file.
    QTest::newRow("same number, other spelling") << "+7000"
                                                 << "服务端口[+7000]未改变。"
                                                 << "+7000";
}

void TestOptionsDialog::savePortMessages()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    TScratchConfig scratch;
    // Holds a comment, a key and a section that the dialog does not edit, to prove further down
    // that a save changes its own keys and keeps the rest.
    TScratchConfig::write(scratch.configFile(),
                          "; kept\r\n[Main]\r\nServerPort=7000\r\nLanguage=3\r\n[Other]\r\nX=1\r\n");
    TBoxRecorder boxes;
    OptionDialog d;
    d.showAndClose();
    // Edits follow the show, because showing again would load the stored values over them.
    d.port->setText(typed);
    d.autoRun->setChecked(true);
    d.autoStart->setChecked(true);
    d.save();
    // The order is fixed: autostart, port, service start. A refused port changes only the middle
    // line; the other two settings are saved all the same.
    QCOMPARE(d.messageLines(), (QStringList{kAutoRunOn, message, kAutoStartOn}));
    QCOMPARE(mainValue(scratch.configFile(), QStringLiteral("ServerPort")), stored);
    QCOMPARE(mainValue(scratch.configFile(), QStringLiteral("AutoRun")), QStringLiteral("1"));
    QCOMPARE(mainValue(scratch.configFile(), QStringLiteral("AutoStart")), QStringLiteral("1"));
    QCOMPARE(mainValue(scratch.configFile(), QStringLiteral("Language")), QStringLiteral("3"));
    // Checked on the raw bytes, since reading keys through TIniFile would not reveal a lost
    // comment.
    QVERIFY(TScratchConfig::bytes(scratch.configFile()).contains("; kept\r\n"));
    QVERIFY(TScratchConfig::bytes(scratch.configFile()).contains("[Other]\r\nX=1\r\n"));
    QVERIFY(TAutoRun().IsAutoRun());
    QCOMPARE(boxes.boxes.size(), 1);

    // A second save starts with an empty message area.
    d.save();
    // Three lines and not six: the messages of the first save were cleared.
    QCOMPARE(d.messageLines().size(), 3);
}

// Unticking removes only an entry that starts this program. The foreign entry has the file name
// QvPrint too, so the file name alone must not decide; the full path has to.
void TestOptionsDialog::uncheckedLeavesAnotherProgramsEntry()
{
    TScratchConfig scratch;
    writeForeignEntry(QStringLiteral("/usr/local/other/QvPrint"));
    TBoxRecorder boxes;
    OptionDialog d;
    d.showAndClose();
    d.autoRun->setChecked(false);
    d.save();
    QCOMPARE(d.messageLines().first(), kAutoRunOff);
    QCOMPARE(TAutoRun::ReadExec(TAutoRun::EntryPath()), QStringLiteral("/usr/local/other/QvPrint"));
    QCOMPARE(mainValue(scratch.configFile(), QStringLiteral("AutoRun")), QStringLiteral("0"));
}

void TestOptionsDialog::showRestoresAnEntryRemovedByHand()
{
    TScratchConfig scratch;
    TScratchConfig::write(scratch.configFile(), "[Main]\r\nAutoRun=1\r\n");
    OptionDialog d;
    d.showAndClose();
    QVERIFY(TAutoRun().IsAutoRun());
    // Stands for a user deleting the entry while AutoRun=1 stays in the file; the next show has to
    // put it back without a save.
    QVERIFY(QFile::remove(TAutoRun::EntryPath()));
    d.showAndClose();
    QVERIFY(d.autoRun->isChecked());
    // The entry names the running executable, which here is the test program itself.
    QCOMPARE(TAutoRun::ReadExec(TAutoRun::EntryPath()), QCoreApplication::applicationFilePath());

    // And an entry of ours goes when AutoRun is no longer "1".
    TScratchConfig::write(scratch.configFile(), "[Main]\r\nAutoRun=0\r\n");
    d.showAndClose();
    QVERIFY(!QFile::exists(TAutoRun::EntryPath()));
}

void TestOptionsDialog::captionsFollowTheLanguage()
{
    TScratchConfig scratch;
    OptionDialog d;
    // The expected captions come from a separate TKqLanguage, so this checks that each widget gets
    // the right caption in all seven languages, not how the captions are worded.
    for (int language = 1; language <= 7; ++language) {
        TKqLanguage lng;
        QVERIFY(lng.ChangeTo(language));
        d.dialog.setLanguage(language);
        QCOMPARE(d.dialog.windowTitle(), lng.GetCI(TCaption::OptionTitle));
        QCOMPARE(d.autoRun->text(), lng.GetCI(TCaption::OptionAutoRunCheck));
        QCOMPARE(d.autoStart->text(), lng.GetCI(TCaption::OptionAutoStartCheck));
        QCOMPARE(d.dialog.findChild<QLabel*>(QStringLiteral("lblServerPort"))->text(),
                 lng.GetCI(TCaption::OptionServerPortLabel));
        QCOMPARE(d.dialog.findChild<QPushButton*>(QStringLiteral("btnSave"))->text(), lng.GetCI(TCaption::OptionSave));
        QCOMPARE(d.dialog.findChild<QLabel*>(QStringLiteral("lblLogs"))->text(), lng.GetCI(TCaption::OptionLogsLabel));
    }
    // After seven sets of captions the size is still 560 by 580: no longer translation has
    // stretched the dialog.
    QCOMPARE(d.dialog.size(), QSize(560, 580));
}

// The box text and the port line are spelled out here to pin their wording; the test takes the two
// remaining lines from the language tables.
void TestOptionsDialog::savedMessagesFollowTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("portLine");
    QTest::newRow("English") << 3 << "Settings saved. The messages below say what each one did."
                             << "Service port [9100] saved: it is used once QvPrint starts again.";
    QTest::newRow("Russian") << 4 << QString::fromUtf8("Настройки сохранены. Подробности — в сообщениях ниже.")
                             << QString::fromUtf8("Порт службы [9100] сохранён: он будет использован после "
                                                  "перезапуска QvPrint.");
    QTest::newRow("German") << 6 << "Einstellungen gespeichert. Die Meldungen unten sagen, was jede bewirkt hat."
                            << QString::fromUtf8("Port des Druckdienstes [9100] gespeichert: er gilt ab dem "
                                                 "nächsten Start von QvPrint.");
}

void TestOptionsDialog::savedMessagesFollowTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, box);
    QFETCH(QString, portLine);
    TScratchConfig scratch;
    TBoxRecorder boxes;
    OptionDialog d;
    // Set before the show and still in force at Save: showing the dialog must not put the language
    // back.
    d.dialog.setLanguage(language);
    d.showAndClose();
    d.port->setText(QStringLiteral("9100"));
    d.save();
    // Built in a lambda that is called at once, so that the object can be const although
    // ChangeTo() alters it.
    const TKqLanguage lng = [language] {
        TKqLanguage l;
        l.ChangeTo(language);
        return l;
    }();
    QCOMPARE(d.messageLines(),
             (QStringList{lng.GetSI(TMessage::OptionAutoRunOff), portLine, lng.GetSI(TMessage::OptionAutoStartOff)}));
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.first().text, box);
    QCOMPARE(boxes.boxes.first().caption, lng.GetSI(TMessage::MessageTitle));
}

void TestOptionsDialog::unwritableConfigIsNotReportedAsSaved()
{
    TScratchConfig scratch;
    // Creates an ordinary file under the config file's name. The override below then makes that
    // file the config folder, so no config.ini can be created in it.
    TScratchConfig::write(scratch.configFile(), "not a folder");
    SetConfigDirOverride(scratch.configFile());   // config.ini would have to live inside a file
    TBoxRecorder boxes;
    OptionDialog d;
    // The dialog is never shown here, so the save works on the state the constructor left.
    d.save();
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.first().icon, QMessageBox::Warning);
    QCOMPARE(boxes.boxes.first().caption, QStringLiteral("警告"));
    QVERIFY(boxes.boxes.first().text != QStringLiteral("设置已完成，详情请看设置消息！"));
    QCOMPARE(d.messageLines().size(), 4);   // the three settings lines and the reason
    // The box and the last message line give the same reason, so it can still be read after the
    // box is closed.
    QCOMPARE(d.messageLines().last(), boxes.boxes.first().text);
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestOptionsDialog)
#include "tst_optionsdialog.moc"
