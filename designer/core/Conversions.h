#pragma once

// Small stateless conversions used wherever a value is shown, typed, exported or imported.

#include "designer/core/ItemKind.h"
#include "format/PixelUnits.h"

#include <QColor>
#include <QFont>
#include <QLocale>
#include <QString>
#include <QStringList>

// Whole within 0.05, else at most two decimals with the locale's decimal separator.
QString FormatMm(double mm, const QLocale& locale = QLocale::system());
double ParseMm(const QString& text, double defaultMm);

QString ColorToHexText(TColor color);
TColor HexTextToColor(const QString& text);
QColor ColorValueToQtColor(TColor color);
TColor QtColorToColorValue(const QColor& color);

// The single-digit codes the designer's lists write: the first style that applies, 0 for none.
int FontStyleToCode(const QFont& font);
int AlignmentToCode(Qt::Alignment alignment);
// Reading a code goes through the service's decoder (format/LayoutHelpers), so that the
// designer shows any code as it prints: "12" bold italic, alignment 3 right.
void ApplyFontStyleCode(QFont& font, const QString& code);
Qt::Alignment CodeToAlignment(int code);

// Lenient integer reading of a typed or imported field: trimmed, decimal, else the default.
int ParseIntOr(const QString& text, int defaultValue);

QString ItemKindName(TQvItemKind kind);
bool IsValidItemName(const QString& name);

// Drops blanks, control characters and other white space (ideographic space too) at both ends.
QString TrimBlanksAndSpaces(const QString& text);
QStringList SplitTemplateLine(const QString& line);
QString JoinFieldsFrom(const QStringList& fields, int first);
bool IsHeaderLine(const QStringList& fields);
bool ParseItemKind(const QStringList& fields, TQvItemKind* kind);
int ItemKindFieldCount(TQvItemKind kind);

inline const QString kHeaderKeyword = QString::fromUtf16(kPaperKeyword);
