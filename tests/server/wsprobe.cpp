// Test helper run inside other network namespaces: opens one WebSocket, sends each text
// argument as a message, prints every text received (one per line, prefixed "received: ")
// and exits after the given number of milliseconds.
//   wsprobe HOST PORT PATH WAIT_MS [MESSAGE...]
#include "tests/server/RawWebSocketClient.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fputs("usage: wsprobe HOST PORT PATH WAIT_MS [MESSAGE...]\n", stderr);
        return 2;
    }
    RawWebSocketClient client;
    QObject::connect(&client, &RawWebSocketClient::textReceived, [](const QString& text) {
        std::printf("received: %s\n", text.toUtf8().constData());
        std::fflush(stdout);
    });
    bool sent = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!sent && client.isUpgraded()) {
            sent = true;
            std::puts("upgraded");
            for (qsizetype i = 5; i < args.size(); ++i)
                client.sendText(args.at(i));
        }
    });
    poll.start(10);
    client.open(QHostAddress(args.at(1)), quint16(args.at(2).toUInt()), args.at(3));
    QTimer::singleShot(args.at(4).toInt(), &app, &QCoreApplication::quit);
    app.exec();
    std::fflush(stdout);
    return sent ? 0 : 1;
}
