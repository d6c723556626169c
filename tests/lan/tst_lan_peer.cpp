// A device in another network namespace, joined to this one by a veth pair the test makes:
// the service listens for devices on the host side's address only, and the device trusts the
// certificate it made (which must name that address), pairs, prints into the capture queue,
// and is cut off at once when revoked.
#include "tests/server/HeadlessService.h"
#include "tests/server/ServerTestSupport.h"
#include "tests/support/VethNamespace.h"

#include <QSslCertificate>
#include <QtTest>

// Plays one whole scenario against a real service process: the namespace is made first, the
// service then starts on the host side's address, and the helper program lanprobe acts as the
// device from inside the namespace. The slot fills hostAddress, lanPort and certificatePath before
// the first probe, since each probe run is given all three. Pairing, listing and revoking go
// through the QvPrint program on the service's own configuration directory. The checks read the
// probe's text output, the service's log and the capture queue.
class TestLanPeer : public QObject
{
    Q_OBJECT

private:
    VethNamespace peerNet{QStringLiteral("qvlan"), QStringLiteral("10.233")};
    QString hostAddress;
    QString peerAddress;
    QString certificatePath;
    quint16 lanPort = 0;

    // Starts lanprobe in the peer namespace.
    std::unique_ptr<QProcess> probe(const QStringList& args)
    {
        // The caller owns the process, so it can wait for the end at once or, as with the held
        // connection, keep it running while other commands run.
        auto process = std::make_unique<QProcess>();
        peerNet.start(*process, QCoreApplication::applicationDirPath() + "/lanprobe",
                      QStringList{certificatePath, hostAddress, QString::number(lanPort)} + args);
        return process;
    }
    QString probeOutput(const QStringList& args)
    {
        const auto process = probe(args);
        // A probe still running after 25 s gives a text without the marks the callers look for, so
        // their check fails and prints it.
        if (!process->waitForFinished(25000))
            return QStringLiteral("(lanprobe did not finish)");
        return QString::fromUtf8(process->readAllStandardOutput() + process->readAllStandardError());
    }
    QString cli(const QString& configDir, const QStringList& args)
    {
        QProcess p;
        p.start(QStringLiteral(QV_BINARY_DIR "/service/QvPrint"), args + QStringList{"--config-dir", configDir});
        p.waitForFinished(15000);
        return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    }

private slots:
    void deviceInAnotherNamespace()
    {
        // Where refused() is true the case is skipped with its reason; another failure to make the
        // namespace counts as a failed test.
        if (!peerNet.make()) {
            if (peerNet.refused())
                QSKIP(qPrintable(peerNet.reason()));
            QFAIL(qPrintable(peerNet.reason()));
        }
        // The process id goes into the job's id and text, so that a capture left by another run is
        // not taken for this one.
        const qint64 pid = QCoreApplication::applicationPid();
        hostAddress = peerNet.hostAddress();
        peerAddress = peerNet.peerAddress();

        // The address exists before the service starts, so its certificate names it.
        HeadlessService service;
        lanPort = FreePort();
        service.writeConfigIni(QStringLiteral("[Queue]\nJobGapMs=0\n[Network]\nLan=on\nLanPort=%1\nLanAddress=%2\n")
                                   .arg(lanPort)
                                   .arg(hostAddress)
                                   .toUtf8());
        service.start({QStringLiteral("--port"), QString::number(FreePort())});
        QVERIFY2(
            service.waitForOutput(QStringLiteral("Devices listener [%1] started on %2").arg(lanPort).arg(hostAddress)),
            qPrintable(service.output() + service.errorOutput()));
        certificatePath = service.configDir() + "/lan-certificate.pem";
        QFile pem(certificatePath);
        QVERIFY(pem.open(QIODevice::ReadOnly));
        const QSslCertificate certificate(pem.readAll(), QSsl::Pem);
        // The probe connects to this address, so a certificate without it would fail the name
        // check of TLS.
        QVERIFY(certificate.subjectAlternativeNames().values(QSsl::IpAddressEntry).contains(hostAddress));

        // Unpaired: the handshake works, the service's documents do not.
        QString out = probeOutput({"get", "/version"});
        // An HTTP status at all shows that TLS succeeded; 401 is the service's own refusal.
        QVERIFY2(out.contains("status=401"), qPrintable(out));
        out = probeOutput({"get", "/certificate.crt"});
        QVERIFY2(out.contains("status=200"), qPrintable(out));

        const QString code =
            QRegularExpression("Pairing code (\\d{6})").match(cli(service.configDir(), {"--pair"})).captured(1);
        QVERIFY(!code.isEmpty());
        out = probeOutput({"pair", code, "Tablet in the hall"});
        const QString token = QRegularExpression("token=([A-Za-z0-9_-]{43})").match(out).captured(1);
        QVERIFY2(!token.isEmpty(), qPrintable(out + service.output()));

        // One second of slack, so that a capture stamped in whole seconds still counts as later
        // than this moment.
        const QDateTime since = QDateTime::currentDateTime().addSecs(-1);
        const QString words = QStringLiteral("Hall %1").arg(pid);
        out = probeOutput({"print", token, QStringLiteral("hall-%1").arg(pid), words});
        QVERIFY2(out.contains("hello") && out.contains("\"state\":\"spooled\""), qPrintable(out + service.output()));
        QVERIFY2(WaitForCapturedText(since, words), "the capture queue did not receive the device's job");
        QVERIFY2(service.waitForOutput(peerAddress + ": device \"Tablet in the hall\" paired"),
                 qPrintable(service.output()));

        // Revoked while connected: closed at once, and refused from then on.
        auto held = probe({"hold", token});
        // Each read here drains the probe's output, so the read after its end holds only what came
        // later, where closed=1008 is expected.
        QVERIFY(QTest::qWaitFor([&] { return held->readAllStandardOutput().contains("hello"); }, 15000) ||
                held->state() == QProcess::Running);
        // The id is the first tab-separated field of the first line; one device is paired with
        // this service, so that line is its own.
        const QString id = cli(service.configDir(), {"--list-devices"}).section('\t', 0, 0).trimmed();
        QVERIFY2(cli(service.configDir(), {"--revoke-device", id}).contains("revoked"), qPrintable(id));
        // The probe has to end by itself within 5 s of the revocation, and its remaining output is
        // complete only then.
        QVERIFY(held->waitForFinished(5000));
        out = QString::fromUtf8(held->readAllStandardOutput());
        QVERIFY2(out.contains("closed=1008"), qPrintable(out + service.output()));
        out = probeOutput({"print", token, QStringLiteral("hall-%1-again").arg(pid), words + " again"});
        // Both halves matter: the connection was closed for policy, and no state event shows the
        // job as taken.
        QVERIFY2(out.contains("closed=1008") && !out.contains("\"state\""), qPrintable(out));
        QVERIFY2(service.waitForOutput(QStringLiteral("device \"Tablet in the hall\" was revoked")),
                 qPrintable(service.output()));
        QVERIFY2(service.waitForOutput(QStringLiteral("/jobs: connection closed: wrong or revoked device token")),
                 qPrintable(service.output()));
        const QStringList refusals = LinesContaining(
            service.output().split('\n'), QStringLiteral("connection closed: wrong or revoked device token"));
        // The address must follow the bracket that ends the log line's prefix, which proves that
        // the service saw the namespace's address and not the host's.
        QVERIFY(!refusals.isEmpty() && refusals.first().contains("] " + peerAddress + ":"));
        QVERIFY(!service.output().contains(token));
    }
};

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestLanPeer)
#include "tst_lan_peer.moc"
