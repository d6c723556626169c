// The HTTP request-head reader and the answer built from what it read.
#include "service/server/HttpPages.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const THttpRequestHead head = ParseHttpRequestHead(fuzz::bytesOf(data, size));
    if (!head.isWebSocketUpgrade)
        HttpResponseFor(head);
    return 0;
}
