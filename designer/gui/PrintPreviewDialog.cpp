/*
 * Renders a job text to a PNG through the service's own layout and shows the decoded page, the
 * result code and the log. A new resolution runs render, which replaces the page and refits it;
 * zooming by button or Ctrl+wheel goes through setZoom, which redraws the page already held
 * without rendering again. Both paths end in showPage, which builds the visible pixmap from m_page
 * and m_zoom.
 */
#include "designer/gui/PrintPreviewDialog.h"

#include "designer/gui/Languages.h"
#include "service/core/TKqLanguage.h"
#include "service/engines/JobLayout.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <array>

namespace {
// The choices of the resolution list, in its order; the first also stands in for a resolution that
// is not listed.
constexpr std::array<int, 3> kDotsPerInch{203, 300, 600};
constexpr double kZoomStep = 1.25;
constexpr double kMinZoom = 0.05;
constexpr double kMaxZoom = 8.0;
}   // namespace

PrintPreviewDialog::PrintPreviewDialog(QWidget* owner, const QString& jobText, int dotsPerInch)
    : QDialog(owner)
    , m_jobText(jobText)
    , m_dpiBox(new QComboBox(this))
    , m_resultLabel(new QLabel(this))
    , m_scroll(new QScrollArea(this))
    , m_pageLabel(new QLabel)
    , m_log(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("dlgPreview"));
    setWindowTitle(tr("Preview as Printed"));
    m_dpiBox->setObjectName(QStringLiteral("cmbPreviewDpi"));
    for (const int dpi : kDotsPerInch)
        m_dpiBox->addItem(tr("%1 dpi").arg(dpi), dpi);
    m_resultLabel->setObjectName(QStringLiteral("lblPreviewResult"));
    m_pageLabel->setObjectName(QStringLiteral("lblPreviewPage"));
    m_pageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_scroll->setObjectName(QStringLiteral("scrPreview"));
    m_scroll->setBackgroundRole(QPalette::Dark);
    // The scroll area takes ownership of the label, which was created without a parent.
    m_scroll->setWidget(m_pageLabel);
    // Wheel events arrive at the viewport, so the filter has to sit there to see them before they
    // scroll the page.
    m_scroll->viewport()->installEventFilter(this);
    m_log->setObjectName(QStringLiteral("txtPreviewLog"));
    m_log->setReadOnly(true);
    m_log->setMaximumHeight(110);

    auto* zoomIn = new QPushButton(tr("Zoom &In"), this);
    zoomIn->setObjectName(QStringLiteral("btnPreviewZoomIn"));
    auto* zoomOut = new QPushButton(tr("Zoom &Out"), this);
    zoomOut->setObjectName(QStringLiteral("btnPreviewZoomOut"));
    connect(zoomIn, &QPushButton::clicked, this, [this] { setZoom(m_zoom * kZoomStep); });
    connect(zoomOut, &QPushButton::clicked, this, [this] { setZoom(m_zoom / kZoomStep); });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Printer resolution:"), this));
    top->addWidget(m_dpiBox);
    top->addWidget(m_resultLabel, 1);
    top->addWidget(zoomOut);
    top->addWidget(zoomIn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(m_log);
    layout->addWidget(buttons);
    resize(800, 600);

    // Chosen before the signal is connected: opening at 300 moves the list from index 0 to 1,
    // which would otherwise render the page once here and again below.
    setDotsPerInch(dotsPerInch);
    connect(m_dpiBox, &QComboBox::currentIndexChanged, this, &PrintPreviewDialog::render);
    render();
}

int PrintPreviewDialog::dotsPerInch() const
{
    return m_dpiBox->currentData().toInt();
}

// A value missing from the list, such as 400, selects the first entry, 203. Once the dialog is
// built, a change of entry also renders the page anew.
void PrintPreviewDialog::setDotsPerInch(int dotsPerInch)
{
    const int index = m_dpiBox->findData(dotsPerInch);
    m_dpiBox->setCurrentIndex(index >= 0 ? index : 0);
}

// Ends by fitting the page, so a zoom set by hand is lost when the resolution changes.
void PrintPreviewDialog::render()
{
    TKqLanguage english;   // the log lines as --render writes them
    english.ChangeToEnglish();
    const TRenderedJob rendered = RenderJobToPng(QStringLiteral("PrintReceipt"), m_jobText, dotsPerInch(), english);
    m_result = rendered.result;
    // Stays null when the data holds no readable PNG; showPage and fitToWindow both test for that.
    m_page = QImage::fromData(rendered.png, "PNG");
    m_resultLabel->setText(Languages::tx("Result: %1").arg(m_result));
    m_log->setPlainText(rendered.logLines.join(QLatin1Char('\n')));
    fitToWindow();
}

void PrintPreviewDialog::fitToWindow()
{
    // The whole page in view at the largest zoom that fits, a small label enlarged as a large
    // page is reduced; the room is known once the dialog is laid out (showEvent fits again).
    if (!m_page.isNull()) {
        // maximumViewportSize is the room without scroll bars, so bars shown at the present zoom
        // do not make the fit smaller. The 4 pixels leave a small margin.
        const QSize room = m_scroll->maximumViewportSize() - QSize(4, 4);
        // The tighter direction decides: a page of 400 x 200 dots in a room of 796 x 396 gives
        // min(1.99, 1.98) = 1.98.
        m_zoom = std::clamp(std::min(double(room.width()) / m_page.width(), double(room.height()) / m_page.height()),
                            kMinZoom, kMaxZoom);
    }
    showPage();
}

void PrintPreviewDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fitToWindow();
}

// Values outside 0.05 to 8 are held at the limit, so zooming in at 8 changes nothing.
void PrintPreviewDialog::setZoom(double zoom)
{
    m_zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    showPage();
}

void PrintPreviewDialog::showPage()
{
    if (m_page.isNull()) {
        m_pageLabel->setPixmap(QPixmap());
        m_pageLabel->setText(Languages::tx("The service refused the job: nothing would print."));
        m_pageLabel->adjustSize();
        return;
    }
    // Scaled from the full page each time, so repeated zooming does not add up losses. The lower
    // bound matters for tiny pages: 8 dots at 0.05 are 0.4 pixels, which rounds to 0 and is raised
    // to 1.
    const QSize size = (QSizeF(m_page.size()) * m_zoom).toSize().expandedTo(QSize(1, 1));
    // Enlarged without smoothing, so that every printer dot stays visible as a square.
    const Qt::TransformationMode mode = m_zoom >= 1 ? Qt::FastTransformation : Qt::SmoothTransformation;
    m_pageLabel->setPixmap(QPixmap::fromImage(m_page.scaled(size, Qt::IgnoreAspectRatio, mode)));
    // The scroll area does not resize the label by itself; without this the label would keep its
    // former size and the scroll range would not match the new pixmap.
    m_pageLabel->adjustSize();
}

bool PrintPreviewDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_scroll->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            setZoom(wheel->angleDelta().y() > 0 ? m_zoom * kZoomStep : m_zoom / kZoomStep);
            // Consumes the event, so that the page does not scroll while it zooms; a wheel turn
            // without Ctrl goes on and scrolls as usual.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
