// A device of the shop for the peer-namespace test: run inside another network namespace, it
// trusts only the service's certificate file and speaks to the devices' port.
//   lanprobe CERT HOST PORT get PATH [TOKEN]         prints status=N
//   lanprobe CERT HOST PORT pair CODE NAME           prints status=N and token=TOKEN
//   lanprobe CERT HOST PORT print TOKEN ID WORDS     hello, one receipt over /jobs; prints hello,
//                                                    each event as "event: JSON", closed=CODE
//   lanprobe CERT HOST PORT hold TOKEN               hello, then waits (20 s at most) for the close
#include "tests/server/JobStreamClient.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>
#include <QWebSocket>

#include <cstdio>

namespace {
// Runs one command against the service over HTTPS or a secure WebSocket and reports each step as a
// line on standard output. Arguments and certificate file are checked first, with exit code 2 on
// failure; the certificate then becomes the sole authority for either connection. get and pair
// send one request and end with its reply, while the other modes open the socket, send hello and
// react to what arrives. From then on the callbacks decide the exit code. Each line is flushed at
// once, so a test reading through a pipe sees events as they happen.
void say(const QString& line)
{
    std::puts(line.toUtf8().constData());
    std::fflush(stdout);
}
}   // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Six counts the program name, so args.at(5) exists in every mode. Later arguments may be
    // missing and are therefore read with value(), which gives an empty string, or after a size
    // check.
    if (args.size() < 6) {
        std::fputs("usage: lanprobe CERT HOST PORT get|pair|print|hold ...\n", stderr);
        return 2;
    }
    QFile pem(args.at(1));
    if (!pem.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "lanprobe: %s: %s\n", qPrintable(args.at(1)), qPrintable(pem.errorString()));
        return 2;
    }
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // Replaces the system's list of authorities instead of adding to it, so a certificate signed
    // by a public authority is refused here.
    tls.setCaCertificates(QSslCertificate::fromData(pem.readAll(), QSsl::Pem));
    // With this mode Qt also checks that the certificate names the host that was given on the
    // command line.
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    const QString base = QStringLiteral("%1:%2").arg(args.at(2), args.at(3));
    const QString mode = args.at(4);
    // Limits every mode to 20 seconds and ends with exit code 1, so a service that never answers
    // cannot hang the test that started this program.
    QTimer::singleShot(20000, &app, [] {
        say(QStringLiteral("timeout"));
        QCoreApplication::exit(1);
    });

    QNetworkAccessManager network;
    if (mode == "get" || mode == "pair") {
        // The path is put straight after the port, so PATH has to begin with a slash, as the fixed
        // /pair does.
        QNetworkRequest request(QUrl(QStringLiteral("https://%1%2").arg(base, mode == "get" ? args.at(5) : "/pair")));
        request.setSslConfiguration(tls);
        QNetworkReply* reply = nullptr;
        if (mode == "get") {
            // Without a token no Authorization header is sent at all, which lets a caller see how
            // the service answers an unknown device.
            if (args.size() > 6)
                request.setRawHeader("Authorization", "Bearer " + args.at(6).toLatin1());
            reply = network.get(request);
        } else {
            request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
            reply = network.post(request, QJsonDocument(QJsonObject{{"code", args.at(5)}, {"name", args.value(6)}})
                                              .toJson(QJsonDocument::Compact));
        }
        QObject::connect(reply, &QNetworkReply::finished, &app, [reply] {
            // The attribute is missing when no HTTP answer came, for instance after a refused
            // certificate, and then toInt gives 0.
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            say(QStringLiteral("status=%1").arg(status));
            if (status == 0)
                say(QStringLiteral("error=%1").arg(reply->errorString()));
            // Runs for both modes. If the body is not a JSON object, or has no token, the chain
            // ends in an empty string and no token line is printed.
            const QString token = QJsonDocument::fromJson(reply->readAll()).object().value("token").toString();
            if (!token.isEmpty())
                say(QStringLiteral("token=%1").arg(token));
            // Any HTTP answer counts as success, a 401 just as much as a 200, so the caller has to
            // read the status line. Exit code 1 means the service was not reached.
            QCoreApplication::exit(status == 0 ? 1 : 0);
        });
        return app.exec();
    }

    QWebSocket socket;
    socket.setSslConfiguration(tls);
    // The token goes out as the first message, as soon as the connection stands.
    QObject::connect(&socket, &QWebSocket::connected, &app, [&] {
        socket.sendTextMessage(QString::fromUtf8(
            QJsonDocument(QJsonObject{{"op", "hello"}, {"token", args.at(5)}}).toJson(QJsonDocument::Compact)));
    });
    QObject::connect(&socket, &QWebSocket::textMessageReceived, &app, [&](const QString& text) {
        const QJsonObject event = QJsonDocument::fromJson(text.toUtf8()).object();
        // The service's answer to hello is the signal to go on. The receipt is sent only now,
        // after the greeting was answered; other modes send nothing more and just listen.
        if (event.value("op").toString() == "hello") {
            say(QStringLiteral("hello"));
            if (mode == "print")
                socket.sendTextMessage(
                    QString::fromUtf8(QJsonDocument(QJsonObject{{"op", "print"},
                                                                {"id", args.value(6)},
                                                                {"kind", "receipt"},
                                                                {"text", ReceiptWithText(args.value(7))}})
                                          .toJson(QJsonDocument::Compact)));
            return;
        }
        say(QStringLiteral("event: %1").arg(text));
        const QString state = event.value("state").toString();
        // Both states end a print job, and both exit with 0. Whether the receipt was printed or
        // failed can be read only from the event line above. Earlier states are printed and the
        // wait goes on.
        if (mode == "print" && (state == "spooled" || state == "failed"))
            QCoreApplication::exit(0);
    });
    // The expected end for hold: the service closes the connection, and the close code tells the
    // caller why.
    QObject::connect(&socket, &QWebSocket::disconnected, &app, [&] {
        say(QStringLiteral("closed=%1").arg(int(socket.closeCode())));
        QCoreApplication::exit(0);
    });
    // The errors are only reported. Nothing here tells the socket to ignore them, so the
    // connection still fails.
    QObject::connect(&socket, &QWebSocket::sslErrors, &app, [](const QList<QSslError>& errors) {
        for (const QSslError& error : errors)
            say(QStringLiteral("tls error: %1").arg(error.errorString()));
    });
    // Returns at once, and the connection is made while the event loop runs, so the handlers above
    // are all in place before the first signal.
    socket.open(QUrl(QStringLiteral("wss://%1/jobs").arg(base)));
    return app.exec();
}
