// Options → Devices…: the paired devices of devices.sqlite, Revoke and "Pair a device", on the
// real dialog and the real store of a scratch configuration folder.
#include "service/core/ServiceConfig.h"
#include "service/core/TKqLanguage.h"
#include "service/gui/TfrmDevices.h"
#include "service/lan/DeviceRegistry.h"
#include "service/lan/LanCertificate.h"
#include "service/lan/PairingCodes.h"
#include "tests/gui/GuiTestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

// Each test gets a folder with two paired devices, Tablet in row 0 and Phone in row 1. The dialog
// is given no path and finds the store through the config folder override, so it must be built
// after init() has run.
class TestDevicesView : public QObject
{
    Q_OBJECT

private:
    // Qt Test uses one object for all tests, so the folder is held by pointer and replaced for
    // each test instead of living as long as the class.
    std::unique_ptr<TScratchConfig> scratch;

    QString devicesFile() const { return scratch->configDir() + "/devices.sqlite"; }

private slots:
    // Runs before each test and again before each data row, so a revoked device or a pairing code
    // never reaches the next one.
    void init()
    {
        scratch = std::make_unique<TScratchConfig>();
        DeviceRegistry registry;
        QVERIFY(registry.open(devicesFile()));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QVERIFY(registry.add("Tablet", "192.0.2.20", now));
        QVERIFY(registry.add("Phone", "192.0.2.21", now));
        // The first device listed is Tablet. Its three noted jobs make the job column show 3,
        // while Phone stays at 0, which proves that the count is kept per device.
        const qint64 tablet = registry.list().first().id;
        for (int i = 0; i < 3; ++i)
            registry.noteJob(tablet);
    }
    // Destroying the folder object also clears the config folder override.
    void cleanup() { scratch.reset(); }

    void listsPairedDevices()
    {
        TfrmDevices dialog;
        dialog.setLanguage(3);
        auto* table = dialog.findChild<QTableWidget*>("tblDevices");
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Tablet"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("192.0.2.20"));
        // Column 4 holds the number of jobs noted for the device.
        QCOMPARE(table->item(0, 4)->text(), QStringLiteral("3"));
        QCOMPARE(table->item(1, 0)->text(), QStringLiteral("Phone"));
        QCOMPARE(table->item(1, 4)->text(), QStringLiteral("0"));
        QVERIFY(!table->item(0, 2)->text().isEmpty());
        // Nothing to revoke before a row is chosen.
        QVERIFY(!dialog.findChild<QPushButton*>("btnRevoke")->isEnabled());
    }

    void revokeForgetsTheChosenDevice()
    {
        TfrmDevices dialog;
        dialog.setLanguage(3);
        auto* table = dialog.findChild<QTableWidget*>("tblDevices");
        // Row 1 is Phone. Choosing a row is what enables Revoke; a click on the disabled button
        // would do nothing.
        table->selectRow(1);
        auto* revoke = dialog.findChild<QPushButton*>("btnRevoke");
        QVERIFY(revoke->isEnabled());
        revoke->click();
        // A second registry on the same file shows that the device is gone from the store and not
        // just from the table.
        DeviceRegistry registry;
        QVERIFY(registry.open(devicesFile()));
        const QList<TDevice> left = registry.list();
        QCOMPARE(left.size(), 1);
        QCOMPARE(left.first().name, QStringLiteral("Tablet"));
        QCOMPARE(table->rowCount(), 1);
        // The running service is told through the folder.
        QVERIFY(QFile::exists(scratch->configDir() + "/devices.changed"));
    }

    void pairShowsTheCodeTheServiceReads()
    {
        TfrmDevices dialog;
        dialog.setLanguage(3);
        dialog.findChild<QPushButton*>("btnPair")->click();
        // Reads the open code from the folder rather than from the dialog, so the label is
        // compared with what was really stored. The time passed is that of the call, at which the
        // code must still be valid.
        const auto code = OpenPairingCode(scratch->configDir(), QDateTime::currentDateTimeUtc());
        QVERIFY(code);
        const QString shown = dialog.findChild<QLabel*>("lblCode")->text();
        QVERIFY2(shown.startsWith("Pairing code " + code->code + ", valid until"), qPrintable(shown));
        // No config file was written in this test, so the address shows port 8919 without any
        // setting for it.
        QVERIFY2(shown.contains(":8919/pair"), qPrintable(shown));
    }

    void listenerState_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("withCertificate");
        QTest::addColumn<QString>("part");
        // An empty config file leaves the listener off, and no certificate is needed.
        QTest::newRow("off") << QByteArray() << false << "their listener is off";
        QTest::newRow("on, certificate made")
            << QByteArray("[Network]\nLan=on\nLanPort=9443\n") << true << ":9443/ - certificate SHA-256 fingerprint: ";
    }
    void listenerState()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, withCertificate);
        QFETCH(QString, part);
        // Written before the dialog is built, because the status is read right after it opens.
        TScratchConfig::write(scratch->configFile(), ini);
        QString fingerprint;
        if (withCertificate) {
            QStringList notes;
            QString error;
            // Puts the certificate in the folder ahead of the dialog and keeps its fingerprint, so
            // the test knows which one the status has to end with. On failure the error text is
            // shown by the check below.
            const auto identity = LoadLanIdentity(TLanSettings(), scratch->configDir(), CurrentMachineNames(),
                                                  QDateTime::currentDateTimeUtc(), &notes, &error);
            QVERIFY2(identity, qPrintable(error));
            fingerprint = identity->fingerprint();
        }
        TfrmDevices dialog;
        dialog.setLanguage(3);
        const QString status = dialog.findChild<QLabel*>("lblStatus")->text();
        QVERIFY2(status.contains(part), qPrintable(status));
        // Without a certificate the fingerprint is empty, and endsWith() is true for an empty
        // string, so the check would say nothing.
        if (withCertificate)
            QVERIFY2(status.endsWith(fingerprint), qPrintable(status));
    }
};

QTEST_MAIN(TestDevicesView)
#include "tst_devicesview.moc"
