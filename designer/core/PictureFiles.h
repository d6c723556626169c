#pragma once

// The designer's temporary folder and the fetching of pictures into it.

#include <QImage>
#include <QString>

// "temp" beside the executable, created when missing; the user's cache folder when that one
// cannot be written. Ends with a separator.
QString TempFolder();
QString SafeFileName(const QString& text);
QString UrlFileExt(const QString& urlOrPath);
bool IsHttpUrl(const QString& text);
bool IsImageExt(const QString& ext);
// TempFolder + base + ext (".bmp" when ext is empty or has no dot); an existing file there is deleted.
QString TempFilePath(const QString& base, const QString& ext);

// Blocks (running the caller's event loop, user input aside) until the download ends or the
// time-out passes; a body over kPictureMaxBytes fails too. Only a 2xx answer succeeds; on
// failure path is left as it was.
bool DownloadToFile(const QString& url, const QString& path);
void SetDownloadTimeoutMs(int ms);
int DownloadTimeoutMs();

// A downloaded copy in the temporary folder, the local file itself, or empty.
QString FetchImageFile(const QString& urlOrPath, const QString& base);
// Decodes a picture file by its extension; a null image when it cannot.
QImage LoadPictureImage(const QString& path);
// Natural size of the picture in millimetres at the screen's resolution.
bool ImageSizeMm(const QString& urlOrPath, const QString& base, double* widthMm, double* heightMm);

QImage MakePlaceholderBitmap(const QString& text, int widthPx, int heightPx, int fontSize);
