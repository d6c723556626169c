/*
 * Serves canned byte bodies over loopback to tests that download by URL. The constructor starts a
 * worker thread and opens the listener there; each connection's bytes then collect until the
 * header is complete, and the path is looked up in a table the test fills. That table and the log
 * of requested paths are shared by both threads under one mutex. A body has to be registered
 * before its path is requested, or the reply is 404.
 */
#pragma once

// A tiny HTTP/1.0 server on 127.0.0.1 that runs on its own thread, so it answers while the
// code under test blocks the test's thread during a download.
#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

class LoopbackHttpServer
{
public:
    LoopbackHttpServer()
    {
        m_anchor.moveToThread(&m_thread);
        m_thread.start();
        // Blocks until listen() has run on the worker, so m_port is set before url() can be called
        // and needs no lock.
        QMetaObject::invokeMethod(
            &m_anchor, [this] { listen(); }, Qt::BlockingQueuedConnection);
    }
    ~LoopbackHttpServer()
    {
        // The server and its child sockets must be deleted on the thread they live on, while its
        // event loop still runs; hence before quit().
        QMetaObject::invokeMethod(
            &m_anchor,
            [this] {
                delete m_server;
                m_server = nullptr;
            },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    // path (with query) -> body served with 200; paths under /hang get no answer; anything else is 404.
    void serve(const QByteArray& path, const QByteArray& body)
    {
        QMutexLocker lock(&m_mutex);
        m_files.insert(path, body);
    }
    QString url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path); }
    QList<QByteArray> requests() const
    {
        QMutexLocker lock(&m_mutex);
        return m_requests;
    }

private:
    // Lives on the server's thread; everything network happens there.
    struct Anchor : QObject
    {};

    void listen()
    {
        m_server = new QTcpServer;
        m_server->listen(QHostAddress::LocalHost);
        m_port = m_server->serverPort();
        QObject::connect(m_server, &QTcpServer::newConnection, m_server, [this] {
            while (QTcpSocket* socket = m_server->nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    void answer(QTcpSocket* socket)
    {
        // A request may arrive in pieces, so the bytes so far are kept on the socket until the
        // blank line ends the header.
        QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        if (!request.contains("\r\n\r\n"))
            return;
        // "GET /a.png?s=2 HTTP/1.1" splits at spaces, giving "/a.png?s=2".
        const QByteArray path = request.split(' ').value(1);
        // Returns before the log, so requests() doesn't list these paths.
        if (path.startsWith("/hang"))
            return;   // never answers, for time-outs
        QByteArray body;
        bool found = false;
        {
            QMutexLocker lock(&m_mutex);
            m_requests << path;
            found = m_files.contains(path);
            body = m_files.value(path);
        }
        const QByteArray status = found ? "200 OK" : "404 Not Found";
        socket->write("HTTP/1.0 " + status + "\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QThread m_thread;
    Anchor m_anchor;
    QTcpServer* m_server = nullptr;
    quint16 m_port = 0;
    mutable QMutex m_mutex;
    QHash<QByteArray, QByteArray> m_files;
    QList<QByteArray> m_requests;
};
