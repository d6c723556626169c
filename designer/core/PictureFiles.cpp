/*
 * Brings a picture from a web address or a local path to a QImage and measures it. FetchImageFile
 * picks the route: a web picture is downloaded into TempFolder under the caller's base name, a
 * local one is used where it lies. Failure travels as a value: an empty path gives
 * LoadPictureImage a null image, which ImageSizeMm reports as false. The download time-out is
 * shared by all downloads.
 */
#include "designer/core/PictureFiles.h"

#include "designer/core/Conversions.h"
#include "format/BuildInfo.h"
#include "format/FileDownloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <atomic>

namespace {

constexpr std::array<const char*, 9> kImageExts{".jpeg", ".jpg", ".gif",  ".png", ".emf",
                                                ".wmf",  ".tif", ".tiff", ".bmp"};

std::atomic<int> g_downloadTimeoutMs = 15000;   // read by downloads on any thread

// Tries a real write, because mkpath also succeeds for an existing folder that is read-only.
bool IsWritableFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        return false;
    QFile probe(QDir(path).filePath(QStringLiteral(".write-test")));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}

}   // namespace

QString TempFolder()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    QString folder = QDir(programDir).filePath(QStringLiteral("temp"));
    // The installed program folder is compared first, so it is passed over without
    // IsWritableFolder creating a "temp" folder in it.
    if (programDir == QLatin1String(kInstalledProgramDir) || !IsWritableFolder(folder)) {
        // Named in full: the application's cache location would move with its organisation name.
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                 QStringLiteral("/QvPrintDesigner/temp");
        QDir().mkpath(folder);
    }
    return QDir::toNativeSeparators(folder) + QDir::separator();
}

// Drops everything but ASCII letters, digits and the underscore: "a-b 1.png" gives "ab1png".
// Different texts can end up with the same name, and a text with none of these characters gives an
// empty one.
QString SafeFileName(const QString& text)
{
    QString out;
    for (QChar c : text)
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_')
            out += c;
    return out;
}

// The query and the fragment are cut off before the last slash and dot are sought, so dots inside
// them do not count: "a.b/pic.PNG?v=1.2" gives ".png". A dot in a folder name does not count
// either: "a.b/pic" gives an empty text.
QString UrlFileExt(const QString& urlOrPath)
{
    QString t = TrimBlanksAndSpaces(urlOrPath);
    t = t.left(t.indexOf(u'?') < 0 ? t.size() : t.indexOf(u'?'));
    t = t.left(t.indexOf(u'#') < 0 ? t.size() : t.indexOf(u'#'));
    const qsizetype slash = std::max(t.lastIndexOf(u'/'), t.lastIndexOf(u'\\'));
    const QString segment = t.mid(slash + 1);
    const qsizetype dot = segment.lastIndexOf(u'.');
    return dot < 0 ? QString() : segment.mid(dot).toLower();
}

bool IsHttpUrl(const QString& text)
{
    const QString t = TrimBlanksAndSpaces(text).toLower();
    return t.startsWith(QLatin1String("http://")) || t.startsWith(QLatin1String("https://"));
}

// Compares exactly, so ext must be in lower case and start with its dot.
bool IsImageExt(const QString& ext)
{
    return std::any_of(kImageExts.begin(), kImageExts.end(), [&ext](const char* e) { return ext == QLatin1String(e); });
}

QString TempFilePath(const QString& base, const QString& ext)
{
    QString e = ext.toLower();
    if (e.isEmpty() || !e.startsWith(u'.'))
        e = QStringLiteral(".bmp");
    const QString path = TempFolder() + base + e;
    // A picture left from an earlier call under the same name would otherwise satisfy the
    // existence check in DownloadToFile.
    if (QFileInfo::exists(path))
        QFile::remove(path);
    return path;
}

void SetDownloadTimeoutMs(int ms)
{
    g_downloadTimeoutMs = ms;
}
int DownloadTimeoutMs()
{
    return g_downloadTimeoutMs;
}

bool DownloadToFile(const QString& url, const QString& path)
{
    // The time-out is read as each download is set up; a later SetDownloadTimeoutMs applies to the
    // downloads after it.
    FileDownloader downloader(g_downloadTimeoutMs, kPictureMaxBytes);
    downloader.setSuccessStatusOnly(true);
    // The window keeps painting while it waits; clicks and keys wait until the picture is in.
    return downloader.download(url.trimmed(), path, nullptr, FileDownloader::Wait::ServingEvents) &&
           QFileInfo::exists(path);
}

QString FetchImageFile(const QString& urlOrPath, const QString& base)
{
    const QString url = TrimBlanksAndSpaces(urlOrPath);
    if (url.isEmpty())
        return QString();
    QString ext = UrlFileExt(url);
    if (IsHttpUrl(url)) {
        // An address need not end in a picture extension, as with one served by a script. The .jpg
        // is only a file name here, since LoadPictureImage goes by the content.
        if (!IsImageExt(ext))
            ext = QStringLiteral(".jpg");
        const QString path = TempFilePath(base, ext);
        return DownloadToFile(url, path) ? path : QString();
    }
    const QFileInfo local(url);
    if (local.isFile() && IsImageExt(QLatin1Char('.') + local.suffix().toLower()))
        return url;
    return QString();
}

QImage LoadPictureImage(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QImage();
    // The content decides the decoder: a download saved as .jpg may well be a PNG.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();   // keeps transparency: a logo's clear parts show the page beneath
}

// Both pointers are written before anything is fetched, so they must not be null, and a failed
// call leaves 0 and 0. A web picture is downloaded again on each call.
bool ImageSizeMm(const QString& urlOrPath, const QString& base, double* widthMm, double* heightMm)
{
    *widthMm = 0;
    *heightMm = 0;
    const QImage image = LoadPictureImage(FetchImageFile(urlOrPath, base));
    if (image.width() <= 0 || image.height() <= 0)
        return false;
    *widthMm = ScreenPxToMm(image.width());
    *heightMm = ScreenPxToMm(image.height());
    return true;
}

QImage MakePlaceholderBitmap(const QString& text, int widthPx, int heightPx, int fontSize)
{
    // Sides below 8 are raised to 8; a side of 0 would give a null image that cannot be painted
    // on.
    QImage image(std::max(widthPx, 8), std::max(heightPx, 8), QImage::Format_RGB888);
    image.fill(Qt::white);
    const QString caption = text.isEmpty() ? QStringLiteral("Image") : text;
    QPainter painter(&image);
    QFont font(QStringLiteral("宋体"));
    font.setPointSize(fontSize > 0 ? fontSize : 9);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font, &image);
    // Centres the caption: 40 pixels of text in a 100 pixel image start at 30. A caption wider
    // than the image starts at 0, so its beginning stays visible.
    const int x = std::max((image.width() - metrics.horizontalAdvance(caption)) / 2, 0);
    const int y = std::max((image.height() - metrics.height()) / 2, 0);
    // drawText takes the baseline, not the top of the text, hence the added ascent.
    painter.drawText(x, y + metrics.ascent(), caption);
    return image;
}
