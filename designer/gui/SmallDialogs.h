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
    bool Execute(QString& AAlias);

private:
    QLineEdit* edtAlias;
};

class TdlgExport : public QDialog
{
    Q_OBJECT
public:
    explicit TdlgExport(QWidget* owner);
    void ShowText(const QString& AText);

private:
    QPlainTextEdit* memoExport;
};

class TdlgImport : public QDialog
{
    Q_OBJECT
public:
    explicit TdlgImport(QWidget* owner);
    bool Execute(QString& AText);

private:
    void btnConfirmClick();

    QPlainTextEdit* memoImport;
};

class TdlgAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TdlgAbout(QWidget* owner);
    void Execute();
};
