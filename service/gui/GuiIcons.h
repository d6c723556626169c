#pragma once

#include <QIcon>

// The service's own icons, drawn here so that they scale cleanly and need no image files.
namespace GuiIcons {
QIcon Application();   // a printer with a page, the program's and the tray's icon
// The tray's icon while the print service is stopped: the printer in grey with a red stop mark.
QIcon ApplicationStopped();
QIcon Start();     // green play triangle
QIcon Stop();      // red square
QIcon Option();    // gear
QIcon Website();   // globe
QIcon About();     // "i" in a circle
QIcon Quit();      // power symbol
}   // namespace GuiIcons
