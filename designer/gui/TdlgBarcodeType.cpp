#include "designer/gui/TdlgBarcodeType.h"

#include "designer/core/BarcodeTypes.h"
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
    lstTypes = new QListWidget(this);
    lstTypes->setObjectName(QStringLiteral("lstTypes"));
    lstTypes->setStyleSheet(QStringLiteral("QListWidget::item { height: 21px; }"));
    QStringList captions;
    FillBarcodeTypeList(captions);
    lstTypes->addItems(captions);
    btnOK = new QPushButton(QStringLiteral("确定"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("取消"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstTypes);
    layout->addLayout(buttons);
    resize(460, 560);
    connect(btnOK, &QPushButton::clicked, this, &TdlgBarcodeType::acceptWhenSelected);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(lstTypes, &QListWidget::itemDoubleClicked, this, &TdlgBarcodeType::acceptWhenSelected);
}

void TdlgBarcodeType::acceptWhenSelected()
{
    if (lstTypes->currentRow() >= 0)
        accept();
}

bool TdlgBarcodeType::Execute(int& AType)
{
    if (lstTypes->count() == 0) {
        QStringList captions;
        FillBarcodeTypeList(captions);
        lstTypes->addItems(captions);
    }
    lstTypes->setCurrentRow(AType >= 0 && AType < lstTypes->count() ? AType : kDefaultBarcodeType);
    if (MessageBoxes::execDialog(*this) != QDialog::Accepted)
        return false;
    if (lstTypes->currentRow() >= 0)
        AType = lstTypes->currentRow();
    return true;
}
