// Ticket jobs (PrintTicket) through layout and rendering.
#include "service/engines/TPrintTicketHelper.h"
#include "tests/fuzz/JobFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzz::layOutAndRender<TPrintTicketHelper>(data, size);
}
