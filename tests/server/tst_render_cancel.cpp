#include "service/core/AppPaths.h"
#include "service/server/HttpPages.h"
#include "service/server/RenderRequests.h"
#include "tests/server/WorkedExamples.h"
#include "tests/support/LoopbackHttpServer.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// POST /render past its time: the client gets 504 and the preview's work is given up, so that
// it frees its place for the next preview at once instead of downloading on for half a minute.
class TestRenderCancel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void timedOutPreviewsFreeTheirPlaces();

private:
    // One request in flight; its whole response once the service has closed the connection.
    struct Client
    {
        QTcpSocket socket;
        QByteArray response;
        bool done = false;
    };
    std::unique_ptr<Client> send(const QByteArray& request);
    QByteArray status(const Client& client) const { return client.response.left(client.response.indexOf("\r\n")); }

    QTemporaryDir m_dir;
    QTcpServer m_server;
    RenderRequests m_renders;
};

void TestRenderCancel::initTestCase()
{
    QVERIFY(m_dir.isValid());
    SetConfigDirOverride(m_dir.path());
    m_renders.setTimeoutMs(1000);
    QVERIFY(m_server.listen(QHostAddress::LocalHost));
    m_renders.setServerPort(m_server.serverPort());
    // The front door's part: the request head, then the socket to the previews.
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            const auto inspect = [this, socket] {
                const QByteArray head = socket->peek(16 * 1024);
                const qsizetype end = head.indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
                m_renders.take(socket, ParseHttpRequestHead(head.left(end)), end + 4);
            };
            connect(socket, &QTcpSocket::readyRead, this, inspect);
            inspect();
        }
    });
}

std::unique_ptr<TestRenderCancel::Client> TestRenderCancel::send(const QByteArray& body)
{
    auto client = std::make_unique<Client>();
    Client* c = client.get();
    const QByteArray request = "POST /render?document=PrintTicket HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                               QByteArray::number(body.size()) + "\r\n\r\n" + body;
    connect(&c->socket, &QTcpSocket::connected, this, [c, request] { c->socket.write(request); });
    connect(&c->socket, &QTcpSocket::readyRead, this, [c] { c->response += c->socket.readAll(); });
    connect(&c->socket, &QTcpSocket::disconnected, this, [c] { c->done = true; });
    c->socket.connectToHost(QHostAddress::LocalHost, m_server.serverPort());
    return client;
}

void TestRenderCancel::timedOutPreviewsFreeTheirPlaces()
{
    LoopbackHttpServer pictures;
    QSignalSpy log(&m_renders, &RenderRequests::logLine);
    // Both places taken by previews whose picture never comes.
    const QByteArray stalled = "QvPrintPaper|K|58|2|6|2|2|1.5&image|Arial|10|#000000|||Logo: |20|20|" +
                               pictures.url(QStringLiteral("/hang/logo.png")).toUtf8();
    std::unique_ptr<Client> first = send(stalled);
    std::unique_ptr<Client> second = send(stalled);
    QTRY_VERIFY_WITH_TIMEOUT(first->done && second->done, 10000);
    QCOMPARE(status(*first), QByteArray("HTTP/1.1 504 Gateway Timeout"));
    QCOMPARE(status(*second), QByteArray("HTTP/1.1 504 Gateway Timeout"));

    // Their work ends within moments, not when their pictures' 30 s are up: the next preview is
    // laid out, not answered 503.
    QByteArray answer;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            std::unique_ptr<Client> next = send(kTicketExample.toUtf8());
            if (!QTest::qWaitFor([&] { return next->done; }, 5000))
                return false;
            answer = status(*next);
            return answer != "HTTP/1.1 503 Service Unavailable";
        }(),
        8000);
    QCOMPARE(answer, QByteArray("HTTP/1.1 200 OK"));
    QStringList lines;
    for (const QList<QVariant>& line : std::as_const(log))
        lines << line.first().toString();
    QCOMPARE(lines.filter(QStringLiteral("could not be downloaded: its job was given up")).size(), 2);
}

QTEST_MAIN(TestRenderCancel)
#include "tst_render_cancel.moc"
