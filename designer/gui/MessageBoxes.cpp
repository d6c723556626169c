/*
 * Shows message boxes and modal dialogs with translated captions and texts, or hands them to a
 * replacement function when one is set. Both paths translate first, so a replacement sees the same
 * words a user would.
 */
#include "designer/gui/MessageBoxes.h"

#include "designer/gui/Languages.h"
#include "format/BuildInfo.h"

#include <QAbstractButton>
#include <QDialog>

#include <array>
#include <utility>

namespace MessageBoxes {

namespace {
// Empty at the start, and an empty std::function tests false, which selects the real box or
// dialog.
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

QString DesignerCaption()
{
    // The product's name with the designer's word for itself, and the version --version says.
    return Languages::tx("QvPrint 排版软件") + QLatin1Char(' ') + QLatin1String(kQvPrintVersion);
}

// The responder is given no button set, so its answer has to be one the caller expects: confirm()
// counts only Ok as yes.
QMessageBox::StandardButton show(QWidget* parent, Icon icon, const QString& text, QMessageBox::StandardButtons buttons)
{
    // Messages written whole are looked up here; those with arguments by their callers.
    const QString title = DesignerCaption(), shown = Languages::tx(text);
    if (g_responder)
        return g_responder(Shown{icon, title, shown});
    QMessageBox box(QtIcon(icon), title, shown, buttons, parent);
    static const std::array<std::pair<QMessageBox::StandardButton, const char*>, 6> kButtons{{
        {QMessageBox::Ok, "OK"},
        {QMessageBox::Cancel, "Cancel"},
        {QMessageBox::Yes, "Yes"},
        {QMessageBox::No, "No"},
        {QMessageBox::Save, "Save"},
        {QMessageBox::Discard, "Discard"},
    }};
    // button() is null for a button the box was not given, so only those present are renamed.
    for (const auto& [which, caption] : kButtons)
        if (QAbstractButton* button = box.button(which))
            button->setText(Languages::tx(caption));
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void setResponder(Responder responder)
{
    g_responder = std::move(responder);
}

int execDialog(QDialog& dialog)
{
    // Before the responder check, so that a replacement also gets the translated dialog.
    Languages::translateTree(&dialog);
    if (g_dialogResponder)
        return g_dialogResponder(dialog);
    return dialog.exec();
}

void setDialogResponder(DialogResponder responder)
{
    g_dialogResponder = std::move(responder);
}

}   // namespace MessageBoxes
