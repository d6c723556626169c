#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TIniFile;

// How pages reach a printer: through the queue's driver as PDF, or as raster bytes of the
// printer's own language through a raw queue: ESC/POS (receipt printers without a driver), ZPL
// or TSPL (label printers).
enum class TOutputLanguage { Pdf, EscPos, Zpl, Tspl };
enum class TPaperCut { None, Full, Partial };
// How a label printer finds the start of each label, and what it does after one.
enum class TLabelMedia { Gap, Mark, Continuous };
enum class TLabelAfter { Tear, Cut, Peel };
// How ZPL carries the bitmap: zlib and Base64 with a CRC (":Z64:"), or plain ASCII hex for
// firmware older than the Z64 form.
enum class TLabelCompression { Z64, None };

// The keys only label printers (zpl, tspl) read. Millimetres may have decimals ("101.6").
struct TLabelSettings
{
    static constexpr double kDefaultGapMm = 3;   // the gap of most die-cut label rolls
    static constexpr int kDefaultSpeed = 4;      // inches per second; every desktop model prints at 4
    static constexpr int kDefaultCopies = 1;

    double widthMm = 0;    // LabelWidthMm, the printable width; 0: the job's paper width
    double lengthMm = 0;   // LabelLengthMm; 0: the page's length
    TLabelMedia media = TLabelMedia::Gap;
    double gapMm = kDefaultGapMm;   // the gap, or the black mark's height (TSPL GAP and BLINE)
    double offsetXMm = 0;           // calibration shift to the right (negative: to the left)
    double offsetYMm = 0;           // calibration shift down (negative: up)
    int darkness = -1;              // -1: the language's middle value (LabelDarknessDefault)
    int speed = kDefaultSpeed;      // inches per second
    TLabelAfter after = TLabelAfter::Tear;
    int rotate = 0;                                           // 0 or 180 degrees
    TLabelCompression compression = TLabelCompression::Z64;   // ZPL only
    bool invert = false;           // TSPL only: 1 sends the bitmap's bits the other way round from the manual
    int copies = kDefaultCopies;   // each label this many times, unless the job asks for a number

    bool operator==(const TLabelSettings&) const = default;
};

// One "[Printer:Name]" section of config.ini. A printer without a section prints as PDF.
struct TPrinterOutputSettings
{
    static constexpr int kDefaultDpi = 203;
    static constexpr int kDefaultWidthDots = 576;   // 80 mm paper at 203 dpi
    // From the head to the cutter on common 80 mm and 58 mm mechanisms, plus a little.
    static constexpr int kDefaultFeedMm = 15;

    QString printerName;   // as written after "Printer:"
    TOutputLanguage language = TOutputLanguage::Pdf;
    int dpi = kDefaultDpi;
    int widthDots = kDefaultWidthDots;
    TPaperCut cut = TPaperCut::Partial;
    bool drawer = false;           // pulse the cash drawer (pin 2) after each job
    int feedMm = kDefaultFeedMm;   // paper fed after the page, before the cut
    TLabelSettings label = {};
    // Fallback, another queue: a job that finds this one stopped or rejecting jobs goes there,
    // printed with that printer's own settings (one hop). Empty: none.
    QString fallback = {};

    bool operator==(const TPrinterOutputSettings&) const = default;
};

// The texts config.ini stores: "pdf"/"escpos"/"zpl"/"tspl", "none"/"full"/"partial",
// "gap"/"mark"/"continuous", "tear"/"cut"/"peel", "z64"/"none".
QString OutputLanguageText(TOutputLanguage language);
QString PaperCutText(TPaperCut cut);
QString LabelMediaText(TLabelMedia media);
QString LabelAfterText(TLabelAfter after);
QString LabelCompressionText(TLabelCompression compression);
// Each text in any letter case; false for anything else.
bool ParsePaperCut(const QString& text, TPaperCut* cut);
bool ParseLabelMedia(const QString& text, TLabelMedia* media);
bool ParseLabelAfter(const QString& text, TLabelAfter* after);

// Whether the language prints labels (zpl, tspl).
bool IsLabelLanguage(TOutputLanguage language);
// The resolutions label printers are made with.
inline constexpr int kLabelDpis[] = {203, 300, 600};
// The darkness a label language accepts (ZPL ~SD 0-30, TSPL DENSITY 0-15) and its middle, used
// when none is set.
int LabelDarknessMaximum(TOutputLanguage language);
int LabelDarknessDefault(TOutputLanguage language);
// The darkness to send: the setting, or the language's middle when it is -1.
int LabelDarknessOf(const TPrinterOutputSettings& settings);

// Every "[Printer:Name]" section of the file, in file order. A value that cannot be used
// leaves that key at its default and adds a line to problems saying which key and why.
QList<TPrinterOutputSettings> ReadPrinterOutputSettings(const TIniFile& ini, QStringList* problems = nullptr);
QList<TPrinterOutputSettings> ReadPrinterOutputSettings(const QString& path, QStringList* problems = nullptr);

// The section for that printer, matched without regard to letter case; the defaults (PDF)
// with printerName set when there is none.
TPrinterOutputSettings PrinterOutputSettingsFor(const QList<TPrinterOutputSettings>& all, const QString& printerName);

// Writes the printer's section into config.ini at once (every other section, key and comment
// kept); an existing section of that name in any letter case is updated. False with error set
// when the file could not be written.
bool WritePrinterOutputSettings(const QString& path, const TPrinterOutputSettings& settings, QString* error = nullptr);
