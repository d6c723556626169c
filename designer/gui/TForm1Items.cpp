// Creating items from their values (add dialogs and import) and reading their values back.
#include "designer/gui/TForm1.h"

#include "designer/core/Conversions.h"
#include "designer/gui/ItemPreviews.h"
#include "designer/gui/ShapeDialogs.h"
#include "designer/gui/TQvImage.h"
#include "designer/gui/TQvLabel.h"
#include "designer/gui/TQvReport.h"
#include "designer/gui/TQvShape.h"
#include "designer/gui/TdlgBarcode.h"
#include "designer/gui/TdlgImage.h"
#include "designer/gui/TdlgQRCode.h"
#include "designer/gui/TdlgText.h"

namespace {

constexpr TQvShape::ShapeType ShapeTypeOf(TQvItemKind kind)
{
    switch (kind) {
    case ikCircle:
        return TQvShape::stCircle;
    case ikVLine:
        return TQvShape::stVertLine;
    case ikHLine:
        return TQvShape::stHorLine;
    default:
        return TQvShape::stRectangle;
    }
}

}   // namespace

void TForm1::ApplyTextValues(TQvLabel* label, const TemplateItem& v)
{
    label->setCaption(v.caption);
    // One family, exactly as written: a name with commas must not become a family list.
    QFont font;
    font.setFamilies({v.fontName});
    ApplyFontStyleCode(font, v.styleCode);
    label->setLabelFont(font);
    label->setFontSizePt(v.fontSize);
    label->setFontColor(v.fontColor);
    label->setAlignment(CodeToAlignment(v.alignCode));
    label->setTransparent(true);
    label->setColor(clWhite);
    if (!v.transparent) {
        label->setTransparent(false);
        label->setColor(v.backColor);
    }
}

TQvPrintable* TForm1::CreateItem(const TemplateItem& v, const QString& name)
{
    QWidget* band = QuickRep1->band();
    TQvPrintable* component = nullptr;
    TQvItemData* record = nullptr;
    switch (v.kind) {
    case ikRect:
    case ikCircle:
    case ikVLine:
    case ikHLine: {
        auto* shape = new TQvShape(band, ShapeTypeOf(v.kind));
        shape->setObjectName(name);
        if (v.kind == ikRect || v.kind == ikCircle) {
            shape->setBrushColor(v.fillColor);
            shape->setPenWidth(v.penWidth);
        } else {
            shape->setPenWidth(1);
        }
        shape->setPenColor(v.penColor);
        shape->setLeftMm(v.leftMm);
        shape->setTopMm(v.topMm);
        shape->setWidthMm(v.widthMm);
        shape->setHeightMm(v.heightMm);
        component = shape;
        record = AddItemData(component, v.kind);
        break;
    }
    case ikText: {
        auto* label = new TQvLabel(band);
        label->setObjectName(name);
        ApplyTextValues(label, v);
        label->setLeftMm(v.leftMm);
        label->setTopMm(v.topMm);
        ApplyLabelSizing(label, v.fixWidth, v.heightMm, v.widthMm);
        component = label;
        record = AddItemData(component, ikText);
        record->FixWidth = v.fixWidth;
        break;
    }
    case ikImage:
    case ikQRCode:
    case ikBarcode: {
        auto* image = new TQvImage(band);
        image->setObjectName(name);
        image->setLeftMm(v.leftMm);
        image->setTopMm(v.topMm);
        component = image;
        record = AddItemData(component, v.kind);
        record->ImageUrl = v.imageUrl;
        record->QRModuleSize = v.qrModuleSize;
        record->QRColor = v.qrColor;
        record->QRBackColor = v.qrBackColor;
        record->QRContent = v.qrContent;
        record->BarcodeType = v.barcodeType;
        record->BarcodeHeightPx = v.barcodeHeightPx;
        record->BarcodeLineWidth = v.barcodeLineWidth;
        record->BarcodeRotation = v.barcodeRotation;
        record->BarcodeChecksum = v.barcodeChecksum;
        record->BarcodeColor = v.barcodeColor;
        record->BarcodeBackColor = v.barcodeBackColor;
        record->BarcodeContent = v.barcodeContent;
        if (v.kind == ikImage)
            ShowImageItem(image, v.imageUrl, name, v.naturalSize ? 0 : v.heightMm, v.naturalSize ? 0 : v.widthMm);
        else
            ShowPreview(image);
        break;
    }
    }
    return component;
}

void TForm1::ShowPreview(TQvPrintable* component)
{
    auto* image = qobject_cast<TQvImage*>(component);
    const TQvItemData* r = FindItemData(component);
    if (!image || !r)
        return;
    if (r->Kind == ikQRCode)
        ShowQRCodeItem(image, r->QRContent, image->objectName(), r->QRBackColor, r->QRColor, r->QRModuleSize);
    else if (r->Kind == ikBarcode)
        ShowBarcodeItem(image, r->BarcodeContent, image->objectName(), r->BarcodeBackColor, r->BarcodeColor,
                        r->BarcodeChecksum, r->BarcodeRotation, r->BarcodeLineWidth, r->BarcodeHeightPx,
                        r->BarcodeType);
}

TemplateItem TForm1::ItemValues(const TQvPrintable* c) const
{
    TemplateItem v;
    const TQvItemData* r = FindItemData(c);
    v.kind = ItemKindOf(c);
    v.leftMm = c->leftMm();
    v.topMm = c->topMm();
    v.widthMm = c->widthMm();
    v.heightMm = c->heightMm();
    if (auto* shape = qobject_cast<const TQvShape*>(c)) {
        v.fillColor = shape->brushColor();
        v.penWidth = shape->penWidth();
        v.penColor = shape->penColor();
    } else if (auto* label = qobject_cast<const TQvLabel*>(c)) {
        v.caption = label->caption();
        v.fontName = label->labelFont().family();
        v.fontSize = label->fontSizePt();
        v.fontColor = label->fontColor();
        v.transparent = label->transparent();
        v.backColor = label->color();
        v.styleCode = FontStyleToCode(label->labelFont());
        v.alignCode = AlignmentToCode(label->alignment());
        v.fixWidth = r && r->FixWidth;
    } else if (auto* image = qobject_cast<const TQvImage*>(c)) {
        v.naturalSize = image->autoSize();
    }
    if (r) {
        v.imageUrl = r->ImageUrl;
        v.qrModuleSize = r->QRModuleSize;
        v.qrColor = r->QRColor;
        v.qrBackColor = r->QRBackColor;
        v.qrContent = r->QRContent;
        v.barcodeType = r->BarcodeType;
        v.barcodeHeightPx = r->BarcodeHeightPx;
        v.barcodeLineWidth = r->BarcodeLineWidth;
        v.barcodeRotation = r->BarcodeRotation;
        v.barcodeChecksum = r->BarcodeChecksum;
        v.barcodeColor = r->BarcodeColor;
        v.barcodeBackColor = r->BarcodeBackColor;
        v.barcodeContent = r->BarcodeContent;
    }
    return v;
}

void TForm1::AddAndSelect(const TemplateItem& values)
{
    TQvPrintable* component = CreateItem(values, UniqueItemName(ItemKindName(values.kind)));
    AttachDragHandlers(component);
    SelectItem(component);
}

void TForm1::btnAddRectClick()
{
    TdlgRect dialog(this);
    dialog.LeftMm = 20, dialog.TopMm = 10, dialog.WidthMm = 40, dialog.HeightMm = 10;
    dialog.FillColor = clWhite, dialog.PenWidth = 1, dialog.PenColor = clBlack;
    if (!dialog.Execute())
        return;
    TemplateItem v;
    v.kind = ikRect;
    v.leftMm = dialog.LeftMm, v.topMm = dialog.TopMm, v.widthMm = dialog.WidthMm, v.heightMm = dialog.HeightMm;
    v.fillColor = dialog.FillColor, v.penWidth = dialog.PenWidth, v.penColor = dialog.PenColor;
    AddAndSelect(v);
}

void TForm1::btnAddCircleClick()
{
    TdlgCircle dialog(this);
    dialog.LeftMm = 20, dialog.TopMm = 20, dialog.WidthMm = 20, dialog.HeightMm = 20;
    dialog.FillColor = clWhite, dialog.PenWidth = 1, dialog.PenColor = clBlack;
    if (!dialog.Execute())
        return;
    TemplateItem v;
    v.kind = ikCircle;
    v.leftMm = dialog.LeftMm, v.topMm = dialog.TopMm, v.widthMm = dialog.WidthMm, v.heightMm = dialog.HeightMm;
    v.fillColor = dialog.FillColor, v.penWidth = dialog.PenWidth, v.penColor = dialog.PenColor;
    AddAndSelect(v);
}

void TForm1::btnAddVLineClick()
{
    TdlgVLine dialog(this);
    dialog.LeftMm = 10, dialog.TopMm = 10, dialog.WidthMm = 2, dialog.HeightMm = 30;
    dialog.LineColor = clBlack;
    if (!dialog.Execute())
        return;
    TemplateItem v;
    v.kind = ikVLine;
    v.leftMm = dialog.LeftMm, v.topMm = dialog.TopMm, v.widthMm = dialog.WidthMm, v.heightMm = dialog.HeightMm;
    v.penColor = dialog.LineColor;
    AddAndSelect(v);
}

void TForm1::btnAddHLineClick()
{
    TdlgHLine dialog(this);
    dialog.LeftMm = 10, dialog.TopMm = 10, dialog.WidthMm = 30, dialog.HeightMm = 2;
    dialog.LineColor = clBlack;
    if (!dialog.Execute())
        return;
    TemplateItem v;
    v.kind = ikHLine;
    v.leftMm = dialog.LeftMm, v.topMm = dialog.TopMm, v.widthMm = dialog.WidthMm, v.heightMm = dialog.HeightMm;
    v.penColor = dialog.LineColor;
    AddAndSelect(v);
}

void TForm1::btnAddTextClick()
{
    TdlgText dialog(this);
    dialog.LeftMm = 10, dialog.TopMm = 10, dialog.WidthMm = 0, dialog.HeightMm = 0;
    dialog.FontName = QStringLiteral("宋体");
    dialog.FontSize = 12, dialog.FontColor = clBlack, dialog.BackColor = clWhite;
    dialog.StyleCode = 0, dialog.AlignCode = 0, dialog.FixWidth = false;
    if (!dialog.Execute())
        return;
    TemplateItem v;
    v.kind = ikText;
    v.leftMm = dialog.LeftMm, v.topMm = dialog.TopMm, v.widthMm = dialog.WidthMm, v.heightMm = dialog.HeightMm;
    v.fontName = dialog.FontName, v.fontSize = dialog.FontSize, v.fontColor = dialog.FontColor;
    v.transparent = dialog.BackColor == clWhite, v.backColor = dialog.BackColor;
    v.styleCode = dialog.StyleCode, v.alignCode = dialog.AlignCode;
    v.caption = dialog.Content, v.fixWidth = dialog.FixWidth;
    AddAndSelect(v);
}

void TForm1::btnAddImageClick()
{
    TdlgImage dialog(this);
    dialog.LeftMm = 20, dialog.TopMm = 12, dialog.WidthMm = 22, dialog.HeightMm = 7;
    dialog.UseOriginalSize = false;
    if (!dialog.Execute())
        return;
    TemplateItem v;
    v.kind = ikImage;
    v.leftMm = dialog.LeftMm, v.topMm = dialog.TopMm, v.widthMm = dialog.WidthMm, v.heightMm = dialog.HeightMm;
    v.naturalSize = !(v.widthMm > 0 && v.heightMm > 0);
    v.imageUrl = dialog.ImageUrl;
    AddAndSelect(v);
}

void TForm1::btnAddQRClick()
{
    TdlgQRCode dialog(this);
    dialog.LeftMm = 10, dialog.TopMm = 10, dialog.ModuleSize = 3;
    dialog.QRColor = clBlack, dialog.BackColor = clWhite;
    if (!dialog.Execute())
        return;
    TemplateItem v;
    v.kind = ikQRCode;
    v.leftMm = dialog.LeftMm, v.topMm = dialog.TopMm;
    v.qrModuleSize = dialog.ModuleSize, v.qrColor = dialog.QRColor, v.qrBackColor = dialog.BackColor;
    v.qrContent = dialog.Content;
    AddAndSelect(v);
}

void TForm1::btnAddBarcodeClick()
{
    TdlgBarcode dialog(this);
    dialog.LeftMm = 10, dialog.TopMm = 10, dialog.BarcodeType = 3, dialog.HeightPx = 60, dialog.LineWidthPx = 2;
    dialog.Rotation = 0, dialog.Checksum = 0, dialog.BarColor = clBlack, dialog.BackColor = clWhite;
    if (!dialog.Execute())
        return;
    TemplateItem v;
    v.kind = ikBarcode;
    v.leftMm = dialog.LeftMm, v.topMm = dialog.TopMm;
    v.barcodeType = dialog.BarcodeType, v.barcodeHeightPx = dialog.HeightPx;
    v.barcodeLineWidth = dialog.LineWidthPx, v.barcodeRotation = dialog.Rotation;
    v.barcodeChecksum = dialog.Checksum, v.barcodeColor = dialog.BarColor, v.barcodeBackColor = dialog.BackColor;
    v.barcodeContent = dialog.Content;
    AddAndSelect(v);
}
