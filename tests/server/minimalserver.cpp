// The reference for the service's start time and idle memory: the least a Qt program needs to
// accept WebSocket connections and answer them. Not part of CTest.
//   qvprint_minimalserver PORT
#include <QCoreApplication>
#include <QHostAddress>
#include <QWebSocket>
#include <QWebSocketServer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QWebSocketServer server(QStringLiteral("minimal"), QWebSocketServer::NonSecureMode);
    if (!server.listen(QHostAddress::Any, quint16(app.arguments().value(1).toUInt()))) {
        std::fputs("cannot listen\n", stderr);
        return 1;
    }
    QObject::connect(&server, &QWebSocketServer::newConnection, [&server] {
        QWebSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QWebSocket::textMessageReceived, socket,
                         [socket](const QString& text) { socket->sendTextMessage(text); });
        QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    });
    return app.exec();
}
