#pragma once

// A tiny HTTP/1.0 server on 127.0.0.1 that runs on its own thread, so it answers while the
// code under test blocks the test's thread during a download.
#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <algorithm>
#include <memory>
#include <optional>

class LoopbackHttpServer
{
public:
    LoopbackHttpServer()
    {
        m_anchor.moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(
            &m_anchor, [this] { listen(); }, Qt::BlockingQueuedConnection);
    }
    ~LoopbackHttpServer()
    {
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
    // path -> answered "302 Found" with this Location.
    void redirect(const QByteArray& path, const QByteArray& location)
    {
        QMutexLocker lock(&m_mutex);
        m_redirects.insert(path, location);
    }
    // path -> a body of size filler bytes, written only as fast as the client takes it, so a
    // body far larger than anything held in memory costs nothing. With sentBytes below size the
    // server stops there and keeps the connection open: a server that stalls in mid-body.
    void serveFiller(const QByteArray& path, qint64 size, qint64 sentBytes = -1)
    {
        QMutexLocker lock(&m_mutex);
        m_fillers.insert(path, Filler{size, sentBytes < 0 ? size : std::min(sentBytes, size)});
    }
    // The byte at offset of every filler body.
    static char fillerByte(qint64 offset) { return char('a' + offset % 26); }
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
        QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        if (!request.contains("\r\n\r\n"))
            return;
        const QByteArray path = request.split(' ').value(1);
        if (path.startsWith("/hang"))
            return;   // never answers, for time-outs
        if (socket->property("answered").toBool())
            return;
        socket->setProperty("answered", true);
        QByteArray body;
        bool found = false;
        std::optional<Filler> filler;
        QByteArray location;
        {
            QMutexLocker lock(&m_mutex);
            m_requests << path;
            location = m_redirects.value(path);
            found = m_files.contains(path);
            body = m_files.value(path);
            if (m_fillers.contains(path))
                filler = m_fillers.value(path);
        }
        if (filler) {
            sendFiller(socket, *filler);
            return;
        }
        if (!location.isEmpty()) {
            socket->write("HTTP/1.0 302 Found\r\nLocation: " + location +
                          "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        const QByteArray status = found ? "200 OK" : "404 Not Found";
        socket->write("HTTP/1.0 " + status + "\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    struct Filler
    {
        qint64 size = 0;
        qint64 sentBytes = 0;
    };

    void sendFiller(QTcpSocket* socket, const Filler& filler)
    {
        socket->write("HTTP/1.0 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                      QByteArray::number(filler.size) + "\r\nConnection: close\r\n\r\n");
        // Tops the socket's queue up to a few chunks each time the client has taken some.
        static constexpr qint64 chunkBytes = 64 * 1024;
        auto offset = std::make_shared<qint64>(0);
        const auto pump = [socket, filler, offset] {
            while (*offset < filler.sentBytes && socket->bytesToWrite() < 4 * chunkBytes) {
                QByteArray chunk(std::min(chunkBytes, filler.sentBytes - *offset), Qt::Uninitialized);
                for (qsizetype i = 0; i < chunk.size(); ++i)
                    chunk[i] = fillerByte(*offset + i);
                socket->write(chunk);
                *offset += chunk.size();
            }
            if (*offset == filler.size && socket->bytesToWrite() == 0)
                socket->disconnectFromHost();
        };
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, pump);
        pump();
    }

    QThread m_thread;
    Anchor m_anchor;
    QTcpServer* m_server = nullptr;
    quint16 m_port = 0;
    mutable QMutex m_mutex;
    QHash<QByteArray, QByteArray> m_files;
    QHash<QByteArray, Filler> m_fillers;
    QHash<QByteArray, QByteArray> m_redirects;
    QList<QByteArray> m_requests;
};
