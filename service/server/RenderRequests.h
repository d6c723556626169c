#pragma once

#include "service/core/TKqLanguage.h"
#include "service/engines/PageBudget.h"
#include "service/server/HttpPages.h"   // kRenderTimeoutMs

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class QThread;
class QTcpSocket;

// POST and OPTIONS /render, the live preview: like printing, for this machine's peers and
// pages of allowed sites only, and reading no picture file of this computer outside
// [Security] LocalPictureFolders. A job is laid out on a thread of its own, at most kMaxRenders
// at once (more are answered 503), within the page budget of [Limits], and answered within
// kRenderTimeoutMs or as 504; then its work is cancelled, so that it ends soon and frees its
// place. Every answer, a refusal too, lets the asking page read it.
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
    // How long a preview may take before it is answered 504 and given up (kRenderTimeoutMs).
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }

    // Takes a request whose head (headBytes long, still unread) has arrived: answers a refusal
    // at once, or reads the body as it comes and lays the job out.
    // pairedDevice: the request came over the listener for other devices with a device's token.
    void take(QTcpSocket* socket, const THttpRequestHead& request, qsizetype headBytes, bool pairedDevice = false);

signals:
    void logLine(const QString& line);

private:
    // Once the whole body is there: takes it from the socket and starts the layout.
    void readBody(QTcpSocket* socket, const QByteArray& allowOrigin, const TRenderQuery& query, qsizetype headBytes,
                  qint64 bodyBytes);
    void start(QTcpSocket* socket, const TRenderQuery& query, const QString& jobText, const QByteArray& allowOrigin);
    // Writes a whole response and closes the connection after it.
    void answer(QTcpSocket* socket, const QByteArray& response);

    // Previews being laid out, each with the flag that cancels it; more at once are answered 503.
    static constexpr int kMaxRenders = 2;
    struct Render
    {
        QThread* thread;
        std::shared_ptr<std::atomic<bool>> cancel;
    };
    QList<Render> m_renders;
    TKqLanguage m_lng;
    int m_serverPort = 0;
    int m_timeoutMs = kRenderTimeoutMs;
};
