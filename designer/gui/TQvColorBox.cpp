/*
 * Fills a combo box with named colours and keeps the chosen one as a number, both in the row's
 * data and in m_value. A row chosen by the user arrives in onActivated, which takes the row's
 * colour or opens the colour dialog; a colour picked there goes through setColorValue, as one set
 * by code does. Colours without a row get a new one, so the list can grow but the custom entry
 * stays last.
 */
#include "designer/gui/TQvColorBox.h"

#include "designer/core/Conversions.h"

#include <QColorDialog>
#include <QPixmap>

#include <array>

namespace {

struct NamedColor
{
    const char* name;
    TColor value;   // 0x00BBGGRR
};

// The sixteen standard colours and four extended ones.
constexpr std::array<NamedColor, 20> kNamedColors{{
    {"黑色", 0x000000},   {"栗色", 0x000080},   {"绿色", 0x008000},   {"橄榄色", 0x008080}, {"藏青色", 0x800000},
    {"紫色", 0x800080},   {"蓝绿色", 0x808000}, {"灰色", 0x808080},   {"银色", 0xC0C0C0},   {"红色", 0x0000FF},
    {"酸橙色", 0x00FF00}, {"黄色", 0x00FFFF},   {"蓝色", 0xFF0000},   {"紫红色", 0xFF00FF}, {"青色", 0xFFFF00},
    {"白色", 0xFFFFFF},   {"钱绿色", 0xC0DCC0}, {"天蓝色", 0xF0CAA6}, {"奶油色", 0xF0FBFF}, {"中灰色", 0xA4A0A0},
}};

// Kept apart from Qt::UserRole, where addItem puts the colour, so the custom entry is told by its
// flag and not by its text or position.
constexpr int kCustomRole = Qt::UserRole + 1;

QIcon Swatch(TColor color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(ColorValueToQtColor(color));
    return QIcon(pixmap);
}

}   // namespace

TQvColorBox::TQvColorBox(QWidget* parent, TColor initial) : QComboBox(parent)
{
    for (const NamedColor& c : kNamedColors)
        addItem(Swatch(c.value), QString::fromUtf8(c.name), QVariant::fromValue<uint>(c.value));
    addItem(QStringLiteral("自定义..."));
    setItemData(count() - 1, true, kCustomRole);
    connect(this, &QComboBox::activated, this, &TQvColorBox::onActivated);
    setColorValue(initial);
}

int TQvColorBox::indexOfColor(TColor color) const
{
    for (int i = 0; i < count(); ++i)
        if (!itemData(i, kCustomRole).toBool() && itemData(i).isValid() && itemData(i).toUInt() == color)
            return i;
    return -1;
}

TColor TQvColorBox::colorValue() const
{
    const int i = currentIndex();
    if (i >= 0 && !itemData(i, kCustomRole).toBool() && itemData(i).isValid())
        return itemData(i).toUInt();
    return m_value;
}

void TQvColorBox::setColorValue(TColor color)
{
    // Only the low 24 bits count: 0x010000FF becomes 0x0000FF and selects row 9. Without the mask,
    // indexOfColor would find no row for it.
    m_value = color & 0xFFFFFF;
    int index = indexOfColor(m_value);
    if (index < 0) {
        index = count() - 1;   // just before the custom entry
        insertItem(index, Swatch(m_value), QLatin1Char('#') + ColorToHexText(m_value),
                   QVariant::fromValue<uint>(m_value));
    }
    setCurrentIndex(index);
    m_previousIndex = index;
}

void TQvColorBox::onActivated(int index)
{
    // Qt emits activated for user choices only, so the setCurrentIndex calls below don't lead back
    // here. New rows go in after all other colours, so m_previousIndex still names the same row
    // when the dialog is cancelled.
    if (itemData(index, kCustomRole).toBool()) {
        const QColor picked = QColorDialog::getColor(ColorValueToQtColor(m_value), this, QStringLiteral("自定义颜色"));
        if (picked.isValid())
            setColorValue(QtColorToColorValue(picked));
        else
            setCurrentIndex(m_previousIndex);
        return;
    }
    m_value = itemData(index).toUInt();
    m_previousIndex = index;
}
