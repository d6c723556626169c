#pragma once

#include "format/LayoutHelpers.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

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
    double ascentPx() const { return m_metrics.ascent(); }

private:
    QFontMetricsF m_metrics;
};

// Splits a text into its characters, keeping surrogate pairs together.
QStringList SplitCharacters(const QString& text);
