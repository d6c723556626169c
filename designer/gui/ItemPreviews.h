#pragma once

// The bitmaps that QR codes and barcodes show on the page before the service draws it, and
// where they are kept. Nothing here reports an error: a bitmap that cannot be made is null and
// its item shows a placeholder.

#include "designer/core/ItemKind.h"

#include <QImage>
#include <QSize>
#include <QString>

// Null when the content cannot be encoded.
QImage QRCodePreview(const QString& content, TColor back, TColor color, int moduleSize);
QImage BarcodePreview(const QString& content, TColor back, TColor bar, int check, int rotation, int lineWidthPx,
                      int heightPx, int type);
// Saves the bitmap beside the other previews under the item's name; the file, or empty.
QString SavePreviewBitmap(const QImage& bitmap, const QString& itemName);
// A barcode that could not be drawn keeps the room of 80 of its lines, turned with it.
QSize BarcodePlaceholderPx(int heightPx, int lineWidthPx, int rotation);
