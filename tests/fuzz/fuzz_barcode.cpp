// Every linear barcode type: the first four bytes choose type, module, height, angle and the
// check switch; the rest is the text.
#include "symbols/BarcodeRenderer.h"
#include "symbols/SymbolError.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return -1;
    static const bool started = (fuzz::startApplication(), true);
    Q_UNUSED(started);
    const int type = data[0] % 24 - 1;   // -1 and 23: one number on each side of the table
    const int modulePx = 1 + data[1] % 4;
    const int heightPx = 1 + data[2] % 64;
    const int angle = (data[3] % 5) * 90;   // 0..360, 360 stays upright
    const int checksum = data[3] / 5 % 2;
    const QString text = QString::fromUtf8(fuzz::bytesOf(data + 4, size - 4));
    try {
        CreateBarcodeBitmap(type, heightPx, modulePx, angle, checksum, QStringLiteral("#000000"),
                            QStringLiteral("#FFFFFF"), text);
    } catch (const SymbolError&) {}
    return 0;
}
