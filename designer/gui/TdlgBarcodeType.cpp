#include "designer/gui/TdlgBarcodeType.h"

#include "designer/core/BarcodeTypes.h"
#include "designer/gui/ListFillers.h"
#include "designer/gui/MessageBoxes.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TdlgBarcodeType::TdlgBarcodeType(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("dlgBarcodeType"));
    setWindowTitle(QStringLiteral("条码类型"));
    QFont f(QStringLiteral("Microsoft YaHei UI"));
    f.setPixelSize(16);
    setFont(f);
    m_typeList = new QListWidget(this);
    m_typeList->setObjectName(QStringLiteral("lstTypes"));
    m_typeList->setStyleSheet(QStringLiteral("QListWidget::item { height: 21px; }"));
    QStringList captions;
    FillBarcodeTypeList(captions);
    for (QString& caption : captions)
        caption = ShownBarcodeCaption(caption);
    m_typeList->addItems(captions);
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_typeList);
    layout->addLayout(buttons);
    resize(460, 560);
    connect(ok, &QPushButton::clicked, this, &TdlgBarcodeType::acceptWhenSelected);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_typeList, &QListWidget::itemDoubleClicked, this, &TdlgBarcodeType::acceptWhenSelected);
}

void TdlgBarcodeType::acceptWhenSelected()
{
    if (m_typeList->currentRow() >= 0)
        accept();
}

bool TdlgBarcodeType::Execute(int& type)
{
    if (m_typeList->count() == 0) {
        QStringList captions;
        FillBarcodeTypeList(captions);
        for (QString& caption : captions)
            caption = ShownBarcodeCaption(caption);
        m_typeList->addItems(captions);
    }
    m_typeList->setCurrentRow(type >= 0 && type < m_typeList->count() ? type : kDefaultBarcodeType);
    if (MessageBoxes::execDialog(*this) != QDialog::Accepted)
        return false;
    if (m_typeList->currentRow() >= 0)
        type = m_typeList->currentRow();
    return true;
}
