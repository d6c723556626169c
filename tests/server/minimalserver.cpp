// The reference for the service's start time and idle memory: the least a Qt program needs to
// accept WebSocket connections and answer them. Not part of CTest.
//   qvprint_minimalserver PORT
// Built a second time as qvprint_minimalguiserver with the application object that painting
// text needs (QGuiApplication with its platform plug-in): the floor for any program that renders.
#include <QCoreApplication>
#ifdef QV_MINIMAL_WITH_GUI
#include <QGuiApplication>
#endif
#include <QHostAddress>
#include <QWebSocket>
#include <QWebSocketServer>

#include <cstdio>

int main(int argc, char* argv[])
{
#ifdef QV_MINIMAL_WITH_GUI
    QGuiApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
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
