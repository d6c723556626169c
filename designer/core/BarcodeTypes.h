#pragma once

#include "symbols/TBarcodeSymbol.h"

#include <QString>
#include <QStringList>

// The barcode type numbers 0..22 as the picker, the pages and the template show them; names and
// content rules come from the renderer's type table (TBarcodeSymbol).
constexpr int kBarcodeTypeCount = TBarcodeSymbol::kTypeCount;
constexpr int kDefaultBarcodeType = bcCode39;

QString BarcodeTypeName(int type);
// "EAN-13", "Code 128 B": what the picker and the pages show, the number beside it.
QString BarcodeTypeCommonName(int type);
bool IsDigitsOnlyBarcodeType(int type);
QString BarcodeTypeCaption(int type);
void FillBarcodeTypeList(QStringList& list);
bool CheckBarcodeContent(int type, const QString& content);
