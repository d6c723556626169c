#include "BarcodeRenderer.h"
#include "SymbolError.h"

QImage CreateBarcodeBitmap(int, int, int, int, int, const QString&, const QString&, const QString&)
{
    throw SymbolError(QStringLiteral("Barcode renderer is not built yet"));
}
