// The property pages: one sheet per item kind, filled from the selected item and applied to it.
#include "designer/gui/TForm1.h"

#include "designer/core/BarcodeTypes.h"
#include "designer/core/Conversions.h"
#include "designer/core/TempFiles.h"
#include "designer/gui/ItemPreviews.h"
#include "designer/gui/ListFillers.h"
#include "designer/gui/MessageBoxes.h"
#include "designer/gui/TQvColorBox.h"
#include "designer/gui/TQvImage.h"
#include "designer/gui/TQvLabel.h"
#include "designer/gui/TQvShape.h"
#include "designer/gui/TdlgBarcodeType.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

namespace {

// Lays out caption/field pairs four to a row, the update button at the end.
class SheetBuilder
{
public:
    SheetBuilder(QTabWidget* tabs, const char* name, const QString& caption)
        : m_sheet(new QWidget(tabs))
        , m_grid(new QGridLayout(m_sheet))
    {
        m_sheet->setObjectName(QLatin1String(name));
        tabs->addTab(m_sheet, caption);
        m_grid->setColumnStretch(9, 1);
        m_grid->setRowStretch(8, 1);
    }

    QWidget* sheet() const { return m_sheet; }

    template <class W>
    W* add(W* field, const char* name, const QString& caption)
    {
        field->setParent(m_sheet);
        field->setObjectName(QLatin1String(name));
        auto* label = new QLabel(caption, m_sheet);
        label->setBuddy(field);
        const int row = m_count / 4, col = (m_count % 4) * 2;
        m_grid->addWidget(label, row, col);
        m_grid->addWidget(field, row, col + 1);
        ++m_count;
        return field;
    }
    QLineEdit* edit(const char* name, const QString& caption) { return add(new QLineEdit, name, caption); }
    TQvColorBox* color(const char* name, const QString& caption, TColor initial = clBlack)
    {
        return add(new TQvColorBox(nullptr, initial), name, caption);
    }
    QComboBox* list(const char* name, const QString& caption) { return add(new QComboBox, name, caption); }
    // A field across the rest of the row.
    template <class W>
    W* wide(W* field, const char* name, const QString& caption)
    {
        if (m_count % 4 != 0)
            m_count += 4 - m_count % 4;
        field->setParent(m_sheet);
        field->setObjectName(QLatin1String(name));
        const int row = m_count / 4;
        if (!caption.isEmpty()) {
            auto* label = new QLabel(caption, m_sheet);
            label->setBuddy(field);
            m_grid->addWidget(label, row, 0);
        }
        m_grid->addWidget(field, row, caption.isEmpty() ? 0 : 1, 1, caption.isEmpty() ? 8 : 5);
        m_count += 4;
        return field;
    }
    QPushButton* updateButton(const char* name)
    {
        auto* button = new QPushButton(QStringLiteral("更新标签属性值"), m_sheet);
        button->setObjectName(QLatin1String(name));
        const int row = (m_count + 3) / 4;
        m_grid->addWidget(button, row, 1);
        return button;
    }

private:
    QWidget* m_sheet;
    QGridLayout* m_grid;
    int m_count = 0;
};

}   // namespace

void TForm1::buildPropertyPages()
{
    PageControl1 = new QTabWidget(centralWidget());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setFixedHeight(300);

    tsDefault = new QWidget(PageControl1);
    tsDefault->setObjectName(QStringLiteral("tsDefault"));
    lblPleaseSelect = new QLabel(tsDefault);
    lblPleaseSelect->setObjectName(QStringLiteral("lblPleaseSelect"));
    lblPleaseSelect->move(24, 24);
    lblPleaseSelect->resize(400, 30);
    PageControl1->addTab(tsDefault, QStringLiteral("默认页"));

    auto connectUpdate = [this](QPushButton* b) { connect(b, &QPushButton::clicked, this, &TForm1::btnUpdateClick); };

    auto boxSheet = [&](BoxSheet& s, bool circle) {
        SheetBuilder b(PageControl1, circle ? "tsCircle" : "tsRect",
                       circle ? QStringLiteral("圆形标签") : QStringLiteral("矩形标签"));
        const QByteArray k = circle ? "Circle" : "Rect";
        s.sheet = b.sheet();
        s.name = b.edit("edt" + k + "Name", QStringLiteral("标签名称"));
        s.left = b.edit("edt" + k + "Left", QStringLiteral("左边距(mm)"));
        s.top = b.edit("edt" + k + "Top", QStringLiteral("上边距(mm)"));
        s.width = b.edit("edt" + k + "Width", circle ? QStringLiteral("宽度(mm)") : QStringLiteral("矩形宽度(mm)"));
        s.height = b.edit("edt" + k + "Height", circle ? QStringLiteral("高度(mm)") : QStringLiteral("矩形高度(mm)"));
        s.fill = b.color("cb" + k + "Fill", QStringLiteral("内填充颜色"), clWhite);
        s.penW = b.edit("edt" + k + "PenW", QStringLiteral("边框宽度"));
        s.penC = b.color("cb" + k + "PenC", QStringLiteral("边框颜色"));
        connectUpdate(b.updateButton("btnUpdate" + (circle ? QByteArray("Circle") : QByteArray("Rect"))));
    };
    boxSheet(m_rect, false);
    boxSheet(m_circle, true);

    auto lineSheet = [&](LineSheet& s, bool vertical) {
        const QByteArray k = vertical ? "VLine" : "HLine";
        SheetBuilder b(PageControl1, "ts" + k, vertical ? QStringLiteral("竖线标签") : QStringLiteral("横线标签"));
        s.sheet = b.sheet();
        s.name = b.edit("edt" + k + "Name", QStringLiteral("标签名称"));
        s.left = b.edit("edt" + k + "Left", QStringLiteral("左边距(mm)"));
        s.top = b.edit("edt" + k + "Top", QStringLiteral("上边距(mm)"));
        s.width = b.edit("edt" + k + "Width", QStringLiteral("宽度(mm)"));
        s.height = b.edit("edt" + k + "Height", QStringLiteral("高度(mm)"));
        s.color = b.color("cb" + k + "Color", vertical ? QStringLiteral("竖线颜色") : QStringLiteral("横线颜色"));
        connectUpdate(b.updateButton("btnUpdate" + k));
    };
    lineSheet(m_vline, true);
    lineSheet(m_hline, false);

    {
        SheetBuilder b(PageControl1, "tsText", QStringLiteral("文字标签"));
        m_text.sheet = b.sheet();
        m_text.name = b.edit("edtTextName", QStringLiteral("标签名称"));
        m_text.left = b.edit("edtTextLeft", QStringLiteral("左边距(mm)"));
        m_text.top = b.edit("edtTextTop", QStringLiteral("上边距(mm)"));
        m_text.width = b.edit("edtTextWidth", QStringLiteral("宽度(mm)"));
        m_text.height = b.edit("edtTextHeight", QStringLiteral("高度(mm)"));
        m_text.font = b.list("cboTextFont", QStringLiteral("字体名称"));
        m_text.font->setEditable(true);
        m_text.size = b.edit("edtTextSize", QStringLiteral("字体大小"));
        m_text.fontColor = b.color("cbTextFontColor", QStringLiteral("字体颜色"));
        m_text.back = b.color("cbTextBack", QStringLiteral("字体背景颜色"), clWhite);
        m_text.style = b.list("cboTextStyle", QStringLiteral("字体样式"));
        m_text.align = b.list("cboTextAlign", QStringLiteral("字体对齐方式"));
        m_text.fixWidth =
            b.add(new QCheckBox(QStringLiteral("固定文字标签宽度（自动换行）")), "chkTextFixWidth", QString());
        m_text.content = b.wide(new QLineEdit, "edtTextContent", QStringLiteral("文字内容"));
        connectUpdate(b.updateButton("btnUpdateText"));
    }
    {
        SheetBuilder b(PageControl1, "tsImage", QStringLiteral("图片标签"));
        m_image.sheet = b.sheet();
        m_image.name = b.edit("edtImageName", QStringLiteral("标签名称"));
        m_image.left = b.edit("edtImageLeft", QStringLiteral("左边距(mm)"));
        m_image.top = b.edit("edtImageTop", QStringLiteral("上边距(mm)"));
        m_image.width = b.edit("edtImageWidth", QStringLiteral("图片宽度(mm)"));
        m_image.height = b.edit("edtImageHeight", QStringLiteral("图片高度(mm)"));
        m_image.original = b.add(new QCheckBox(QStringLiteral("使用图片原始大小")), "chkImageOriginal", QString());
        m_image.url = b.wide(new QLineEdit, "edtImageUrl", QStringLiteral("图片URL地址"));
        connect(m_image.original, &QCheckBox::clicked, this, &TForm1::chkImageOriginalClick);
        connectUpdate(b.updateButton("btnUpdateImage"));
    }
    {
        SheetBuilder b(PageControl1, "tsQR", QStringLiteral("二维码标签"));
        m_qr.sheet = b.sheet();
        m_qr.name = b.edit("edtQRName", QStringLiteral("标签名称"));
        m_qr.left = b.edit("edtQRLeft", QStringLiteral("二维码左边距(mm)"));
        m_qr.top = b.edit("edtQRTop", QStringLiteral("二维码上边距(mm)"));
        m_qr.module = b.edit("edtQRModule", QStringLiteral("二维码点大小(像素)"));
        m_qr.color = b.color("cbQRColor", QStringLiteral("二维码颜色"));
        m_qr.back = b.color("cbQRBack", QStringLiteral("背景颜色"), clWhite);
        m_qr.content = b.wide(new QLineEdit, "edtQRContent", QStringLiteral("二维码内容"));
        connectUpdate(b.updateButton("btnUpdateQR"));
    }
    {
        SheetBuilder b(PageControl1, "tsBarcode", QStringLiteral("条码标签"));
        m_bc.sheet = b.sheet();
        m_bc.name = b.edit("edtBCName", QStringLiteral("标签名称"));
        m_bc.left = b.edit("edtBCLeft", QStringLiteral("条码左边距(mm)"));
        m_bc.top = b.edit("edtBCTop", QStringLiteral("条码上边距(mm)"));
        auto* typeRow = b.add(new QWidget, "pnlBCType", QStringLiteral("条码类型"));
        auto* typeLayout = new QHBoxLayout(typeRow);
        typeLayout->setContentsMargins(0, 0, 0, 0);
        m_bc.type = new QLineEdit(typeRow);
        m_bc.type->setObjectName(QStringLiteral("edtBCType"));
        m_bc.type->setMinimumWidth(300);
        m_bc.pickType = new QPushButton(QStringLiteral("..."), typeRow);
        m_bc.pickType->setObjectName(QStringLiteral("btnBCType"));
        m_bc.pickType->setFixedWidth(40);
        typeLayout->addWidget(m_bc.type);
        typeLayout->addWidget(m_bc.pickType);
        m_bc.height = b.edit("edtBCHeight", QStringLiteral("条码高度(像素)"));
        m_bc.lineW = b.edit("edtBCLineW", QStringLiteral("条码线宽大小(像素)"));
        m_bc.rotate = b.list("cboBCRotate", QStringLiteral("条码旋转角度"));
        m_bc.check = b.list("cboBCCheck", QStringLiteral("是否使用校检"));
        m_bc.color = b.color("cbBCColor", QStringLiteral("条码颜色"));
        m_bc.back = b.color("cbBCBack", QStringLiteral("背景颜色"), clWhite);
        m_bc.content = b.wide(new QLineEdit, "edtBCContent", QStringLiteral("条码内容"));
        connect(m_bc.pickType, &QPushButton::clicked, this, &TForm1::btnBCTypeClick);
        connectUpdate(b.updateButton("btnUpdateBarcode"));
        FillRotateList(m_bc.rotate);
        FillChecksumList(m_bc.check);
        m_bc.type->setReadOnly(true);
    }
}

void TForm1::SetupTextPageLists()
{
    FillFontList(m_text.font);
    if (m_text.font->findText(QStringLiteral("宋体")) >= 0)
        m_text.font->setEditText(QStringLiteral("宋体"));
    FillStyleList(m_text.style);
    FillAlignList(m_text.align);
}

void TForm1::FillPropertyPage(TQvPrintable* c)
{
    if (!c)
        return;
    FUpdatingPanel = true;
    const auto reset = qScopeGuard([this] { FUpdatingPanel = false; });
    const TQvItemKind kind = ItemKindOf(c);
    PageControl1->setCurrentWidget(PageForKind(kind));
    const TQvItemData* record = FindItemData(c);
    const auto mm = [](QLineEdit* e, double v) { e->setText(FormatMm(v)); };

    if (auto* shape = qobject_cast<TQvShape*>(c)) {
        if (kind == ikRect || kind == ikCircle) {
            const BoxSheet& s = kind == ikRect ? m_rect : m_circle;
            s.name->setText(c->objectName());
            mm(s.left, c->leftMm());
            mm(s.top, c->topMm());
            mm(s.width, c->widthMm());
            mm(s.height, c->heightMm());
            s.fill->setColorValue(shape->brushColor());
            s.penW->setText(QString::number(shape->penWidth()));
            s.penC->setColorValue(shape->penColor());
        } else {
            const LineSheet& s = kind == ikVLine ? m_vline : m_hline;
            s.name->setText(c->objectName());
            mm(s.left, c->leftMm());
            mm(s.top, c->topMm());
            mm(s.width, c->widthMm());
            mm(s.height, c->heightMm());
            s.color->setColorValue(shape->penColor());
        }
    } else if (auto* label = qobject_cast<TQvLabel*>(c)) {
        const bool fix = record && record->FixWidth;
        m_text.name->setText(c->objectName());
        m_text.content->setText(label->caption());
        mm(m_text.left, c->leftMm());
        mm(m_text.top, c->topMm());
        m_text.width->setText(fix ? FormatMm(c->widthMm()) : QStringLiteral("0"));
        m_text.height->setText(fix ? FormatMm(c->heightMm()) : QStringLiteral("0"));
        m_text.font->setEditText(label->labelFont().family());
        m_text.size->setText(QString::number(label->fontSizePt()));
        m_text.fontColor->setColorValue(label->fontColor());
        m_text.back->setColorValue(label->transparent() ? clWhite : label->color());
        m_text.style->setCurrentIndex(FontStyleToCode(label->labelFont()));
        m_text.align->setCurrentIndex(AlignmentToCode(label->alignment()));
        m_text.fixWidth->setChecked(fix);
    } else if (auto* image = qobject_cast<TQvImage*>(c)) {
        if (kind == ikQRCode && record) {
            m_qr.name->setText(c->objectName());
            mm(m_qr.left, c->leftMm());
            mm(m_qr.top, c->topMm());
            m_qr.module->setText(QString::number(record->QRModuleSize));
            m_qr.color->setColorValue(record->QRColor);
            m_qr.back->setColorValue(record->QRBackColor);
            m_qr.content->setText(record->QRContent);
        } else if (kind == ikBarcode && record) {
            m_bc.name->setText(c->objectName());
            mm(m_bc.left, c->leftMm());
            mm(m_bc.top, c->topMm());
            m_bc.type->setText(BarcodeTypeCaption(record->BarcodeType));
            m_bc.height->setText(QString::number(record->BarcodeHeightPx));
            m_bc.lineW->setText(QString::number(record->BarcodeLineWidth));
            m_bc.rotate->setCurrentIndex(RotationToIndex(record->BarcodeRotation));
            m_bc.check->setCurrentIndex(record->BarcodeChecksum == 1 ? 1 : 0);
            m_bc.color->setColorValue(record->BarcodeColor);
            m_bc.back->setColorValue(record->BarcodeBackColor);
            m_bc.content->setText(record->BarcodeContent);
        } else {
            m_image.name->setText(c->objectName());
            mm(m_image.left, c->leftMm());
            mm(m_image.top, c->topMm());
            m_image.url->setText(record ? record->ImageUrl : QString());
            const bool natural = image->autoSize();
            m_image.original->setChecked(natural);
            m_image.width->setEnabled(!natural);
            m_image.height->setEnabled(!natural);
            m_image.width->setText(natural ? QStringLiteral("0") : FormatMm(c->widthMm()));
            m_image.height->setText(natural ? QStringLiteral("0") : FormatMm(c->heightMm()));
        }
    }
}

void TForm1::btnUpdateClick()
{
    if (!FUpdatingPanel)
        ApplyPropertyPage();
}

void TForm1::ApplyPropertyPage()
{
    if (!FSelected) {
        MessageBoxes::information(this, QStringLiteral("请先在报表上选中一个标签。"));
        return;
    }
    const TQvItemKind kind = ItemKindOf(FSelected);
    if (PageControl1->currentWidget() != PageForKind(kind)) {
        MessageBoxes::warning(this, QStringLiteral("当前属性页与选中的标签类型不一致。"));
        return;
    }
    TQvPrintable* c = FSelected;
    TQvItemData* record = FindItemData(c);
    const std::array<QLineEdit*, kItemKindCount> names{m_rect.name, m_circle.name, m_vline.name, m_hline.name,
                                                       m_text.name, m_image.name,  m_qr.name,    m_bc.name};
    if (!TryRenameItem(c, names[kind]->text().trimmed()))
        return;
    const auto leftTop = [c](QLineEdit* left, QLineEdit* top) {
        c->setLeftMm(ParseMm(left->text(), c->leftMm()));
        c->setTopMm(ParseMm(top->text(), c->topMm()));
    };
    const auto box = [c, &leftTop](QLineEdit* left, QLineEdit* top, QLineEdit* width, QLineEdit* height) {
        leftTop(left, top);
        c->setWidthMm(ParseMm(width->text(), c->widthMm()));
        c->setHeightMm(ParseMm(height->text(), c->heightMm()));
    };

    switch (kind) {
    case ikRect:
    case ikCircle: {
        const BoxSheet& s = kind == ikRect ? m_rect : m_circle;
        auto* shape = static_cast<TQvShape*>(c);
        box(s.left, s.top, s.width, s.height);
        shape->setBrushColor(s.fill->colorValue());
        shape->setPenWidth(ParseIntOr(s.penW->text(), 1));
        shape->setPenColor(s.penC->colorValue());
        shape->update();
        break;
    }
    case ikVLine:
    case ikHLine: {
        const LineSheet& s = kind == ikVLine ? m_vline : m_hline;
        box(s.left, s.top, s.width, s.height);
        static_cast<TQvShape*>(c)->setPenColor(s.color->colorValue());
        c->update();
        break;
    }
    case ikText: {
        auto* label = static_cast<TQvLabel*>(c);
        TemplateItem v;
        v.caption = m_text.content->text();
        v.fontName = m_text.font->currentText().trimmed();
        v.fontSize = ParseIntOr(m_text.size->text(), 12);
        v.fontColor = m_text.fontColor->colorValue();
        v.styleCode = m_text.style->currentIndex();
        v.alignCode = m_text.align->currentIndex();
        v.backColor = m_text.back->colorValue();
        v.transparent = v.backColor == clWhite;
        ApplyTextValues(label, v);
        const bool fix = m_text.fixWidth->isChecked();
        if (record)
            record->FixWidth = fix;
        const double w = ParseMm(m_text.width->text(), 0);
        const double h = ParseMm(m_text.height->text(), 0);
        leftTop(m_text.left, m_text.top);
        ApplyLabelSizing(label, fix, h, w);
        break;
    }
    case ikQRCode: {
        leftTop(m_qr.left, m_qr.top);
        int module = ParseIntOr(m_qr.module->text(), 3);
        if (module < 1)
            module = 1;
        if (record) {
            record->QRModuleSize = module;
            record->QRColor = m_qr.color->colorValue();
            record->QRBackColor = m_qr.back->colorValue();
            record->QRContent = m_qr.content->text().trimmed();
            ShowQRCodeItem(static_cast<TQvImage*>(c), record->QRContent, c->objectName(), record->QRBackColor,
                           record->QRColor, module);
        }
        break;
    }
    case ikBarcode: {
        if (!record)
            break;
        const QString content = m_bc.content->text().trimmed();
        if (!CheckBarcodeContent(record->BarcodeType, content)) {
            MessageBoxes::warning(this, QStringLiteral("条码内容不符合当前条码类型要求。"));
            return;
        }
        leftTop(m_bc.left, m_bc.top);
        record->BarcodeHeightPx = std::max(ParseIntOr(m_bc.height->text(), 60), 1);
        record->BarcodeLineWidth = std::max(ParseIntOr(m_bc.lineW->text(), 2), 1);
        record->BarcodeRotation = IndexToRotation(m_bc.rotate->currentIndex());
        record->BarcodeChecksum = m_bc.check->currentIndex() == 1 ? 1 : 0;
        record->BarcodeColor = m_bc.color->colorValue();
        record->BarcodeBackColor = m_bc.back->colorValue();
        record->BarcodeContent = content;
        ShowPreview(c);
        break;
    }
    case ikImage: {
        leftTop(m_image.left, m_image.top);
        const bool natural = m_image.original->isChecked();
        const double w = natural ? 0 : ParseMm(m_image.width->text(), 0);
        const double h = natural ? 0 : ParseMm(m_image.height->text(), 0);
        const QString url = m_image.url->text().trimmed();
        if (record)
            record->ImageUrl = url;
        ShowImageItem(static_cast<TQvImage*>(c), url, c->objectName(), h, w);
        break;
    }
    }
    c->setFrameShown(true);
    c->raise();
}

void TForm1::chkImageOriginalClick()
{
    if (FUpdatingPanel)
        return;
    const bool ticked = m_image.original->isChecked();
    m_image.width->setEnabled(!ticked);
    m_image.height->setEnabled(!ticked);
    auto* image = qobject_cast<TQvImage*>(FSelected);
    const bool isPicture = image && ItemKindOf(image) == ikImage;
    if (ticked) {
        m_image.width->setText(QStringLiteral("0"));
        m_image.height->setText(QStringLiteral("0"));
        if (isPicture) {
            image->setAutoSize(true);
            image->setStretch(false);
            image->setFrameShown(true);
            image->raise();
        }
        return;
    }
    if (!isPicture) {
        m_image.width->setText(QStringLiteral("22"));
        m_image.height->setText(QStringLiteral("7"));
        return;
    }
    double w = 0, h = 0;
    if (image->autoSize()) {
        w = image->widthMm();
        h = image->heightMm();
    } else if (image->picture().width() > 0 && image->picture().height() > 0) {
        w = PixelsToMm(image->picture().width());
        h = PixelsToMm(image->picture().height());
    }
    if (!(w > 0) || !(h > 0))
        ImageSizeMm(m_image.url->text().trimmed(), SafeFileName(image->objectName()), &w, &h);
    if (!(w > 0) || !(h > 0)) {
        w = 22;
        h = 7;
    }
    m_image.width->setText(FormatMm(w));
    m_image.height->setText(FormatMm(h));
    image->setAutoSize(false);
    image->setStretch(true);
    image->setWidthMm(w);
    image->setHeightMm(h);
    image->setFrameShown(true);
    image->raise();
}

void TForm1::btnBCTypeClick()
{
    TQvItemData* record = FSelected ? FindItemData(FSelected) : nullptr;
    int type = record ? record->BarcodeType : kDefaultBarcodeType;
    TdlgBarcodeType picker(this);
    if (!picker.Execute(type))
        return;
    if (record)
        record->BarcodeType = type;
    m_bc.type->setText(BarcodeTypeCaption(type));
}
