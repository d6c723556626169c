/*
 * Looks papers up in the shared paper table by number or name, relying on each row standing at the
 * index equal to its number.
 */
#include "designer/core/PaperSizes.h"

#include "designer/core/Conversions.h"

#include <QStringView>

QString PaperSizeName(int paperSize)
{
    // A number outside the table, such as -1, takes Custom's name.
    if (paperSize < 0 || paperSize >= kPaperSizeCount)
        paperSize = kPaperCustom;
    return QString::fromUtf16(kPaperTable[std::size_t(paperSize)].name);
}

int PaperSizeFromName(const QString& name)
{
    const QString key = TrimBlanksAndSpaces(name);
    for (const TPaperRow& row : kPaperTable)
        if (key.compare(QStringView(row.name), Qt::CaseInsensitive) == 0)
            return row.number;
    return kPaperCustom;
}

QSizeF PaperSizeMm(int paperSize)
{
    if (paperSize < 0 || paperSize >= kPaperSizeCount)
        return QSizeF();
    return PaperRowSizeMm(kPaperTable[std::size_t(paperSize)]);
}
