#include "designer/gui/TQvDialogBase.h"

#include "designer/gui/MessageBoxes.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TQvDialogBase::TQvDialogBase(QWidget* owner, const QString& title) : QDialog(owner)
{
    setWindowTitle(title);
    QFont f(QStringLiteral("Microsoft YaHei UI"));
    f.setPixelSize(16);
    setFont(f);
    auto* outer = new QVBoxLayout(this);
    m_form = new QFormLayout;
    outer->addLayout(m_form);
    btnOK = new QPushButton(QStringLiteral("确定"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("取消"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QLineEdit* TQvDialogBase::addEdit(const char* name, const QString& caption)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    addRow(caption, edit);
    return edit;
}

void TQvDialogBase::addRow(const QString& caption, QWidget* field)
{
    auto* label = new QLabel(caption, this);
    label->setBuddy(field);
    m_form->addRow(label, field);
}

void TQvDialogBase::addWide(QWidget* field)
{
    m_form->addRow(field);
}

void TQvDialogBase::finishLayout()
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    static_cast<QVBoxLayout*>(layout())->addLayout(buttons);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

bool TQvDialogBase::runModal()
{
    return MessageBoxes::execDialog(*this) == QDialog::Accepted;
}
