#include "format/FileDownloader.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <memory>

namespace {
// The time a download had, as a person reads it: a job's 5 s that reach this download as
// 4999 ms are "5 s", what is left of them after other pictures "2.3 s".
QString secondsText(int ms)
{
    const double seconds = ms / 1000.0;
    if (std::abs(seconds - std::round(seconds)) < 0.05)
        return QString::number(std::lround(seconds));
    return QString::number(seconds, 'f', 1);
}
}   // namespace

FileDownloader::FileDownloader(int timeoutMs, qint64 maxBytes) : m_timeoutMs(timeoutMs), m_maxBytes(maxBytes)
{}

bool FileDownloader::download(const QString& url, const QString& path, QString* error, Wait wait) const
{
    // Everything the transfer creates lives and dies on the worker thread, so nothing is left
    // over when it ends, however many downloads came before.
    QString failure;
    const std::unique_ptr<QThread> worker(QThread::create([&] { failure = transfer(url, path); }));
    worker->setObjectName(QStringLiteral("FileDownloader"));
    if (wait == Wait::ServingEvents) {
        QEventLoop loop;
        QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        worker->start();
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    } else {
        worker->start();
    }
    worker->wait();
    if (!failure.isEmpty() && error)
        *error = failure;
    return failure.isEmpty();
}

bool FileDownloader::redirectAllowed(const QUrl& from, const QUrl& to)
{
    // A page may only lead the programs on within the host it named, and never from https
    // down to http.
    const bool sameHost = from.host().compare(to.host(), Qt::CaseInsensitive) == 0;
    const bool downgrade = from.scheme() == QLatin1String("https") && to.scheme() != QLatin1String("https");
    const bool web = to.scheme() == QLatin1String("http") || to.scheme() == QLatin1String("https");
    return sameHost && web && !downgrade;
}

QString FileDownloader::transfer(const QString& url, const QString& path) const
{
    // A save file writes beside path and renames on commit; dropped uncommitted, it leaves
    // nothing behind and path untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    QNetworkAccessManager manager;
    QString failure;
    QNetworkReply* current = nullptr;
    // One time for the whole transfer, redirects included.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);   // a coarse timer may end early, leaving crumbs of a shared time
    QObject::connect(&deadline, &QTimer::timeout, [&] {
        failure = QStringLiteral("no answer within %1 s").arg(secondsText(m_timeoutMs));
        if (current)
            current->abort();
    });
    deadline.start(m_timeoutMs);
    // Whoever waits for the picture may give its job up; the transfer is then ended within moments.
    constexpr int kCancelPollMs = 50;
    QTimer cancelPoll;
    if (m_cancel) {
        QObject::connect(&cancelPoll, &QTimer::timeout, [&] {
            if (!m_cancel->load() || !failure.isEmpty())
                return;
            failure = QStringLiteral("its job was given up");
            if (current)
                current->abort();
        });
        cancelPoll.start(kCancelPollMs);
    }

    // Redirects are followed here, one hop at a time, so that each target is looked at before
    // anything is asked of it (see redirectAllowed).
    constexpr int kMaxRedirects = 10;
    QUrl address(url);
    qint64 received = 0;
    for (int hop = 0;; ++hop) {
        QNetworkRequest request{address};
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        const std::unique_ptr<QNetworkReply> reply(manager.get(request));
        current = reply.get();
        const auto isRedirect = [&reply] {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            return status >= 300 && status < 400;
        };
        const auto takeChunk = [&] {
            if (!failure.isEmpty())
                return;
            const QByteArray chunk = reply->readAll();
            if (isRedirect())
                return;   // the body of a redirect is not the picture
            received += chunk.size();
            if (received > m_maxBytes) {
                failure = QStringLiteral("larger than %1 bytes").arg(m_maxBytes);
                reply->abort();
                return;
            }
            if (file.write(chunk) != chunk.size()) {
                failure = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
                reply->abort();
            }
        };
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, takeChunk);
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        if (!reply->isFinished() && failure.isEmpty())
            loop.exec();
        takeChunk();   // whatever came with the end of the reply
        current = nullptr;
        if (failure.isEmpty() && isRedirect() && reply->error() == QNetworkReply::NoError) {
            const QUrl target = address.resolved(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
            if (!target.isValid() || target.isEmpty())
                failure = QStringLiteral("HTTP status %1 without a place to go")
                              .arg(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
            else if (hop >= kMaxRedirects)
                failure = QStringLiteral("more than %1 redirects").arg(kMaxRedirects);
            else if (!redirectAllowed(address, target))
                failure =
                    QStringLiteral("redirected to %1, which is not on the same host").arg(target.toDisplayString());
            else {
                address = target;
                continue;
            }
        }
        if (failure.isEmpty() && reply->error() != QNetworkReply::NoError)
            failure = reply->errorString();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool statusFails = m_successStatusOnly ? status < 200 || status >= 300 : status >= 400;
        if (failure.isEmpty() && statusFails)
            failure = QStringLiteral("HTTP status %1").arg(status);
        break;
    }
    if (failure.isEmpty() && !file.commit())
        failure = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return failure;
}
