#pragma once

// File ▸ Print… of the window: which alias, then the design through DesignPrinter, then a
// message saying how it went.

class DesignModel;
class QAction;
class QWidget;

// Asks for the alias (the design's own first), prints a copy of the design with it and shows the
// outcome when it comes; the design itself is not changed. action is disabled meanwhile. The
// service's folder is ConfigDir() (QVPRINT_CONFIG_DIR where it is set).
void PrintDesign(QWidget* window, QAction* action, const DesignModel& model);
