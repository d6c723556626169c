#include "service/engines/ImageSource.h"

#include "format/LayoutHelpers.h"
#include "format/PictureDownloader.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>

#include <array>

namespace {
constexpr std::array<const char16_t*, 8> kAcceptedExtensions = {
    u".jpeg", u".jpg", u".gif", u".png", u".emf", u".wmf", u".tif", u".bmp",
};

// The job on this thread: when its picture time runs out, and how much it had.
struct TPictureTime
{
    QDeadlineTimer end;
    int totalMs = 0;
};
thread_local std::optional<TPictureTime> t_pictureTime;

bool isUrl(const QString& source)
{
    return source.left(7).toLower() == QLatin1String("http://") ||
           source.left(8).toLower() == QLatin1String("https://");
}
}   // namespace

TPictureTimeBudget::TPictureTimeBudget(int totalMs)
{
    t_pictureTime = TPictureTime{QDeadlineTimer(totalMs), totalMs};
}

TPictureTimeBudget::~TPictureTimeBudget()
{
    t_pictureTime.reset();
}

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
    // The job's thread simply waits: no event of the service (and so no other job) can run
    // inside the download.
    QString failure;
    if (PictureDownloader(timeoutMs, maxBytes).download(url, path, &failure, PictureDownloader::Wait::Blocked))
        return true;
    QFile::remove(path);
    if (error)
        *error = failure;
    return false;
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
    int timeoutMs = kDefaultPictureTimeoutMs;
    if (t_pictureTime) {
        timeoutMs = int(t_pictureTime->end.remainingTime());
        if (timeoutMs <= 0) {
            if (log)
                log(QStringLiteral("Picture %1 could not be downloaded: the job's %2 s for pictures are used up")
                        .arg(source)
                        .arg(t_pictureTime->totalMs / 1000.0));
            return std::nullopt;
        }
    }
    const QString target = GetTempFolder() + QLatin1Char('/') + RandomName() + extension;
    QFile::remove(target);
    QString error;
    if (!DownloadUrlToFile(source, target, &error, timeoutMs)) {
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
