/*
 * Builds the form for an image item: place, size, picture address and a box for the natural size.
 * That box governs the size fields, which are disabled while it is ticked. The state is set in two
 * places: valuesShown applies it from the item's values, and chkOriginalSizeClick follows the
 * user's click and also fills in new sizes.
 */
#include "designer/gui/TdlgImage.h"

#include "designer/core/Conversions.h"
#include "designer/core/PictureFiles.h"
#include "designer/gui/PictureFileDialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

TdlgImage::TdlgImage(QWidget* owner) : TQvDialogBase(owner, QStringLiteral("添加图片标签"))
{
    setObjectName(QStringLiteral("dlgImage"));
    m_fields.mm(addEdit("edtLeft", QStringLiteral("左边距(单位毫米)")), &TemplateItem::leftMm, limits::kPositionMm);
    m_fields.mm(addEdit("edtTop", QStringLiteral("上边距(单位毫米)")), &TemplateItem::topMm, limits::kPositionMm);
    m_width = addEdit("edtWidth", QStringLiteral("图片宽度(单位毫米)"));
    m_height = addEdit("edtHeight", QStringLiteral("图片高度(单位毫米)"));
    m_url = addEdit("edtUrl", QStringLiteral("图片URL地址(http或https)"));
    m_url->setMinimumWidth(360);
    auto* browse = new QPushButton(QStringLiteral("Browse…"), this);
    browse->setObjectName(QStringLiteral("btnBrowseImage"));
    browse->setAutoDefault(false);
    addWide(browse);
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString file = AskPictureFile(this, m_url->text().trimmed());
        // An empty answer keeps the address already typed.
        if (!file.isEmpty())
            m_url->setText(file);
    });
    m_originalSize = new QCheckBox(QStringLiteral("使用图片原始大小"), this);
    m_originalSize->setObjectName(QStringLiteral("chkOriginalSize"));
    addWide(m_originalSize);
    // The clicked signal comes from the user only, not from setChecked, so showing an item does
    // not overwrite its width and height.
    connect(m_originalSize, &QCheckBox::clicked, this, &TdlgImage::chkOriginalSizeClick);

    // The box counts only without the natural size: the fields are disabled then and keep it.
    m_fields.mm(m_width, &TemplateItem::widthMm, limits::kSizeMm);
    m_fields.mm(m_height, &TemplateItem::heightMm, limits::kSizeMm);
    m_fields.text(m_url, &TemplateItem::imageUrl, ItemFieldBindings::Trim::Trimmed);
    m_fields.check(m_originalSize, &TemplateItem::naturalSize);
    finishLayout();
}

void TdlgImage::valuesShown()
{
    m_width->setEnabled(!values().naturalSize);
    m_height->setEnabled(!values().naturalSize);
}

void TdlgImage::chkOriginalSizeClick()
{
    const bool ticked = m_originalSize->isChecked();
    m_width->setEnabled(!ticked);
    m_height->setEnabled(!ticked);
    // Zeros stand in the disabled fields while the natural size is in use.
    if (ticked) {
        m_width->setText(QStringLiteral("0"));
        m_height->setText(QStringLiteral("0"));
        return;
    }
    double w = 0, h = 0;
    // After unticking, the picture's own size is the first choice; the fixed sizes below serve
    // only when it cannot be had.
    if (ImageSizeMm(m_url->text().trimmed(), QStringLiteral("Image"), &w, &h)) {
        m_width->setText(FormatMm(w));
        m_height->setText(FormatMm(h));
        return;
    }
    // Each side is tested alone: 35 by 0 becomes 35 by 7, and the 0 by 0 left by ticking becomes
    // 22 by 7.
    if (!(ParseMm(m_width->text(), 0) > 0))
        m_width->setText(QStringLiteral("22"));
    if (!(ParseMm(m_height->text(), 0) > 0))
        m_height->setText(QStringLiteral("7"));
}
