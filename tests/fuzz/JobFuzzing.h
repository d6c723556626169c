#pragma once

// One job text through an engine's layout and the page rendering, as the service runs it,
// with a printer catalogue of none so that no CUPS look-up happens.
#include "format/JobText.h"
#include "service/engines/PageRenderer.h"
#include "service/engines/PrinterChoice.h"
#include "tests/fuzz/FuzzSupport.h"

#include <memory>

namespace fuzz {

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
        return e;
    }();
    const QByteArray input = bytesOf(data, size);
    if (!isBoundedJob(input))
        return -1;   // not added to the corpus
    const TJobParts parts = SplitJobText(QString::fromUtf8(input));
    engine.Clear();
    engine.AddPrintFormat(parts.PrintFormat);
    engine.AddPrintValue(parts.PrintValue);
    RenderPageImage(engine.page(), 72);
    return 0;
}

}   // namespace fuzz
