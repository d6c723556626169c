#pragma once

#include "format/FileDownloader.h"
#include "service/engines/EngineTypes.h"
#include "service/engines/PictureError.h"

#include <QImage>
#include <QString>
#include <optional>

class JobBudget;
struct TPageItem;

// Where downloaded pictures wait to be loaded: the user's cache folder (QvPrint under it).
QString GetTempFolder();

// The extension of a source ("." to the end, lower case), or empty when a "\" or ":" follows
// the last "." or there is no "." at all.
QString ImageSourceExtension(const QString& source);
bool IsAcceptedImageExtension(const QString& extension);

// A local file ready to load; downloaded is true when the file is ours to delete afterwards.
struct TFetchedImage
{
    QString path;
    QString extension;
    bool downloaded = false;
};

// The picture downloads of one job share one time ([Limits] PictureTimeoutSec): the job holds
// this while it lays out, on its own thread. Outside one, each download has the default time.
class TPictureTimeBudget
{
public:
    explicit TPictureTimeBudget(int totalMs);
    ~TPictureTimeBudget();
    TPictureTimeBudget(const TPictureTimeBudget&) = delete;
    TPictureTimeBudget& operator=(const TPictureTimeBudget&) = delete;
};

// http(s) URLs are downloaded into GetTempFolder() under a random name, within the time the
// job has left for its pictures; every other source is a path on this computer, used in place
// when localPictures allows it (PictureError naming the rule otherwise, whether the file exists
// or not). Nothing when the extension is not accepted, the file is missing or the download
// fails (the reason goes to log).
std::optional<TFetchedImage> FetchImageSource(const QString& source, const TJobLog& log,
                                              const TLocalPictureRule& localPictures = {});

// Whether path (absolute, or relative to the working folder) lies in one of folders, both
// taken with symbolic links and "." and ".." resolved; a file that does not exist is placed by
// its folder.
bool IsInLocalPictureFolder(const QString& path, const QStringList& folders);

// Downloads url into path, blocking the caller: at most timeoutMs in all and maxBytes of body.
// No event of the calling thread runs meanwhile. Answers false with the reason in error, and
// then no file is left at path.
bool DownloadUrlToFile(const QString& url, const QString& path, QString* error, int timeoutMs = 30000,
                       qint64 maxBytes = kPictureMaxBytes);

// The picture of a fetched file: ".bmp" must decode (PictureError otherwise); ".jpeg", ".jpg",
// ".png", ".gif" and ".tif" give a null image when they cannot be decoded; ".emf" and ".wmf"
// are not drawn and give a null image. A downloaded file is deleted afterwards.
QImage LoadFetchedImage(const TFetchedImage& fetched);

// Larger declared sizes are refused before decoding: 64 million pixels (a 256 MB image) is
// more than any camera photo a receipt or label shows, and far more than a page needs.
inline constexpr qint64 kMaxPictureDeclaredPixels = 64'000'000;

// Loads a fetched file into item (already placed) as LoadFetchedImage does, but keeps the
// picture no larger than it prints at dotsPerInch: stretched to boxWidthMm x boxHeightMm when
// both are above 0, else at its natural size (one reference pixel per pixel). The kept size
// is taken from budget before anything is decoded; a declared size over
// kMaxPictureDeclaredPixels, or over the budget, throws PictureError naming the item.
void LoadPictureItem(TPageItem& item, const TFetchedImage& fetched, double boxWidthMm, double boxHeightMm,
                     int dotsPerInch, JobBudget& budget);
