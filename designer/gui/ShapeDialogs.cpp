/*
 * Builds the dialogs that add a box or a line: each constructor creates the fields in order and
 * binds them to members of TemplateItem, the numbers with their limits. A colour field takes three
 * steps, as it is not a plain edit: create the box, add its row, then bind it. finishLayout comes
 * last, once the fields are in.
 */
#include "designer/gui/ShapeDialogs.h"

#include "designer/gui/TQvColorBox.h"

#include <QLineEdit>

namespace {

TQvColorBox* AddColorBox(QWidget* dialog, const char* name, TColor initial)
{
    auto* box = new TQvColorBox(dialog, initial);
    box->setObjectName(QLatin1String(name));
    return box;
}

}   // namespace

// One constructor serves both shapes; circle changes the title, the object name and two captions,
// while the members and limits are the same.
TdlgBox::TdlgBox(QWidget* owner, bool circle)
    : TQvDialogBase(owner, circle ? QStringLiteral("添加圆形标签") : QStringLiteral("添加矩形标签"))
{
    setObjectName(circle ? QStringLiteral("dlgCircle") : QStringLiteral("dlgRect"));
    m_fields.mm(addEdit("edtLeft", QStringLiteral("左边距(单位毫米)")), &TemplateItem::leftMm, limits::kPositionMm);
    m_fields.mm(addEdit("edtTop", QStringLiteral("上边距(单位毫米)")), &TemplateItem::topMm, limits::kPositionMm);
    m_fields.mm(addEdit("edtWidth", circle ? QStringLiteral("宽度(单位毫米)") : QStringLiteral("矩形宽度(单位毫米)")),
                &TemplateItem::widthMm, limits::kSizeMm);
    m_fields.mm(addEdit("edtHeight", circle ? QStringLiteral("高度(单位毫米)") : QStringLiteral("矩形高度(单位毫米)")),
                &TemplateItem::heightMm, limits::kSizeMm);
    TQvColorBox* fill = AddColorBox(this, "cbFill", clWhite);
    addRow(QStringLiteral("内填充颜色"), fill);
    m_fields.color(fill, &TemplateItem::fillColor);
    m_fields.integer(addEdit("edtPenW", QStringLiteral("边框宽度")), &TemplateItem::penWidth, limits::kPenWidth);
    TQvColorBox* pen = AddColorBox(this, "cbPenC", clBlack);
    addRow(QStringLiteral("边框颜色"), pen);
    m_fields.color(pen, &TemplateItem::penColor);
    finishLayout();
}

// Width and height are asked for whichever way the line runs; vertical does not swap them or fix
// one of them.
TdlgLine::TdlgLine(QWidget* owner, bool vertical)
    : TQvDialogBase(owner, vertical ? QStringLiteral("添加竖线标签") : QStringLiteral("添加横线标签"))
{
    setObjectName(vertical ? QStringLiteral("dlgVLine") : QStringLiteral("dlgHLine"));
    m_fields.mm(addEdit("edtLeft", QStringLiteral("左边距(单位毫米)")), &TemplateItem::leftMm, limits::kPositionMm);
    m_fields.mm(addEdit("edtTop", QStringLiteral("上边距(单位毫米)")), &TemplateItem::topMm, limits::kPositionMm);
    m_fields.mm(addEdit("edtWidth", QStringLiteral("宽度(单位毫米)")), &TemplateItem::widthMm, limits::kSizeMm);
    m_fields.mm(addEdit("edtHeight", QStringLiteral("高度(单位毫米)")), &TemplateItem::heightMm, limits::kSizeMm);
    TQvColorBox* color = AddColorBox(this, "cbColor", clBlack);
    addRow(vertical ? QStringLiteral("竖线颜色") : QStringLiteral("横线颜色"), color);
    // There is no penWidth field here, but the colour goes to penColor, as a box's border colour
    // does.
    m_fields.color(color, &TemplateItem::penColor);
    finishLayout();
}
