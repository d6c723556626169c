// The tool bar: the same actions as the menus, with icons and short captions. When the window is
// too narrow for all of them, the bar's own extension button (») holds the rest.
#include "designer/gui/TForm1.h"

#include "designer/gui/ToolIcons.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>

#include <array>

namespace {

struct ToolRow
{
    const char* action;   // nullptr: a separator
    const char* button;   // the objectName of its button, which tests and screenshots find
    const char* caption;
};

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

}   // namespace

void TForm1::buildToolBar()
{
    m_toolBar = addToolBar(QStringLiteral("Tools"));
    m_toolBar->setObjectName(QStringLiteral("tbMain"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(24, 24));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Smaller captions than the window's, so that more of the bar fits before the extension.
    QFont small = m_toolBar->font();
    small.setPixelSize(13);
    m_toolBar->setFont(small);

    for (const ToolRow& row : kTools) {
        if (!row.action) {
            m_toolBar->addSeparator();
            continue;
        }
        auto* action = findChild<QAction*>(QLatin1String(row.action));
        Q_ASSERT(action);
        action->setIcon(ToolIcon(action->objectName()));
        action->setIconText(QString::fromUtf8(row.caption));
        m_toolBar->addAction(action);
        auto* button = qobject_cast<QToolButton*>(m_toolBar->widgetForAction(action));
        button->setObjectName(QLatin1String(row.button));
        button->setFocusPolicy(Qt::TabFocus);
        if (action->objectName() == QLatin1String("actDelete"))
            m_deleteButton = button;
    }
    UpdateDeleteButton();
}
