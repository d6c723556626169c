#pragma once

// The design without windows: the page header, the items with their names, the selection and
// the stacking order. The window, the item widgets, the add dialogs and the property sheets
// read and write it; its signals tell the window what to show again.

#include "designer/core/TemplateRecords.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// One item of the design. The id names it for its whole life and is never given again.
struct DesignItem
{
    int id = 0;
    QString name;
    TemplateItem values;

    friend bool operator==(const DesignItem&, const DesignItem&) = default;
};

class DesignModel : public QObject
{
    Q_OBJECT
public:
    // What changed in an item, so that its widget redoes only that: a move never fetches a picture.
    enum class Change {
        Position,      // left and top: the widget moves
        Name,          // the widget takes the new name
        PictureSize,   // a picture's natural size or box: the widget resizes, keeping its picture
        BarcodeType,   // the type alone: the preview follows on the next update from the sheet
        Values,        // everything from a property sheet: the widget shows the item again
    };
    Q_ENUM(Change)

    enum class EditResult { Done, InvalidName, NameTaken, BarcodeContentRefused, TextRefused };
    Q_ENUM(EditResult)

    struct ImportSummary
    {
        int created = 0;
        int skipped = 0;
        QStringList skippedLines;   // as they were read, trimmed
        // Lines the design holds other than the service reads them (a value the designer cannot
        // keep): its export would print them differently. As they were read, trimmed.
        QStringList changedLines;
    };
    // The sentence that counts the changed lines of an import, with %1 for their number.
    static const char* changedLinesText() { return "改动 %1 行：设计器无法保留其中的值，打印会与原文不同。"; }

    // Everything undo brings back: the page, the items with their names and the stacking order.
    struct State
    {
        TemplateHeader header;
        std::vector<DesignItem> items;
        std::vector<int> stack;

        friend bool operator==(const State&, const State&) = default;
    };

    // Edits made while a group is open end as one edit: a drag, an import.
    class EditGroup
    {
    public:
        explicit EditGroup(DesignModel& model) : m_model(model) { ++m_model.m_editDepth; }
        ~EditGroup();
        EditGroup(const EditGroup&) = delete;
        EditGroup& operator=(const EditGroup&) = delete;

    private:
        DesignModel& m_model;
    };

    explicit DesignModel(QObject* parent = nullptr);

    // What an add dialog opens with for a new item of that kind.
    static TemplateItem newItemValues(TQvItemKind kind);

    // The page. A named paper brings its own width and length.
    const TemplateHeader& header() const { return m_header; }
    void setHeader(const TemplateHeader& header);
    void setPrintAlias(const QString& alias);

    // Items in the order they were added.
    const std::vector<DesignItem>& items() const { return m_items; }
    const DesignItem* item(int id) const;
    // Item ids from the bottom of the page to the top, the order they print in: added items go
    // on top; only bringToFront and sendToBack change it.
    const std::vector<int>& stackingOrder() const { return m_stack; }

    // Adds the item on top under the next free name of its kind ("Rectangle1", ...); not selected.
    int addItem(const TemplateItem& values);
    // The selection goes with a removed item.
    void removeItem(int id);
    // Removes every item; the page stays as it is.
    void clear();
    void moveItem(int id, double leftMm, double topMm);
    // Moves every item by the same offsets: the nudge buttons.
    void moveAll(double topOffsetMm, double leftOffsetMm);
    // A picture's size: natural, or stretched to the box (which must not be empty).
    void setPictureSize(int id, bool naturalSize, double widthMm, double heightMm);
    // Refused, the type staying, when the item's content does not suit the new type.
    EditResult setBarcodeType(int id, int type);

    // The name first, refused when it breaks the rule or is taken; then a barcode's content,
    // refused when its type does not allow it or when a text holds a character the job text
    // cannot carry (the new name stays); then every value. The kind and the item's place in the
    // stacking order never change.
    EditResult updateFromPage(int id, const QString& name, const TemplateItem& values);
    // A name is a letter, then letters, digits and underscores, and no other item has it, nor is
    // it reserved, in any case.
    EditResult rename(int id, const QString& name);

    bool isNameInUse(const QString& name, int exceptId = 0) const;
    QString uniqueName(TQvItemKind kind) const;
    // Names the items may not take besides each other's (the window's own controls).
    void setReservedNames(std::function<bool(const QString&)> isReserved);

    // 0 when nothing is selected. Selecting is no edit: the order the items print in stays.
    int selectedId() const { return m_selectedId; }
    void select(int id);
    // The item to the top or the bottom of the stacking order, an edit of its own; nothing
    // when it is there already.
    void bringToFront(int id);
    void sendToBack(int id);
    bool isAtFront(int id) const { return !m_stack.empty() && m_stack.back() == id; }
    bool isAtBack(int id) const { return !m_stack.empty() && m_stack.front() == id; }

    // The header, then shapes, texts, pictures and symbols, each group in stacking order.
    QString exportText() const;
    // Header lines replace the page; item lines add items. Blank lines count as neither. Lines
    // are cut at "&" too, so the single line a page sends reads as its records.
    ImportSummary importText(const QString& text);

    State state() const;
    // Shows the state as the design, without counting as an edit; the selection stays when
    // its item is still there. Ids are never given again, whatever the state held.
    void restore(const State& state);
    // An empty design on the default page.
    void newDesign() { restore(State{}); }
    bool isEditing() const { return m_editDepth > 0; }

signals:
    void headerChanged();
    void itemAdded(int id);
    void itemRemoved(int id);
    void itemChanged(int id, DesignModel::Change change);
    // The stacking order is another: the view puts its widgets in that order.
    void stackingChanged();
    void selectionChanged(int previousId, int currentId);
    // After every edit (a group of edits counts once); selecting an item is no edit.
    void edited();

private:
    DesignItem* find(int id);
    void restack(int id, bool toFront);

    TemplateHeader m_header;
    std::vector<DesignItem> m_items;
    std::vector<int> m_stack;
    int m_selectedId = 0;
    int m_lastId = 0;
    std::function<bool(const QString&)> m_isReserved;
    int m_editDepth = 0;
};
