#include "GuiMain.h"

#include "CommandLine.h"

#include <QApplication>
#include <QMainWindow>

int RunGui(const TCommandLine&)
{
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quenvo云打印"));
    window.resize(755, 401);
    window.show();
    return QApplication::exec();
}
