#pragma once

#include "designer/gui/TQvPrintable.h"

#include <QImage>

// A picture, QR code or barcode preview: natural size (automatic size) or stretched to its box.
class TQvImage : public TQvPrintable
{
    Q_OBJECT
public:
    explicit TQvImage(QWidget* band);

    // A picture is fetched again, a QR code or barcode drawn again.
    void showItem(const TemplateItem& item) override;
    // A picture's natural size or box, keeping the picture it shows.
    void showPictureSize(const TemplateItem& item);

    const QImage& picture() const { return m_picture; }
    // The local file a picture item's picture was loaded from; empty for a placeholder.
    QString pictureFile() const { return m_pictureFile; }
    void setPictureFile(const QString& path) { m_pictureFile = path; }
    void setPicture(const QImage& picture);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    bool stretch() const { return m_stretch; }
    void setStretch(bool on);

protected:
    void paintContent(QPainter& painter) override;

private:
    void fitPicture();

    QImage m_picture;
    QString m_pictureFile;
    bool m_autoSize = true;
    bool m_stretch = false;
};
