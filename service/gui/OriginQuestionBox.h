#pragma once

#include "service/server/OriginQuestion.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QMessageBox;
class QWidget;

// UnknownOrigins=ask in window mode: one box per web site, "Allow https://… to print on this
// computer?" with Allow and Deny. The box does not block: the service keeps serving other
// connections while it is open. Closing it counts as Deny; a withdrawn question's box closes
// without an answer.
class TOriginQuestionBox final : public QObject, public TOriginQuestion
{
    Q_OBJECT
public:
    explicit TOriginQuestionBox(QWidget* parent);

    void ask(const QString& origin, std::function<void(bool allowed)> answer) override;
    void withdraw(const QString& origin) override;

    static QString QuestionText(const QString& origin);

private:
    QWidget* m_parent;
    QHash<QString, QPointer<QMessageBox>> m_open;   // by origin
};
