/*
 * Lets the user pick a barcode type from a list in which the row number is the type number.
 * Execute selects the row of the incoming type, runs the dialog and writes the chosen row back. OK
 * and a double click share acceptWhenSelected.
 */
#include "designer/gui/TdlgBarcodeType.h"

#include "designer/core/BarcodeTypes.h"
#include "designer/gui/DialogButtons.h"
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
    // Only the shown text changes; the order must stay, because the row is the type.
    for (QString& caption : captions)
        caption = ShownBarcodeCaption(caption);
    m_typeList->addItems(captions);
    const TOkCancelRow buttons = MakeOkCancelRow(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_typeList);
    layout->addLayout(buttons.layout);
    resize(460, 560);
    connect(buttons.ok, &QPushButton::clicked, this, &TdlgBarcodeType::acceptWhenSelected);
    connect(m_typeList, &QListWidget::itemDoubleClicked, this, &TdlgBarcodeType::acceptWhenSelected);
}

void TdlgBarcodeType::acceptWhenSelected()
{
    // With no current row the list reports -1, and the dialog stays open.
    if (m_typeList->currentRow() >= 0)
        accept();
}

bool TdlgBarcodeType::Execute(int& type)
{
    // Filled only when empty, so that repeated calls do not add the captions twice.
    if (m_typeList->count() == 0) {
        QStringList captions;
        FillBarcodeTypeList(captions);
        for (QString& caption : captions)
            caption = ShownBarcodeCaption(caption);
        m_typeList->addItems(captions);
    }
    // With 23 captions, 0 to 22 select their own row, while -1 or 23 falls back to
    // kDefaultBarcodeType.
    m_typeList->setCurrentRow(type >= 0 && type < m_typeList->count() ? type : kDefaultBarcodeType);
    // On Cancel the caller's type is left untouched.
    if (MessageBoxes::execDialog(*this) != QDialog::Accepted)
        return false;
    if (m_typeList->currentRow() >= 0)
        type = m_typeList->currentRow();
    return true;
}
