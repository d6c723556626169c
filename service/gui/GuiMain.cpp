#include "service/gui/GuiMain.h"

#include "service/core/CommandLine.h"
#include "service/engines/PrinterChoice.h"
#include "service/gui/TfrmMain.h"

#include <QApplication>

int RunGui(const TCommandLine&)
{
    // The window hides instead of closing; only Quit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    TfrmMain frmMain;
    frmMain.createDialogs(SystemPrinterCatalog()->installedPrinters());
    QObject::connect(&frmMain, &TfrmMain::quitRequested, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    frmMain.showIfNoTray();
    return QApplication::exec();
}
