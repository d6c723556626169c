#pragma once

#include "service/core/TKqLanguage.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSystemTrayIcon;
class QTimer;
class QToolButton;
class TServiceHost;
class TfrmAbout;
class TfrmOption;
class TfrmSelectPrinter;

// The service's main window: menus, toolbar, log, status bar and tray icon around the
// service host. It starts hidden with only its tray icon; closing or minimising hides it
// again, and only Quit ends the program. Where the desktop has no tray, the window shows at
// start and closing it minimises instead, so that it always stays within reach.
class TfrmMain : public QMainWindow
{
    Q_OBJECT
public:
    // Runs the start-up sequence: worker, aliases, language, caption, port, autorun, autostart, timer.
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The dialogs, created once after the window, in this order: About, aliases, options.
    void createDialogs(const QStringList& printerNames);

    void ApplyLanguage(int index);
    void AddLog(const QString& p_strLog);
    void SendData(const QString& p_strClientGuid, const QString& p_strData);
    void StartService();
    void StopService();

    // The host's answer; the start and stop controls follow it.
    bool isServiceStarted() const;
    int language() const { return m_intLanguage; }
    int serverPort() const { return m_intServerPort; }
    QString statusPanelText(int panel) const;
    // The listener for other devices while it listens: its address and the certificate's
    // SHA-256 fingerprint, to be compared with what a device shows; empty while it is off.
    QString lanText() const;
    QString trayToolTip() const;
    int logLineCount() const;

    bool trayAvailable() const { return m_trayAvailable; }
    // The desktop's answer is read at creation; this lets both behaviours be exercised.
    void setTrayAvailable(bool available) { m_trayAvailable = available; }
    // Shows the window at start when there is no tray icon to reach it through.
    void showIfNoTray();

    TServiceHost* host() const { return m_host.get(); }
    TfrmAbout* frmAbout() const { return m_frmAbout; }
    TfrmSelectPrinter* frmSelectPrinter() const { return m_frmSelectPrinter; }
    TfrmOption* frmOption() const { return m_frmOption; }
    QSystemTrayIcon* trayIcon() const { return m_tiTrayIcon; }

public slots:
    void mmiOptionClick();
    void mmiPrinterRelevanceClick();
    void mmiWebsiteClick();
    void mmiAboutClick();
    void Quit();
    void pmiShowMainFormClick();
    void tmrNowTimer();

signals:
    // Quit has decided to end the program; the entry ends the event loop on it.
    void quitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenus();
    void buildToolBar();
    void buildStatusBar();
    void buildTray();
    void setServiceControls(bool started);
    // The state in the status bar (with a Start button while stopped) and in the tray's icon,
    // tool tip and menu.
    void showServiceState(int port);
    void onListenFailed();
    QAction* action(const char* name) const;

    int m_intServerPort;
    int m_intLanguage = 0;
    TKqLanguage m_lng;
    std::unique_ptr<TServiceHost> m_host;
    bool m_trayAvailable = false;

    QPlainTextEdit* m_memLogs = nullptr;
    QLabel* m_lblLan = nullptr;   // above the log while the listener for other devices listens
    QLabel* m_statusPanels[3] = {};
    QToolButton* m_btnStart = nullptr;
    QToolButton* m_btnStop = nullptr;
    QPushButton* m_btnStatusStart = nullptr;
    QSystemTrayIcon* m_tiTrayIcon = nullptr;
    QMenu* m_ppmTrayIcon = nullptr;
    QTimer* m_tmrNow = nullptr;

    TfrmAbout* m_frmAbout = nullptr;
    TfrmSelectPrinter* m_frmSelectPrinter = nullptr;
    TfrmOption* m_frmOption = nullptr;
};
