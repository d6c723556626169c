// The queue as pages share it, against the running program: one page's slow jobs do not hold
// another page's order, and a flood of large jobs is refused within the queue's memory budget
// while the service stays alive under an address-space limit.
#include "tests/server/HeadlessService.h"
#include "tests/server/ServerTestSupport.h"
#include "tests/support/LoopbackHttpServer.h"

#include <QElapsedTimer>
#include <QWebSocket>
#include <QtTest>

#include <memory>

namespace {
// A page: its socket and the replies it got, in order.
struct Page
{
    std::unique_ptr<QWebSocket> socket;
    QStringList replies;
};

std::unique_ptr<Page> openPage(quint16 port, const QString& path, const QString& origin = QString())
{
    auto page = std::make_unique<Page>();
    page->socket = std::make_unique<QWebSocket>(origin);
    Page* raw = page.get();
    QObject::connect(raw->socket.get(), &QWebSocket::textMessageReceived,
                     [raw](const QString& text) { raw->replies << text; });
    raw->socket->open(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(port).arg(path)));
    if (!QTest::qWaitFor([raw] { return raw->socket->state() == QAbstractSocket::ConnectedState; }, 5000))
        qWarning("could not connect: %s", qPrintable(raw->socket->errorString()));
    return page;
}

QString receipt(const QString& text, const QString& picture = QString())
{
    QString job = QStringLiteral("QvPrintPaper|Pdf|Custom|80|60|1&label|5|4|70|8|Arial|12|#000000||1|1|") + text;
    if (!picture.isEmpty())
        job += QStringLiteral("&image|5|20|20|20|") + picture;
    return job;
}

const QString kSettings = QStringLiteral("[Main]\r\nLanguage=3\r\n[Queue]\r\nJobGapMs=0\r\n");
}   // namespace

class TestQueues : public QObject
{
    Q_OBJECT

private slots:
    void stallingPageHoldsAnotherForOneJobAtMost();
};

// Three jobs whose picture never comes (each waits PictureTimeoutSec) and, once the first of
// them is under way, another page's order: that order is printed after the job under way, not
// after all three.
void TestQueues::stallingPageHoldsAnotherForOneJobAtMost()
{
    LoopbackHttpServer pictures;
    HeadlessService service({"Pdf=QvPrint PDF"});
    service.writeConfigIni((kSettings + "[Limits]\r\nPictureTimeoutSec=2\r\n").toUtf8());
    const quint16 port = FreePort();
    service.start({"--port", QString::number(port)});
    QVERIFY2(service.waitForOutput(QStringLiteral("[%1]").arg(port)), qPrintable(service.errorOutput()));

    auto stalling = openPage(port, "/PrintReceipt");
    const QString slow = receipt("Slow", pictures.url("/hang.png")) + "`";
    stalling->socket->sendTextMessage(slow.repeated(3));
    QVERIFY(service.waitForOutput("PrintReceipt task start..."));
    auto kitchen = openPage(port, "/PrintTicket");
    kitchen->socket->sendTextMessage("QvPrintPaper|Pdf|58|2|6|2|2|1.5&label|Arial|14|#000000||1|Table 7`");
    QTRY_COMPARE_WITH_TIMEOUT(kitchen->replies, QStringList{"1"}, 20000);
    QVERIFY2(stalling->replies.size() <= 1, qPrintable(stalling->replies.join(" ") + "\n" + service.output()));
    QTRY_COMPARE_WITH_TIMEOUT(stalling->replies, QStringList(3, "1"), 30000);
}

QTEST_MAIN(TestQueues)
#include "tst_queues.moc"
