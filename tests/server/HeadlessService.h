#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// QvPrint --headless as a child process with a config folder, runtime folder and port of
// its own. printer.ini maps the aliases of the worked examples to the capture queue.
class HeadlessService
{
public:
    explicit HeadlessService(const QStringList& printerIniLines = {"Counter=QvCapture", "Kitchen=QvCapture"});
    ~HeadlessService();

    QString configDir() const { return m_config.path(); }
    void writeConfigIni(const QByteArray& text);
    // Starts the program; extraArguments follow --headless --config-dir DIR.
    void start(const QStringList& extraArguments);
    // The next start runs the program under prlimit with this soft and hard limit of open files.
    void setOpenFileLimit(int files) { m_openFileLimit = files; }
    // Waits until a line of standard output contains part; false after timeoutMs.
    bool waitForOutput(const QString& part, int timeoutMs = 15000);
    bool waitForExit(int timeoutMs = 15000);
    void signal(int signalNumber);

    QProcess& process() { return m_process; }
    QString output();        // all standard output so far
    QString errorOutput();   // all standard error so far

private:
    QTemporaryDir m_config;
    QTemporaryDir m_runtime;
    QProcess m_process;
    QString m_output;
    QString m_errors;
    int m_openFileLimit = 0;
};

// Capture-queue files that appeared after a point in time, as text (pdftotext), oldest first.
struct CapturedJob
{
    QString path;
    QString text;
};
QList<CapturedJob> CapturedJobsSince(const QDateTime& since);
bool WaitForCapturedText(const QDateTime& since, const QString& text, int timeoutMs = 30000);
