#pragma once

#include "designer/core/DesignModel.h"

#include <QObject>

#include <array>
#include <functional>
#include <vector>

class PageView;
class PropertySheet;
class QLabel;
class QTabWidget;
class QWidget;

// The property pages under the page: a default page, then one sheet per item kind. The selected
// item's sheet shows its values and is the only one enabled; what is typed is applied on Enter,
// on leaving a field, with a list or box as it changes, and with the update button.
class PropertySheets : public QObject
{
    Q_OBJECT
public:
    // The tabs are a child of parent; the picture sizes come from the view's widgets.
    PropertySheets(DesignModel& model, const PageView& view, QWidget* parent);

    QTabWidget* tabs() const { return m_tabs; }
    PropertySheet* sheet(TQvItemKind kind) const { return m_sheets[kind]; }

    // Shows the item's sheet with its values; nothing for no such item.
    void fill(int id);
    void showDefault();
    // False when the sheet was not applied: a field in error, a refused name or text.
    bool apply();
    // Applies what was typed on the selected item's sheet, if anything; false when it stays
    // unapplied (then the selection must not move on, or the typing would be lost).
    bool commit();
    // Filling or applying a sheet: the model's changes then come from the sheet itself.
    bool busy() const { return m_filling || m_applying; }
    // Tells why the model refused an edit; false when it was refused.
    bool reportEditResult(DesignModel::EditResult result);
    // Captions that the language switch does not reach: the barcode type and the symbol sizes.
    void retranslate();

    // Only the selected item's sheet can be edited.
    void enableSelected();

    void chkImageOriginalClick();
    void btnBCTypeClick();

signals:
    // The default page's button that changes the page's size (the window's page setup).
    void pageSetupClicked();

private:
    // The default page's line with the page's size, in the current language.
    void showPageSize();

    void watchFields(PropertySheet* sheet);
    // The line under a symbol's fields that follows them as they are typed.
    void watchSymbolSize(PropertySheet* sheet, QLabel* note);
    void showBarcodeType(int type);

    DesignModel& m_model;
    const PageView& m_view;
    QTabWidget* m_tabs = nullptr;
    QWidget* m_defaultSheet = nullptr;
    QLabel* m_pageSize = nullptr;
    std::array<PropertySheet*, kItemKindCount> m_sheets{};
    bool m_filling = false;
    bool m_applying = false;
    std::vector<std::function<void()>> m_symbolSizeShows;
};
