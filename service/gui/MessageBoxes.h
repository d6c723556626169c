#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// What one message box asks: everything a person sees and may answer.
struct TMessageBoxRequest
{
    QWidget* parent = nullptr;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString caption;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
};

// Every message box of the service goes through here, so that it can be answered and
// inspected without a person. Normally a modal QMessageBox is shown. A handler installed
// with SetHandler answers instead (tests). With the environment variable
// QVPRINT_ANSWER_BOXES set to "ok" or "cancel" no box is shown either: the box is written to
// standard error and answered with that button (or the only one offered), which lets a
// script drive a real process such as a second instance.
class MessageBoxes
{
public:
    using Handler = std::function<QMessageBox::StandardButton(const TMessageBoxRequest&)>;

    static QMessageBox::StandardButton Show(const TMessageBoxRequest& request);
    static QMessageBox::StandardButton Show(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                            const QString& text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok);

    static void SetHandler(Handler handler);   // an empty handler restores the normal boxes

    static QString EnvironmentVariable() { return QStringLiteral("QVPRINT_ANSWER_BOXES"); }
};
