#include "QRCodeRenderer.h"
#include "SymbolError.h"

QImage CreateQRCodeBitmap(const QString&, int, const QString&, const QString&)
{
    throw SymbolError(QStringLiteral("QR renderer is not built yet"));
}
