// Queues whose names hold characters that a path must escape print like any other: each row
// makes a queue of its own on the real scheduler (a raw queue to our test printer, as a shop's
// queue reaches a network printer), prints a ticket through it and removes it again.
#include "service/core/AppPaths.h"
#include "service/core/TKqLanguage.h"
#include "service/engines/CupsLookup.h"
#include "service/engines/JobRunner.h"
#include "tests/engines/EngineTestSupport.h"
#include "tests/engines/EscPosTestPrinter.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace enginetest;
using namespace escpostest;

namespace {
constexpr int kWaitMs = 30000;

int run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    return process.waitForFinished(kWaitMs) ? process.exitCode() : -1;
}

// The queue of one row, removed however the row ends.
struct TScratchQueue
{
    QString name;
    ~TScratchQueue()
    {
        run(QStringLiteral("cancel"), {QStringLiteral("-a"), name});
        run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name});
    }
};
}   // namespace

class TestCupsQueueNames : public QObject
{
    Q_OBJECT

    QTemporaryDir m_config;
    TJobEngines m_engines;
    TKqLanguage m_english;
    TEscPosTestPrinter m_printer;

private slots:
    void initTestCase()
    {
        SetConfigDirOverride(m_config.path());   // printer.ini of our own
        m_english.ChangeToEnglish();
        m_engines.Initialize();
        QVERIFY(m_printer.listen());
    }

    void cleanupTestCase() { SetConfigDirOverride(QString()); }

    void printerPath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("plain") << "QvPdf" << QByteArray("/printers/QvPdf");
        QTest::newRow("unreserved kept") << "a-b_c.d~e" << QByteArray("/printers/a-b_c.d~e");
        QTest::newRow("angle brackets") << "Qv<x>" << QByteArray("/printers/Qv%3Cx%3E");
        QTest::newRow("percent sign") << "Qv%41" << QByteArray("/printers/Qv%2541");
        QTest::newRow("UTF-8") << QString::fromUtf8("Küche") << QByteArray("/printers/K%C3%BCche");
        QTest::newRow("instance prints on its queue") << "Qv&1/copy" << QByteArray("/printers/Qv%261");
    }
    void printerPath()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, path);
        QCOMPARE(CupsPrinterPath(name), path);
    }

    void queueNamesPrint_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("language");
        const QString unique = QString::number(QCoreApplication::applicationPid());
        // "<" in a path is what the scheduler answers "Forbidden"; the others must arrive as the
        // same queue, neither escaped twice nor taken for an escape.
        QTest::newRow("angle brackets, ESC/POS") << "QvName<" + unique + ">" << int(TOutputLanguage::EscPos);
        QTest::newRow("angle brackets, PDF") << "QvName<" + unique + ">pdf" << int(TOutputLanguage::Pdf);
        QTest::newRow("percent sign and UTF-8")
            << QString::fromUtf8("QvName%41ü") + unique << int(TOutputLanguage::EscPos);
        QTest::newRow("punctuation") << "QvName{|^`[]&;+}" + unique << int(TOutputLanguage::EscPos);
    }
    void queueNamesPrint()
    {
        QFETCH(QString, name);
        QFETCH(int, language);
        const TScratchQueue queue{name};
        const QString device = QStringLiteral("socket://127.0.0.1:%1").arg(m_printer.port());
        QCOMPARE(run("lpadmin", {"-p", name, "-E", "-v", device, "-m", "raw"}), 0);
        QCOMPARE(run("cupsaccept", {name}), 0);
        QCOMPARE(run("cupsenable", {name}), 0);

        TPrintSettings settings;
        settings.printerOutputs << TPrinterOutputSettings{name, TOutputLanguage(language)};
        m_engines.setPrintSettings(settings);
        m_engines.doAddPrinterRelevance(QStringLiteral("Kitchen"), name);
        QStringList lines;
        const qsizetype before = m_printer.jobs().size();
        const QString code =
            resultText(RunPrintJob(m_engines, QStringLiteral("127.0.0.1"), QStringLiteral("PrintTicket"), kTicketJob,
                                   m_english, [&](const QString& line) { lines << line; }));
        QVERIFY2(code == QLatin1String("1"), qPrintable(code + u'\n' + lines.join(u'\n')));
        QTRY_COMPARE_WITH_TIMEOUT(m_printer.jobs().size(), before + 1, kWaitMs);
        const QByteArray bytes = m_printer.jobs().last();
        if (TOutputLanguage(language) == TOutputLanguage::Pdf)
            QVERIFY(bytes.startsWith("%PDF-"));
        else
            QVERIFY(decodeEscPos(bytes, 203).error.isEmpty());
    }
};

QTEST_MAIN(TestCupsQueueNames)
#include "tst_cups_queue_names.moc"
