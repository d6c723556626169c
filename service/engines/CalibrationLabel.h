#pragma once

#include "service/core/PrinterOutputSettings.h"
#include "service/engines/EngineTypes.h"

#include <QImage>
#include <QSizeF>
#include <QString>

// A label for setting a label printer up by eye: a millimetre ruler along the top and the left
// edge (a mark every millimetre, longer every 5 and numbered every 10), a frame one dot inside
// the label's edges, a 1 mm grid patch, and the printer's current settings as text. Where the
// ruler starts short of 0 the print sits too far up or left (raise OffsetYMm / OffsetXMm); a
// grid that is grey or broken wants more darkness, one that runs together less.

// The label's size: the settings' label, or 100 x 150 mm where they leave it to the job.
QSizeF CalibrationLabelSizeMm(const TPrinterOutputSettings& settings);

// The label as dots at the printer's resolution (Format_Mono, index 1 black), before the
// settings' turn and offsets are applied.
QImage CalibrationLabelDots(const TPrinterOutputSettings& settings);

// The printer's bytes for one calibration label.
QByteArray CalibrationLabelBytes(const TPrinterOutputSettings& settings);

// Prints one calibration label on the printer with its section of settings.printerOutputs.
// Throws std::runtime_error when the printer is no label printer or cannot take the job;
// returns the CUPS job ("QvZebra-12").
QString PrintCalibrationLabel(const QString& printerName, const TPrintSettings& settings, const TJobLog& log = {});
