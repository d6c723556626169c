/*
 * Runs the tabs under the page: builds a sheet for each item kind, shows the selected item's
 * values in its sheet and sends what was typed back to the model. A finished edit goes through
 * commit, which compares the sheet with the item and calls apply only when they differ; the update
 * button calls apply directly. m_filling and m_applying mark the times when fields or model change
 * from here, so that signals raised meanwhile start no second edit. Special fields are found by
 * object name, which must match the names the builders give.
 */
#include "designer/gui/PropertySheets.h"

#include "designer/core/BarcodeTypes.h"
#include "designer/core/Conversions.h"
#include "designer/core/PictureFiles.h"
#include "designer/gui/Languages.h"
#include "designer/gui/ListFillers.h"
#include "designer/gui/MessageBoxes.h"
#include "designer/gui/PageView.h"
#include "designer/gui/PropertySheet.h"
#include "designer/gui/RefusalMessages.h"
#include "designer/gui/SheetBuilders.h"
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
#include <QVBoxLayout>

PropertySheets::PropertySheets(DesignModel& model, const PageView& view, QWidget* parent)
    : QObject(parent)
    , m_model(model)
    , m_view(view)
{
    m_tabs = new QTabWidget(parent);
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    m_tabs->setFixedHeight(300);

    m_defaultSheet = new QWidget(m_tabs);
    m_defaultSheet->setObjectName(QStringLiteral("tsDefault"));
    auto* pleaseSelect = new QLabel(QStringLiteral("请选择或添加标签！"), m_defaultSheet);
    pleaseSelect->setObjectName(QStringLiteral("lblPleaseSelect"));
    // The page itself: its size, and the way to change it, where a new design starts.
    m_pageSize = new QLabel(m_defaultSheet);
    m_pageSize->setObjectName(QStringLiteral("lblPageSize"));
    auto* changePage = new QPushButton(QStringLiteral("Change Page Size…"), m_defaultSheet);
    changePage->setObjectName(QStringLiteral("btnPageSize"));
    connect(changePage, &QPushButton::clicked, this, &PropertySheets::pageSetupClicked);
    auto* pageRow = new QHBoxLayout;
    pageRow->addWidget(m_pageSize);
    pageRow->addWidget(changePage);
    pageRow->addStretch(1);
    auto* defaultLayout = new QVBoxLayout(m_defaultSheet);
    defaultLayout->setContentsMargins(24, 24, 24, 24);
    defaultLayout->addWidget(pleaseSelect);
    defaultLayout->addLayout(pageRow);
    defaultLayout->addStretch(1);
    connect(&m_model, &DesignModel::headerChanged, this, &PropertySheets::showPageSize);
    showPageSize();
    m_tabs->addTab(m_defaultSheet, QStringLiteral("默认页"));

    // The index doubles as the item kind, so the kinds must run from 0 without gaps; m_sheets is
    // later read with a kind as its index.
    for (int kind = 0; kind < kItemKindCount; ++kind) {
        PropertySheet* sheet = BuildPropertySheet(m_tabs, TQvItemKind(kind));
        m_sheets[kind] = sheet;
        connect(sheet, &PropertySheet::updateClicked, this, [this] {
            if (!m_filling)
                apply();
        });
        // findChild gives null on a sheet without such a field, so the same wiring runs for each
        // kind. This slot is connected before watchFields adds commit to the same click: Qt calls
        // slots in connection order, so the size fields are set first and commit then compares the
        // finished values.
        if (auto* natural = sheet->findChild<QCheckBox*>(QStringLiteral("chkImageOriginal")))
            connect(natural, &QCheckBox::clicked, this, &PropertySheets::chkImageOriginalClick);
        if (auto* pickType = sheet->findChild<QPushButton*>(QStringLiteral("btnBCType")))
            connect(pickType, &QPushButton::clicked, this, &PropertySheets::btnBCTypeClick);
        for (const char* name : {"lblQRSize", "lblBCSize"})
            if (auto* note = sheet->findChild<QLabel*>(QLatin1String(name)))
                watchSymbolSize(sheet, note);
        watchFields(sheet);
    }
    connect(&m_model, &DesignModel::selectionChanged, this, &PropertySheets::enableSelected);
    showDefault();
    enableSelected();
}

void PropertySheets::watchSymbolSize(PropertySheet* sheet, QLabel* note)
{
    // typedValues needs the item's own values as its base, so the note is blank while nothing or
    // another kind is selected.
    const auto show = [this, sheet, note] {
        const DesignItem* item = m_model.item(m_model.selectedId());
        note->setText(item && item->values.kind == sheet->kind() ? SymbolSizeText(sheet->typedValues(item->values))
                                                                 : QString());
    };
    m_symbolSizeShows.push_back(show);
    // As typed, before it is applied: the size is what helps choose the module size.
    for (QLineEdit* edit : sheet->findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textChanged, this, show);
    for (QComboBox* list : sheet->findChildren<QComboBox*>())
        connect(list, &QComboBox::currentIndexChanged, this, show);
}

void PropertySheets::watchFields(PropertySheet* sheet)
{
    // Lists as wide as the sheet allows rather than as their longest entry (font names).
    for (QComboBox* list : sheet->findChildren<QComboBox*>()) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(6);
    }
    // Typing applies on Enter and when the field is left; lists and boxes as they are changed.
    const auto commitTyping = [this] { commit(); };
    if (QLineEdit* name = sheet->nameEdit())
        connect(name, &QLineEdit::editingFinished, this, commitTyping);
    for (QLineEdit* edit : sheet->fields().edits())
        connect(edit, &QLineEdit::editingFinished, this, commitTyping);
    for (QComboBox* list : sheet->findChildren<QComboBox*>()) {
        // activated reports a choice made in the list; text typed into an editable list is caught
        // through its inner editor, and lineEdit is null for the others.
        connect(list, &QComboBox::activated, this, commitTyping);
        if (QLineEdit* typed = list->lineEdit())
            connect(typed, &QLineEdit::editingFinished, this, commitTyping);
    }
    // clicked comes from the user, not from setChecked, so filling a sheet raises no commit here.
    for (QCheckBox* box : sheet->findChildren<QCheckBox*>())
        connect(box, &QCheckBox::clicked, this, commitTyping);
}

void PropertySheets::fill(int id)
{
    const DesignItem* item = m_model.item(id);
    if (!item)
        return;
    // Raised before the tab changes: a field that loses the focus then emits editingFinished, and
    // commit must not take the half-filled sheet for typing.
    m_filling = true;
    const auto reset = qScopeGuard([this] { m_filling = false; });
    PropertySheet* s = m_sheets[item->values.kind];
    m_tabs->setCurrentWidget(s);
    s->fill(item->name, item->values);
}

void PropertySheets::showDefault()
{
    m_tabs->setCurrentWidget(m_defaultSheet);
}

void PropertySheets::enableSelected()
{
    // Only the sheet of the selected item's kind can be edited; the others would only refuse.
    const DesignItem* item = m_model.item(m_model.selectedId());
    for (PropertySheet* sheet : m_sheets)
        m_tabs->setTabEnabled(m_tabs->indexOf(sheet), item && item->values.kind == sheet->kind());
}

bool PropertySheets::commit()
{
    if (busy())
        return true;
    const DesignItem* item = m_model.item(m_model.selectedId());
    if (!item || m_tabs->currentWidget() != m_sheets[item->values.kind])
        return true;
    const PropertySheet* s = m_sheets[item->values.kind];
    // Checked before the comparison: a field in error is not applied, so its bad text could pass
    // for an unchanged value and be lost.
    if (!s->fields().check())
        return false;
    // Leaving a field commits even when nothing was typed; equal values end here without an edit
    // in the model.
    if (s->typedName() == item->name && s->typedValues(item->values) == item->values)
        return true;
    return apply();
}

bool PropertySheets::apply()
{
    QWidget* window = m_tabs->window();
    const DesignItem* item = m_model.item(m_model.selectedId());
    if (!item) {
        MessageBoxes::information(window, QStringLiteral("请先在报表上选中一个标签。"));
        return false;
    }
    const PropertySheet* s = m_sheets[item->values.kind];
    if (m_tabs->currentWidget() != s) {
        MessageBoxes::warning(window, QStringLiteral("当前属性页与选中的标签类型不一致。"));
        return false;
    }
    if (!s->fields().check())
        return false;   // each field in error says why
    // From here to the return busy is true, so a commit raised by the update or by a dialog
    // returns at once instead of applying again.
    m_applying = true;
    const auto done = qScopeGuard([this] { m_applying = false; });
    const int id = item->id;
    const QString name = s->typedName();
    TemplateItem typed = s->typedValues(item->values);
    DesignModel::EditResult result = m_model.updateFromPage(id, name, typed);
    // A refused text gets one second try. If the person agrees, the look-alikes go into the local
    // copy, which is searched again; if a refused character is left, the replacements are dropped
    // and the fields keep what was typed.
    if (result == DesignModel::EditResult::TextRefused) {
        const std::optional<RefusedCharacter> refused = FindRefusedCharacter(typed);
        if (!refused || !OfferLookAlikes(window, *refused))
            return false;
        typed = WithLookAlikes(typed);
        if (const std::optional<RefusedCharacter> left = FindRefusedCharacter(typed)) {
            OfferLookAlikes(window, *left);   // a line break: only explained
            return false;
        }
        result = m_model.updateFromPage(id, name, typed);
        if (result == DesignModel::EditResult::Done) {
            // fill raises m_filling in its turn, so m_applying is dropped first; the guard
            // clearing it again on return does no harm.
            m_applying = false;
            fill(id);   // the look-alikes in the fields
        }
    }
    return reportEditResult(result);
}

bool PropertySheets::reportEditResult(DesignModel::EditResult result)
{
    QWidget* window = m_tabs->window();
    switch (result) {
    case DesignModel::EditResult::Done:
        return true;
    case DesignModel::EditResult::InvalidName:
        MessageBoxes::warning(window, QStringLiteral("标签名称仅允许英文+数字，且必须以英文字母开头。"));
        return false;
    case DesignModel::EditResult::NameTaken:
        MessageBoxes::warning(window, QStringLiteral("标签名称已存在，请更换名称。"));
        return false;
    case DesignModel::EditResult::BarcodeContentRefused:
        MessageBoxes::warning(window, QStringLiteral("条码内容不符合当前条码类型要求。"));
        return false;
    case DesignModel::EditResult::TextRefused:
        return false;   // apply has named the character
    }
    // Reached only by a value outside the cases above, which counts as refused.
    return false;
}

void PropertySheets::retranslate()
{
    showPageSize();
    // Fields show values, which the switch leaves alone; the barcode type is a caption.
    const DesignItem* item = m_model.item(m_model.selectedId());
    if (item && item->values.kind == ikBarcode)
        showBarcodeType(item->values.barcodeType);
    // A code no entry shows is told in the list's words, which have just changed.
    if (item && item->values.kind == ikText) {
        const auto describe = [this](const char* name, const QString& code, ItemFieldBindings::CodeMeaning meaning) {
            auto* list = m_sheets[ikText]->findChild<QComboBox*>(QLatin1String(name));
            if (list->currentIndex() < 0)
                list->setPlaceholderText(meaning(list, code));
        };
        describe("cboTextStyle", item->values.styleCode, StyleCodeMeaning);
        describe("cboTextAlign", QString::number(item->values.alignCode), AlignCodeMeaning);
    }
    for (const auto& show : m_symbolSizeShows)
        show();
}

void PropertySheets::showPageSize()
{
    const TemplateHeader& page = m_model.header();
    // The comma belongs to the paper name, so for a custom size both go and the measurements
    // follow the first word directly.
    const QString paper =
        page.paperSize == kPaperCustom ? QString() : PaperSizeName(page.paperSize) + QStringLiteral(", ");
    m_pageSize->setText(Languages::tx("Page: %1%2 × %3 mm, %4")
                            .arg(paper, FormatMm(page.widthMm), FormatMm(page.lengthMm),
                                 Languages::tx(page.landscape ? "Landscape" : "Portrait")));
}

void PropertySheets::showBarcodeType(int type)
{
    // The field sits inside a panel, which findChild searches too. Its name must stay as the
    // barcode builder gives it, since the result is used directly.
    m_sheets[ikBarcode]
        ->findChild<QLineEdit*>(QStringLiteral("edtBCType"))
        ->setText(ShownBarcodeCaption(BarcodeTypeCaption(type)));
}

// Ticked, the size becomes 0 by 0 and both fields are locked. Cleared, a real size is sought from
// the widget, then from the picture file, and last from a fixed default.
void PropertySheets::chkImageOriginalClick()
{
    if (m_filling)
        return;
    PropertySheet* sheet = m_sheets[ikImage];
    const auto edit = [sheet](const char* name) { return sheet->findChild<QLineEdit*>(QLatin1String(name)); };
    QLineEdit* width = edit("edtImageWidth");
    QLineEdit* height = edit("edtImageHeight");
    const bool ticked = sheet->findChild<QCheckBox*>(QStringLiteral("chkImageOriginal"))->isChecked();
    width->setEnabled(!ticked);
    height->setEnabled(!ticked);
    const DesignItem* item = m_model.item(m_model.selectedId());
    auto* image = item && item->values.kind == ikImage ? qobject_cast<TQvImage*>(m_view.itemWidget(item->id)) : nullptr;
    if (ticked) {
        width->setText(QStringLiteral("0"));
        height->setText(QStringLiteral("0"));
        if (image)
            m_model.setPictureSize(item->id, true, 0, 0);
        return;
    }
    // With no picture widget to measure, the default goes into the fields alone; the model is left
    // to the commit that follows the click.
    if (!image) {
        width->setText(QStringLiteral("22"));
        height->setText(QStringLiteral("7"));
        return;
    }
    // The natural size the picture shows becomes its box.
    double w = 0, h = 0;
    // A widget that sizes itself already has the natural size in mm; otherwise it is worked out
    // from the picture's pixels, provided neither side is 0.
    if (image->autoSize()) {
        w = image->widthMm();
        h = image->heightMm();
    } else if (image->picture().width() > 0 && image->picture().height() > 0) {
        w = ScreenPxToMm(image->picture().width());
        h = ScreenPxToMm(image->picture().height());
    }
    // Written as a negated test so that NaN fails it too, as do 0 and negative sizes.
    if (!(w > 0) || !(h > 0))
        ImageSizeMm(edit("edtImageUrl")->text().trimmed(), SafeFileName(item->name), &w, &h);
    // One missing side replaces both: 30 by 0 becomes 22 by 7, not 30 by 7.
    if (!(w > 0) || !(h > 0)) {
        w = 22;
        h = 7;
    }
    width->setText(FormatMm(w));
    height->setText(FormatMm(h));
    m_model.setPictureSize(item->id, false, w, h);
}

void PropertySheets::btnBCTypeClick()
{
    // Typed content is applied first, so that the new type is judged against what the sheet shows;
    // a field in error keeps the picker from opening. The item is looked up only after this, as
    // the commit may change the model.
    if (!commit())
        return;
    const DesignItem* item = m_model.item(m_model.selectedId());
    int type = item ? item->values.barcodeType : kDefaultBarcodeType;
    TdlgBarcodeType picker(m_tabs->window());
    if (!picker.Execute(type))
        return;
    // Without an item the model is skipped and only the caption changes.
    if (item && !reportEditResult(m_model.setBarcodeType(item->id, type)))
        return;   // the content does not suit the type: the type stays
    showBarcodeType(type);
}
