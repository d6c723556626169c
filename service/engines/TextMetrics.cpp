#include "service/engines/TextMetrics.h"

#include "service/engines/JobCancel.h"

#include <QImage>
#include <QtMath>

#include <algorithm>
#include <vector>

namespace {
// A 1x1 image whose resolution is exactly 96 dpi stands in for the reference screen.
const QPaintDevice* referenceDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(3780);   // qRound(3780 * 0.0254) == 96
        image.setDotsPerMeterY(3780);
        return image;
    }();
    return &device;
}

// Windows names jobs use, and the installed families that print them.
struct TFontSubstitution
{
    const char16_t* windowsName;
    const char16_t* substitutes;   // comma-separated, in order of preference
};
constexpr TFontSubstitution kFontSubstitutions[] = {
    {u"Arial", u"Liberation Sans,DejaVu Sans"},
    {u"Helvetica", u"Liberation Sans,DejaVu Sans"},
    {u"Times New Roman", u"Liberation Serif,DejaVu Serif"},
    {u"Courier New", u"Liberation Mono,DejaVu Sans Mono"},
    {u"宋体", u"WenQuanYi Micro Hei,Noto Sans CJK SC"},
    {u"SimSun", u"WenQuanYi Micro Hei,Noto Sans CJK SC"},
    {u"新宋体", u"WenQuanYi Micro Hei,Noto Sans CJK SC"},
    {u"NSimSun", u"WenQuanYi Micro Hei,Noto Sans CJK SC"},
    {u"微软雅黑", u"WenQuanYi Micro Hei,Noto Sans CJK SC"},
    {u"Microsoft YaHei", u"WenQuanYi Micro Hei,Noto Sans CJK SC"},
    {u"黑体", u"WenQuanYi Micro Hei,Noto Sans CJK SC"},
    {u"SimHei", u"WenQuanYi Micro Hei,Noto Sans CJK SC"},
    {u"楷体", u"WenQuanYi Micro Hei,Noto Sans CJK SC"},
    {u"KaiTi", u"WenQuanYi Micro Hei,Noto Sans CJK SC"},
};
}   // namespace

void InstallFontSubstitutions()
{
    static const bool installed = [] {
        for (const TFontSubstitution& row : kFontSubstitutions)
            QFont::insertSubstitutions(QString::fromUtf16(row.windowsName),
                                       QString::fromUtf16(row.substitutes).split(QLatin1Char(',')));
        return true;
    }();
    Q_UNUSED(installed);
}

QFont MakeReportFont(const QString& fontName, int sizePt, const TFontStyles& styles)
{
    InstallFontSubstitutions();
    QFont font(fontName);
    // A size of 0 asks for the system's default size, as a zero font height always did.
    font.setPointSizeF(sizePt > 0 ? sizePt : 10);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    ApplyFontStyles(font, styles);
    return font;
}

TTextMeasure::TTextMeasure(const QFont& font) : m_metrics(font, referenceDevice())
{}

int TTextMeasure::widthPx(const QString& text) const
{
    return int(qCeil(m_metrics.horizontalAdvance(text) - 1e-9)) + 1;
}

int TTextMeasure::lineHeightPx() const
{
    return int(qCeil(m_metrics.height() - 1e-9));
}

int TReportFontCache::TEntry::cachedWidthPx(const QString& text)
{
    // Bounded: a job of many different texts starts over rather than growing without end.
    constexpr qsizetype kMaxWidths = 1024;
    const auto found = widthsPx.constFind(text);
    if (found != widthsPx.constEnd())
        return *found;
    if (widthsPx.size() >= kMaxWidths)
        widthsPx.clear();
    const int widthPx = measure.widthPx(text);
    widthsPx.insert(text, widthPx);
    return widthPx;
}

TReportFontCache::TEntry& TReportFontCache::get(const QString& fontName, int sizePt, const TFontStyles& styles)
{
    constexpr qsizetype kMaxFonts = 64;
    TKey key{fontName, sizePt, styles};
    const auto found = m_entries.constFind(key);
    if (found != m_entries.constEnd())
        return **found;
    if (m_entries.size() >= kMaxFonts)
        m_entries.clear();
    const QFont font = MakeReportFont(fontName, sizePt, styles);
    auto entry = std::make_shared<TEntry>(TEntry{font, TTextMeasure(font), {}});
    TEntry& result = *entry;
    m_entries.insert(std::move(key), std::move(entry));
    return result;
}

QStringList WrapCharacters(const TTextMeasure& measure, const QString& text, const std::function<bool(int)>& closesAt,
                           TLineEnd lineEnd, qsizetype maxLines)
{
    // Character starts in UTF-16 units, and the summed advances of single characters: the guess.
    // The advances are measured only as far as the lines reach, so that a text cut short by
    // maxLines costs no more than the lines it gives.
    std::vector<qsizetype> starts;
    starts.reserve(std::size_t(text.size()) + 1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        starts.push_back(i);
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    const qsizetype count = qsizetype(starts.size());
    starts.push_back(text.size());
    std::vector<double> summed{0.0};
    const auto summedPx = [&](qsizetype characters) {
        while (qsizetype(summed.size()) <= characters) {
            const qsizetype at = qsizetype(summed.size()) - 1;
            const qsizetype start = starts[std::size_t(at)];
            const qsizetype units = starts[std::size_t(at + 1)] - start;
            const double advancePx =
                units == 2 ? measure.advancePx(text.mid(start, 2)) : measure.advancePx(text.at(start));
            summed.push_back(summed.back() + std::max(0.0, advancePx));
        }
        return summed[std::size_t(characters)];
    };

    QStringList lines;
    qsizetype first = 0;
    while (first < count && (maxLines < 0 || lines.size() < maxLines)) {
        if (lines.size() % 256 == 255)
            ThrowIfJobCancelled();
        const qsizetype rest = count - first;
        auto lineOf = [&](qsizetype length) {
            return text.sliced(starts[std::size_t(first)],
                               starts[std::size_t(first + length)] - starts[std::size_t(first)]);
        };
        auto closes = [&](qsizetype length) { return closesAt(measure.widthPx(lineOf(length))); };

        // The guess: the first length whose summed advances would close the line.
        const double basePx = summedPx(first);
        qsizetype guess = 1;
        while (guess < rest && !closesAt(int(qCeil(summedPx(first + guess) - basePx - 1e-9)) + 1))
            ++guess;

        // Gallop from the guess to a bracket [open, closed], then halve it; closed == rest + 1
        // stands for "the rest of the text never closes the line".
        qsizetype open = 0;
        qsizetype closed = rest + 1;
        if (closes(guess)) {
            closed = guess;
            for (qsizetype step = 1; closed - step >= 1; step *= 2) {
                if (!closes(closed - step)) {
                    open = closed - step;
                    break;
                }
                closed -= step;
            }
        } else {
            open = guess;
            for (qsizetype step = 1; open + step <= rest; step *= 2) {
                if (closes(open + step)) {
                    closed = open + step;
                    break;
                }
                open += step;
            }
        }
        while (closed - open > 1) {
            const qsizetype middle = open + (closed - open) / 2;
            if (closes(middle))
                closed = middle;
            else
                open = middle;
        }

        qsizetype length = rest;
        if (closed <= rest)
            length = lineEnd == TLineEnd::KeepClosingCharacter ? closed : std::max<qsizetype>(1, closed - 1);
        lines << lineOf(length);
        first += length;
    }
    return lines;
}
