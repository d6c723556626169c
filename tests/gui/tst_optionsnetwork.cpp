// Options → the group for other devices ([Network] of config.ini): what it shows, what Save
// writes and refuses, and how a running service takes the saved keys (the listener for other
// devices restarted, loopback untouched), on the real dialog, host and main window.
#include "service/core/IniFile.h"
#include "service/core/ServiceConfig.h"
#include "service/core/TKqLanguage.h"
#include "service/gui/OptionSettings.h"
#include "service/gui/TfrmMain.h"
#include "service/gui/TfrmOption.h"
#include "service/lan/DeviceRegistry.h"
#include "service/lan/LanCertificate.h"
#include "service/server/TPrintThread.h"
#include "service/server/TServiceHost.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/server/ServerTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSslSocket>
#include <QTcpServer>
#include <QWebSocket>

namespace {
// Owns the dialog and points at the children of its network group; the dialog owns them, so they
// live as long as this object.
struct NetworkDialog
{
    NetworkDialog()
    {
        // English, so that the dialog's texts can be compared with literals and with those of
        // english().
        dialog.setLanguage(3);
        lan = dialog.findChild<QCheckBox*>(QStringLiteral("chkLan"));
        port = dialog.findChild<QSpinBox*>(QStringLiteral("spnLanPort"));
        address = dialog.findChild<QComboBox*>(QStringLiteral("cmbLanAddress"));
        certFile = dialog.findChild<QLineEdit*>(QStringLiteral("edtCertFile"));
        keyFile = dialog.findChild<QLineEdit*>(QStringLiteral("edtKeyFile"));
        messages = dialog.findChild<QPlainTextEdit*>(QStringLiteral("memLogs"));
    }
    // Shown as the main window shows it, then left open for the test to work in.
    void show()
    {
        // show() returns at once where exec() would block, so a test can edit, save and look at
        // the focus while the dialog is open.
        dialog.show();
        // A failure here leaves only show(); the calling test goes on, marked as failed.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }
    // click() runs the button's handler before it returns, so the callers check the outcome on the
    // very next line.
    void save() { dialog.findChild<QPushButton*>(QStringLiteral("btnSave"))->click(); }
    QStringList messageLines() const { return messages->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

    TfrmOption dialog;
    QCheckBox* lan = nullptr;
    QSpinBox* port = nullptr;
    QComboBox* address = nullptr;
    QLineEdit* certFile = nullptr;
    QLineEdit* keyFile = nullptr;
    QPlainTextEdit* messages = nullptr;
};

// Reads the raw text of a key, which the service's own reader would turn into a setting; the
// fallback keeps a missing key apart from an empty one.
QString networkValue(const QString& file, const QString& key)
{
    return TIniFile(file).ReadString(QStringLiteral("Network"), key, QStringLiteral("<absent>"));
}

// The language the expected texts come from; it has to be the one NetworkDialog sets.
TKqLanguage english()
{
    TKqLanguage lng;
    lng.ChangeToEnglish();
    return lng;
}

// SHA-256 of the first certificate of a PEM file, as the service writes fingerprints.
QString fileFingerprint(const QString& path)
{
    // An unreadable file, or one without a certificate, gives an empty string. Callers therefore
    // check the length before they compare, or two empty fingerprints would count as equal.
    QFile pem(path);
    if (!pem.open(QIODevice::ReadOnly))
        return QString();
    const QList<QSslCertificate> chain = QSslCertificate::fromData(pem.readAll(), QSsl::Pem);
    // A digest has 32 bytes: 64 hex digits and 31 colons make the 95 characters the tests expect.
    return chain.isEmpty() ? QString()
                           : QString::fromLatin1(chain.first().digest(QCryptographicHash::Sha256).toHex(':').toUpper());
}

// The certificate a TLS handshake on port presents, as a fingerprint; empty when none completes.
QString presentedFingerprint(quint16 port)
{
    QSslSocket socket;
    // The certificate may be self-signed, which normal verification would reject. The test
    // compares fingerprints instead, so nothing is lost by accepting it here.
    socket.setPeerVerifyMode(QSslSocket::VerifyNone);
    socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), port);
    // The listener runs on this thread: the handshake needs the event loop.
    if (!QTest::qWaitFor([&] { return socket.isEncrypted() || socket.state() == QAbstractSocket::UnconnectedState; },
                         10000) ||
        !socket.isEncrypted())
        return QString();
    return QString::fromLatin1(socket.peerCertificate().digest(QCryptographicHash::Sha256).toHex(':').toUpper());
}

// Blocks without running the event loop, which is enough here: the system completes a TCP
// connection to a listening port before the program accepts it. It says nothing about TLS.
bool portAnswers(quint16 port)
{
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, port);
    return probe.waitForConnected(2000);
}

// A paired device's WebSocket on the devices' port, once its hello was answered; null otherwise.
std::unique_ptr<QWebSocket> deviceSocket(quint16 port, const QString& token)
{
    auto socket = std::make_unique<QWebSocket>();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // As for the handshake above, a self-signed certificate has to be accepted for the socket to
    // connect.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    socket->setSslConfiguration(tls);
    bool answered = false;
    // The hello goes out only once the socket is connected. Both lambdas refer to locals of this
    // function, so they may not outlive it; see the disconnect before the return.
    QObject::connect(socket.get(), &QWebSocket::connected, socket.get(), [&socket, &token] {
        socket->sendTextMessage(QString::fromUtf8(
            QJsonDocument(QJsonObject{{"op", "hello"}, {"token", token}}).toJson(QJsonDocument::Compact)));
    });
    QObject::connect(socket.get(), &QWebSocket::textMessageReceived, socket.get(), [&answered](const QString& text) {
        // Text that is not a JSON object parses to an empty one, whose op is empty, so it does not
        // count as the answer.
        answered = QJsonDocument::fromJson(text.toUtf8()).object().value("op").toString() == "hello";
    });
    socket->open(QUrl(QStringLiteral("wss://127.0.0.1:%1/jobs").arg(port)));
    // Also stops when the socket is closed, so a refused token or a dead port gives null without
    // waiting the full ten seconds.
    if (!QTest::qWaitFor([&] { return answered || socket->state() == QAbstractSocket::UnconnectedState; }, 10000) ||
        !answered)
        return nullptr;
    // Drops the two lambdas and their references to answered and socket, which end with this
    // function. The connection itself stays open for the caller.
    socket->disconnect();
    return socket;
}

// A loopback page's WebSocket on the service's port; connected or not, as it came out.
std::unique_ptr<QWebSocket> loopbackSocket(quint16 port)
{
    auto socket = std::make_unique<QWebSocket>();
    // Plain ws without TLS and without a hello, unlike the devices' port.
    socket->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(port)));
    (void)QTest::qWaitFor([&] { return socket->state() == QAbstractSocket::ConnectedState; }, 5000);
    // Returned whatever the outcome; callers have to check state() themselves.
    return socket;
}
}   // namespace

class TestOptionsNetwork : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that init() and cleanup() can renew it: each data row gets a folder of
    // its own and sees no files of the row before.
    std::unique_ptr<TScratchConfig> scratch;

    // A readable file of the scratch folder.
    QString file(const QString& name, const QByteArray& bytes = "x")
    {
        // The default content "x" is enough where a file only has to be readable; a listener could
        // not use it as a certificate.
        const QString path = scratch->configDir() + QLatin1Char('/') + name;
        TScratchConfig::write(path, bytes);
        return path;
    }
    // A running host with its worker stopped (nothing prints here), on a free loopback port.
    std::unique_ptr<TServiceHost> startedHost()
    {
        // Write the ini text before calling this: the host is started here, and a later change to
        // the file has to be applied separately.
        auto host = std::make_unique<TServiceHost>();
        // The worker has to be created first, since the next line stops the thread through it.
        host->CreateWorker();
        host->printThread()->Stop();
        // Set before StartService(), so that the service listens on a free port and not on one
        // that may be in use on this machine.
        host->setServerPort(FreePort());
        host->StartService();
        return host;
    }

private slots:
    // Qt Test calls init() before and cleanup() after every row, so no test has to make the folder
    // itself.
    void init() { scratch = std::make_unique<TScratchConfig>(); }
    void cleanup() { scratch.reset(); }

    void showsTheStoredKeys_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("certFile");
        QTest::addColumn<QString>("keyFile");
        QTest::newRow("nothing stored") << QByteArray() << false << 8919 << "All interfaces"
                                        << ""
                                        << "";
        // The two paths do not exist: showing the dialog displays the stored texts and does not
        // check the files.
        QTest::newRow("all set") << QByteArray("[Network]\nLan=on\nLanPort=9443\nLanAddress=192.0.2.7\n"
                                               "CertFile=/etc/shop/till.pem\nKeyFile=/etc/shop/till.key\n")
                                 << true << 9443 << "192.0.2.7"
                                 << "/etc/shop/till.pem"
                                 << "/etc/shop/till.key";
        // Also proves that section and key names are found whatever their case; otherwise the box
        // would stay unticked.
        QTest::newRow("yes is on, as the service reads it")
            << QByteArray("[network]\nlan=Yes\n") << true << 8919 << "All interfaces"
            << ""
            << "";
        // 70000 is above 65535, so the port falls back to 8919, and "maybe" counts as off.
        QTest::newRow("texts the service cannot use show its fall-backs")
            << QByteArray("[Network]\nLan=maybe\nLanPort=70000\n") << false << 8919 << "All interfaces"
            << ""
            << "";
        // Values the service ignores stay in view, so that Save does not drop them unseen.
        QTest::newRow("no address, only one file")
            << QByteArray("[Network]\nLanAddress=till.local\nKeyFile=/etc/shop/till.key\n") << false << 8919
            << "till.local"
            << ""
            << "/etc/shop/till.key";
    }
    void showsTheStoredKeys()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, on);
        QFETCH(int, port);
        QFETCH(QString, address);
        QFETCH(QString, certFile);
        QFETCH(QString, keyFile);
        // The row without content creates no file at all, which covers the very first start.
        if (!ini.isEmpty())
            TScratchConfig::write(scratch->configFile(), ini);
        NetworkDialog d;
        d.show();
        QCOMPARE(d.lan->isChecked(), on);
        QCOMPARE(d.port->value(), port);
        QCOMPARE(d.address->currentText(), address);
        QCOMPARE(d.certFile->text(), certFile);
        QCOMPARE(d.keyFile->text(), keyFile);
        // The spin box holds the key's range: no port outside it can be typed.
        QCOMPARE(d.port->minimum(), 1);
        QCOMPARE(d.port->maximum(), 65535);
        // Item 0 is "All interfaces". Its data is the empty string that is stored, so the visible
        // text can be translated without changing the file.
        QCOMPARE(d.address->itemData(0).toString(), QString());
    }

    void saveWritesWhatTheServiceReads_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("typedAddress");   // empty: "All interfaces" chosen
        QTest::addColumn<bool>("ownCertificate");
        QTest::addColumn<QString>("storedAddress");
        QTest::newRow("on, an address, the owner's certificate") << true << 9443 << "192.0.2.7" << true << "192.0.2.7";
        // The blanks around the address are there on purpose: they are trimmed before the value is
        // stored.
        QTest::newRow("on, IPv6, self-signed") << true << 18919 << " 2001:db8::7 " << false << "2001:db8::7";
        // Resets everything to the plain state; together with the prepared file it proves that an
        // old address is removed.
        QTest::newRow("off, every interface") << false << 8919 << "" << false << "";
    }
    void saveWritesWhatTheServiceReads()
    {
        QFETCH(bool, on);
        QFETCH(int, port);
        QFETCH(QString, typedAddress);
        QFETCH(bool, ownCertificate);
        QFETCH(QString, storedAddress);
        // The files are made before Save, which refuses paths it cannot read. Their content is not
        // looked at: "x" passes.
        const QString cert = ownCertificate ? file(QStringLiteral("till.pem")) : QString();
        const QString key = ownCertificate ? file(QStringLiteral("till.key")) : QString();
        // Starts with Lan=on and another address, so the "off" row fails if Save leaves old values
        // in place. DeviceConnections is in the same section but is not among the fields set here,
        // so it has to survive.
        TScratchConfig::write(scratch->configFile(), "; the shop's settings\r\n[Main]\r\nServerPort=7000\r\n"
                                                     "[Network]\r\nLan=on\r\nLanAddress=192.0.2.99\r\n"
                                                     "DeviceConnections=5\r\n[Other]\r\nX=1\r\n");
        TBoxRecorder boxes;
        NetworkDialog d;
        d.show();
        d.lan->setChecked(on);
        d.port->setValue(port);
        // Two ways to fill the box: choosing the first item, or typing into it. Save has to take
        // the typed text even though it matches no item of the list.
        if (typedAddress.isEmpty())
            d.address->setCurrentIndex(0);
        else
            d.address->setEditText(typedAddress);
        d.certFile->setText(cert);
        d.keyFile->setText(key);
        d.save();
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Information);

        // Read back with the service's own reader, so the dialog and the service have to agree on
        // what the texts mean.
        const TLanSettings lan = TServiceConfig(scratch->configFile()).lanSettings();
        // The reader lists what it could not use; the values below are compared only if that list
        // is empty.
        QVERIFY2(lan.problems.isEmpty(), qPrintable(lan.problems.join('\n')));
        QCOMPARE(lan.on, on);
        QCOMPARE(lan.port, port);
        QCOMPARE(lan.address, storedAddress);
        QCOMPARE(lan.certFile, cert);
        QCOMPARE(lan.keyFile, key);
        // The raw text is checked as well, because the reader also accepts other spellings such as
        // "Yes".
        QCOMPARE(networkValue(scratch->configFile(), "Lan"), on ? QStringLiteral("on") : QStringLiteral("off"));
        // The other keys, the other helpers' [Network] keys and the comment stay.
        const QByteArray bytes = TScratchConfig::bytes(scratch->configFile());
        QVERIFY(bytes.contains("; the shop's settings\r\n"));
        QVERIFY(bytes.contains("[Other]\r\nX=1\r\n"));
        QCOMPARE(networkValue(scratch->configFile(), "DeviceConnections"), QStringLiteral("5"));
        QCOMPARE(TIniFile(scratch->configFile()).ReadString("Main", "ServerPort", QString()), QStringLiteral("7000"));
        // Without a running service the keys wait for its start.
        QCOMPARE(d.messageLines().last(), english().GetCI(TCaption::OptionLanAtStart));

        // Shown again, the dialog reads back what it wrote.
        NetworkDialog again;
        again.show();
        QCOMPARE(again.lan->isChecked(), on);
        QCOMPARE(again.port->value(), port);
        QCOMPARE(again.address->currentText(),
                 storedAddress.isEmpty() ? QStringLiteral("All interfaces") : storedAddress);
        QCOMPARE(again.certFile->text(), cert);
    }

    void saveRefusesWhatTheServiceCannotUse_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("cert");   // "file" a readable one, "missing", "folder", or nothing
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("message");   // {cert} and {key} stand for the paths
        QTest::addColumn<QString>("focus");
        // 300 does not fit in one part of an IPv4 address, which ends at 255.
        QTest::newRow("no address") << "300.1.2.3"
                                    << ""
                                    << ""
                                    << "The listen address 300.1.2.3 is not an IPv4 or IPv6 address."
                                    << "cmbLanAddress";
        QTest::newRow("a host name is no address") << "till.local"
                                                   << ""
                                                   << ""
                                                   << "The listen address till.local is not an IPv4 or IPv6 address."
                                                   << "cmbLanAddress";
        // The focus goes to the empty field that has to be filled, not to the one already filled;
        // the next row shows the reverse.
        QTest::newRow("key without certificate") << ""
                                                 << ""
                                                 << "file"
                                                 << "A key file needs its certificate file: choose both or neither."
                                                 << "edtCertFile";
        QTest::newRow("certificate without key") << ""
                                                 << "file"
                                                 << ""
                                                 << "A certificate file needs its key file: choose both or neither."
                                                 << "edtKeyFile";
        // The expected text ends after the colon because the reason that follows comes from the
        // system and differs between platforms.
        QTest::newRow("certificate missing") << ""
                                             << "missing"
                                             << "file"
                                             << "The certificate file {cert} cannot be read: "
                                             << "edtCertFile";
        // A folder exists, so a check for existence alone would let it through; it has to be
        // readable as a file.
        QTest::newRow("certificate is a folder") << ""
                                                 << "folder"
                                                 << "file"
                                                 << "The certificate file {cert} cannot be read: "
                                                 << "edtCertFile";
        QTest::newRow("key missing") << ""
                                     << "file"
                                     << "missing"
                                     << "The key file {key} cannot be read: "
                                     << "edtKeyFile";
    }
    void saveRefusesWhatTheServiceCannotUse()
    {
        QFETCH(QString, address);
        QFETCH(QString, cert);
        QFETCH(QString, key);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        // Turns the kind named in a row into a path and creates what that kind needs. An empty
        // kind gives an empty path, which means that no file is chosen.
        const auto pathOf = [this](const QString& kind, const QString& name) {
            if (kind == "file")
                return file(name);
            if (kind == "missing")
                return scratch->configDir() + "/absent-" + name;
            if (kind == "folder") {
                QDir(scratch->configDir()).mkdir(name);
                return scratch->configDir() + '/' + name;
            }
            return QString();
        };
        const QString certPath = pathOf(cert, "till.pem");
        const QString keyPath = pathOf(key, "till.key");
        // Done after the paths are known, since they lie in the scratch folder and differ from run
        // to run.
        message.replace("{cert}", certPath).replace("{key}", keyPath);
        // Kept as bytes and compared after Save, so even a rewrite with the same values in another
        // form would be noticed.
        const QByteArray before = "[Main]\r\nAutoRun=0\r\n[Network]\r\nLanPort=9443\r\n";
        TScratchConfig::write(scratch->configFile(), before);
        TBoxRecorder boxes;
        NetworkDialog d;
        d.show();
        d.lan->setChecked(true);
        // A change outside the network group. If Save wrote the other options before checking the
        // network ones, AutoStart would turn up in the file.
        d.dialog.findChild<QCheckBox*>("chkAutoStart")->setChecked(true);
        if (!address.isEmpty())
            d.address->setEditText(address);
        d.certFile->setText(certPath);
        d.keyFile->setText(keyPath);
        d.save();
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Warning);
        QVERIFY2(boxes.boxes.first().text.startsWith(message), qPrintable(boxes.boxes.first().text));
        // The file's own reason follows the path.
        if (message.endsWith(": "))
            QVERIFY(boxes.boxes.first().text.size() > message.size());
        // The refusal is the only line: no message claims that another setting was saved.
        QCOMPARE(d.messageLines(), QStringList{boxes.boxes.first().text});
        // Nothing was saved, not even the other options; the field to correct has the focus.
        QCOMPARE(TScratchConfig::bytes(scratch->configFile()), before);
        // With no focus widget the name is empty, so the compare fails cleanly instead of reading
        // through null.
        QCOMPARE(d.dialog.focusWidget() ? d.dialog.focusWidget()->objectName() : QString(), focus);
    }

    // The two ends of the range and their outer neighbours: 1 and 65535 pass, 0 and 65536 do not.
    void portOutsideTheKeysRange_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("refused");
        QTest::newRow("0") << 0 << true;
        QTest::newRow("1") << 1 << false;
        QTest::newRow("65535") << 65535 << false;
        QTest::newRow("65536") << 65536 << true;
    }
    void portOutsideTheKeysRange()
    {
        QFETCH(int, port);
        QFETCH(bool, refused);
        TNetworkValues values;
        values.on = true;
        values.port = port;
        // Called directly, because the dialog's spin box cannot hold 0 or 65536. The other values
        // keep their defaults, so only the port can be the problem.
        const std::optional<TNetworkProblem> problem = CheckNetworkValues(values, english());
        QCOMPARE(problem.has_value(), refused);
        // The problem may be read only when there is one; the compare above has already ended the
        // test if it is missing.
        if (refused) {
            QCOMPARE(problem->field, TNetworkProblem::Port);
            QCOMPARE(problem->text, QStringLiteral("The devices' port %1 is not from 1 to 65535.").arg(port));
        }
    }

    // Lan switched on and off in Options while the service runs: the devices' port answers TLS
    // with the certificate shown, then closes; loopback answers throughout.
    void savedSwitchRestartsOnlyTheDevicesListener()
    {
        const quint16 lanPort = FreePort();
        // Written before the host starts, so the service begins with loopback alone and lanPort()
        // is 0.
        TScratchConfig::write(scratch->configFile(), "[Network]\r\nLan=off\r\n");
        auto host = startedHost();
        QVERIFY(host->isStarted());
        const quint16 loopbackPort = quint16(host->serverPort());
        // Opened before the switch and kept through the test: if the loopback listener were
        // restarted along the way, this connection would break.
        auto page = loopbackSocket(loopbackPort);
        QCOMPARE(page->state(), QAbstractSocket::ConnectedState);
        QCOMPARE(host->lanPort(), 0);

        TBoxRecorder boxes;
        NetworkDialog d;
        // With a host set, Save applies the keys to the running service at once instead of leaving
        // them for its next start.
        d.dialog.setServiceHost(host.get());
        d.show();
        d.lan->setChecked(true);
        d.port->setValue(lanPort);
        d.save();
        QCOMPARE(host->lanPort(), int(lanPort));
        // Four sources have to agree on one fingerprint: the certificate file, the host, the TLS
        // handshake and the message shown to the user.
        const QString fingerprint = fileFingerprint(SelfSignedCertificatePath(scratch->configDir()));
        // Rules out an empty fingerprint from a missing file, which would equal an equally empty
        // one from the host.
        QCOMPARE(fingerprint.size(), 95);
        QCOMPARE(host->lanFingerprint(), fingerprint);
        QCOMPARE(presentedFingerprint(lanPort), fingerprint);
        QCOMPARE(d.messageLines().last(),
                 QStringLiteral("Other devices: listening on port %1, certificate SHA-256 fingerprint %2.")
                     .arg(lanPort)
                     .arg(fingerprint));
        QCOMPARE(boxes.boxes.last().icon, QMessageBox::Information);
        // The old connection shows that loopback was not restarted, and the new one below that it
        // still accepts.
        QCOMPARE(page->state(), QAbstractSocket::ConnectedState);
        QCOMPARE(loopbackSocket(loopbackPort)->state(), QAbstractSocket::ConnectedState);
        DeviceRegistry registry;
        // Opens devices.sqlite in the scratch folder and pairs a device there, without going
        // through a pairing dialogue. The token it returns is what the device sends in its hello.
        QVERIFY(registry.open(scratch->configDir() + "/devices.sqlite"));
        const QString token = registry.add("Tablet", "127.0.0.1", QDateTime::currentDateTimeUtc()).value_or(QString());
        QVERIFY(!token.isEmpty());
        auto device = deviceSocket(lanPort, token);
        // Not null means that the hello was answered: the service has accepted the token, and the
        // connection is a real device's.
        QVERIFY(device);

        d.lan->setChecked(false);
        d.save();
        QCOMPARE(d.messageLines().last(), QStringLiteral("Other devices: the listener is off."));
        QCOMPARE(host->lanPort(), 0);
        // The port itself is closed, not merely unused: a new connection to it has to fail.
        QVERIFY(!portAnswers(lanPort));
        // A device's connection does not outlive its listener: it could still print otherwise.
        QVERIFY(QTest::qWaitFor([&] { return device->state() == QAbstractSocket::UnconnectedState; }, 5000));
        // Switching the devices off leaves the service started and both old and new loopback pages
        // connected.
        QVERIFY(host->isStarted());
        QCOMPARE(page->state(), QAbstractSocket::ConnectedState);
        QCOMPARE(loopbackSocket(loopbackPort)->state(), QAbstractSocket::ConnectedState);
    }

    // What keeps the listener from starting is the service's own reason, in a warning; the
    // same Save once the cause is gone starts it.
    void listenerRefusalShowsTheServiceReason_data()
    {
        QTest::addColumn<bool>("portTaken");
        QTest::newRow("port in use") << true;
        QTest::newRow("no certificate in the certificate file") << false;
    }
    void listenerRefusalShowsTheServiceReason()
    {
        QFETCH(bool, portTaken);
        const quint16 lanPort = FreePort();
        QTcpServer taken;
        // Holds the port on all interfaces, as another program would, so the listener cannot bind
        // it.
        if (portTaken)
            QVERIFY(taken.listen(QHostAddress::Any, lanPort));
        auto host = startedHost();
        // Set up before Save, since a spy records only what is emitted after it was created.
        QSignalSpy log(host.get(), &TServiceHost::logLine);
        TBoxRecorder boxes;
        NetworkDialog d;
        d.dialog.setServiceHost(host.get());
        d.show();
        d.lan->setChecked(true);
        d.port->setValue(lanPort);
        if (!portTaken) {
            // Readable files with useless content: they pass the check made by Save, so the
            // failure comes from the listener and not from the dialog.
            d.certFile->setText(file("till.pem", "not a certificate\n"));
            d.keyFile->setText(file("till.key", "not a key\n"));
        }
        d.save();
        // A listener that fails to start leaves lanPort() at 0 but does not take the service down
        // with it.
        QCOMPARE(host->lanPort(), 0);
        QVERIFY(host->isStarted());
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Warning);
        const QString prefix = QStringLiteral("Other devices: the listener could not start: ");
        const QString text = boxes.boxes.first().text;
        QVERIFY2(text.startsWith(prefix) && text.size() > prefix.size(), qPrintable(text));
        QCOMPARE(d.messageLines().last(), text);
        // What follows the fixed prefix is the service's own reason. The same text has to stand in
        // its log, so that dialog and log do not tell different stories.
        const QString reason = text.mid(prefix.size());
        bool logged = false;
        for (const QList<QVariant>& line : log)
            logged = logged || line.first().toString().contains(QStringLiteral("could not start: ") + reason);
        QVERIFY2(logged, qPrintable(reason));
        // The keys are saved all the same: the service uses them once the cause is gone.
        QCOMPARE(networkValue(scratch->configFile(), "Lan"), QStringLiteral("on"));

        if (portTaken) {
            taken.close();
        } else {
            // Both fields are cleared, because one file without the other is refused. With
            // neither, the service uses its self-signed certificate.
            d.certFile->clear();
            d.keyFile->clear();
        }
        // The same button again: no restart of the service is needed after the cause is gone.
        d.save();
        QCOMPARE(host->lanPort(), int(lanPort));
        QCOMPARE(boxes.boxes.last().icon, QMessageBox::Information);
        // A completed handshake shows that the port really serves TLS, beyond the number the host
        // reports.
        QVERIFY(!presentedFingerprint(lanPort).isEmpty());
    }

    // The main window shows the listener's address and certificate fingerprint while it listens.
    void mainWindowShowsTheFingerprint()
    {
        const quint16 lanPort = FreePort();
        // Written before the window is built: AutoStart=1 makes it start the service by itself,
        // and the keys have to be there by then.
        TScratchConfig::write(scratch->configFile(), QStringLiteral("[Main]\r\nAutoStart=1\r\nServerPort=%1\r\n"
                                                                    "[Network]\r\nLan=on\r\nLanPort=%2\r\n")
                                                         .arg(FreePort())
                                                         .arg(lanPort)
                                                         .toUtf8());
        TfrmMain window;
        // Nothing is printed in this test, so the worker is stopped as in startedHost().
        window.host()->printThread()->Stop();
        QVERIFY(window.isServiceStarted());
        const QString fingerprint = fileFingerprint(SelfSignedCertificatePath(scratch->configDir()));
        QCOMPARE(fingerprint.size(), 95);
        QCOMPARE(presentedFingerprint(lanPort), fingerprint);
        // Only the end of the text is compared, because the address in front of the port depends
        // on the machine.
        QVERIFY2(window.lanText().endsWith(
                     QStringLiteral(":%1/ - certificate SHA-256 fingerprint: %2").arg(lanPort).arg(fingerprint)),
                 qPrintable(window.lanText()));

        // Stopping the service also takes away the line: it must not show an address where nothing
        // listens.
        window.StopService();
        QVERIFY(window.lanText().isEmpty());
        window.StartService();
        // The same fingerprint after a new start: the certificate is kept and not made anew, so a
        // fingerprint noted earlier still holds.
        QVERIFY(window.lanText().endsWith(fingerprint));

        TServiceConfig config;
        // write() is followed by save(): the host is to find the new value in the file when it
        // restarts the listener.
        config.write(ConfigKeys::Lan, QStringLiteral("off"));
        QVERIFY(config.save());
        // The host is called directly, past the window, and an empty result means that it has no
        // problem to report.
        QVERIFY(window.host()->restartLan().isEmpty());
        // The window learns of the change on its timer. Calling the handler by hand saves the test
        // from waiting for the next tick.
        window.tmrNowTimer();
        QVERIFY(window.lanText().isEmpty());
    }
};

QTEST_MAIN(TestOptionsNetwork)
#include "tst_optionsnetwork.moc"
