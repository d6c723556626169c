#include "service/core/PrinterOutputSettings.h"

#include "format/IsInteger.h"
#include "service/core/ConfigSnapshot.h"
#include "service/core/IniFile.h"

#include <array>

namespace {
const QString kSectionPrefix = QStringLiteral("Printer:");

// The keys of a printer section and the range a number must lie in.
struct TNumberKey
{
    const char* name;
    int minimum;
    int maximum;
};
constexpr TNumberKey kDpiKey{"Dpi", 100, 600};
// A raster line is at most 65535 bytes; no head comes near that, so a wider value is a typo.
constexpr TNumberKey kWidthDotsKey{"WidthDots", 8, 4096};
// Mechanisms put the cutter 5 to 25 mm past the head; 0 leaves the page where the head ends.
constexpr TNumberKey kFeedMmKey{"FeedMm", 0, 50};
constexpr const char* kLanguageKey = "Language";
constexpr const char* kCutKey = "Cut";
constexpr const char* kDrawerKey = "Drawer";

struct TNamedLanguage
{
    const char* text;
    TOutputLanguage language;
};
constexpr std::array kLanguages{TNamedLanguage{"pdf", TOutputLanguage::Pdf},
                                TNamedLanguage{"escpos", TOutputLanguage::EscPos}};

struct TNamedCut
{
    const char* text;
    TPaperCut cut;
};
constexpr std::array kCuts{TNamedCut{"none", TPaperCut::None}, TNamedCut{"full", TPaperCut::Full},
                           TNamedCut{"partial", TPaperCut::Partial}};

// The "[Printer:Name]" sections of the file: the names after the prefix, in file order.
QStringList printerSections(const TIniFile& ini)
{
    QStringList names;
    for (const QString& section : ini.sectionNames()) {
        if (!section.startsWith(kSectionPrefix, Qt::CaseInsensitive))
            continue;
        const QString name = section.mid(kSectionPrefix.size()).trimmed();
        bool seen = false;
        for (const QString& other : names)
            seen = seen || other.compare(name, Qt::CaseInsensitive) == 0;
        if (!name.isEmpty() && !seen)
            names << name;
    }
    return names;
}

// A value without the comment that may follow it ("escpos   ; the kitchen printer").
QString withoutComment(QString value)
{
    const qsizetype comment = value.indexOf(QLatin1Char(';'));
    if (comment >= 0)
        value.truncate(comment);
    return value.trimmed();
}
}   // namespace

QString OutputLanguageText(TOutputLanguage language)
{
    for (const TNamedLanguage& row : kLanguages)
        if (row.language == language)
            return QLatin1String(row.text);
    return {};
}

QString PaperCutText(TPaperCut cut)
{
    for (const TNamedCut& row : kCuts)
        if (row.cut == cut)
            return QLatin1String(row.text);
    return {};
}

bool ParsePaperCut(const QString& text, TPaperCut* cut)
{
    for (const TNamedCut& row : kCuts)
        if (text.compare(QLatin1String(row.text), Qt::CaseInsensitive) == 0) {
            *cut = row.cut;
            return true;
        }
    return false;
}

QList<TPrinterOutputSettings> ReadPrinterOutputSettings(const TIniFile& ini, QStringList* problems)
{
    QList<TPrinterOutputSettings> all;
    for (const QString& name : printerSections(ini)) {
        const QString section = kSectionPrefix + name;
        TPrinterOutputSettings settings;
        settings.printerName = name;
        const auto value = [&](const char* key) {
            return withoutComment(ini.ReadString(section, QLatin1String(key), QString()));
        };
        const auto complain = [&](const char* key, const QString& text, const QString& expected,
                                  const QString& fallback) {
            if (problems)
                *problems << QStringLiteral("[%1] %2=\"%3\" is not %4; %5 is used")
                                 .arg(section, QLatin1String(key), text, expected, fallback);
        };

        const QString language = value(kLanguageKey);
        if (!language.isEmpty()) {
            bool known = false;
            for (const TNamedLanguage& row : kLanguages)
                if (language.compare(QLatin1String(row.text), Qt::CaseInsensitive) == 0) {
                    settings.language = row.language;
                    known = true;
                }
            if (!known)
                complain(kLanguageKey, language, QStringLiteral("pdf or escpos"),
                         OutputLanguageText(settings.language));
        }
        for (const auto& [key, target] : {std::pair{kDpiKey, &settings.dpi},
                                          {kWidthDotsKey, &settings.widthDots},
                                          {kFeedMmKey, &settings.feedMm}}) {
            const QString text = value(key.name);
            if (text.isEmpty())
                continue;
            qint32 number = 0;
            if (IsInteger(text, &number) && number >= key.minimum && number <= key.maximum)
                *target = number;
            else
                complain(key.name, text, QStringLiteral("a number from %1 to %2").arg(key.minimum).arg(key.maximum),
                         QString::number(*target));
        }
        const QString cut = value(kCutKey);
        if (!cut.isEmpty() && !ParsePaperCut(cut, &settings.cut))
            complain(kCutKey, cut, QStringLiteral("none, full or partial"), PaperCutText(settings.cut));
        const QString drawer = value(kDrawerKey);
        if (drawer == QLatin1String("1"))
            settings.drawer = true;
        else if (!drawer.isEmpty() && drawer != QLatin1String("0"))
            complain(kDrawerKey, drawer, QStringLiteral("0 or 1"), QStringLiteral("0"));
        all << settings;
    }
    return all;
}

QList<TPrinterOutputSettings> ReadPrinterOutputSettings(const QString& path, QStringList* problems)
{
    return ReadPrinterOutputSettings(ConfigSnapshot(path)->ini, problems);
}

TPrinterOutputSettings PrinterOutputSettingsFor(const QList<TPrinterOutputSettings>& all, const QString& printerName)
{
    for (const TPrinterOutputSettings& settings : all)
        if (settings.printerName.compare(printerName, Qt::CaseInsensitive) == 0)
            return settings;
    TPrinterOutputSettings defaults;
    defaults.printerName = printerName;
    return defaults;
}

bool WritePrinterOutputSettings(const QString& path, const TPrinterOutputSettings& settings, QString* error)
{
    TIniFile ini(path);
    // An existing section keeps the spelling it was written with.
    QString name = settings.printerName;
    for (const QString& existing : printerSections(ini))
        if (existing.compare(name, Qt::CaseInsensitive) == 0)
            name = existing;
    const QString section = kSectionPrefix + name;
    ini.WriteString(section, QLatin1String(kLanguageKey), OutputLanguageText(settings.language));
    ini.WriteString(section, QLatin1String(kDpiKey.name), QString::number(settings.dpi));
    ini.WriteString(section, QLatin1String(kWidthDotsKey.name), QString::number(settings.widthDots));
    ini.WriteString(section, QLatin1String(kFeedMmKey.name), QString::number(settings.feedMm));
    ini.WriteString(section, QLatin1String(kCutKey), PaperCutText(settings.cut));
    ini.WriteString(section, QLatin1String(kDrawerKey), settings.drawer ? QStringLiteral("1") : QStringLiteral("0"));
    const bool written = ini.UpdateFile();
    if (!written && error)
        *error = ini.errorString();
    return written;
}
