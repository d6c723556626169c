// The designer's import of a job text, and the export of what it imported.
#include "designer/core/DesignModel.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = (fuzz::startApplication(), true);
    Q_UNUSED(started);
    const QByteArray input = fuzz::bytesOf(data, size);
    if (!fuzz::isBoundedJob(input))
        return -1;
    DesignModel model;
    model.importText(QString::fromUtf8(input));
    model.exportText();
    return 0;
}
