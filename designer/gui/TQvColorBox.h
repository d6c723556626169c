#pragma once

#include "designer/core/ItemKind.h"

#include <QComboBox>

// A drop-down of named colours with a last entry that opens the colour dialog. A colour that
// is none of the named ones is shown as its own "#RRGGBB" entry.
class TQvColorBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TQvColorBox(QWidget* parent = nullptr, TColor initial = clBlack);

    TColor colorValue() const;
    void setColorValue(TColor color);

private:
    void onActivated(int index);
    int indexOfColor(TColor color) const;

    TColor m_value = clBlack;
    int m_previousIndex = 0;
};
