// What the menus, the tool bar and the keys on the page do: the window's handlers behind the
// actions that MainMenus makes, undo and redo, and the language switch.
#include "designer/gui/TForm1.h"

#include "designer/gui/Languages.h"
#include "designer/gui/MainMenus.h"
#include "designer/gui/PageView.h"
#include "designer/gui/PrintCommand.h"
#include "designer/gui/PropertySheets.h"

#include <QAction>
#include <QKeySequence>
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>

#include <array>
#include <cmath>

// Connects the window's commands to the actions in m_menus, looked up by name: a table serves
// where a plain method is enough, lambdas where arguments or a check are needed. Undo, redo,
// stacking, arrow key moves, print and preview first call CommitPropertyPage and stop when it
// returns false, so that they work on a model that holds what was typed. A language change is
// stored in the settings and then shown through Retranslate.
void TForm1::connectActions()
{
    struct HandlerRow
    {
        const char* action;
        void (TForm1::*handler)();
    };
    // The size has to match the rows. One row too many does not compile, while a size too large
    // leaves an empty row whose null name and handler reach the connect loop.
    static constexpr std::array<HandlerRow, 21> kHandlers{{
        {"actNew", &TForm1::NewDesign},
        {"actPageSetup", &TForm1::PageSetup},
        {"actAlias", &TForm1::btnAliasClick},
        {"actImport", &TForm1::btnImportClick},
        {"actExport", &TForm1::btnExportClick},
        {"actCopyJob", &TForm1::CopyJobText},
        {"actUndo", &TForm1::Undo},
        {"actRedo", &TForm1::Redo},
        {"actDelete", &TForm1::btnDeleteClick},
        {"actClear", &TForm1::btnClearClick},
        {"actBringToFront", &TForm1::BringToFront},
        {"actSendToBack", &TForm1::SendToBack},
        {"actAddRect", &TForm1::btnAddRectClick},
        {"actAddCircle", &TForm1::btnAddCircleClick},
        {"actAddVLine", &TForm1::btnAddVLineClick},
        {"actAddHLine", &TForm1::btnAddHLineClick},
        {"actAddText", &TForm1::btnAddTextClick},
        {"actAddImage", &TForm1::btnAddImageClick},
        {"actAddQR", &TForm1::btnAddQRClick},
        {"actAddBarcode", &TForm1::btnAddBarcodeClick},
        {"actAbout", &TForm1::btnAboutClick},
    }};
    for (const HandlerRow& row : kHandlers)
        connect(m_menus->action(row.action), &QAction::triggered, this, row.handler);
    const auto on = [this](const char* name, auto handler) {
        connect(m_menus->action(name), &QAction::triggered, this, handler);
    };
    on("actOpen", [this] { OpenDesign(QString()); });
    on("actSave", [this] { SaveDesign(false); });
    on("actSaveAs", [this] { SaveDesign(true); });
    on("actQuit", [this] { close(); });
    on("actApply", [this] { m_sheets->apply(); });
    on("actPrint", [this] {
        if (CommitPropertyPage())
            PrintDesign(this, m_menus->action("actPrint"), m_model);
    });
    // Connected to toggled, not triggered, so the panel also follows when code sets the check
    // mark.
    connect(m_menus->action("actNudgePanel"), &QAction::toggled, m_nudgePanel, &QWidget::setVisible);
    connect(m_menus, &MainMenus::recentChosen, this, [this](const QString& path) { OpenDesign(path); });
    connect(m_menus, &MainMenus::languageChosen, this, &TForm1::SetLanguage);
    FillRecentMenu();

    on("actZoomIn", [this] { m_pageView->zoomIn(); });
    on("actZoomOut", [this] { m_pageView->zoomOut(); });
    on("actZoomFit", [this] { m_pageView->zoomToFit(); });
    on("actZoomActual", [this] { m_pageView->setZoom(1); });
    on("actPreview", [this] {
        if (CommitPropertyPage())
            m_pageView->previewAsPrinted(this);
    });
    connect(m_menus, &MainMenus::gridChosen, m_pageView, &PageView::setGridMm);
    connect(m_pageView, &PageView::gridChanged, m_menus, &MainMenus::showGrid);

    const auto enableEdits = [this] {
        m_menus->action("actUndo")->setEnabled(m_history.canUndo());
        m_menus->action("actRedo")->setEnabled(m_history.canRedo());
        UpdateTitle();
    };
    connect(&m_history, &DesignHistory::changed, this, enableEdits);
    // Called once by hand, because the two actions need a right state before the history signals
    // its first change.
    enableEdits();

    // Arrow keys move the selected item while the page has the keyboard: 0.1 mm, with Shift 1 mm.
    struct ArrowRow
    {
        int key;
        double left, top;
    };
    static constexpr std::array<ArrowRow, 4> kArrows{{
        {Qt::Key_Left, -1, 0},
        {Qt::Key_Right, 1, 0},
        {Qt::Key_Up, 0, -1},
        {Qt::Key_Down, 0, 1},
    }};
    for (const ArrowRow& row : kArrows) {
        // Two shortcuts per arrow: Left alone gives left = -1 * 0.1 = -0.1 mm, Shift+Left gives -1
        // mm, and top stays 0 for both.
        for (const auto& [modifier, stepMm] : {std::pair{0, 0.1}, std::pair{int(Qt::ShiftModifier), 1.0}}) {
            auto* shortcut = new QShortcut(QKeySequence(row.key | modifier), m_pageView->scrollArea());
            // Works only while the scroll area or a widget inside it has the focus, so arrow keys
            // in the sheet's fields still move the text cursor.
            shortcut->setContext(Qt::WidgetWithChildrenShortcut);
            const double left = row.left * stepMm, top = row.top * stepMm;
            connect(shortcut, &QShortcut::activated, this, [this, left, top] { MoveSelected(left, top); });
        }
    }
}

void TForm1::Undo()
{
    if (!CommitPropertyPage())
        return;
    m_history.undo();
    ShowRestoredDesign();
}

void TForm1::Redo()
{
    if (!CommitPropertyPage())
        return;
    m_history.redo();
    ShowRestoredDesign();
}

void TForm1::MoveSelected(double leftMm, double topMm)
{
    const DesignItem* item = m_model.item(m_model.selectedId());
    if (!item || !CommitPropertyPage())
        return;
    // Rounded to a tenth so that steps add up to the numbers the sheet shows.
    const auto step = [](double mm) { return std::round(mm * 10) / 10; };
    // Both coordinates are rounded, also the one the key does not move: an item at 12.34, 5.57
    // moved right by 0.1 lands at 12.4, 5.6.
    m_model.moveItem(item->id, step(item->values.leftMm + leftMm), step(item->values.topMm + topMm));
    // The sheet must show the new place: fields still holding the old one would count as typing at
    // the next CommitPropertyPage and move the item back.
    FillPropertyPage(selected());
}

void TForm1::BringToFront()
{
    if (CommitPropertyPage())
        m_model.bringToFront(m_model.selectedId());
}

void TForm1::SendToBack()
{
    if (CommitPropertyPage())
        m_model.sendToBack(m_model.selectedId());
}

void TForm1::SetLanguage(Language language)
{
    // Set first, since Retranslate reads the language back from Languages::current().
    Languages::setCurrent(language);
    QSettings().setValue(Languages::settingsKey(), Languages::code(language));
    Retranslate();
}

void TForm1::Retranslate()
{
    Languages::translateTree(this);
    m_sheets->retranslate();
    m_menus->showLanguage(Languages::current());
    UpdateTitle();
}
