// The property pages: one sheet per item kind, filled from the selected item and applied to it.
#include "designer/gui/TForm1.h"

#include "designer/core/BarcodeTypes.h"
#include "designer/core/Conversions.h"
#include "designer/core/TempFiles.h"
#include "designer/gui/ListFillers.h"
#include "designer/gui/MessageBoxes.h"
#include "designer/gui/PropertySheet.h"
#include "designer/gui/RefusalMessages.h"
#include "designer/gui/SymbolSizeText.h"
#include "designer/gui/TQvImage.h"
#include "designer/gui/TdlgBarcodeType.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

namespace {

using Trim = ItemFieldBindings::Trim;

// The place of an item on the page; the sheet keeps what does not read as a number.
void AddPositionRows(PropertySheet* s, const QByteArray& key, const QString& left, const QString& top)
{
    // The key becomes part of the row names: "Rect" gives edtRectLeft and edtRectTop.
    s->mmRow("edt" + key + "Left", left, &TemplateItem::leftMm, limits::kPositionMm);
    s->mmRow("edt" + key + "Top", top, &TemplateItem::topMm, limits::kPositionMm);
}

}   // namespace

// Builds the tab widget with a page for no selection and one sheet per item kind. Each row ties a
// field to a member of TemplateItem, and filling, checking and reading a sheet all go through
// these ties. A new item kind needs its sheet here, because FillPropertyPage and
// CommitPropertyPage take m_sheets[kind] without testing it.
void TForm1::buildPropertyPages()
{
    m_propertyTabs = new QTabWidget(centralWidget());
    m_propertyTabs->setObjectName(QStringLiteral("PageControl1"));
    m_propertyTabs->setFixedHeight(300);

    m_defaultSheet = new QWidget(m_propertyTabs);
    m_defaultSheet->setObjectName(QStringLiteral("tsDefault"));
    m_pleaseSelect = new QLabel(m_defaultSheet);
    m_pleaseSelect->setObjectName(QStringLiteral("lblPleaseSelect"));
    m_pleaseSelect->move(24, 24);
    m_pleaseSelect->resize(400, 30);
    m_propertyTabs->addTab(m_defaultSheet, QStringLiteral("默认页"));

    const auto sheet = [this](TQvItemKind kind, const char* name, const QString& caption) {
        auto* s = new PropertySheet(m_propertyTabs, kind, name, caption);
        connect(s, &PropertySheet::updateClicked, this, &TForm1::btnUpdateClick);
        m_sheets[kind] = s;
        return s;
    };
    const QString leftMm = QStringLiteral("左边距(mm)"), topMm = QStringLiteral("上边距(mm)");

    // Both shapes have the same rows and differ in names and captions: with circle false, k is
    // "Rect" and the sheet gets tsRect, edtRectWidth and btnUpdateRect.
    for (const bool circle : {false, true}) {
        const QByteArray k = circle ? "Circle" : "Rect";
        PropertySheet* s = sheet(circle ? ikCircle : ikRect, "ts" + k,
                                 circle ? QStringLiteral("圆形标签") : QStringLiteral("矩形标签"));
        s->nameRow("edt" + k + "Name");
        AddPositionRows(s, k, leftMm, topMm);
        s->mmRow("edt" + k + "Width", circle ? QStringLiteral("宽度(mm)") : QStringLiteral("矩形宽度(mm)"),
                 &TemplateItem::widthMm, limits::kSizeMm);
        s->mmRow("edt" + k + "Height", circle ? QStringLiteral("高度(mm)") : QStringLiteral("矩形高度(mm)"),
                 &TemplateItem::heightMm, limits::kSizeMm);
        s->colorRow("cb" + k + "Fill", QStringLiteral("内填充颜色"), &TemplateItem::fillColor, clWhite);
        s->integerRow("edt" + k + "PenW", QStringLiteral("边框宽度"), &TemplateItem::penWidth, limits::kPenWidth);
        s->colorRow("cb" + k + "PenC", QStringLiteral("边框颜色"), &TemplateItem::penColor);
        s->addUpdateButton("btnUpdate" + k);
    }

    // A line has no fill or border width row. Its colour is kept in penColor, the member that
    // holds the border colour of the shapes above.
    for (const bool vertical : {true, false}) {
        const QByteArray k = vertical ? "VLine" : "HLine";
        PropertySheet* s = sheet(vertical ? ikVLine : ikHLine, "ts" + k,
                                 vertical ? QStringLiteral("竖线标签") : QStringLiteral("横线标签"));
        s->nameRow("edt" + k + "Name");
        AddPositionRows(s, k, leftMm, topMm);
        s->mmRow("edt" + k + "Width", QStringLiteral("宽度(mm)"), &TemplateItem::widthMm, limits::kSizeMm);
        s->mmRow("edt" + k + "Height", QStringLiteral("高度(mm)"), &TemplateItem::heightMm, limits::kSizeMm);
        s->colorRow("cb" + k + "Color", vertical ? QStringLiteral("竖线颜色") : QStringLiteral("横线颜色"),
                    &TemplateItem::penColor);
        s->addUpdateButton("btnUpdate" + k);
    }

    {
        PropertySheet* s = sheet(ikText, "tsText", QStringLiteral("文字标签"));
        s->nameRow("edtTextName");
        AddPositionRows(s, "Text", leftMm, topMm);
        // The box counts only when the width is fixed; 0 for a label that sizes itself.
        s->mmRow("edtTextWidth", QStringLiteral("宽度(mm)"), &TemplateItem::widthMm, limits::kSizeMm);
        s->mmRow("edtTextHeight", QStringLiteral("高度(mm)"), &TemplateItem::heightMm, limits::kSizeMm);
        auto* font = s->addRow(new QComboBox, "cboTextFont", QStringLiteral("字体名称"));
        // Editable, so a font that is not in the list can still be typed. The preset name is
        // entered only when the list has that font.
        font->setEditable(true);
        FillFontList(font);
        if (font->findText(QStringLiteral("宋体")) >= 0)
            font->setEditText(QStringLiteral("宋体"));
        s->fields().fontName(font, &TemplateItem::fontName);
        s->integerRow("edtTextSize", QStringLiteral("字体大小"), &TemplateItem::fontSize, limits::kFontSize);
        s->colorRow("cbTextFontColor", QStringLiteral("字体颜色"), &TemplateItem::fontColor);
        s->colorRow("cbTextBack", QStringLiteral("字体背景颜色"), &TemplateItem::backColor, clWhite);
        // No box for transparency: a white background is none.
        s->fields().custom({}, [](TemplateItem& v) { v.transparent = v.backColor == clWhite; });
        s->listRow("cboTextStyle", QStringLiteral("字体样式"), &TemplateItem::styleCode, FillStyleList);
        s->listRow("cboTextAlign", QStringLiteral("字体对齐方式"), &TemplateItem::alignCode, FillAlignList);
        s->checkRow("chkTextFixWidth", QStringLiteral("固定文字标签宽度（自动换行）"), &TemplateItem::fixWidth);
        // Spaces at either end belong to a label's text and are kept; the picture URL and the code
        // contents below are trimmed.
        s->wideTextRow("edtTextContent", QStringLiteral("文字内容"), &TemplateItem::caption, Trim::Keep);
        s->addUpdateButton("btnUpdateText");
    }
    {
        PropertySheet* s = sheet(ikImage, "tsImage", QStringLiteral("图片标签"));
        s->nameRow("edtImageName");
        AddPositionRows(s, "Image", leftMm, topMm);
        // 0 and 0 with the natural size, which the item holds as an empty box.
        m_imageWidthEdit =
            s->mmRow("edtImageWidth", QStringLiteral("图片宽度(mm)"), &TemplateItem::widthMm, limits::kSizeMm);
        m_imageHeightEdit =
            s->mmRow("edtImageHeight", QStringLiteral("图片高度(mm)"), &TemplateItem::heightMm, limits::kSizeMm);
        m_imageOriginalBox =
            s->checkRow("chkImageOriginal", QStringLiteral("使用图片原始大小"), &TemplateItem::naturalSize);
        // The size fields are locked whenever an item with its natural size is shown.
        // chkImageOriginalClick does the same for a click on the box, so the two have to stay
        // alike.
        s->fields().custom(
            [this](const TemplateItem& v) {
                m_imageWidthEdit->setEnabled(!v.naturalSize);
                m_imageHeightEdit->setEnabled(!v.naturalSize);
            },
            {});
        m_imageUrlEdit =
            s->wideTextRow("edtImageUrl", QStringLiteral("图片URL地址"), &TemplateItem::imageUrl, Trim::Trimmed);
        // Connected to clicked, which setChecked does not emit: filling the sheet ticks or clears
        // the box without running the handler.
        connect(m_imageOriginalBox, &QCheckBox::clicked, this, &TForm1::chkImageOriginalClick);
        s->addUpdateButton("btnUpdateImage");
    }
    {
        PropertySheet* s = sheet(ikQRCode, "tsQR", QStringLiteral("二维码标签"));
        s->nameRow("edtQRName");
        AddPositionRows(s, "QR", QStringLiteral("二维码左边距(mm)"), QStringLiteral("二维码上边距(mm)"));
        s->integerRow("edtQRModule", QStringLiteral("二维码点大小(像素)"), &TemplateItem::qrModuleSize,
                      limits::kQrModule);
        s->colorRow("cbQRColor", QStringLiteral("二维码颜色"), &TemplateItem::qrColor);
        s->colorRow("cbQRBack", QStringLiteral("背景颜色"), &TemplateItem::qrBackColor, clWhite);
        s->wideTextRow("edtQRContent", QStringLiteral("二维码内容"), &TemplateItem::qrContent, Trim::Trimmed);
        // Has to come after the input rows, because the note follows only the fields that exist
        // when it is added.
        addSymbolSizeNote(s, "lblQRSize");
        s->addUpdateButton("btnUpdateQR");
    }
    {
        PropertySheet* s = sheet(ikBarcode, "tsBarcode", QStringLiteral("条码标签"));
        s->nameRow("edtBCName");
        AddPositionRows(s, "BC", QStringLiteral("条码左边距(mm)"), QStringLiteral("条码上边距(mm)"));
        auto* typeRow = s->addRow(new QWidget, "pnlBCType", QStringLiteral("条码类型"));
        auto* typeLayout = new QHBoxLayout(typeRow);
        typeLayout->setContentsMargins(0, 0, 0, 0);
        m_barcodeTypeEdit = new QLineEdit(typeRow);
        m_barcodeTypeEdit->setObjectName(QStringLiteral("edtBCType"));
        m_barcodeTypeEdit->setMinimumWidth(160);
        auto* pickType = new QPushButton(QStringLiteral("..."), typeRow);
        pickType->setObjectName(QStringLiteral("btnBCType"));
        pickType->setFixedWidth(40);
        typeLayout->addWidget(m_barcodeTypeEdit);
        typeLayout->addWidget(pickType);
        // The type is chosen with the picker, which sets it on the item at once; never typed.
        s->fields().custom(
            [this](const TemplateItem& v) {
                m_barcodeTypeEdit->setText(ShownBarcodeCaption(BarcodeTypeCaption(v.barcodeType)));
            },
            {});
        s->integerRow("edtBCHeight", QStringLiteral("条码高度(像素)"), &TemplateItem::barcodeHeightPx,
                      limits::kBarcodeHeightPx);
        s->integerRow("edtBCLineW", QStringLiteral("条码线宽大小(像素)"), &TemplateItem::barcodeLineWidth,
                      limits::kBarcodeLineWidth);
        // The item holds a rotation value, not a position in the list, so this row and the
        // checksum row convert in both directions.
        s->listRow("cboBCRotate", QStringLiteral("条码旋转角度"), &TemplateItem::barcodeRotation, FillRotateList,
                   RotationToIndex, IndexToRotation);
        s->listRow("cboBCCheck", QStringLiteral("是否使用校检"), &TemplateItem::barcodeChecksum, FillChecksumList,
                   ChecksumToIndex, IndexToChecksum);
        s->colorRow("cbBCColor", QStringLiteral("条码颜色"), &TemplateItem::barcodeColor);
        s->colorRow("cbBCBack", QStringLiteral("背景颜色"), &TemplateItem::barcodeBackColor, clWhite);
        s->wideTextRow("edtBCContent", QStringLiteral("条码内容"), &TemplateItem::barcodeContent, Trim::Trimmed);
        addSymbolSizeNote(s, "lblBCSize");
        connect(pickType, &QPushButton::clicked, this, &TForm1::btnBCTypeClick);
        s->addUpdateButton("btnUpdateBarcode");
        m_barcodeTypeEdit->setReadOnly(true);
    }
}

// Adds a line that shows the printed size of the QR code or barcode and recalculates it at every
// change of a field. The text comes from the sheet's fields laid over the selected item's values,
// and it is emptied when no item of this sheet's kind is selected.
void TForm1::addSymbolSizeNote(PropertySheet* sheet, const char* name)
{
    QLabel* note = sheet->noteRow(name);
    const auto show = [this, sheet, note] {
        const DesignItem* item = m_model.item(m_model.selectedId());
        note->setText(item && item->values.kind == sheet->kind() ? SymbolSizeText(sheet->typedValues(item->values))
                                                                 : QString());
    };
    // Kept as well as connected, so that the note can be refreshed without a change in a field.
    m_symbolSizeShows.push_back(show);
    // As typed, before it is applied: the size is what helps choose the module size.
    for (QLineEdit* edit : sheet->findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textChanged, this, show);
    // currentIndexChanged also reports changes made by code, so the note follows a refill too. The
    // commits in watchSheetFields use activated instead, which only a person's choice emits.
    for (QComboBox* list : sheet->findChildren<QComboBox*>())
        connect(list, &QComboBox::currentIndexChanged, this, show);
}

// Brings the sheet of the item's kind to the front and loads the item into it. A null widget, or
// one whose item is no longer in the model, leaves the tabs as they are.
void TForm1::FillPropertyPage(TQvPrintable* c)
{
    const DesignItem* item = c ? m_model.item(c->itemId()) : nullptr;
    if (!item)
        return;
    // Set before the tab changes: switching pages can take the focus from a field, and its
    // editingFinished would otherwise commit a sheet that is only partly filled. The guard clears
    // the flag on every way out.
    m_fillingSheet = true;
    const auto reset = qScopeGuard([this] { m_fillingSheet = false; });
    PropertySheet* s = m_sheets[item->values.kind];
    m_propertyTabs->setCurrentWidget(s);
    s->fill(item->name, item->values);
}

// Goes to ApplyPropertyPage directly, so a click with nothing selected or with another kind's
// sheet open gets a message, where CommitPropertyPage passes over it silently.
void TForm1::btnUpdateClick()
{
    if (!m_fillingSheet)
        ApplyPropertyPage();
}

void TForm1::watchSheetFields(PropertySheet* sheet)
{
    // Lists as wide as the sheet allows rather than as their longest entry (font names).
    for (QComboBox* list : sheet->findChildren<QComboBox*>()) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(6);
    }
    // Typing applies on Enter and when the field is left; lists and boxes as they are changed.
    const auto commit = [this] { CommitPropertyPage(); };
    // The name field is connected apart from the others, since it is not part of TemplateItem and
    // not read through typedValues.
    if (QLineEdit* name = sheet->nameEdit())
        connect(name, &QLineEdit::editingFinished, this, commit);
    for (QLineEdit* edit : sheet->fields().edits())
        connect(edit, &QLineEdit::editingFinished, this, commit);
    for (QComboBox* list : sheet->findChildren<QComboBox*>()) {
        connect(list, &QComboBox::activated, this, commit);
        // lineEdit is null for a list that cannot be typed into; only editable ones, such as the
        // font list, need the second signal.
        if (QLineEdit* typed = list->lineEdit())
            connect(typed, &QLineEdit::editingFinished, this, commit);
    }
    for (QCheckBox* box : sheet->findChildren<QCheckBox*>())
        connect(box, &QCheckBox::clicked, this, commit);
}

void TForm1::EnableSelectedSheet()
{
    // Only the sheet of the selected item's kind can be edited; the others would only refuse.
    const DesignItem* item = m_model.item(m_model.selectedId());
    // With nothing selected, all the item sheets are disabled. The default page is not in m_sheets
    // and keeps its state.
    for (PropertySheet* sheet : m_sheets)
        m_propertyTabs->setTabEnabled(m_propertyTabs->indexOf(sheet), item && item->values.kind == sheet->kind());
}

// Applies what was typed, if anything was, before another command runs. True means the caller may
// go on, because there was nothing to apply or it was applied; false means the fields or the model
// refused the input and the caller has to stop.
bool TForm1::CommitPropertyPage()
{
    // Filling and applying can themselves move the focus and end an edit. Those nested calls
    // return true at once, or an apply would start inside another.
    if (m_fillingSheet || m_applying)
        return true;
    const DesignItem* item = m_model.item(m_model.selectedId());
    // A sheet that does not belong to the selected item is never written to it, and it does not
    // hold up the caller either.
    if (!item || m_propertyTabs->currentWidget() != m_sheets[item->values.kind])
        return true;
    const PropertySheet* s = m_sheets[item->values.kind];
    if (!s->fields().check())
        return false;
    // Leaving a field without changing it ends here, so merely tabbing through the sheet makes no
    // edits in the model.
    if (s->typedName() == item->name && s->typedValues(item->values) == item->values)
        return true;
    return ApplyPropertyPage();
}

// Writes the open sheet to the selected item and returns whether that worked. Unlike
// CommitPropertyPage it gives a message when there is no item or the wrong sheet is open, and it
// does not skip unchanged values.
bool TForm1::ApplyPropertyPage()
{
    const DesignItem* item = m_model.item(m_model.selectedId());
    if (!item) {
        MessageBoxes::information(this, QStringLiteral("请先在报表上选中一个标签。"));
        return false;
    }
    const PropertySheet* s = m_sheets[item->values.kind];
    if (m_propertyTabs->currentWidget() != s) {
        MessageBoxes::warning(this, QStringLiteral("当前属性页与选中的标签类型不一致。"));
        return false;
    }
    if (!s->fields().check())
        return false;   // each field in error says why
    // Message boxes opened below take the focus from the field, which ends its edit and calls
    // CommitPropertyPage again; this flag makes that call return at once.
    m_applying = true;
    const auto done = qScopeGuard([this] { m_applying = false; });
    // Id, name and values are copied out before the model changes, so nothing after the update
    // relies on the item pointer.
    const int id = item->id;
    const QString name = s->typedName();
    TemplateItem typed = s->typedValues(item->values);
    DesignModel::EditResult result = m_model.updateFromPage(id, name, typed);
    // Refused text gets a second try: the person is offered similar characters, and on agreement
    // the replaced text is checked again before it goes to the model. If some character has no
    // replacement, nothing is changed and the typed text stays in the fields.
    if (result == DesignModel::EditResult::TextRefused) {
        const std::optional<RefusedCharacter> refused = FindRefusedCharacter(typed);
        if (!refused || !OfferLookAlikes(this, *refused))
            return false;
        typed = WithLookAlikes(typed);
        if (const std::optional<RefusedCharacter> left = FindRefusedCharacter(typed)) {
            OfferLookAlikes(this, *left);   // a line break: only explained
            return false;
        }
        result = m_model.updateFromPage(id, name, typed);
        if (result == DesignModel::EditResult::Done) {
            m_applying = false;
            FillPropertyPage(itemWidget(id));   // the look-alikes in the fields
        }
    }
    return ReportEditResult(result);
}

// Switches a picture between its natural size and a box of its own. Ticking sets both fields to 0
// and locks them. Unticking looks for a size in turn: the one the widget shows, the picture's
// pixels, what ImageSizeMm finds for the URL, and last 22 x 7 mm. The model is changed directly
// here, not through ApplyPropertyPage.
void TForm1::chkImageOriginalClick()
{
    if (m_fillingSheet)
        return;
    const bool ticked = m_imageOriginalBox->isChecked();
    m_imageWidthEdit->setEnabled(!ticked);
    m_imageHeightEdit->setEnabled(!ticked);
    const DesignItem* item = m_model.item(m_model.selectedId());
    // Null unless the selected item is a picture with a widget; then only the fields are changed
    // and the model is left alone.
    auto* image = item && item->values.kind == ikImage ? qobject_cast<TQvImage*>(itemWidget(item->id)) : nullptr;
    if (ticked) {
        m_imageWidthEdit->setText(QStringLiteral("0"));
        m_imageHeightEdit->setText(QStringLiteral("0"));
        if (image) {
            m_model.setPictureSize(item->id, true, 0, 0);
            m_model.bringToFront(item->id);
        }
        return;
    }
    if (!image) {
        m_imageWidthEdit->setText(QStringLiteral("22"));
        m_imageHeightEdit->setText(QStringLiteral("7"));
        return;
    }
    // The natural size the picture shows becomes its box.
    double w = 0, h = 0;
    if (image->autoSize()) {
        w = image->widthMm();
        h = image->heightMm();
    } else if (image->picture().width() > 0 && image->picture().height() > 0) {
        w = ScreenPxToMm(image->picture().width());
        h = ScreenPxToMm(image->picture().height());
    }
    // Written as !(w > 0) rather than w <= 0 so that a value that is not a number also falls
    // through to the next source.
    if (!(w > 0) || !(h > 0))
        ImageSizeMm(m_imageUrlEdit->text().trimmed(), SafeFileName(item->name), &w, &h);
    if (!(w > 0) || !(h > 0)) {
        w = 22;
        h = 7;
    }
    m_imageWidthEdit->setText(FormatMm(w));
    m_imageHeightEdit->setText(FormatMm(h));
    m_model.setPictureSize(item->id, false, w, h);
    m_model.bringToFront(item->id);
}

void TForm1::btnBCTypeClick()
{
    // The typed content has to be in the item first, because setBarcodeType judges the new type by
    // the content the item holds.
    if (!CommitPropertyPage())
        return;
    const DesignItem* item = m_model.item(m_model.selectedId());
    // Without a selected item the picker starts at the default type, and the choice changes only
    // the text in the field.
    int type = item ? item->values.barcodeType : kDefaultBarcodeType;
    TdlgBarcodeType picker(this);
    if (!picker.Execute(type))
        return;
    if (item && !ReportEditResult(m_model.setBarcodeType(item->id, type)))
        return;   // the content does not suit the type: the type stays
    m_barcodeTypeEdit->setText(ShownBarcodeCaption(BarcodeTypeCaption(type)));
}
