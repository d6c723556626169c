/*
 * Runs the service as a child process for tests and reads back what it printed. The constructor
 * fills the config folder and the environment, start() launches the child, and two handlers gather
 * its output in m_output and m_errors while the event loop turns, which the waiting methods see
 * to. The free functions at the end look at the other end of the chain, turning files in the
 * capture folder into text so that a test can search it.
 */
#include "tests/server/HeadlessService.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <csignal>

HeadlessService::HeadlessService(const QStringList& printerIniLines)
{
    QFile printers(m_config.filePath("printer.ini"));
    if (printers.open(QIODevice::WriteOnly))
        printers.write((printerIniLines.join("\r\n") + "\r\n").toUtf8());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", m_runtime.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("LC_ALL", "C.UTF-8");
    m_process.setProcessEnvironment(env);
    // Both handlers append, so text that arrived before a wait began still counts in
    // waitForOutput().
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput,
                     [this] { m_output += QString::fromUtf8(m_process.readAllStandardOutput()); });
    QObject::connect(&m_process, &QProcess::readyReadStandardError,
                     [this] { m_errors += QString::fromUtf8(m_process.readAllStandardError()); });
}

HeadlessService::~HeadlessService()
{
    // Waiting after the kill keeps the temporary folders, which are deleted after this body, in
    // place until the child is gone.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

void HeadlessService::writeConfigIni(const QByteArray& text)
{
    QFile config(m_config.filePath("config.ini"));
    if (config.open(QIODevice::WriteOnly))
        config.write(text);
}

void HeadlessService::start(const QStringList& extraArguments)
{
    const QString program = QStringLiteral(QV_BINARY_DIR "/service/QvPrint");
    const QStringList arguments = QStringList{"--headless", "--config-dir", m_config.path()} + extraArguments;
    // A limit of 64 gives --nofile=64:64, soft then hard. The -- ends prlimit's own options, so
    // --headless goes to the program. prlimit replaces itself with the program, so processId()
    // still names the service.
    if (m_openFileLimit > 0)
        m_process.start(QStringLiteral("prlimit"), QStringList{QStringLiteral("--nofile=%1:%1").arg(m_openFileLimit),
                                                               QStringLiteral("--"), program} +
                                                       arguments);
    else
        m_process.start(program, arguments);
}

bool HeadlessService::waitForOutput(const QString& part, int timeoutMs)
{
    // An exit of the child also ends the wait early, so the text is checked once more to tell a
    // match from an exit.
    return QTest::qWaitFor([&] { return m_output.contains(part) || m_process.state() == QProcess::NotRunning; },
                           timeoutMs) &&
           m_output.contains(part);
}

bool HeadlessService::waitForExit(int timeoutMs)
{
    // Also true at once if the child was never started.
    return QTest::qWaitFor([&] { return m_process.state() == QProcess::NotRunning; }, timeoutMs);
}

void HeadlessService::signal(int signalNumber)
{
    ::kill(pid_t(m_process.processId()), signalNumber);
}

QString HeadlessService::output()
{
    m_output += QString::fromUtf8(m_process.readAllStandardOutput());
    return m_output;
}

QString HeadlessService::errorOutput()
{
    m_errors += QString::fromUtf8(m_process.readAllStandardError());
    return m_errors;
}

QList<CapturedJob> CapturedJobsSince(const QDateTime& since)
{
    QList<CapturedJob> jobs;
    const QDir folder(QStringLiteral("/var/spool/qvcapture"));
    // Time alone sorts newest first; Reversed makes it oldest first.
    for (const QFileInfo& file : folder.entryInfoList({"job-*.prn"}, QDir::Files, QDir::Time | QDir::Reversed)) {
        if (file.lastModified() < since)
            continue;
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {file.filePath(), QStringLiteral("-")});
        // If the conversion fails or takes over 20 seconds, the job is still listed, with whatever
        // text came out.
        pdftotext.waitForFinished(20000);
        jobs.append({file.filePath(), QString::fromUtf8(pdftotext.readAllStandardOutput())});
    }
    return jobs;
}

bool WaitForCapturedText(const QDateTime& since, const QString& text, int timeoutMs)
{
    return QTest::qWaitFor(
        [&] {
            // Each poll lists and converts the files afresh, so one that was incomplete earlier
            // gets another chance.
            const QList<CapturedJob> jobs = CapturedJobsSince(since);
            return std::any_of(jobs.begin(), jobs.end(),
                               [&](const CapturedJob& job) { return job.text.contains(text); });
        },
        timeoutMs);
}
