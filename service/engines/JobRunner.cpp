/*
 * Runs one print job through the engine its document name selects and turns the outcome, thrown
 * errors included, into a result code and log lines. RunPrintJob looks up the endpoint and hands
 * the job to runWith, which splits the text, feeds header and items to the engine, and then prints
 * or passes the page to the caller's output. The TJobEngines setters give both engines the same
 * settings, because the engine is picked only when the job runs. Settings meant for a job
 * therefore have to be in place before RunPrintJob is called.
 */
#include "service/engines/JobRunner.h"

#include "format/JobText.h"
#include "service/core/LogText.h"
#include "service/core/LogTimeStamp.h"
#include "service/core/TKqLanguage.h"
#include "service/engines/CupsUnreachable.h"
#include "service/engines/ImageSource.h"
#include "service/engines/PrinterChoice.h"

#include <QThread>

#include <algorithm>
#include <exception>

void TJobEngines::Initialize()
{
    receiptHelper.Initialize();
    ticketHelper.Initialize();
}

void TJobEngines::Close()
{
    receiptHelper.Close();
    ticketHelper.Close();
}

void TJobEngines::doAddPrinterRelevance(const QString& p_strPrinterAlias, const QString& p_strPrinterName)
{
    receiptHelper.AddPrinterRelevance(p_strPrinterAlias, p_strPrinterName);
    ticketHelper.AddPrinterRelevance(p_strPrinterAlias, p_strPrinterName);
}

void TJobEngines::setPrinterRelevances(const QList<TPrinterRelevance>& pairs)
{
    receiptHelper.printerChoice().setPrinterRelevances(pairs);
    ticketHelper.printerChoice().setPrinterRelevances(pairs);
}

// Replaces the whole set in both engines, jobMarker, cupsAway and copies included, so the setters
// for those three have to run after this one or their values are overwritten.
void TJobEngines::setPrintSettings(const TPrintSettings& settings)
{
    receiptHelper.printerChoice().setPrintSettings(settings);
    ticketHelper.printerChoice().setPrintSettings(settings);
}

// Reads the engine's current settings, changes one field and hands the set back, so what
// setPrintSettings stored before is kept. setCupsAway and setJobCopies work the same way.
void TJobEngines::setJobMarker(const QString& marker)
{
    for (TPrinterChoice* choice : {&receiptHelper.printerChoice(), &ticketHelper.printerChoice()}) {
        TPrintSettings settings = choice->printSettings();
        settings.jobMarker = marker;
        choice->setPrintSettings(std::move(settings));
    }
}

void TJobEngines::setCupsAway(const QString& why)
{
    for (TPrinterChoice* choice : {&receiptHelper.printerChoice(), &ticketHelper.printerChoice()}) {
        TPrintSettings settings = choice->printSettings();
        settings.cupsAway = why;
        choice->setPrintSettings(std::move(settings));
    }
}

void TJobEngines::setJobCopies(int copies)
{
    for (TPrinterChoice* choice : {&receiptHelper.printerChoice(), &ticketHelper.printerChoice()}) {
        TPrintSettings settings = choice->printSettings();
        settings.copies = copies;
        choice->setPrintSettings(std::move(settings));
    }
}

namespace {
// The engines' AddPrintFormat and AddPrintValue answer "1", or the message of the first failure.
bool isAccepted(const QString& answer)
{
    return answer == QLatin1String("1");
}

// The start and completion lines of one engine.
struct TJobMessages
{
    TMessage start;
    TMessage completed;
};

// Both engines run a job the same way; they differ in the pause after Clear (free layout only), the start and
// completion lines and whether a rejected header hides the item error.
template <typename Engine>
ResultCode runWith(Engine& engine, bool isReceipt, int pauseMs, const QString& ip, const QString& document,
                   const QString& receiveData, const TKqLanguage& lng, const TJobLog& addLog, const TPageOutput& output,
                   QString* cupsUnreachable)
{
    const TJobMessages messages = isReceipt ? TJobMessages{TMessage::ReceiptStarted, TMessage::ReceiptCompleted}
                                            : TJobMessages{TMessage::TicketStarted, TMessage::TicketCompleted};
    // Job text and exception messages both end up in these lines, so escaping is done here, in one
    // place. An empty addLog turns logging off without affecting the job.
    const auto log = [&](const QString& line) {
        if (addLog)
            addLog(EscapeLogControls(line));
    };
    // Stands unless a later step changes it: a job with an empty part ends with this code after
    // its start, PrintFormat and PrintValue lines, and the engine is not touched.
    ResultCode result = ResultCode::NothingPrinted;
    log(lng.GetSI(messages.start, LogTimeStamp(), ip, document));
    // PageRefusal derives from std::runtime_error, so its handler must stand before the one for
    // std::exception; otherwise the code it carries would be lost and the job would end as
    // NothingPrinted.
    try {
        const TJobParts parts = SplitJobText(receiveData);
        log(QStringLiteral("[%1]%2/%3").arg(LogTimeStamp(), ip, document) + QStringLiteral("：PrintFormat=") +
            parts.PrintFormat);
        log(QStringLiteral("[%1]%2/%3").arg(LogTimeStamp(), ip, document) + QStringLiteral("：PrintValue=") +
            parts.PrintValue);
        if (!parts.PrintFormat.isEmpty() && !parts.PrintValue.isEmpty()) {
            engine.setLog([&](const QString& remark) {
                log(QStringLiteral("[%1]%2/%3: %4").arg(LogTimeStamp(), ip, document, remark));
            });
            // The log callback refers to locals of this call, so it must not outlive the call. The
            // destructor takes it out however the block is left, exceptions included, and before a
            // handler below runs.
            struct ResetLog
            {
                Engine& engine;
                ~ResetLog() { engine.setLog({}); }
            } resetLog{engine};

            engine.Clear();
            if (pauseMs > 0)
                QThread::msleep(pauseMs);
            // Created after the pause and alive to the end of this block, so it spans both Add
            // calls and the output or Print.
            const TPictureTimeBudget pictureTime(engine.printerChoice().printSettings().pictureTimeoutMs);
            const QString r1 = engine.AddPrintFormat(parts.PrintFormat);
            const QString r2 = engine.AddPrintValue(parts.PrintValue);
            if (isAccepted(r1) && isAccepted(r2)) {
                QString file;
                // With output set, the job counts as Printed once output returns. An exception
                // from output or Print skips the completion line.
                if (output) {
                    output(engine.page());
                } else {
                    engine.Print();
                    // A page kept as a file says where, so nobody takes it for paper.
                    if (engine.printerChoice().printerName() == BuiltInPdfPrinterName())
                        file = QStringLiteral(" File: %1").arg(engine.lastPrinted());
                }
                result = ResultCode::Printed;
                log(lng.GetSI(messages.completed, LogTimeStamp(), ip, document) + file);
            }
            if (!isAccepted(r1)) {
                result = ResultCode::HeaderRejected;
                log(lng.GetSI(TMessage::FormatError, LogTimeStamp(), ip, document, r1));
            }
            // AddPrintValue runs even after a rejected header, so both answers can be errors. A
            // receipt then logs both and returns ItemsRejected, which overwrites HeaderRejected; a
            // ticket logs the header error alone and returns HeaderRejected.
            if (!isAccepted(r2) && (isReceipt || isAccepted(r1))) {
                result = ResultCode::ItemsRejected;
                log(lng.GetSI(TMessage::DataError, LogTimeStamp(), ip, document, r2));
            }
        }
    } catch (const PageRefusal& e) {
        // A page over its budget is refused as a header is; a symbol that would be cut, as an item.
        result = e.code();
        const TMessage line = result == ResultCode::HeaderRejected ? TMessage::FormatError : TMessage::DataError;
        log(lng.GetSI(line, LogTimeStamp(), ip, document, e.message()));
    } catch (const CupsUnreachable& e) {
        // Logged as any failure to print; the caller decides whether the job waits for CUPS.
        result = ResultCode::NothingPrinted;
        *cupsUnreachable = QString::fromUtf8(e.what());
        log(lng.GetSI(TMessage::PrintError, LogTimeStamp(), ip, document, *cupsUnreachable));
    } catch (const std::exception& e) {
        result = ResultCode::NothingPrinted;
        log(lng.GetSI(TMessage::PrintError, LogTimeStamp(), ip, document, QString::fromUtf8(e.what())));
    } catch (...) {
        result = ResultCode::NothingPrinted;
        log(lng.GetSI(TMessage::PrintError, LogTimeStamp(), ip, document, QStringLiteral("unknown error")));
    }
    return result;
}
}   // namespace

std::optional<ResultCode> RunPrintJob(TJobEngines& engines, const QString& ip, const QString& document,
                                      const QString& receiveData, const TKqLanguage& lng, const TJobLog& addLog,
                                      const TPageOutput& output)
{
    // Cleared before the endpoint is checked, so a reason left by an earlier job is gone even when
    // this document is no print job.
    engines.cupsUnreachable.clear();
    const Endpoint& endpoint = endpointFor(document);
    if (endpoint.kind != EndpointKind::PrintJob)
        return {};
    switch (endpoint.job) {
    case PrintJobKind::Receipt:
        return runWith(engines.receiptHelper, true, engines.receiptPauseMs, ip, document, receiveData, lng, addLog,
                       output, &engines.cupsUnreachable);
    case PrintJobKind::Ticket:
        return runWith(engines.ticketHelper, false, 0, ip, document, receiveData, lng, addLog, output,
                       &engines.cupsUnreachable);
    }
    return {};
}
