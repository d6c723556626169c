// Takes the README's pictures of the service's windows on the offscreen platform:
//   gui_screenshots OUTDIR
// Everything runs on a scratch config folder, so the user's settings are not touched.
#include "service/core/AppPaths.h"
#include "service/gui/TfrmMain.h"
#include "service/gui/TfrmOption.h"
#include "service/gui/TfrmSelectPrinter.h"
#include "service/server/TServiceHost.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebSocket>

#include "service/gui/MessageBoxes.h"

#include <cstdio>

namespace {
// Runs a local event loop for ms milliseconds. main never calls app.exec(), so paints, timers and
// socket events are handled while a loop like this one turns; without it a widget could be grabbed
// before its pending layout and paint events have run.
void settle(int ms = 150)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Settles first, then grabs the widget as it looks by then. QPixmap::save takes the format from
// the suffix, so a path ending in .png gives a PNG. A failed write returns false instead of ending
// the run, and the caller folds that into its result.
bool save(QWidget* widget, const QString& path)
{
    settle();
    if (!widget->grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// Prefers 8918 and, if that is taken, binds port 0 so that the system picks a free one. The probe
// is destroyed on return, which releases the port for the service to listen on.
int portToShow()
{
    QTcpServer probe;
    if (probe.listen(QHostAddress::Any, 8918))
        return 8918;
    probe.listen(QHostAddress::Any, 0);
    return probe.serverPort();
}

// A page that connects and leaves again, so that the log shows what a working day looks like.
void visit(int port, const QString& document)
{
    QWebSocket client;
    QEventLoop loop;
    QObject::connect(&client, &QWebSocket::connected, &loop, &QEventLoop::quit);
    // Ends the wait after three seconds if the connection never comes up, so a refused connection
    // cannot hang the run.
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    client.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/%2").arg(port).arg(document)));
    loop.exec();
    settle(100);
    client.close();
    settle(100);
}
}   // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gui_screenshots OUTDIR\n");
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outDir);
    QTemporaryDir scratch;
    // Has to come before ConfigFilePath() and PrinterFilePath() below, which give the paths of the
    // files written for the windows.
    SetConfigDirOverride(scratch.path());
    qputenv("XDG_CONFIG_HOME", scratch.path().toUtf8());
    // Nobody is there to click, so each message box is answered with Ok at once.
    MessageBoxes::SetHandler([](const TMessageBoxRequest&) { return QMessageBox::Ok; });

    const int port = portToShow();
    QFile config(ConfigFilePath());
    config.open(QIODevice::WriteOnly);
    // Both files start with the UTF-8 byte order mark and are complete before the window is built.
    // The port written here is the one visit() connects to.
    config.write("\xEF\xBB\xBF" +
                 QStringLiteral("[Main]\r\nServerPort=%1\r\nAutoStart=1\r\nLanguage=3\r\n").arg(port).toUtf8());
    config.close();
    QFile printers(PrinterFilePath());
    printers.open(QIODevice::WriteOnly);
    printers.write("\xEF\xBB\xBF"
                   "Counter=Kitchen_Laser\r\nKitchen=Kitchen_Thermal_80\r\nLabels=QvPrint PDF\r\n");
    printers.close();

    TfrmMain window;
    window.createDialogs(
        {QStringLiteral("Kitchen_Laser"), QStringLiteral("Kitchen_Thermal_80"), QStringLiteral("QvPrint PDF")});
    window.pmiShowMainFormClick();
    visit(port, QStringLiteral("PrintReceipt"));
    visit(port, QStringLiteral("PrintTicket"));
    window.tmrNowTimer();
    bool ok = save(&window, outDir + QStringLiteral("/main-window-en.png"));

    window.ApplyLanguage(1);
    window.tmrNowTimer();
    // save() stands left of && so that this picture is still taken after an earlier one failed.
    ok = save(&window, outDir + QStringLiteral("/main-window-zh.png")) && ok;

    window.ApplyLanguage(3);
    TfrmSelectPrinter* aliases = window.frmSelectPrinter();
    aliases->setLanguage(3);
    aliases->findChild<QLineEdit*>(QStringLiteral("edtAlias"))->setText(QStringLiteral("Bar"));
    aliases->show();
    ok = save(aliases, outDir + QStringLiteral("/alias-dialog.png")) && ok;
    aliases->hide();

    TfrmOption* options = window.frmOption();
    options->setLanguage(3);
    options->show();
    options->findChild<QLineEdit*>(QStringLiteral("edtServerPort"))->setText(QStringLiteral("8920.5"));
    // The port text "8920.5" is no whole number, so the picture shows the dialog after Save was
    // pressed on such an entry.
    options->findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
    ok = save(options, outDir + QStringLiteral("/options-dialog.png")) && ok;
    options->hide();

    window.StopService();
    return ok ? 0 : 1;
}
