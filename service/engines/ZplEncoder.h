#pragma once

#include "service/core/PrinterOutputSettings.h"

#include <QByteArray>
#include <QByteArrayView>

struct TLabelBitmap;

// ZPL for label printers that print the dots they are sent. One label is one format:
//   ~SDnn                      darkness 00-30 (Darkness)
//   ^XA                        start of the format
//   ^PWw ^LLl                  label width and length in dots
//   ^LHx,y                     label home: the calibration offsets to the right and down
//   ^MNY | ^MNM | ^MNN         media: gaps (web), black marks, continuous
//   ^MMT | ^MMC | ^MMP         after the label: tear off, cut, peel off
//   ^PRs                       print speed in inches per second
//   ^PQn                       the label n times
//   ^FO0,0^GFA,t,t,r,data^FS   the bitmap, t bytes in rows of r; data ":Z64:...:crc" or hex
//   ^XZ                        end of the format
namespace Zpl {
// The CRC of the ZB64 encodings, over the Base64 text as sent: CRC-16 with the CCITT polynomial
// x^16 + x^12 + x^5 + 1 (0x1021), starting from 0, bits in as they come (not reflected), no final
// XOR -- the form printers accept in the ":crc" field.
quint16 Crc16(QByteArrayView data);
// ":Z64:" + Base64 of the zlib stream of raw + ":" + the CRC as four upper-case hex digits.
QByteArray Z64Field(QByteArrayView raw);
// The rows as plain ASCII hex, two digits a byte, one row a line.
QByteArray HexField(QByteArrayView raw, int bytesPerRow);
}   // namespace Zpl

// The printer's bytes for one label printed copies times.
QByteArray EncodeZpl(const TLabelBitmap& label, const TPrinterOutputSettings& settings, int copies);
