/*
 * Holds a design as a page header, a list of items and a separate stack of item ids, and signals
 * each change to its views. Every item has its id in both m_items and m_stack, and several methods
 * rely on that without checking. Edits open an EditGroup, which may nest, and edited goes out when
 * the outermost one closes. Values pass through Normalized when items are added, resized or
 * updated from a page, so export and views see the same fields. Import runs through setHeader and
 * addItem like any other edit, while restore replaces everything without counting as one.
 */
#include "designer/core/DesignModel.h"

#include "designer/core/Conversions.h"
#include "designer/core/RefusedCharacters.h"
#include "designer/core/ServiceReading.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The values an item holds once the rules that tie its fields together are applied; the
// export writes them and the sheets show them.
TemplateItem Normalized(TemplateItem v)
{
    // Sizes are tested as !(x > 0), so NaN counts as no size, just like zero and negative values.
    switch (v.kind) {
    case ikVLine:
    case ikHLine:
        v.penWidth = 1;   // a line is drawn one pixel wide; its record has no pen width
        break;
    case ikText:
        // A fixed text of 30 by 0 keeps its open height; one of 0 by 0 becomes 40 by 8.
        if (v.fixWidth) {
            // A side left at 0 is as long as the text needs, as the service prints it; a box
            // fixed with neither side gets one to start from.
            if (!(v.widthMm > 0) && !(v.heightMm > 0)) {
                v.widthMm = 40;
                v.heightMm = 8;
            }
        } else {
            v.widthMm = v.heightMm = 0;   // the text sizes itself
        }
        if (v.transparent)
            v.backColor = clWhite;
        break;
    case ikImage:
        // A picture needs both sides: 22 by 0 falls back to its natural size, and the next step
        // then clears both.
        if (!(v.widthMm > 0 && v.heightMm > 0))
            v.naturalSize = true;
        if (v.naturalSize)
            v.widthMm = v.heightMm = 0;
        break;
    default:
        break;
    }
    return v;
}

// The export writes shapes first, then texts, then pictures and symbols.
int ExportGroup(TQvItemKind kind)
{
    switch (kind) {
    case ikRect:
    case ikCircle:
    case ikVLine:
    case ikHLine:
        return 0;
    case ikText:
        return 1;
    default:
        return 2;
    }
}

}   // namespace

DesignModel::DesignModel(QObject* parent) : QObject(parent)
{}

// Rows are matched by kind, not by index, so their order need not follow the enum. These are raw
// starting values; Normalized is applied only once they reach addItem.
TemplateItem DesignModel::newItemValues(TQvItemKind kind)
{
    struct StartRow
    {
        TQvItemKind kind;
        double leftMm, topMm, widthMm, heightMm;
    };
    static constexpr std::array<StartRow, kItemKindCount> kStart{{
        {ikRect, 20, 10, 40, 10},
        {ikCircle, 20, 20, 20, 20},
        {ikVLine, 10, 10, 2, 30},
        {ikHLine, 10, 10, 30, 2},
        {ikText, 10, 10, 0, 0},
        {ikImage, 20, 12, 22, 7},
        {ikQRCode, 10, 10, 0, 0},
        {ikBarcode, 10, 10, 0, 0},
    }};
    TemplateItem v;
    for (const StartRow& row : kStart) {
        if (row.kind == kind) {
            v.kind = kind;
            v.leftMm = row.leftMm, v.topMm = row.topMm, v.widthMm = row.widthMm, v.heightMm = row.heightMm;
        }
    }
    v.fontName = kDefaultFontName;
    v.naturalSize = false;   // the picture dialog opens with the box above
    return v;
}

void DesignModel::setHeader(const TemplateHeader& header)
{
    const EditGroup group(*this);
    m_header = header;
    // For a named paper the caller's width and length are overwritten; only a custom paper keeps
    // them.
    if (header.paperSize != kPaperCustom) {
        const QSizeF size = PaperSizeMm(header.paperSize);
        m_header.widthMm = size.width();
        m_header.lengthMm = size.height();
    }
    emit headerChanged();
}

void DesignModel::setPrintAlias(const QString& alias)
{
    const EditGroup group(*this);
    m_header.printAlias = alias;
    emit headerChanged();
}

// Null for an unknown id, and for 0, as ids start at 1. The pointer goes into m_items, so adding
// or removing items or restoring a state can leave it dangling.
const DesignItem* DesignModel::item(int id) const
{
    for (const DesignItem& entry : m_items)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

DesignItem* DesignModel::find(int id)
{
    return const_cast<DesignItem*>(std::as_const(*this).item(id));
}

// The item is in both lists before itemAdded goes out, so a receiver can look it up and find its
// place in the stack.
int DesignModel::addItem(const TemplateItem& values)
{
    const EditGroup group(*this);
    DesignItem entry;
    entry.id = ++m_lastId;
    entry.name = uniqueName(values.kind);
    entry.values = Normalized(values);
    m_items.push_back(entry);
    m_stack.push_back(entry.id);
    emit itemAdded(entry.id);
    return entry.id;
}

void DesignModel::removeItem(int id)
{
    const auto at = std::find_if(m_items.begin(), m_items.end(), [id](const DesignItem& e) { return e.id == id; });
    if (at == m_items.end())
        return;
    const EditGroup group(*this);
    // Deselected while the item still exists, so a receiver of selectionChanged can still look up
    // the previous one; itemRemoved comes when it is gone.
    if (m_selectedId == id)
        select(0);
    m_items.erase(at);
    m_stack.erase(std::find(m_stack.begin(), m_stack.end(), id));
    emit itemRemoved(id);
}

// The outer group makes all removals one edit. Deselecting first gives at most one
// selectionChanged, whichever item was selected.
void DesignModel::clear()
{
    const EditGroup group(*this);
    select(0);
    while (!m_items.empty())
        removeItem(m_items.back().id);
}

void DesignModel::moveItem(int id, double leftMm, double topMm)
{
    DesignItem* entry = find(id);
    if (!entry)
        return;
    const EditGroup group(*this);
    entry->values.leftMm = leftMm;
    entry->values.topMm = topMm;
    emit itemChanged(id, Change::Position);
}

// The offsets come top first, while moveItem takes left first. The moves nest in this group, so a
// nudge of the whole design is one undo step.
void DesignModel::moveAll(double topOffsetMm, double leftOffsetMm)
{
    const EditGroup group(*this);
    for (const int id : m_stack) {
        const TemplateItem& v = find(id)->values;
        moveItem(id, v.leftMm + leftOffsetMm, v.topMm + topOffsetMm);
    }
}

void DesignModel::setPictureSize(int id, bool naturalSize, double widthMm, double heightMm)
{
    DesignItem* entry = find(id);
    if (!entry)
        return;
    const EditGroup group(*this);
    TemplateItem v = entry->values;
    v.naturalSize = naturalSize;
    v.widthMm = widthMm;
    v.heightMm = heightMm;
    // Normalized clears the box of a natural picture, and turns an empty box into natural size.
    entry->values = Normalized(v);
    emit itemChanged(id, Change::PictureSize);
}

DesignModel::EditResult DesignModel::setBarcodeType(int id, int type)
{
    DesignItem* entry = find(id);
    if (!entry)
        return EditResult::Done;
    // Checked before a group is opened, so a refusal emits neither itemChanged nor edited. "ABC"
    // stays with its old type when the new one takes digits only.
    if (!CheckBarcodeContent(type, entry->values.barcodeContent))
        return EditResult::BarcodeContentRefused;
    const EditGroup group(*this);
    entry->values.barcodeType = type;
    emit itemChanged(id, Change::BarcodeType);
    return EditResult::Done;
}

DesignModel::EditResult DesignModel::updateFromPage(int id, const QString& name, const TemplateItem& values)
{
    if (!find(id))
        return EditResult::Done;
    // Opened before the rename so that name and values make one edit. It also closes on a refusal,
    // so edited goes out even then, which reports a rename that was kept.
    const EditGroup group(*this);
    const EditResult renamed = rename(id, name);
    if (renamed != EditResult::Done)
        return renamed;
    // Looked up again because rename emits a signal, and a receiver that adds items could move the
    // vector's contents.
    DesignItem* entry = find(id);
    TemplateItem v = values;
    // The caller's kind is ignored; the checks and Normalized below must work with the item's real
    // one.
    v.kind = entry->values.kind;
    if (v.kind == ikBarcode && !CheckBarcodeContent(v.barcodeType, v.barcodeContent))
        return EditResult::BarcodeContentRefused;
    if (FindRefusedCharacter(v))
        return EditResult::TextRefused;
    entry->values = Normalized(v);
    emit itemChanged(id, Change::Values);
    return EditResult::Done;
}

DesignModel::EditResult DesignModel::rename(int id, const QString& name)
{
    DesignItem* entry = find(id);
    if (!entry)
        return EditResult::Done;
    if (!IsValidItemName(name))
        return EditResult::InvalidName;
    // The item itself is left out, so changing only the case of its name, "Box1" to "box1", is
    // allowed and counts as an edit.
    if (isNameInUse(name, id))
        return EditResult::NameTaken;
    if (entry->name == name)
        return EditResult::Done;
    const EditGroup group(*this);
    entry->name = name;
    emit itemChanged(id, Change::Name);
    return EditResult::Done;
}

bool DesignModel::isNameInUse(const QString& name, int exceptId) const
{
    for (const DesignItem& entry : m_items)
        if (entry.id != exceptId && entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    // An empty std::function throws when called, so it is tested first. Reserved names are refused
    // whatever exceptId is.
    return m_isReserved && m_isReserved(name);
}

// Takes the lowest free number: with 1 and 3 in use it gives 2, so the name of a removed item can
// return. The loop ends only at a free name, so the reserved-name test must not claim every
// number.
QString DesignModel::uniqueName(TQvItemKind kind) const
{
    const QString base = ItemKindName(kind);
    for (int n = 1;; ++n) {
        const QString candidate = base + QString::number(n);
        if (!isNameInUse(candidate))
            return candidate;
    }
}

// Applies to names given from now on; items already named are not checked again.
void DesignModel::setReservedNames(std::function<bool(const QString&)> isReserved)
{
    m_isReserved = std::move(isReserved);
}

// An unknown id deselects. The new id is stored before the signal, so selectedId() already agrees
// with it, and selecting the current item again emits nothing.
void DesignModel::select(int id)
{
    if (id != 0 && !find(id))
        id = 0;
    if (id == m_selectedId)
        return;
    const int previous = m_selectedId;
    m_selectedId = id;
    emit selectionChanged(previous, id);
}

void DesignModel::bringToFront(int id)
{
    restack(id, true);
}

void DesignModel::sendToBack(int id)
{
    restack(id, false);
}

void DesignModel::restack(int id, bool toFront)
{
    const auto at = std::find(m_stack.begin(), m_stack.end(), id);
    if (at == m_stack.end() || (toFront ? isAtFront(id) : isAtBack(id)))
        return;
    const EditGroup group(*this);
    m_stack.erase(at);
    // The end is asked for after the erase, which invalidates earlier iterators. With a stack of
    // 1, 2, 3, bringing 1 to the front gives 2, 3, 1.
    m_stack.insert(toFront ? m_stack.end() : m_stack.begin(), id);
    emit stackingChanged();
}

QString DesignModel::exportText() const
{
    QStringList lines{FormatHeaderRecord(m_header)};
    // One pass per group keeps the stacking order inside each. A stack of text 5, rectangle 6,
    // picture 7, circle 8 is written as 6, 8, 5, 7, and importing that text stacks the items in
    // this new order.
    for (int group = 0; group < 3; ++group) {
        for (const int id : m_stack) {
            const TemplateItem& v = item(id)->values;
            if (ExportGroup(v.kind) == group)
                lines << FormatItemRecord(v);
        }
    }
    return JoinTemplateLines(lines);
}

// Adds to the design as it stands, and the last of several header lines wins. One group spans the
// whole import, so it can be undone in one step.
DesignModel::ImportSummary DesignModel::importText(const QString& text)
{
    const EditGroup group(*this);
    ImportSummary summary;
    QStringList records;
    // The cut at "&" comes before the fields are read, so no field value can contain that
    // character.
    for (const QString& rawLine : SplitTemplateText(text))
        records << rawLine.split(u'&');
    for (const QString& record : std::as_const(records)) {
        const QString line = TrimBlanksAndSpaces(record);
        if (line.isEmpty())
            continue;
        const QStringList fields = SplitTemplateLine(line);
        TemplateItem values;
        if (IsHeaderLine(fields)) {
            setHeader(ParseHeaderFields(fields));
            if (!ServiceReadsAlike(line, FormatHeaderRecord(m_header)))
                summary.changedLines << line;
        } else if (ParseItemFields(fields, &values)) {
            const int id = addItem(values);
            ++summary.created;
            // Compares with the stored values, not the parsed ones, since addItem may have
            // normalized them. A changed line still counts as created.
            if (!ServiceReadsAlike(line, FormatItemRecord(item(id)->values)))
                summary.changedLines << line;
        } else {
            ++summary.skipped;
            summary.skippedLines << line;
        }
    }
    return summary;
}

DesignModel::EditGroup::~EditGroup()
{
    // The depth drops before the signal, so isEditing() is already false for receivers. A moveItem
    // inside a drag's group goes from 1 to 2 and back to 1, and only the drag's end emits.
    if (--m_model.m_editDepth == 0)
        emit m_model.edited();
}

DesignModel::State DesignModel::state() const
{
    // The selection is left out, so undo neither brings it back nor takes a step for it.
    return State{m_header, m_items, m_stack};
}

void DesignModel::restore(const State& state)
{
    // Widgets of items in both states are kept and shown again; only the others come and go.
    const std::vector<DesignItem> before = std::exchange(m_items, state.items);
    // Items and stack are both replaced before the first signal, so receivers never look up an old
    // item in a new design.
    m_stack = state.stack;
    const int selected = m_selectedId;
    if (selected != 0 && !item(selected)) {
        m_selectedId = 0;
        emit selectionChanged(selected, 0);
    }
    for (const DesignItem& old : before) {
        const DesignItem* now = item(old.id);
        // An id that now has another kind counts as removed here and is added again by the loop
        // below, since its widget cannot be reused.
        if (!now || now->values.kind != old.values.kind) {
            emit itemRemoved(old.id);
        } else if (!(*now == old)) {
            emit itemChanged(old.id, Change::Name);
            emit itemChanged(old.id, Change::Values);
        }
    }
    for (const DesignItem& now : m_items) {
        // Only ever raised: when item 5 is added and undone, the next item gets 6, so a state kept
        // for redo cannot clash with it.
        m_lastId = std::max(m_lastId, now.id);
        const auto was =
            std::find_if(before.begin(), before.end(), [&now](const DesignItem& e) { return e.id == now.id; });
        if (was == before.end() || was->values.kind != now.values.kind)
            emit itemAdded(now.id);
    }
    // Sent every time, because the itemAdded signals follow the order of m_items and not the
    // stacking order.
    emit stackingChanged();
    if (!(m_header == state.header)) {
        m_header = state.header;
        emit headerChanged();
    }
}
