#pragma once

// One job text through an engine's layout and the page rendering, as the service runs it,
// with a printer catalogue of none so that no CUPS look-up happens, and within a page budget:
// a page or ticket over it is refused (PageRefusal), as the service refuses it.
#include "format/JobText.h"
#include "service/engines/PageRenderer.h"
#include "service/engines/PrinterChoice.h"
#include "tests/fuzz/FuzzSupport.h"

#include <memory>

namespace fuzz {

// The service's ticket length, and pages of up to 4 million dots (eight A4 pages at the 72 dpi
// the targets render at): room for every layout, while a page at the budget's edge costs each run
// no more than 16 MB and the fuzzer keeps its pace.
inline PageBudget fuzzPageBudget()
{
    return PageBudget{4'000'000, kDefaultMaxTicketLengthMm};
}

class TNoPrinters final : public TPrinterCatalog
{
public:
    QStringList installedPrinters() const override { return {}; }
    QString defaultPrinter() const override { return {}; }
};

template <typename Engine>
int layOutAndRender(const uint8_t* data, size_t size)
{
    static Engine& engine = []() -> Engine& {
        startApplication();
        static Engine e;
        e.Initialize();
        e.printerChoice().setCatalog(std::make_shared<const TNoPrinters>());
        TPrintSettings settings;
        settings.pageBudget = fuzzPageBudget();
        e.printerChoice().setPrintSettings(settings);
        return e;
    }();
    const QByteArray input = bytesOf(data, size);
    if (!isBoundedJob(input))
        return -1;   // not added to the corpus
    const TJobParts parts = SplitJobText(QString::fromUtf8(input));
    engine.Clear();
    try {
        engine.AddPrintFormat(parts.PrintFormat);
        engine.AddPrintValue(parts.PrintValue);
        RenderPageImage(engine.page(), 72, fuzzPageBudget().maxPageDots);
    } catch (const PageRefusal&) {
        // over the budget: answered "-2" or "-3", nothing drawn
    }
    return 0;
}

}   // namespace fuzz
