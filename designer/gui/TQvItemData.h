/*
 * Plain record tying a control to its item kind and to the picture, QR code and barcode settings
 * kept for it.
 */
#pragma once

#include "designer/core/BarcodeTypes.h"
#include "designer/core/ItemKind.h"

#include <QString>

class TQvPrintable;

// What an item's component cannot hold itself.
class TQvItemData
{
public:
    // The other members start from their defaults below. They are public and unchecked, so whoever
    // writes them answers for their ranges.
    TQvItemData(TQvPrintable* AControl, TQvItemKind AKind) : Control(AControl), Kind(AKind) {}

    TQvPrintable* Control;   // not owned
    TQvItemKind Kind;
    QString ImageUrl;
    int QRModuleSize = 3;
    TColor QRColor = clBlack;
    TColor QRBackColor = clWhite;
    QString QRContent;
    bool FixWidth = false;
    int BarcodeType = kDefaultBarcodeType;
    int BarcodeHeightPx = 60;
    int BarcodeLineWidth = 2;
    int BarcodeRotation = 0;
    int BarcodeChecksum = 0;
    TColor BarcodeColor = clBlack;
    TColor BarcodeBackColor = clWhite;
    QString BarcodeContent;
};
