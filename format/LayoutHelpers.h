#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include "format/ColorText.h"

// Appends the pieces of text cut at every occurrence of separator, keeping empty pieces:
// "a||b" gives a, "", b; "" gives one empty piece.
void SplitText(const QString& text, const QString& separator, QStringList& list);

// Convenience form of SplitText.
QStringList SplitKeepEmpty(const QString& text, const QString& separator);

// The lines of a text cut at every CR LF, CR or LF (in that order of preference), keeping
// empty lines: "a\r\n\nb" gives a, "", b.
QStringList SplitLineBreaks(const QString& text);

// 20 characters drawn from 0-9, a-z, A-Z.
QString RandomName();

// Font style code: "1" bold, "2" italic, "3" underline, "4" strike-out, anywhere in the text.
struct TFontStyles
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool operator==(const TFontStyles&) const = default;
};
TFontStyles FontStyleCodeToStyles(const QString& code);
void ApplyFontStyles(QFont& font, const TFontStyles& styles);

// Alignment code: 0 left, 1 centred, anything else right.
enum class TTextAlign { Left, Center, Right };
TTextAlign AlignmentFromCode(qint32 code);
Qt::Alignment ToQtAlignment(TTextAlign align);

// Only the low eight bits of a font size count: 300 gives 44, -1 gives 255, 256 gives 0.
int CheckFontSize(qint32 size);

// Any font name can be applied to a font, so the name is used as written.
QString CheckFontName(const QString& name);

// Paper sides a job may ask for: below a millimetre or beyond ten metres nothing prints that a
// person meant, and the page size would be degenerate or exhaust memory.
inline constexpr double kMinPaperSideMm = 1;
inline constexpr double kMaxPaperSideMm = 10000;

// Empty when sideMm lies in [kMinPaperSideMm, kMaxPaperSideMm]; otherwise the header error
// naming the side ("width", "length") and its value.
QString PaperSideError(const QString& side, double sideMm);
