/*
 * Builds the main window, tray icon and status bar and ties them to a TServiceHost, which runs the
 * print service. Start and stop requests go to the host, and its signals come back to set the
 * controls, so the window shows what happened and not what was asked for. The constructor's order
 * matters: ApplyLanguage and showServiceState need both the widgets and the host. Menu items and
 * buttons are found again by object name, so builders and caption tables must agree on the names.
 * The dialogs are made later by createDialogs, and their menu handlers return at once until then.
 */
#include "service/gui/TfrmMain.h"

#include "service/core/AppPaths.h"
#include "service/core/LogTimeStamp.h"
#include "service/core/ServiceConfig.h"
#include "service/gui/AutoRun.h"
#include "service/gui/GuiIcons.h"
#include "service/gui/GuiTexts.h"
#include "service/gui/JobsView.h"
#include "service/gui/MessageBoxes.h"
#include "service/gui/TfrmAbout.h"
#include "service/gui/TfrmOption.h"
#include "service/gui/TfrmSelectPrinter.h"
#include "service/server/TServiceHost.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHostInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <array>

namespace {
// Every menu item: its name, built-in caption and the caption item ApplyLanguage gives it.
// The order is the order in which ApplyLanguage recaptions them.
struct MenuCaption
{
    // Also the object name of the QAction or QMenu; ApplyLanguage finds the item by it.
    const char* name;
    // Null where the caption is put together in code; builtInCaption then gives an empty text.
    const char16_t* builtIn;
    TCaption captionItem;
};

// The size must match the number of rows: a smaller one does not compile, a larger one leaves
// entries with a null name at the end. A new menu item needs a row here, or it keeps its first
// caption when the language changes.
constexpr std::array<MenuCaption, 22> kMenuCaptions{{
    {"pmiStart", u"启动打印服务(&S)", TCaption::MenuStartService},
    {"pmiStop", u"停止打印服务(&T)", TCaption::MenuStopService},
    {"pmiShowMainForm", u"显示主窗口(&V)", TCaption::MenuShowMainWindow},
    {"mmiSystem", u"系统(&S)", TCaption::MenuSystem},
    {"mmiStart", u"启动打印服务(&S)", TCaption::MenuStartService},
    {"mmiStop", u"停止打印服务(&T)", TCaption::MenuStopService},
    {"mmiPrinterRelevance", u"打印关联关系(&R)", TCaption::MenuPrinterRelevance},
    {"mmiJobs", u"任务记录(&J)", TCaption::MenuJobs},
    {"mmiQuit", u"退出(&Q)", TCaption::MenuQuit},
    {"mmiConfig", u"设置(&C)", TCaption::MenuConfig},
    {"mmiOption", u"选项(&O)", TCaption::MenuOption},
    {"mmiHelp", u"帮助(&H)", TCaption::MenuHelp},
    {"mmiWebsite", nullptr, TCaption::MenuVisitWebsite},   // built from the web domain
    {"mmiAbout", u"关于(&T)", TCaption::MenuAbout},
    {"mmiLanguage", u"语言(&L)", TCaption::MenuLanguage},
    // Each language in its own script, the same in every language.
    {"mmiChineseSimplified", u"简体中文(&C)", TCaption::MenuChineseSimplified},
    {"mmiChineseTraditional", u"繁體中文(&T)", TCaption::MenuChineseTraditional},
    {"mmiEnglish", u"English(&E)", TCaption::MenuEnglish},
    {"mmiRussian", u"Русский(&R)", TCaption::MenuRussian},
    {"mmiJapanese", u"日本語(&J)", TCaption::MenuJapanese},
    {"mmiGerman", u"Deutsch(&G)", TCaption::MenuGerman},
    {"mmiFrench", u"Français(&F)", TCaption::MenuFrench},
}};

// The tool bar's buttons and the menu item whose caption, without its accelerator, is their tool tip.
struct ToolTipCaption
{
    // Object name of the tool button. Each name here must belong to a button made in buildToolBar,
    // because ApplyLanguage uses the found button without a null test.
    const char* name;
    TCaption captionItem;
};

constexpr std::array<ToolTipCaption, 6> kToolTips{{
    {"btnStart", TCaption::MenuStartService},
    {"btnStop", TCaption::MenuStopService},
    {"btnOption", TCaption::MenuOption},
    {"btnWebsite", TCaption::MenuVisitWebsite},
    {"btnAbout", TCaption::MenuAbout},
    {"btnQuit", TCaption::MenuQuit},
}};

// The language items by language number 1..7.
constexpr std::array<const char*, 7> kLanguageItems{
    "mmiChineseSimplified",
    "mmiChineseTraditional",
    "mmiEnglish",
    "mmiRussian",
    "mmiJapanese",
    "mmiGerman",
    "mmiFrench",
};

// Looks the name up in kMenuCaptions. An unknown name gives an empty caption, so a misspelt one
// shows as a menu item without text.
QString builtInCaption(const char* name)
{
    for (const MenuCaption& row : kMenuCaptions) {
        if (qstrcmp(row.name, name) == 0 && row.builtIn)
            return QString::fromUtf16(row.builtIn);
    }
    return QString();
}

void openWebsite()
{
    // Whether a browser opened is not reported back: there is nothing the user could do here.
    QDesktopServices::openUrl(QUrl(TKqLanguage::MakerWebsiteUrl()));
}
}   // namespace

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent), m_intServerPort(kDefaultServerPort)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(GuiTexts::Caption());
    setWindowIcon(GuiIcons::Application());
    QFont font;
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("WenQuanYi Micro Hei")});
    font.setPixelSize(12);
    setFont(font);

    m_memLogs = new QPlainTextEdit(this);
    m_memLogs->setObjectName(QStringLiteral("memLogs"));
    m_memLogs->setReadOnly(true);
    m_memLogs->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memLogs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memLogs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette logPalette = m_memLogs->palette();
    logPalette.setColor(QPalette::Base, QColor(249, 249, 249));
    m_memLogs->setPalette(logPalette);
    auto* central = new QWidget(this);
    m_lblLan = new QLabel(central);
    m_lblLan->setObjectName(QStringLiteral("lblLan"));
    m_lblLan->setWordWrap(true);
    m_lblLan->setContentsMargins(4, 2, 4, 2);
    m_lblLan->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_lblLan->hide();
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(2);
    centralLayout->addWidget(m_lblLan);
    centralLayout->addWidget(m_memLogs, 1);
    setCentralWidget(central);

    // All four builders run before the host exists, so they only create and connect widgets.
    // Whatever needs m_host happens in slots that run later or further down in this constructor.
    buildMenus();
    buildToolBar();
    buildStatusBar();
    buildTray();

    m_tmrNow = new QTimer(this);
    m_tmrNow->setObjectName(QStringLiteral("tmrNow"));
    m_tmrNow->setInterval(1000);
    connect(m_tmrNow, &QTimer::timeout, this, &TfrmMain::tmrNowTimer);

    // The height of 401 is for the area below the menu bar, whose own height depends on font and
    // style and is added.
    resize(755, 401 + menuBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Asked once and kept. It decides whether closing or minimising may hide the window, which
    // without a tray could not be brought back.
    m_trayAvailable = QSystemTrayIcon::isSystemTrayAvailable();

    // 1. Hidden, with only the tray icon: the window is simply not shown.
    // 2.-6. The host creates the worker with its callbacks, sets its language to 1, loads the
    // aliases and starts the worker thread.
    m_host = std::make_unique<TServiceHost>();
    // The signals are connected before CreateWorker, so that log lines and state changes from its
    // very start reach the window.
    connect(m_host.get(), &TServiceHost::logLine, this, &TfrmMain::AddLog);
    // The controls show what the host says, whoever started or stopped it.
    connect(m_host.get(), &TServiceHost::started, this, [this](int port) {
        setServiceControls(true);
        showServiceState(port);
    });
    connect(m_host.get(), &TServiceHost::stopped, this, [this](int port) {
        setServiceControls(false);
        showServiceState(port);
    });
    connect(m_host.get(), &TServiceHost::listenFailed, this, &TfrmMain::onListenFailed);
    m_host->CreateWorker();

    // 7. English first, so that a stored number outside 1..7 leaves readable tables.
    m_lng.ChangeToEnglish();
    // 8. The stored language (a value that is not an integer gives 1); without one, the
    // system locale's.
    ApplyLanguage(StartLanguage());
    // 9.
    setWindowTitle(GuiTexts::Caption());
    // 10. Port, autorun, autostart.
    m_host->ReadServerPortFromConfig();
    // Replaces the default port from the initialiser list; StartService below passes this value to
    // the host.
    m_intServerPort = m_host->serverPort();
    const TServiceConfig config;
    // Sets the entry again at each start while AutoRun is on, which restores one that was removed
    // by other means. A failure is only logged, and the start goes on.
    if (config.autoRun() && !TAutoRun().SetAutoRun(true))
        AddLog(m_lng.GetSI(TMessage::AutoRunEntryFailed, LogTimeStamp(), TAutoRun::EntryPath()));
    if (config.autoStart())
        StartService();
    // The status bar and the tray say from the first moment whether the service runs.
    showServiceState(m_intServerPort);
    // 11.
    m_tmrNow->start();
}

TfrmMain::~TfrmMain()
{
    // The host reports its stop while it is torn down; the widgets must not hear it.
    m_tmrNow->stop();
    // Cuts the connections from the host to this window. The timer has to be stopped before this
    // as well, since its slot asks m_host for the state and would meet a null pointer after the
    // reset.
    m_host->disconnect(this);
    m_host.reset();
}

// Searches all descendants, so it finds items of the menu bar and of the tray menu alike. It
// returns null for an unknown name, and callers here use the result directly: names passed in must
// exist.
QAction* TfrmMain::action(const char* name) const
{
    return findChild<QAction*>(QString::fromLatin1(name));
}

void TfrmMain::buildMenus()
{
    // The menu owns the action. The slot may be a member function of this window or a lambda,
    // hence the auto parameter.
    auto addAction = [this](QMenu* menu, const char* name, auto slot) {
        auto* item = new QAction(builtInCaption(name), menu);
        item->setObjectName(QString::fromLatin1(name));
        menu->addAction(item);
        connect(item, &QAction::triggered, this, slot);
        return item;
    };
    auto addMenu = [this](const char* name) {
        QMenu* menu = menuBar()->addMenu(builtInCaption(name));
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    menuBar()->setObjectName(QStringLiteral("mmMainMenu"));

    QMenu* mmiSystem = addMenu("mmiSystem");
    addAction(mmiSystem, "mmiStart", &TfrmMain::StartService);
    // The service is not running yet, so Stop starts disabled here, on the tool bar and in the
    // tray menu; setServiceControls switches all three together.
    addAction(mmiSystem, "mmiStop", &TfrmMain::StopService)->setEnabled(false);
    mmiSystem->addSeparator();
    addAction(mmiSystem, "mmiPrinterRelevance", &TfrmMain::mmiPrinterRelevanceClick);
    // The desk is asked for through a function because m_host does not exist yet when the menus
    // are built; the null test covers that time. m_lng goes in by address, and ApplyLanguage
    // changes that same object.
    JobsView::addMenuItem(mmiSystem, this, &m_lng, [this] { return m_host ? m_host->jobDesk() : nullptr; });
    mmiSystem->addSeparator();
    addAction(mmiSystem, "mmiQuit", &TfrmMain::Quit);

    QMenu* mmiConfig = addMenu("mmiConfig");
    addAction(mmiConfig, "mmiOption", &TfrmMain::mmiOptionClick);

    QMenu* mmiLanguage = addMenu("mmiLanguage");
    for (int n = 1; n <= int(kLanguageItems.size()); ++n) {
        // n is captured by value, so each item keeps its own number: the third one, mmiEnglish,
        // calls ApplyLanguage(3).
        QAction* item = addAction(mmiLanguage, kLanguageItems[n - 1], [this, n] { ApplyLanguage(n); });
        item->setCheckable(true);
        item->setChecked(n == 1);
    }

    QMenu* mmiHelp = addMenu("mmiHelp");
    // Its table row has no built-in caption, so the text is set here from the site's name.
    addAction(mmiHelp, "mmiWebsite", &TfrmMain::mmiWebsiteClick)
        ->setText(QStringLiteral("访问 ") + TKqLanguage::MakerWebsiteName() + QStringLiteral("(&F)"));
    addAction(mmiHelp, "mmiAbout", &TfrmMain::mmiAboutClick);
}

void TfrmMain::buildToolBar()
{
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setFixedHeight(42);
    toolBar->setIconSize(QSize(32, 32));
    // Qt offers this action in the main window's context menu; disabled, it cannot be used to hide
    // the tool bar.
    toolBar->toggleViewAction()->setEnabled(false);
    addToolBar(Qt::TopToolBarArea, toolBar);

    // The tool tips follow the language (ApplyLanguage).
    auto addButton = [this, toolBar](const char* name, const QIcon& icon, auto slot) {
        auto* button = new QToolButton(toolBar);
        button->setObjectName(QString::fromLatin1(name));
        button->setIcon(icon);
        button->setIconSize(QSize(32, 32));
        button->setFixedSize(39, 39);
        button->setAutoRaise(true);
        toolBar->addWidget(button);
        connect(button, &QToolButton::clicked, this, slot);
        return button;
    };
    m_btnStart = addButton("btnStart", GuiIcons::Start(), &TfrmMain::StartService);
    m_btnStop = addButton("btnStop", GuiIcons::Stop(), &TfrmMain::StopService);
    m_btnStop->setEnabled(false);
    toolBar->addSeparator();
    addButton("btnOption", GuiIcons::Option(), &TfrmMain::mmiOptionClick);
    toolBar->addSeparator();
    addButton("btnWebsite", GuiIcons::Website(), &TfrmMain::mmiWebsiteClick);
    toolBar->addSeparator();
    addButton("btnAbout", GuiIcons::About(), &TfrmMain::mmiAboutClick);
    toolBar->addSeparator();
    addButton("btnQuit", GuiIcons::Quit(), &TfrmMain::Quit);
}

void TfrmMain::buildStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("ssbStatus"));
    statusBar()->setSizeGripEnabled(false);
    // At least the widths the panels always had; a longer translation widens its panel
    // instead of being cut.
    constexpr std::array<int, 3> kWidths{180, 145, 230};
    // These texts stand only until the constructor calls ApplyLanguage, which replaces all three.
    // Panel 0 is the service state, 1 the mode and 2 the clock.
    const std::array<QString, 3> texts{QStringLiteral("打印服务[8918]已停止."), QStringLiteral("模式：WebSocket"),
                                       QStringLiteral("当前时间：") + LogTimeStamp()};
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel(texts[i], statusBar());
        panel->setObjectName(QStringLiteral("ssbStatusPanel%1").arg(i));
        panel->setMinimumWidth(kWidths[i]);
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        statusBar()->addWidget(panel);
        m_statusPanels[i] = panel;
        // Adding the button inside the loop puts it between panels 0 and 1, as the status bar lays
        // widgets out in the order they are added.
        if (i == 0) {
            // Offered beside the state while the service is stopped.
            m_btnStatusStart = new QPushButton(QStringLiteral("启动"), statusBar());
            m_btnStatusStart->setObjectName(QStringLiteral("btnStatusStart"));
            m_btnStatusStart->setIcon(GuiIcons::Start());
            connect(m_btnStatusStart, &QPushButton::clicked, this, &TfrmMain::StartService);
            statusBar()->addWidget(m_btnStatusStart);
        }
    }
}

void TfrmMain::buildTray()
{
    m_ppmTrayIcon = new QMenu(this);
    m_ppmTrayIcon->setObjectName(QStringLiteral("ppmTrayIcon"));
    // The same pattern as in buildMenus, with names starting with "pmi", so that the tray's Start
    // and Stop can be told from those in the menu bar.
    auto addItem = [this](const char* name, auto slot) {
        auto* item = new QAction(builtInCaption(name), m_ppmTrayIcon);
        item->setObjectName(QString::fromLatin1(name));
        m_ppmTrayIcon->addAction(item);
        connect(item, &QAction::triggered, this, slot);
        return item;
    };
    addItem("pmiStart", &TfrmMain::StartService);
    addItem("pmiStop", &TfrmMain::StopService)->setEnabled(false);
    m_ppmTrayIcon->addSeparator();
    addItem("pmiShowMainForm", &TfrmMain::pmiShowMainFormClick);

    m_tiTrayIcon = new QSystemTrayIcon(GuiIcons::Application(), this);
    m_tiTrayIcon->setObjectName(QStringLiteral("tiTrayIcon"));
    m_tiTrayIcon->setToolTip(GuiTexts::Caption());
    m_tiTrayIcon->setContextMenu(m_ppmTrayIcon);
    // Only a double click opens the window; the context menu is handled by Qt.
    connect(m_tiTrayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick)
            pmiShowMainFormClick();
    });
    m_tiTrayIcon->show();
}

// For a start without a tray, where a window that stays hidden would leave the user no way to
// reach the program.
void TfrmMain::showIfNoTray()
{
    if (!m_trayAvailable)
        pmiShowMainFormClick();
}

// Must run before the option, alias and about items can do anything. The dialogs are children of
// this window and are reused each time they are shown.
void TfrmMain::createDialogs(const QStringList& printerNames)
{
    m_frmAbout = new TfrmAbout(this);
    m_frmSelectPrinter = new TfrmSelectPrinter(printerNames, PrinterFilePath(), this);
    m_frmOption = new TfrmOption(this);
    m_frmOption->setServiceHost(m_host.get());
}

// Switches the whole window, the host and its worker to language number index and saves the
// choice. Needs the menus, the status bar, the tray and m_host. A number outside 1..7, such as 9,
// checks no item and leaves m_lng in its current language, yet is still passed on and saved.
void TfrmMain::ApplyLanguage(int index)
{
    m_intLanguage = index;
    for (int n = 1; n <= int(kLanguageItems.size()); ++n) {
        const bool chosen = n == index;
        // Clicking a checkable item has already toggled it, so choosing the current language again
        // would clear its mark; this sets it back. setChecked does not emit triggered, so there is
        // no recursion.
        action(kLanguageItems[n - 1])->setChecked(chosen);
        if (chosen)
            m_lng.ChangeTo(n);
    }
    m_host->setWorkerLanguage(index);
    m_host->setLanguage(index);

    setWindowTitle(GuiTexts::Caption());
    m_statusPanels[1]->setText(m_lng.GetCI(TCaption::StatusMode));
    m_btnStatusStart->setText(m_lng.GetCI(TCaption::StatusStart));
    m_statusPanels[2]->setText(m_lng.GetSI(TMessage::CurrentTime) + LogTimeStamp());
    for (const MenuCaption& row : kMenuCaptions) {
        const QString name = QString::fromLatin1(row.name);
        // Submenus carry their name on the QMenu and not on its action, so the search for an
        // action fails for them and the second branch sets the title.
        if (QAction* item = findChild<QAction*>(name))
            item->setText(m_lng.GetCI(row.captionItem));
        else if (QMenu* menu = findChild<QMenu*>(name))
            menu->setTitle(m_lng.GetCI(row.captionItem));
    }
    for (const ToolTipCaption& row : kToolTips)
        findChild<QToolButton*>(QString::fromLatin1(row.name))
            ->setToolTip(GuiTexts::WithoutAccelerator(m_lng.GetCI(row.captionItem)));
    // The state text and the line for other devices contain translated words, so they are made
    // anew with the port as it is.
    showServiceState(m_intServerPort);

    TServiceConfig config;
    // Also runs for the constructor's call, so a language taken from the system locale is stored
    // at the first start.
    config.setLanguage(index);
    if (!config.save())
        AddLog(QStringLiteral("[%1] %2").arg(LogTimeStamp(), config.errorString()));
}

void TfrmMain::AddLog(const QString& p_strLog)
{
    // Each call adds at least one line; a text with line breaks counts as several in logLineCount.
    m_memLogs->appendPlainText(p_strLog);
}

void TfrmMain::SendData(const QString& p_strClientGuid, const QString& p_strData)
{
    m_host->SendData(p_strClientGuid, p_strData);
}

void TfrmMain::setServiceControls(bool started)
{
    // Start is enabled when stopped and Stop when started. With started true, mmiStart gets true
    // == false, so it is disabled, and mmiStop gets true == true, so it is enabled.
    for (const char* name : {"mmiStart", "mmiStop"})
        action(name)->setEnabled(started == (qstrcmp(name, "mmiStop") == 0));
    m_btnStart->setEnabled(!started);
    m_btnStop->setEnabled(started);
    action("pmiStart")->setEnabled(!started);
    action("pmiStop")->setEnabled(started);
}

void TfrmMain::StartService()
{
    // The port is handed over before each start, so the host uses the window's number. The
    // controls are not touched here: the started signal or listenFailed does that.
    m_host->setServerPort(m_intServerPort);
    m_host->StartService();
    // The listener for other devices starts after the started signal: its line follows now.
    showServiceState(m_intServerPort);
}

void TfrmMain::StopService()
{
    m_host->StopService();
}

void TfrmMain::onListenFailed()
{
    // The host has logged why; the controls show the service as it is: stopped.
    setServiceControls(false);
    showServiceState(m_intServerPort);
}

void TfrmMain::showServiceState(int port)
{
    // The host is asked for the state rather than a copy kept in the window, so calling this at
    // any time, even repeatedly, gives the right display.
    const bool started = isServiceStarted();
    const QString state = started ? m_lng.GetSI(TMessage::StatusStarted, QString::number(port))
                                  : m_lng.GetSI(TMessage::StatusStopped, QString::number(port));
    m_statusPanels[0]->setText(state);
    m_btnStatusStart->setVisible(!started);
    // Drawn once: the timer asks every second.
    static const QIcon running = GuiIcons::Application();
    static const QIcon stopped = GuiIcons::ApplicationStopped();
    m_tiTrayIcon->setIcon(started ? running : stopped);
    // The tool tip has two lines: the program's caption and the same state text as the status bar.
    m_tiTrayIcon->setToolTip(GuiTexts::Caption() + QLatin1Char('\n') + state);
    // The tray's menu offers Start first (in bold) while the service is stopped.
    m_ppmTrayIcon->setDefaultAction(started ? nullptr : action("pmiStart"));
    const QString fingerprint = m_host->lanFingerprint();
    // An empty fingerprint means there is nothing to show for other devices; the label is then
    // hidden and takes no room above the log.
    m_lblLan->setVisible(!fingerprint.isEmpty());
    m_lblLan->setText(fingerprint.isEmpty() ? QString()
                                            : m_lng.GetCI(TCaption::DevicesListenerOn, QHostInfo::localHostName(),
                                                          QString::number(m_host->lanPort()), fingerprint));
}

QString TfrmMain::lanText() const
{
    // isVisibleTo tells whether the label would show if the window did, so the answer is also
    // right while the window is hidden in the tray.
    return m_lblLan->isVisibleTo(this) ? m_lblLan->text() : QString();
}

QString TfrmMain::trayToolTip() const
{
    return m_tiTrayIcon->toolTip();
}

bool TfrmMain::isServiceStarted() const
{
    return m_host->isStarted();
}

QString TfrmMain::statusPanelText(int panel) const
{
    // Panels are numbered 0 to 2; any other number gives an empty text instead of reading past the
    // array.
    return panel >= 0 && panel < 3 ? m_statusPanels[panel]->text() : QString();
}

int TfrmMain::logLineCount() const
{
    // An empty document still has one block, so without this test an empty log would count as one
    // line.
    return m_memLogs->document()->isEmpty() ? 0 : m_memLogs->document()->blockCount();
}

void TfrmMain::tmrNowTimer()
{
    // Asking every second also catches changes that no signal reported to the window.
    showServiceState(m_intServerPort);
    m_statusPanels[2]->setText(m_lng.GetSI(TMessage::CurrentTime) + LogTimeStamp());
    // The log is emptied as a whole, not trimmed: at 501 lines all of them go. As this is checked
    // once a second, a burst can pass 500 for a moment.
    if (logLineCount() > 500)
        m_memLogs->clear();
}

void TfrmMain::mmiOptionClick()
{
    if (!m_frmOption)
        return;
    // The dialog lives on between uses, so it is given the current language each time. exec
    // returns only when it is closed.
    m_frmOption->setLanguage(m_intLanguage);
    m_frmOption->exec();
    // Saving may have restarted the listener for other devices.
    showServiceState(m_intServerPort);
}

void TfrmMain::mmiPrinterRelevanceClick()
{
    if (!m_frmSelectPrinter)
        return;
    m_frmSelectPrinter->setLanguage(m_intLanguage);
    m_frmSelectPrinter->exec();
    // Also when nothing changed: the file may have been edited by other means.
    m_host->LoadPrinterAliases();
}

void TfrmMain::mmiWebsiteClick()
{
    openWebsite();
}

void TfrmMain::mmiAboutClick()
{
    if (!m_frmAbout)
        return;
    // Filled before each showing; the dialog itself starts with empty values.
    m_frmAbout->setSoftware(GuiTexts::ProductName());
    m_frmAbout->setPlatform(GuiTexts::Platform());
    m_frmAbout->setVersion(GuiTexts::Version());
    m_frmAbout->setLanguage(m_intLanguage);
    m_frmAbout->exec();
}

void TfrmMain::Quit()
{
    // Asks only while the service runs. Cancel, or closing the box, leaves service and program as
    // they are; OK stops the service first and then emits quitRequested. The window does not end
    // the program itself; whoever is connected to that signal does.
    if (isServiceStarted()) {
        const auto answer =
            MessageBoxes::Show(this, QMessageBox::Information, m_lng.GetSI(TMessage::MessageTitle),
                               m_lng.GetSI(TMessage::QuitWhileRunning), QMessageBox::Ok | QMessageBox::Cancel);
        if (answer != QMessageBox::Ok)
            return;
        StopService();
    }
    emit quitRequested();
}

void TfrmMain::pmiShowMainFormClick()
{
    // Normal state: neither minimised nor maximised, whatever it was when the window was hidden.
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    // A window hidden by minimising still carries the minimised flag; without clearing it first,
    // show would bring it back as an icon only. raise and activateWindow then put it in front of
    // other windows.
    show();
    raise();
    activateWindow();
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    // Closing never ends the program; only Quit does.
    event->ignore();
    // Without a tray the window is minimised instead, so it stays reachable from the task bar.
    if (m_trayAvailable)
        hide();
    else
        showMinimized();
}

void TfrmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Hides the window once it has been minimised, leaving the tray icon. The zero timer puts the
    // hide off until the event loop runs again, so it does not happen in the middle of the state
    // change.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && m_trayAvailable)
        QTimer::singleShot(0, this, &QWidget::hide);
}
