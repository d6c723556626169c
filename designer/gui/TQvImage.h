#pragma once

#include "designer/core/ItemKind.h"
#include "designer/gui/TQvPrintable.h"

#include <QImage>

// A picture, QR code or barcode preview: natural size (automatic size) or stretched to its box.
// Whatever cannot be fetched or drawn shows a white placeholder with the item's name; nothing
// here reports an error.
class TQvImage : public TQvPrintable
{
    Q_OBJECT
public:
    explicit TQvImage(QWidget* band);

    // A picture is fetched again, a QR code or barcode drawn again.
    void showItem(const TemplateItem& item) override;
    // A picture's natural size or box, keeping the picture it shows.
    void showPictureSize(const TemplateItem& item);

    // The picture at url; its natural size without a box (0 for either side).
    void showPicture(const QString& url, const QString& caption, double heightMm, double widthMm);
    void showQRCode(const QString& content, const QString& caption, TColor back, TColor color, int moduleSize);
    void showBarcode(const QString& content, const QString& caption, TColor back, TColor bar, int check, int rotation,
                     int lineWidthPx, int heightPx, int type);
    void showBarcodePlaceholder(int heightPx, int lineWidthPx, const QString& caption, int rotation);
    void showPlaceholder(const QString& text, int fontSize);
    bool loadPictureFile(const QString& path);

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
    // Shows a symbol bitmap from the file it is saved to beside the other previews.
    bool showSavedBitmap(const QImage& bitmap);
    void fitPicture();

    QImage m_picture;
    QString m_pictureFile;
    bool m_autoSize = true;
    bool m_stretch = false;
};
