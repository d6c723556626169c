/*
 * Lets the user link aliases to printers and open the output settings of a printer. The links live
 * in m_editor, built on the given file path; the list box is only a picture of its lines. Add,
 * delete and clear share one path: call the editor, redraw with showLines(), then let
 * reportWriteError() show what the editor could not write. The output button works on the printer
 * chosen in the combo box, not on the selected link.
 */
#include "service/gui/TfrmSelectPrinter.h"

#include "service/core/AppPaths.h"
#include "service/gui/GuiTexts.h"
#include "service/gui/MessageBoxes.h"
#include "service/gui/TfrmPrinterOutput.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Names the widget and returns it with its type unchanged, so creating, naming and storing it fit
// in one expression.
template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}
}   // namespace

// The captions set here are Simplified Chinese and stay until setLanguage() is called. The printer
// names are taken once, so a printer installed later is not offered by an open dialog.
TfrmSelectPrinter::TfrmSelectPrinter(const QStringList& printerNames, const QString& filePath, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
    , m_editor(filePath)
{
    setObjectName(QStringLiteral("frmSelectPrinter"));
    setWindowTitle(QStringLiteral("打印关联关系"));
    setFixedSize(810, 538);
    setModal(true);

    m_gbxList = named(new QGroupBox(QStringLiteral("打印关联关系"), this), "gbxList");
    m_lbxPrinterRelevance = named(new QListWidget(m_gbxList), "lbxPrinterRelevance");
    auto* pnlButtons = named(new QWidget(m_gbxList), "pnlButtons");
    pnlButtons->setMinimumWidth(96);   // wider where a translation needs it
    m_btnDelete = named(new QPushButton(QStringLiteral("删除(&D)"), pnlButtons), "btnDelete");
    m_btnClear = named(new QPushButton(QStringLiteral("清空(&C)"), pnlButtons), "btnClear");
    auto* panelLayout = new QVBoxLayout(pnlButtons);
    panelLayout->setContentsMargins(8, 0, 0, 0);
    panelLayout->addWidget(m_btnDelete);
    panelLayout->addWidget(m_btnClear);
    m_btnPrinterOutput = named(new QPushButton(QStringLiteral("输出..."), pnlButtons), "btnPrinterOutput");
    m_btnPrinterOutput->setToolTip(QStringLiteral("下面所选打印机如何接收页面（PDF 或 ESC/POS）"));
    panelLayout->addWidget(m_btnPrinterOutput);
    panelLayout->addStretch(1);
    auto* listLayout = new QHBoxLayout(m_gbxList);
    listLayout->addWidget(m_lbxPrinterRelevance, 1);
    listLayout->addWidget(pnlButtons);

    m_gbxAdd = named(new QGroupBox(QStringLiteral("添加打印关联关系"), this), "gbxAdd");
    // The list group has the stretch in the root layout and gets what is left: 538 - 135 = 403
    // pixels of height, less margins and spacing.
    m_gbxAdd->setFixedHeight(135);
    m_lblAlias = named(new QLabel(QStringLiteral("打印别名："), m_gbxAdd), "lblAlias");
    m_edtAlias = named(new QLineEdit(m_gbxAdd), "edtAlias");
    // Aliases are plain identifiers typed by hand; an input method would only get in the way.
    m_edtAlias->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_lblPrinters = named(new QLabel(QStringLiteral("打印机名称："), m_gbxAdd), "lblPrinters");
    m_drpPrinters = named(new QComboBox(m_gbxAdd), "drpPrinters");
    m_drpPrinters->setEditable(false);
    m_btnAdd = named(new QPushButton(QStringLiteral("添加关联关系(&A)"), m_gbxAdd), "btnAdd");
    m_btnClose = named(new QPushButton(QStringLiteral("关闭(&E)"), m_gbxAdd), "btnClose");
    auto* addLayout = new QGridLayout(m_gbxAdd);
    addLayout->addWidget(m_lblAlias, 0, 0);
    addLayout->addWidget(m_edtAlias, 0, 1);
    addLayout->addWidget(m_btnAdd, 0, 2);
    addLayout->addWidget(m_lblPrinters, 1, 0);
    addLayout->addWidget(m_drpPrinters, 1, 1);
    addLayout->addWidget(m_btnClose, 1, 2);
    addLayout->setColumnStretch(1, 1);

    auto* root = new QVBoxLayout(this);
    root->addWidget(m_gbxList, 1);
    root->addWidget(m_gbxAdd);

    connect(m_btnAdd, &QPushButton::clicked, this, &TfrmSelectPrinter::btnAddClick);
    connect(m_btnDelete, &QPushButton::clicked, this, &TfrmSelectPrinter::btnDeleteClick);
    connect(m_btnClear, &QPushButton::clicked, this, &TfrmSelectPrinter::btnClearClick);
    connect(m_btnClose, &QPushButton::clicked, this, &TfrmSelectPrinter::btnCloseClick);
    connect(m_btnPrinterOutput, &QPushButton::clicked, this, &TfrmSelectPrinter::btnPrinterOutputClick);

    // FormCreate: the printers once, in the system's order, the first one chosen.
    m_drpPrinters->clear();
    m_drpPrinters->addItems(printerNames);
    // With no printers the box has no current row and currentText() is empty, which
    // btnPrinterOutputClick() checks for.
    if (m_drpPrinters->count() > 0)
        m_drpPrinters->setCurrentIndex(0);
    showLines();
}

// Replaces the captions but not the lines of the list, which come from the editor. An output
// dialog that is already open keeps its language, since no pointer to it is held.
void TfrmSelectPrinter::setLanguage(int p_intLanguage)
{
    m_language = p_intLanguage;
    const TKqLanguage lng = DialogLanguage(p_intLanguage);
    m_btnPrinterOutput->setText(lng.GetCI(TCaption::AliasOutputButton));
    m_btnPrinterOutput->setToolTip(lng.GetCI(TCaption::AliasOutputToolTip));
    setWindowTitle(lng.GetCI(TCaption::AliasTitle));
    m_gbxList->setTitle(lng.GetCI(TCaption::AliasTitle));
    m_gbxAdd->setTitle(lng.GetCI(TCaption::AliasAddGroup));
    m_lblAlias->setText(lng.GetCI(TCaption::AliasNameLabel));
    m_lblPrinters->setText(lng.GetCI(TCaption::AliasPrinterLabel));
    m_btnDelete->setText(lng.GetCI(TCaption::AliasDelete));
    m_btnClear->setText(lng.GetCI(TCaption::AliasClear));
    m_btnAdd->setText(lng.GetCI(TCaption::AliasAdd));
    m_btnClose->setText(lng.GetCI(TCaption::AliasClose));
}

// Rebuilds the whole list, so a row number in the box equals the line's position in
// m_editor.lines(); btnDeleteClick() relies on that. Clearing also drops the selection, so each
// further delete needs a new one.
void TfrmSelectPrinter::showLines()
{
    m_lbxPrinterRelevance->clear();
    m_lbxPrinterRelevance->addItems(m_editor.lines());
}

// Called after showLines(), so the list behind the message already shows what the editor holds.
// The editor's text is shown as it is; only the title is translated, in language 1 if none was
// set.
void TfrmSelectPrinter::reportWriteError()
{
    if (m_editor.writeError().isEmpty())
        return;
    MessageBoxes::Show(this, QMessageBox::Warning, DialogLanguage(m_language.value_or(1)).GetSI(TMessage::WarningTitle),
                       m_editor.writeError());
}

// The three refusals are explained and leave the list alone; any other result redraws it. The
// alias stays in its field after a successful add.
void TfrmSelectPrinter::btnAddClick()
{
    const auto result = m_editor.Add(m_edtAlias->text(), m_drpPrinters->currentText());
    if (result == TPrinterRelevanceEditor::AddResult::EmptyAlias ||
        result == TPrinterRelevanceEditor::AddResult::EmptyPrinter ||
        result == TPrinterRelevanceEditor::AddResult::DuplicateAlias) {
        const TKqLanguage lng = DialogLanguage(m_language.value_or(1));
        MessageBoxes::Show(this, QMessageBox::NoIcon, lng.GetSI(TMessage::WarningTitle),
                           TPrinterRelevanceEditor::WarningText(result, lng));
        return;
    }
    showLines();
    reportWriteError();
}

void TfrmSelectPrinter::btnPrinterOutputClick()
{
    if (m_drpPrinters->currentText().isEmpty())
        return;
    // Created on the heap because open() returns at once, while the dialog is still on screen. It
    // edits the file ConfigFilePath() names, not the path this dialog was given.
    auto* dialog = new TfrmPrinterOutput(m_drpPrinters->currentText(), ConfigFilePath(), this);
    // Without a language of its own this dialog passes none on, and the new one keeps its default.
    if (m_language)
        dialog->setLanguage(*m_language);
    // Closing by OK or Cancel deletes the dialog too, as done() honours this flag; otherwise each
    // click would leave one more child behind until the parent goes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void TfrmSelectPrinter::btnDeleteClick()
{
    // The selected row, not the current one: a row can stay current after Ctrl+click deselects it.
    const QList<QListWidgetItem*> selected = m_lbxPrinterRelevance->selectedItems();
    // The list keeps Qt's default of a single selection, so the first selected item is the only
    // one. With nothing selected the editor is asked with -1, and a false answer leaves the list
    // as it is.
    const int row = selected.isEmpty() ? -1 : m_lbxPrinterRelevance->row(selected.first());
    if (!m_editor.Delete(row))
        return;
    showLines();
    reportWriteError();
}

// No answer is tested here, unlike after Delete(): the list is redrawn in any case.
void TfrmSelectPrinter::btnClearClick()
{
    m_editor.Clear();
    showLines();
    reportWriteError();
}

// Rejected undoes nothing, because each button has already passed its change to the editor.
void TfrmSelectPrinter::btnCloseClick()
{
    done(QDialog::Rejected);
}
