/*
 * Reads and writes the printer sections of an INI file as TPrinterOutputSettings. Reading starts
 * each printer from the defaults and replaces a field only when its text passes the check for that
 * key, so a bad value costs that key alone and is reported with the value used instead. The
 * language is read first, because it decides whether the label keys count at all and how high the
 * darkness may go. Reading and writing share the key names and keyword tables, so both directions
 * spell them alike. Writing changes the keys in memory and saves the file once at the end.
 */
#include "service/core/PrinterOutputSettings.h"

#include "format/IsInteger.h"
#include "service/core/ConfigSnapshot.h"
#include "service/core/IniFile.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace {
const QString kSectionPrefix = QStringLiteral("Printer:");

// The keys of a printer section and the range a number must lie in.
struct TNumberKey
{
    // Both bounds are allowed values, and the complaint shown to the user quotes them, so changing
    // a range here changes the check and its message together.
    const char* name;
    int minimum;
    int maximum;
};
// This is the range for every language; readLabelKeys narrows it to a few fixed values for label
// printers.
constexpr TNumberKey kDpiKey{"Dpi", 100, 600};
// A raster line is at most 65535 bytes; no head comes near that, so a wider value is a typo.
constexpr TNumberKey kWidthDotsKey{"WidthDots", 8, 4096};
// Mechanisms put the cutter 5 to 25 mm past the head; 0 leaves the page where the head ends.
constexpr TNumberKey kFeedMmKey{"FeedMm", 0, 50};
constexpr const char* kLanguageKey = "Language";
constexpr const char* kCutKey = "Cut";
constexpr const char* kDrawerKey = "Drawer";
constexpr const char* kFallbackKey = "Fallback";

// A keyword of config.ini and the value it stands for.
template <typename Value>
struct TNamed
{
    // One row serves both directions: parseIn looks for the text, textOf for the value. A new
    // enumerator needs a row here, or it is written as an empty text and cannot be read.
    const char* text;
    Value value;
};
constexpr std::array kLanguages{
    TNamed<TOutputLanguage>{"pdf", TOutputLanguage::Pdf}, TNamed<TOutputLanguage>{"escpos", TOutputLanguage::EscPos},
    TNamed<TOutputLanguage>{"zpl", TOutputLanguage::Zpl}, TNamed<TOutputLanguage>{"tspl", TOutputLanguage::Tspl}};
constexpr std::array kCuts{TNamed<TPaperCut>{"none", TPaperCut::None}, TNamed<TPaperCut>{"full", TPaperCut::Full},
                           TNamed<TPaperCut>{"partial", TPaperCut::Partial}};

// The label keys. Millimetres are decimals; a zero where allowed means "from the job".
struct TMmKey
{
    // The target is a pointer to a member, so one table drives both the reading loop and the
    // writing loop. With zeroMeansJob set, 0 is accepted although it lies below minimum.
    const char* name;
    double minimum;
    double maximum;
    bool zeroMeansJob;
    double TLabelSettings::*target;
};
constexpr std::array kMmKeys{
    // ^PW and SIZE take far more; no label printer is wider than 250 mm or makes longer labels than 1 m.
    TMmKey{"LabelWidthMm", 5, 250, true, &TLabelSettings::widthMm},
    TMmKey{"LabelLengthMm", 5, 1000, true, &TLabelSettings::lengthMm},
    TMmKey{"GapMm", 0, 20, false, &TLabelSettings::gapMm},
    // A calibration shift is a few millimetres; more is a wrong label size.
    TMmKey{"OffsetXMm", -10, 10, false, &TLabelSettings::offsetXMm},
    TMmKey{"OffsetYMm", -10, 10, false, &TLabelSettings::offsetYMm},
};
// ^PR and SPEED: 1 to 14 inches per second on the fastest models.
constexpr TNumberKey kSpeedKey{"Speed", 1, 14};
constexpr TNumberKey kCopiesKey{"Copies", 1, 9999};
constexpr const char* kDarknessKey = "Darkness";
constexpr const char* kMediaKey = "Media";
constexpr const char* kAfterKey = "After";
constexpr const char* kRotateKey = "Rotate";
constexpr const char* kCompressionKey = "Compression";
constexpr const char* kInvertKey = "Invert";

constexpr std::array kMedia{TNamed<TLabelMedia>{"gap", TLabelMedia::Gap},
                            TNamed<TLabelMedia>{"mark", TLabelMedia::Mark},
                            TNamed<TLabelMedia>{"continuous", TLabelMedia::Continuous}};
constexpr std::array kAfters{TNamed<TLabelAfter>{"tear", TLabelAfter::Tear},
                             TNamed<TLabelAfter>{"cut", TLabelAfter::Cut},
                             TNamed<TLabelAfter>{"peel", TLabelAfter::Peel}};
constexpr std::array kCompressions{TNamed<TLabelCompression>{"z64", TLabelCompression::Z64},
                                   TNamed<TLabelCompression>{"none", TLabelCompression::None}};

// The darkness range of each label language and the value sent when none is set.
struct TDarknessRange
{
    // These rows are searched by language, and the first one also answers for languages that have
    // none.
    TOutputLanguage language;
    int maximum;
    int middle;
};
constexpr std::array kDarknessRanges{TDarknessRange{TOutputLanguage::Zpl, 30, 15},
                                     TDarknessRange{TOutputLanguage::Tspl, 15, 8}};

// Gives an empty text for a value that has no row in the table.
template <typename Value, size_t N>
QString textOf(const std::array<TNamed<Value>, N>& table, Value value)
{
    for (const TNamed<Value>& row : table)
        if (row.value == value)
            return QLatin1String(row.text);
    return {};
}

// Leaves *value alone when no row matches. The readers rely on this: after a failure the field
// still holds its earlier value, which they report as the one in use. The text must come without
// blanks around it, since only letter case is ignored.
template <typename Value, size_t N>
bool parseIn(const std::array<TNamed<Value>, N>& table, const QString& text, Value* value)
{
    for (const TNamed<Value>& row : table)
        if (text.compare(QLatin1String(row.text), Qt::CaseInsensitive) == 0) {
            *value = row.value;
            return true;
        }
    return false;
}

// A language without a row, such as pdf or escpos, gets the first one, Zpl's, so there is always a
// row to refer to; its numbers mean nothing for such a printer.
const TDarknessRange& darknessRange(TOutputLanguage language)
{
    for (const TDarknessRange& row : kDarknessRanges)
        if (row.language == language)
            return row;
    return kDarknessRanges.front();
}

// "12", "-1.5", "101.6": a plain decimal with a point, whatever the locale.
bool readMm(const QString& text, double* mm)
{
    static const QRegularExpression kDecimal(QStringLiteral("^[+-]?[0-9]{1,4}(\\.[0-9]{1,3})?$"));
    if (!kDecimal.match(text).hasMatch())
        return false;
    *mm = text.toDouble();
    return true;
}

QString mmText(double mm)
{
    // Seven significant digits are enough for whatever readMm accepts, four before the point and
    // three after it, so a value read and written again does not change. The g format drops
    // trailing zeros: 50 gives "50" and 101.6 gives "101.6".
    return QString::number(mm, 'g', 7);
}

QString choices(const QStringList& texts)
{
    if (texts.size() < 2)
        return texts.join(QString());
    // "gap", "mark" and "continuous" become "gap, mark or continuous".
    return texts.mid(0, texts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") + texts.last();
}

// The "[Printer:Name]" sections of the file: the names after the prefix, in file order.
QStringList printerSections(const TIniFile& ini)
{
    QStringList names;
    for (const QString& section : ini.sectionNames()) {
        // The prefix matches in any letter case, as section names do elsewhere in the file, so
        // "[printer:Kitchen]" is a printer section too.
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
    // Cuts at the first ";" whether or not a blank stands before it, so "escpos;x" also reads
    // "escpos". A value that is nothing but a comment becomes empty and counts as not set.
    const qsizetype comment = value.indexOf(QLatin1Char(';'));
    if (comment >= 0)
        value.truncate(comment);
    return value.trimmed();
}
}   // namespace

QString OutputLanguageText(TOutputLanguage language)
{
    return textOf(kLanguages, language);
}

QString PaperCutText(TPaperCut cut)
{
    return textOf(kCuts, cut);
}

QString LabelMediaText(TLabelMedia media)
{
    return textOf(kMedia, media);
}

QString LabelAfterText(TLabelAfter after)
{
    return textOf(kAfters, after);
}

QString LabelCompressionText(TLabelCompression compression)
{
    return textOf(kCompressions, compression);
}

// When the text is no known keyword the answer is false and *media keeps what it held.
bool ParseLabelMedia(const QString& text, TLabelMedia* media)
{
    return parseIn(kMedia, text, media);
}

bool ParseLabelAfter(const QString& text, TLabelAfter* after)
{
    return parseIn(kAfters, text, after);
}

// Both the reader and the writer ask this before they touch the label keys, so a new label
// language has to be added here as well as to the darkness ranges.
bool IsLabelLanguage(TOutputLanguage language)
{
    return language == TOutputLanguage::Zpl || language == TOutputLanguage::Tspl;
}

int LabelDarknessMaximum(TOutputLanguage language)
{
    return darknessRange(language).maximum;
}

int LabelDarknessDefault(TOutputLanguage language)
{
    return darknessRange(language).middle;
}

// A negative darkness means that none was set, while 0 is a real setting. An unset darkness gives
// 15 for zpl and 8 for tspl.
int LabelDarknessOf(const TPrinterOutputSettings& settings)
{
    return settings.label.darkness >= 0 ? settings.label.darkness : LabelDarknessDefault(settings.language);
}

bool ParsePaperCut(const QString& text, TPaperCut* cut)
{
    return parseIn(kCuts, text, cut);
}

namespace {
// The keys of label printers, each falling back alone as the others do.
template <typename Value, typename Complain>
void readLabelKeys(TPrinterOutputSettings& settings, const Value& value, const Complain& complain)
{
    // Runs after the common keys, because it depends on the language and the resolution they left
    // in settings. The value and complain arguments are the caller's lambdas, already bound to the
    // section being read.
    TLabelSettings& label = settings.label;
    const QString dpi = value(kDpiKey.name);
    // The resolution has already passed the wider common check, so "Dpi=180" gets this far and
    // only here goes back to the default. A section without the key is not complained about.
    if (!dpi.isEmpty() && !std::count(std::begin(kLabelDpis), std::end(kLabelDpis), settings.dpi)) {
        settings.dpi = TPrinterOutputSettings::kDefaultDpi;
        complain(kDpiKey.name, dpi, QStringLiteral("203, 300 or 600 for a label printer"),
                 QString::number(settings.dpi));
    }
    for (const TMmKey& key : kMmKeys) {
        const QString text = value(key.name);
        if (text.isEmpty())
            continue;
        double mm = 0;
        // For LabelWidthMm "0" passes through zeroMeansJob and "5" through the range, while "3"
        // fails both and the field keeps its value.
        if (readMm(text, &mm) && ((key.zeroMeansJob && mm == 0) || (mm >= key.minimum && mm <= key.maximum)))
            label.*key.target = mm;
        else
            complain(key.name, text,
                     QStringLiteral("%1a number of millimetres from %2 to %3")
                         .arg(key.zeroMeansJob ? QStringLiteral("0 or ") : QString(), mmText(key.minimum),
                              mmText(key.maximum)),
                     mmText(label.*key.target));
    }
    // The upper bound differs by language, which is why the darkness key is put together here and
    // is not a constant like the others.
    const int darknessMaximum = LabelDarknessMaximum(settings.language);
    // The first entry spells out std::pair to fix the element type, so the other entries can be
    // plain brace lists.
    for (const auto& [key, target] : {std::pair{TNumberKey{kDarknessKey, 0, darknessMaximum}, &label.darkness},
                                      {kSpeedKey, &label.speed},
                                      {kCopiesKey, &label.copies}}) {
        const QString text = value(key.name);
        if (text.isEmpty())
            continue;
        qint32 number = 0;
        // The number counts only once IsInteger has accepted the text. The complaint about a
        // darkness goes through LabelDarknessOf, so that an unset one is not reported as a
        // negative number: "Darkness=40" for zpl is answered with "a number from 0 to 30" and 15
        // as the value used.
        if (IsInteger(text, &number) && number >= key.minimum && number <= key.maximum)
            *target = number;
        else
            complain(key.name, text, QStringLiteral("a number from %1 to %2").arg(key.minimum).arg(key.maximum),
                     QString::number(target == &label.darkness ? LabelDarknessOf(settings) : *target));
    }
    // Builds the list of accepted words from the table itself, so a keyword added there shows up
    // in the complaint without further change.
    const auto names = [](const auto& table) {
        QStringList texts;
        for (const auto& row : table)
            texts << QLatin1String(row.text);
        return choices(texts);
    };
    const QString media = value(kMediaKey);
    if (!media.isEmpty() && !ParseLabelMedia(media, &label.media))
        complain(kMediaKey, media, names(kMedia), LabelMediaText(label.media));
    const QString after = value(kAfterKey);
    if (!after.isEmpty() && !ParseLabelAfter(after, &label.after))
        complain(kAfterKey, after, names(kAfters), LabelAfterText(label.after));
    const QString compression = value(kCompressionKey);
    if (!compression.isEmpty() && !parseIn(kCompressions, compression, &label.compression))
        complain(kCompressionKey, compression, names(kCompressions), LabelCompressionText(label.compression));
    const QString rotate = value(kRotateKey);
    // Compares the text and not a number, so "90" and "00" are both refused, and toInt below only
    // ever sees "0" or "180".
    if (rotate == QLatin1String("0") || rotate == QLatin1String("180"))
        label.rotate = rotate.toInt();
    else if (!rotate.isEmpty())
        complain(kRotateKey, rotate, QStringLiteral("0 or 180"), QString::number(label.rotate));
    const QString invert = value(kInvertKey);
    if (invert == QLatin1String("0") || invert == QLatin1String("1"))
        label.invert = invert == QLatin1String("1");
    else if (!invert.isEmpty())
        complain(kInvertKey, invert, QStringLiteral("0 or 1"),
                 label.invert ? QStringLiteral("1") : QStringLiteral("0"));
}
}   // namespace

// Gives one entry for each printer section, in file order. problems may be null: bad values then
// fall back just the same but go unreported. Messages are added to the list, and what it already
// holds stays.
QList<TPrinterOutputSettings> ReadPrinterOutputSettings(const TIniFile& ini, QStringList* problems)
{
    QList<TPrinterOutputSettings> all;
    for (const QString& name : printerSections(ini)) {
        const QString section = kSectionPrefix + name;
        TPrinterOutputSettings settings;
        settings.printerName = name;
        // A missing key, an empty value and one holding only a comment all read as empty, and in
        // most checks below empty means that the default stays without a complaint.
        const auto value = [&](const char* key) {
            return withoutComment(ini.ReadString(section, QLatin1String(key), QString()));
        };
        const auto complain = [&](const char* key, const QString& text, const QString& expected,
                                  const QString& fallback) {
            // All five texts go into a single arg call. Chained calls would also replace a "%1" or
            // "%2" that happens to stand in the value quoted from the file.
            if (problems)
                *problems << QStringLiteral("[%1] %2=\"%3\" is not %4; %5 is used")
                                 .arg(section, QLatin1String(key), text, expected, fallback);
        };

        // Must stay ahead of the other keys. An unknown language keeps the default one, and that
        // then decides whether the label keys are read.
        const QString language = value(kLanguageKey);
        if (!language.isEmpty()) {
            if (!parseIn(kLanguages, language, &settings.language))
                complain(kLanguageKey, language, QStringLiteral("pdf, escpos, zpl or tspl"),
                         OutputLanguageText(settings.language));
        }
        for (const auto& [key, target] : {std::pair{kDpiKey, &settings.dpi},
                                          {kWidthDotsKey, &settings.widthDots},
                                          {kFeedMmKey, &settings.feedMm}}) {
            const QString text = value(key.name);
            if (text.isEmpty())
                continue;
            qint32 number = 0;
            // "Dpi=1200" is an integer but above 600, so the field keeps its default, and the
            // complaint names that default.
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
        settings.fallback = value(kFallbackKey);
        // A printer that names itself, in any letter case, would have its jobs sent back to the
        // same printer, so the entry is dropped.
        if (settings.fallback.compare(name, Qt::CaseInsensitive) == 0) {
            // Complains before clearing, because the message quotes the text that clear() removes.
            complain(kFallbackKey, settings.fallback, QStringLiteral("another printer"), QStringLiteral("none"));
            settings.fallback.clear();
        }
        // For other languages the label keys in the section are neither read nor checked, so
        // mistakes in them are not reported.
        if (IsLabelLanguage(settings.language))
            readLabelKeys(settings, value, complain);
        all << settings;
    }
    return all;
}

QList<TPrinterOutputSettings> ReadPrinterOutputSettings(const QString& path, QStringList* problems)
{
    // The snapshot is used within this one expression, so a temporary returned by ConfigSnapshot
    // lives until the reading is done. The settings returned hold their own strings and do not
    // refer to it.
    return ReadPrinterOutputSettings(ConfigSnapshot(path)->ini, problems);
}

// A printer without a section gets the defaults under the name asked for, so callers need no case
// for "not found". The name matches in any letter case.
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
    // Reads the file afresh, so the keys not written below are saved as they stand on disk now and
    // not as some earlier reading had them.
    TIniFile ini(path);
    // An existing section keeps the spelling it was written with.
    QString name = settings.printerName;
    for (const QString& existing : printerSections(ini))
        if (existing.compare(name, Qt::CaseInsensitive) == 0)
            name = existing;
    const QString section = kSectionPrefix + name;
    // The common keys are written even when they hold the defaults, so after a save the section
    // states them outright and no longer follows a later change of the defaults.
    ini.WriteString(section, QLatin1String(kLanguageKey), OutputLanguageText(settings.language));
    ini.WriteString(section, QLatin1String(kDpiKey.name), QString::number(settings.dpi));
    ini.WriteString(section, QLatin1String(kWidthDotsKey.name), QString::number(settings.widthDots));
    ini.WriteString(section, QLatin1String(kFeedMmKey.name), QString::number(settings.feedMm));
    ini.WriteString(section, QLatin1String(kCutKey), PaperCutText(settings.cut));
    ini.WriteString(section, QLatin1String(kDrawerKey), settings.drawer ? QStringLiteral("1") : QStringLiteral("0"));
    // Set in the file by hand; the printer dialogs leave it as it is.
    if (!settings.fallback.isEmpty())
        ini.WriteString(section, QLatin1String(kFallbackKey), settings.fallback);
    // For other languages, label keys already in the section are left alone, so they count again
    // when the printer is set back to a label language.
    if (IsLabelLanguage(settings.language)) {
        const TLabelSettings& label = settings.label;
        for (const TMmKey& key : kMmKeys)
            ini.WriteString(section, QLatin1String(key.name), mmText(label.*key.target));
        ini.WriteString(section, QLatin1String(kMediaKey), LabelMediaText(label.media));
        // Writes the darkness in effect, not the negative mark for an unset one, which the reader
        // would refuse. An unset darkness on a tspl printer is saved as 8 and from then on counts
        // as set.
        ini.WriteString(section, QLatin1String(kDarknessKey), QString::number(LabelDarknessOf(settings)));
        ini.WriteString(section, QLatin1String(kSpeedKey.name), QString::number(label.speed));
        ini.WriteString(section, QLatin1String(kAfterKey), LabelAfterText(label.after));
        ini.WriteString(section, QLatin1String(kRotateKey), QString::number(label.rotate));
        ini.WriteString(section, QLatin1String(kCopiesKey.name), QString::number(label.copies));
        ini.WriteString(section, QLatin1String(kCompressionKey), LabelCompressionText(label.compression));
        ini.WriteString(section, QLatin1String(kInvertKey), label.invert ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // Nothing reaches the disk before this call. *error is set only when it fails and is left
    // alone on success; error may be null.
    const bool written = ini.UpdateFile();
    if (!written && error)
        *error = ini.errorString();
    return written;
}
