// Which printer-state-messages say that a backend cannot reach its device: CUPS's own English
// texts and their translations in the catalogues CUPS installs (the backends write in the job's
// language), not the texts of a job that is being sent.
#include "service/engines/CupsBackendTexts.h"

#include <QFile>
#include <QtTest>

class TestCupsBackendTexts : public QObject
{
    Q_OBJECT

private slots:
    void unreachable_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("unreachable");
        QTest::addColumn<QString>("catalogue");   // the CUPS catalogue the row needs, if any
        QTest::newRow("socket, port closed") << "The printer may not exist or is unavailable at this time." << true
                                             << QString();
        QTest::newRow("ipp, host gone") << "Connecting to printer." << true << QString();
        QTest::newRow("with the printer's name") << "Unable to locate printer \"kitchen.local\"." << true << QString();
        QTest::newRow("connected, sending") << "Connected to printer." << false << QString();
        QTest::newRow("waiting for the printer to finish") << "Waiting for printer to finish." << false << QString();
        QTest::newRow("nothing said") << "" << false << QString();
        QTest::newRow("a text of the same start") << "Connecting to printer. Done." << false << QString();
        QTest::newRow("German, port closed") << "Der Drucker existiert nicht oder ist zurzeit nicht verfügbar." << true
                                             << "de";
        QTest::newRow("German, with the name") << "Der Drucker »Küche« kann nicht lokalisiert werden." << true << "de";
        QTest::newRow("Chinese, host gone") << "正在连接到打印机。" << true << "zh_CN";
        QTest::newRow("Japanese, host gone") << "プリンターに接続中。" << true << "ja";
        QTest::newRow("French, host gone") << "Connexion à l'imprimante en cours." << true << "fr";
    }
    void unreachable()
    {
        QFETCH(QString, message);
        QFETCH(bool, unreachable);
        QFETCH(QString, catalogue);
        const QString po = QStringLiteral("/usr/share/cups/locale/%1/cups_%1.po").arg(catalogue);
        if (!catalogue.isEmpty() && !QFile::exists(po))
            QSKIP(qPrintable(po + QStringLiteral(" is not installed (Debian's cups-common has it)")));
        QCOMPARE(SaysDeviceUnreachable(message), unreachable);
    }
};

QTEST_GUILESS_MAIN(TestCupsBackendTexts)
#include "tst_cups_backend_texts.moc"
