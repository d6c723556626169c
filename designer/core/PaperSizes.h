#pragma once

#include "format/PaperTable.h"

#include <QSizeF>
#include <QString>

// Paper sizes of the design page, numbered 0..69 as the template header names them: every row
// of the paper table, by its number.
constexpr int kPaperSizeCount = int(kPaperTable.size());
constexpr int kPaperCustom = kCustomPaperNumber;

QString PaperSizeName(int paperSize);
int PaperSizeFromName(const QString& name);   // Custom for a name not in the list

// Width and length in millimetres of a named paper as the page lays it out (turned papers lie
// across); an empty size for Custom.
QSizeF PaperSizeMm(int paperSize);
