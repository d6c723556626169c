#pragma once

#include "format/LayoutHelpers.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

#include <functional>
#include <memory>

// Text measurement on the 96-dpi reference device. Fonts are unhinted, so advances scale
// linearly and a line measured here takes the same share of the page at any printer resolution.
QFont MakeReportFont(const QString& fontName, int sizePt, const TFontStyles& styles);

// Maps the Windows font names that jobs use onto installed, metric-compatible or CJK fonts.
// Idempotent; every engine calls it before it measures.
void InstallFontSubstitutions();

class TTextMeasure
{
public:
    explicit TTextMeasure(const QFont& font);

    // The text's pixel extent plus one, in whole reference pixels.
    int widthPx(const QString& text) const;
    // The font's line height in whole reference pixels.
    int lineHeightPx() const;
    double advancePx(const QString& text) const { return m_metrics.horizontalAdvance(text); }
    double advancePx(QChar character) const { return m_metrics.horizontalAdvance(character); }
    double ascentPx() const { return m_metrics.ascent(); }

private:
    QFontMetricsF m_metrics;
};

// The report fonts of one engine, each made and measured once: a job sets the same few fonts
// up for every one of its labels, and the font engine look-up behind a measure is the dear part.
class TReportFontCache
{
public:
    struct TEntry
    {
        QFont font;
        TTextMeasure measure;
        // widthPx of whole texts that come back often ("cn", prices); wrapping prefixes stay out.
        int cachedWidthPx(const QString& text);
        QHash<QString, int> widthsPx;
    };

    // The font MakeReportFont makes for these values, with its measure.
    TEntry& get(const QString& fontName, int sizePt, const TFontStyles& styles);
    void clear() { m_entries.clear(); }

private:
    struct TKey
    {
        QString fontName;
        int sizePt = 0;
        TFontStyles styles;
        bool operator==(const TKey&) const = default;
    };
    friend size_t qHash(const TKey& key, size_t seed)
    {
        const int styleBits = int(key.styles.bold) | int(key.styles.italic) << 1 | int(key.styles.underline) << 2 |
                              int(key.styles.strikeOut) << 3;
        return qHashMulti(seed, key.fontName, key.sizePt, styleBits);
    }
    QHash<TKey, std::shared_ptr<TEntry>> m_entries;
};

// How a wrapped line ends once it has grown to the character that makes it close.
enum class TLineEnd {
    KeepClosingCharacter,   // the line closes as soon as it reaches the width, that character included
    MoveClosingCharacter,   // that character starts the next line; a line keeps at least one character
};

// Cuts a text into lines of whole characters (surrogate pairs stay together). A line grows one
// character at a time and closes at the first length whose widthPx makes closesAt true; that is
// the answer a growing line re-measured after every character gives, as long as a longer line
// is never narrower. Only a few line lengths around a guess from the summed character advances
// are measured, so the time grows linearly with the text, not with its square. With maxLines
// at 0 or above, no more than that many lines are cut: the rest of the text is not measured.
QStringList WrapCharacters(const TTextMeasure& measure, const QString& text, const std::function<bool(int)>& closesAt,
                           TLineEnd lineEnd, qsizetype maxLines = -1);
