/*
 * Turns paper table rows into page sizes and looks up, by name, the rows the service offers.
 */
#include "format/PaperTable.h"

#include <QStringView>

QSizeF PaperRowSizeMm(const TPaperRow& row)
{
    if (row.number == kCustomPaperNumber)
        return QSizeF();
    const QSizeF upright =
        row.widthMm > 0 ? QSizeF(row.widthMm, row.lengthMm) : QPageSize(row.qtId).size(QPageSize::Millimeter);
    // A4Trans is stored as 210 by 297 and comes out as 297 by 210.
    return row.turned ? upright.transposed() : upright;
}

const TPaperRow* FindServicePaper(const QString& name)
{
    for (const TPaperRow& row : kPaperTable)
        if (row.offer == TPaperOffer::Both && name.compare(QStringView(row.name), Qt::CaseInsensitive) == 0)
            return &row;
    return nullptr;
}
