#pragma once

#include "designer/core/ItemKind.h"
#include "designer/core/TemplateRecords.h"
#include "designer/gui/TQvItemData.h"

#include <QMainWindow>
#include <QPoint>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class TQvColorBox;
class TQvImage;
class TQvLabel;
class TQvPrintable;
class TQvReport;

// The designer's main window: the page with its items, the property pages, the nudge panel.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Item model
    TQvItemData* FindItemData(const QObject* component) const;
    TQvItemData* AddItemData(TQvPrintable* component, TQvItemKind kind);
    TQvItemKind ItemKindOf(const QObject* component) const;
    QWidget* PageForKind(TQvItemKind kind) const;
    const std::vector<std::unique_ptr<TQvItemData>>& items() const { return FItems; }
    // Items on the band in child order (creation order, each selected item moved to the end).
    QList<TQvPrintable*> bandItems() const;

    bool NameInUse(const QString& name, const QObject* except) const;
    QString UniqueItemName(const QString& base) const;
    bool TryRenameItem(TQvPrintable* component, const QString& newName);
    static void ApplyLabelSizing(TQvLabel* label, bool fix, double heightMm, double widthMm);

    void AttachDragHandlers(TQvPrintable* component);
    void SelectItem(TQvPrintable* p);
    void ShowDefaultPage();
    void UpdateDeleteButton();
    void MoveAllItems(double topOffsetMm, double leftOffsetMm);

    void FillPropertyPage(TQvPrintable* c);
    void ApplyPropertyPage();

    QString BuildTemplateText() const;
    // Adds the items of a template text; returns created and skipped line counts.
    std::pair<int, int> ImportTemplateText(const QString& text);
    void ApplyHeaderFields(const QStringList& fields);
    bool ImportItemFields(const QStringList& fields);

    // Creates an item's component from its template values, registered but not selected.
    TQvPrintable* CreateItem(const TemplateItem& values, const QString& name);
    TemplateItem ItemValues(const TQvPrintable* component) const;

    TQvPrintable* selected() const { return FSelected; }
    bool dragging() const { return FDragging; }
    QString printAlias() const { return FPrintAlias; }
    TQvReport* report() const { return QuickRep1; }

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
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildTopBar();
    void buildPropertyPages();
    void buildNudgePanel();
    void SetupPage();
    void SetupTextPageLists();
    void FormResize();
    void QRBand1MouseDown(Qt::MouseButton button);
    void ItemMouseDown(TQvPrintable* sender, const QPoint& screenPos);
    void ItemMouseMove(const QPoint& screenPos);
    void ItemMouseUp();
    void AddAndSelect(const TemplateItem& values);
    void ApplyTextValues(TQvLabel* label, const TemplateItem& v);
    void ShowPreview(TQvPrintable* component);

    QString FPrintAlias;
    std::vector<std::unique_ptr<TQvItemData>> FItems;
    TQvPrintable* FSelected = nullptr;
    bool FDragging = false;
    TQvPrintable* FDragControl = nullptr;
    QPoint FDragMouseStart;
    QPoint FDragOrigPos;
    bool FUpdatingPanel = false;

    // Top bar
    QWidget* pnlTop = nullptr;
    QWidget* pnlRight = nullptr;
    QList<QPushButton*> m_addButtons;
    QPushButton* btnAlias = nullptr;
    QPushButton* btnAddBarcode = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnClear = nullptr;

    // Page
    QScrollArea* ScrollBox1 = nullptr;
    TQvReport* QuickRep1 = nullptr;

    // Nudge panel
    QWidget* pnlNudge = nullptr;

    // Property pages
    QTabWidget* PageControl1 = nullptr;
    QWidget* tsDefault = nullptr;
    QLabel* lblPleaseSelect = nullptr;
    struct BoxSheet
    {
        QWidget* sheet;
        QLineEdit *name, *left, *top, *width, *height, *penW;
        TQvColorBox *fill, *penC;
    } m_rect{}, m_circle{};
    struct LineSheet
    {
        QWidget* sheet;
        QLineEdit *name, *left, *top, *width, *height;
        TQvColorBox* color;
    } m_vline{}, m_hline{};
    struct TextSheet
    {
        QWidget* sheet;
        QLineEdit *name, *content, *left, *top, *width, *height, *size;
        QComboBox *font, *style, *align;
        TQvColorBox *fontColor, *back;
        QCheckBox* fixWidth;
    } m_text{};
    struct ImageSheet
    {
        QWidget* sheet;
        QLineEdit *name, *left, *top, *width, *height, *url;
        QCheckBox* original;
    } m_image{};
    struct QRSheet
    {
        QWidget* sheet;
        QLineEdit *name, *left, *top, *module, *content;
        TQvColorBox *color, *back;
    } m_qr{};
    struct BarcodeSheet
    {
        QWidget* sheet;
        QLineEdit *name, *left, *top, *type, *height, *lineW, *content;
        QPushButton* pickType;
        QComboBox *rotate, *check;
        TQvColorBox *color, *back;
    } m_bc{};
};
