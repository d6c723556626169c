#pragma once

#include "designer/core/DesignHistory.h"
#include "designer/core/DesignModel.h"

#include <QMainWindow>

#include <functional>
#include <utility>

class MainMenus;
class PageMouse;
class PageView;
class PropertySheets;
class QFrame;
class TQvPrintable;
enum class Language;

// The designer's main window: the page view, the property sheets, the menus and the nudge panel,
// composed. The design itself lives in the model; the window owns it, connects the parts' actions
// to its operations and handles files, import, export and the add dialogs.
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
    // The selected item above or below all others: what prints over what.
    void BringToFront();
    void SendToBack();

    PropertySheets* propertySheets() const { return m_sheets; }
    // Shows the item's values on its sheet.
    void FillPropertyPage(TQvPrintable* item);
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
    // Puts the design on the clipboard as one line of job text and says so in the status bar.
    void CopyJobText();
    static constexpr int kStatusMessageMs = 8000;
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

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildNudgePanel();
    // What the menus' and the tool bar's actions do, and the arrow keys on the page.
    void connectActions();
    void Retranslate();
    void ShowRestoredDesign();
    void UpdateTitle();
    void AddRecentFile(const QString& path);
    void FillRecentMenu();
    template <class Dialog>
    void AddWithDialog(TQvItemKind kind);
    bool IsWindowName(const QString& name) const;

    // The selected item's sheet follows the model, whoever changed it.
    void ShowChangedItem(int id);

    DesignModel m_model;
    DesignHistory m_history{m_model};
    QString m_filePath;
    PathAsker m_askPath;

    PageView* m_pageView = nullptr;
    PageMouse* m_pageMouse = nullptr;
    PropertySheets* m_sheets = nullptr;
    MainMenus* m_menus = nullptr;
    QFrame* m_nudgePanel = nullptr;   // moves all items at once
};
