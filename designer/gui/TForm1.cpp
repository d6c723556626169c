#include "designer/gui/TForm1.h"

#include "designer/core/Conversions.h"
#include "designer/core/TempFiles.h"
#include "designer/gui/MessageBoxes.h"
#include "designer/gui/SmallDialogs.h"
#include "designer/gui/TQvImage.h"
#include "designer/gui/TQvLabel.h"
#include "designer/gui/TQvReport.h"
#include "designer/gui/TQvShape.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

namespace {

const QString kCaption = QStringLiteral("Quenvo云打印排版软件 v1.0");
constexpr int kTopBarHeight = 56;
constexpr int kButtonTop = 11;
constexpr int kButtonHeight = 34;

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

}   // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kCaption);
    QFont f(QStringLiteral("Microsoft YaHei UI"));
    f.setPixelSize(16);
    setFont(f);
    resize(1584, 861);
    FPrintAlias = QStringLiteral("default");
    TempFolder();

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("pnlClient"));
    setCentralWidget(central);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    buildTopBar();
    layout->addWidget(pnlTop);

    auto* pnlDesign = new QFrame(central);
    pnlDesign->setObjectName(QStringLiteral("pnlDesign"));
    pnlDesign->setFrameShape(QFrame::Panel);
    pnlDesign->setFrameShadow(QFrame::Sunken);
    auto* designLayout = new QVBoxLayout(pnlDesign);
    designLayout->setContentsMargins(2, 2, 2, 2);
    ScrollBox1 = new QScrollArea(pnlDesign);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setBackgroundRole(QPalette::Dark);
    auto* workspace = new QWidget;
    workspace->setObjectName(QStringLiteral("pnlWorkspace"));
    QuickRep1 = new TQvReport(workspace);
    QuickRep1->move(16, 16);
    ScrollBox1->setWidget(workspace);
    designLayout->addWidget(ScrollBox1);
    layout->addWidget(pnlDesign, 1);

    buildPropertyPages();
    layout->addWidget(PageControl1);
    buildNudgePanel();

    pnlTop->installEventFilter(this);
    centralWidget()->installEventFilter(this);
    SetupTextPageLists();
    SetupPage();
    connect(QuickRep1->band(), &TQvBand::mouseDown, this, &TForm1::QRBand1MouseDown);
    lblPleaseSelect->setText(QStringLiteral("请选择或添加标签！"));
    ShowDefaultPage();
    UpdateDeleteButton();
    FormResize();
}

TForm1::~TForm1()
{
    FSelected = nullptr;
    FItems.clear();
}

void TForm1::buildTopBar()
{
    pnlTop = new QWidget(centralWidget());
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    pnlTop->setFixedHeight(kTopBarHeight);

    struct ButtonRow
    {
        const char* name;
        const char* caption;
        void (TForm1::*handler)();
    };
    static const std::array<ButtonRow, 9> kLeft{{
        {"btnAlias", "设置打印别名", &TForm1::btnAliasClick},
        {"btnAddRect", "添加矩形标签", &TForm1::btnAddRectClick},
        {"btnAddCircle", "添加圆形标签", &TForm1::btnAddCircleClick},
        {"btnAddVLine", "添加竖线标签", &TForm1::btnAddVLineClick},
        {"btnAddHLine", "添加横线标签", &TForm1::btnAddHLineClick},
        {"btnAddText", "添加文字标签", &TForm1::btnAddTextClick},
        {"btnAddImage", "添加图片标签", &TForm1::btnAddImageClick},
        {"btnAddQR", "添加二维码标签", &TForm1::btnAddQRClick},
        {"btnAddBarcode", "添加条码标签", &TForm1::btnAddBarcodeClick},
    }};
    int x = 8;
    for (const ButtonRow& row : kLeft) {
        QPushButton* b = MakeButton(pnlTop, row.name, QString::fromUtf8(row.caption));
        b->setGeometry(x, kButtonTop, b->sizeHint().width() + 8, kButtonHeight);
        x += b->width() + 4;
        connect(b, &QPushButton::clicked, this, row.handler);
        m_addButtons << b;
    }
    btnAlias = m_addButtons.first();
    btnAddBarcode = m_addButtons.last();
    btnDelete = MakeButton(pnlTop, "btnDelete", QStringLiteral("删除标签"));
    btnDelete->resize(btnDelete->sizeHint().width() + 8, kButtonHeight);
    connect(btnDelete, &QPushButton::clicked, this, &TForm1::btnDeleteClick);
    btnClear = MakeButton(pnlTop, "btnClear", QStringLiteral("清空标签"));
    btnClear->resize(btnClear->sizeHint().width() + 8, kButtonHeight);
    connect(btnClear, &QPushButton::clicked, this, &TForm1::btnClearClick);

    pnlRight = new QWidget(pnlTop);
    pnlRight->setObjectName(QStringLiteral("pnlRight"));
    static const std::array<ButtonRow, 3> kRight{{
        {"btnImport", "导入", &TForm1::btnImportClick},
        {"btnExport", "导出", &TForm1::btnExportClick},
        {"btnAbout", "关于", &TForm1::btnAboutClick},
    }};
    int rx = 0;
    for (const ButtonRow& row : kRight) {
        QPushButton* b = MakeButton(pnlRight, row.name, QString::fromUtf8(row.caption));
        b->setGeometry(rx, kButtonTop, 72, kButtonHeight);
        rx += 76;
        connect(b, &QPushButton::clicked, this, row.handler);
    }
    pnlRight->resize(rx + 4, kTopBarHeight);
}

void TForm1::buildNudgePanel()
{
    pnlNudge = new QFrame(centralWidget());
    pnlNudge->setObjectName(QStringLiteral("pnlNudge"));
    static_cast<QFrame*>(pnlNudge)->setFrameShape(QFrame::StyledPanel);
    pnlNudge->setAutoFillBackground(true);
    pnlNudge->resize(300, 238);
    auto* title = new QLabel(QStringLiteral("整体移动所有标签"), pnlNudge);
    title->setObjectName(QStringLiteral("lblNudge"));
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(0, 4, 300, 24);

    struct NudgeRow
    {
        const char* name;
        const char* caption;
        double topMm, leftMm;
        int x, y;
    };
    static const std::array<NudgeRow, 4> kNudge{{
        {"btnMoveUp", "向上移动", -0.2, 0, 86, 30},
        {"btnMoveLeft", "向左移动", 0, -0.2, 14, 92},
        {"btnMoveRight", "向右移动", 0, 0.2, 158, 92},
        {"btnMoveDown", "向下移动", 0.2, 0, 86, 154},
    }};
    for (const NudgeRow& row : kNudge) {
        QPushButton* b = MakeButton(pnlNudge, row.name, QString::fromUtf8(row.caption));
        b->setGeometry(row.x, row.y, 128, 56);
        const double top = row.topMm, left = row.leftMm;
        connect(b, &QPushButton::clicked, this, [this, top, left] { MoveAllItems(top, left); });
    }
}

void TForm1::SetupPage()
{
    QuickRep1->setPaper(kPaperCustom, 211, 110);
    QuickRep1->setLandscape(false);
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TForm1::FormResize()
{
    if (!btnAddBarcode || !btnDelete || !btnClear || !pnlRight || !pnlNudge)
        return;
    pnlRight->move(pnlTop->width() - pnlRight->width(), 0);
    const int a = btnAddBarcode->x() + btnAddBarcode->width();
    const int space = pnlRight->x() - a;
    const int need = btnDelete->width() + 8 + btnClear->width();
    const int left = space < need + 8 ? a + 6 : a + (space - need) / 2;
    btnDelete->move(left, kButtonTop);
    btnClear->move(left + btnDelete->width() + 8, kButtonTop);
    QWidget* client = centralWidget();
    pnlNudge->move(client->width() - pnlNudge->width(), client->height() - pnlNudge->height());
    pnlNudge->raise();
}

TQvItemData* TForm1::FindItemData(const QObject* component) const
{
    if (!component)
        return nullptr;
    for (const auto& data : FItems)
        if (data->Control == component)
            return data.get();
    return nullptr;
}

TQvItemData* TForm1::AddItemData(TQvPrintable* component, TQvItemKind kind)
{
    FItems.push_back(std::make_unique<TQvItemData>(component, kind));
    return FItems.back().get();
}

TQvItemKind TForm1::ItemKindOf(const QObject* component) const
{
    const TQvItemData* data = FindItemData(component);
    return data ? data->Kind : ikRect;
}

QWidget* TForm1::PageForKind(TQvItemKind kind) const
{
    const std::array<QWidget*, kItemKindCount> sheets{m_rect.sheet, m_circle.sheet, m_vline.sheet, m_hline.sheet,
                                                      m_text.sheet, m_image.sheet,  m_qr.sheet,    m_bc.sheet};
    return sheets[kind];
}

QList<TQvPrintable*> TForm1::bandItems() const
{
    QList<TQvPrintable*> list;
    for (QObject* child : QuickRep1->band()->children())
        if (auto* p = qobject_cast<TQvPrintable*>(child))
            list << p;
    return list;
}

bool TForm1::NameInUse(const QString& name, const QObject* except) const
{
    // Every named object of the window counts, its own controls and the page included.
    if (objectName().compare(name, Qt::CaseInsensitive) == 0 && this != except)
        return true;
    const QList<QObject*> all = findChildren<QObject*>();
    for (const QObject* o : all)
        if (o != except && o->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString TForm1::UniqueItemName(const QString& base) const
{
    for (int n = 1;; ++n) {
        const QString candidate = base + QString::number(n);
        if (!NameInUse(candidate, nullptr))
            return candidate;
    }
}

bool TForm1::TryRenameItem(TQvPrintable* component, const QString& newName)
{
    if (!IsValidItemName(newName)) {
        MessageBoxes::warning(this, QStringLiteral("标签名称仅允许英文+数字，且必须以英文字母开头。"));
        return false;
    }
    if (NameInUse(newName, component)) {
        MessageBoxes::warning(this, QStringLiteral("标签名称已存在，请更换名称。"));
        return false;
    }
    component->setObjectName(newName);
    return true;
}

void TForm1::ApplyLabelSizing(TQvLabel* label, bool fix, double heightMm, double widthMm)
{
    label->setAutoSize(!fix);
    label->setWordWrap(fix);
    if (fix) {
        label->setWidthMm(widthMm > 0 ? widthMm : 40);
        label->setHeightMm(heightMm > 0 ? heightMm : 8);
    }
}

void TForm1::AttachDragHandlers(TQvPrintable* component)
{
    if (!component)
        return;
    component->removeEventFilter(this);
    component->installEventFilter(this);
    component->setCursor(Qt::SizeAllCursor);
    component->setEnabled(true);
}

void TForm1::SelectItem(TQvPrintable* p)
{
    if (p != FSelected) {
        if (FSelected)
            FSelected->setFrameShown(false);
        FSelected = p;
        if (FSelected) {
            FSelected->setFrameShown(true);
            FSelected->raise();
        }
    }
    if (FSelected)
        FillPropertyPage(FSelected);
    else
        ShowDefaultPage();
    UpdateDeleteButton();
}

void TForm1::ShowDefaultPage()
{
    PageControl1->setCurrentWidget(tsDefault);
}

void TForm1::UpdateDeleteButton()
{
    const bool on = FSelected != nullptr;
    btnDelete->setEnabled(on);
    QFont font = btnDelete->font();
    font.setBold(on);
    btnDelete->setFont(font);
    QPalette palette = btnDelete->palette();
    palette.setColor(QPalette::ButtonText,
                     on ? QColor(0, 0, 128) : QApplication::palette().color(QPalette::WindowText));
    btnDelete->setPalette(palette);
}

void TForm1::QRBand1MouseDown(Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        SelectItem(nullptr);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == pnlTop || watched == centralWidget()) && event->type() == QEvent::Resize) {
        FormResize();
        return false;
    }
    auto* item = qobject_cast<TQvPrintable*>(watched);
    if (!item)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    // A double-click's second press must not fall through to the band, which would deselect.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton)
            ItemMouseDown(item, e->globalPosition().toPoint());
        return true;
    }
    case QEvent::MouseMove:
        ItemMouseMove(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            ItemMouseUp();
        return true;
    default:
        return QMainWindow::eventFilter(watched, event);
    }
}

void TForm1::ItemMouseDown(TQvPrintable* sender, const QPoint& screenPos)
{
    SelectItem(sender);
    FDragging = true;
    FDragControl = sender;
    FDragMouseStart = screenPos;
    FDragOrigPos = sender->pos();
    // The pressed widget holds the mouse until the button is released, even outside it.
}

void TForm1::ItemMouseMove(const QPoint& screenPos)
{
    if (!FDragging || !FDragControl)
        return;
    int left = FDragOrigPos.x() + (screenPos.x() - FDragMouseStart.x());
    int top = FDragOrigPos.y() + (screenPos.y() - FDragMouseStart.y());
    if (QWidget* parent = FDragControl->parentWidget()) {
        left = std::max(left, 0);
        top = std::max(top, 0);
        left = std::min(left, parent->width() - FDragControl->width());
        top = std::min(top, parent->height() - FDragControl->height());
        left = std::max(left, 0);
        top = std::max(top, 0);
    }
    if (left == FDragControl->x() && top == FDragControl->y())
        return;
    FDragControl->movePixels(QPoint(left, top));
    FillPropertyPage(FDragControl);
}

void TForm1::ItemMouseUp()
{
    FDragging = false;
    FDragControl = nullptr;
    if (FSelected)
        FillPropertyPage(FSelected);
}

void TForm1::MoveAllItems(double topOffsetMm, double leftOffsetMm)
{
    for (TQvPrintable* item : bandItems()) {
        item->setLeftMm(item->leftMm() + leftOffsetMm);
        item->setTopMm(item->topMm() + topOffsetMm);
    }
    if (FSelected)
        FillPropertyPage(FSelected);
}

void TForm1::btnDeleteClick()
{
    if (!FSelected)
        return;
    if (!MessageBoxes::confirm(this, QStringLiteral("是否确定要删除标签[%1]？").arg(FSelected->objectName())))
        return;
    TQvPrintable* doomed = FSelected;
    FSelected = nullptr;
    FDragging = false;
    FDragControl = nullptr;
    for (auto i = FItems.size(); i-- > 0;)
        if (FItems[i]->Control == doomed)
            FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(i));
    delete doomed;
    ShowDefaultPage();
    UpdateDeleteButton();
}

void TForm1::btnClearClick()
{
    if (!MessageBoxes::confirm(this, QStringLiteral("是否确定要清空标签？")))
        return;
    FSelected = nullptr;
    FDragging = false;
    FDragControl = nullptr;
    FItems.clear();
    const QList<TQvPrintable*> all = bandItems();
    for (auto i = all.size(); i-- > 0;)
        delete all[i];
    ShowDefaultPage();
    UpdateDeleteButton();
}

void TForm1::btnAliasClick()
{
    TdlgAlias dialog(this);
    QString alias = FPrintAlias;
    if (dialog.Execute(alias))
        FPrintAlias = alias;
}

void TForm1::btnAboutClick()
{
    TdlgAbout dialog(this);
    dialog.Execute();
}
