#pragma once

#include "service/engines/Endpoints.h"
#include "service/engines/EngineTypes.h"
#include "service/engines/ResultCode.h"
#include "service/engines/TPrintReceiptHelper.h"
#include "service/engines/TPrintTicketHelper.h"

#include <QString>

#include <optional>

class TKqLanguage;

// The two engines that the worker owns for the whole run. The alias operations reach the
// free-layout engine first, then the ticket engine; they may come from another thread than the
// job's. Everything else belongs to the thread that runs the jobs.
struct TJobEngines
{
    TPrintReceiptHelper receiptHelper;
    TPrintTicketHelper ticketHelper;
    // Milliseconds a free-layout job waits after Clear (ReceiptPauseMs of config.ini).
    int receiptPauseMs = 0;

    void Initialize();
    void Close();
    void doAddPrinterRelevance(const QString& p_strPrinterAlias, const QString& p_strPrinterName);
    // Replaces both engines' alias lists, each at once.
    void setPrinterRelevances(const QList<TPrinterRelevance>& pairs);
    void setReceiptPauseMs(int ms) { receiptPauseMs = ms; }
    // Hands both engines the settings they print with (see TPrintSettings).
    void setPrintSettings(const TPrintSettings& settings);
    // The journal's mark for the next job's title (TPrintSettings::jobMarker); empty for none.
    void setJobMarker(const QString& marker);
    // The copies the next job asks for (TPrintSettings::copies); 0 for the printer's own setting.
    void setJobCopies(int copies);
    // While jobs wait for CUPS (TPrintSettings::cupsAway): the next job, when it is for a CUPS
    // queue, is not tried and ends as one that could not reach CUPS. Empty: sent as usual.
    void setCupsAway(const QString& why);

    // Why the last job run (RunPrintJob) could not reach CUPS (CupsUnreachable): it printed
    // nothing and may be sent again once CUPS answers. Empty when it reached CUPS or did not
    // need it, or failed for any other reason.
    QString cupsUnreachable;
};

// Runs one job the way the worker does: start line, the PrintFormat and PrintValue lines,
// NothingPrinted when either part is empty, Clear (plus the free-layout engine's pause, see
// TJobEngines::receiptPauseMs), AddPrintFormat and AddPrintValue, then printing, and the
// completion or error line. Returns the job's result code. Every log line goes to addLog,
// already stamped and in lng's language. When output is set it receives the finished page in
// place of Print. A document that is no print-job endpoint (endpointFor) has no result and
// logs nothing. A job that could not reach CUPS is NothingPrinted, with the reason in
// engines.cupsUnreachable.
std::optional<ResultCode> RunPrintJob(TJobEngines& engines, const QString& ip, const QString& document,
                                      const QString& receiveData, const TKqLanguage& lng, const TJobLog& addLog,
                                      const TPageOutput& output = {});
