#pragma once

#include "service/engines/EngineTypes.h"

#include <QString>

struct TPage;

// The built-in printer that writes every printed page as a PDF file into a folder. It is
// listed after the system's printers and stands in when the system has no default printer.
QString BuiltInPdfPrinterName();   // "QvPrint PDF"

// Prints the page silently on the installed printer of that name as one CUPS job named
// documentName, with the page's exact size and no margins; the built-in printer writes a file
// "<documentName> <time>.pdf" into settings.pdfFolder instead. Throws std::runtime_error.
// Returns where the page went: the CUPS job ("QvCapture-17") or the PDF file written.
// A printer marked escpos in settings.printerOutputs gets the page as ESC/POS dots in a raw job
// (see EscPosEncoder.h). Remarks (a stopped printer, a page wider than the head) go to log.
QString PrintPage(const TPage& page, const QString& printerName, const QString& documentName,
                  const TPrintSettings& settings, const TJobLog& log = {});

// Shows the page in a modal print preview for that printer: maximised, at 100 % zoom. From
// there the user may print it or leave. Needs a QApplication.
void PreviewPage(const TPage& page, const QString& printerName, const QString& documentName);

// The resolution CUPS reports for the printer (dots per inch), or 300 when it reports none;
// remembered for a short time (see SystemPrinterResolutionDpi).
int PrinterResolutionDpi(const QString& printerName, int timeoutMs = kDefaultCupsTimeoutMs);
