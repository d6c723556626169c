#pragma once

#include "service/engines/EngineTypes.h"

#include <QByteArray>
#include <QString>

struct TPage;

// Prints the page silently on the installed printer of that name as one CUPS job named
// documentName (and settings.jobMarker after it), with the page's exact size and no margins; the built-in printer writes a file
// "<documentName> <time>.pdf" into settings.pdfFolder instead. Throws std::runtime_error;
// CupsUnreachable (one) when CUPS did not answer, or at once while settings.cupsAway is set.
// Returns where the page went: the CUPS job ("QvCapture-17") or the PDF file written.
// A printer marked escpos in settings.printerOutputs gets the page as ESC/POS dots in a raw job
// (see EscPosEncoder.h), one marked zpl or tspl as a label in its language (LabelMedia.h), printed
// settings.copies times or as often as its Copies setting says; a PDF queue gets settings.copies
// as the job's copies, an ESC/POS one the bytes that often. A printer stopped or rejecting jobs
// sends the job to its Fallback (TPrinterOutputSettings::fallback). Remarks (a stopped printer, a page
// wider than the head) go to log.
QString PrintPage(const TPage& page, const QString& printerName, const QString& documentName,
                  const TPrintSettings& settings, const TJobLog& log = {});

// Sends the bytes as they are to the printer's queue as one raw job; as PrintPage, it throws
// std::runtime_error and returns the CUPS job ("QvZebra-12").
QString PrintRawJob(const QByteArray& bytes, const QString& printerName, const QString& documentName,
                    const TPrintSettings& settings, const TJobLog& log = {});

// Shows the page in a modal print preview for that printer: maximised, at 100 % zoom. From
// there the user may print it or leave. Needs a QApplication.
void PreviewPage(const TPage& page, const QString& printerName, const QString& documentName);
