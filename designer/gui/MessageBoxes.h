#pragma once

// Every message box and every modal dialog of the designer goes through here, so that tests
// can answer them and see what was asked.

#include <QMessageBox>
#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace MessageBoxes {

enum class Icon { Information, Warning, Critical, Question };

struct Shown
{
    Icon icon;
    QString title;
    QString text;
};

// The designer's name and the build's version, in the current language: window title and box caption.
QString DesignerCaption();

QMessageBox::StandardButton show(QWidget* parent, Icon icon, const QString& text,
                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok);
inline void information(QWidget* p, const QString& t)
{
    show(p, Icon::Information, t);
}
inline void warning(QWidget* p, const QString& t)
{
    show(p, Icon::Warning, t);
}
inline void critical(QWidget* p, const QString& t)
{
    show(p, Icon::Critical, t);
}
// OK and Cancel with a question icon; true for OK.
inline bool confirm(QWidget* p, const QString& t)
{
    return show(p, Icon::Question, t, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

// Tests: answer boxes instead of showing them. An empty responder restores real boxes.
using Responder = std::function<QMessageBox::StandardButton(const Shown&)>;
void setResponder(Responder responder);

// Runs a dialog modally; tests may take its place and answer it (fill fields, click buttons).
int execDialog(QDialog& dialog);
using DialogResponder = std::function<int(QDialog&)>;
void setDialogResponder(DialogResponder responder);

}   // namespace MessageBoxes
