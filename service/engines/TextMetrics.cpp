#include "service/engines/TextMetrics.h"

#include <QImage>
#include <QtMath>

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

QStringList SplitCharacters(const QString& text)
{
    QStringList characters;
    characters.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            characters << text.mid(i, 2);
            ++i;
        } else {
            characters << QString(text.at(i));
        }
    }
    return characters;
}
