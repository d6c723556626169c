#pragma once

// A second machine on the LAN for tests: a network namespace of its own, joined to the test's
// namespace by a veth pair with an address at each end on a /30, both ends and the namespace's
// loopback up. Programs run inside through `ip netns exec`. Names carry the process id and a
// counter, and the /30 is one no interface here holds yet, so tests running at once do not
// collide. Everything is removed on destruction, also after a failed check. Needs root and the
// `ip` tool; make() says why when it cannot.
#include <QCoreApplication>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <unistd.h>

class VethNamespace
{
public:
    enum class Failure {
        None,
        NotRoot,            // not made: not root
        NamespaceRefused,   // not made: `ip` is missing or would not add a namespace
        PairRefused,        // the namespace was made, its veth pair or addresses were not
    };

    // tag names the namespace (tag, process id, counter); network is the first two octets of
    // the 10.x.0.0/16 whose /30s the pair's addresses are taken from.
    explicit VethNamespace(const QString& tag, const QString& network = QStringLiteral("10.235")) : m_network(network)
    {
        static std::atomic<int> made{0};
        const int serial = made++;
        const qint64 pid = QCoreApplication::applicationPid();
        m_name = QStringLiteral("%1%2-%3").arg(tag).arg(pid).arg(serial);
        // Interface names hold 15 characters at most: "qv" + pid (7 digits at most) + side + serial.
        m_hostSide = QStringLiteral("qv%1h%2").arg(pid).arg(serial % 1000);
        m_peerSide = QStringLiteral("qv%1p%2").arg(pid).arg(serial % 1000);
        m_firstBlock = int((pid % 4096) * 4 + serial % 4);
    }
    ~VethNamespace() { remove(); }
    VethNamespace(const VethNamespace&) = delete;
    VethNamespace& operator=(const VethNamespace&) = delete;

    // False when the namespace or its pair could not be made: failure() and reason() say why,
    // output() holds what `ip` said.
    bool make()
    {
        if (::geteuid() != 0)
            return fail(Failure::NotRoot);
        if (QStandardPaths::findExecutable(QStringLiteral("ip"), {"/usr/sbin", "/sbin", "/usr/bin", "/bin"})
                .isEmpty()) {
            m_output = QStringLiteral("the ip tool (iproute2) is not installed");
            return fail(Failure::NamespaceRefused);
        }
        if (!ip({"netns", "add", m_name}))
            return fail(Failure::NamespaceRefused);
        m_made = true;
        if (!pickAddresses())
            return fail(Failure::PairRefused);
        const QList<QStringList> steps = {
            {"link", "add", m_hostSide, "type", "veth", "peer", "name", m_peerSide},
            {"link", "set", m_peerSide, "netns", m_name},
            {"addr", "add", m_hostAddress + "/30", "dev", m_hostSide},
            {"link", "set", m_hostSide, "up"},
            {"-n", m_name, "link", "set", "lo", "up"},
            {"-n", m_name, "link", "set", m_peerSide, "up"},
        };
        for (const QStringList& step : steps)
            if (!ip(step))
                return fail(Failure::PairRefused);
        if (!setPeerAddress(true))
            return fail(Failure::PairRefused);
        m_failure = Failure::None;
        return true;
    }
    // Made and up.
    bool available() const { return m_made && m_failure == Failure::None; }
    Failure failure() const { return m_failure; }
    // Not made for want of root or of namespaces: a test skips rather than fails.
    bool refused() const { return m_failure == Failure::NotRoot || m_failure == Failure::NamespaceRefused; }
    QString reason() const
    {
        switch (m_failure) {
        case Failure::None:
            return {};
        case Failure::NotRoot:
            return QStringLiteral("creating a network namespace needs root");
        case Failure::NamespaceRefused:
            return QStringLiteral("ip netns add failed: network namespaces are not available here");
        case Failure::PairRefused:
            return QStringLiteral("the veth pair of %1 could not be made: %2").arg(m_name, m_output.trimmed());
        }
        return {};
    }
    // What `ip` said when it last failed.
    QString output() const { return m_output.trimmed(); }

    const QString& name() const { return m_name; }
    const QString& hostAddress() const { return m_hostAddress; }   // this namespace's end
    const QString& peerAddress() const { return m_peerAddress; }   // the other namespace's end
    const QString& hostInterface() const { return m_hostSide; }

    // The arguments of `ip` that run program inside the namespace.
    QStringList execArguments(const QString& program, const QStringList& arguments = {}) const
    {
        return QStringList{"netns", "exec", m_name, program} + arguments;
    }
    // Starts program inside the namespace; `ip netns exec` becomes the program, so that
    // terminate() and kill() reach it.
    void start(QProcess& process, const QString& program, const QStringList& arguments = {}) const
    {
        process.start(QStringLiteral("ip"), execArguments(program, arguments));
    }

    // The peer's address on or off: off, the peer is like a machine switched off (nobody answers).
    bool setPeerAddress(bool on)
    {
        return ip({"-n", m_name, "addr", on ? "add" : "del", m_peerAddress + "/30", "dev", m_peerSide});
    }

    // Removing the host's end removes the pair; processes still inside keep the namespace alive
    // until they end, but its name is gone.
    void remove()
    {
        if (!m_made)
            return;
        ip({"link", "del", m_hostSide});
        ip({"netns", "del", m_name});
        m_made = false;
    }

private:
    bool fail(Failure failure)
    {
        m_failure = failure;
        return false;
    }

    bool ip(const QStringList& arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral("ip"), arguments);
        const bool ok =
            process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        if (!ok)
            m_output = QStringLiteral("ip %1: %2").arg(arguments.join(u' '), QString::fromUtf8(process.readAll()));
        return ok;
    }

    // The first /30 of the /16, from this process's block on, whose addresses no interface here
    // holds: another test's pair, or the machine's own network.
    bool pickAddresses()
    {
        QProcess list;
        list.start(QStringLiteral("ip"), {"-o", "-4", "addr", "show"});
        if (!list.waitForFinished(10000) || list.exitCode() != 0) {
            m_output = QStringLiteral("ip -o -4 addr show: ") + QString::fromUtf8(list.readAllStandardError());
            return false;
        }
        QList<QHostAddress> held;
        static const QRegularExpression inet(QStringLiteral("\\binet (\\d+\\.\\d+\\.\\d+\\.\\d+)"));
        for (auto it = inet.globalMatch(QString::fromUtf8(list.readAllStandardOutput())); it.hasNext();)
            held << QHostAddress(it.next().captured(1));
        constexpr int kBlocks = 65536 / 4;
        for (int tried = 0; tried < kBlocks; ++tried) {
            const int block = (m_firstBlock + tried) % kBlocks;
            const QString base = QStringLiteral("%1.%2.").arg(m_network).arg(block / 64);
            const QPair<QHostAddress, int> subnet(QHostAddress(base + QString::number(block % 64 * 4)), 30);
            if (std::none_of(held.begin(), held.end(), [&](const QHostAddress& a) { return a.isInSubnet(subnet); })) {
                m_hostAddress = base + QString::number(block % 64 * 4 + 1);
                m_peerAddress = base + QString::number(block % 64 * 4 + 2);
                return true;
            }
        }
        m_output = QStringLiteral("every /30 of %1.0.0/16 is taken").arg(m_network);
        return false;
    }

    QString m_network;
    QString m_name;
    QString m_hostSide;
    QString m_peerSide;
    QString m_hostAddress;
    QString m_peerAddress;
    QString m_output;
    int m_firstBlock = 0;
    Failure m_failure = Failure::None;
    bool m_made = false;
};
