// The parts of the listener for other devices that need no socket: the self-signed certificate
// and its renewal, the owner's certificate, pairing codes and their lock, the device store and
// the [Network] settings.
#include "service/core/ServiceConfig.h"
#include "service/lan/DeviceRegistry.h"
#include "service/lan/LanCertificate.h"
#include "service/lan/PairingCodes.h"

#include <QFile>
#include <QSslCertificateExtension>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {
// The rows and expected lists below rely on these exact values: the certificate test compares both
// sorted lists in full, and the "address gone" row drops 2001:db8::7 by its text. Change a name
// here and those must change too.
TCertificateNames tillNames()
{
    TCertificateNames names;
    names.dnsNames = {QStringLiteral("till"), QStringLiteral("till.local")};
    names.addresses = {QHostAddress(QStringLiteral("192.0.2.7")), QHostAddress(QStringLiteral("2001:db8::7"))};
    return names;
}

// Drops the private key, which a check of names and dates does not need. A failure is only logged
// and leaves the result a null certificate, so the caller has to test isNull() before using it.
QSslCertificate certificateFor(const TCertificateNames& names, int days)
{
    QByteArray cert;
    QByteArray key;
    QString error;
    if (!MakeSelfSignedCertificate(names, days, &cert, &key, &error))
        qWarning("%s", qPrintable(error));
    return QSslCertificate(cert, QSsl::Pem);
}

// The mask keeps only the nine permission bits, so a regular file set to read and write for its
// owner compares equal to 0600. A file that cannot be examined gives -1, which equals no mode, so
// a missing file fails the comparison.
int fileMode(const QString& path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// A file that cannot be opened looks the same as an empty one. A test that searches the bytes for
// something that must be absent has to check first that they are not empty.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}   // namespace

// Holds no data of its own: each test that writes files does so in its own temporary folder, so
// the tests do not depend on their order. QtTest calls the private slots and runs a slot once per
// row of the _data slot with the same name.
class TestLanIdentity : public QObject
{
    Q_OBJECT

private slots:
    void selfSignedCertificateNamesTheMachine()
    {
        QByteArray certPem;
        QByteArray keyPem;
        QString error;
        QVERIFY2(MakeSelfSignedCertificate(tillNames(), kSelfSignedDays, &certPem, &keyPem, &error), qPrintable(error));
        const QSslCertificate cert(certPem, QSsl::Pem);
        QVERIFY(!cert.isNull());
        QVERIFY(cert.isSelfSigned());
        const auto names = cert.subjectAlternativeNames();
        QStringList dns = names.values(QSsl::DnsEntry);
        // The order in which the map hands out its entries is not part of what is tested, so both
        // lists are sorted before they are compared.
        dns.sort();
        QCOMPARE(dns, (QStringList{"till", "till.local"}));
        QStringList addresses;
        // An IPv6 address can be spelled in several ways, long or shortened. Passing the text
        // through QHostAddress gives one spelling, the one the expected list uses.
        for (const QString& text : names.values(QSsl::IpAddressEntry))
            addresses << QHostAddress(text).toString();
        addresses.sort();
        QCOMPARE(addresses, (QStringList{"192.0.2.7", "2001:db8::7"}));
        // An authority for these names only.
        bool constrained = false;
        for (const QSslCertificateExtension& extension : cert.extensions())
            if (extension.oid() == QLatin1String("2.5.29.30"))
                constrained = extension.isCritical();
        QVERIFY(constrained);
        const QSslKey key(keyPem, QSsl::Ec, QSsl::Pem);
        QVERIFY(!key.isNull());
        QCOMPARE(key.length(), 256);
        QCOMPARE(cert.publicKey().algorithm(), QSsl::Ec);
        // Taken after the certificate was made, so a validity that begins at the moment of making
        // already counts as begun. The day subtracted below absorbs the time that passes between
        // making and checking.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QVERIFY(cert.effectiveDate() <= now);
        QVERIFY(cert.expiryDate() > now.addDays(kSelfSignedDays - 1));
        // Two certificates never share a key or a serial number.
        QByteArray otherCert;
        QByteArray otherKey;
        QVERIFY(MakeSelfSignedCertificate(tillNames(), kSelfSignedDays, &otherCert, &otherKey, &error));
        QVERIFY(otherKey != keyPem);
        QVERIFY(QSslCertificate(otherCert, QSsl::Pem).serialNumber() != cert.serialNumber());
    }

    void renewalReason_data()
    {
        // The lifetime given when the certificate is made. As the check follows at once, it is
        // also the number of days left.
        QTest::addColumn<int>("days");
        QTest::addColumn<QStringList>("extraNames");   // names the machine has now besides those of the certificate
        QTest::addColumn<QStringList>("droppedAddresses");   // addresses of the certificate the machine lost
        QTest::addColumn<QString>("reason");                 // part of the reason; empty: it serves

        QTest::newRow("fresh, same names") << kSelfSignedDays << QStringList() << QStringList() << QString();
        // This row and the next stand on either side of the 30 day limit. The second uses 31
        // rather than 30 so that the moments between making and checking cannot push it under.
        QTest::newRow("ends within 30 days") << 20 << QStringList() << QStringList() << "it ends on";
        QTest::newRow("ends in 31 days") << 31 << QStringList() << QStringList() << QString();
        QTest::newRow("new address") << kSelfSignedDays << QStringList{"192.0.2.9"} << QStringList()
                                     << "it does not name 192.0.2.9";
        QTest::newRow("new host name") << kSelfSignedDays << QStringList{"kitchen"} << QStringList()
                                       << "it does not name kitchen";
        // Only a missing name calls for renewal. A certificate that names more than the machine
        // now has still serves.
        QTest::newRow("address gone, nothing new")
            << kSelfSignedDays << QStringList() << QStringList{"2001:db8::7"} << QString();
    }
    // Makes a certificate for the fixed names, then changes a copy of those names as the row says
    // and asks whether the certificate still fits. An empty answer means it does.
    void renewalReason()
    {
        QFETCH(int, days);
        QFETCH(QStringList, extraNames);
        QFETCH(QStringList, droppedAddresses);
        QFETCH(QString, reason);
        const QSslCertificate cert = certificateFor(tillNames(), days);
        QVERIFY(!cert.isNull());
        TCertificateNames now = tillNames();
        for (const QString& name : extraNames) {
            QHostAddress address;
            if (address.setAddress(name))
                now.addresses << address;
            else
                now.dnsNames << name;
        }
        for (const QString& gone : droppedAddresses)
            now.addresses.removeAll(QHostAddress(gone));
        const QString why = RenewalReason(cert, now, QDateTime::currentDateTimeUtc());
        if (reason.isEmpty())
            QVERIFY2(why.isEmpty(), qPrintable(why));
        else
            QVERIFY2(why.contains(reason), qPrintable(why));
    }

    // Plays four starts on one folder, each working with the files the one before it left. The
    // steps cannot be reordered or run alone.
    void storedCertificateIsMadeKeptAndRenewed()
    {
        QTemporaryDir folder;
        // The defaults name no certificate or key file, which leads to the self-signed pair kept
        // in the folder.
        const TLanSettings settings;
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QStringList notes;
        QString error;
        const auto first = LoadLanIdentity(settings, folder.path(), tillNames(), now, &notes, &error);
        QVERIFY2(first, qPrintable(error));
        QCOMPARE(notes.size(), 1);
        QVERIFY2(notes.first().contains("a new self-signed certificate was made (there is none yet)"),
                 qPrintable(notes.first()));
        QCOMPARE(fileMode(SelfSignedKeyPath(folder.path())), 0600);
        QCOMPARE(first->certificate, QSslCertificate(fileBytes(SelfSignedCertificatePath(folder.path())), QSsl::Pem));
        QVERIFY(first->selfSigned);
        // 95 characters: 32 bytes of two characters each make 64, and the 31 separators between
        // them make up the rest.
        QCOMPARE(first->fingerprint().size(), 32 * 3 - 1);

        // The next start keeps it.
        notes.clear();
        const auto again = LoadLanIdentity(settings, folder.path(), tillNames(), now, &notes, &error);
        QVERIFY(again);
        QVERIFY2(notes.isEmpty(), qPrintable(notes.join('\n')));
        QCOMPARE(again->fingerprint(), first->fingerprint());

        // A new address makes a new one, and a key file opened wider by someone is narrowed again.
        QVERIFY(QFile::setPermissions(SelfSignedKeyPath(folder.path()),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
        TCertificateNames moved = tillNames();
        moved.addresses << QHostAddress(QStringLiteral("198.51.100.4"));
        // The notes need no clearing here because the step before has just shown them to be empty,
        // so the first entry comes from this start.
        const auto renewed = LoadLanIdentity(settings, folder.path(), moved, now, &notes, &error);
        QVERIFY(renewed);
        QVERIFY(renewed->fingerprint() != first->fingerprint());
        // value(0) gives an empty string when there is no note, so the check fails with a message,
        // where first() on an empty list would be invalid.
        QVERIFY2(notes.value(0).contains("it does not name 198.51.100.4"), qPrintable(notes.join('\n')));
        QCOMPARE(fileMode(SelfSignedKeyPath(folder.path())), 0600);

        // A damaged key is replaced rather than served.
        notes.clear();
        QFile key(SelfSignedKeyPath(folder.path()));
        QVERIFY(key.open(QIODevice::WriteOnly | QIODevice::Truncate));
        key.write("not a key");
        // Closing writes out the buffered text; the next load must find it on disk.
        key.close();
        // Passes the moved names again, which the stored certificate already covers. With
        // tillNames() or other names, the key would no longer be the only thing in question.
        const auto repaired = LoadLanIdentity(settings, folder.path(), moved, now, &notes, &error);
        QVERIFY(repaired);
        QVERIFY(!repaired->key.isNull());
        QVERIFY2(notes.value(0).contains("holds no unencrypted PEM key"), qPrintable(notes.join('\n')));
    }

    void ownersCertificate()
    {
        QTemporaryDir folder;
        QByteArray cert;
        QByteArray key;
        QString error;
        QVERIFY(MakeSelfSignedCertificate(tillNames(), 400, &cert, &key, &error));
        QVERIFY(WriteFileAtomically(folder.filePath("shop.crt"), cert, false, &error));
        QVERIFY(WriteFileAtomically(folder.filePath("shop.key"), key, true, &error));
        TLanSettings settings;
        settings.certFile = folder.filePath("shop.crt");
        settings.keyFile = folder.filePath("shop.key");
        QStringList notes;
        // The folder handed over is the one that holds the owner's files, so the check below looks
        // where a self-signed certificate would have been stored.
        const auto identity =
            LoadLanIdentity(settings, folder.path(), tillNames(), QDateTime::currentDateTimeUtc(), &notes, &error);
        QVERIFY2(identity, qPrintable(error));
        QVERIFY(!identity->selfSigned);
        QCOMPARE(identity->certificate, QSslCertificate(cert, QSsl::Pem));
        // Nothing is made beside the owner's files.
        QVERIFY(!QFile::exists(SelfSignedCertificatePath(folder.path())));

        // The certificate file is still set and readable. A missing key has to end in an error
        // that names the file, not in a quiet return to a self-signed certificate.
        settings.keyFile = folder.filePath("missing.key");
        QVERIFY(
            !LoadLanIdentity(settings, folder.path(), tillNames(), QDateTime::currentDateTimeUtc(), &notes, &error));
        QVERIFY2(error.contains("missing.key"), qPrintable(error));
    }

    // Each step: a code ("right", "wrong", or "right" after the code was consumed) at a second
    // from the start; the verdicts the gate gives, in order.
    void pairingGate_data()
    {
        QTest::addColumn<QStringList>("attempts");   // "right@0", "wrong@10", …
        QTest::addColumn<QStringList>("verdicts");

        QTest::newRow("right code") << QStringList{"right@0"} << QStringList{"right"};
        QTest::newRow("wrong, then right") << QStringList{"wrong@0", "right@1"} << QStringList{"wrong", "right"};
        QTest::newRow("four wrong do not lock") << QStringList{"wrong@0", "wrong@1", "wrong@2", "wrong@3", "right@4"}
                                                << QStringList{"wrong", "wrong", "wrong", "wrong", "right"};
        // The fifth wrong code is itself still answered with "wrong"; the lock shows from the next
        // attempt on. The right code at second 5 and again at second 30 is refused.
        QTest::newRow("five wrong in a minute lock, even the right code")
            << QStringList{"wrong@0", "wrong@1", "wrong@2", "wrong@3", "wrong@4", "right@5", "right@30"}
            << QStringList{"wrong", "wrong", "wrong", "wrong", "wrong", "locked", "locked"};
        // The lock counts from the fifth wrong code at second 4, so second 65 is 61 seconds later
        // and just past it.
        QTest::newRow("the lock ends after a minute")
            << QStringList{"wrong@0", "wrong@1", "wrong@2", "wrong@3", "wrong@4", "right@65"}
            << QStringList{"wrong", "wrong", "wrong", "wrong", "wrong", "right"};
        // The window slides. At the fifth wrong code, second 61, the one from second 0 is older
        // than a minute, which leaves four in the window (20, 40, 59 and 61), and the gate stays
        // open.
        QTest::newRow("five wrong spread over more than a minute")
            << QStringList{"wrong@0", "wrong@20", "wrong@40", "wrong@59", "wrong@61", "right@62"}
            << QStringList{"wrong", "wrong", "wrong", "wrong", "wrong", "right"};
        // 301 is one second past the five minutes. An expired code gets the same verdict as a
        // wrong one, and so does a consumed code in the next row.
        QTest::newRow("code expired after five minutes") << QStringList{"right@301"} << QStringList{"wrong"};
        // The consume step yields no verdict, so three attempts give two.
        QTest::newRow("one device per code")
            << QStringList{"right@0", "consume@0", "right@1"} << QStringList{"right", "wrong"};
    }
    // Time is passed in with each check, counted from one start, so rows that span minutes run
    // without waiting. One gate serves the whole row, since the count of wrong codes has to carry
    // over between attempts.
    void pairingGate()
    {
        QFETCH(QStringList, attempts);
        QFETCH(QStringList, verdicts);
        QTemporaryDir folder;
        const QDateTime start = QDateTime::currentDateTimeUtc();
        QString error;
        const auto code = MakePairingCode(folder.path(), start, &error);
        QVERIFY2(code, qPrintable(error));
        // The code is text, not a number: leading zeros count, and it is always six digits long.
        QVERIFY(QRegularExpression("^\\d{6}$").match(code->code).hasMatch());
        QCOMPARE(fileMode(PairingCodePath(folder.path())), 0600);
        // The wrong code must differ from the random one just made. It is 000000, unless that
        // happens to be the real code; then it is 000001.
        const QString wrong = code->code == "000000" ? QStringLiteral("000001") : QStringLiteral("000000");
        // The gate is given the folder and not the code, so the two meet only through what
        // MakePairingCode() left there.
        PairingGate gate(folder.path());
        QStringList got;
        for (const QString& attempt : attempts) {
            const QStringList parts = attempt.split('@');
            const QDateTime at = start.addSecs(parts.at(1).toInt());
            if (parts.at(0) == "consume") {
                gate.consume();
                continue;
            }
            const PairingGate::Answer answer = gate.check(parts.at(0) == "right" ? code->code : wrong, at);
            got << (answer.verdict == PairingGate::Verdict::Right   ? "right"
                    : answer.verdict == PairingGate::Verdict::Wrong ? "wrong"
                                                                    : "locked");
        }
        QCOMPARE(got, verdicts);
    }

    void devicesKeepOnlyTokenHashes()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("devices.sqlite");
        DeviceRegistry registry;
        QVERIFY2(registry.open(path), qPrintable(registry.errorString()));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const auto tokenA = registry.add("Tablet 1", "192.0.2.20", now);
        const auto tokenB = registry.add("Phone", "192.0.2.21", now);
        QVERIFY(tokenA && tokenB);
        // 256 bits in base64url without padding.
        QVERIFY2(QRegularExpression("^[A-Za-z0-9_-]{43}$").match(*tokenA).hasMatch(), qPrintable(*tokenA));
        // 43 characters follow from 256 bits at 6 bits per character: 42 hold 252, and one more is
        // needed for the last 4.
        QVERIFY(*tokenA != *tokenB);
        QCOMPARE(fileMode(path), 0600);

        const auto a = registry.byToken(*tokenA);
        QVERIFY(a);
        QCOMPARE(a->name, QStringLiteral("Tablet 1"));
        QCOMPARE(a->lastAddress, QStringLiteral("192.0.2.20"));
        // Changes the first character for certain, A to B and anything else to A. The result keeps
        // the length and alphabet of a token, so it is refused for being unknown and not for its
        // shape.
        QString altered = *tokenA;
        altered[0] = altered[0] == u'A' ? u'B' : u'A';
        QVERIFY(!registry.byToken(altered));
        QVERIFY(!registry.byToken(QString()));

        registry.noteJob(a->id);
        registry.noteJob(a->id);
        // Comes after two noted jobs, and the count below must still be 2: noting a use is not
        // noting a job. It moves the last address and last use on but leaves the first use at the
        // time of adding, hence the 120 seconds.
        registry.noteUse(a->id, "192.0.2.30", now.addSecs(120));
        const auto used = registry.byId(a->id);
        QCOMPARE(used->jobs, 2);
        QCOMPARE(used->lastAddress, QStringLiteral("192.0.2.30"));
        QCOMPARE(used->firstUse.secsTo(used->lastUse), 120);

        // Neither the file nor its write-ahead log holds a token, only its hash.
        const QByteArray stored = fileBytes(path) + fileBytes(path + "-wal");
        // Without this, files that could not be read would pass the two searches for tokens below.
        QVERIFY(!stored.isEmpty());
        QVERIFY(!stored.contains(tokenA->toLatin1()));
        QVERIFY(!stored.contains(tokenB->toLatin1()));
        // Finding the hash shows that the bytes searched really include the device's record, which
        // gives the two absences above their meaning.
        QVERIFY(stored.contains(DeviceRegistry::tokenHash(*tokenA)));

        QVERIFY(registry.revoke(a->id));
        // A second revocation of the same device reports false, as there is nothing left to
        // remove. The other device keeps its token and is the one left in the list.
        QVERIFY(!registry.revoke(a->id));
        QVERIFY(!registry.byToken(*tokenA));
        QVERIFY(registry.byToken(*tokenB));
        QCOMPARE(registry.list().size(), 1);

        // A second process (QvPrint --revoke-device) sees the same devices.
        DeviceRegistry other;
        // The first registry is still open here, so this also shows that two open registries can
        // share the file.
        QVERIFY(other.open(path));
        QVERIFY(other.byToken(*tokenB));
    }

    void networkSettings_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("ownCertificate");
        QTest::addColumn<QString>("problem");   // part of the one problem; empty: none

        // Gives the defaults that the later rows fall back to: off, port 8919, no address, no
        // certificate of the owner's.
        QTest::newRow("no section") << QByteArray() << false << 8919 << QString() << false << QString();
        QTest::newRow("on, all set") << QByteArray("[Network]\nLan=on\nLanPort=9443\nLanAddress=192.0.2.5\n"
                                                   "CertFile=/etc/shop.crt\nKeyFile=/etc/shop.key\n")
                                     << true << 9443 << "192.0.2.5" << true << QString();
        QTest::newRow("on as 1, IPv6") << QByteArray("[Network]\nLan=1\nLanAddress=fd00::5\n") << true << 8919
                                       << "fd00::5" << false << QString();
        QTest::newRow("unknown switch stays off") << QByteArray("[Network]\nLan=maybe\n") << false << 8919 << QString()
                                                  << false << "Lan=maybe is neither off nor on";
        // A bad value costs only its own setting. Lan stays on here while the port returns to
        // 8919.
        QTest::newRow("port out of range") << QByteArray("[Network]\nLan=on\nLanPort=70000\n") << true << 8919
                                           << QString() << false << "LanPort=70000 is not a port from 1 to 65535";
        QTest::newRow("address is a name") << QByteArray("[Network]\nLan=on\nLanAddress=till.local\n") << true << 8919
                                           << QString() << false << "LanAddress=till.local is not an IPv4 or IPv6 address";
        // One file without the other counts as neither: the certificate path is dropped too, so
        // ownCertificate is false.
        QTest::newRow("certificate without key") << QByteArray("[Network]\nLan=on\nCertFile=/etc/shop.crt\n") << true
                                                 << 8919 << QString() << false << "CertFile and KeyFile go together";
        // Lan is not set in this row or the next, so problems are reported even while the listener
        // is off.
        QTest::newRow("device cap zero") << QByteArray("[Network]\nDeviceConnections=0\n") << false << 8919 << QString()
                                         << false << "DeviceConnections=0 is not a number of connections from 1";
        // One above the upper limit. The message also names the value used instead, 200.
        QTest::newRow("queued jobs cap over range")
            << QByteArray("[Network]\nDeviceQueuedJobs=100001\n") << false << 8919 << QString() << false
            << "DeviceQueuedJobs=100001 is not a number of jobs from 1 to 100000; 200 is used";
    }
    void networkSettings()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, on);
        QFETCH(int, port);
        QFETCH(QString, address);
        QFETCH(bool, ownCertificate);
        QFETCH(QString, problem);
        QTemporaryDir folder;
        QFile file(folder.filePath("config.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ini);
        // Closing writes the text out before TServiceConfig reads the file by its name.
        file.close();
        const TLanSettings lan = TServiceConfig(file.fileName()).lanSettings();
        QCOMPARE(lan.on, on);
        QCOMPARE(lan.port, port);
        QCOMPARE(lan.address, address);
        QCOMPARE(!lan.certFile.isEmpty(), ownCertificate);
        // Whatever the row, both paths are set or both are empty, so code that uses the settings
        // never meets half a pair.
        QCOMPARE(lan.certFile.isEmpty(), lan.keyFile.isEmpty());
        if (problem.isEmpty()) {
            QVERIFY2(lan.problems.isEmpty(), qPrintable(lan.problems.join('\n')));
        } else {
            // Exactly one problem: a bad value must not set off further messages about other
            // settings.
            QCOMPARE(lan.problems.size(), 1);
            QVERIFY2(lan.problems.first().contains(problem), qPrintable(lan.problems.first()));
        }
    }
};

// Runs with a QCoreApplication and so needs no display. The moc include that follows is required
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestLanIdentity)
#include "tst_lan_identity.moc"
