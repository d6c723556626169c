#pragma once

struct TCommandLine;

// QvPrint --print-calibration PRINTER: prints one calibration label (CalibrationLabel.h) on the
// printer with its [Printer:PRINTER] section of config.ini, says which CUPS job took it on
// standard output, or why it could not on standard error. Returns the process exit code.
int RunCalibrationCommand(const TCommandLine& commandLine);
