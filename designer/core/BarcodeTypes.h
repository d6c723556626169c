#pragma once

#include <QString>
#include <QStringList>

// The barcode type numbers 0..22 as the picker, the pages and the template show them.
constexpr int kBarcodeTypeCount = 23;
constexpr int kDefaultBarcodeType = 3;   // bcCode39

QString BarcodeTypeName(int type);
bool IsDigitsOnlyBarcodeType(int type);
QString BarcodeTypeCaption(int type);
void FillBarcodeTypeList(QStringList& list);
bool CheckBarcodeContent(int type, const QString& content);
