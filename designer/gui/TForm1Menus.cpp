// The menu bar with its shortcuts, undo and redo, and the keys that work on the page.
#include "designer/gui/TForm1.h"

#include "designer/gui/Languages.h"
#include "designer/gui/PageMouse.h"
#include "designer/gui/PageView.h"
#include "designer/gui/PropertySheets.h"
#include "designer/gui/TQvPrintable.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>

#include <array>
#include <cmath>
#include <map>

namespace {

struct ActionRow
{
    const char* menu;   // the objectName of the menu it goes into
    const char* name;
    const char* text;
    const char* tip;   // the tool tip, also on the tool bar
    QKeySequence::StandardKey standardKey;
    const char* keys;   // besides the standard key, e.g. "Ctrl+Y"
    void (TForm1::*handler)();
};

constexpr auto kNoKey = QKeySequence::UnknownKey;

}   // namespace

void TForm1::buildMenus()
{
    struct MenuRow
    {
        const char* name;
        const char* title;
    };
    static constexpr std::array<MenuRow, 5> kMenus{{
        {"mnuFile", QT_TR_NOOP("&File")},
        {"mnuEdit", QT_TR_NOOP("&Edit")},
        {"mnuInsert", QT_TR_NOOP("&Insert")},
        {"mnuView", QT_TR_NOOP("&View")},
        {"mnuHelp", QT_TR_NOOP("&Help")},
    }};
    std::map<QString, QMenu*> menus;
    for (const MenuRow& row : kMenus) {
        QMenu* menu = menuBar()->addMenu(tr(row.title));
        menu->setObjectName(QLatin1String(row.name));
        menus[QLatin1String(row.name)] = menu;
    }

    static const std::array<ActionRow, 25> kActions{{
        {"mnuFile", "actNew", QT_TR_NOOP("&New"), QT_TR_NOOP("Start a new, empty design"), QKeySequence::New, "",
         &TForm1::NewDesign},
        {"mnuFile", "actOpen", QT_TR_NOOP("&Open…"), QT_TR_NOOP("Open a design file"), QKeySequence::Open, "", nullptr},
        {"mnuFile", "actSave", QT_TR_NOOP("&Save"), QT_TR_NOOP("Save the design to its file"), QKeySequence::Save, "",
         nullptr},
        {"mnuFile", "actSaveAs", QT_TR_NOOP("Save &As…"), QT_TR_NOOP("Save the design to a new file"),
         QKeySequence::SaveAs, "Ctrl+Shift+S", nullptr},
        {"mnuFile", "actPageSetup", QT_TR_NOOP("Page Set&up…"), QT_TR_NOOP("Paper size and orientation of the label"),
         kNoKey, "", &TForm1::PageSetup},
        {"mnuFile", "actAlias", QT_TR_NOOP("Printer &Alias…"), QT_TR_NOOP("The printer alias the job text names"),
         kNoKey, "", &TForm1::btnAliasClick},
        {"mnuFile", "actImport", QT_TR_NOOP("&Import Job Text…"), QT_TR_NOOP("Add the items of a job text"), kNoKey,
         "Ctrl+I", &TForm1::btnImportClick},
        {"mnuFile", "actExport", QT_TR_NOOP("&Export Job Text…"), QT_TR_NOOP("Show the design as job text"), kNoKey,
         "Ctrl+E", &TForm1::btnExportClick},
        {"mnuFile", "actCopyJob", QT_TR_NOOP("&Copy Job Text"), QT_TR_NOOP("Copy the design as one line of job text"),
         kNoKey, "Ctrl+Shift+C", &TForm1::CopyJobText},
        {"mnuFile", "actQuit", QT_TR_NOOP("&Quit"), QT_TR_NOOP("Close the designer"), QKeySequence::Quit, "Ctrl+Q",
         nullptr},
        {"mnuEdit", "actUndo", QT_TR_NOOP("&Undo"), QT_TR_NOOP("Undo the last change"), QKeySequence::Undo, "",
         &TForm1::Undo},
        {"mnuEdit", "actRedo", QT_TR_NOOP("&Redo"), QT_TR_NOOP("Redo the change undone last"), QKeySequence::Redo,
         "Ctrl+Y", &TForm1::Redo},
        {"mnuEdit", "actDelete", QT_TR_NOOP("&Delete Item"), QT_TR_NOOP("Delete the selected item"),
         QKeySequence::Delete, "", &TForm1::btnDeleteClick},
        {"mnuEdit", "actClear", QT_TR_NOOP("Remove All &Items…"), QT_TR_NOOP("Remove every item from the page"), kNoKey,
         "", &TForm1::btnClearClick},
        {"mnuEdit", "actApply", QT_TR_NOOP("A&pply Properties"), QT_TR_NOOP("Apply the values of the property page"),
         kNoKey, "Ctrl+Return", nullptr},
        {"mnuInsert", "actAddRect", QT_TR_NOOP("&Rectangle…"), QT_TR_NOOP("Add a rectangle"), kNoKey, "",
         &TForm1::btnAddRectClick},
        {"mnuInsert", "actAddCircle", QT_TR_NOOP("&Circle…"), QT_TR_NOOP("Add a circle or ellipse"), kNoKey, "",
         &TForm1::btnAddCircleClick},
        {"mnuInsert", "actAddVLine", QT_TR_NOOP("&Vertical Line…"), QT_TR_NOOP("Add a vertical line"), kNoKey, "",
         &TForm1::btnAddVLineClick},
        {"mnuInsert", "actAddHLine", QT_TR_NOOP("&Horizontal Line…"), QT_TR_NOOP("Add a horizontal line"), kNoKey, "",
         &TForm1::btnAddHLineClick},
        {"mnuInsert", "actAddText", QT_TR_NOOP("&Text…"), QT_TR_NOOP("Add a text"), kNoKey, "",
         &TForm1::btnAddTextClick},
        {"mnuInsert", "actAddImage", QT_TR_NOOP("&Picture…"), QT_TR_NOOP("Add a picture from a web address"), kNoKey,
         "", &TForm1::btnAddImageClick},
        {"mnuInsert", "actAddQR", QT_TR_NOOP("&QR Code…"), QT_TR_NOOP("Add a QR code"), kNoKey, "",
         &TForm1::btnAddQRClick},
        {"mnuInsert", "actAddBarcode", QT_TR_NOOP("&Barcode…"), QT_TR_NOOP("Add a barcode"), kNoKey, "",
         &TForm1::btnAddBarcodeClick},
        {"mnuView", "actNudgePanel", QT_TR_NOOP("&Move-All Panel"),
         QT_TR_NOOP("Show the panel that moves all items at once"), kNoKey, "", nullptr},
        {"mnuHelp", "actAbout", QT_TR_NOOP("&About"), QT_TR_NOOP("About the designer"), kNoKey, "",
         &TForm1::btnAboutClick},
    }};
    for (const ActionRow& row : kActions) {
        QMenu* menu = menus.at(QLatin1String(row.menu));
        if (QLatin1String(row.name) == QLatin1String("actSave"))
            m_recentMenu = menus.at(QStringLiteral("mnuFile"))->addMenu(tr("Open &Recent"));
        QAction* action = menu->addAction(tr(row.text));
        action->setObjectName(QLatin1String(row.name));
        action->setToolTip(tr(row.tip));
        QList<QKeySequence> keys;
        if (row.standardKey != kNoKey)
            keys << QKeySequence::keyBindings(row.standardKey);
        const QKeySequence extra(QString::fromLatin1(row.keys));
        if (!extra.isEmpty() && !keys.contains(extra))
            keys << extra;
        action->setShortcuts(keys);
        if (row.handler)
            connect(action, &QAction::triggered, this, row.handler);
    }
    m_recentMenu->setObjectName(QStringLiteral("mnuRecent"));
    Languages::keepTextsWithin(m_recentMenu);
    FillRecentMenu();

    const auto action = [this](const char* name) { return findChild<QAction*>(QLatin1String(name)); };
    connect(action("actOpen"), &QAction::triggered, this, [this] { OpenDesign(QString()); });
    connect(action("actSave"), &QAction::triggered, this, [this] { SaveDesign(false); });
    connect(action("actSaveAs"), &QAction::triggered, this, [this] { SaveDesign(true); });
    connect(action("actQuit"), &QAction::triggered, this, &QWidget::close);
    connect(action("actApply"), &QAction::triggered, this, [this] { m_sheets->apply(); });
    QAction* nudge = action("actNudgePanel");
    nudge->setCheckable(true);
    nudge->setChecked(true);
    connect(nudge, &QAction::toggled, m_nudgePanel, &QWidget::setVisible);
    // Delete in a text field deletes text: the field takes the key before the window does.
    action("actDelete")->setShortcutContext(Qt::WindowShortcut);

    const auto enableEdits = [this, action] {
        action("actUndo")->setEnabled(m_history.canUndo());
        action("actRedo")->setEnabled(m_history.canRedo());
        UpdateTitle();
    };
    connect(&m_history, &DesignHistory::changed, this, enableEdits);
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
        for (const auto& [modifier, stepMm] : {std::pair{0, 0.1}, std::pair{int(Qt::ShiftModifier), 1.0}}) {
            auto* shortcut = new QShortcut(QKeySequence(row.key | modifier), m_pageView->scrollArea());
            shortcut->setContext(Qt::WidgetWithChildrenShortcut);
            const double left = row.left * stepMm, top = row.top * stepMm;
            connect(shortcut, &QShortcut::activated, this, [this, left, top] { MoveSelected(left, top); });
        }
    }
    buildViewActions(findChild<QMenu*>(QStringLiteral("mnuView")));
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

void TForm1::ShowRestoredDesign()
{
    m_pageMouse->stopDragging();
    if (TQvPrintable* current = selected())
        FillPropertyPage(current);
    else
        ShowDefaultPage();
    m_sheets->enableSelected();
    UpdateDeleteButton();
}

void TForm1::MoveSelected(double leftMm, double topMm)
{
    const DesignItem* item = m_model.item(m_model.selectedId());
    if (!item || !CommitPropertyPage())
        return;
    // Rounded to a tenth so that steps add up to the numbers the sheet shows.
    const auto step = [](double mm) { return std::round(mm * 10) / 10; };
    m_model.moveItem(item->id, step(item->values.leftMm + leftMm), step(item->values.topMm + topMm));
    FillPropertyPage(selected());
}

void TForm1::buildLanguageMenu()
{
    auto* view = findChild<QMenu*>(QStringLiteral("mnuView"));
    QMenu* menu = view->addMenu(QStringLiteral("&Language"));
    menu->setObjectName(QStringLiteral("mnuLanguage"));
    auto* group = new QActionGroup(menu);
    // Each language by its own name, so that a person who cannot read the current one finds theirs.
    for (const Language language : Languages::all()) {
        QAction* action = menu->addAction(Languages::nativeName(language));
        action->setObjectName(QStringLiteral("actLanguage_") + Languages::code(language));
        action->setCheckable(true);
        action->setChecked(language == Languages::current());
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, language] { SetLanguage(language); });
    }
}

void TForm1::SetLanguage(Language language)
{
    Languages::setCurrent(language);
    QSettings().setValue(Languages::settingsKey(), Languages::code(language));
    Retranslate();
}

void TForm1::Retranslate()
{
    Languages::translateTree(this);
    m_sheets->retranslate();
    for (QAction* action : findChild<QMenu*>(QStringLiteral("mnuLanguage"))->actions())
        action->setChecked(action->objectName() ==
                           QStringLiteral("actLanguage_") + Languages::code(Languages::current()));
    UpdateTitle();
}

namespace {

struct GridRow
{
    const char* name;
    const char* text;
    double mm;
};
constexpr std::array<GridRow, 4> kGrids{{
    {"actGridOff", QT_TR_NOOP("&No Grid"), 0},
    {"actGrid05", QT_TR_NOOP("Grid &0.5 mm"), 0.5},
    {"actGrid1", QT_TR_NOOP("Grid &1 mm"), 1},
    {"actGrid5", QT_TR_NOOP("Grid &5 mm"), 5},
}};

}   // namespace

void TForm1::buildViewActions(QMenu* viewMenu)
{
    viewMenu->addSeparator();
    struct ZoomRow
    {
        const char* name;
        const char* text;
        QKeySequence::StandardKey standardKey;
        const char* keys;
        void (PageView::*handler)();
    };
    static constexpr std::array<ZoomRow, 3> kZoomRows{{
        {"actZoomIn", QT_TR_NOOP("Zoom &In"), QKeySequence::ZoomIn, "Ctrl+=", &PageView::zoomIn},
        {"actZoomOut", QT_TR_NOOP("Zoom &Out"), QKeySequence::ZoomOut, "Ctrl+-", &PageView::zoomOut},
        {"actZoomFit", QT_TR_NOOP("&Fit Page"), QKeySequence::UnknownKey, "Ctrl+0", &PageView::zoomToFit},
    }};
    for (const ZoomRow& row : kZoomRows) {
        QAction* action = viewMenu->addAction(tr(row.text));
        action->setObjectName(QLatin1String(row.name));
        QList<QKeySequence> keys = QKeySequence::keyBindings(row.standardKey);
        if (const QKeySequence extra(QString::fromLatin1(row.keys)); !keys.contains(extra))
            keys << extra;
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, m_pageView, row.handler);
    }
    QAction* actual = viewMenu->addAction(tr("&Actual Size"));
    actual->setObjectName(QStringLiteral("actZoomActual"));
    actual->setShortcut(QKeySequence(QStringLiteral("Ctrl+1")));
    connect(actual, &QAction::triggered, this, [this] { m_pageView->setZoom(1); });

    QMenu* gridMenu = viewMenu->addMenu(tr("Snap &Grid"));
    gridMenu->setObjectName(QStringLiteral("mnuGrid"));
    auto* gridGroup = new QActionGroup(gridMenu);
    for (const GridRow& row : kGrids) {
        QAction* action = gridMenu->addAction(tr(row.text));
        action->setObjectName(QLatin1String(row.name));
        action->setCheckable(true);
        action->setChecked(row.mm == m_pageView->gridMm());
        gridGroup->addAction(action);
        const double mm = row.mm;
        connect(action, &QAction::triggered, m_pageView, [this, mm] { m_pageView->setGridMm(mm); });
        connect(m_pageView, &PageView::gridChanged, action, [action, mm](double gridMm) { action->setChecked(mm == gridMm); });
    }

    viewMenu->addSeparator();
    QAction* preview = viewMenu->addAction(tr("&Preview as Printed…"));
    preview->setObjectName(QStringLiteral("actPreview"));
    preview->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    connect(preview, &QAction::triggered, this, [this] {
        if (CommitPropertyPage())
            m_pageView->previewAsPrinted(this);
    });
}
