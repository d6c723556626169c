#pragma once

// A CUPS scheduler of the test's own: its own ServerRoot, spool, logs and socket in a temporary
// folder, and a ServerBin whose only backend is "qvfile", a script that writes each job into the
// queue's folder. The test stops, starts, slows and kills it at will without touching the
// scheduler other tests share. Needs cupsd and root (the backend runs as root, as CUPS runs a
// backend only it may read).
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

class PrivateCupsd
{
public:
    PrivateCupsd()
    {
        QDir root(m_dir.path());
        for (const char* folder : {"root", "bin/backend", "spool/tmp", "cache", "state", "log", "out"})
            root.mkpath(QLatin1String(folder));
        QFile::setPermissions(path("spool/tmp"), QFileDevice::Permissions(0x7777));
        // The scheduler's helpers are the system's; the backends are ours alone.
        for (const char* folder : {"daemon", "filter", "notifier", "monitor"})
            QFile::link(QStringLiteral("/usr/lib/cups/") + QLatin1String(folder), path("bin/") + QLatin1String(folder));
        write("bin/backend/qvfile", kBackend, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        write("root/cups-files.conf",
              QStringLiteral("ServerRoot %1/root\nServerBin %1/bin\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                             "StateDir %1/state\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                             "PageLog %1/log/page_log\nTempDir %1/spool/tmp\nUser lp\nGroup lp\n"
                             // Not the system's /run/cups/printcap, which its own cupsd writes.
                             "Printcap %1/state/printcap\n"
                             "Sandboxing Relaxed\n")
                  .arg(m_dir.path())
                  .toUtf8());
    }
    ~PrivateCupsd()
    {
        if (m_cupsd.state() != QProcess::NotRunning) {
            m_cupsd.kill();
            m_cupsd.waitForFinished(5000);
        }
    }

    // dirtyCleanSec: how long the scheduler waits before it saves a change (its job list, its
    // queues); 0 saves at once.
    bool start(int dirtyCleanSec = 0)
    {
        write("root/cupsd.conf", QStringLiteral("Listen %1\n%3LogLevel warn\nWebInterface No\nBrowsing No\n"
                                                "DefaultAuthType None\nDirtyCleanInterval %2\n"
                                                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                                "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                                "  </Limit>\n</Policy>\n")
                                     .arg(socketPath())
                                     .arg(dirtyCleanSec)
                                     .arg(m_address.isEmpty() ? QString() : "Listen " + m_address + ":631\n")
                                     .toUtf8());
        m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
        const QStringList arguments{"-f", "-c", path("root/cupsd.conf"), "-s", path("root/cups-files.conf")};
        // ip netns exec becomes cupsd, so that stop() and kill() still reach the scheduler.
        if (m_namespace.isEmpty())
            m_cupsd.start(QStringLiteral("cupsd"), arguments);
        else
            m_cupsd.start(QStringLiteral("ip"), QStringList{"netns", "exec", m_namespace, "cupsd"} + arguments);
        if (!m_cupsd.waitForStarted(5000))
            return false;
        return QTest::qWaitFor([this] { return run("lpstat", {"-r"}).contains("is running"); }, 10000);
    }
    // SIGTERM: the scheduler saves everything and ends.
    void stop()
    {
        m_cupsd.terminate();
        m_cupsd.waitForFinished(10000);
    }
    // SIGKILL: the scheduler keeps only what it had saved.
    void kill()
    {
        ::kill(pid_t(m_cupsd.processId()), SIGKILL);
        m_cupsd.waitForFinished(5000);
    }
    // While it is down: its saved jobs are gone, as when it died before it wrote them.
    void forgetJobs()
    {
        QDir spool(path("spool"));
        for (const QString& name : spool.entryList({"c*", "d*", "job.cache"}, QDir::Files))
            spool.remove(name);
        QFile::remove(path("cache/job.cache"));
    }
    // The next start runs the scheduler in that network namespace, listening there on
    // address:631 too (its socket stays reachable from here), as a second machine on the LAN.
    void setNetwork(const QString& netns, const QString& address)
    {
        m_namespace = netns;
        m_address = address;
    }
    // A backend of the system's (ipp, socket ...) beside qvfile, for queues that print elsewhere.
    // A copy readable by root alone, so that CUPS runs it as root, as it runs qvfile: the user lp
    // cannot enter this folder.
    bool addSystemBackend(const QString& name)
    {
        const QString copy = path("bin/backend/") + name;
        return QFile::copy(QStringLiteral("/usr/lib/cups/backend/") + name, copy) &&
               QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // Where CUPS_SERVER should point.
    QString socketPath() const { return path("cups.sock"); }
    QString errorLog() { return read("log/error_log") + QString::fromUtf8(m_cupsd.readAll()); }

    // A raw queue whose jobs land in its folder (queueFolder) as job-<id>-<n>.prn, each with a line
    // "<id>\t<title>\t<copies>" in its jobs.log.
    bool addQueue(const QString& name)
    {
        QDir().mkpath(queueFolder(name));
        return run("lpadmin", {"-p", name, "-E", "-v", "qvfile:" + queueFolder(name), "-o",
                               "printer-error-policy=stop-printer"})
                   .isEmpty() &&
               run("lpstat", {"-p", name}).contains(name);
    }
    QString queueFolder(const QString& name) const { return path("out/") + name; }
    // Each job on the queue takes this long in its backend from now on.
    void setBackendDelay(const QString& name, double seconds)
    {
        QFile file(queueFolder(name) + "/delay");
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray::number(seconds));
    }
    QStringList jobLog(const QString& name) const
    {
        QFile file(queueFolder(name) + "/jobs.log");
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    // cupsdisable, cupsenable, lpadmin ...: the tool's own output (empty when all went well).
    QString run(const QString& tool, const QStringList& arguments) const
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("CUPS_SERVER", socketPath());
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(tool, arguments);
        process.waitForFinished(10000);
        return QString::fromUtf8(process.readAll());
    }

private:
    static constexpr const char* kBackend = R"SH(#!/bin/sh
# Writes each job whole into the folder of its device URI (qvfile:/folder).
if [ $# -eq 0 ]; then echo 'direct qvfile "Unknown" "test file"'; exit 0; fi
dir=${DEVICE_URI#qvfile:}
[ -s "$dir/delay" ] && sleep "$(cat "$dir/delay")"
# A scheduler that lost its job list hands out the same ids again: the process id keeps files apart.
out="$dir/job-$1-$$.prn"
if [ $# -ge 6 ]; then cat "$6" > "$dir/.job-$$"; else cat > "$dir/.job-$$"; fi || exit 1
chmod 0644 "$dir/.job-$$"
mv -f "$dir/.job-$$" "$out"
printf '%s\t%s\t%s\n' "$1" "$3" "$4" >> "$dir/jobs.log"
exit 0
)SH";

    QString path(const QString& relative) const { return m_dir.filePath(relative); }
    QString read(const QString& relative) const
    {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    void write(const QString& relative, const QByteArray& text,
               QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner)
    {
        QFile file(path(relative));
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
        file.close();
        file.setPermissions(permissions);
    }

    QTemporaryDir m_dir{QDir::tempPath() + "/qvcupsd-XXXXXX"};
    QProcess m_cupsd;
    QString m_namespace;
    QString m_address;
};
