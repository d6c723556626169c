#include "service/core/AppPaths.h"
#include "service/server/TServiceHost.h"
#include "tests/server/ServerTestSupport.h"
#include "tests/server/WorkedExamples.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebSocket>
#include <QtTest>

#include <memory>

// POST /render: the live preview of the test page and of qvprint.js, through the running
// service, against the PNG that QvPrint --render writes for the same job.
class TestPreview : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sameImageAsRenderCommand_data();
    void sameImageAsRenderCommand();
    void refusedRequests_data();
    void refusedRequests();
    void logLinesAsPrinted_data();
    void logLinesAsPrinted();

private:
    struct Response
    {
        QByteArray status;                       // the status line
        QHash<QByteArray, QByteArray> headers;   // names in lower case
        QByteArray body;
    };
    void startHost(const QByteArray& configText);
    Response post(const QByteArray& request);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TServiceHost> m_host;
};

void TestPreview::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    SetConfigDirOverride(m_dir->path());
}

void TestPreview::cleanup()
{
    m_host.reset();
    m_dir.reset();
}

void TestPreview::startHost(const QByteArray& configText)
{
    QFile config(m_dir->filePath("config.ini"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(configText);
    config.close();
    m_host = std::make_unique<TServiceHost>();
    m_host->CreateWorker();
    // English, as the program sets it from Language=3.
    m_host->setLanguage(3);
    m_host->setWorkerLanguage(3);
    m_host->setServerPort(FreePort());
    m_host->StartService();
    QVERIFY(m_host->isStarted());
}

TestPreview::Response TestPreview::post(const QByteArray& request)
{
    QTcpSocket socket;
    QByteArray raw;
    connect(&socket, &QTcpSocket::readyRead, this, [&] { raw += socket.readAll(); });
    connect(&socket, &QTcpSocket::connected, this, [&] { socket.write(request); });
    socket.connectToHost(QHostAddress::LocalHost, quint16(m_host->serverPort()));
    if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState && !raw.isEmpty(); }, 30000))
        qWarning("no complete HTTP response");
    Response response;
    const qsizetype end = raw.indexOf("\r\n\r\n");
    const QList<QByteArray> lines = raw.left(end).split('\n');
    response.status = lines.value(0).trimmed();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines.at(i).indexOf(':');
        response.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    response.body = raw.mid(end + 4);
    return response;
}

namespace {
QByteArray renderRequest(const QByteArray& query, const QByteArray& body, const QByteArray& extraHeaders = {})
{
    return "POST /render" + query + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/plain;charset=utf-8\r\n" +
           extraHeaders + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}
}   // namespace

void TestPreview::sameImageAsRenderCommand_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("job");
    QTest::addColumn<int>("dpi");
    QTest::newRow("receipt example") << "PrintReceipt" << kReceiptExample << 203;
    QTest::newRow("ticket example") << "PrintTicket" << kTicketExample << 203;
    QTest::newRow("ticket example at 300 dpi") << "PrintTicket" << kTicketExample << 300;
}

void TestPreview::sameImageAsRenderCommand()
{
    QFETCH(QString, document);
    QFETCH(QString, job);
    QFETCH(int, dpi);
    startHost("[Main]\r\nLanguage=3\r\n");

    QFile jobFile(m_dir->filePath("job.txt"));
    QVERIFY(jobFile.open(QIODevice::WriteOnly));
    jobFile.write(job.toUtf8());
    jobFile.close();
    const QString pngPath = m_dir->filePath("render.png");
    QProcess render;
    render.start(QStringLiteral(QV_BINARY_DIR "/service/QvPrint"),
                 {"--config-dir", m_dir->path(), "--render", document, jobFile.fileName(), pngPath, "--dpi",
                  QString::number(dpi)});
    QVERIFY(render.waitForFinished(60000));
    QCOMPARE(render.readAllStandardOutput().trimmed(), QByteArray("1"));
    QFile png(pngPath);
    QVERIFY(png.open(QIODevice::ReadOnly));
    const QByteArray expected = png.readAll();

    const Response response =
        post(renderRequest("?document=" + document.toUtf8() + "&dpi=" + QByteArray::number(dpi), job.toUtf8()));
    QCOMPARE(response.status, QByteArray("HTTP/1.1 200 OK"));
    QCOMPARE(response.headers.value("content-type"), QByteArray("image/png"));
    QCOMPARE(response.headers.value("x-qvprint-result"), QByteArray("1"));
    const QStringList log =
        QString::fromUtf8(QByteArray::fromPercentEncoding(response.headers.value("x-qvprint-log"))).split('\n');
    QCOMPARE(log.size(), 4);
    QVERIFY2(log.last().endsWith(QStringLiteral("localhost/%1: %1 task printing completed.").arg(document)),
             qPrintable(log.last()));
    QVERIFY(response.body == expected);
}

void TestPreview::refusedRequests_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("bodyPart");
    QTest::addColumn<QByteArray>("result");   // X-QvPrint-Result, when the job was laid out

    const QByteArray job = kTicketExample.toUtf8();
    const QByteArray deny = "[Security]\r\nAllowedOrigins=https://pos.example.com\r\nUnknownOrigins=deny\r\n";
    QTest::newRow("no document") << QByteArray() << renderRequest("", job) << QByteArray("HTTP/1.1 400 Bad Request")
                                 << QByteArray("document must be PrintReceipt or PrintTicket") << QByteArray();
    QTest::newRow("other document") << QByteArray() << renderRequest("?document=version", job)
                                    << QByteArray("HTTP/1.1 400 Bad Request")
                                    << QByteArray("document must be PrintReceipt or PrintTicket") << QByteArray();
    QTest::newRow("dpi zero") << QByteArray() << renderRequest("?document=PrintTicket&dpi=0", job)
                              << QByteArray("HTTP/1.1 400 Bad Request")
                              << QByteArray("dpi must be a number from 1 to 600") << QByteArray();
    QTest::newRow("dpi too fine") << QByteArray() << renderRequest("?document=PrintTicket&dpi=601", job)
                                  << QByteArray("HTTP/1.1 400 Bad Request")
                                  << QByteArray("dpi must be a number from 1 to 600") << QByteArray();
    QTest::newRow("dpi not a number") << QByteArray() << renderRequest("?document=PrintTicket&dpi=high", job)
                                      << QByteArray("HTTP/1.1 400 Bad Request")
                                      << QByteArray("dpi must be a number from 1 to 600") << QByteArray();
    QTest::newRow("empty job") << QByteArray() << renderRequest("?document=PrintTicket", " `")
                               << QByteArray("HTTP/1.1 400 Bad Request") << QByteArray("the job text is empty")
                               << QByteArray();
    QTest::newRow("no length") << QByteArray()
                               << QByteArray("POST /render?document=PrintTicket HTTP/1.1\r\nHost: x\r\n\r\n" + job)
                               << QByteArray("HTTP/1.1 411 Length Required")
                               << QByteArray("the job text needs a Content-Length") << QByteArray();
    // Refused from the head alone: the body is never read.
    QTest::newRow("too large") << QByteArray()
                               << QByteArray("POST /render?document=PrintTicket HTTP/1.1\r\nContent-Length: 1048577"
                                             "\r\n\r\n")
                               << QByteArray("HTTP/1.1 413 Content Too Large")
                               << QByteArray("a job text may hold up to 1048576 bytes") << QByteArray();
    QTest::newRow("site not allowed") << deny
                                      << renderRequest("?document=PrintTicket", job,
                                                       "Origin: https://other.example\r\n")
                                      << QByteArray("HTTP/1.1 403 Forbidden")
                                      << QByteArray("this site may not print here") << QByteArray();
    QTest::newRow("get") << QByteArray() << QByteArray("GET /render?document=PrintTicket HTTP/1.1\r\n\r\n")
                         << QByteArray("HTTP/1.1 404 Not Found") << QByteArray() << QByteArray();
    // Laid out, but refused by the layout: the result code and the log say why.
    QTest::newRow("header rejected")
        << deny
        << renderRequest("?document=PrintReceipt",
                         "QvPrintPaper|Counter|Custom|wide|60|1&label|5|4|70|8|Arial|12|"
                         "#000000||1|1|x",
                         "Origin: https://pos.example.com\r\n")
        << QByteArray("HTTP/1.1 422 Unprocessable Content")
        << QByteArray("localhost/PrintReceipt: Printing failed, return value - 2, error message: format error")
        << QByteArray("-2");
}

void TestPreview::refusedRequests()
{
    QFETCH(QByteArray, config);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, bodyPart);
    QFETCH(QByteArray, result);
    startHost(config);
    const Response response = post(request);
    QCOMPARE(response.status, status);
    QVERIFY2(response.body.contains(bodyPart), response.body.constData());
    QCOMPARE(response.headers.value("x-qvprint-result"), result);
    // The page that asked may read the answer, a refusal too; a program without Origin gets no opening.
    const qsizetype at = request.indexOf("Origin: ");
    const QByteArray origin = at < 0 ? QByteArray() : request.mid(at + 8, request.indexOf("\r\n", at) - at - 8);
    QCOMPARE(response.headers.value("access-control-allow-origin"), origin);
}

void TestPreview::logLinesAsPrinted_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("result");

    const QString badRow = QStringLiteral("QvPrintPaper|Kitchen|58|2|6|2|2|1.5&label|Arial|big|#000000|||x");
    const QString badHeader = QStringLiteral("QvPrintPaper|Counter|Custom|wide|60|1&label|5|x");
    QTest::newRow("English, bad ticket row") << 3 << "PrintTicket" << badRow << "-3";
    QTest::newRow("German, bad ticket row") << 6 << "PrintTicket" << badRow << "-3";
    QTest::newRow("German, bad receipt header and item") << 6 << "PrintReceipt" << badHeader << "-3";
    QTest::newRow("Simplified Chinese, bad ticket row") << 1 << "PrintTicket" << badRow << "-3";
}

// The preview's log lines are those printing the same job writes, in the service's language,
// and the service's own log shows them too.
void TestPreview::logLinesAsPrinted()
{
    QFETCH(int, language);
    QFETCH(QString, document);
    QFETCH(QString, job);
    QFETCH(QString, result);

    QFile aliases(m_dir->filePath("printer.ini"));
    QVERIFY(aliases.open(QIODevice::WriteOnly));
    aliases.write("Counter=QvPrint PDF\r\nKitchen=QvPrint PDF\r\n");
    aliases.close();
    const QByteArray pdfFolder = m_dir->filePath("pdf").toUtf8();
    startHost("[Output]\r\nPdfOutputDir=" + pdfFolder + "\r\n");
    m_host->setLanguage(language);
    m_host->setWorkerLanguage(language);
    QSignalSpy log(m_host.get(), &TServiceHost::logLine);
    const auto logSince = [&log](qsizetype first) {
        QStringList lines;
        for (qsizetype i = first; i < log.size(); ++i)
            lines << log.at(i).at(0).toString();
        return lines;
    };
    const auto afterTimeStamp = [](const QStringList& lines) {
        QStringList texts;
        for (const QString& line : lines)
            texts << line.mid(line.indexOf(u']') + 1);
        return texts;
    };

    const Response response = post(renderRequest("?document=" + document.toUtf8(), job.toUtf8()));
    QCOMPARE(response.headers.value("x-qvprint-result"), result.toUtf8());
    const QStringList previewLines =
        QString::fromUtf8(QByteArray::fromPercentEncoding(response.headers.value("x-qvprint-log"))).split('\n');
    QVERIFY2(previewLines.size() >= 2, qPrintable(previewLines.join('\n')));
    const QString marker = "127.0.0.1/render: preview of " + document + " at 203 dpi, nothing printed";
    QTRY_VERIFY(!LinesContaining(logSince(0), marker).isEmpty());
    const QStringList serviceLog = logSince(0);
    const qsizetype markerAt = serviceLog.indexOf(LinesContaining(serviceLog, marker).at(0));
    QCOMPARE(serviceLog.mid(markerAt + 1, previewLines.size()), previewLines);

    // Printed from ::1, which the log names "localhost" as the preview does.
    const qsizetype printStart = log.size();
    QWebSocket client;
    QStringList replies;
    connect(&client, &QWebSocket::textMessageReceived, this, [&replies](const QString& text) { replies << text; });
    client.open(QUrl(QStringLiteral("ws://[::1]:%1/%2").arg(m_host->serverPort()).arg(document)));
    QTRY_COMPARE(client.state(), QAbstractSocket::ConnectedState);
    client.sendTextMessage(job + "`");
    QTRY_COMPARE_WITH_TIMEOUT(replies, QStringList{result}, 15000);
    QStringList printedLines;
    for (const QString& line : logSince(printStart))
        if (line.contains("localhost/" + document))
            printedLines << line;
    QCOMPARE(afterTimeStamp(printedLines), afterTimeStamp(previewLines));
}

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
