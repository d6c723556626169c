/*
 * Builds the sheet of one item kind: a table gives each kind its object name, caption and build
 * function, and BuildPropertySheet runs that function on a new sheet. The functions add rows in
 * display order and tie them to members of TemplateItem, which the sheet then fills and reads back
 * by itself. What a plain binding cannot do is added with custom functions, the first for filling
 * and the second for reading back. Object names matter, since PropertySheets finds some fields by
 * them.
 */
#include "designer/gui/SheetBuilders.h"

#include "designer/core/BarcodeTypes.h"
#include "designer/gui/ListFillers.h"
#include "designer/gui/PictureFileDialog.h"
#include "designer/gui/PropertySheet.h"
#include "designer/gui/TQvColorBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace {

using Trim = ItemFieldBindings::Trim;

const QString kLeftMm = QStringLiteral("左边距(mm)");
const QString kTopMm = QStringLiteral("上边距(mm)");

// The place of an item on the page; the sheet keeps what does not read as a number.
void AddPositionRows(PropertySheet* s, const QByteArray& key, const QString& left, const QString& top)
{
    // key is the stem in the object names: Rect gives edtRectLeft and edtRectTop.
    s->mmRow("edt" + key + "Left", left, &TemplateItem::leftMm, limits::kPositionMm);
    s->mmRow("edt" + key + "Top", top, &TemplateItem::topMm, limits::kPositionMm);
}

// Rectangle and circle write the same members; circle changes only the name stem and the captions
// of the size fields.
void BuildBox(PropertySheet* s, bool circle)
{
    const QByteArray k = circle ? "Circle" : "Rect";
    s->nameRow("edt" + k + "Name");
    AddPositionRows(s, k, kLeftMm, kTopMm);
    s->mmRow("edt" + k + "Width", circle ? QStringLiteral("宽度(mm)") : QStringLiteral("矩形宽度(mm)"),
             &TemplateItem::widthMm, limits::kSizeMm);
    s->mmRow("edt" + k + "Height", circle ? QStringLiteral("高度(mm)") : QStringLiteral("矩形高度(mm)"),
             &TemplateItem::heightMm, limits::kSizeMm);
    s->colorRow("cb" + k + "Fill", QStringLiteral("内填充颜色"), &TemplateItem::fillColor, clWhite);
    s->integerRow("edt" + k + "PenW", QStringLiteral("边框宽度"), &TemplateItem::penWidth, limits::kPenWidth);
    s->colorRow("cb" + k + "PenC", QStringLiteral("边框颜色"), &TemplateItem::penColor);
    s->addUpdateButton("btnUpdate" + k);
}

// A line has a width and a height whichever way it runs, and its colour is stored in penColor, the
// member that holds a box's border colour.
void BuildLine(PropertySheet* s, bool vertical)
{
    const QByteArray k = vertical ? "VLine" : "HLine";
    s->nameRow("edt" + k + "Name");
    AddPositionRows(s, k, kLeftMm, kTopMm);
    s->mmRow("edt" + k + "Width", QStringLiteral("宽度(mm)"), &TemplateItem::widthMm, limits::kSizeMm);
    s->mmRow("edt" + k + "Height", QStringLiteral("高度(mm)"), &TemplateItem::heightMm, limits::kSizeMm);
    s->colorRow("cb" + k + "Color", vertical ? QStringLiteral("竖线颜色") : QStringLiteral("横线颜色"),
                &TemplateItem::penColor);
    s->addUpdateButton("btnUpdate" + k);
}

void BuildText(PropertySheet* s)
{
    s->nameRow("edtTextName");
    AddPositionRows(s, "Text", kLeftMm, kTopMm);
    // The box counts only when the width is fixed; 0 for a label that sizes itself.
    s->mmRow("edtTextWidth", QStringLiteral("宽度(mm)"), &TemplateItem::widthMm, limits::kSizeMm);
    s->mmRow("edtTextHeight", QStringLiteral("高度(mm)"), &TemplateItem::heightMm, limits::kSizeMm);
    // Editable, so a font missing from the list can still be typed. The list must be filled before
    // the default is looked for, and the default is preset only when the list has it.
    auto* font = s->addRow(new QComboBox, "cboTextFont", QStringLiteral("字体名称"));
    font->setEditable(true);
    FillFontList(font);
    if (font->findText(kDefaultFontName) >= 0)
        font->setEditText(kDefaultFontName);
    s->fields().fontName(font, &TemplateItem::fontName);
    s->integerRow("edtTextSize", QStringLiteral("字体大小"), &TemplateItem::fontSize, limits::kFontSize);
    s->colorRow("cbTextFontColor", QStringLiteral("字体颜色"), &TemplateItem::fontColor);
    // No box for transparency: a background picked white is none. A colour left as it is keeps
    // the item as it was, so that an opaque white background (which covers what lies below)
    // does not turn transparent when the sheet is applied for another field. Read before the
    // colour itself is applied.
    auto* back = s->addRow(new TQvColorBox(nullptr, clWhite), "cbTextBack", QStringLiteral("字体背景颜色"));
    // Transparent counts as white in the test. Opaque white left alone: equal, nothing changes.
    // Opaque red turned white: transparent becomes true. Transparent turned red: transparent
    // becomes false. Were the colour bound first, backColor would already equal the picked colour
    // and a change on an opaque item would go unseen.
    s->fields().custom({}, [back](TemplateItem& v) {
        const TColor picked = back->colorValue();
        if (picked != (v.transparent ? clWhite : v.backColor))
            v.transparent = picked == clWhite;
    });
    s->fields().color(back, &TemplateItem::backColor);
    s->listRow("cboTextStyle", QStringLiteral("字体样式"), &TemplateItem::styleCode, FillStyleList, StyleCodeMeaning);
    s->listRow("cboTextAlign", QStringLiteral("字体对齐方式"), &TemplateItem::alignCode, FillAlignList, nullptr,
               nullptr, AlignCodeMeaning);
    s->checkRow("chkTextFixWidth", QStringLiteral("固定文字标签宽度（自动换行）"), &TemplateItem::fixWidth);
    // Keep leaves spaces at the ends, which are part of a label's text; the picture address and
    // the code contents are trimmed.
    s->wideTextRow("edtTextContent", QStringLiteral("文字内容"), &TemplateItem::caption, Trim::Keep);
    s->addUpdateButton("btnUpdateText");
}

void BuildImage(PropertySheet* s)
{
    s->nameRow("edtImageName");
    AddPositionRows(s, "Image", kLeftMm, kTopMm);
    // 0 and 0 with the natural size, which the item holds as an empty box.
    QLineEdit* width =
        s->mmRow("edtImageWidth", QStringLiteral("图片宽度(mm)"), &TemplateItem::widthMm, limits::kSizeMm);
    QLineEdit* height =
        s->mmRow("edtImageHeight", QStringLiteral("图片高度(mm)"), &TemplateItem::heightMm, limits::kSizeMm);
    s->checkRow("chkImageOriginal", QStringLiteral("使用图片原始大小"), &TemplateItem::naturalSize);
    // Runs only on filling and matches the size fields to the tick; a click on the box is handled
    // by chkImageOriginalClick.
    s->fields().custom(
        [width, height](const TemplateItem& v) {
            width->setEnabled(!v.naturalSize);
            height->setEnabled(!v.naturalSize);
        },
        {});
    QLineEdit* url =
        s->wideTextRow("edtImageUrl", QStringLiteral("图片URL地址"), &TemplateItem::imageUrl, Trim::Trimmed);
    auto* browse = s->addRow(new QPushButton(QStringLiteral("Browse…")), "btnImageBrowse", QString());
    QObject::connect(browse, &QPushButton::clicked, url, [url] {
        const QString file = AskPictureFile(url->window(), url->text().trimmed());
        // An empty name leaves the field as it was. setText alone emits no editingFinished, and
        // that is the signal commit is connected to.
        if (!file.isEmpty()) {
            url->setText(file);
            emit url->editingFinished();   // applied at once, as when typed and left
        }
    });
    s->addUpdateButton("btnUpdateImage");
}

void BuildQRCode(PropertySheet* s)
{
    s->nameRow("edtQRName");
    AddPositionRows(s, "QR", QStringLiteral("二维码左边距(mm)"), QStringLiteral("二维码上边距(mm)"));
    s->integerRow("edtQRModule", QStringLiteral("二维码点大小(像素)"), &TemplateItem::qrModuleSize, limits::kQrModule);
    s->colorRow("cbQRColor", QStringLiteral("二维码颜色"), &TemplateItem::qrColor);
    s->colorRow("cbQRBack", QStringLiteral("背景颜色"), &TemplateItem::qrBackColor, clWhite);
    s->wideTextRow("edtQRContent", QStringLiteral("二维码内容"), &TemplateItem::qrContent, Trim::Trimmed);
    // PropertySheets looks for this name, and for lblBCSize, and keeps the line in step with the
    // fields.
    s->noteRow("lblQRSize");
    s->addUpdateButton("btnUpdateQR");
}

void BuildBarcode(PropertySheet* s)
{
    s->nameRow("edtBCName");
    AddPositionRows(s, "BC", QStringLiteral("条码左边距(mm)"), QStringLiteral("条码上边距(mm)"));
    // One row holds two widgets, so a panel takes the row's name and the two inside get their own,
    // by which PropertySheets finds them.
    auto* typeRow = s->addRow(new QWidget, "pnlBCType", QStringLiteral("条码类型"));
    auto* typeLayout = new QHBoxLayout(typeRow);
    typeLayout->setContentsMargins(0, 0, 0, 0);
    auto* type = new QLineEdit(typeRow);
    type->setObjectName(QStringLiteral("edtBCType"));
    type->setMinimumWidth(160);
    auto* pickType = new QPushButton(QStringLiteral("..."), typeRow);
    pickType->setObjectName(QStringLiteral("btnBCType"));
    pickType->setFixedWidth(40);
    typeLayout->addWidget(type);
    typeLayout->addWidget(pickType);
    // The type is chosen with the picker, which sets it on the item at once; never typed.
    s->fields().custom(
        [type](const TemplateItem& v) { type->setText(ShownBarcodeCaption(BarcodeTypeCaption(v.barcodeType))); }, {});
    s->integerRow("edtBCHeight", QStringLiteral("条码高度(像素)"), &TemplateItem::barcodeHeightPx,
                  limits::kBarcodeHeightPx);
    s->integerRow("edtBCLineW", QStringLiteral("条码线宽大小(像素)"), &TemplateItem::barcodeLineWidth,
                  limits::kBarcodeLineWidth);
    // Both directions between code and list position are given. Each must undo the other, or a
    // value shown and read back untouched would come out changed.
    s->listRow("cboBCRotate", QStringLiteral("条码旋转角度"), &TemplateItem::barcodeRotation, FillRotateList,
               RotationToIndex, IndexToRotation);
    s->listRow("cboBCCheck", QStringLiteral("是否使用校检"), &TemplateItem::barcodeChecksum, FillChecksumList,
               ChecksumToIndex, IndexToChecksum);
    s->colorRow("cbBCColor", QStringLiteral("条码颜色"), &TemplateItem::barcodeColor);
    s->colorRow("cbBCBack", QStringLiteral("背景颜色"), &TemplateItem::barcodeBackColor, clWhite);
    s->wideTextRow("edtBCContent", QStringLiteral("条码内容"), &TemplateItem::barcodeContent, Trim::Trimmed);
    s->noteRow("lblBCSize");
    s->addUpdateButton("btnUpdateBarcode");
    // Read-only stops typing, while setText still changes the caption and the text can be
    // selected.
    type->setReadOnly(true);
}

struct SheetRow
{
    const char* name;
    const char* caption;
    // A plain function pointer: the lambdas in the table convert to it because they capture
    // nothing.
    void (*build)(PropertySheet*);
};

// In the order of the kinds.
const std::array<SheetRow, kItemKindCount> kSheets{{
    {"tsRect", "矩形标签", [](PropertySheet* s) { BuildBox(s, false); }},
    {"tsCircle", "圆形标签", [](PropertySheet* s) { BuildBox(s, true); }},
    {"tsVLine", "竖线标签", [](PropertySheet* s) { BuildLine(s, true); }},
    {"tsHLine", "横线标签", [](PropertySheet* s) { BuildLine(s, false); }},
    {"tsText", "文字标签", BuildText},
    {"tsImage", "图片标签", BuildImage},
    {"tsQR", "二维码标签", BuildQRCode},
    {"tsBarcode", "条码标签", BuildBarcode},
}};

}   // namespace

PropertySheet* BuildPropertySheet(QTabWidget* tabs, TQvItemKind kind)
{
    // kind is the index as it stands, so it must lie from 0 to kItemKindCount - 1.
    const SheetRow& row = kSheets[kind];
    auto* sheet = new PropertySheet(tabs, kind, row.name, QString::fromUtf8(row.caption));
    // The rows must be complete on return, since PropertySheets then searches the sheet for its
    // fields and connects them.
    row.build(sheet);
    return sheet;
}
