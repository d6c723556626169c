#pragma once

#include "service/core/AppPaths.h"
#include "service/gui/MessageBoxes.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <QTest>

// Answers every message box in place of a person and keeps what each one asked.
class TBoxRecorder
{
public:
    TBoxRecorder()
    {
        MessageBoxes::SetHandler([this](const TMessageBoxRequest& request) {
            boxes.append(request);
            return answers.isEmpty() ? QMessageBox::Ok : answers.takeFirst();
        });
    }
    ~TBoxRecorder() { MessageBoxes::SetHandler({}); }
    TBoxRecorder(const TBoxRecorder&) = delete;
    TBoxRecorder& operator=(const TBoxRecorder&) = delete;

    QList<TMessageBoxRequest> boxes;
    QList<QMessageBox::StandardButton> answers;   // given in order; Ok once they run out
};

// A private config folder and a private XDG_CONFIG_HOME (for the autostart entry) per test.
class TScratchConfig
{
public:
    TScratchConfig()
    {
        SetConfigDirOverride(m_config.path());
        qputenv("XDG_CONFIG_HOME", m_xdg.path().toUtf8());
    }
    ~TScratchConfig() { SetConfigDirOverride(QString()); }

    QString configDir() const { return m_config.path(); }
    QString configFile() const { return m_config.path() + QStringLiteral("/config.ini"); }
    QString printerFile() const { return m_config.path() + QStringLiteral("/printer.ini"); }
    QString xdgConfigHome() const { return m_xdg.path(); }

    static QByteArray bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString& path, const QByteArray& data)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
    }

private:
    QTemporaryDir m_config;
    QTemporaryDir m_xdg;
};
