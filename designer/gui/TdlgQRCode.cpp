/*
 * Builds the form for a QR code item: place, module size, two colours and content. The constructor
 * does all the work here, creating each field and tying it to its TemplateItem member through
 * m_fields; showing and reading the values is left to TQvDialogBase.
 */
#include "designer/gui/TdlgQRCode.h"

#include "designer/gui/TQvColorBox.h"

#include <QLineEdit>

TdlgQRCode::TdlgQRCode(QWidget* owner) : TQvDialogBase(owner, QStringLiteral("添加二维码标签"))
{
    setObjectName(QStringLiteral("dlgQRCode"));
    m_fields.mm(addEdit("edtLeft", QStringLiteral("左边距(单位毫米)")), &TemplateItem::leftMm, limits::kPositionMm);
    m_fields.mm(addEdit("edtTop", QStringLiteral("上边距(单位毫米)")), &TemplateItem::topMm, limits::kPositionMm);
    m_fields.integer(addEdit("edtModule", QStringLiteral("二维码点大小(像素)")), &TemplateItem::qrModuleSize,
                     limits::kQrModule);
    auto* color = new TQvColorBox(this, clBlack);
    color->setObjectName(QStringLiteral("cbColor"));
    addRow(QStringLiteral("二维码颜色"), color);
    m_fields.color(color, &TemplateItem::qrColor);
    auto* back = new TQvColorBox(this, clWhite);
    back->setObjectName(QStringLiteral("cbBack"));
    addRow(QStringLiteral("背景颜色"), back);
    m_fields.color(back, &TemplateItem::qrBackColor);
    QLineEdit* content = addEdit("edtContent", QStringLiteral("二维码内容"));
    content->setMinimumWidth(360);
    // The content is bound as trimmed text, like the barcode's, but this dialog adds no check of
    // its own.
    m_fields.text(content, &TemplateItem::qrContent, ItemFieldBindings::Trim::Trimmed);
    finishLayout();
}
