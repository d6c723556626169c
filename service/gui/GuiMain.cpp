#include "service/gui/GuiMain.h"

#include "service/core/CommandLine.h"
#include "service/engines/PrinterChoice.h"
#include "service/gui/OriginQuestionBox.h"
#include "service/gui/TfrmMain.h"
#include "service/server/TServiceHost.h"

#include <QApplication>

int RunGui(const TCommandLine&)
{
    // The window hides instead of closing; only Quit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    TfrmMain frmMain;
    frmMain.createDialogs(SystemPrinterCatalog()->installedPrinters());
    QObject::connect(&frmMain, &TfrmMain::quitRequested, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    // UnknownOrigins=ask: the window asks a person about each new web site.
    TOriginQuestionBox originQuestion(&frmMain);
    frmMain.host()->setOriginQuestion(&originQuestion);
    frmMain.showIfNoTray();
    const int exitCode = QApplication::exec();
    frmMain.host()->setOriginQuestion(nullptr);
    return exitCode;
}
