#include "service/engines/ImageSource.h"

#include "format/LayoutHelpers.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <array>

namespace {
constexpr std::array<const char16_t*, 8> kAcceptedExtensions = {
    u".jpeg", u".jpg", u".gif", u".png", u".emf", u".wmf", u".tif", u".bmp",
};

bool isUrl(const QString& source)
{
    return source.left(7).toLower() == QLatin1String("http://") ||
           source.left(8).toLower() == QLatin1String("https://");
}
}   // namespace

QString GetTempFolder()
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/QvPrint");
    QDir().mkpath(folder);
    return folder;
}

QString ImageSourceExtension(const QString& source)
{
    const qsizetype dot = source.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return {};
    const QString extension = source.mid(dot);
    if (extension.contains(QLatin1Char('\\')) || extension.contains(QLatin1Char(':')))
        return {};
    return extension.toLower();
}

bool IsAcceptedImageExtension(const QString& extension)
{
    for (const char16_t* accepted : kAcceptedExtensions)
        if (extension == QStringView(accepted))
            return true;
    return false;
}

bool DownloadUrlToFile(const QString& url, const QString& path, QString* error, int timeoutMs, qint64 maxBytes)
{
    // The transfer runs on a thread of its own with its own event loop, so the job's thread
    // simply waits: no event of the service (and so no other job) can run inside the download.
    QString failure;
    QThread* worker = QThread::create([&] {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            failure = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
            return;
        }
        QNetworkAccessManager manager;
        QNetworkRequest request{QUrl(url)};
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply* reply = manager.get(request);
        QEventLoop loop;
        qint64 received = 0;
        QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
            const QByteArray chunk = reply->readAll();
            received += chunk.size();
            if (received > maxBytes) {
                failure = QStringLiteral("larger than %1 bytes").arg(maxBytes);
                reply->abort();
                return;
            }
            if (file.write(chunk) != chunk.size()) {
                failure = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
                reply->abort();
            }
        });
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
            failure = QStringLiteral("no answer within %1 s").arg(timeoutMs / 1000);
            reply->abort();
        });
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        deadline.start(timeoutMs);
        if (!reply->isFinished())
            loop.exec();
        if (failure.isEmpty() && reply->error() != QNetworkReply::NoError)
            failure = reply->errorString();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (failure.isEmpty() && status >= 400)
            failure = QStringLiteral("HTTP status %1").arg(status);
        delete reply;
        file.close();
    });
    worker->start();
    worker->wait();
    delete worker;
    if (!failure.isEmpty()) {
        QFile::remove(path);
        if (error)
            *error = failure;
        return false;
    }
    return true;
}

std::optional<TFetchedImage> FetchImageSource(const QString& source, const TJobLog& log)
{
    const QString extension = ImageSourceExtension(source);
    if (!IsAcceptedImageExtension(extension))
        return std::nullopt;
    if (!isUrl(source)) {
        if (!QFileInfo(source).isFile())
            return std::nullopt;
        return TFetchedImage{source, extension, false};
    }
    const QString target = GetTempFolder() + QLatin1Char('/') + RandomName() + extension;
    QFile::remove(target);
    QString error;
    if (!DownloadUrlToFile(source, target, &error)) {
        if (log)
            log(QStringLiteral("Picture %1 could not be downloaded: %2").arg(source, error));
        return std::nullopt;
    }
    return TFetchedImage{target, extension, true};
}

QImage LoadFetchedImage(const TFetchedImage& fetched)
{
    struct Cleanup
    {
        const TFetchedImage& file;
        ~Cleanup()
        {
            if (file.downloaded)
                QFile::remove(file.path);
        }
    } cleanup{fetched};

    const QString& extension = fetched.extension;
    if (extension == QLatin1String(".emf") || extension == QLatin1String(".wmf"))
        return {};
    // Each extension has its decoder; a file that is something else fails like a broken one.
    const QByteArray format = extension == QLatin1String(".jpeg") || extension == QLatin1String(".jpg")
                                  ? QByteArrayLiteral("jpeg")
                              : extension == QLatin1String(".tif") ? QByteArrayLiteral("tiff")
                                                                   : extension.mid(1).toLatin1();
    QImageReader reader(fetched.path, format);
    reader.setDecideFormatFromContent(false);
    const QImage image = reader.read();
    if (extension == QLatin1String(".bmp") && image.isNull())
        throw PictureError(QStringLiteral("Bitmap image is not valid"));
    return image;
}
