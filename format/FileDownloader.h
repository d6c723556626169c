#pragma once

// The one downloader both programs fetch pictures with. Each download runs on a thread of its
// own with its own network manager; the body goes to disk chunk by chunk (never held whole in
// memory), is bounded in size and in time, and appears at the target path only once complete.

#include <QString>

#include <atomic>

class QUrl;

// No picture the programs print or show comes near this; a larger body is refused.
inline constexpr qint64 kPictureMaxBytes = 50LL * 1024 * 1024;

class FileDownloader
{
public:
    // How the caller waits; the transfer runs on the downloader's thread either way.
    enum class Wait {
        Blocked,         // the calling thread sleeps: none of its events run meanwhile
        ServingEvents,   // the calling thread keeps serving its events, user input aside
    };

    // timeoutMs covers the whole transfer, from request to last byte; maxBytes the body.
    FileDownloader(int timeoutMs, qint64 maxBytes);

    // The designer takes only a 2xx answer; the service refuses only answers of 400 and up.
    void setSuccessStatusOnly(bool only) { m_successStatusOnly = only; }
    // Once *flag is set (from any thread), a transfer under way ends soon as failed: its job has
    // been given up. nullptr: nothing ends it early. The flag must outlive the download.
    void setCancelFlag(const std::atomic<bool>* flag) { m_cancel = flag; }

    // Downloads url into path and answers true once it is there. On failure the reason goes to
    // error and path is left as it was: no partial file appears. Blocks until done either way.
    bool download(const QString& url, const QString& path, QString* error, Wait wait) const;

    // A redirect is followed only to the same host (any port), over http(s), and never from
    // https to http; any other ends the download with a failure.
    static bool redirectAllowed(const QUrl& from, const QUrl& to);

private:
    QString transfer(const QString& url, const QString& path) const;

    int m_timeoutMs;
    qint64 m_maxBytes;
    bool m_successStatusOnly = false;
    const std::atomic<bool>* m_cancel = nullptr;
};
