#pragma once

struct TCommandLine;

// QvPrint --headless: the service without window or tray, log lines on standard output.
int RunHeadless(const TCommandLine& commandLine);
