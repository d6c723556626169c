/*
 * Runs a job from its text to a finished page without any printer, and delivers it as a file, as
 * PNG bytes or as the page itself. The three entry points share runWithoutPrinter and differ in
 * the callback that receives the laid-out page. The callback runs inside RunPrintJob, so output is
 * produced before the result is known. RunRenderCommand checks its arguments first and returns 2
 * for unusable input, 1 for a job that did not print and 0 for success.
 */
#include "service/engines/JobLayout.h"

#include "service/core/CommandLine.h"
#include "service/core/LogTimeStamp.h"
#include "service/core/TKqLanguage.h"
#include "service/engines/EscPosEncoder.h"
#include "service/engines/JobCancel.h"
#include "service/engines/JobRunner.h"
#include "service/engines/LabelMedia.h"
#include "service/engines/PageFit.h"
#include "service/engines/PageRenderer.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {
// --render needs no printer: the engines choose from an empty catalogue and never print.
class TNoPrinters final : public TPrinterCatalog
{
public:
    QStringList installedPrinters() const override { return {}; }
    QString defaultPrinter() const override { return {}; }
};

// Runs one job with engines of its own that know no printer, as --render and the preview do.
std::optional<ResultCode> runWithoutPrinter(const QString& document, const QString& jobText, const TKqLanguage& lng,
                                            const PageBudget& budget, const TJobLog& addLog, const TPageOutput& output,
                                            const TLocalPictureRule& localPictures = {})
{
    // Engines are built for this one call, so the empty catalogue and these settings cannot reach
    // the engines that serve real printers.
    TJobEngines engines;
    engines.Initialize();
    TPrintSettings settings;
    settings.pageBudget = budget;
    settings.localPictures = localPictures;
    engines.setPrintSettings(settings);
    // Both helpers share one catalogue and must each be given it, since either may handle the
    // document.
    const auto noPrinters = std::make_shared<const TNoPrinters>();
    engines.receiptHelper.printerChoice().setCatalog(noPrinters);
    engines.ticketHelper.printerChoice().setCatalog(noPrinters);
    const std::optional<ResultCode> result =
        RunPrintJob(engines, QStringLiteral("localhost"), document, jobText, lng, addLog, output);
    engines.Close();
    return result;
}

void printLine(std::FILE* stream, const QString& line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fputc('\n', stream);
    // Flushed after each line, so that messages on stderr and the result on stdout appear in the
    // order they were written.
    std::fflush(stream);
}

// The bytes an ESC/POS printer with the command line's head would get; no drawer pulse.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed or
    // short write leaves an earlier output file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(QStringLiteral("Cannot write %1").arg(file.fileName()).toStdString());
}

// The bytes a label printer of the command line's kind would get, on labels the size of the page.
void writeLabel(const TPage& page, TOutputLanguage language, const TCommandLine& commandLine, const TJobLog& log)
{
    TPrinterOutputSettings settings;
    // There is no printer to name, so the output file's name takes that place.
    settings.printerName = QFileInfo(commandLine.renderOutFile).fileName();
    settings.language = language;
    settings.dpi = commandLine.renderDpi;
    settings.label.darkness = commandLine.renderDarkness;
    settings.label.media = commandLine.renderMedia;
    settings.label.after = commandLine.renderAfter;
    writeBytes(commandLine.renderOutFile, LabelForPage(page, settings, commandLine.renderCopies, log));
}

void writeEscPos(const TPage& page, const TCommandLine& commandLine, qint64 maxPageDots, const TJobLog& log)
{
    TPrinterOutputSettings settings;
    settings.printerName = QFileInfo(commandLine.renderOutFile).fileName();
    settings.language = TOutputLanguage::EscPos;
    // Resolution, width, feed and cut come from the command line, because there is no configured
    // printer to take them from.
    settings.dpi = commandLine.renderDpi;
    settings.widthDots = commandLine.renderWidthDots;
    settings.feedMm = commandLine.renderFeedMm;
    ParsePaperCut(commandLine.renderCut, &settings.cut);
    writeBytes(commandLine.renderOutFile, EscPosForPage(page, settings, log, maxPageDots));
}

// The printer language an output file's ending asks for; nothing for .pdf and .png.
struct TRenderEnding
{
    const char* ending;
    TOutputLanguage language;
};
// A new raw format needs a row here and a branch in the page callback of RunRenderCommand, which
// sends every language but EscPos to writeLabel.
constexpr TRenderEnding kRawEndings[] = {
    {".escpos", TOutputLanguage::EscPos}, {".zpl", TOutputLanguage::Zpl}, {".tspl", TOutputLanguage::Tspl}};
}   // namespace

int RunRenderCommand(const TCommandLine& commandLine, const PageBudget& budget)
{
    const QString& outFile = commandLine.renderOutFile;
    const bool toPdf = outFile.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
    const bool toPng = outFile.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
    // Stays empty for .pdf and .png, and the later branches rely on that to tell raw output from
    // drawn output.
    std::optional<TOutputLanguage> rawLanguage;
    for (const TRenderEnding& row : kRawEndings)
        if (outFile.endsWith(QLatin1String(row.ending), Qt::CaseInsensitive))
            rawLanguage = row.language;
    // All arguments are checked before the job file is opened, so a usage error costs no layout
    // and touches no output file.
    if (!isPrintDocument(commandLine.renderDocument)) {
        printLine(stderr, QStringLiteral("QvPrint: DOCUMENT must be PrintReceipt or PrintTicket, not \"%1\"")
                              .arg(commandLine.renderDocument));
        return 2;
    }
    if (!toPdf && !toPng && !rawLanguage) {
        printLine(stderr,
                  QStringLiteral("QvPrint: OUTFILE must end in .pdf, .png, .escpos, .zpl or .tspl: %1").arg(outFile));
        return 2;
    }
    if (commandLine.renderDpi < 1 || commandLine.renderDpi > 2400) {
        printLine(stderr, QStringLiteral("QvPrint: --dpi must lie between 1 and 2400"));
        return 2;
    }
    // These limits apply to label languages only: .pdf, .png and .escpos accept any resolution
    // from 1 to 2400.
    if (rawLanguage && IsLabelLanguage(*rawLanguage)) {
        if (!std::count(std::begin(kLabelDpis), std::end(kLabelDpis), commandLine.renderDpi)) {
            printLine(stderr, QStringLiteral("QvPrint: --dpi must be 203, 300 or 600 for a label printer"));
            return 2;
        }
        // The highest darkness depends on the language, so it can be checked only once the file's
        // ending has settled which one is meant.
        if (commandLine.renderDarkness > LabelDarknessMaximum(*rawLanguage)) {
            printLine(stderr, QStringLiteral("QvPrint: --darkness must lie between 0 and %1 for %2")
                                  .arg(LabelDarknessMaximum(*rawLanguage))
                                  .arg(OutputLanguageText(*rawLanguage)));
            return 2;
        }
    }
    QFile jobFile(commandLine.renderJobFile);
    if (!jobFile.open(QIODevice::ReadOnly)) {
        printLine(stderr, QStringLiteral("QvPrint: cannot read %1: %2").arg(jobFile.fileName(), jobFile.errorString()));
        return 2;
    }
    QString jobText = QString::fromUtf8(jobFile.readAll());
    // A byte order mark left at the start would stand before the first character of the job.
    if (jobText.startsWith(QChar(0xFEFF)))
        jobText.remove(0, 1);
    // Editors end a file with a line break; a page never sends one after its job, and in a
    // ticket it would become part of the last row's text.
    if (jobText.endsWith(QLatin1String("\r\n")))
        jobText.chop(2);
    else if (jobText.endsWith(QLatin1Char('\n')) || jobText.endsWith(QLatin1Char('\r')))
        jobText.chop(1);

    const int dpi = commandLine.renderDpi;
    TKqLanguage english;
    english.ChangeToEnglish();
    // Remarks of the raw encoders go to stderr, which leaves stdout to the single result line.
    const TJobLog remarks = [&](const QString& remark) {
        printLine(stderr,
                  QStringLiteral("[%1]localhost/%2: %3").arg(LogTimeStamp(), commandLine.renderDocument, remark));
    };
    const std::optional<ResultCode> result = runWithoutPrinter(
        commandLine.renderDocument, jobText, english, budget, [](const QString& line) { printLine(stderr, line); },
        [&](const TPage& page) {
            // ESC/POS output leaves here, before the grid check that PDF, PNG and label output go
            // through.
            if (rawLanguage == TOutputLanguage::EscPos) {
                writeEscPos(page, commandLine, budget.maxPageDots, remarks);
                return;
            }
            CheckItemsOnGrid(page, dpi);
            // After .pdf, a set rawLanguage can only mean Zpl or Tspl, and what remains is .png.
            if (toPdf)
                WritePagePdf(page, outFile, dpi, QStringLiteral("QvPrint ") + commandLine.renderDocument,
                             budget.maxPageDots);
            else if (rawLanguage)
                writeLabel(page, *rawLanguage, commandLine, remarks);
            else
                WritePagePng(page, outFile, dpi, budget.maxPageDots);
        });
    printLine(stdout, resultText(result));
    // An empty result also differs from Printed and so gives 1.
    return result == ResultCode::Printed ? 0 : 1;
}

TRenderedJob RenderJobToPng(const QString& document, const QString& jobText, int dotsPerInch, const TKqLanguage& lng,
                            const TLocalPictureRule& localPictures, const PageBudget& budget,
                            const std::atomic<bool>* cancel)
{
    // Must be in place before the job starts and live until it ends, on this same thread, because
    // the flag is looked up per thread.
    const JobCancelScope cancelScope(cancel);
    // The png stays empty when the job yields no page, so the caller has to look at the result
    // text as well.
    TRenderedJob rendered;
    rendered.result = resultText(runWithoutPrinter(
        document, jobText, lng, budget, [&rendered](const QString& line) { rendered.logLines << line; },
        [&](const TPage& page) {
            CheckItemsOnGrid(page, dotsPerInch);
            // The page is drawn while the job is still running, so the cancel flag covers painting
            // as well as layout.
            rendered.png = PagePngBytes(page, dotsPerInch, budget.maxPageDots);
        },
        localPictures));
    return rendered;
}

TLaidOutJob LayOutJob(const QString& document, const QString& jobText)
{
    TLaidOutJob laidOut;
    TKqLanguage english;   // its lines are shown to a designer, like --render's
    english.ChangeToEnglish();
    // Uses the default page budget and the default picture rule. The page is copied out, because
    // the callback gets only a reference to it.
    const std::optional<ResultCode> result = runWithoutPrinter(
        document, jobText, english, PageBudget(), [&laidOut](const QString& line) { laidOut.logLines << line; },
        [&laidOut](const TPage& page) { laidOut.page = page; });
    laidOut.result = resultText(result);
    // The callback may have stored a page although the job then ended otherwise; dropping it means
    // that a page is present only together with Printed.
    if (result != ResultCode::Printed)
        laidOut.page.reset();
    return laidOut;
}
