#pragma once

// Strict readers of our own for the label languages QvPrint sends, for the tests: each refuses
// what is not a well-formed command of the set QvPrint sends (names, argument counts, units,
// the bitmap's byte count) and rebuilds the bitmap as the printer would print it. The readers
// know nothing of the encoders; the independent oracles (a ZPL renderer, Python's CRC) are in
// the tests that use them.
#include <QByteArray>
#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>

namespace labeltest {

// The README's label example: a 60 x 40 mm shelf label with a heading, an EAN-13 and a QR code.
inline const QString kShelfLabelJob =
    QStringLiteral("QvPrintPaper|Shelf|Custom|60|40|1&label|4|2|52|6|Arial|10|#000000||1|0|Shelf 12&"
                   "barcode|4|10|14|50|1|0|1|#000000|#FFFFFF|590123412345&"
                   "qrcode|36|10|3|#000000|#FFFFFF|LABEL-QR-42");

inline QImage blankImage(int width, int height)
{
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_Mono);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    image.fill(0);
    return image;
}

// Rows of bytesPerRow bytes, a set bit black when setIsBlack, as a Format_Mono image of width dots.
inline QImage imageOfRows(const QByteArray& rows, int bytesPerRow, int width, int height, bool setIsBlack)
{
    QImage image = blankImage(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool bit = (uchar(rows.at(qsizetype(y) * bytesPerRow + x / 8)) >> (7 - x % 8)) & 1;
            if (bit == setIsBlack)
                image.setPixel(x, y, 1);
        }
    return image;
}

// ---------------------------------------------------------------------------------------- TSPL

struct TTsplJob
{
    QString error;
    QStringList commands;   // each command line as sent, the bitmap as "BITMAP x,y,b,h,m"
    QImage image;           // the label as printed: SIZE's dots, the bitmap at its place
    int widthDots = 0;      // of SIZE, at the reader's dpi
    int lengthDots = 0;
    int bitmapBytes = 0;
    QString value(const QString& command) const   // the arguments of the first such command
    {
        for (const QString& line : commands)
            if (line.startsWith(command + QLatin1Char(' ')))
                return line.mid(command.size() + 1);
        return {};
    }
};

// dpi: the printer's; invert: the printer reads a set bit as a dot (Invert=1), else as TSPL's
// manual has it, a 0 bit prints.
inline TTsplJob decodeTspl(const QByteArray& bytes, int dpi, bool invert = false)
{
    TTsplJob job;
    // Each command QvPrint sends and the form of its arguments.
    const QString mm = QStringLiteral("[0-9]+(\\.[0-9]{1,2})?");
    const QList<std::pair<QString, QRegularExpression>> grammar{
        {QStringLiteral("SIZE"), QRegularExpression(QStringLiteral("^(%1) mm,(%1) mm$").arg(mm))},
        {QStringLiteral("GAP"), QRegularExpression(QStringLiteral("^(%1 mm,0 mm|0,0)$").arg(mm))},
        {QStringLiteral("BLINE"), QRegularExpression(QStringLiteral("^%1 mm,0 mm$").arg(mm))},
        {QStringLiteral("DIRECTION"), QRegularExpression(QStringLiteral("^[01]$"))},
        {QStringLiteral("REFERENCE"), QRegularExpression(QStringLiteral("^[0-9]+,[0-9]+$"))},
        {QStringLiteral("DENSITY"), QRegularExpression(QStringLiteral("^([0-9]|1[0-5])$"))},
        {QStringLiteral("SPEED"), QRegularExpression(QStringLiteral("^([1-9]|1[0-4])$"))},
        {QStringLiteral("SET"), QRegularExpression(QStringLiteral("^(TEAR|PEEL) (ON|OFF)$|^CUTTER (OFF|1)$"))},
        {QStringLiteral("CLS"), QRegularExpression(QStringLiteral("^$"))},
        {QStringLiteral("PRINT"), QRegularExpression(QStringLiteral("^[1-9][0-9]*$"))},
    };
    const QRegularExpression bitmapHead(QStringLiteral("^BITMAP ([0-9]+),([0-9]+),([1-9][0-9]*),([1-9][0-9]*),0,"));
    struct TBitmap
    {
        int x, y, bytesPerRow, height;
        QByteArray rows;
    };
    std::optional<TBitmap> bitmap;
    bool cleared = false;
    qsizetype at = 0;
    while (at < bytes.size() && job.error.isEmpty()) {
        if (bytes.mid(at, 7) == "BITMAP ") {
            const QString head = QString::fromLatin1(bytes.mid(at, 64));
            const QRegularExpressionMatch match = bitmapHead.match(head);
            if (!match.hasMatch()) {
                job.error = QStringLiteral("malformed BITMAP at %1").arg(at);
                break;
            }
            if (!cleared || bitmap) {
                job.error = QStringLiteral("BITMAP at %1 before CLS or twice").arg(at);
                break;
            }
            TBitmap b{match.captured(1).toInt(),
                      match.captured(2).toInt(),
                      match.captured(3).toInt(),
                      match.captured(4).toInt(),
                      {}};
            const qsizetype size = qsizetype(b.bytesPerRow) * b.height;
            const qsizetype start = at + match.capturedLength(0);
            if (start + size + 2 > bytes.size() || bytes.mid(start + size, 2) != "\r\n") {
                job.error = QStringLiteral("BITMAP at %1 is not %2 bytes and CR LF").arg(at).arg(size);
                break;
            }
            b.rows = bytes.mid(start, size);
            job.bitmapBytes = int(size);
            job.commands << QStringLiteral("BITMAP %1,%2,%3,%4,0").arg(b.x).arg(b.y).arg(b.bytesPerRow).arg(b.height);
            bitmap = b;
            at = start + size + 2;
            continue;
        }
        const qsizetype end = bytes.indexOf("\r\n", at);
        if (end < 0) {
            job.error = QStringLiteral("command at %1 without CR LF").arg(at);
            break;
        }
        const QString line = QString::fromLatin1(bytes.mid(at, end - at));
        at = end + 2;
        const QString name = line.section(QLatin1Char(' '), 0, 0);
        const QString arguments = line.section(QLatin1Char(' '), 1);
        bool known = false;
        for (const auto& [command, form] : grammar)
            if (command == name) {
                known = true;
                if (!form.match(arguments).hasMatch())
                    job.error = QStringLiteral("\"%1\": arguments not as TSPL takes them").arg(line);
            }
        if (!known)
            job.error = QStringLiteral("unknown command \"%1\"").arg(line);
        if (name == QLatin1String("CLS"))
            cleared = true;
        if (name == QLatin1String("PRINT") && !bitmap)
            job.error = QStringLiteral("PRINT before BITMAP");
        job.commands << line;
    }
    if (!job.error.isEmpty())
        return job;
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("^(%1) mm,(%1) mm$").arg(mm)).match(job.value(QStringLiteral("SIZE")));
    if (!size.hasMatch() || !bitmap || job.value(QStringLiteral("PRINT")).isEmpty()) {
        job.error = QStringLiteral("no SIZE, BITMAP or PRINT");
        return job;
    }
    job.widthDots = int(std::lround(size.captured(1).toDouble() / 25.4 * dpi));
    job.lengthDots = int(std::lround(size.captured(3).toDouble() / 25.4 * dpi));
    if (bitmap->x + bitmap->bytesPerRow * 8 < job.widthDots || bitmap->bytesPerRow * 8 - 8 >= job.widthDots ||
        bitmap->y + bitmap->height != job.lengthDots) {
        job.error = QStringLiteral("the bitmap (%1 bytes x %2 rows) does not cover the label (%3 x %4 dots)")
                        .arg(bitmap->bytesPerRow)
                        .arg(bitmap->height)
                        .arg(job.widthDots)
                        .arg(job.lengthDots);
        return job;
    }
    const QImage rows = imageOfRows(bitmap->rows, bitmap->bytesPerRow, bitmap->bytesPerRow * 8, bitmap->height, invert);
    // Padding past the label's width must be white: a stray dot there would print off the label.
    for (int y = 0; y < rows.height(); ++y)
        for (int x = job.widthDots; x < rows.width(); ++x)
            if (rows.pixelIndex(x, y))
                job.error = QStringLiteral("a dot past the label's width at %1,%2").arg(x).arg(y);
    job.image = rows.copy(0, 0, job.widthDots, job.lengthDots);
    return job;
}

// ----------------------------------------------------------------------------------------- ZPL

struct TZplJob
{
    QString error;
    QStringList commands;   // "~SD15", "^PW480", ..., "^GFA,t,t,r" (the data left out)
    QString dataForm;       // "Z64" or "hex"
    QByteArray z64Text;     // the Base64 of a Z64 field
    QString crcField;       // its four hex digits
    QImage image;           // the bitmap, ^PW x ^LL
    QString value(const QString& command) const
    {
        for (const QString& c : commands)
            if (c.startsWith(command))
                return c.mid(command.size());
        return {};
    }
};

// One format ^XA ... ^XZ, with a tilde command before it.
inline TZplJob decodeZpl(const QByteArray& bytes)
{
    TZplJob job;
    const QRegularExpression command(QStringLiteral("^(~SD[0-3][0-9]|\\^XA|\\^PW[0-9]+|\\^LL[0-9]+|\\^LH[0-9]+,[0-9]+|"
                                                    "\\^MN[YMN]|\\^MM[TCP]|\\^PR[0-9]+|\\^PQ[0-9]+|\\^XZ)$"));
    const QRegularExpression field(QStringLiteral("^\\^FO0,0\\^GFA,([0-9]+),([0-9]+),([0-9]+),(.*)\\^FS$"),
                                   QRegularExpression::DotMatchesEverythingOption);
    QByteArray rows;
    int bytesPerRow = 0;
    qsizetype at = 0;
    while (at < bytes.size() && job.error.isEmpty()) {
        if (bytes.mid(at, 4) == "^FO0") {
            const qsizetype end = bytes.indexOf("^FS", at);
            const QRegularExpressionMatch match =
                end < 0 ? QRegularExpressionMatch() : field.match(QString::fromLatin1(bytes.mid(at, end + 3 - at)));
            if (!match.hasMatch()) {
                job.error = QStringLiteral("malformed ^GF field at %1").arg(at);
                break;
            }
            const int total = match.captured(1).toInt();
            bytesPerRow = match.captured(3).toInt();
            if (match.captured(2).toInt() != total || bytesPerRow <= 0 || total % bytesPerRow) {
                job.error = QStringLiteral("^GFA counts %1,%2,%3 do not agree")
                                .arg(match.captured(1), match.captured(2), match.captured(3));
                break;
            }
            const QString data = match.captured(4);
            const QRegularExpressionMatch z64 =
                QRegularExpression(QStringLiteral("^:Z64:([A-Za-z0-9+/=]+):([0-9A-F]{4})$")).match(data);
            if (z64.hasMatch()) {
                job.dataForm = QStringLiteral("Z64");
                job.z64Text = z64.captured(1).toLatin1();
                job.crcField = z64.captured(2);
                const QByteArray packed = QByteArray::fromBase64(job.z64Text);
                // qUncompress takes zlib's stream after its expected size, big-endian.
                QByteArray sized(4, '\0');
                for (int i = 0; i < 4; ++i)
                    sized[i] = char((total >> (24 - 8 * i)) & 0xff);
                rows = qUncompress(sized + packed);
            } else if (QRegularExpression(QStringLiteral("^[0-9A-F\\n]+$")).match(data).hasMatch()) {
                job.dataForm = QStringLiteral("hex");
                rows = QByteArray::fromHex(data.toLatin1());
            } else {
                job.error = QStringLiteral("^GFA data neither Z64 nor hex");
                break;
            }
            if (rows.size() != total) {
                job.error = QStringLiteral("^GFA holds %1 bytes, not %2").arg(rows.size()).arg(total);
                break;
            }
            job.commands << QStringLiteral("^GFA,%1,%1,%2").arg(total).arg(bytesPerRow);
            at = end + 3;
            if (at < bytes.size() && bytes.at(at) == '\n')
                ++at;
            continue;
        }
        qsizetype end = bytes.indexOf('\n', at);
        if (end < 0)
            end = bytes.size();
        const QString line = QString::fromLatin1(bytes.mid(at, end - at));
        at = end + 1;
        if (!command.match(line).hasMatch()) {
            job.error = QStringLiteral("unknown or malformed command \"%1\"").arg(line.left(40));
            break;
        }
        job.commands << line;
    }
    if (!job.error.isEmpty())
        return job;
    if (job.commands.value(1) != QLatin1String("^XA") || job.commands.last() != QLatin1String("^XZ") ||
        !job.commands.first().startsWith(QLatin1String("~SD")) || rows.isEmpty()) {
        job.error = QStringLiteral("not ~SD, then one format ^XA ... ^XZ with a bitmap");
        return job;
    }
    const int width = job.value(QStringLiteral("^PW")).toInt();
    const int length = job.value(QStringLiteral("^LL")).toInt();
    const int height = int(rows.size() / bytesPerRow);
    if ((width + 7) / 8 != bytesPerRow || height != length) {
        job.error = QStringLiteral("the bitmap (%1 bytes x %2 rows) is not the label (%3 x %4 dots)")
                        .arg(bytesPerRow)
                        .arg(height)
                        .arg(width)
                        .arg(length);
        return job;
    }
    job.image = imageOfRows(rows, bytesPerRow, width, length, true);
    return job;
}

}   // namespace labeltest
