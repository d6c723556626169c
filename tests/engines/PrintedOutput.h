#pragma once

// Looks at what was printed: PDF page size (pdfinfo), text (pdftotext) and the page as pixels
// (pdftoppm), and waits for CUPS to hand a job over.
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QTemporaryDir>
#include <QThread>

namespace printed {

inline QByteArray run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// The first page's size in millimetres, or an empty size when pdfinfo cannot read the file.
inline QSizeF pageSizeMm(const QString& pdf)
{
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf}));
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    if (!match.hasMatch())
        return {};
    return QSizeF(match.captured(1).toDouble() * 25.4 / 72, match.captured(2).toDouble() * 25.4 / 72);
}

inline QString title(const QString& pdf)
{
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf}));
    return QRegularExpression(QStringLiteral("Title:\\s+([^\\n]*)")).match(info).captured(1).trimmed();
}

inline QString text(const QString& pdf)
{
    return QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
}

inline QImage rasterise(const QString& pdf, int dpi)
{
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

// The first file in folder matching the wildcard, waiting up to timeoutMs for it to appear.
inline QString waitForFile(const QString& folder, const QString& wildcard, int timeoutMs = 60000)
{
    const QDeadlineTimer deadline(timeoutMs);
    do {
        const QStringList found = QDir(folder).entryList({wildcard}, QDir::Files);
        if (!found.isEmpty())
            return QDir(folder).filePath(found.first());
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    return {};
}

// A PDF that a filter may still be writing: waits until pdfinfo reads it whole.
inline QString waitForPdf(const QString& folder, const QString& wildcard, int timeoutMs = 60000)
{
    const QString file = waitForFile(folder, wildcard, timeoutMs);
    if (file.isEmpty())
        return {};
    const QDeadlineTimer deadline(timeoutMs);
    while (!pageSizeMm(file).isValid() && !deadline.hasExpired())
        QThread::msleep(200);
    return file;
}

inline bool near(const QSizeF& a, const QSizeF& b, double toleranceMm = 0.4)
{
    return qAbs(a.width() - b.width()) <= toleranceMm && qAbs(a.height() - b.height()) <= toleranceMm;
}

}   // namespace printed
