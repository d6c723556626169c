#pragma once

#include <QSizeF>
#include <QString>

// Paper sizes of the design page, numbered 0..69 as the template header names them.
constexpr int kPaperSizeCount = 70;
constexpr int kPaperCustom = 69;

QString PaperSizeName(int paperSize);
int PaperSizeFromName(const QString& name);   // Custom for a name not in the list

// Portrait width and length in millimetres of a named paper; an empty size for Custom.
QSizeF PaperSizeMm(int paperSize);
