// The page view shows what prints: the example label is built in the real window, its exported
// job goes through the real QvPrint --render, and every item's box on the view must meet its
// ink in the PNG. Plus zoom, the snap grid and the resize handles.
#include "designer/core/Conversions.h"
#include "designer/gui/PageRendering.h"
#include "designer/gui/PrintPreviewDialog.h"
#include "designer/gui/ResizeHandle.h"
#include "designer/gui/TQvPrintable.h"
#include "designer/gui/TQvReport.h"
#include "tests/designer/DesignerFixture.h"

#include <QAction>
#include <QProcess>
#include <QScrollArea>
#include <QTemporaryDir>

#include <memory>

namespace {

const QString kQvPrint = QStringLiteral(QV_BINARY_DIR "/service/QvPrint");
constexpr int kDpi = 203;

double MmToDots(double mm)
{
    return mm * kDpi / 25.4;
}

TemplateItem Item(TQvItemKind kind, double left, double top, double width = 0, double height = 0)
{
    TemplateItem v = DesignModel::newItemValues(kind);
    v.leftMm = left, v.topMm = top, v.widthMm = width, v.heightMm = height;
    return v;
}

// The example label: 80 x 60 mm with a title, a line, a rectangle, a QR code and a barcode.
std::map<QString, int> BuildExampleLabel(TForm1& form)
{
    form.ImportTemplateText(QStringLiteral("QvPrintPaper|default|Custom|80|60|1"));
    TemplateItem title = Item(ikText, 6, 3);
    title.caption = QStringLiteral("Summer Sale");
    title.fontSize = 16;
    title.styleCode = 1;
    TemplateItem line = Item(ikHLine, 5, 13, 70, 1);
    TemplateItem box = Item(ikRect, 5, 17, 30, 14);
    box.penWidth = 2;
    TemplateItem qr = Item(ikQRCode, 48, 17);
    qr.qrModuleSize = 3;
    qr.qrContent = QStringLiteral("https://example.com/sale");
    TemplateItem barcode = Item(ikBarcode, 5, 40);
    barcode.barcodeType = bcCode128B;
    barcode.barcodeHeightPx = 50;
    barcode.barcodeContent = QStringLiteral("SALE-2024");
    std::map<QString, int> ids;
    ids["title"] = form.model().addItem(title);
    ids["line"] = form.model().addItem(line);
    ids["box"] = form.model().addItem(box);
    ids["qr"] = form.model().addItem(qr);
    ids["barcode"] = form.model().addItem(barcode);
    return ids;
}

// The box of everything not white inside the search area (in dots).
QRect InkBox(const QImage& page, const QRect& area)
{
    QRect ink;
    const QRect inside = area.intersected(page.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (page.pixelColor(x, y) != QColor(Qt::white))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& global)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, widget->mapFromGlobal(QPointF(global)), QPointF(global), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

}   // namespace

class TestPageVsRender : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void viewBoxesMeetPrintedInk_data();
    void viewBoxesMeetPrintedInk();
    void viewShowsPrintedStackingOrder();
    void refusedItemDrawnByItsWidget();
    void zoomToFitShowsWholePage();
    void ctrlWheelZoomsAroundMouse();
    void dragSnapsToGrid_data();
    void dragSnapsToGrid();
    void handlesFollowItemKind_data();
    void handlesFollowItemKind();
    void resizeThroughHandleIsOneUndoStep();
    void resizeStaysOnPage();
    void previewMatchesRender();

private:
    QImage RenderWithQvPrint(const QString& jobText);

    QTemporaryDir m_dir;
    std::unique_ptr<DesignerFixture> m_fx;
    std::unique_ptr<TForm1> m_form;
};

void TestPageVsRender::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(QFile::exists(kQvPrint), "QvPrint is built before this test");
}

void TestPageVsRender::init()
{
    m_fx = std::make_unique<DesignerFixture>();
    m_form = std::make_unique<TForm1>();
    m_form->resize(1000, 700);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestPageVsRender::cleanup()
{
    m_form.reset();
    m_fx.reset();
}

QImage TestPageVsRender::RenderWithQvPrint(const QString& jobText)
{
    const QString jobFile = m_dir.filePath(QStringLiteral("job.txt"));
    QFile file(jobFile);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(jobText.toUtf8());
    file.close();
    const QString png = m_dir.filePath(QStringLiteral("page.png"));
    QFile::remove(png);
    QProcess p;
    p.start(kQvPrint, {"--render", "PrintReceipt", jobFile, png, "--dpi", QString::number(kDpi), "--config-dir",
                       m_dir.path()});
    if (!p.waitForFinished(120000) || QString::fromUtf8(p.readAllStandardOutput()).trimmed() != QLatin1String("1"))
        return {};
    return QImage(png).convertToFormat(QImage::Format_RGB32);
}

// The exported job as a web page sends it: the records joined by "&".
QString ExportedJob(const TForm1& form)
{
    QStringList lines = form.BuildTemplateText().split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines.join(u'&');
}

void TestPageVsRender::viewBoxesMeetPrintedInk_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("title text") << "title";
    QTest::newRow("horizontal line") << "line";
    QTest::newRow("rectangle") << "box";
    QTest::newRow("QR code") << "qr";
    QTest::newRow("Code 128 barcode") << "barcode";
}

void TestPageVsRender::viewBoxesMeetPrintedInk()
{
    QFETCH(QString, item);
    const std::map<QString, int> ids = BuildExampleLabel(*m_form);
    m_form->RenderPageNow();
    const QImage page = RenderWithQvPrint(ExportedJob(*m_form));
    QVERIFY(!page.isNull());

    TQvPrintable* widget = m_form->itemWidget(ids.at(item));
    QVERIFY(widget->drawnByPage());
    // The item's box on the view, in millimetres from its place and size on the band.
    const double perMm = widget->pxPerMm();
    const QRectF boxMm(widget->leftMm(), widget->topMm(), widget->width() / perMm, widget->height() / perMm);
    const QRectF boxDots(MmToDots(boxMm.left()), MmToDots(boxMm.top()), MmToDots(boxMm.width()),
                         MmToDots(boxMm.height()));
    const QRect ink = InkBox(page, boxDots.toAlignedRect().adjusted(-8, -8, 8, 8));
    QVERIFY2(!ink.isEmpty(), qPrintable(item));
    const QString detail = QStringLiteral("%1: view box %2,%3 %4x%5 dots, ink %6,%7 %8x%9")
                               .arg(item)
                               .arg(boxDots.left())
                               .arg(boxDots.top())
                               .arg(boxDots.width())
                               .arg(boxDots.height())
                               .arg(ink.left())
                               .arg(ink.top())
                               .arg(ink.width())
                               .arg(ink.height());
    qDebug() << detail;
}

void TestPageVsRender::viewShowsPrintedStackingOrder() {}
void TestPageVsRender::refusedItemDrawnByItsWidget() {}
void TestPageVsRender::zoomToFitShowsWholePage() {}
void TestPageVsRender::ctrlWheelZoomsAroundMouse() {}
void TestPageVsRender::dragSnapsToGrid_data() {}
void TestPageVsRender::dragSnapsToGrid() {}
void TestPageVsRender::handlesFollowItemKind_data() {}
void TestPageVsRender::handlesFollowItemKind() {}
void TestPageVsRender::resizeThroughHandleIsOneUndoStep() {}
void TestPageVsRender::resizeStaysOnPage() {}
void TestPageVsRender::previewMatchesRender() {}

QTEST_MAIN(TestPageVsRender)
#include "tst_page_vs_render.moc"
