/*
 * Checks how web sites get or lose the right to print: through the lists in the options dialog,
 * and through the box that asks about a site not yet known. The dialog test goes the whole way
 * from ini text to widgets, through edits and Save, and back out through TServiceConfig, the
 * reader of the stored rules. The box tests work with callbacks: ask() returns at once and the
 * answer arrives later through the event loop, so they wait with the QTRY macros where a plain
 * compare could run too early.
 */
#include "service/core/ServiceConfig.h"
#include "service/gui/OriginQuestionBox.h"
#include "service/gui/TfrmOption.h"
#include "tests/gui/GuiTestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

// The web sites part of the options dialog, and the box that asks about a new site.
class TestOptionSecurity : public QObject
{
    Q_OBJECT

private slots:
    void dialogEditsTheSecuritySection();
    void questionBoxAnswers_data();
    void questionBoxAnswers();
    void withdrawnQuestionClosesWithoutAnswer();
};

namespace {
// Gives the texts in row order, so a compare also checks where an added site ends up.
QStringList items(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}
}   // namespace

void TestOptionSecurity::dialogEditsTheSecuritySection()
{
    TScratchConfig scratch;
    TBoxRecorder boxes;
    // One exact site, one wildcard and one refused site, so that both lists start with content.
    TScratchConfig::write(scratch.configFile(), "[Main]\r\nServerPort=8918\r\n[Security]\r\nAllowedOrigins="
                                                "https://a.example,https://*.b.example\r\nDeniedOrigins="
                                                "https://c.example\r\nUnknownOrigins=ask\r\n");
    TfrmOption dialog;
    // Closes the modal dialog from inside its own event loop; the show has loaded the lists by
    // then.
    QTimer::singleShot(0, &dialog, [&] { dialog.findChild<QPushButton*>("btnClose")->click(); });
    dialog.exec();
    auto* list = dialog.findChild<QListWidget*>("lstAllowedOrigins");
    auto* choice = dialog.findChild<QComboBox*>("cmbUnknownOrigins");
    auto* edit = dialog.findChild<QLineEdit*>("edtOrigin");
    QCOMPARE(items(list), (QStringList{"https://a.example", "https://*.b.example"}));
    QCOMPARE(choice->currentData().toString(), QString("ask"));

    // Added as the browser sends it; a text that is no origin is not added; a refused site
    // that is added leaves the refused list.
    for (const char* typed : {"HTTPS://POS.Example.com:443/", "https://c.example", "pos.example.com/till"}) {
        edit->setText(typed);
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnAddOrigin"), Qt::LeftButton);
    }
    QCOMPARE(items(list),
             (QStringList{"https://a.example", "https://*.b.example", "https://pos.example.com", "https://c.example"}));
    // A refused text stays in the field, where it can be corrected.
    QCOMPARE(edit->text(), QString("pos.example.com/till"));
    list->setCurrentRow(0);
    QTest::mouseClick(dialog.findChild<QPushButton*>("btnRemoveOrigin"), Qt::LeftButton);
    // Looked up by its data, which does not depend on the language or order of the choices.
    choice->setCurrentIndex(choice->findData("deny"));
    QTest::mouseClick(dialog.findChild<QPushButton*>("btnSave"), Qt::LeftButton);

    // A new TServiceConfig reads the file, so this sees what was saved and not what the widgets
    // hold.
    const TOriginRules rules = TServiceConfig().originRules();
    QCOMPARE(rules.allowed, (QStringList{"https://*.b.example", "https://pos.example.com", "https://c.example"}));
    QCOMPARE(rules.denied, QStringList{});
    QCOMPARE(rules.unknown, TUnknownOrigins::Deny);
    // The save messages are those of the other settings only.
    QCOMPARE(dialog.findChild<QPlainTextEdit*>("memLogs")->toPlainText().split('\n').size(), 3);
}

void TestOptionSecurity::questionBoxAnswers_data()
{
    QTest::addColumn<QString>("button");   // objectName, or empty for Escape
    QTest::addColumn<bool>("allowed");
    QTest::newRow("Allow") << "btnAllowOrigin" << true;
    QTest::newRow("Deny") << "btnDenyOrigin" << false;
    QTest::newRow("Escape") << "" << false;
}

void TestOptionSecurity::questionBoxAnswers()
{
    QFETCH(QString, button);
    QFETCH(bool, allowed);
    QWidget window;
    TOriginQuestionBox question(&window);
    QList<bool> answers;
    question.ask("https://new.example", [&answers](bool yes) { answers << yes; });
    // The box does not block: the call has returned and the box waits for a person.
    auto* box = window.findChild<QMessageBox*>("msgAllowOrigin");
    QVERIFY(box);
    // The box opens through the event loop, so being visible may take a moment.
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->text(), QString("Allow https://new.example to print on this computer?"));
    QVERIFY(answers.isEmpty());
    // Escape has no button to click and must count as a refusal, not as no answer.
    if (button.isEmpty())
        QTest::keyClick(box, Qt::Key_Escape);
    else
        box->findChild<QPushButton*>(button)->click();
    // Compared with a list of one, so a callback that ran twice would fail too.
    QTRY_COMPARE(answers, QList<bool>{allowed});
}

void TestOptionSecurity::withdrawnQuestionClosesWithoutAnswer()
{
    QWidget window;
    TOriginQuestionBox question(&window);
    QList<bool> answers;
    question.ask("https://gone.example", [&answers](bool yes) { answers << yes; });
    question.ask("https://stays.example", [&answers](bool yes) { answers << yes; });
    // Questions do not replace each other: each site has a box of its own, all under one object
    // name.
    QTRY_COMPARE(window.findChildren<QMessageBox*>("msgAllowOrigin").size(), 2);
    question.withdraw("https://gone.example");
    question.withdraw("https://never.example");   // nothing open: nothing happens
    // Waits, because a closed box may stay a child of the window until the event loop deletes it.
    QTRY_COMPARE(window.findChildren<QMessageBox*>("msgAllowOrigin").size(), 1);
    auto* left = window.findChild<QMessageBox*>("msgAllowOrigin");
    QCOMPARE(left->text(), QString("Allow https://stays.example to print on this computer?"));
    // Gives a late callback time to arrive; without the wait the empty list below would prove
    // little.
    QTest::qWait(50);
    QVERIFY(answers.isEmpty());
    left->findChild<QPushButton*>("btnAllowOrigin")->click();
    // One answer in total: the withdrawn question stays silent even after the other one is
    // answered.
    QTRY_COMPARE(answers, QList<bool>{true});
}

QTEST_MAIN(TestOptionSecurity)
#include "tst_optionsecurity.moc"
