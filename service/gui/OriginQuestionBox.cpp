/*
 * Asks the user whether a web site may print, with one non-blocking message box per question. ask
 * opens the box and files it in m_open under its origin; the box's finished signal removes that
 * entry and passes on the answer. withdraw takes the entry out and closes the box with its signal
 * cut, so the callback is not called.
 */
#include "service/gui/OriginQuestionBox.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <memory>

TOriginQuestionBox::TOriginQuestionBox(QWidget* parent) : m_parent(parent)
{}

QString TOriginQuestionBox::QuestionText(const QString& origin)
{
    return QStringLiteral("Allow %1 to print on this computer?").arg(origin);
}

void TOriginQuestionBox::ask(const QString& origin, std::function<void(bool allowed)> answer)
{
    auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("QvPrint"), QuestionText(origin),
                                QMessageBox::NoButton, m_parent);
    box->setObjectName(QStringLiteral("msgAllowOrigin"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* allow = box->addButton(QStringLiteral("Allow"), QMessageBox::AcceptRole);
    allow->setObjectName(QStringLiteral("btnAllowOrigin"));
    QPushButton* deny = box->addButton(QStringLiteral("Deny"), QMessageBox::RejectRole);
    deny->setObjectName(QStringLiteral("btnDenyOrigin"));
    // Enter and Escape both end in Deny, so allowing takes a deliberate choice.
    box->setDefaultButton(deny);
    box->setEscapeButton(deny);
    // finished comes once, however the box ends (a button, Escape, the close button).
    connect(box, &QMessageBox::finished, this, [this, origin, box, allow, answer = std::move(answer)](int) {
        // Another ask for the same origin may have replaced the entry; the older box must not
        // remove the newer one.
        if (m_open.value(origin) == box)
            m_open.remove(origin);
        answer(box->clickedButton() == allow);
    });
    m_open.insert(origin, box);
    box->open();
}

void TOriginQuestionBox::withdraw(const QString& origin)
{
    // The QPointer is null when the box has been deleted meanwhile.
    const QPointer<QMessageBox> box = m_open.take(origin);
    if (!box)
        return;
    box->disconnect(this);   // no answer for a withdrawn question
    box->close();            // deletes it (WA_DeleteOnClose)
}
