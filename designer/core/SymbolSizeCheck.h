#pragma once

#include "designer/core/DesignModel.h"

#include <QString>
#include <QStringList>

// The QR codes and barcodes of a design that are too large to draw (see kMaxSymbolSidePx and
// kMaxSymbolPixels): one line per item, its name and the reason. Sizes are measured without
// drawing, so an absurd module size or height costs nothing here.
QStringList OversizedSymbols(const DesignModel& model);

// The message's first line; a window showing another language passes its own.
QString OversizedSymbolsHeading();
// The text of the message box that lists them, or an empty text when there are none.
QString OversizedSymbolsMessage(const QStringList& oversized, const QString& heading = OversizedSymbolsHeading());
