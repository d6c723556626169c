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
class ResizeHandle;
class QTimer;
struct PageRendering;
class TQvReport;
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
    // The widget that shows an item; null for no such item.
    TQvPrintable* itemWidget(int id) const;
    // Items on the band from the bottom up (added order, each selected item moved to the top).
    QList<TQvPrintable*> bandItems() const;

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
    // Items reaching outside the page, which are marked on it.
    QList<TQvPrintable*> itemsOutsidePage() const;

    QString BuildTemplateText() const;
    // Adds the items of a template text; returns created and skipped line counts.
    std::pair<int, int> ImportTemplateText(const QString& text);

    TQvPrintable* selected() const { return itemWidget(m_model.selectedId()); }
    bool dragging() const { return m_dragging; }
    QString printAlias() const { return m_model.header().printAlias; }
    TQvReport* report() const { return m_page; }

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
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPropertyPages();
    void buildNudgePanel();
    void buildMenus();
    // The tool bar: the menus' actions with icons, objectNames btnAddRect… on their buttons.
    void buildToolBar();
    void buildLanguageMenu();
    void Retranslate();
    void watchSheetFields(PropertySheet* sheet);
    // A line under a symbol's fields that follows them as they are typed.
    void addSymbolSizeNote(PropertySheet* sheet, const char* name);
    void EnableSelectedSheet();
    void ShowRestoredDesign();
    void UpdateTitle();
    void AddRecentFile(const QString& path);
    void FillRecentMenu();
    void MarkOutsidePage(TQvPrintable* widget);
    QPointF FreeSpotMm(TQvItemKind kind, QPointF startMm) const;
    void AttachDragHandlers(TQvPrintable* component);
    void QRBand1MouseDown(Qt::MouseButton button);
    void ItemMouseDown(TQvPrintable* sender, const QPoint& screenPos);
    void ItemMouseMove(const QPoint& screenPos);
    void ItemMouseUp();
    template <class Dialog>
    void AddWithDialog(TQvItemKind kind);
    bool IsWindowName(const QString& name) const;
    // Tells why the model refused an edit; false when it was refused.
    bool ReportEditResult(DesignModel::EditResult result);

    // What the window shows of the model
    void ShowPage();
    void ShowAddedItem(int id);
    void ShowRemovedItem(int id);
    void ShowChangedItem(int id, DesignModel::Change change);
    void ShowRaisedItem(int id);
    void ShowSelection(int previousId, int currentId);

    DesignModel m_model;
    DesignHistory m_history{m_model};
    QString m_filePath;
    PathAsker m_askPath;
    QMenu* m_recentMenu = nullptr;
    bool m_applying = false;
    std::optional<DesignModel::EditGroup> m_dragGroup;   // a drag is one edit
    std::map<int, TQvPrintable*> m_itemWidgets;
    bool m_dragging = false;
    TQvPrintable* m_dragItem = nullptr;
    QPoint m_dragMouseStart;
    QPoint m_dragStartPos;
    bool m_fillingSheet = false;

    // Tool bar
    QToolBar* m_toolBar = nullptr;
    QToolButton* m_deleteButton = nullptr;

    // Page
    QScrollArea* m_pageScroll = nullptr;
    TQvReport* m_page = nullptr;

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

    // Page view
public:
    // The View menu's zoom, grid and preview rows; called once from buildMenus.
    void buildViewActions(QMenu* viewMenu);
    double zoom() const;
    // Keeps the page point under anchor (viewport pixels) where it is; the page's centre
    // without an anchor.
    void SetZoom(double zoom, std::optional<QPoint> anchor = std::nullopt);
    void ZoomIn();
    void ZoomOut();
    void ZoomToFit();
    // Drags and handles snap to it; 0 for no grid.
    double gridMm() const { return m_gridMm; }
    void SetGridMm(double gridMm);
    // Lays out and draws the page now rather than on the next turn of the event loop.
    void RenderPageNow();
    const PageRendering& pageRendering() const { return *m_rendering; }
    // The handles shown around the selected item, none when it cannot be resized.
    QList<ResizeHandle*> visibleHandles() const;
    void PreviewAsPrinted();
    // The printer resolution the page view is drawn at: the one of the last preview.
    int viewDpi() const { return m_viewDpi; }

private:
    // The file the designer loaded for a picture item; empty when none is loaded.
    QString loadedPictureFile(int id) const;
    bool PageViewEvent(QObject* watched, QEvent* event);
    void SchedulePageRender();
    void UpdateHandles();
    void ItemDragTo(const QPoint& screenPos);
    void HandlePressed(ResizeHandle* handle, const QPoint& screenPos);
    void HandleMoved(const QPoint& screenPos);
    double SnapMm(double mm) const;

    QObject* m_viewEvents = nullptr;
    QTimer* m_renderTimer = nullptr;
    std::shared_ptr<PageRendering> m_rendering;
    double m_gridMm = 0;
    int m_viewDpi = 203;
    std::vector<ResizeHandle*> m_handles;
    ResizeHandle* m_activeHandle = nullptr;
    QRectF m_resizeStartMm;
    QPoint m_resizeMouseStart;

    // Show the QR code's and the barcode's size in millimetres from what their sheets hold.
    std::vector<std::function<void()>> m_symbolSizeShows;
};
