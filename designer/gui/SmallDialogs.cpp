/*
 * Builds four small dialogs in code and runs them through MessageBoxes::execDialog. The alias and
 * import dialogs check the input in the handler of their confirming button and call accept() once
 * it passes, so Execute hands checked text to the caller's string. The export and About dialogs
 * just show text and ignore how they were closed. The widgets are children of their dialog and go
 * with it.
 */
#include "designer/gui/SmallDialogs.h"

#include "designer/gui/DialogButtons.h"
#include "designer/gui/MessageBoxes.h"
#include "designer/gui/RefusalMessages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// Sized in pixels, not points, so the text stays 16 pixels high whatever the screen's logical dpi.
// Child widgets inherit this font unless they set their own, as the memos do.
QFont DialogFont()
{
    QFont f(QStringLiteral("Microsoft YaHei UI"));
    f.setPixelSize(16);
    return f;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// Without wrapping, one line of the text stays one line on screen however long it is. The style
// hint asks for another fixed-width font where Consolas is missing.
QPlainTextEdit* MakeMemo(QWidget* parent, const char* name, bool readOnly)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setReadOnly(readOnly);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont mono(QStringLiteral("Consolas"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSize(12);
    memo->setFont(mono);
    return memo;
}

}   // namespace

TdlgAlias::TdlgAlias(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("dlgAlias"));
    setWindowTitle(QStringLiteral("设置打印别名"));
    setFont(DialogFont());
    m_aliasEdit = new QLineEdit(this);
    m_aliasEdit->setObjectName(QStringLiteral("edtAlias"));
    m_aliasEdit->setMinimumWidth(260);
    auto* form = new QFormLayout;
    auto* caption = new QLabel(QStringLiteral("打印别名"), this);
    caption->setBuddy(m_aliasEdit);
    form->addRow(caption, m_aliasEdit);
    const TOkCancelRow buttons = MakeOkCancelRow(this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons.layout);
    // Holds the dialog at the size its contents ask for; the user cannot widen it, hence the
    // field's minimum width of 260.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(buttons.ok, &QPushButton::clicked, this, &TdlgAlias::btnOKClick);
}

bool TdlgAlias::Execute(QString& alias)
{
    m_aliasEdit->setText(alias);
    if (MessageBoxes::execDialog(*this) != QDialog::Accepted)
        return false;
    // Trimmed as in btnOKClick, so what is returned is what was checked: "  A1 " comes back as
    // "A1".
    alias = m_aliasEdit->text().trimmed();
    return true;
}

void TdlgAlias::btnOKClick()
{
    // The alias is the header's first field: it cannot carry the job text's separators either.
    const QString typed = m_aliasEdit->text().trimmed();
    if (const std::optional<RefusedCharacter> refused = FindRefusedCharacter(typed)) {
        if (!OfferLookAlikes(this, *refused))
            return;
        // The replacement goes into the field, because Execute reads the result from there. Should
        // a refused character still remain, the dialog stays open with the changed text.
        m_aliasEdit->setText(WithLookAlikes(typed));
        if (FindRefusedCharacter(m_aliasEdit->text()))
            return;
    }
    accept();
}

TdlgExport::TdlgExport(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("dlgExport"));
    setWindowTitle(QStringLiteral("导出"));
    setFont(DialogFont());
    m_textView = MakeMemo(this, "memoExport", true);
    QPushButton* close = MakeButton(this, "btnClose", QStringLiteral("关闭"));
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_textView);
    layout->addLayout(bottom);
    resize(760, 520);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void TdlgExport::ShowText(const QString& text)
{
    m_textView->setPlainText(text);
    MessageBoxes::execDialog(*this);
}

TdlgImport::TdlgImport(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("dlgImport"));
    setWindowTitle(QStringLiteral("导入"));
    setFont(DialogFont());
    m_textEdit = MakeMemo(this, "memoImport", false);
    QPushButton* confirm = MakeButton(this, "btnConfirm", QStringLiteral("确定导入"));
    // Enter presses this button while the focus is elsewhere; in the memo it starts a new line.
    confirm->setDefault(true);
    QPushButton* close = MakeButton(this, "btnClose", QStringLiteral("关闭"));
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(confirm);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_textEdit);
    layout->addLayout(bottom);
    resize(760, 520);
    connect(confirm, &QPushButton::clicked, this, &TdlgImport::btnConfirmClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void TdlgImport::btnConfirmClick()
{
    // Spaces and line breaks alone count as nothing entered, and the dialog stays open.
    if (m_textEdit->toPlainText().trimmed().isEmpty()) {
        MessageBoxes::warning(this, QStringLiteral("请输入要导入的内容。"));
        return;
    }
    accept();
}

bool TdlgImport::Execute(QString& text)
{
    // Cleared before the dialog runs, so a cancel leaves the caller an empty string. An accepted
    // text is returned untrimmed, with its leading blanks and line breaks.
    text.clear();
    if (MessageBoxes::execDialog(*this) != QDialog::Accepted)
        return false;
    text = m_textEdit->toPlainText();
    return true;
}

TdlgAbout::TdlgAbout(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("dlgAbout"));
    setWindowTitle(QStringLiteral("关于"));
    setFont(DialogFont());
    // The bold tags make the label rich text, so the caption is escaped: an ampersand or angle
    // bracket in it would otherwise be read as markup.
    auto* title = new QLabel(QStringLiteral("<b>%1</b>").arg(MessageBoxes::DesignerCaption().toHtmlEscaped()), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    auto* text = new QLabel(QStringLiteral("在毫米页面上排版文字、形状、图片、二维码和条码，\n"
                                           "导出的模板文本由网页发送给 QvPrint 打印服务。"),
                            this);
    QPushButton* ok = MakeButton(this, "btnOK", QStringLiteral("确定"));
    ok->setDefault(true);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(text);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TdlgAbout::Execute()
{
    MessageBoxes::execDialog(*this);
}
