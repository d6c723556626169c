// Designs as files, the window title that names the file, the recent files, the job text on
// the clipboard, the page setup, and showing a design that replaced the one shown.
#include "designer/gui/TForm1.h"

#include "designer/core/DesignFile.h"
#include "designer/gui/Languages.h"
#include "designer/gui/MainMenus.h"
#include "designer/gui/MessageBoxes.h"
#include "designer/gui/PageMouse.h"
#include "designer/gui/PropertySheets.h"
#include "designer/gui/TQvPrintable.h"
#include "designer/gui/TdlgPageSetup.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStatusBar>

namespace {

// The list is kept in the application's settings under this key, newest first and at most
// kRecentCount long.
const QString kRecentKey = QStringLiteral("recentFiles");
constexpr int kRecentCount = 8;

// Returns an empty path when the user cancels, as a path asker does.
QString AskPathWithDialog(QWidget* parent, bool forSaving)
{
    const QString filter = Languages::tx("Designs (*.txt);;All files (*)");
    if (forSaving) {
        QString path = QFileDialog::getSaveFileName(parent, QString(), QString(), filter);
        // A name without a suffix gets one: "label" becomes "label.txt", while "label.v2" stays,
        // since "v2" counts as its suffix.
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".txt");
        return path;
    }
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
}

}   // namespace

// For a file a.txt the title starts with "a.txt - ", or "*a.txt - " with unsaved changes. A
// changed design without a file starts with "*Untitled - ".
void TForm1::UpdateTitle()
{
    // An untouched new design keeps the plain caption.
    const bool modified = m_history.isModified();
    const QString caption = MessageBoxes::DesignerCaption();
    QString title = caption;
    if (!m_filePath.isEmpty())
        title = QFileInfo(m_filePath).fileName() + QStringLiteral(" - ") + caption;
    else if (modified)
        title = Languages::tx("Untitled") + QStringLiteral(" - ") + caption;
    if (modified)
        title.prepend(u'*');
    setWindowTitle(title);
}

// True means the caller may replace or close the design: nothing was unsaved, it has been saved,
// or the user gave the changes up.
bool TForm1::MaybeSave()
{
    if (!m_history.isModified())
        return true;
    const QString name = m_filePath.isEmpty() ? Languages::tx("Untitled") : QFileInfo(m_filePath).fileName();
    const QMessageBox::StandardButton answer =
        MessageBoxes::show(this, MessageBoxes::Icon::Question,
                           Languages::tx("The design “%1” has changes that are not saved. Save them first?").arg(name),
                           QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // The save's own result is passed on, so a cancelled file dialog or a failed write also stops
    // the caller and the changes are not lost.
    if (answer == QMessageBox::Save)
        return SaveDesign(false);
    return answer == QMessageBox::Discard;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open.
    if (MaybeSave())
        event->accept();
    else
        event->ignore();
}

// Brings the window in line with a model whose content was replaced as a whole. Dragging stops
// first, because the dragged item may not be in the design now shown.
void TForm1::ShowRestoredDesign()
{
    m_pageMouse->stopDragging();
    if (TQvPrintable* current = selected())
        FillPropertyPage(current);
    else
        ShowDefaultPage();
    m_sheets->enableSelected();
    UpdateDeleteButton();
}

void TForm1::NewDesign()
{
    if (!MaybeSave())
        return;
    m_model.newDesign();
    m_history.reset();
    m_filePath.clear();
    ShowRestoredDesign();
    // Last, because the title is made from both the history's state and the file path set above.
    UpdateTitle();
}

// An empty path asks for one, through the path asker if one is set. Unsaved changes are dealt with
// before that, so a cancel there opens no file dialog.
bool TForm1::OpenDesign(const QString& givenPath)
{
    if (!MaybeSave())
        return false;
    const QString path =
        givenPath.isEmpty() ? (m_askPath ? m_askPath(false) : AskPathWithDialog(this, false)) : givenPath;
    if (path.isEmpty())
        return false;
    DesignModel::ImportSummary summary;
    QString error;
    // On failure the file path, the history and the recent files stay as they were.
    if (!OpenDesignFile(path, m_model, &summary, &error)) {
        MessageBoxes::warning(this, Languages::tx("Cannot open “%1”: %2").arg(path, error));
        return false;
    }
    m_history.reset();
    m_filePath = path;
    AddRecentFile(path);
    ShowRestoredDesign();
    UpdateTitle();
    // Skipped or changed lines bring a warning but no failure: the design counts as opened, and
    // the window already shows it when the message appears.
    if (summary.skipped > 0)
        MessageBoxes::warning(this,
                              Languages::tx("These lines of “%1” are no records of a design and were left out:\n%2")
                                  .arg(QFileInfo(path).fileName(), summary.skippedLines.join(u'\n')));
    // The lines are appended after arg() has run, so a "%1" inside one of them is left alone.
    if (!summary.changedLines.isEmpty())
        MessageBoxes::warning(this, Languages::tx(DesignModel::changedLinesText()).arg(summary.changedLines.size()) +
                                        QStringLiteral("\n") + summary.changedLines.join(u'\n'));
    return true;
}

// Typing on the sheet is applied first, because the file is written from the model. With
// askForPath the dialog comes up even when the design already has a file.
bool TForm1::SaveDesign(bool askForPath)
{
    if (!CommitPropertyPage())
        return false;
    QString path = m_filePath;
    if (askForPath || path.isEmpty())
        path = m_askPath ? m_askPath(true) : AskPathWithDialog(this, true);
    if (path.isEmpty())
        return false;
    QString error;
    if (!SaveDesignFile(path, m_model, &error)) {
        MessageBoxes::warning(this, Languages::tx("Cannot save “%1”: %2").arg(path, error));
        return false;
    }
    // Set after the write has succeeded, so a failed save under a new name keeps the old path and
    // the unsaved mark.
    m_filePath = path;
    m_history.setClean();
    AddRecentFile(path);
    UpdateTitle();
    return true;
}

QStringList TForm1::recentFiles() const
{
    return QSettings().value(kRecentKey).toStringList();
}

void TForm1::AddRecentFile(const QString& path)
{
    QStringList files = recentFiles();
    // Entries are compared as absolute paths, so a file opened by a relative path is not listed
    // twice. Opening the fifth of eight files again moves it to the top; a ninth file pushes out
    // the last.
    const QString full = QFileInfo(path).absoluteFilePath();
    files.removeAll(full);
    files.prepend(full);
    while (files.size() > kRecentCount)
        files.removeLast();
    QSettings().setValue(kRecentKey, files);
    FillRecentMenu();
}

void TForm1::FillRecentMenu()
{
    m_menus->showRecentFiles(recentFiles());
}

// Applies the typing first, so the copied text matches the sheet; if that fails, the clipboard
// keeps its content.
void TForm1::CopyJobText()
{
    if (!CommitPropertyPage())
        return;
    const QString job = SingleLineJobText(m_model);
    QApplication::clipboard()->setText(job);
    // Nothing else shows that the copy happened.
    statusBar()->showMessage(
        Languages::tx("Job text copied: %1 characters, ready to paste into the web page").arg(job.size()),
        kStatusMessageMs);
}

void TForm1::PageSetup()
{
    TdlgPageSetup dialog(this);
    // A full copy of the header goes in, so fields the dialog leaves alone come back with their
    // values, and a cancel changes nothing.
    TemplateHeader header = m_model.header();
    if (dialog.Execute(header))
        m_model.setHeader(header);
}
