// QR codes: the first byte chooses the module size, the rest is the text.
#include "symbols/QRCodeRenderer.h"
#include "symbols/SymbolError.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return -1;
    static const bool started = (fuzz::startApplication(), true);
    Q_UNUSED(started);
    const int modulePx = data[0] % 5;   // 0 gives the empty image
    const QString text = QString::fromUtf8(fuzz::bytesOf(data + 1, size - 1));
    try {
        CreateQRCodeBitmap(text, modulePx, QStringLiteral("#000000"), QStringLiteral("#FFFFFF"));
    } catch (const SymbolError&) {}
    return 0;
}
