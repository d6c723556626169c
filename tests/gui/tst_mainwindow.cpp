/*
 * Drives a real TfrmMain through its menus, tool bar, tray icon, dialogs and print service, and
 * compares what it shows and stores with the language tables and the scratch files. Before a test
 * or data row, init() makes a scratch config folder; the test writes its config.ini through
 * start(), which must come before the helpers that look up actions and buttons, since they search
 * the window it builds. Modal dialogs block the click that opens them, so their checks are queued
 * beforehand with onNextModal(). The clock is not waited for: tests call tmrNowTimer() to refresh
 * the status bar by hand. cleanup() then destroys the window before its folder.
 */
#include "format/BuildInfo.h"
#include "service/core/IniFile.h"
#include "service/core/TKqLanguage.h"
#include "service/gui/AutoRun.h"
#include "service/gui/TfrmAbout.h"
#include "service/gui/TfrmMain.h"
#include "service/gui/TfrmOption.h"
#include "service/gui/TfrmSelectPrinter.h"
#include "service/server/TPrintThread.h"
#include "service/server/TServiceHost.h"
#include "tests/gui/GuiTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTcpServer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {
// The menu items ApplyLanguage recaptions, with their caption items.
const QList<QPair<QString, TCaption>> kCaptionedItems{
    {"pmiStart", TCaption::MenuStartService},
    {"pmiStop", TCaption::MenuStopService},
    {"pmiShowMainForm", TCaption::MenuShowMainWindow},
    {"mmiSystem", TCaption::MenuSystem},
    {"mmiStart", TCaption::MenuStartService},
    {"mmiStop", TCaption::MenuStopService},
    {"mmiPrinterRelevance", TCaption::MenuPrinterRelevance},
    {"mmiQuit", TCaption::MenuQuit},
    {"mmiConfig", TCaption::MenuConfig},
    {"mmiOption", TCaption::MenuOption},
    {"mmiHelp", TCaption::MenuHelp},
    {"mmiWebsite", TCaption::MenuVisitWebsite},
    {"mmiAbout", TCaption::MenuAbout},
    {"mmiLanguage", TCaption::MenuLanguage},
    {"mmiChineseSimplified", TCaption::MenuChineseSimplified},
    {"mmiChineseTraditional", TCaption::MenuChineseTraditional},
    {"mmiEnglish", TCaption::MenuEnglish},
    {"mmiRussian", TCaption::MenuRussian},
    {"mmiJapanese", TCaption::MenuJapanese},
    {"mmiGerman", TCaption::MenuGerman},
    {"mmiFrench", TCaption::MenuFrench},
};
// The order carries meaning: the item at index n - 1 selects language number n, so English at
// index 2 is language 3 and German at index 5 is language 6. The loops from 1 to 7 and the rows
// named after these items depend on it.
const QStringList kLanguageItems{"mmiChineseSimplified",
                                 "mmiChineseTraditional",
                                 "mmiEnglish",
                                 "mmiRussian",
                                 "mmiJapanese",
                                 "mmiGerman",
                                 "mmiFrench"};
// The tool bar's buttons with their tool tips in English and the menu item each one repeats.
struct ToolTipRow
{
    // Object name of the QToolButton, as passed to findChild.
    const char* button;
    // Compared literally after a start in English, so the wording itself is pinned, not just its
    // agreement with the tables.
    const char* english;
    // Source of the expected tip in the other languages: the tip has to equal this menu caption
    // once its accelerator is cut off.
    TCaption item;
};
// Both language checks walk this list, so a new button with a tip needs a row here to be covered.
const QList<ToolTipRow> kToolTips{
    {"btnStart", "Start Print Service", TCaption::MenuStartService},
    {"btnStop", "Stop Print Service", TCaption::MenuStopService},
    {"btnOption", "Options", TCaption::MenuOption},
    {"btnWebsite", "Visit QvPrint", TCaption::MenuVisitWebsite},
    {"btnAbout", "About", TCaption::MenuAbout},
    {"btnQuit", "Quit", TCaption::MenuQuit},
};

// A menu caption without its accelerator, as a tool tip shows it.
QString withoutAccelerator(QString caption)
{
    // The pattern is anchored at the end and takes one character after the ampersand: "System(&S)"
    // becomes "System", while a caption without such a suffix comes back unchanged. The argument
    // is taken by value because remove() edits it in place.
    caption.remove(QRegularExpression(QStringLiteral("\\(&.\\)$")));
    return caption;
}

// Expected window title, which is also the first line of the tray icon's tool tip. Built from the
// same version constant as the About box check, so a version change needs no edit here.
QString caption()
{
    return QStringLiteral("QvPrint ") + QLatin1String(kQvPrintVersion);
}

// Gets a port number that the service can listen on, so tests do not depend on a fixed port being
// unused on the machine.
int freePort()
{
    QTcpServer probe;
    // Port 0 lets the system choose an unused port. The number has to be read while probe is
    // listening; probe closes on return, which releases the port for the service under test.
    probe.listen(QHostAddress::Any, 0);
    return probe.serverPort();
}

// Gives the expected texts from a language object of its own, separate from the window's, so a
// window that failed to switch cannot make the expectation wrong in the same way.
TKqLanguage tables(int language)
{
    TKqLanguage lng;
    lng.ChangeTo(language);
    return lng;
}

// Runs check on the next modal dialog once it shows, then closes it.
void onNextModal(std::function<void(QWidget*)> check)
{
    // Call this before the click that opens the dialog: a modal dialog runs its own event loop
    // inside that click, and this timer fires within it. Handlers may capture the test's locals by
    // reference because the click does not return until the dialog has closed.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, check] {
        QWidget* modal = QApplication::activeModalWidget();
        // No dialog yet, so the timer goes on and looks again 10 ms later.
        if (!modal)
            return;
        // Stopped before check runs, because check may process events and a further tick would run
        // it a second time. The timer is deleted later, not at once, since this code is running
        // from its own signal.
        poll->stop();
        poll->deleteLater();
        check(modal);
        // Runs even when a QCOMPARE inside check fails, as that macro returns from the check
        // alone. Without this the dialog would stay open and the test would hang in its event
        // loop.
        modal->close();
    });
    poll->start();
}

// Records what the web-site items ask the desktop to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Qt calls the handler by its name, so "open" must remain a slot of a Q_OBJECT class. The
    // handler covers the https scheme alone; while it is set, such links come here and no browser
    // starts.
    UrlRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    // The registration is global to the program, so it is withdrawn with the object to keep later
    // tests from reaching it.
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    QList<QUrl> opened;
public slots:
    // Appends without removing duplicates, so a test can tell one click from two by the length of
    // the list.
    void open(const QUrl& url) { opened << url; }
};
}   // namespace

// A main window on a scratch config folder, made after the test has written config.ini.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    // Declared before m_window so that, by the reverse order of destruction, the folder outlives
    // the window that uses its files.
    std::unique_ptr<TScratchConfig> m_scratch;
    std::unique_ptr<TfrmMain> m_window;

    // Builds the window for a test and returns it; the reference holds until cleanup(). Other
    // files the window should find at start-up, such as the printer file, must be written before
    // this call.
    TfrmMain& start(const QByteArray& config = QByteArray())
    {
        // Tests for null, not for empty: start() writes no config.ini, whereas an empty but
        // non-null array would write an empty file.
        if (!config.isNull())
            TScratchConfig::write(m_scratch->configFile(), config);
        m_window = std::make_unique<TfrmMain>();
        // Fixed printer names keep the dialogs independent of the printers installed on the
        // machine. The alias test picks "QvPrint PDF" by name and has "Kitchen" in its file.
        m_window->createDialogs({QStringLiteral("Kitchen"), QStringLiteral("QvPrint PDF")});
        return *m_window;
    }
    QAction* action(const QString& name) const { return m_window->findChild<QAction*>(name); }
    QToolButton* button(const QString& name) const { return m_window->findChild<QToolButton*>(name); }
    // Caption of an item by object name, whether it is a plain action or a submenu. An action
    // keeps its caption in text() and a QMenu in title(), so the action is tried first and the
    // menu second. The name must exist as one of the two, since the menu pointer is used
    // unchecked.
    QString menuCaption(const QString& name) const
    {
        if (QAction* a = action(name))
            return a->text();
        return m_window->findChild<QMenu*>(name)->title();
    }
    QString stored(const QString& key) const
    {
        // Opens the file anew on each call, so the answer is what the window has written to disk,
        // not what it holds in memory. The fallback text tells a missing key from one with an
        // empty value.
        return TIniFile(m_scratch->configFile()).ReadString(QStringLiteral("Main"), key, QStringLiteral("<absent>"));
    }
    // Checks that the main menu, the tray popup and the tool bar agree: Start is enabled exactly
    // when the service is stopped, and Stop exactly when it is started. A failed QCOMPARE marks
    // the test as failed but leaves just this helper, so the calling test goes on.
    void verifyStarted(bool started)
    {
        for (const char* name : {"mmiStart", "pmiStart"})
            QCOMPARE(action(QString::fromLatin1(name))->isEnabled(), !started);
        for (const char* name : {"mmiStop", "pmiStop"})
            QCOMPARE(action(QString::fromLatin1(name))->isEnabled(), started);
        QCOMPARE(button(QStringLiteral("btnStart"))->isEnabled(), !started);
        QCOMPARE(button(QStringLiteral("btnStop"))->isEnabled(), started);
    }

private slots:
    // Qt Test runs init() and cleanup() around each test function, and around each data row where
    // there are rows, so no config file carries over from one row to the next.
    void init() { m_scratch = std::make_unique<TScratchConfig>(); }
    void cleanup()
    {
        // The window goes first, while its config files still exist; the other order would leave
        // it running on a deleted folder.
        m_window.reset();
        m_scratch.reset();
    }

    void startsHiddenWithEveryControl();
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row
    // added there, so the two names must be changed together.
    void languageMenu_data();
    void languageMenu();
    void storedLanguage_data();
    void storedLanguage();
    void startAndStopSwitchTheControls();
    void listenFailureLeavesTheServiceStopped();
    void controlsFollowTheHost();
    void autoStartAndAutoRunAtStart();
    void statusTickAndLogClearing_data();
    void statusTickAndLogClearing();
    void quit_data();
    void quit();
    void closeAndMinimiseHide_data();
    void closeAndMinimiseHide();
    void showingTheWindowMakesItNormal_data();
    void showingTheWindowMakesItNormal();
    void websiteItemsOpenOurSite();
    void aboutDialog();
    void dialogsTakeTheWindowsLanguage();
    void closingTheAliasDialogReloadsBothEngines();
    void savedPortWaitsForTheNextStart();
    void stoppedServiceIsObvious_data();
    void stoppedServiceIsObvious();
};

void TestMainWindow::startsHiddenWithEveryControl()
{
    // No argument, so no config.ini is written and the values checked below are the window's own
    // defaults: port 8918, language 3 and a stopped service.
    TfrmMain& w = start();
    QVERIFY(!w.isVisible());
    for (const char* name : {"mmMainMenu", "ToolBar1", "memLogs", "ssbStatus", "ppmTrayIcon", "mmiSystem", "mmiConfig",
                             "mmiLanguage", "mmiHelp"})
        QVERIFY2(w.findChild<QWidget*>(QString::fromLatin1(name)), name);
    // Looks the names up as action or menu, the same two places menuCaption() reads, so a misspelt
    // name in the list fails here with its name instead of as a null pointer in a later test.
    for (const auto& [name, item] : kCaptionedItems)
        QVERIFY2(action(name) || w.findChild<QMenu*>(name), qPrintable(name));
    QVERIFY(w.findChild<QSystemTrayIcon*>(QStringLiteral("tiTrayIcon")));
    // One tick a second keeps the clock in the status bar current. The other tests call the slot
    // directly to avoid that wait.
    QVERIFY(w.findChild<QTimer*>(QStringLiteral("tmrNow"))->isActive());
    QCOMPARE(w.findChild<QTimer*>(QStringLiteral("tmrNow"))->interval(), 1000);
    verifyStarted(false);

    // The build's name and version, and the service's state in the tray.
    QCOMPARE(w.windowTitle(), caption());
    QCOMPARE(w.trayIcon()->toolTip(), caption() + QStringLiteral("\nPrint service [8918] stopped."));
    QCOMPARE(w.trayIcon()->contextMenu(), w.findChild<QMenu*>(QStringLiteral("ppmTrayIcon")));
    auto* log = w.findChild<QPlainTextEdit*>(QStringLiteral("memLogs"));
    QVERIFY(log->isReadOnly());
    QCOMPARE(log->lineWrapMode(), QPlainTextEdit::NoWrap);
    for (const ToolTipRow& row : kToolTips)
        QCOMPARE(button(QLatin1String(row.button))->toolTip(), QLatin1String(row.english));

    // With no config.ini the system locale's language (the tests run under C.UTF-8: English),
    // written at start-up so that it is kept.
    QCOMPARE(w.language(), 3);
    QCOMPARE(w.serverPort(), 8918);
    QCOMPARE(menuCaption(QStringLiteral("mmiSystem")), QStringLiteral("System(&S)"));
    QCOMPARE(stored(QStringLiteral("Language")), QStringLiteral("3"));
    QCOMPARE(w.statusPanelText(1), QStringLiteral("Mode: WebSocket"));
}

void TestMainWindow::languageMenu_data()
{
    QTest::addColumn<int>("language");
    for (int n = 1; n <= 7; ++n)
        QTest::newRow(qPrintable(kLanguageItems.at(n - 1))) << n;
}

void TestMainWindow::languageMenu()
{
    // The row for language 3 picks the item that is already ticked, which must stay ticked:
    // triggering a checkable action could otherwise toggle it off.
    QFETCH(int, language);
    TfrmMain& w = start("[Main]\r\nLanguage=3\r\n");
    action(kLanguageItems.at(language - 1))->trigger();

    const TKqLanguage lng = tables(language);
    // Exactly one tick is expected: for language 6, mmiGerman at index 5 is checked and the other
    // six are not.
    for (int n = 1; n <= 7; ++n)
        QCOMPARE(action(kLanguageItems.at(n - 1))->isChecked(), n == language);
    for (const auto& [name, item] : kCaptionedItems)
        QCOMPARE(menuCaption(name), lng.GetCI(item));
    for (const ToolTipRow& row : kToolTips)
        QCOMPARE(button(QLatin1String(row.button))->toolTip(), withoutAccelerator(lng.GetCI(row.item)));
    QCOMPARE(w.windowTitle(), caption());
    QCOMPARE(w.findChild<QPushButton*>(QStringLiteral("btnStatusStart"))->text(), lng.GetCI(TCaption::StatusStart));
    QCOMPARE(w.statusPanelText(1), lng.GetCI(TCaption::StatusMode));
    QCOMPARE(w.language(), language);
    QCOMPARE(stored(QStringLiteral("Language")), QString::number(language));

    // Panels 0 and 2 are read after a tick, by which time they must be in the new language. The
    // port is 8918 because the config above gives none.
    w.tmrNowTimer();
    QCOMPARE(w.statusPanelText(0), lng.GetSI(TMessage::StatusStopped, QStringLiteral("8918")));
    QVERIFY(w.statusPanelText(2).startsWith(lng.GetSI(TMessage::CurrentTime)));
}

void TestMainWindow::storedLanguage_data()
{
    QTest::addColumn<QByteArray>("config");
    // The number the window reports and writes back, which can differ from both the config text
    // and the tables in use.
    QTest::addColumn<int>("applied");
    QTest::addColumn<int>("captionsOf");   // whose tables the menus show
    QTest::newRow("German") << QByteArray("[Main]\r\nLanguage=6\r\n") << 6 << 6;
    // An integer without a matching menu item is kept as it is: language() and the file stay at 9,
    // no item is ticked because no n from 1 to 7 equals 9, and the captions are those of 3.
    QTest::newRow("9 unticks all, English stays") << QByteArray("[Main]\r\nLanguage=9\r\n") << 9 << 3;
    // The value has to be an integer as a whole. "2.0" is not cut down to 2 but falls back to 1,
    // and the file then holds 1 as well.
    QTest::newRow("not an integer gives 1") << QByteArray("[Main]\r\nLanguage=2.0\r\n") << 1 << 1;
    QTest::newRow("empty value gives 1") << QByteArray("[Main]\r\nLanguage=\r\n") << 1 << 1;
    QTest::newRow("Chinese kept under another locale") << QByteArray("[Main]\r\nLanguage=1\r\n") << 1 << 1;
    QTest::newRow("no Language key: the locale's") << QByteArray("[Main]\r\nServerPort=9000\r\n") << 3 << 3;
}

void TestMainWindow::storedLanguage()
{
    QFETCH(QByteArray, config);
    QFETCH(int, applied);
    QFETCH(int, captionsOf);
    // The extra section follows the row's text so that the last check can show that rewriting
    // Language leaves unrelated content byte for byte as it was.
    start(config + "[Keep]\r\nMe=1\r\n");
    QCOMPARE(m_window->language(), applied);
    for (int n = 1; n <= 7; ++n)
        QCOMPARE(action(kLanguageItems.at(n - 1))->isChecked(), n == applied);
    const TKqLanguage lng = tables(captionsOf);
    for (const auto& [name, item] : kCaptionedItems)
        QCOMPARE(menuCaption(name), lng.GetCI(item));
    // The file ends up with the applied number even where it held something else or nothing: "2.0"
    // and the empty value become 1, and the missing key becomes 3.
    QCOMPARE(stored(QStringLiteral("Language")), QString::number(applied));
    QVERIFY(TScratchConfig::bytes(m_scratch->configFile()).contains("[Keep]\r\nMe=1\r\n"));
}

// Goes through two start and stop rounds by different routes, tool bar then tray popup, main menu
// then tool bar, and expects the three sets of controls to change together whichever was used. The
// second start also shows that stopping released the port.
void TestMainWindow::startAndStopSwitchTheControls()
{
    const int port = freePort();
    TfrmMain& w = start("[Main]\r\nServerPort=" + QByteArray::number(port) + "\r\nLanguage=3\r\n");
    QCOMPARE(w.serverPort(), port);

    QTest::mouseClick(button(QStringLiteral("btnStart")), Qt::LeftButton);
    verifyStarted(true);
    QVERIFY(w.isServiceStarted());
    w.tmrNowTimer();
    QCOMPARE(w.statusPanelText(0), QStringLiteral("Print service [%1] started...").arg(port));
    QVERIFY(w.findChild<QPlainTextEdit*>(QStringLiteral("memLogs"))
                ->toPlainText()
                .contains(QStringLiteral("Print service [%1] started...").arg(port)));

    action(QStringLiteral("pmiStop"))->trigger();
    verifyStarted(false);
    w.tmrNowTimer();
    QCOMPARE(w.statusPanelText(0), QStringLiteral("Print service [%1] stopped.").arg(port));

    action(QStringLiteral("mmiStart"))->trigger();
    verifyStarted(true);
    button(QStringLiteral("btnStop"))->click();
    verifyStarted(false);
}

void TestMainWindow::listenFailureLeavesTheServiceStopped()
{
    // Holds its port until the end of the test, so the service's attempt to listen on the same
    // number must fail.
    QTcpServer occupant;
    QVERIFY(occupant.listen(QHostAddress::Any, 0));
    TfrmMain& w = start("[Main]\r\nServerPort=" + QByteArray::number(occupant.serverPort()) + "\r\nLanguage=1\r\n");
    action(QStringLiteral("pmiStart"))->trigger();
    // Start must remain enabled after the failure so that the user can try again.
    verifyStarted(false);
    w.tmrNowTimer();
    QCOMPARE(w.statusPanelText(0), QStringLiteral("打印服务[%1]已停止.").arg(occupant.serverPort()));
    QVERIFY(w.logLineCount() >= 1);   // the reason is in the log
}

void TestMainWindow::controlsFollowTheHost()
{
    const int port = freePort();
    TfrmMain& w = start("[Main]\r\nServerPort=" + QByteArray::number(port) + "\r\nLanguage=3\r\n");
    // Started and stopped past the window's own controls: the window still knows.
    w.host()->StartService();
    QVERIFY(w.isServiceStarted());
    verifyStarted(true);
    w.tmrNowTimer();
    QCOMPARE(w.statusPanelText(0), QStringLiteral("Print service [%1] started...").arg(port));
    // Answers message boxes in place of the user and keeps a record of them. It has to exist
    // before Quit(), which would otherwise wait for a real click.
    TBoxRecorder boxes;
    boxes.answers << QMessageBox::Cancel;
    QSignalSpy quitSpy(&w, &TfrmMain::quitRequested);
    w.Quit();
    QCOMPARE(boxes.boxes.size(), 1);   // asked, as after a start from the window
    QCOMPARE(quitSpy.size(), 0);

    // After this stop Quit() has nothing to ask: the box count stays at 1 from the first call, and
    // quitRequested arrives for the first time.
    w.host()->StopService();
    QVERIFY(!w.isServiceStarted());
    verifyStarted(false);
    w.tmrNowTimer();
    QCOMPARE(w.statusPanelText(0), QStringLiteral("Print service [%1] stopped.").arg(port));
    w.Quit();
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(quitSpy.size(), 1);
}

void TestMainWindow::autoStartAndAutoRunAtStart()
{
    const int port = freePort();
    TfrmMain& w =
        start("[Main]\r\nServerPort=" + QByteArray::number(port) + "\r\nAutoStart=1\r\nAutoRun=1\r\nLanguage=1\r\n");
    // No control was touched, so AutoStart=1 alone has started the service by the time start()
    // returns.
    verifyStarted(true);
    // Asks a fresh TAutoRun, so the answer comes from what was registered and not from state held
    // by the window.
    QVERIFY(TAutoRun().IsAutoRun());
    w.tmrNowTimer();
    QCOMPARE(w.statusPanelText(0), QStringLiteral("打印服务[%1]已启动...").arg(port));
}

void TestMainWindow::statusTickAndLogClearing_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("afterTick");
    QTest::newRow("500 stay") << 500 << 500;
    // The limit is passed at 501 lines, and then the whole log goes: the count drops to 0, it is
    // not trimmed back to 500.
    QTest::newRow("501 are cleared") << 501 << 0;
}

void TestMainWindow::statusTickAndLogClearing()
{
    QFETCH(int, lines);
    QFETCH(int, afterTick);
    TfrmMain& w = start("[Main]\r\nServerPort=9123\r\nLanguage=1\r\n");
    auto* log = w.findChild<QPlainTextEdit*>(QStringLiteral("memLogs"));
    // Removes lines logged during start-up, which would otherwise be added to the count and move
    // the limit.
    log->clear();
    for (int i = 1; i <= lines; ++i)
        w.AddLog(QStringLiteral("line %1").arg(i));
    // Still the full number before the tick, even for 501: adding a line does not clear the log,
    // the tick does. After clearing, 0 is expected although an empty QPlainTextEdit still has one
    // text block.
    QCOMPARE(w.logLineCount(), lines);
    QVERIFY(log->toPlainText().endsWith(QStringLiteral("line %1").arg(lines)));
    w.tmrNowTimer();
    QCOMPARE(w.logLineCount(), afterTick);
    QCOMPARE(w.statusPanelText(0), QStringLiteral("打印服务[9123]已停止."));
    // Cuts off the label by its length and parses the rest, so the format of the date and time is
    // checked without depending on the current time.
    QVERIFY(QDateTime::fromString(w.statusPanelText(2).mid(QStringLiteral("当前时间：").size()),
                                  QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                .isValid());
}

void TestMainWindow::quit_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ends");
    // The prepared answer is Cancel on purpose: if a box were shown after all, the quit would be
    // refused and the row would fail.
    QTest::newRow("stopped: at once") << false << int(QMessageBox::Cancel) << true;
    QTest::newRow("started, OK") << true << int(QMessageBox::Ok) << true;
    QTest::newRow("started, Cancel") << true << int(QMessageBox::Cancel) << false;
}

void TestMainWindow::quit()
{
    QFETCH(bool, started);
    QFETCH(int, answer);
    QFETCH(bool, ends);
    TfrmMain& w = start("[Main]\r\nServerPort=" + QByteArray::number(freePort()) + "\r\nLanguage=3\r\n");
    if (started)
        w.StartService();
    TBoxRecorder boxes;
    boxes.answers << QMessageBox::StandardButton(answer);
    // Quitting shows as a signal here, so the test can count it while the program goes on running.
    QSignalSpy quitSpy(&w, &TfrmMain::quitRequested);
    QTest::mouseClick(button(QStringLiteral("btnQuit")), Qt::LeftButton);

    QCOMPARE(boxes.boxes.size(), started ? 1 : 0);
    if (started) {
        const TMessageBoxRequest& box = boxes.boxes.first();
        QCOMPARE(box.text, QStringLiteral("The printing service is running. If you exit, you will not be able to "
                                          "print normally. Are you sure you want to quit? "));
        QCOMPARE(box.caption, QStringLiteral("Message"));
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.parent, &w);
    }
    QCOMPARE(quitSpy.size(), ends ? 1 : 0);
    // An accepted quit also stops the service, and a cancelled one leaves it running. Started with
    // OK gives true && !true, so stopped; started with Cancel gives true && !false, so still
    // started.
    verifyStarted(started && !ends);
    QCOMPARE(w.host()->isStarted(), started && !ends);
}

void TestMainWindow::closeAndMinimiseHide_data()
{
    QTest::addColumn<bool>("tray");
    QTest::addColumn<bool>("minimise");   // else close
    QTest::newRow("tray, close") << true << false;
    QTest::newRow("tray, minimise") << true << true;
    QTest::newRow("no tray, close") << false << false;
}

void TestMainWindow::closeAndMinimiseHide()
{
    QFETCH(bool, tray);
    QFETCH(bool, minimise);
    TfrmMain& w = start();
    // Sets the tray case by hand, so both can be tested whatever the desktop offers.
    w.setTrayAvailable(tray);
    w.pmiShowMainFormClick();
    QVERIFY(w.isVisible());
    QSignalSpy quitSpy(&w, &TfrmMain::quitRequested);
    if (minimise)
        w.setWindowState(Qt::WindowMinimized);
    else
        QVERIFY(!w.close());   // refused
    if (tray) {
        // Retried for a while, because the window may hide in a later pass of the event loop and
        // not within the call itself.
        QTRY_VERIFY(!w.isVisible());
    } else {
        // Without a tray the window must stay reachable from the task bar.
        QVERIFY(w.isVisible());
        QTRY_VERIFY(w.isMinimized());
    }
    QCOMPARE(quitSpy.size(), 0);
}

void TestMainWindow::showingTheWindowMakesItNormal_data()
{
    QTest::addColumn<int>("hiddenState");
    QTest::addColumn<bool>("fromTray");   // else the popup item
    QTest::newRow("tray, normal") << int(Qt::WindowNoState) << true;
    QTest::newRow("tray, minimised") << int(Qt::WindowMinimized) << true;
    QTest::newRow("tray, maximised") << int(Qt::WindowMaximized) << true;
    QTest::newRow("popup, minimised") << int(Qt::WindowMinimized) << false;
    QTest::newRow("popup, maximised") << int(Qt::WindowMaximized) << false;
}

void TestMainWindow::showingTheWindowMakesItNormal()
{
    QFETCH(int, hiddenState);
    QFETCH(bool, fromTray);
    TfrmMain& w = start();
    w.setTrayAvailable(true);
    // The window is still hidden, so this sets the state a plain show() would bring back. Setting
    // it must not make the window appear, which the next check confirms.
    w.setWindowState(Qt::WindowStates(hiddenState));
    QVERIFY(!w.isVisible());
    if (fromTray) {
        // Emits the tray icon's signal directly, as a test cannot click in the desktop's real
        // tray.
        emit w.trayIcon()->activated(QSystemTrayIcon::Trigger);   // a single click does nothing
        QVERIFY(!w.isVisible());
        emit w.trayIcon()->activated(QSystemTrayIcon::DoubleClick);
    } else {
        action(QStringLiteral("pmiShowMainForm"))->trigger();
    }
    QVERIFY(w.isVisible());
    // Both states must be gone, so a window hidden while maximised comes back at its normal size
    // too.
    QVERIFY(!w.isMinimized());
    QVERIFY(!w.isMaximized());
}

void TestMainWindow::websiteItemsOpenOurSite()
{
    start("[Main]\r\nLanguage=1\r\n");
    // Must be in place before the clicks, or the desktop would be asked to open the page.
    UrlRecorder urls;
    button(QStringLiteral("btnWebsite"))->click();
    action(QStringLiteral("mmiWebsite"))->trigger();
    // The project's own page, as the build sets it (also the package's Homepage).
    const QUrl page(QString::fromUtf8(kQvPrintHomepage));
    QCOMPARE(TKqLanguage::MakerWebsiteUrl(), page.toString());
    // Two entries for two clicks: the button and the menu item open the same address, once each.
    QCOMPARE(urls.opened, (QList<QUrl>{page, page}));
    QCOMPARE(menuCaption(QStringLiteral("mmiWebsite")), QStringLiteral("访问 QvPrint(&F)"));
}

void TestMainWindow::aboutDialog()
{
    start("[Main]\r\nLanguage=3\r\n");
    UrlRecorder urls;
    // Set on the last line of the handler. A failed check leaves the handler early, so this stays
    // false and the test fails after the dialog has closed.
    bool checked = false;
    onNextModal([&](QWidget* modal) {
        QCOMPARE(modal, static_cast<QWidget*>(m_window->frmAbout()));
        QCOMPARE(modal->windowTitle(), QStringLiteral("About"));
        QCOMPARE(modal->size(), QSize(406, 299));
        QCOMPARE(modal->findChild<QLabel*>(QStringLiteral("lblSoftwareLabel"))->text(),
                 QStringLiteral("Software Name:"));
        QCOMPARE(modal->findChild<QLabel*>(QStringLiteral("lblSoftware"))->text(), QStringLiteral("QvPrint"));
        // The processor the program was built for (x86_64 on amd64), not a fixed "x86".
        QCOMPARE(modal->findChild<QLabel*>(QStringLiteral("lblPlatform"))->text(),
                 QStringLiteral("Linux (%1)").arg(QSysInfo::buildCpuArchitecture()));
        QCOMPARE(modal->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), QLatin1String(kQvPrintVersion));
        QCOMPARE(modal->findChild<QLabel*>(QStringLiteral("lblWebsiteLabel"))->text(), QStringLiteral("Website:"));
        QCOMPARE(modal->findChild<QPushButton*>(QStringLiteral("btnClose"))->text(), QStringLiteral("Close(&C)"));

        auto* site = modal->findChild<TWebsiteLabel*>(QStringLiteral("lblWebsite"));
        QCOMPARE(site->text(), TKqLanguage::MakerWebsiteUrl());
        QCOMPARE(site->palette().color(QPalette::WindowText), QColor(Qt::blue));
        // Enter and leave are sent to the label directly, so the result does not depend on where
        // the mouse pointer is. The link is blue at rest, and red and underlined while hovered.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(site, &enter);
        QCOMPARE(site->palette().color(QPalette::WindowText), QColor(Qt::red));
        QVERIFY(site->font().underline());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(site, &leave);
        QCOMPARE(site->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QVERIFY(!site->font().underline());
        QTest::mouseClick(site, Qt::LeftButton);
        checked = true;
    });
    button(QStringLiteral("btnAbout"))->click();
    QVERIFY(checked);
    // Exactly one address: the click on the link opened it, and hovering did not.
    QCOMPARE(urls.opened, QList<QUrl>{QUrl(TKqLanguage::MakerWebsiteUrl())});
}

void TestMainWindow::dialogsTakeTheWindowsLanguage()
{
    // Written before start() so that the alias dialog has an entry to work with from the
    // beginning.
    TScratchConfig::write(m_scratch->printerFile(), "Counter=Kitchen\r\n");
    start("[Main]\r\nLanguage=6\r\n");
    const TKqLanguage german = tables(6);
    QString seen;
    onNextModal([&](QWidget* modal) {
        QCOMPARE(modal, static_cast<QWidget*>(m_window->frmSelectPrinter()));
        seen = modal->windowTitle();
        QCOMPARE(modal->findChild<QGroupBox*>(QStringLiteral("gbxAdd"))->title(),
                 german.GetCI(TCaption::AliasAddGroup));
    });
    action(QStringLiteral("mmiPrinterRelevance"))->trigger();
    QCOMPARE(seen, german.GetCI(TCaption::AliasTitle));

    // The window and its dialogs were set up in German, so French titles below show that a later
    // change of language reaches the dialogs as well.
    action(QStringLiteral("mmiFrench"))->trigger();
    onNextModal([&](QWidget* modal) {
        QCOMPARE(modal, static_cast<QWidget*>(m_window->frmOption()));
        seen = modal->windowTitle();
    });
    button(QStringLiteral("btnOption"))->click();
    QCOMPARE(seen, tables(7).GetCI(TCaption::OptionTitle));

    // A handler serves one dialog and is then gone, so this opening from the menu needs its own.
    onNextModal([&](QWidget* modal) { seen = modal->windowTitle(); });
    action(QStringLiteral("mmiOption"))->trigger();
    QCOMPARE(seen, tables(7).GetCI(TCaption::OptionTitle));
}

void TestMainWindow::closingTheAliasDialogReloadsBothEngines()
{
    TScratchConfig::write(m_scratch->printerFile(), "Counter=Kitchen\r\n");
    start();
    TJobEngines& engines = m_window->host()->printThread()->engines();
    // Reads both lists again on each call, so the comparisons see the engines' current state. The
    // receipt and ticket helpers keep separate lists, and a reload that reached just one of them
    // would fail.
    const auto aliases = [&engines] {
        return QList<QList<TPrinterRelevance>>{engines.receiptHelper.printerChoice().aliases(),
                                               engines.ticketHelper.printerChoice().aliases()};
    };
    const QList<TPrinterRelevance> atStart{{QStringLiteral("Counter"), QStringLiteral("Kitchen")}};
    QCOMPARE(aliases(), (QList<QList<TPrinterRelevance>>{atStart, atStart}));

    onNextModal([](QWidget* modal) {
        modal->findChild<QLineEdit*>(QStringLiteral("edtAlias"))->setText(QStringLiteral("Bar"));
        auto* printers = modal->findChild<QComboBox*>(QStringLiteral("drpPrinters"));
        // The printer is found by its text, not by a fixed index, so the order of the printers
        // does not matter.
        printers->setCurrentIndex(printers->findText(QStringLiteral("QvPrint PDF")));
        modal->findChild<QPushButton*>(QStringLiteral("btnAdd"))->click();
    });
    action(QStringLiteral("mmiPrinterRelevance"))->trigger();
    // The new alias goes after the existing one, giving Counter to Kitchen followed by Bar to
    // QvPrint PDF. The lists are compared in order.
    const QList<TPrinterRelevance> afterAdd{atStart.first(), {QStringLiteral("Bar"), QStringLiteral("QvPrint PDF")}};
    QCOMPARE(aliases(), (QList<QList<TPrinterRelevance>>{afterAdd, afterAdd}));

    // Edited by other means while the dialog was closed: the next close reloads the file as it is.
    TScratchConfig::write(m_scratch->printerFile(), "Bar=Kitchen\r\n");
    // Changes nothing in the dialog; onNextModal() just closes it. The engines must then hold the
    // single line from the file, not the two aliases from the earlier round.
    onNextModal([](QWidget*) {});
    action(QStringLiteral("mmiPrinterRelevance"))->trigger();
    const QList<TPrinterRelevance> edited{{QStringLiteral("Bar"), QStringLiteral("Kitchen")}};
    QCOMPARE(aliases(), (QList<QList<TPrinterRelevance>>{edited, edited}));
}

void TestMainWindow::savedPortWaitsForTheNextStart()
{
    TfrmMain& w = start("[Main]\r\nServerPort=9123\r\nLanguage=1\r\n");
    TBoxRecorder boxes;
    onNextModal([](QWidget* modal) {
        modal->findChild<QLineEdit*>(QStringLiteral("edtServerPort"))->setText(QStringLiteral("9200"));
        modal->findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
    });
    button(QStringLiteral("btnOption"))->click();
    // The file has the new port, while the window goes on reporting the old one: 9200 is stored,
    // but the status text and serverPort() stay at 9123.
    QCOMPARE(stored(QStringLiteral("ServerPort")), QStringLiteral("9200"));
    w.tmrNowTimer();
    QCOMPARE(w.statusPanelText(0), QStringLiteral("打印服务[9123]已停止."));
    QCOMPARE(w.serverPort(), 9123);
}

void TestMainWindow::stoppedServiceIsObvious_data()
{
    QTest::addColumn<int>("language");
    for (int n = 1; n <= 7; ++n)
        QTest::newRow(qPrintable(kLanguageItems.at(n - 1))) << n;
}

// Opened with the service stopped: the status bar and the tray say so and offer Start.
void TestMainWindow::stoppedServiceIsObvious()
{
    QFETCH(int, language);
    const int port = freePort();
    TfrmMain& w = start("[Main]\r\nServerPort=" + QByteArray::number(port) +
                        "\r\nLanguage=" + QByteArray::number(language) + "\r\n");
    // Needed for the checks on the Start button below, because isVisible() is false for a child of
    // a hidden window.
    w.pmiShowMainFormClick();
    const TKqLanguage lng = tables(language);
    const QString stopped = lng.GetSI(TMessage::StatusStopped, QString::number(port));
    // At once, not after the first tick of the clock.
    QCOMPARE(w.statusPanelText(0), stopped);
    auto* offer = w.findChild<QPushButton*>(QStringLiteral("btnStatusStart"));
    QVERIFY(offer->isVisible());
    QCOMPARE(w.trayIcon()->toolTip(), caption() + QLatin1Char('\n') + stopped);
    // The default action is the one a menu shows in bold, so the tray popup points to Start while
    // the service is stopped. It is cleared again once the service runs.
    QCOMPARE(w.trayIcon()->contextMenu()->defaultAction(), action(QStringLiteral("pmiStart")));
    QVERIFY(action(QStringLiteral("pmiStart"))->isEnabled());

    QTest::mouseClick(offer, Qt::LeftButton);
    QVERIFY(w.isServiceStarted());
    const QString started = lng.GetSI(TMessage::StatusStarted, QString::number(port));
    // No tick has been forced since the click, so the status text and the tool tip have to change
    // as part of starting.
    QCOMPARE(w.statusPanelText(0), started);
    QVERIFY(!offer->isVisible());
    QCOMPARE(w.trayIcon()->toolTip(), caption() + QLatin1Char('\n') + started);
    QCOMPARE(w.trayIcon()->contextMenu()->defaultAction(), nullptr);
    // Stopping brings the offer back, so the button follows the state and is not used up by the
    // first start.
    w.StopService();
    QVERIFY(offer->isVisible());
}

// Makes the application object and runs the test slots. The .moc file is included after it because
// the Q_OBJECT classes are declared in this source file, and the generated code needs their
// definitions first.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
