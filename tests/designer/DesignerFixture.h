#pragma once

// Answers the designer's message boxes and modal dialogs for a test and records what they asked.

#include "designer/gui/MessageBoxes.h"
#include "designer/gui/PageMouse.h"
#include "designer/gui/PageView.h"
#include "designer/gui/TForm1.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QtTest>

#include <functional>
#include <map>

class DesignerFixture
{
public:
    DesignerFixture()
    {
        MessageBoxes::setResponder([this](const MessageBoxes::Shown& shown) {
            boxes << shown;
            return answer;
        });
        MessageBoxes::setDialogResponder([this](QDialog& dialog) {
            dialogs << dialog.objectName();
            dialog.setResult(QDialog::Rejected);
            const auto it = handlers.find(dialog.objectName());
            if (it == handlers.end())
                return int(QDialog::Rejected);   // unanswered dialogs are cancelled
            it->second(dialog);
            return dialog.result();
        });
    }
    ~DesignerFixture()
    {
        MessageBoxes::setResponder({});
        MessageBoxes::setDialogResponder({});
    }
    DesignerFixture(const DesignerFixture&) = delete;
    DesignerFixture& operator=(const DesignerFixture&) = delete;

    // What a dialog of that object name does when it opens: fill fields, press buttons.
    void on(const QString& dialogName, std::function<void(QDialog&)> handler)
    {
        handlers[dialogName] = std::move(handler);
    }
    // Presses OK as soon as the dialog opens, after an optional fill.
    void okOn(const QString& dialogName, std::function<void(QDialog&)> fill = {})
    {
        on(dialogName, [fill](QDialog& d) {
            if (fill)
                fill(d);
            click(d, "btnOK");
        });
    }

    QStringList boxTexts() const
    {
        QStringList texts;
        for (const auto& b : boxes)
            texts << b.text;
        return texts;
    }

    static void click(QWidget& root, const char* name)
    {
        auto* button = root.findChild<QAbstractButton*>(QLatin1String(name));
        QVERIFY2(button, name);
        button->click();
    }
    static void setText(QWidget& root, const char* name, const QString& text)
    {
        auto* edit = root.findChild<QLineEdit*>(QLatin1String(name));
        QVERIFY2(edit, name);
        edit->setText(text);
    }
    static QString text(QWidget& root, const char* name)
    {
        auto* edit = root.findChild<QLineEdit*>(QLatin1String(name));
        return edit ? edit->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
    }

    // A page far larger than a new design's, for tests of dragging, resizing and placing that
    // need the room; no step to undo.
    static void useLargePage(TForm1& form)
    {
        TemplateHeader page = form.model().header();
        page.widthMm = 211;
        page.lengthMm = 110;
        form.model().setHeader(page);
        form.history().reset();
    }

    QList<MessageBoxes::Shown> boxes;
    QStringList dialogs;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    std::map<QString, std::function<void(QDialog&)>> handlers;
};

// Lines of an export without the header and the line ends.
inline QStringList ItemLines(const TForm1& form)
{
    QStringList lines = form.BuildTemplateText().split(QStringLiteral("\r\n"));
    lines.removeFirst();
    lines.removeLast();   // the empty text after the last CR LF
    return lines;
}
