#pragma once

struct TCommandLine;

// QvPrint with its main window and tray icon.
int RunGui(const TCommandLine& commandLine);
