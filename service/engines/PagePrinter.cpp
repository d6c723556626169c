#include "service/engines/PagePrinter.h"

#include "format/PaperTable.h"
#include "service/engines/CupsLibrary.h"
#include "service/engines/CupsLookup.h"
#include "service/engines/CupsUnreachable.h"
#include "service/engines/EscPosEncoder.h"
#include "service/engines/LabelMedia.h"
#include "service/engines/PageFit.h"
#include "service/engines/PageRenderer.h"
#include "service/engines/PrinterChoice.h"
#include "service/engines/TPage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>

#include <cmath>
#include <stdexcept>

namespace {
[[noreturn]] void fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

// The scheduler did not answer (CupsUnreachable): not refused, so the job may be sent again.
[[noreturn]] void unreachable(const TCupsConnection& connection)
{
    throw CupsUnreachable(connection.problem());
}

QString writeBuiltInPdf(const TPage& page, const QString& documentName, const TPrintSettings& settings)
{
    if (settings.pdfFolder.isEmpty())
        fail(QStringLiteral("No folder is set for the printer \"%1\"").arg(BuiltInPdfPrinterName()));
    const QString folder = QDir::cleanPath(settings.pdfFolder);
    if (!QDir().mkpath(folder))
        fail(QStringLiteral("Cannot create the PDF folder %1").arg(folder));
    const QString stem = QStringLiteral("%1/%2 %3")
                             .arg(folder, documentName,
                                  QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss-zzz")));
    QString path = stem + QStringLiteral(".pdf");
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QStringLiteral("%1 (%2).pdf").arg(stem).arg(n);
    // Written under another name and renamed when complete: a file with the job's name is a
    // whole page, also for the journal that looks for it after a crash.
    const QString partial = path + QStringLiteral(".part");
    CheckItemsOnGrid(page, kFallbackResolutionDpi);
    WritePagePdf(page, partial, kFallbackResolutionDpi, documentName, settings.pageBudget.maxPageDots);
    if (!QFile::rename(partial, path)) {
        QFile::remove(partial);
        fail(QStringLiteral("Cannot write the PDF file %1").arg(path));
    }
    return path;
}
// The paper as CUPS should load it: a standard size by its name, anything else as a custom
// size of the paper's width and length. A landscape page is turned onto it by CUPS.
QByteArray cupsMediaOf(const TPage& page)
{
    for (const TPaperRow& row : kPaperTable)
        if (row.cupsMedia && page.paperName == QStringView(row.name))
            return row.cupsMedia;
    return QStringLiteral("Custom.%1x%2mm")
        .arg(page.paperWidthMm, 0, 'f', 2)
        .arg(page.paperLengthMm, 0, 'f', 2)
        .toUtf8();
}

// A job to a stopped queue is accepted but waits there: the log says so, with CUPS's reasons.
void logIfStopped(const TCupsConnection& connection, const QString& printerName, const TJobLog& log)
{
    if (!log)
        return;
    if (const std::optional<QString> reasons = AskCupsWhyStopped(connection, printerName))
        log(QStringLiteral("Printer \"%1\" is stopped (%2): the job waits in its queue").arg(printerName, *reasons));
}

// The queue a job goes to: the printer's Fallback when the printer is stopped or rejects jobs
// (one hop, whatever the fallback's own state), else the printer, whose stop is logged.
QString queueFor(const TCupsConnection& connection, const QString& printerName, const TPrintSettings& settings,
                 const TJobLog& log)
{
    const QString fallback = PrinterOutputSettingsFor(settings.printerOutputs, printerName).fallback;
    if (!fallback.isEmpty()) {
        if (const std::optional<TCupsPrinterState> state = AskCupsPrinterState(connection, printerName);
            state && (state->stopped || !state->accepting)) {
            const QString reasons = state->reasons.isEmpty() ? QStringLiteral("none") : state->reasons.join(u',');
            if (log)
                log(QStringLiteral("Printer \"%1\" is %2 (%3): the job goes to its fallback printer \"%4\"")
                        .arg(printerName, state->stopped ? QStringLiteral("stopped") : QStringLiteral("rejecting jobs"),
                             reasons, fallback));
            if (fallback.compare(BuiltInPdfPrinterName(), Qt::CaseInsensitive) != 0)
                logIfStopped(connection, fallback, log);
            return fallback;
        }
    }
    logIfStopped(connection, printerName, log);
    return printerName;
}

// The job's bytes once per copy: each copy ends with its own feed and cut.
QByteArray repeatedForCopies(const QByteArray& bytes, const TPrintSettings& settings)
{
    return settings.copies > 1 ? bytes.repeated(settings.copies) : bytes;
}

// Sends bytes as they are: the queue passes them to the device untouched.
QString printRaw(const TCupsConnection& connection, const QByteArray& bytes, const QString& printerName,
                 const QString& documentName)
{
    QTemporaryDir scratch;
    if (!scratch.isValid())
        fail(QStringLiteral("Cannot create a temporary folder for printing"));
    QFile file(scratch.filePath(QStringLiteral("page.raw")));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        fail(QStringLiteral("Cannot write the printer's data to %1: %2").arg(file.fileName(), file.errorString()));
    file.close();
    QString refusal;
    bool unanswered = false;
    const int jobId = PrintFileOnCups(connection, printerName, file.fileName(), documentName, 0, nullptr, &refusal,
                                      CUPS_FORMAT_RAW, &unanswered);
    if (jobId <= 0 && (connection.timedOut() || unanswered))
        unreachable(connection);
    if (jobId <= 0)
        fail(QStringLiteral("Printer \"%1\" refused the job: %2").arg(printerName, refusal));
    return QStringLiteral("%1-%2").arg(printerName).arg(jobId);
}
}   // namespace

QString PrintPage(const TPage& page, const QString& chosenPrinter, const QString& name, const TPrintSettings& settings,
                  const TJobLog& log)
{
    const QString documentName = settings.jobMarker.isEmpty() ? name : name + u' ' + settings.jobMarker;
    const qint64 maxPageDots = settings.pageBudget.maxPageDots;
    if (chosenPrinter.compare(BuiltInPdfPrinterName(), Qt::CaseInsensitive) == 0)
        return writeBuiltInPdf(page, documentName, settings);
    // A page over its budget is refused before CUPS is asked anything.
    const auto checkBudget = [&](const TPrinterOutputSettings& output) {
        // ESC/POS and labels are drawn here as the head's dots.
        const bool dots = output.language == TOutputLanguage::EscPos || IsLabelLanguage(output.language);
        CheckPageDots(page.sizeMm(), dots ? output.dpi : kVectorPageBudgetDpi, maxPageDots);
    };
    checkBudget(PrinterOutputSettingsFor(settings.printerOutputs, chosenPrinter));
    if (!settings.cupsAway.isEmpty())
        throw CupsUnreachable(settings.cupsAway);

    // One connection for the whole print, each wait on it bounded: a silent CUPS fails the
    // job after the time-out instead of holding the worker.
    const TCupsConnection connection(settings.cupsTimeoutMs);
    if (!connection.http())
        unreachable(connection);
    const QString printerName = queueFor(connection, chosenPrinter, settings, log);
    if (connection.timedOut())
        unreachable(connection);
    if (printerName.compare(BuiltInPdfPrinterName(), Qt::CaseInsensitive) == 0)
        return writeBuiltInPdf(page, documentName, settings);
    const TPrinterOutputSettings output = PrinterOutputSettingsFor(settings.printerOutputs, printerName);
    if (printerName != chosenPrinter)
        checkBudget(output);   // the fallback's own head
    if (output.language == TOutputLanguage::EscPos)
        return printRaw(connection, repeatedForCopies(EscPosForPage(page, output, log, maxPageDots), settings),
                        printerName, documentName);
    if (IsLabelLanguage(output.language)) {
        CheckItemsOnGrid(page, output.dpi);
        return printRaw(connection, LabelForPage(page, output, LabelCopiesFor(output, settings), log), printerName,
                        documentName);
    }
    const int dpi = SystemPrinterResolutionDpi(printerName, connection);
    if (connection.timedOut())
        unreachable(connection);
    CheckItemsOnGrid(page, dpi);

    // The page goes to CUPS as a PDF of its exact size, drawn on the printer's dot grid.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        fail(QStringLiteral("Cannot create a temporary folder for printing"));
    const QString pdfPath = scratch.filePath(QStringLiteral("page.pdf"));
    WritePagePdf(page, pdfPath, dpi, documentName, maxPageDots);

    const TCupsLibrary& cups = *Cups();
    const QByteArray media = cupsMediaOf(page);
    cups_option_t* options = nullptr;
    int optionCount = 0;
    optionCount = cups.cupsAddOption("media", media.constData(), optionCount, &options);
    optionCount = cups.cupsAddOption("fit-to-page", "false", optionCount, &options);
    optionCount = cups.cupsAddOption("page-top", "0", optionCount, &options);
    optionCount = cups.cupsAddOption("page-bottom", "0", optionCount, &options);
    optionCount = cups.cupsAddOption("page-left", "0", optionCount, &options);
    optionCount = cups.cupsAddOption("page-right", "0", optionCount, &options);
    if (settings.copies > 1)
        optionCount =
            cups.cupsAddOption("copies", QByteArray::number(settings.copies).constData(), optionCount, &options);
    QString refusal;
    bool unanswered = false;
    const int jobId = PrintFileOnCups(connection, printerName, pdfPath, documentName, optionCount, options, &refusal,
                                      "application/octet-stream", &unanswered);
    cups.cupsFreeOptions(optionCount, options);
    if (jobId <= 0 && (connection.timedOut() || unanswered))
        unreachable(connection);
    if (jobId <= 0)
        fail(QStringLiteral("Printer \"%1\" refused the job: %2").arg(printerName, refusal));
    return QStringLiteral("%1-%2").arg(printerName).arg(jobId);
}

QString PrintRawJob(const QByteArray& bytes, const QString& printerName, const QString& documentName,
                    const TPrintSettings& settings, const TJobLog& log)
{
    const TCupsConnection connection(settings.cupsTimeoutMs);
    if (!connection.http())
        unreachable(connection);
    logIfStopped(connection, printerName, log);
    if (connection.timedOut())
        unreachable(connection);
    return printRaw(connection, bytes, printerName, documentName);
}

void PreviewPage(const TPage& page, const QString& printerName, const QString& documentName)
{
    // The built-in printer has no queue: its preview (and a print from it) is a PDF.
    const bool builtIn = printerName.compare(BuiltInPdfPrinterName(), Qt::CaseInsensitive) == 0;
    QPrinter printer(QPrinter::HighResolution);
    if (builtIn)
        printer.setOutputFormat(QPrinter::PdfFormat);
    else
        printer.setPrinterName(printerName);
    printer.setDocName(documentName);
    printer.setFullPage(true);
    const QSizeF size = page.sizeMm();
    printer.setPageLayout(QPageLayout(QPageSize(size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter,
                                      QMarginsF(0, 0, 0, 0)));

    QPrintPreviewDialog dialog(&printer);
    dialog.setWindowTitle(documentName);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&page](QPrinter* target) {
        QPainter painter(target);
        PaintPage(page, painter, target->resolution());
    });
    if (auto* view = dialog.findChild<QPrintPreviewWidget*>()) {
        view->setZoomMode(QPrintPreviewWidget::CustomZoom);
        view->setZoomFactor(1.0);
    }
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    dialog.exec();
}
