/*
 * Builds the form for a barcode item and ties its fields to TemplateItem members through m_fields.
 * The type is the exception: its edit is read-only, and btnPickTypeClick writes the number chosen
 * in TdlgBarcodeType straight into values() and refreshes the caption. When the values are read,
 * readValues first tests the content against the type, and only a content that passes goes on to
 * the base class.
 */
#include "designer/gui/TdlgBarcode.h"

#include "designer/core/BarcodeTypes.h"
#include "designer/gui/ListFillers.h"
#include "designer/gui/MessageBoxes.h"
#include "designer/gui/TQvColorBox.h"
#include "designer/gui/TdlgBarcodeType.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

TdlgBarcode::TdlgBarcode(QWidget* owner) : TQvDialogBase(owner, QStringLiteral("添加条码标签"))
{
    setObjectName(QStringLiteral("dlgBarcode"));
    m_fields.mm(addEdit("edtLeft", QStringLiteral("左边距(单位毫米)")), &TemplateItem::leftMm, limits::kPositionMm);
    m_fields.mm(addEdit("edtTop", QStringLiteral("上边距(单位毫米)")), &TemplateItem::topMm, limits::kPositionMm);
    auto* typeRow = new QWidget(this);
    auto* typeLayout = new QHBoxLayout(typeRow);
    typeLayout->setContentsMargins(0, 0, 0, 0);
    m_type = new QLineEdit(typeRow);
    m_type->setObjectName(QStringLiteral("edtType"));
    m_type->setReadOnly(true);
    m_type->setMinimumWidth(360);
    auto* pickType = new QPushButton(QStringLiteral("..."), typeRow);
    pickType->setObjectName(QStringLiteral("btnPickType"));
    // Without this, pressing Enter in an edit could trigger the picker, since push buttons in a
    // QDialog are auto-default.
    pickType->setAutoDefault(false);
    typeLayout->addWidget(m_type);
    typeLayout->addWidget(pickType);
    addRow(QStringLiteral("条码类型"), typeRow);
    // The type is chosen with the picker, never typed.
    m_fields.custom(
        [this](const TemplateItem& v) { m_type->setText(ShownBarcodeCaption(BarcodeTypeCaption(v.barcodeType))); }, {});
    m_fields.integer(addEdit("edtHeight", QStringLiteral("条码高度(像素)")), &TemplateItem::barcodeHeightPx,
                     limits::kBarcodeHeightPx);
    m_fields.integer(addEdit("edtLineWidth", QStringLiteral("条码线宽大小(像素)")), &TemplateItem::barcodeLineWidth,
                     limits::kBarcodeLineWidth);
    auto* rotate = new QComboBox(this);
    rotate->setObjectName(QStringLiteral("cboRotate"));
    FillRotateList(rotate);
    addRow(QStringLiteral("条码旋转角度"), rotate);
    // The combo box knows only a row number while the item stores a rotation value, so the two
    // functions convert in each direction. They have to agree with the order in which
    // FillRotateList adds its rows; the checksum list below works the same way.
    m_fields.index(rotate, &TemplateItem::barcodeRotation, RotationToIndex, IndexToRotation);
    auto* check = new QComboBox(this);
    check->setObjectName(QStringLiteral("cboCheck"));
    FillChecksumList(check);
    addRow(QStringLiteral("是否使用校检"), check);
    m_fields.index(check, &TemplateItem::barcodeChecksum, ChecksumToIndex, IndexToChecksum);
    auto* color = new TQvColorBox(this, clBlack);
    color->setObjectName(QStringLiteral("cbColor"));
    addRow(QStringLiteral("条码颜色"), color);
    m_fields.color(color, &TemplateItem::barcodeColor);
    auto* back = new TQvColorBox(this, clWhite);
    back->setObjectName(QStringLiteral("cbBack"));
    addRow(QStringLiteral("背景颜色"), back);
    m_fields.color(back, &TemplateItem::barcodeBackColor);
    m_content = addEdit("edtContent", QStringLiteral("条码内容"));
    m_fields.text(m_content, &TemplateItem::barcodeContent, ItemFieldBindings::Trim::Trimmed);
    connect(pickType, &QPushButton::clicked, this, &TdlgBarcode::btnPickTypeClick);
    finishLayout();
}

void TdlgBarcode::btnPickTypeClick()
{
    TdlgBarcodeType picker(this);
    // The picker works on a local copy, so Cancel leaves the item's type as it was.
    int type = values().barcodeType;
    if (picker.Execute(type)) {
        // Stored here because the type's binding was given an empty second function: nothing reads
        // the number back from the caption.
        values().barcodeType = type;
        m_type->setText(ShownBarcodeCaption(BarcodeTypeCaption(type)));
    }
}

bool TdlgBarcode::readValues(TemplateItem& item)
{
    // This runs before the base readValues, so the content is taken from the edit and not from the
    // item. It is trimmed as its binding trims it, so that the text tested is the text stored.
    if (!CheckBarcodeContent(item.barcodeType, m_content->text().trimmed())) {
        MessageBoxes::warning(this, QStringLiteral("条码内容不符合当前条码类型要求。"));
        m_content->setFocus();
        return false;
    }
    // The bound fields are read only after the content has passed.
    return TQvDialogBase::readValues(item);
}
