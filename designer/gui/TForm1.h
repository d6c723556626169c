#pragma once

#include "designer/core/DesignHistory.h"
#include "designer/core/DesignModel.h"

#include <QMainWindow>
#include <QPoint>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QToolBar;
class QToolButton;
class TQvPrintable;
class PropertySheet;
class PageMouse;
class PageView;
enum class Language;

// The designer's main window: the page with its items, the property pages, the nudge panel.
// The design itself lives in the model; the window shows it and turns clicks into its operations.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    DesignModel& model() { return m_model; }
    const DesignModel& model() const { return m_model; }
    DesignHistory& history() { return m_history; }
    // The items in the order they were added.
    const std::vector<DesignItem>& items() const { return m_model.items(); }
    PageView* pageView() const { return m_pageView; }
    PageMouse* pageMouse() const { return m_pageMouse; }
    // The widget that shows an item; null for no such item.
    TQvPrintable* itemWidget(int id) const;

    // Shows the refusal in a message box when the name is not allowed.
    bool TryRenameItem(TQvPrintable* component, const QString& newName);

    void SelectItem(TQvPrintable* p);
    void ShowDefaultPage();
    void UpdateDeleteButton();
    void MoveAllItems(double topOffsetMm, double leftOffsetMm);

    void FillPropertyPage(TQvPrintable* c);
    // False when the sheet was not applied: a field in error, a refused name or text.
    bool ApplyPropertyPage();
    // Applies what was typed on the selected item's sheet, if anything; false when it stays
    // unapplied (then the selection must not move on, or the typing would be lost).
    bool CommitPropertyPage();

    // Files of designs. The path asker stands for the file dialogs (tests answer it): it gets
    // whether the path is for saving and gives an empty path for Cancel.
    using PathAsker = std::function<QString(bool forSaving)>;
    void setPathAsker(PathAsker asker) { m_askPath = std::move(asker); }
    QString filePath() const { return m_filePath; }
    void NewDesign();
    bool OpenDesign(const QString& path);
    bool SaveDesign(bool askForPath);
    // Asks whether to save unsaved changes; false when the person cancels.
    bool MaybeSave();
    QStringList recentFiles() const;
    void CopyJobText();
    void PageSetup();
    void Undo();
    void Redo();
    // Every caption, tool tip, menu and page in that language at once; remembered in the settings.
    void SetLanguage(Language language);
    // The selected item by millimetres: the arrow keys.
    void MoveSelected(double leftMm, double topMm);

    QString BuildTemplateText() const;
    // Adds the items of a template text; returns created and skipped line counts.
    std::pair<int, int> ImportTemplateText(const QString& text);

    TQvPrintable* selected() const { return itemWidget(m_model.selectedId()); }
    QString printAlias() const { return m_model.header().printAlias; }

    // Button handlers
    void btnAliasClick();
    void btnAddRectClick();
    void btnAddCircleClick();
    void btnAddVLineClick();
    void btnAddHLineClick();
    void btnAddTextClick();
    void btnAddImageClick();
    void btnAddQRClick();
    void btnAddBarcodeClick();
    void btnDeleteClick();
    void btnClearClick();
    void btnImportClick();
    void btnExportClick();
    void btnAboutClick();
    void btnUpdateClick();
    void chkImageOriginalClick();
    void btnBCTypeClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPropertyPages();
    void buildNudgePanel();
    void buildMenus();
    // The tool bar: the menus' actions with icons, objectNames btnAddRect… on their buttons.
    void buildToolBar();
    void buildLanguageMenu();
    // The View menu's zoom, grid and preview rows.
    void buildViewActions(QMenu* viewMenu);
    void Retranslate();
    void watchSheetFields(PropertySheet* sheet);
    // A line under a symbol's fields that follows them as they are typed.
    void addSymbolSizeNote(PropertySheet* sheet, const char* name);
    void EnableSelectedSheet();
    void ShowRestoredDesign();
    void UpdateTitle();
    void AddRecentFile(const QString& path);
    void FillRecentMenu();
    template <class Dialog>
    void AddWithDialog(TQvItemKind kind);
    bool IsWindowName(const QString& name) const;
    // Tells why the model refused an edit; false when it was refused.
    bool ReportEditResult(DesignModel::EditResult result);

    // What the sheets show of the model
    void ShowChangedItem(int id);

    DesignModel m_model;
    DesignHistory m_history{m_model};
    QString m_filePath;
    PathAsker m_askPath;
    QMenu* m_recentMenu = nullptr;
    bool m_applying = false;
    bool m_fillingSheet = false;

    // Tool bar
    QToolBar* m_toolBar = nullptr;
    QToolButton* m_deleteButton = nullptr;

    PageView* m_pageView = nullptr;
    PageMouse* m_pageMouse = nullptr;

    // Nudge panel
    QFrame* m_nudgePanel = nullptr;

    // Property pages: the default page, then one sheet per item kind
    QTabWidget* m_propertyTabs = nullptr;
    QWidget* m_defaultSheet = nullptr;
    QLabel* m_pleaseSelect = nullptr;
    std::array<PropertySheet*, kItemKindCount> m_sheets{};
    // Sheet fields that the picture size box and the barcode type picker change at once
    QLineEdit* m_imageWidthEdit = nullptr;
    QLineEdit* m_imageHeightEdit = nullptr;
    QLineEdit* m_imageUrlEdit = nullptr;
    QCheckBox* m_imageOriginalBox = nullptr;
    QLineEdit* m_barcodeTypeEdit = nullptr;

    // Show the QR code's and the barcode's size in millimetres from what their sheets hold.
    std::vector<std::function<void()>> m_symbolSizeShows;
};
