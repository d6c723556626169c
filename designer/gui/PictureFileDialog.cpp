/*
 * Runs an open-file dialog filtered to the image formats this Qt can read and returns the chosen
 * path with native separators, or an empty string when nothing was chosen.
 */
#include "designer/gui/PictureFileDialog.h"

#include "designer/gui/Languages.h"
#include "designer/gui/MessageBoxes.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>

QString AskPictureFile(QWidget* parent, const QString& current)
{
    // Every format this Qt reads, as the service reads pictures with it.
    QStringList patterns;
    // The patterns share one filter entry: png and jpg end up as "*.png *.jpg" between its
    // parentheses.
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    // The picture itself may be gone as long as its folder exists; a relative path or a vanished
    // folder opens the Pictures folder instead.
    const QFileInfo shown(current);
    const QString folder = shown.isAbsolute() && shown.dir().exists()
                               ? shown.absolutePath()
                               : QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QFileDialog dialog(parent, Languages::tx("Choose a Picture"), folder,
                       Languages::tx("Pictures (%1)").arg(patterns.join(u' ')));
    dialog.setObjectName(QStringLiteral("dlgOpenPicture"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (MessageBoxes::execDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}
