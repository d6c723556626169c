#pragma once

#include <QByteArray>

class QImage;

// An 8-bit grey image as PNG bytes: the "up" filter on every row and run-length deflate.
// A page is long white runs and rows much like the row above, which this packs tighter than
// Qt's writer (every filter tried on every row) in a fraction of its time. Carries the image's
// resolution. Empty for an image that is not 8-bit grey.
QByteArray GreyPngBytes(const QImage& grey);
