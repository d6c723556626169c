#pragma once

#include <QString>
#include <QStringList>

// What the command line asks QvPrintDesigner to do.
//   QvPrintDesigner [DESIGN]                            the window, with DESIGN opened
//   QvPrintDesigner --import DESIGN --export OUT        convert without a window
//   QvPrintDesigner --screenshot OUT.png [--import DESIGN]
//   QvPrintDesigner --version | --help
struct DesignerCommandLine
{
    enum class Mode { Window, Convert, Screenshot, Help, Version };
    Mode mode = Mode::Window;
    QString importPath;   // --import; read only by the conversion and the screenshot
    QString exportPath;   // --export; used only together with --import
    QString screenshotPath;
    QString designPath;   // the design file the window opens
    QString error;        // non-empty when the arguments could not be understood
};

// arguments without the program name
DesignerCommandLine parseDesignerCommandLine(const QStringList& arguments);
QString designerCommandLineUsage();
