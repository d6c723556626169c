/*
 * Builds the window's menus, view entries, tool bar and language list from constant tables, and
 * keeps their check marks and the recent files in step with the window. Object names tie it
 * together: a table row names its action, and later steps find that action in the window by this
 * name, so menus must exist before their actions and actions before the tool bar. The tool bar
 * shows the same actions as the menus. Choices of grid, language and recent file leave as signals.
 */
#include "designer/gui/MainMenus.h"

#include "designer/gui/Languages.h"
#include "designer/gui/ToolIcons.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <array>

namespace {

// Marks a row without a standard key; Shortcuts() then uses only the row's own key text.
constexpr auto kNoKey = QKeySequence::UnknownKey;

struct MenuRow
{
    const char* name;
    const char* title;
};
// QT_TR_NOOP only marks a text for the translation tools; tr() looks it up when the menu is built.
constexpr std::array<MenuRow, 5> kMenus{{
    {"mnuFile", QT_TR_NOOP("&File")},
    {"mnuEdit", QT_TR_NOOP("&Edit")},
    {"mnuInsert", QT_TR_NOOP("&Insert")},
    {"mnuView", QT_TR_NOOP("&View")},
    {"mnuHelp", QT_TR_NOOP("&Help")},
}};

struct ActionRow
{
    const char* menu;   // the objectName of the menu it goes into
    const char* name;
    const char* text;
    const char* tip;   // the tool tip, also on the tool bar
    QKeySequence::StandardKey standardKey;
    const char* keys;   // besides the standard key, e.g. "Ctrl+Y"
};

// Rows of one menu appear in it in this order. A key may stand in one row only, since Qt triggers
// neither of two actions that share a shortcut in a window. The count must change with the rows: a
// missing row would be filled with null pointers.
constexpr std::array<ActionRow, 28> kActions{{
    {"mnuFile", "actNew", QT_TR_NOOP("&New"), QT_TR_NOOP("Start a new, empty design"), QKeySequence::New, ""},
    {"mnuFile", "actOpen", QT_TR_NOOP("&Open…"), QT_TR_NOOP("Open a design file"), QKeySequence::Open, ""},
    {"mnuFile", "actSave", QT_TR_NOOP("&Save"), QT_TR_NOOP("Save the design to its file"), QKeySequence::Save, ""},
    {"mnuFile", "actSaveAs", QT_TR_NOOP("Save &As…"), QT_TR_NOOP("Save the design to a new file"), QKeySequence::SaveAs,
     "Ctrl+Shift+S"},
    {"mnuFile", "actPageSetup", QT_TR_NOOP("Page Set&up…"), QT_TR_NOOP("Paper size and orientation of the label"),
     kNoKey, ""},
    {"mnuFile", "actAlias", QT_TR_NOOP("Printer &Alias…"), QT_TR_NOOP("The printer alias the job text names"), kNoKey,
     ""},
    {"mnuFile", "actImport", QT_TR_NOOP("&Import Job Text…"), QT_TR_NOOP("Add the items of a job text"), kNoKey,
     "Ctrl+I"},
    {"mnuFile", "actExport", QT_TR_NOOP("&Export Job Text…"), QT_TR_NOOP("Show the design as job text"), kNoKey,
     "Ctrl+E"},
    {"mnuFile", "actCopyJob", QT_TR_NOOP("&Copy Job Text"), QT_TR_NOOP("Copy the design as one line of job text"),
     kNoKey, "Ctrl+Shift+C"},
    {"mnuFile", "actPrint", QT_TR_NOOP("&Print…"), QT_TR_NOOP("Print the design to a printer alias of the service"),
     QKeySequence::Print, ""},
    {"mnuFile", "actQuit", QT_TR_NOOP("&Quit"), QT_TR_NOOP("Close the designer"), QKeySequence::Quit, "Ctrl+Q"},
    {"mnuEdit", "actUndo", QT_TR_NOOP("&Undo"), QT_TR_NOOP("Undo the last change"), QKeySequence::Undo, ""},
    {"mnuEdit", "actRedo", QT_TR_NOOP("&Redo"), QT_TR_NOOP("Redo the change undone last"), QKeySequence::Redo,
     "Ctrl+Y"},
    {"mnuEdit", "actDelete", QT_TR_NOOP("&Delete Item"), QT_TR_NOOP("Delete the selected item"), QKeySequence::Delete,
     ""},
    {"mnuEdit", "actClear", QT_TR_NOOP("Remove All &Items…"), QT_TR_NOOP("Remove every item from the page"), kNoKey,
     ""},
    {"mnuEdit", "actBringToFront", QT_TR_NOOP("Bring to &Front"),
     QT_TR_NOOP("Put the selected item above all others: it prints over them"), kNoKey, "Ctrl+]"},
    {"mnuEdit", "actSendToBack", QT_TR_NOOP("Send to &Back"),
     QT_TR_NOOP("Put the selected item below all others: the others print over it"), kNoKey, "Ctrl+["},
    {"mnuEdit", "actApply", QT_TR_NOOP("A&pply Properties"), QT_TR_NOOP("Apply the values of the property page"),
     kNoKey, "Ctrl+Return"},
    {"mnuInsert", "actAddRect", QT_TR_NOOP("&Rectangle…"), QT_TR_NOOP("Add a rectangle"), kNoKey, ""},
    {"mnuInsert", "actAddCircle", QT_TR_NOOP("&Circle…"), QT_TR_NOOP("Add a circle or ellipse"), kNoKey, ""},
    {"mnuInsert", "actAddVLine", QT_TR_NOOP("&Vertical Line…"), QT_TR_NOOP("Add a vertical line"), kNoKey, ""},
    {"mnuInsert", "actAddHLine", QT_TR_NOOP("&Horizontal Line…"), QT_TR_NOOP("Add a horizontal line"), kNoKey, ""},
    {"mnuInsert", "actAddText", QT_TR_NOOP("&Text…"), QT_TR_NOOP("Add a text"), kNoKey, ""},
    {"mnuInsert", "actAddImage", QT_TR_NOOP("&Picture…"), QT_TR_NOOP("Add a picture from a web address"), kNoKey, ""},
    {"mnuInsert", "actAddQR", QT_TR_NOOP("&QR Code…"), QT_TR_NOOP("Add a QR code"), kNoKey, ""},
    {"mnuInsert", "actAddBarcode", QT_TR_NOOP("&Barcode…"), QT_TR_NOOP("Add a barcode"), kNoKey, ""},
    {"mnuView", "actNudgePanel", QT_TR_NOOP("&Move-All Panel"),
     QT_TR_NOOP("Show the panel that moves all items at once"), kNoKey, ""},
    {"mnuHelp", "actAbout", QT_TR_NOOP("&About"), QT_TR_NOOP("About the designer"), kNoKey, ""},
}};

struct ZoomRow
{
    const char* name;
    const char* text;
    QKeySequence::StandardKey standardKey;
    const char* keys;
};
// The extra "Ctrl+=" zooms in without Shift on keyboards that have plus above the equals sign.
constexpr std::array<ZoomRow, 4> kZoomRows{{
    {"actZoomIn", QT_TR_NOOP("Zoom &In"), QKeySequence::ZoomIn, "Ctrl+="},
    {"actZoomOut", QT_TR_NOOP("Zoom &Out"), QKeySequence::ZoomOut, "Ctrl+-"},
    {"actZoomFit", QT_TR_NOOP("&Fit Page"), kNoKey, "Ctrl+0"},
    {"actZoomActual", QT_TR_NOOP("&Actual Size"), kNoKey, "Ctrl+1"},
}};

struct GridRow
{
    const char* name;
    const char* text;
    double mm;
};
// The spacing is both what gridChosen sends and what showGrid compares, and 0 stands for no grid.
constexpr std::array<GridRow, 4> kGrids{{
    {"actGridOff", QT_TR_NOOP("&No Grid"), 0},
    {"actGrid05", QT_TR_NOOP("Grid &0.5 mm"), 0.5},
    {"actGrid1", QT_TR_NOOP("Grid &1 mm"), 1},
    {"actGrid5", QT_TR_NOOP("Grid &5 mm"), 5},
}};

struct ToolRow
{
    const char* action;   // nullptr: a separator
    const char* button;   // the objectName of its button, which tests and screenshots find
    const char* caption;
};

// Every action named here must come from kActions, because the tool bar looks it up by name. A
// count larger than the rows would add a separator at the end, as a null action means one.
constexpr std::array<ToolRow, 19> kTools{{
    {"actAddRect", "btnAddRect", "添加矩形标签"},
    {"actAddCircle", "btnAddCircle", "添加圆形标签"},
    {"actAddVLine", "btnAddVLine", "添加竖线标签"},
    {"actAddHLine", "btnAddHLine", "添加横线标签"},
    {"actAddText", "btnAddText", "添加文字标签"},
    {"actAddImage", "btnAddImage", "添加图片标签"},
    {"actAddQR", "btnAddQR", "添加二维码标签"},
    {"actAddBarcode", "btnAddBarcode", "添加条码标签"},
    {nullptr, nullptr, nullptr},
    {"actDelete", "btnDelete", "删除标签"},
    {"actClear", "btnClear", "清空标签"},
    {nullptr, nullptr, nullptr},
    {"actImport", "btnImport", "导入"},
    {"actExport", "btnExport", "导出"},
    {nullptr, nullptr, nullptr},
    {"actAlias", "btnAlias", "设置打印别名"},
    {"actPageSetup", "btnPageSetup", "页面设置"},
    {nullptr, nullptr, nullptr},
    {"actAbout", "btnAbout", "关于"},
}};

// The standard key's bindings, then the extra one where it adds one.
QList<QKeySequence> Shortcuts(QKeySequence::StandardKey standardKey, const char* keys)
{
    // For actQuit, a platform that binds Quit to Ctrl+Q gives one shortcut, as the extra key is
    // already there; one without a binding for Quit still gets Ctrl+Q.
    QList<QKeySequence> shortcuts;
    if (standardKey != kNoKey)
        shortcuts << QKeySequence::keyBindings(standardKey);
    // An empty key text makes an empty sequence, which is not added.
    const QKeySequence extra(QString::fromLatin1(keys));
    if (!extra.isEmpty() && !shortcuts.contains(extra))
        shortcuts << extra;
    return shortcuts;
}

}   // namespace

// As a child of the window this object is deleted with it. buildMenus comes first because the
// later steps look up its menus and actions, and the language menu goes last so that it ends the
// View menu.
MainMenus::MainMenus(QMainWindow* window) : QObject(window), m_window(window)
{
    buildMenus();
    QMenu* view = menu("mnuView");
    buildViewActions(view);
    buildToolBar();
    buildLanguageMenu(view);
}

QAction* MainMenus::action(const char* name) const
{
    // The search goes through all descendants, so a name must be unique in the whole window. An
    // unknown name gives null, which the callers here do not expect.
    return m_window->findChild<QAction*>(QLatin1String(name));
}

QMenu* MainMenus::menu(const char* name) const
{
    return m_window->findChild<QMenu*>(QLatin1String(name));
}

void MainMenus::buildMenus()
{
    for (const MenuRow& row : kMenus) {
        QMenu* added = m_window->menuBar()->addMenu(tr(row.title));
        added->setObjectName(QLatin1String(row.name));
    }
    // The menus are complete by now, so each row finds its own by name.
    for (const ActionRow& row : kActions) {
        // The recent files go in just before Save, which puts them right after Open. The lines
        // after the loop use m_recentMenu, so the actSave row has to stay in the table.
        if (QLatin1String(row.name) == QLatin1String("actSave"))
            m_recentMenu = menu("mnuFile")->addMenu(tr("Open &Recent"));
        QAction* added = menu(row.menu)->addAction(tr(row.text));
        added->setObjectName(QLatin1String(row.name));
        added->setToolTip(tr(row.tip));
        added->setShortcuts(Shortcuts(row.standardKey, row.keys));
    }
    m_recentMenu->setObjectName(QStringLiteral("mnuRecent"));
    // A language switch then leaves the file names alone; the menu's own title is still
    // translated, because only what lies inside the holder is kept.
    Languages::keepTextsWithin(m_recentMenu);
    QAction* nudge = action("actNudgePanel");
    nudge->setCheckable(true);
    // Set before anything is connected to the new action, so the starting state runs no handler.
    nudge->setChecked(true);
    // Delete in a text field deletes text: the field takes the key before the window does.
    action("actDelete")->setShortcutContext(Qt::WindowShortcut);
}

void MainMenus::buildViewActions(QMenu* view)
{
    // Separates the zoom entries from the Move-All Panel entry, which buildMenus has already put
    // in this menu.
    view->addSeparator();
    for (const ZoomRow& row : kZoomRows) {
        QAction* added = view->addAction(tr(row.text));
        added->setObjectName(QLatin1String(row.name));
        added->setShortcuts(Shortcuts(row.standardKey, row.keys));
    }
    QMenu* gridMenu = view->addMenu(tr("Snap &Grid"));
    gridMenu->setObjectName(QStringLiteral("mnuGrid"));
    // An action group is exclusive by default, so checking one spacing unchecks the one before.
    auto* gridGroup = new QActionGroup(gridMenu);
    for (const GridRow& row : kGrids) {
        QAction* added = gridMenu->addAction(tr(row.text));
        added->setObjectName(QLatin1String(row.name));
        added->setCheckable(true);
        // Only the row with spacing 0 starts checked.
        added->setChecked(row.mm == 0);
        gridGroup->addAction(added);
        const double mm = row.mm;
        // Qt sends triggered when an entry is chosen but not on setChecked, so showGrid can move
        // the check mark without sending gridChosen again.
        connect(added, &QAction::triggered, this, [this, mm] { emit gridChosen(mm); });
    }
    view->addSeparator();
    QAction* preview = view->addAction(tr("&Preview as Printed…"));
    preview->setObjectName(QStringLiteral("actPreview"));
    preview->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+P")));
}

void MainMenus::buildLanguageMenu(QMenu* view)
{
    QMenu* languages = view->addMenu(QStringLiteral("&Language"));
    languages->setObjectName(QStringLiteral("mnuLanguage"));
    auto* group = new QActionGroup(languages);
    // Each language by its own name, so that a person who cannot read the current one finds theirs.
    for (const Language language : Languages::all()) {
        QAction* added = languages->addAction(Languages::nativeName(language));
        // showLanguage builds the same name to find the entry, "actLanguage_de" for German, so
        // both places must change together.
        added->setObjectName(QStringLiteral("actLanguage_") + Languages::code(language));
        added->setCheckable(true);
        // Shows the language in force while the menus are built; later changes come through
        // showLanguage.
        added->setChecked(language == Languages::current());
        group->addAction(added);
        // Only reports the choice: neither the current language nor the window's texts change
        // here.
        connect(added, &QAction::triggered, this, [this, language] { emit languageChosen(language); });
    }
}

void MainMenus::buildToolBar()
{
    QToolBar* bar = m_window->addToolBar(QStringLiteral("Tools"));
    bar->setObjectName(QStringLiteral("tbMain"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(24, 24));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Smaller captions than the window's, so that more of the bar fits before the extension.
    QFont small = bar->font();
    small.setPixelSize(13);
    bar->setFont(small);

    for (const ToolRow& row : kTools) {
        if (!row.action) {
            bar->addSeparator();
            continue;
        }
        // This is the menu's own action, not a copy, so its enabled state and its trigger are
        // shared by the menu entry and the button.
        QAction* shown = action(row.action);
        Q_ASSERT(shown);
        shown->setIcon(ToolIcon(shown->objectName()));
        // Without an icon text of its own the button would show the menu text. The caption is set
        // as written; Languages::translateTree puts it into the current language.
        shown->setIconText(QString::fromUtf8(row.caption));
        bar->addAction(shown);
        // The tool bar creates the button when the action is added, so it can be fetched only
        // after that.
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(shown));
        button->setObjectName(QLatin1String(row.button));
        // The button can be reached with Tab, but a click does not take the focus from the field
        // being edited.
        button->setFocusPolicy(Qt::TabFocus);
        if (shown->objectName() == QLatin1String("actDelete"))
            m_deleteButton = button;
    }
}

void MainMenus::showRecentFiles(const QStringList& files)
{
    // Also deletes the old entries, which belong to this menu, together with their connections.
    m_recentMenu->clear();
    for (const QString& file : files) {
        // The entry shows the file name alone while the signal carries the whole path, so files of
        // the same name in two folders each open their own.
        QAction* open =
            m_recentMenu->addAction(QFileInfo(file).fileName(), this, [this, file] { emit recentChosen(file); });
        open->setToolTip(file);
    }
    // With no files the submenu is greyed out instead of opening empty.
    m_recentMenu->setEnabled(!files.isEmpty());
}

void MainMenus::showGrid(double gridMm)
{
    // Exact comparison works because 0, 0.5, 1 and 5 have exact double values. A spacing without a
    // row, such as 2, leaves no entry checked.
    for (const GridRow& row : kGrids)
        action(row.name)->setChecked(row.mm == gridMm);
}

void MainMenus::showLanguage(Language language)
{
    const QString checked = QStringLiteral("actLanguage_") + Languages::code(language);
    // Setting the check marks sends no languageChosen, since that signal hangs on triggered.
    for (QAction* row : menu("mnuLanguage")->actions())
        row->setChecked(row->objectName() == checked);
}
