#pragma once

#include "service/core/TKqLanguage.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

struct THttpRequestHead;
struct TRenderQuery;
class QThread;
class QTcpSocket;

// POST and OPTIONS /render, the live preview: like printing, for this machine's peers and
// pages of allowed sites only, and reading no picture file of this computer outside
// [Security] LocalPictureFolders. A job is laid out on a thread of its own, at most kMaxRenders
// at once (more are answered 503), and answered within kRenderTimeoutMs or as 504. Every
// answer, a refusal too, lets the asking page read it.
class RenderRequests : public QObject
{
    Q_OBJECT

public:
    explicit RenderRequests(QObject* parent = nullptr);
    // Waits for the previews under way; nobody takes their answer.
    ~RenderRequests() override;

    // The port the service listens on, for the Origin rules of [Security].
    void setServerPort(int port) { m_serverPort = port; }
    // Language of the previews' job lines, as of printed jobs' lines.
    void setLanguage(int language) { m_lng.ChangeTo(language); }

    // Takes a request whose head (headBytes long, still unread) has arrived: answers a refusal
    // at once, or reads the body as it comes and lays the job out.
    void take(QTcpSocket* socket, const THttpRequestHead& request, qsizetype headBytes);

signals:
    void logLine(const QString& line);

private:
    // Once the whole body is there: takes it from the socket and starts the layout.
    void readBody(QTcpSocket* socket, const QByteArray& allowOrigin, const TRenderQuery& query, qsizetype headBytes,
                  qint64 bodyBytes);
    void start(QTcpSocket* socket, const TRenderQuery& query, const QString& jobText, const QByteArray& allowOrigin);
    // Writes a whole response and closes the connection after it.
    void answer(QTcpSocket* socket, const QByteArray& response);

    // Previews being laid out; more at once are answered 503.
    static constexpr int kMaxRenders = 2;
    QList<QThread*> m_threads;
    TKqLanguage m_lng;
    int m_serverPort = 0;
};
