#pragma once

// A CUPS socket of the test's own, on its own thread, so it keeps working while the code under
// test blocks the test's thread: it passes every connection on to the real scheduler, or
// accepts and never answers, or is stopped (no socket at all). Pointing CUPS at it lets a test
// stop and silence "CUPS" without touching the scheduler other tests share.
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <atomic>

class CupsSocketStandIn
{
public:
    enum class Mode { PassOn, Silent };

    // socketPath: where to listen; scheduler: the real scheduler's socket.
    CupsSocketStandIn(QString socketPath, QString scheduler)
        : m_path(std::move(socketPath))
        , m_scheduler(std::move(scheduler))
    {
        m_anchor.moveToThread(&m_thread);
        m_thread.start();
    }
    ~CupsSocketStandIn()
    {
        stop();
        m_thread.quit();
        m_thread.wait();
    }

    bool start(Mode mode)
    {
        bool ok = false;
        QMetaObject::invokeMethod(
            &m_anchor, [&] { ok = listen(mode); }, Qt::BlockingQueuedConnection);
        return ok;
    }
    // Closes the socket and every connection made through it.
    void stop()
    {
        QMetaObject::invokeMethod(
            &m_anchor,
            [this] {
                delete m_server;   // its children: the accepted connections and their upstreams
                m_server = nullptr;
                QLocalServer::removeServer(m_path);
            },
            Qt::BlockingQueuedConnection);
    }
    const QString& path() const { return m_path; }
    // Connections accepted since construction.
    int connections() const { return m_connections.load(); }

private:
    struct Anchor : QObject
    {};

    bool listen(Mode mode)
    {
        delete m_server;
        QLocalServer::removeServer(m_path);
        m_server = new QLocalServer;
        if (!m_server->listen(m_path))
            return false;
        QObject::connect(m_server, &QLocalServer::newConnection, m_server, [this, mode] {
            while (QLocalSocket* client = m_server->nextPendingConnection()) {
                ++m_connections;
                client->setParent(m_server);
                if (mode == Mode::PassOn)
                    passOn(client);
            }
        });
        return true;
    }

    void passOn(QLocalSocket* client)
    {
        auto* upstream = new QLocalSocket(client);
        QObject::connect(client, &QLocalSocket::readyRead, upstream,
                         [client, upstream] { upstream->write(client->readAll()); });
        QObject::connect(upstream, &QLocalSocket::readyRead, client,
                         [client, upstream] { client->write(upstream->readAll()); });
        QObject::connect(upstream, &QLocalSocket::disconnected, client, &QLocalSocket::disconnectFromServer);
        QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        upstream->connectToServer(m_scheduler);
        upstream->waitForConnected(5000);
        upstream->write(client->readAll());
    }

    QString m_path;
    QString m_scheduler;
    QThread m_thread;
    Anchor m_anchor;
    QLocalServer* m_server = nullptr;   // lives on m_thread
    std::atomic<int> m_connections{0};
};
