/*
 * Turns the text of a line file into a list of lines and back. Reading drops a leading byte-order
 * mark before the text is cut, so the mark does not end up in the first line. Writing builds the
 * whole content in memory and hands it to QSaveFile, which leaves the old file in place until
 * commit().
 */
#include "service/core/TextLines.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
constexpr char kBom[] = "\xEF\xBB\xBF";
}

QStringList SplitTextLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        // Takes CRLF as one ending: "a\r\nb" gives "a" and "b", with no empty line between them.
        if (c == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

TReadResult ReadTextLines(const QString& path, QStringList& lines, QString* error)
{
    lines.clear();
    QFile file(path);
    if (!file.exists())
        return TReadResult::Missing;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Cannot read %1: %2").arg(path, file.errorString());
        return TReadResult::Failed;
    }
    QByteArray bytes = file.readAll();
    if (bytes.startsWith(kBom))
        bytes.remove(0, 3);
    lines = SplitTextLines(QString::fromUtf8(bytes));
    return TReadResult::Read;
}

bool WriteTextLines(const QString& path, const QStringList& lines, QString* error)
{
    QByteArray bytes(kBom);
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    QSaveFile file(path);
    // A short write counts as a failure too. Leaving without commit() drops the temporary file, so
    // the old content stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
