// The devices' listener on the shop's network by name: the real program with Lan=on (and the
// window's service in this process) advertises _qvprint._tcp through a real Avahi daemon, which
// the test runs privately (its own system bus, and a network namespace with two veths of its own
// so that nothing reaches the machine's real network), and avahi-browse reads it as a device's
// browser would. Without a daemon the program starts and prints over the devices' port as
// before, with one log line.
#include "format/BuildInfo.h"
#include "service/core/AppPaths.h"
#include "service/server/TPrintThread.h"
#include "service/server/TServiceHost.h"
#include "tests/server/HeadlessService.h"
#include "tests/server/ServerTestSupport.h"

#include <QHostInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

namespace {
bool run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// One resolved service as avahi-browse -p prints it.
struct Advertised
{
    QString interface;
    QString name;
    int port = 0;
    QStringList txt;
};

// avahi-browse -p writes a byte that is not plain ASCII as \DDD (decimal) and escapes '.' and '\'.
QString unescapeLabel(const QString& label)
{
    QByteArray bytes;
    const QByteArray raw = label.toUtf8();
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw.at(i) == '\\' && i + 3 < raw.size() && std::isdigit(uchar(raw.at(i + 1))) &&
            std::isdigit(uchar(raw.at(i + 2))) && std::isdigit(uchar(raw.at(i + 3)))) {
            bytes += char(raw.mid(i + 1, 3).toInt());
            i += 3;
        } else if (raw.at(i) == '\\' && i + 1 < raw.size()) {
            bytes += raw.at(++i);
        } else {
            bytes += raw.at(i);
        }
    }
    return QString::fromUtf8(bytes);
}

// A system bus and an Avahi daemon of the test's own. The daemon runs in a network namespace
// whose interfaces are veth pairs of the test's, and under a private /run (its pid file and
// socket), so it neither meets the machine's own daemon nor speaks on the machine's network.
class PrivateAvahi
{
public:
    ~PrivateAvahi()
    {
        stopDaemon();
        if (m_bus.state() != QProcess::NotRunning) {
            m_bus.terminate();
            m_bus.waitForFinished(5000);
        }
    }

    QString address() const { return m_address; }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_address);
        return env;
    }

    // The bus, as a system bus that lets anyone own and call anything.
    bool startBus(QString* why)
    {
        QFile config(m_folder.filePath("bus.conf"));
        if (!config.open(QIODevice::WriteOnly)) {
            *why = config.errorString();
            return false;
        }
        config.write(
            QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN\"\n"
                           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                           "<busconfig><type>system</type><listen>unix:path=%1</listen>"
                           "<auth>EXTERNAL</auth><policy context=\"default\"><allow user=\"*\"/>"
                           "<allow own=\"*\"/><allow send_destination=\"*\"/><allow receive_sender=\"*\"/>"
                           "</policy></busconfig>\n")
                .arg(m_folder.filePath("bus"))
                .toUtf8());
        config.close();
        m_bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config.fileName(),
                                                    QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (!QTest::qWaitFor([this] { return m_bus.canReadLine() || m_bus.state() == QProcess::NotRunning; }, 10000) ||
            !m_bus.canReadLine()) {
            *why = QStringLiteral("dbus-daemon did not start: ") + QString::fromUtf8(m_bus.readAllStandardError());
            return false;
        }
        m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
        return true;
    }

    // The daemon inside namespace ns, on these interfaces only (a comma-separated list).
    bool startDaemon(const QString& ns, const QString& interface, QString* why)
    {
        QFile config(m_folder.filePath("avahi-daemon.conf"));
        if (!config.open(QIODevice::WriteOnly)) {
            *why = config.errorString();
            return false;
        }
        config.write(QStringLiteral("[server]\nuse-ipv4=yes\nuse-ipv6=no\nallow-interfaces=%1\nenable-dbus=yes\n"
                                    "[wide-area]\nenable-wide-area=no\n"
                                    "[publish]\npublish-hinfo=no\npublish-workstation=no\n")
                         .arg(interface)
                         .toUtf8());
        config.close();
        m_daemonLog.clear();
        m_daemon.setProcessEnvironment(environment());
        m_daemon.setProcessChannelMode(QProcess::MergedChannels);
        // ip, unshare and sh each exec the next: the process is the daemon itself.
        m_daemon.start(QStringLiteral("ip"),
                       {QStringLiteral("netns"), QStringLiteral("exec"), ns, QStringLiteral("unshare"),
                        QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
                        QStringLiteral("sh"), QStringLiteral("-c"),
                        QStringLiteral("mount -t tmpfs none /run && exec avahi-daemon --no-drop-root --no-chroot "
                                       "--no-rlimits -f '%1'")
                            .arg(config.fileName())});
        const bool up = QTest::qWaitFor(
            [this] {
                m_daemonLog += QString::fromUtf8(m_daemon.readAll());
                return m_daemonLog.contains("Server startup complete") || m_daemon.state() == QProcess::NotRunning;
            },
            15000);
        if (!up || !m_daemonLog.contains("Server startup complete")) {
            *why = QStringLiteral("avahi-daemon did not start: ") + m_daemonLog;
            stopDaemon();
            return false;
        }
        return true;
    }

    void stopDaemon()
    {
        if (m_daemon.state() == QProcess::NotRunning)
            return;
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(10000)) {
            m_daemon.kill();
            m_daemon.waitForFinished(5000);
        }
    }

    // What a device browsing for _qvprint._tcp finds now.
    QList<Advertised> browse() const
    {
        QProcess browser;
        browser.setProcessEnvironment(environment());
        browser.start(QStringLiteral("avahi-browse"), {QStringLiteral("-rpt"), QStringLiteral("_qvprint._tcp")});
        browser.waitForFinished(15000);
        QList<Advertised> found;
        static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
        for (const QString& line : QString::fromUtf8(browser.readAllStandardOutput()).split('\n')) {
            // =;IFACE;PROTOCOL;NAME;TYPE;DOMAIN;HOST;ADDRESS;PORT;TXT
            const QStringList fields = line.split(';');
            if (fields.size() < 10 || fields.at(0) != QLatin1String("="))
                continue;
            Advertised service{fields.at(1), unescapeLabel(fields.at(3)), fields.at(8).toInt(), {}};
            const QString txt = fields.mid(9).join(';');
            for (auto it = quoted.globalMatch(txt); it.hasNext();)
                service.txt << it.next().captured(1);
            found << service;
        }
        return found;
    }

    // Waits until a service of that name is found (true) or until none is (present false).
    std::optional<Advertised> waitFor(const QString& name, bool present, int timeoutMs = 20000) const
    {
        std::optional<Advertised> seen;
        (void)QTest::qWaitFor(
            [&] {
                seen.reset();
                for (const Advertised& service : browse())
                    if (service.name == name)
                        seen = service;
                return seen.has_value() == present;
            },
            timeoutMs);
        return seen;
    }

private:
    QTemporaryDir m_folder;
    QProcess m_bus;
    QProcess m_daemon;
    QString m_address;
    QString m_daemonLog;
};

QString missingTool(const QStringList& tools)
{
    for (const QString& tool : tools)
        if (QStandardPaths::findExecutable(tool).isEmpty() &&
            QStandardPaths::findExecutable(tool, {"/usr/sbin", "/sbin"}).isEmpty())
            return tool;
    return {};
}

qsizetype countLines(const QString& output, const QString& part)
{
    return LinesContaining(output.split('\n'), part).size();
}
}   // namespace

class TestLanDiscovery : public QObject
{
    Q_OBJECT

private:
    QString ns;
    QString interface;        // the daemon's interfaces, comma-separated
    QStringList interfaces;   // each of them
    QStringList addresses;    // the IPv4 address of each
    std::unique_ptr<PrivateAvahi> avahi;

    std::unique_ptr<HeadlessService> startService(const QProcessEnvironment& env, quint16 lanPort,
                                                  const QString& lanAddress = {})
    {
        auto service = std::make_unique<HeadlessService>();
        service->writeConfigIni(QStringLiteral("[Queue]\nJobGapMs=0\n[Network]\nLan=on\nLanPort=%1\nLanAddress=%2\n")
                                    .arg(lanPort)
                                    .arg(lanAddress)
                                    .toUtf8());
        QProcessEnvironment serviceEnv = service->process().processEnvironment();
        serviceEnv.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
                          env.value(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS")));
        service->process().setProcessEnvironment(serviceEnv);
        service->start({QStringLiteral("--port"), QString::number(FreePort())});
        return service;
    }

    // A daemon for the test function, or the reason this machine cannot run one. The bus is
    // the test's for its whole run: a process keeps to one system bus, as the program does.
    QString startAvahi()
    {
        if (!m_whyNoBus.isEmpty())
            return m_whyNoBus;
        if (ns.isEmpty())
            return m_whyNoNamespace;
        QString why;
        if (!avahi->startDaemon(ns, interface, &why))
            return why;
        return {};
    }
    QString m_whyNoBus;
    QString m_whyNoNamespace;

private slots:
    void initTestCase()
    {
        avahi = std::make_unique<PrivateAvahi>();
        if (const QString tool = missingTool({"dbus-daemon"}); !tool.isEmpty())
            m_whyNoBus = tool + QStringLiteral(" is not installed (scripts/install-deps.sh installs it)");
        else if (QString why; !avahi->startBus(&why))
            QFAIL(qPrintable(why));
        if (::geteuid() != 0) {
            m_whyNoNamespace = QStringLiteral("a private Avahi daemon in a network namespace needs root");
            return;
        }
        if (const QString tool =
                missingTool({"ip", "unshare", "dbus-daemon", "avahi-daemon", "avahi-browse", "avahi-publish"});
            !tool.isEmpty()) {
            m_whyNoNamespace = tool + QStringLiteral(" is not installed (scripts/install-deps.sh installs it)");
            return;
        }
        const qint64 pid = QCoreApplication::applicationPid();
        const QString name = QStringLiteral("qvmdns%1").arg(pid);
        interfaces = {QStringLiteral("qvmd%1").arg(pid % 100000), QStringLiteral("qvme%1").arg(pid % 100000)};
        addresses = {QStringLiteral("10.234.%1.1").arg(pid % 250), QStringLiteral("10.235.%1.1").arg(pid % 250)};
        interface = interfaces.join(',');
        if (!run("ip", {"netns", "add", name})) {
            m_whyNoNamespace = QStringLiteral("ip netns add failed: network namespaces are not available here");
            return;
        }
        ns = name;
        // Multicast interfaces with an address each (loopback is no interface Avahi uses): two,
        // so that a listener on one address is seen to be advertised on its interface only.
        QVERIFY(run("ip", {"-n", ns, "link", "set", "lo", "up"}));
        for (qsizetype i = 0; i < interfaces.size(); ++i) {
            const QString& name = interfaces.at(i);
            QVERIFY(run("ip", {"-n", ns, "link", "add", name, "type", "veth", "peer", "name", name + "p"}));
            QVERIFY(run("ip", {"-n", ns, "addr", "add", addresses.at(i) + "/30", "dev", name}));
            QVERIFY(run("ip", {"-n", ns, "link", "set", name, "up"}));
            QVERIFY(run("ip", {"-n", ns, "link", "set", name + "p", "up"}));
        }
    }

    void cleanup() { avahi->stopDaemon(); }

    void cleanupTestCase()
    {
        avahi.reset();
        if (!ns.isEmpty())
            run("ip", {"netns", "del", ns});
    }

    // Found by name with the devices' port and the TXT a page reads, and gone once the
    // listener stops.
    void advertisedWhileListening()
    {
        if (const QString why = startAvahi(); !why.isEmpty())
            QSKIP(qPrintable(why));
        const quint16 lanPort = FreePort();
        const auto service = startService(avahi->environment(), lanPort);
        const QString host = QHostInfo::localHostName();
        QVERIFY2(service->waitForOutput(
                     QStringLiteral("advertised over mDNS as \"%1\" (_qvprint._tcp, port %2)").arg(host).arg(lanPort)),
                 qPrintable(service->output() + service->errorOutput()));
        const std::optional<Advertised> found = avahi->waitFor(host, true);
        QVERIFY2(found, "avahi-browse did not find the service");
        QCOMPARE(found->port, int(lanPort));
        QStringList txt = found->txt;
        txt.sort();
        QCOMPARE(txt, (QStringList{"pair=/pair", "path=/", QStringLiteral("v=") + QLatin1String(kQvPrintVersion)}));
        QVERIFY(!service->output().contains("not advertised"));

        service->signal(SIGTERM);
        QVERIFY(service->waitForExit());
        QVERIFY2(service->output().contains("Devices listener: no longer advertised over mDNS"),
                 qPrintable(service->output()));
        QVERIFY2(!avahi->waitFor(host, false), "the service is still advertised after the listener stopped");
    }

    // In the window's service the advertisement follows Stop and Start while the program runs
    // on, and Lan=off advertises nothing.
    void followsStopAndStartInTheWindow()
    {
        if (const QString why = startAvahi(); !why.isEmpty())
            QSKIP(qPrintable(why));
        QTemporaryDir folder;
        SetConfigDirOverride(folder.path());
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", avahi->address().toUtf8());
        auto restore = qScopeGuard([] {
            SetConfigDirOverride(QString());
            qunsetenv("DBUS_SYSTEM_BUS_ADDRESS");
        });
        const quint16 lanPort = FreePort();
        const auto writeConfig = [&](const char* lan) {
            QFile config(folder.filePath("config.ini"));
            QVERIFY(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
            config.write(QStringLiteral("[Network]\nLan=%1\nLanPort=%2\n").arg(lan).arg(lanPort).toUtf8());
        };
        writeConfig("on");
        QStringList log;
        auto host = std::make_unique<TServiceHost>();
        connect(host.get(), &TServiceHost::logLine, this, [&log](const QString& line) { log << line; });
        host->CreateWorker();
        host->printThread()->Stop();
        host->setServerPort(FreePort());
        const QString name = QHostInfo::localHostName();

        const auto waitForLines = [&log](const QString& part, qsizetype count) {
            return QTest::qWaitFor([&] { return LinesContaining(log, part).size() == count; }, 20000);
        };
        host->StartService();
        QCOMPARE(host->lanPort(), int(lanPort));
        QVERIFY2(waitForLines(QStringLiteral("advertised over mDNS as"), 1), qPrintable(log.join('\n')));
        std::optional<Advertised> found = avahi->waitFor(name, true);
        QVERIFY2(found, qPrintable(log.join('\n')));
        QCOMPARE(found->port, int(lanPort));

        host->StopService();
        QVERIFY2(!avahi->waitFor(name, false), "still advertised after Stop");

        host->StartService();
        QVERIFY2(waitForLines(QStringLiteral("advertised over mDNS as"), 2), qPrintable(log.join('\n')));
        found = avahi->waitFor(name, true);
        QVERIFY2(found, qPrintable(log.join('\n')));
        QCOMPARE(found->port, int(lanPort));

        host->StopService();
        writeConfig("off");
        host->StartService();
        QVERIFY(host->isStarted());
        QCOMPARE(host->lanPort(), 0);
        QTest::qWait(3000);   // time enough for an advertisement to be established
        QVERIFY2(!avahi->waitFor(name, false, 0), "advertised with Lan=off");
        QCOMPARE(LinesContaining(log, QStringLiteral("no longer advertised over mDNS")).size(), 2);
        QCOMPARE(LinesContaining(log, QStringLiteral("advertised over mDNS as")).size(), 2);
        host.reset();
    }

    void onTheListenersInterface_data()
    {
        QTest::addColumn<int>("address");   // index into addresses; -1: every interface
        QTest::addColumn<QList<int>>("advertisedOn");
        QTest::newRow("every interface") << -1 << QList<int>{0, 1};
        QTest::newRow("the first interface's address") << 0 << QList<int>{0};
        QTest::newRow("the second interface's address") << 1 << QList<int>{1};
    }

    // With LanAddress the advertisement is made on that address's interface only: elsewhere it
    // would send devices to an address the listener does not answer on. The window's service
    // runs here with this thread in the daemon's network namespace, as it would on that machine.
    void onTheListenersInterface()
    {
        QFETCH(int, address);
        QFETCH(QList<int>, advertisedOn);
        if (const QString why = startAvahi(); !why.isEmpty())
            QSKIP(qPrintable(why));
        const int home = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
        const int there = ::open(qPrintable("/run/netns/" + ns), O_RDONLY | O_CLOEXEC);
        QVERIFY(home >= 0 && there >= 0);
        QVERIFY(::setns(there, CLONE_NEWNET) == 0);
        ::close(there);
        auto back = qScopeGuard([home] {
            ::setns(home, CLONE_NEWNET);
            ::close(home);
        });

        QTemporaryDir folder;
        SetConfigDirOverride(folder.path());
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", avahi->address().toUtf8());
        auto restore = qScopeGuard([] {
            SetConfigDirOverride(QString());
            qunsetenv("DBUS_SYSTEM_BUS_ADDRESS");
        });
        const quint16 lanPort = FreePort();
        QFile config(folder.filePath("config.ini"));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(QStringLiteral("[Network]\nLan=on\nLanPort=%1\nLanAddress=%2\n")
                         .arg(lanPort)
                         .arg(address < 0 ? QString() : addresses.at(address))
                         .toUtf8());
        config.close();
        QStringList log;
        TServiceHost host;
        connect(&host, &TServiceHost::logLine, this, [&log](const QString& line) { log << line; });
        host.CreateWorker();
        host.printThread()->Stop();
        host.setServerPort(FreePort());
        host.StartService();
        QCOMPARE(host.lanPort(), int(lanPort));
        QVERIFY2(QTest::qWaitFor(
                     [&] { return !LinesContaining(log, QStringLiteral("advertised over mDNS as")).isEmpty(); }, 20000),
                 qPrintable(log.join('\n')));

        // avahi-browse runs in this thread's namespace and so names the interfaces as the daemon does.
        QStringList expected;
        for (int i : advertisedOn)
            expected << interfaces.at(i);
        QStringList seen;
        (void)QTest::qWaitFor(
            [&] {
                seen.clear();
                for (const Advertised& service : avahi->browse())
                    if (service.port == lanPort && !seen.contains(service.interface))
                        seen << service.interface;
                seen.sort();
                return seen == expected;
            },
            20000);
        QCOMPARE(seen, expected);
        host.StopService();
    }

    // The daemon going away is one log line however long it stays away; when it is back the
    // service is advertised again.
    void daemonGoesAwayAndComesBack()
    {
        if (const QString why = startAvahi(); !why.isEmpty())
            QSKIP(qPrintable(why));
        const quint16 lanPort = FreePort();
        const auto service = startService(avahi->environment(), lanPort);
        const QString host = QHostInfo::localHostName();
        QVERIFY2(service->waitForOutput(QStringLiteral("advertised over mDNS as \"%1\"").arg(host)),
                 qPrintable(service->output() + service->errorOutput()));

        avahi->stopDaemon();
        QVERIFY2(service->waitForOutput(QStringLiteral("Devices listener: not advertised over mDNS (")),
                 qPrintable(service->output()));
        QTest::qWait(2000);   // whatever the client still hears of the daemon's going
        QString why;
        QVERIFY2(avahi->startDaemon(ns, interface, &why), qPrintable(why));
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         return countLines(service->output(),
                                           QStringLiteral("advertised over mDNS as \"%1\"").arg(host)) == 2;
                     },
                     20000),
                 qPrintable(service->output()));
        QCOMPARE(countLines(service->output(), QStringLiteral("not advertised over mDNS")), 1);
        const std::optional<Advertised> found = avahi->waitFor(host, true);
        QVERIFY2(found, "avahi-browse did not find the service after the daemon came back");
        QCOMPARE(found->port, int(lanPort));
    }

    // A name held on the network already: Avahi's alternative, with a log line.
    void nameTakenGivesAlternative()
    {
        if (const QString why = startAvahi(); !why.isEmpty())
            QSKIP(qPrintable(why));
        const QString host = QHostInfo::localHostName();
        QProcess holder;
        holder.setProcessEnvironment(avahi->environment());
        holder.setProcessChannelMode(QProcess::MergedChannels);
        holder.start(QStringLiteral("avahi-publish"),
                     {QStringLiteral("-s"), host, QStringLiteral("_qvprint._tcp"), QStringLiteral("9")});
        auto stopHolder = qScopeGuard([&] {
            holder.terminate();
            holder.waitForFinished(5000);
        });
        QByteArray said;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         said += holder.readAll();
                         return said.contains("Established");
                     },
                     15000),
                 said.constData());

        const quint16 lanPort = FreePort();
        const auto service = startService(avahi->environment(), lanPort);
        const QString alternative = host + QStringLiteral(" #2");
        QVERIFY2(
            service->waitForOutput(QStringLiteral("Devices listener: the mDNS name \"%1\" is taken on the network; "
                                                  "trying \"%2\"")
                                       .arg(host, alternative)),
            qPrintable(service->output() + service->errorOutput()));
        QVERIFY2(service->waitForOutput(QStringLiteral("advertised over mDNS as \"%1\" (_qvprint._tcp, port %2)")
                                            .arg(alternative)
                                            .arg(lanPort)),
                 qPrintable(service->output()));
        const std::optional<Advertised> found = avahi->waitFor(alternative, true);
        QVERIFY2(found, "avahi-browse did not find the service under the alternative name");
        QCOMPARE(found->port, int(lanPort));
        const std::optional<Advertised> held = avahi->waitFor(host, true);
        QVERIFY(held);
        QCOMPARE(held->port, 9);
    }

    // A listener on a loopback address is for this machine only: no other device could reach
    // what an advertisement would offer.
    void loopbackAddressNotAdvertised()
    {
        if (const QString why = startAvahi(); !why.isEmpty())
            QSKIP(qPrintable(why));
        const quint16 lanPort = FreePort();
        const auto service = startService(avahi->environment(), lanPort, QStringLiteral("127.0.0.1"));
        QVERIFY2(service->waitForOutput(QStringLiteral("Devices listener [%1] started on 127.0.0.1").arg(lanPort)),
                 qPrintable(service->output() + service->errorOutput()));
        QVERIFY2(service->waitForOutput(QStringLiteral("Devices listener: not advertised over mDNS (the listener is "
                                                       "on the loopback address 127.0.0.1)")),
                 qPrintable(service->output()));
        QTest::qWait(3000);   // time enough for an advertisement to be established
        const QList<Advertised> found = avahi->browse();
        QVERIFY2(std::none_of(found.begin(), found.end(), [&](const Advertised& a) { return a.port == lanPort; }),
                 "the loopback listener was advertised");
        QVERIFY(!service->output().contains("advertised over mDNS as"));
    }

    void withoutDaemon_data()
    {
        QTest::addColumn<bool>("bus");
        QTest::newRow("no system bus") << false;
        QTest::newRow("system bus without Avahi") << true;
    }

    // The listener starts and a paired device prints as before; one line says why nothing is
    // advertised, and the client's retries (10 s apart) add none.
    void withoutDaemon()
    {
        QFETCH(bool, bus);
        QProcessEnvironment env;
        QTemporaryDir nowhere;
        if (bus) {
            if (!m_whyNoBus.isEmpty())
                QSKIP(qPrintable(m_whyNoBus));
            env = avahi->environment();
        } else {
            env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + nowhere.filePath("no-bus"));
        }
        const quint16 lanPort = FreePort();
        const auto service = startService(env, lanPort);
        QVERIFY2(service->waitForOutput(QStringLiteral("Devices listener [%1] started").arg(lanPort)),
                 qPrintable(service->output() + service->errorOutput()));
        QVERIFY2(service->waitForOutput(QStringLiteral("Devices listener: not advertised over mDNS (")),
                 qPrintable(service->output()));

        QProcess pair;
        pair.start(QStringLiteral(QV_BINARY_DIR "/service/QvPrint"),
                   {QStringLiteral("--pair"), QStringLiteral("--config-dir"), service->configDir()});
        QVERIFY(pair.waitForFinished(15000));
        const QString code = QRegularExpression(QStringLiteral("Pairing code (\\d{6})"))
                                 .match(QString::fromUtf8(pair.readAllStandardOutput()))
                                 .captured(1);
        QVERIFY(!code.isEmpty());
        const auto probe = [&](const QStringList& args) {
            QProcess p;
            p.start(QCoreApplication::applicationDirPath() + "/lanprobe",
                    QStringList{service->configDir() + "/lan-certificate.pem", "127.0.0.1", QString::number(lanPort)} +
                        args);
            p.waitForFinished(25000);
            return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        };
        QString out = probe({"pair", code, "Till without mDNS"});
        const QString token = QRegularExpression("token=([A-Za-z0-9_-]{43})").match(out).captured(1);
        QVERIFY2(!token.isEmpty(), qPrintable(out + service->output()));
        const QDateTime since = QDateTime::currentDateTime().addSecs(-1);
        const QString words = QStringLiteral("No mDNS %1").arg(QCoreApplication::applicationPid());
        out = probe(
            {"print", token, QStringLiteral("nomdns-%1-%2").arg(QCoreApplication::applicationPid()).arg(bus), words});
        QVERIFY2(out.contains("\"state\":\"spooled\""), qPrintable(out + service->output()));
        QVERIFY2(WaitForCapturedText(since, words), "the capture queue did not receive the device's job");

        // Past a retry of the client: still the one line.
        QTest::qWait(11000);
        QCOMPARE(countLines(service->output(), QStringLiteral("not advertised over mDNS")), 1);
        QVERIFY(!service->output().contains("advertised over mDNS as"));
    }
};

QTEST_GUILESS_MAIN(TestLanDiscovery)
#include "tst_lan_discovery.moc"
