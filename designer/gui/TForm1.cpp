/*
 * Builds the main window and carries out selecting, moving and deleting items. A press on the page
 * reaches SelectItem, which applies the typing on the open sheet, changes the model's selection
 * and fills the sheet of the new item. The selection lives in the model as an id, with 0 for none,
 * and the widgets are looked up from it. UpdateDeleteButton follows no signal here, so code that
 * changes the selection calls it afterwards.
 */
#include "designer/gui/TForm1.h"

#include "designer/core/Conversions.h"
#include "designer/core/PictureFiles.h"
#include "designer/gui/Languages.h"
#include "designer/gui/MainMenus.h"
#include "designer/gui/MessageBoxes.h"
#include "designer/gui/PageMouse.h"
#include "designer/gui/PageView.h"
#include "designer/gui/PropertySheets.h"
#include "designer/gui/SmallDialogs.h"
#include "designer/gui/TQvPrintable.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

// The order matters: the page view must exist before the mouse handler and the sheets, which take
// a reference to it, and the menus before UpdateDeleteButton, which uses their actions.
TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(MessageBoxes::DesignerCaption());
    QFont f(QStringLiteral("Microsoft YaHei UI"));
    f.setPixelSize(16);
    setFont(f);
    resize(1584, 861);
    TempFolder();

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("pnlClient"));
    setCentralWidget(central);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* pnlDesign = new QFrame(central);
    pnlDesign->setObjectName(QStringLiteral("pnlDesign"));
    pnlDesign->setFrameShape(QFrame::Panel);
    pnlDesign->setFrameShadow(QFrame::Sunken);
    auto* designLayout = new QVBoxLayout(pnlDesign);
    designLayout->setContentsMargins(2, 2, 2, 2);
    m_pageView = new PageView(m_model, pnlDesign);
    designLayout->addWidget(m_pageView->scrollArea());
    m_pageMouse = new PageMouse(
        *m_pageView, m_model, [this] { return CommitPropertyPage(); }, this);
    connect(m_pageMouse, &PageMouse::pressed, this, &TForm1::SelectItem);
    connect(m_pageMouse, &PageMouse::edited, this, &TForm1::FillPropertyPage);
    // The move-all panel beside the page, so that it never covers the property pages.
    auto* upper = new QHBoxLayout;
    upper->setSpacing(4);
    // The page takes all the extra width, while the panel keeps its fixed size at the top right.
    upper->addWidget(pnlDesign, 1);
    buildNudgePanel();
    upper->addWidget(m_nudgePanel, 0, Qt::AlignTop);
    layout->addLayout(upper, 1);

    m_sheets = new PropertySheets(m_model, *m_pageView, central);
    layout->addWidget(m_sheets->tabs());
    connect(m_sheets, &PropertySheets::pageSetupClicked, this, &TForm1::PageSetup);
    m_menus = new MainMenus(this);
    statusBar()->setObjectName(QStringLiteral("sbMain"));
    connectActions();

    // The model knows nothing of widgets, so it asks the window whether a name is already taken by
    // one of its controls.
    m_model.setReservedNames([this](const QString& name) { return IsWindowName(name); });
    connect(&m_model, &DesignModel::itemChanged, this, &TForm1::ShowChangedItem);
    UpdateDeleteButton();
    Retranslate();
}

TForm1::~TForm1() = default;

// Needs the central widget in place, since the panel becomes its child.
void TForm1::buildNudgePanel()
{
    m_nudgePanel = new QFrame(centralWidget());
    m_nudgePanel->setObjectName(QStringLiteral("pnlNudge"));
    m_nudgePanel->setFrameShape(QFrame::StyledPanel);
    m_nudgePanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* grid = new QGridLayout(m_nudgePanel);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->setSpacing(4);
    auto* title = new QLabel(QStringLiteral("整体移动所有标签"), m_nudgePanel);
    title->setObjectName(QStringLiteral("lblNudge"));
    title->setAlignment(Qt::AlignCenter);
    grid->addWidget(title, 0, 0, 1, 3);

    // Up and down in the middle column, left and right beside them: a cross of arrows.
    struct NudgeRow
    {
        const char* name;
        const char* caption;
        // The step of one click in millimetres, negative for up and left: btnMoveUp passes -0.2
        // and 0.
        double topMm, leftMm;
        int row, column;
    };
    static const std::array<NudgeRow, 4> kNudge{{
        {"btnMoveUp", "向上移动", -0.2, 0, 1, 1},
        {"btnMoveLeft", "向左移动", 0, -0.2, 2, 0},
        {"btnMoveRight", "向右移动", 0, 0.2, 2, 2},
        {"btnMoveDown", "向下移动", 0.2, 0, 3, 1},
    }};
    for (const NudgeRow& row : kNudge) {
        auto* b = new QPushButton(QString::fromUtf8(row.caption), m_nudgePanel);
        b->setObjectName(QLatin1String(row.name));
        // A click does not take the focus, so a property field being edited keeps it and sees no
        // focus loss. MoveAllItems therefore applies the typing itself.
        b->setFocusPolicy(Qt::TabFocus);
        grid->addWidget(b, row.row, row.column);
        const double top = row.topMm, left = row.leftMm;
        connect(b, &QPushButton::clicked, this, [this, top, left] { MoveAllItems(top, left); });
    }
}

TQvPrintable* TForm1::itemWidget(int id) const
{
    return m_pageView->itemWidget(id);
}

bool TForm1::IsWindowName(const QString& name) const
{
    // Every named object of the window counts, its own controls and the page included. The item
    // widgets carry the items' names, which the model compares itself.
    if (objectName().compare(name, Qt::CaseInsensitive) == 0)
        return true;
    // The search goes down through all levels but leaves out the window itself, whose name is
    // compared above. Case is ignored, so "PNLDESIGN" is taken as well.
    const QList<QObject*> all = findChildren<QObject*>();
    for (const QObject* o : all) {
        // An id of 0 marks a printable that shows no item, so its name counts like a control's.
        // Widgets of items are passed over, or an item's name would clash with its own widget.
        const auto* item = qobject_cast<const TQvPrintable*>(o);
        if ((!item || item->itemId() == 0) && o->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool TForm1::TryRenameItem(TQvPrintable* component, const QString& newName)
{
    return m_sheets->reportEditResult(m_model.rename(component ? component->itemId() : 0, newName));
}

// Null clears the selection and brings up the default page. When the typing cannot be applied, the
// old selection and its sheet stay.
void TForm1::SelectItem(TQvPrintable* p)
{
    // What was typed for the item selected until now is applied first, never dropped.
    if (!CommitPropertyPage())
        return;
    m_model.select(p ? p->itemId() : 0);
    // Read back from the model instead of using p, so the sheet shows what is really selected.
    if (TQvPrintable* current = selected())
        FillPropertyPage(current);
    else
        ShowDefaultPage();
    UpdateDeleteButton();
}

void TForm1::ShowDefaultPage()
{
    m_sheets->showDefault();
}

void TForm1::FillPropertyPage(TQvPrintable* item)
{
    if (item)
        m_sheets->fill(item->itemId());
}

bool TForm1::CommitPropertyPage()
{
    return m_sheets->commit();
}

void TForm1::UpdateDeleteButton()
{
    const bool on = m_model.selectedId() != 0;
    // MainMenus has to know all three names, as the returned action is used at once.
    for (const char* name : {"actDelete", "actBringToFront", "actSendToBack"})
        m_menus->action(name)->setEnabled(on);
    QToolButton* button = m_menus->deleteButton();
    QFont font = button->font();
    font.setBold(on);
    button->setFont(font);
    QPalette palette = button->palette();
    // Navy while something is selected; otherwise the application's own text colour is put back,
    // because the button's palette still holds the navy.
    palette.setColor(QPalette::ButtonText,
                     on ? QColor(0, 0, 128) : QApplication::palette().color(QPalette::WindowText));
    button->setPalette(palette);
}

void TForm1::MoveAllItems(double topOffsetMm, double leftOffsetMm)
{
    // Comes first because the sheet is refilled below, which would overwrite values typed but not
    // yet applied.
    if (!CommitPropertyPage())
        return;
    m_model.moveAll(topOffsetMm, leftOffsetMm);
    if (TQvPrintable* current = selected())
        FillPropertyPage(current);
}

void TForm1::btnDeleteClick()
{
    // With nothing selected there is no item, and the command ends without a question.
    const DesignItem* item = m_model.item(m_model.selectedId());
    if (!item)
        return;
    if (!MessageBoxes::confirm(this, Languages::tx("是否确定要删除标签[%1]？").arg(item->name)))
        return;
    // The drag ends while its item still exists; only then is the item removed and the sheet
    // switched away from it.
    m_pageMouse->cancelDrag();
    m_model.removeItem(item->id);
    ShowDefaultPage();
    UpdateDeleteButton();
}

void TForm1::btnClearClick()
{
    if (!MessageBoxes::confirm(this, QStringLiteral("是否确定要清空标签？")))
        return;
    m_pageMouse->cancelDrag();
    m_model.clear();
    ShowDefaultPage();
    UpdateDeleteButton();
}

// The dialog works on a copy of the alias, so a cancel leaves the model untouched.
void TForm1::btnAliasClick()
{
    TdlgAlias dialog(this);
    QString alias = printAlias();
    if (dialog.Execute(alias))
        m_model.setPrintAlias(alias);
}

void TForm1::btnAboutClick()
{
    TdlgAbout dialog(this);
    dialog.Execute();
}
