#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TIniFile;

// How pages reach a printer: through the queue's driver as PDF, or as ESC/POS raster bytes
// through a raw queue (receipt printers without a driver).
enum class TOutputLanguage { Pdf, EscPos };
enum class TPaperCut { None, Full, Partial };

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

    bool operator==(const TPrinterOutputSettings&) const = default;
};

// The texts config.ini stores: "pdf"/"escpos", "none"/"full"/"partial".
QString OutputLanguageText(TOutputLanguage language);
QString PaperCutText(TPaperCut cut);
// "none", "full" or "partial" in any letter case; false for anything else.
bool ParsePaperCut(const QString& text, TPaperCut* cut);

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
