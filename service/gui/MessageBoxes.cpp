/*
 * Answers each request in the first way that applies: the installed handler, the scripted answer
 * from the environment, or a modal QMessageBox. The overload with separate arguments packs them
 * into a request and calls the other one, so both follow the same path. The handler is the only
 * state kept between calls.
 */
#include "service/gui/MessageBoxes.h"

#include <QWidget>

#include <cstdio>

namespace {
// The static is created on first use, so a handler can be set even during static initialisation.
// The reference lets SetHandler assign to it.
MessageBoxes::Handler& installedHandler()
{
    static MessageBoxes::Handler handler;
    return handler;
}

QString iconName(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Information:
        return QStringLiteral("information");
    case QMessageBox::Warning:
        return QStringLiteral("warning");
    case QMessageBox::Critical:
        return QStringLiteral("critical");
    case QMessageBox::Question:
        return QStringLiteral("question");
    case QMessageBox::NoIcon:
        break;
    }
    return QStringLiteral("none");
}

// The scripted answer: the named button when the box offers it, else the box's first button.
QMessageBox::StandardButton answerFromEnvironment(const TMessageBoxRequest& request, const QString& wanted)
{
    QString text = request.text;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::fprintf(stderr, "QvPrint message box [%s] icon=%s\n%s\n", qPrintable(request.caption),
                 qPrintable(iconName(request.icon)), qPrintable(text));
    std::fflush(stderr);
    // Any value other than "cancel", in any letter case, asks for Ok.
    const QMessageBox::StandardButton named =
        wanted.compare(QLatin1String("cancel"), Qt::CaseInsensitive) == 0 ? QMessageBox::Cancel : QMessageBox::Ok;
    if (request.buttons.testFlag(named))
        return named;
    // Each standard button is a single bit, so doubling visits them from the lowest up. First
    // means the lowest bit, not the place on screen: a box with Yes and No answers Yes, even to
    // "cancel".
    for (int bit = QMessageBox::FirstButton; bit <= QMessageBox::LastButton; bit <<= 1) {
        if (request.buttons.testFlag(static_cast<QMessageBox::StandardButton>(bit)))
            return static_cast<QMessageBox::StandardButton>(bit);
    }
    return QMessageBox::NoButton;
}
}   // namespace

QMessageBox::StandardButton MessageBoxes::Show(const TMessageBoxRequest& request)
{
    if (installedHandler())
        return installedHandler()(request);
    // An unset and an empty variable both lead to a real box.
    const QString scripted = qEnvironmentVariable(qPrintable(EnvironmentVariable()));
    if (!scripted.isEmpty())
        return answerFromEnvironment(request, scripted);

    // Texts may break lines with bare carriage returns, which a Qt label does not show as breaks.
    QString shown = request.text;
    // The pair is replaced first; otherwise its carriage return would turn into a second line
    // break.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(request.icon, request.caption, shown, request.buttons, request.parent);
    // exec runs its own event loop until the box is answered, so timers and other events still
    // arrive while the caller waits.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QMessageBox::StandardButton MessageBoxes::Show(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                               const QString& text, QMessageBox::StandardButtons buttons)
{
    return Show(TMessageBoxRequest{parent, icon, caption, text, buttons});
}

void MessageBoxes::SetHandler(Handler handler)
{
    installedHandler() = std::move(handler);
}
