#pragma once

// What pictures, QR codes and barcodes show on the page. Every failure ends in a white
// placeholder with the item's name; nothing here reports an error.

#include "designer/core/ItemKind.h"

#include <QString>

class TQvImage;

bool LoadPictureFile(TQvImage* image, const QString& path);
void ShowPlaceholder(TQvImage* image, const QString& text, int fontSize);
void ShowImageItem(TQvImage* image, const QString& url, const QString& caption, double heightMm, double widthMm);
void ShowQRCodeItem(TQvImage* image, const QString& content, const QString& caption, TColor back, TColor color,
                    int moduleSize);
void ShowBarcodeItem(TQvImage* image, const QString& content, const QString& caption, TColor back, TColor bar,
                     int check, int rotation, int lineWidthPx, int heightPx, int type);
void ShowBarcodePlaceholder(TQvImage* image, int heightPx, int lineWidthPx, const QString& caption, int rotation);
