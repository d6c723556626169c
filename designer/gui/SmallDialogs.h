/*
 * Declares four dialogs that are built whole in their constructors and then run by a single call,
 * which returns when the dialog closes.
 */
#pragma once

// The alias, export, import and About dialogs.

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TdlgAlias : public QDialog
{
    Q_OBJECT
public:
    explicit TdlgAlias(QWidget* owner);
    // alias is shown first and replaced on OK; a cancel leaves it as it was.
    bool Execute(QString& alias);

private:
    void btnOKClick();

    QLineEdit* m_aliasEdit;
};

class TdlgExport : public QDialog
{
    Q_OBJECT
public:
    explicit TdlgExport(QWidget* owner);
    void ShowText(const QString& text);

private:
    QPlainTextEdit* m_textView;
};

class TdlgImport : public QDialog
{
    Q_OBJECT
public:
    explicit TdlgImport(QWidget* owner);
    bool Execute(QString& text);

private:
    void btnConfirmClick();

    QPlainTextEdit* m_textEdit;
};

class TdlgAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TdlgAbout(QWidget* owner);
    void Execute();
};
