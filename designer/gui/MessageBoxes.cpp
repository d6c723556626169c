#include "designer/gui/MessageBoxes.h"

#include <QDialog>

namespace MessageBoxes {

namespace {
Responder g_responder;
DialogResponder g_dialogResponder;

QMessageBox::Icon QtIcon(Icon icon)
{
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}
}   // namespace

QMessageBox::StandardButton show(QWidget* parent, Icon icon, const QString& text, QMessageBox::StandardButtons buttons)
{
    if (g_responder)
        return g_responder(Shown{icon, kTitle, text});
    QMessageBox box(QtIcon(icon), kTitle, text, buttons, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void setResponder(Responder responder)
{
    g_responder = std::move(responder);
}

int execDialog(QDialog& dialog)
{
    if (g_dialogResponder)
        return g_dialogResponder(dialog);
    return dialog.exec();
}

void setDialogResponder(DialogResponder responder)
{
    g_dialogResponder = std::move(responder);
}

}   // namespace MessageBoxes
