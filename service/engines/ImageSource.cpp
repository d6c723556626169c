/*
 * Turns the picture source named in a job into a decoded image, in two steps. FetchImageSource
 * applies the local-folder rule, then the extension list, and then finds the file or downloads the
 * URL; LoadFetchedImage or LoadPictureItem decodes the result. Loading also deletes a downloaded
 * file, so such a result can be loaded once. Downloads take their time limit and cancel flag from
 * thread-local state, so fetching belongs on the job's own thread, inside the scope of its
 * TPictureTimeBudget.
 */
#include "service/engines/ImageSource.h"

#include "format/FileDownloader.h"
#include "format/LayoutHelpers.h"
#include "service/engines/JobBudget.h"
#include "service/engines/JobCancel.h"
#include "service/engines/TPage.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// Compared exactly with the lower-cased result of ImageSourceExtension, so entries need the dot
// and lower case. A new entry must also suit openReader, which turns it into a decoder name, or
// isMetafile.
constexpr std::array<const char16_t*, 8> kAcceptedExtensions = {
    u".jpeg", u".jpg", u".gif", u".png", u".emf", u".wmf", u".tif", u".bmp",
};

// The job on this thread: when its picture time runs out, and how much it had.
struct TPictureTime
{
    // A point in time, not a sum of download times: layout work between two downloads uses it up
    // as well.
    QDeadlineTimer end;
    // Needed only for the log message, since the deadline no longer tells how long it was.
    int totalMs = 0;
};
// Empty outside a TPictureTimeBudget; a download then gets kDefaultPictureTimeoutMs.
thread_local std::optional<TPictureTime> t_pictureTime;

bool isUrl(const QString& source)
{
    // A source shorter than the prefix is compared whole and simply does not match. Any other
    // scheme counts as a local path and falls under the local-folder rule.
    return source.left(7).toLower() == QLatin1String("http://") ||
           source.left(8).toLower() == QLatin1String("https://");
}
}   // namespace

TPictureTimeBudget::TPictureTimeBudget(int totalMs)
{
    // The clock starts here, not at the first download.
    t_pictureTime = TPictureTime{QDeadlineTimer(totalMs), totalMs};
}

TPictureTimeBudget::~TPictureTimeBudget()
{
    // Clears the deadline instead of restoring an earlier one, so these scopes must not be nested
    // on one thread.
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
    // "logo.PNG" gives ".png". In "C:\pics.old\logo" the last dot belongs to a folder, and the "\"
    // after it gives an empty result. A query stays attached: "logo.png?v=2" gives ".png?v=2",
    // which the accepted list does not hold.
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
    FileDownloader downloader(timeoutMs, maxBytes);
    // The thread is blocked during the download and cannot call ThrowIfJobCancelled, so the
    // downloader gets the flag itself.
    downloader.setCancelFlag(CurrentJobCancelFlag());
    if (downloader.download(url, path, &failure, FileDownloader::Wait::Blocked))
        return true;
    // A failed download may have written part of the body; removing it keeps the promise that no
    // file is left.
    QFile::remove(path);
    if (error)
        *error = failure;
    return false;
}

namespace {
// A path without symbolic links, "." or ".."; empty for a folder that does not exist.
QString resolvedPath(const QString& path)
{
    // canonicalFilePath is empty for a missing file, so in that case the folder is resolved and
    // the name put back. A missing "/pics/../etc/x" thus becomes "/etc/x" and is not taken for a
    // file under "/pics". cleanPath removes the double slash that arises when the folder is "/".
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QString() : QDir::cleanPath(folder + u'/' + info.fileName());
}
}   // namespace

bool IsInLocalPictureFolder(const QString& path, const QStringList& folders)
{
    const QString file = resolvedPath(path);
    if (file.isEmpty() || !file.startsWith(u'/'))
        return false;   // also a resource of the program (":/...")
    for (const QString& entry : folders) {
        const QString folder = QFileInfo(entry).canonicalFilePath();
        // A relative entry would change its meaning with the working folder, and a folder that
        // does not exist resolves to an empty path; neither admits a file.
        if (folder.isEmpty() || !QFileInfo(entry).isAbsolute())
            continue;
        // The closing slash makes the match end at a folder name: "/pics" admits "/pics/a.png" but
        // not "/pics-old/a.png". The root folder already ends with one.
        const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
        if (file.startsWith(prefix))
            return true;
    }
    return false;
}

// A broken folder rule throws, while the other refusals handled here answer nullopt, so the caller
// can tell a forbidden picture from one that is merely unavailable.
std::optional<TFetchedImage> FetchImageSource(const QString& source, const TJobLog& log,
                                              const TLocalPictureRule& localPictures)
{
    // Before anything else: a page learns nothing of the computer's files, not even whether one exists.
    if (!isUrl(source) && localPictures.limited && !IsInLocalPictureFolder(source, localPictures.folders))
        throw PictureError(
            localPictures.forPreview
                ? QStringLiteral("Picture %1 refused: a preview for a web page reads no file of this computer "
                                 "outside the folders of [Security] LocalPictureFolders")
                      .arg(source)
                : QStringLiteral("Picture %1 refused: pictures on this computer print only from the folders of "
                                 "[Security] LocalPictureFolders")
                      .arg(source));
    const QString extension = ImageSourceExtension(source);
    if (!IsAcceptedImageExtension(extension))
        return std::nullopt;
    if (!isUrl(source)) {
        // Also false for a folder whose name happens to end in an accepted extension.
        if (!QFileInfo(source).isFile())
            return std::nullopt;
        return TFetchedImage{source, extension, false};
    }
    int timeoutMs = kDefaultPictureTimeoutMs;
    if (t_pictureTime) {
        // Each download may use all the time that is left: with 20 s in total and 12 s gone, the
        // next one gets 8 s. An expired deadline gives 0, which stops here before a connection is
        // tried.
        timeoutMs = int(t_pictureTime->end.remainingTime());
        if (timeoutMs <= 0) {
            if (log)
                log(QStringLiteral("Picture %1 could not be downloaded: the job's %2 s for pictures are used up")
                        .arg(source)
                        .arg(t_pictureTime->totalMs / 1000.0));
            return std::nullopt;
        }
    }
    // The extension is kept in the name, but the decoder is later chosen from the extension field,
    // not from the path.
    const QString target = GetTempFolder() + QLatin1Char('/') + RandomName() + extension;
    QFile::remove(target);
    QString error;
    if (!DownloadUrlToFile(source, target, &error, timeoutMs)) {
        if (log)
            log(QStringLiteral("Picture %1 could not be downloaded: %2").arg(source, error));
        return std::nullopt;
    }
    // From here on the file belongs to whoever loads it; a result that is never loaded leaves its
    // file in the folder.
    return TFetchedImage{target, extension, true};
}

namespace {
// Deletes the download on every way out of a loader, including early returns and exceptions.
// Declare it before the QImageReader: destruction runs in reverse order, so the reader lets go of
// the file first. It holds a reference, so the fetched image must outlive it.
struct DownloadCleanup
{
    const TFetchedImage& file;
    ~DownloadCleanup()
    {
        if (file.downloaded)
            QFile::remove(file.path);
    }
};

bool isMetafile(const QString& extension)
{
    return extension == QLatin1String(".emf") || extension == QLatin1String(".wmf");
}

// Each extension has its decoder; a file that is something else fails like a broken one.
void openReader(QImageReader& reader, const TFetchedImage& fetched)
{
    const QString& extension = fetched.extension;
    // Qt calls these decoders "jpeg" and "tiff", which differ from the extensions; the others
    // match once the dot is cut off, as ".png" gives "png".
    const QByteArray format = extension == QLatin1String(".jpeg") || extension == QLatin1String(".jpg")
                                  ? QByteArrayLiteral("jpeg")
                              : extension == QLatin1String(".tif") ? QByteArrayLiteral("tiff")
                                                                   : extension.mid(1).toLatin1();
    reader.setFileName(fetched.path);
    reader.setFormat(format);
    reader.setDecideFormatFromContent(false);
}

QImage readChecked(QImageReader& reader, const TFetchedImage& fetched)
{
    const QImage image = reader.read();
    // Other formats hand the null image on, so callers must cope with one.
    if (fetched.extension == QLatin1String(".bmp") && image.isNull())
        throw PictureError(QStringLiteral("Bitmap image is not valid"));
    return image;
}

// Device pixels that mm covers at dotsPerInch, at least one.
int devicePx(double mm, int dotsPerInch)
{
    // Rounds up, so 10 mm at 203 dpi (79.92 dots) needs 80 pixels. The small subtraction stops
    // floating-point noise from turning an exact 300 into 301.
    return std::max(1, int(std::ceil(mm / 25.4 * dotsPerInch - 1e-9)));
}
}   // namespace

QImage LoadFetchedImage(const TFetchedImage& fetched)
{
    const DownloadCleanup cleanup{fetched};
    if (isMetafile(fetched.extension))
        return {};
    QImageReader reader;
    openReader(reader, fetched);
    return readChecked(reader, fetched);
}

void LoadPictureItem(TPageItem& item, const TFetchedImage& fetched, double boxWidthMm, double boxHeightMm,
                     int dotsPerInch, JobBudget& budget)
{
    const DownloadCleanup cleanup{fetched};
    item.kind = TItemKind::Image;
    // One missing side is enough to drop the box and use the natural size.
    item.stretch = boxWidthMm > 0 && boxHeightMm > 0;
    item.picture = QImage();
    const auto placeNatural = [&item](QSize naturalPx) {
        if (!item.stretch) {
            item.widthMm = ReferencePxToMm(naturalPx.width());
            item.heightMm = ReferencePxToMm(naturalPx.height());
        }
    };
    if (item.stretch) {
        item.widthMm = boxWidthMm;
        item.heightMm = boxHeightMm;
    }
    // Gives an item without a box a defined size of zero, which stays if the file is a metafile or
    // loading throws.
    placeNatural(QSize(0, 0));
    if (isMetafile(fetched.extension))
        return;

    QImageReader reader;
    openReader(reader, fetched);
    const QString what = BudgetItemName(QStringLiteral("Picture"), item.leftMm, item.topMm);
    // Asks for the size without decoding the pixels; it is invalid when the decoder cannot tell.
    const QSize declared = reader.size();
    // Multiplied in 64 bits, because 70000 x 70000 would overflow an int. Exactly 64 million
    // pixels, such as 8000 x 8000, still pass.
    if (declared.isValid() && qint64(declared.width()) * declared.height() > kMaxPictureDeclaredPixels)
        throw PictureError(QStringLiteral("%1 too large: %2 x %3 pixels, at most %4 pixels in all")
                               .arg(what)
                               .arg(declared.width())
                               .arg(declared.height())
                               .arg(kMaxPictureDeclaredPixels));
    if (!declared.isValid() || declared.isEmpty()) {
        // The decoder cannot tell the size beforehand: decode, then keep what the budget allows.
        QImage image = readChecked(reader, fetched);
        // Here the charge can only follow decoding. A null image has size 0 x 0 and costs nothing.
        budget.chargePicture(what, image.size());
        placeNatural(image.size());
        item.picture = std::move(image);
        return;
    }

    // The picture is kept no larger than it prints: finer detail than the printer's dots is
    // lost on paper anyway. A smaller picture is kept as it is and scaled while painting.
    const double printWidthMm = item.stretch ? boxWidthMm : ReferencePxToMm(declared.width());
    const double printHeightMm = item.stretch ? boxHeightMm : ReferencePxToMm(declared.height());
    // Each side is limited by itself: a picture 1000 pixels wide in a 50 mm box at 203 dpi keeps
    // 400, while one 300 wide keeps its 300.
    const QSize kept(std::min(declared.width(), devicePx(printWidthMm, dotsPerInch)),
                     std::min(declared.height(), devicePx(printHeightMm, dotsPerInch)));
    // Must come before the read, so that a picture over the budget throws before its bitmap is
    // allocated.
    budget.chargePicture(what, kept);
    if (kept != declared)
        reader.setScaledSize(kept);   // decoders that can (JPEG) never build the full image
    QImage image = readChecked(reader, fetched);
    // Uses the declared size, not the image's, which may have been scaled down; otherwise the
    // picture would print smaller than its natural size.
    placeNatural(image.isNull() ? QSize(0, 0) : declared);
    if (kept != declared && !image.isNull())
        item.stretch = true;   // drawn over its natural box, which no longer matches its pixels
    item.picture = std::move(image);
}
