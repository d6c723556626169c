// Free-layout jobs (PrintReceipt) through layout and rendering.
#include "service/engines/TPrintReceiptHelper.h"
#include "tests/fuzz/JobFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzz::layOutAndRender<TPrintReceiptHelper>(data, size);
}
