/*
 * Builds the About dialog: an icon beside four caption and value pairs, and a Close button. The
 * constructor gives the captions built-in Chinese texts and leaves software, platform and version
 * empty, so the caller fills these through the setters and calls setLanguage before showing the
 * dialog. The fourth value is a TWebsiteLabel, which paints itself as a link and opens the maker's
 * address in the browser.
 */
#include "service/gui/TfrmAbout.h"

#include "service/gui/GuiIcons.h"
#include "service/gui/GuiTexts.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The object name lets a label be found with findChild; the parent owns the label.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}
}   // namespace

TWebsiteLabel::TWebsiteLabel(QWidget* parent) : QLabel(parent)
{
    QFont font;
    // The families are tried in order, and the style hint and fixed pitch steer the choice when
    // none of them is installed.
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("Monospace")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(12);
    setFont(font);
    setCursor(Qt::PointingHandCursor);
    setText(TKqLanguage::MakerWebsiteUrl());
    // m_hot is false already, but the call is needed to give the label its blue colour from the
    // start.
    setHot(false);
}

// Changes copies of the current font and palette and sets them back, so the family and size chosen
// in the constructor stay and only the underline and the text colour switch.
void TWebsiteLabel::setHot(bool hot)
{
    m_hot = hot;
    QFont f = font();
    f.setUnderline(hot);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, hot ? Qt::red : Qt::blue);
    setPalette(pal);
}

void TWebsiteLabel::enterEvent(QEnterEvent* event)
{
    setHot(true);
    QLabel::enterEvent(event);
}

void TWebsiteLabel::leaveEvent(QEvent* event)
{
    setHot(false);
    QLabel::leaveEvent(event);
}

void TWebsiteLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // The widget that got the press also gets the release, even outside its area. Testing the
    // position lets the user cancel a click by dragging off the label before letting go.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        QDesktopServices::openUrl(QUrl(TKqLanguage::MakerWebsiteUrl()));
    QLabel::mouseReleaseEvent(event);
}

TfrmAbout::TfrmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("关于"));
    // The size is fixed, so longer captions in another language have to fit into 406 by 299
    // pixels.
    setFixedSize(406, 299);
    setModal(true);

    auto* imgIcon = makeLabel(this, "imgIcon");
    imgIcon->setPixmap(GuiIcons::Application().pixmap(64, 64));
    imgIcon->setFixedSize(64, 64);
    imgIcon->setAlignment(Qt::AlignTop);

    m_lblSoftwareLabel = makeLabel(this, "lblSoftwareLabel", QStringLiteral("软件名称："));
    m_lblSoftware = makeLabel(this, "lblSoftware");
    m_lblPlatformLabel = makeLabel(this, "lblPlatformLabel", QStringLiteral("软件平台："));
    m_lblPlatform = makeLabel(this, "lblPlatform");
    m_lblVersionLabel = makeLabel(this, "lblVersionLabel", QStringLiteral("软件版本："));
    m_lblVersion = makeLabel(this, "lblVersion");
    m_lblWebsiteLabel = makeLabel(this, "lblWebsiteLabel", QStringLiteral("网站："));
    m_lblWebsite = new TWebsiteLabel(this);
    m_lblWebsite->setObjectName(QStringLiteral("lblWebsite"));

    auto* pairs = new QVBoxLayout;
    pairs->setSpacing(4);
    // The cast gives the braced list a single element type; without it the loop would not compile.
    for (QLabel* value : {m_lblSoftware, m_lblPlatform, m_lblVersion, static_cast<QLabel*>(m_lblWebsite)}) {
        // The values can be selected and copied with the mouse, except the address, where a click
        // has to open the site.
        value->setTextInteractionFlags(value == m_lblWebsite ? Qt::NoTextInteraction : Qt::TextSelectableByMouse);
        // Indents each value by 12 pixels under its caption and leaves 8 pixels before the next
        // pair.
        value->setContentsMargins(12, 0, 0, 8);
    }
    for (QLabel* label : {m_lblSoftwareLabel, m_lblSoftware, m_lblPlatformLabel, m_lblPlatform, m_lblVersionLabel,
                          m_lblVersion, m_lblWebsiteLabel, static_cast<QLabel*>(m_lblWebsite)})
        pairs->addWidget(label);
    // Takes up the spare height, so the pairs stay together at the top.
    pairs->addStretch(1);

    auto* body = new QHBoxLayout;
    body->addWidget(imgIcon, 0, Qt::AlignTop);
    body->addSpacing(16);
    body->addLayout(pairs, 1);

    m_btnClose = new QPushButton(QStringLiteral("关闭(&C)"), this);
    m_btnClose->setObjectName(QStringLiteral("btnClose"));
    // Enter closes the dialog as well.
    m_btnClose->setDefault(true);
    connect(m_btnClose, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btnClose);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(20, 20, 20, 16);
    root->addLayout(body, 1);
    root->addLayout(buttons);
}

void TfrmAbout::setSoftware(const QString& text)
{
    m_lblSoftware->setText(text);
}

void TfrmAbout::setPlatform(const QString& text)
{
    m_lblPlatform->setText(text);
}

void TfrmAbout::setVersion(const QString& text)
{
    m_lblVersion->setText(text);
}

// Replaces the title, the captions and the button text only. The values and the web address are
// left as they are, so it may be called before or after the setters.
void TfrmAbout::setLanguage(int p_intLanguage)
{
    const TKqLanguage lng = DialogLanguage(p_intLanguage);
    setWindowTitle(lng.GetCI(TCaption::AboutTitle));
    m_lblSoftwareLabel->setText(lng.GetCI(TCaption::AboutSoftwareLabel));
    m_lblPlatformLabel->setText(lng.GetCI(TCaption::AboutPlatformLabel));
    m_lblVersionLabel->setText(lng.GetCI(TCaption::AboutVersionLabel));
    m_lblWebsiteLabel->setText(lng.GetCI(TCaption::AboutWebsiteLabel));
    m_btnClose->setText(lng.GetCI(TCaption::AboutClose));
}
