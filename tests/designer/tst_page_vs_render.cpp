// The page view shows what prints: the example label is built in the real window, its exported
// job goes through the real QvPrint --render, and every item's box on the view must meet its
// ink in the PNG. Plus zoom, the snap grid and the resize handles.
#include "designer/core/Conversions.h"
#include "designer/gui/ListFillers.h"
#include "designer/gui/PageRendering.h"
#include "designer/gui/PrintPreviewDialog.h"
#include "designer/gui/ResizeHandle.h"
#include "designer/gui/TQvLabel.h"
#include "designer/gui/TQvPrintable.h"
#include "designer/gui/TQvReport.h"
#include "service/engines/JobLayout.h"
#include "service/engines/TextMetrics.h"
#include "tests/designer/DesignerFixture.h"

#include <QAction>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cmath>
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
    title.styleCode = QStringLiteral("1");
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

Q_DECLARE_METATYPE(TemplateItem)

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
    void importedCodesDrawnAsPrinted_data();
    void importedCodesDrawnAsPrinted();
    void zoomToFitShowsWholePage_data();
    void zoomToFitShowsWholePage();
    void ctrlWheelZoomsAroundMouse();
    void dragSnapsToGrid_data();
    void dragSnapsToGrid();
    void handlesFollowItemKind_data();
    void handlesFollowItemKind();
    void resizeThroughHandle_data();
    void resizeThroughHandle();
    void previewShowsRender_data();
    void previewShowsRender();
    void previewOpensFitToWindow();
    void defaultFontAndFontList();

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
    p.start(kQvPrint,
            {"--render", "PrintReceipt", jobFile, png, "--dpi", QString::number(kDpi), "--config-dir", m_dir.path()});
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
    // "edges": every edge of the ink within one dot of the box's. "length": a line's ends meet
    // the box's, its thickness lies inside. "text": the glyphs lie inside the box, which is no
    // wider than the ink and the glyphs' side bearings.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("rule");
    QTest::newRow("title text") << "title"
                                << "text";
    QTest::newRow("horizontal line") << "line"
                                     << "length";
    QTest::newRow("rectangle") << "box"
                               << "edges";
    QTest::newRow("QR code") << "qr"
                             << "edges";
    QTest::newRow("Code 128 barcode") << "barcode"
                                      << "edges";
}

void TestPageVsRender::viewBoxesMeetPrintedInk()
{
    QFETCH(QString, item);
    QFETCH(QString, rule);
    const std::map<QString, int> ids = BuildExampleLabel(*m_form);
    m_form->pageView()->renderNow();
    const QImage page = RenderWithQvPrint(ExportedJob(*m_form));
    QVERIFY(!page.isNull());

    TQvPrintable* widget = m_form->itemWidget(ids.at(item));
    QVERIFY(widget->drawnByPage());
    const QRectF boxMm = widget->boxMm();
    const QRectF box(MmToDots(boxMm.left()), MmToDots(boxMm.top()), MmToDots(boxMm.width()), MmToDots(boxMm.height()));
    // Ink as the edges of its dots, so that a box edge and an ink edge compare as lines.
    const QRect inkDots = InkBox(page, box.toAlignedRect().adjusted(-12, -12, 12, 12));
    QVERIFY(!inkDots.isEmpty());
    const QRectF ink(inkDots);
    const QString detail = QStringLiteral("%1: box %2,%3 to %4,%5; ink %6,%7 to %8,%9")
                               .arg(item)
                               .arg(box.left())
                               .arg(box.top())
                               .arg(box.right())
                               .arg(box.bottom())
                               .arg(ink.left())
                               .arg(ink.top())
                               .arg(ink.right())
                               .arg(ink.bottom());
    const auto near = [](double a, double b) { return std::abs(a - b) <= 1.0; };
    const bool inside = ink.left() >= box.left() - 1 && ink.top() >= box.top() - 1 && ink.right() <= box.right() + 1 &&
                        ink.bottom() <= box.bottom() + 1;
    if (rule == QLatin1String("edges")) {
        QVERIFY2(near(ink.left(), box.left()) && near(ink.right(), box.right()), qPrintable(detail));
        QVERIFY2(near(ink.top(), box.top()) && near(ink.bottom(), box.bottom()), qPrintable(detail));
    } else if (rule == QLatin1String("length")) {
        QVERIFY2(near(ink.left(), box.left()) && near(ink.right(), box.right()), qPrintable(detail));
        QVERIFY2(inside, qPrintable(detail));
    } else {
        QVERIFY2(inside, qPrintable(detail));
        // A glyph's side bearing is a fraction of a millimetre at 16 points; a box measured in
        // another font is millimetres off.
        QVERIFY2(box.width() - ink.width() <= MmToDots(1), qPrintable(detail));
    }
}

void TestPageVsRender::viewShowsPrintedStackingOrder()
{
    const std::map<QString, int> ids = BuildExampleLabel(*m_form);
    // Added last, the white rectangle is on top in the designer; in print the symbols come last.
    TemplateItem cover = Item(ikRect, 10, 41, 20, 4);
    cover.fillColor = clWhite;
    cover.penWidth = 0;
    const int coverId = m_form->model().addItem(cover);
    m_form->SelectItem(nullptr);
    // One band pixel for every printer dot: the view's pixels are comparable with the print's.
    m_form->pageView()->setZoom(kDpi / ScreenPxPerInch());
    m_form->pageView()->renderNow();
    const QImage page = RenderWithQvPrint(ExportedJob(*m_form));
    QVERIFY(!page.isNull());
    QVERIFY(m_form->itemWidget(coverId)->drawnByPage());

    TQvBand* band = m_form->pageView()->report()->band();
    const QImage view = band->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect overlap = QRectF(MmToDots(10), MmToDots(41), MmToDots(20), MmToDots(4)).toAlignedRect();
    QVERIFY2(!InkBox(page, overlap).isEmpty(), "the barcode prints over the white rectangle");
    int differing = 0;
    for (int y = overlap.top(); y <= overlap.bottom(); ++y)
        for (int x = overlap.left(); x <= overlap.right(); ++x)
            differing += view.pixelColor(x, y) != page.pixelColor(x, y);
    QCOMPARE(differing, 0);
}

void TestPageVsRender::refusedItemDrawnByItsWidget()
{
    const int box = m_form->model().addItem(Item(ikRect, 5, 5, 20, 10));
    TemplateItem ean = Item(ikBarcode, 5, 30);
    ean.barcodeType = bcCodeEAN13;
    ean.barcodeContent = QStringLiteral("NOT-DIGITS");
    const int refused = m_form->model().addItem(ean);
    m_form->pageView()->renderNow();

    // The page still shows what prints; the refused item is drawn by its widget, marked.
    QVERIFY(!m_form->pageView()->report()->band()->pageImage().isNull());
    QVERIFY(m_form->itemWidget(box)->drawnByPage());
    QVERIFY(!m_form->itemWidget(box)->renderFault());
    QVERIFY(!m_form->itemWidget(refused)->drawnByPage());
    QVERIFY(m_form->itemWidget(refused)->renderFault());
    QVERIFY(m_form->pageView()->rendering().refused.count(refused));
}

void TestPageVsRender::importedCodesDrawnAsPrinted_data()
{
    // Codes a hand-written job may carry that the designer's lists do not offer.
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("align");
    QTest::newRow("12 bold italic, 3 right") << "12" << 3;
    QTest::newRow("13 bold underlined, 3 right") << "13" << 3;
    QTest::newRow("24 italic struck out, 3 right") << "24" << 3;
    QTest::newRow("x1 bold, 99 right") << "x1" << 99;
    QTest::newRow("empty style plain, -1 right") << "" << -1;
}

void TestPageVsRender::importedCodesDrawnAsPrinted()
{
    QFETCH(QString, style);
    QFETCH(int, align);
    const QString job = QStringLiteral("QvPrintPaper|default|Custom|80|30|1\r\n"
                                       "Label|5|5|70|12|Liberation Sans|16|000000||%1|%2|Order 1024\r\n")
                            .arg(style)
                            .arg(align);
    QCOMPARE(m_form->ImportTemplateText(job), std::make_pair(1, 0));
    // Kept, and written back byte for byte.
    QCOMPARE(m_form->BuildTemplateText(), job);
    const int id = m_form->items().front().id;
    QCOMPARE(m_form->model().item(id)->values.styleCode, style);
    QCOMPARE(m_form->model().item(id)->values.alignCode, align);

    // The page view shows what QvPrint prints of the job as it was written.
    m_form->pageView()->renderNow();
    const QString sent = job.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).join(u'&');
    const QImage printed = RenderWithQvPrint(sent);
    QVERIFY(!printed.isNull());
    QCOMPARE(m_form->pageView()->report()->band()->pageImage().convertToFormat(QImage::Format_RGB32), printed);

    // The label's widget, which draws the item whenever the page cannot, draws it the same way:
    // the service's font styles and alignment.
    const TLaidOutJob laidOut = LayOutJob(QStringLiteral("PrintReceipt"), sent);
    QVERIFY(laidOut.page && laidOut.page->items.size() == 1);
    const TPageItem& service = laidOut.page->items.first();
    auto* label = qobject_cast<TQvLabel*>(m_form->itemWidget(id));
    QVERIFY(label);
    QCOMPARE(label->labelFont().bold(), service.font.bold());
    QCOMPARE(label->labelFont().italic(), service.font.italic());
    QCOMPARE(label->labelFont().underline(), service.font.underline());
    QCOMPARE(label->labelFont().strikeOut(), service.font.strikeOut());
    QCOMPARE(service.align, TTextAlign::Right);
    QCOMPARE(label->alignment(), ToQtAlignment(service.align));
    // Drawn by itself, its ink ends at the right edge of its box.
    label->setDrawnByPage(false);
    QImage own(label->size(), QImage::Format_RGB32);
    own.fill(Qt::white);
    label->render(&own, QPoint(), QRegion(), QWidget::DrawChildren);
    const QRect ink = InkBox(own, own.rect());
    QVERIFY(!ink.isEmpty());
    QVERIFY2(own.width() - 1 - ink.right() <= 4 && ink.left() > own.width() / 3,
             qPrintable(QStringLiteral("ink %1 to %2 in %3").arg(ink.left()).arg(ink.right()).arg(own.width())));
}

void TestPageVsRender::zoomToFitShowsWholePage_data()
{
    QTest::addColumn<QString>("header");
    QTest::newRow("80 x 60 label, grows") << "QvPrintPaper|default|Custom|80|60|1";
    QTest::newRow("default 211 x 110 page") << "QvPrintPaper|default|Custom|211|110|1";
    QTest::newRow("tall page, shrinks") << "QvPrintPaper|default|Custom|80|600|1";
}

void TestPageVsRender::zoomToFitShowsWholePage()
{
    QFETCH(QString, header);
    m_form->ImportTemplateText(header);
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    // Fit is taken once, for the room the page has now: let the window finish its layout first
    // (the page before fitting may be larger than the view, with scroll bars).
    QCoreApplication::processEvents();
    QTest::keyClick(m_form.get(), Qt::Key_0, Qt::ControlModifier);
    QCoreApplication::processEvents();   // the scroll bars go on the next layout pass

    auto* scroll = m_form->findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
    const QSize room = scroll->viewport()->size() - QSize(32, 32);
    const QSize page = m_form->pageView()->report()->size();
    QVERIFY2(page.width() <= room.width() && page.height() <= room.height(), qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                                                                            .arg(page.width())
                                                                                            .arg(page.height())
                                                                                            .arg(room.width())
                                                                                            .arg(room.height())));
    // Fitted, not merely small: one side fills the room.
    QVERIFY(room.width() - page.width() <= 2 || room.height() - page.height() <= 2);
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    QVERIFY(!scroll->verticalScrollBar()->isVisible());
}

void TestPageVsRender::ctrlWheelZoomsAroundMouse()
{
    DesignerFixture::useLargePage(*m_form);
    auto* scroll = m_form->findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
    QWidget* viewport = scroll->viewport();
    TQvBand* band = m_form->pageView()->report()->band();
    // Zoomed in far enough that the page is wider than the view and can scroll under the mouse.
    m_form->pageView()->setZoom(2);
    const QPoint at = band->mapTo(viewport, QPoint(300, 150));
    const auto mmUnder = [&] {
        return QPointF(band->mapFrom(viewport, at)) / (MmToScreenPx(1) * m_form->pageView()->zoom());
    };
    const QPointF before = mmUnder();

    QWheelEvent wheel(QPointF(at), QPointF(viewport->mapToGlobal(at)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    QCOMPARE(m_form->pageView()->zoom(), 2.5);
    const QPointF after = mmUnder();
    const double onePx = 1 / (MmToScreenPx(1) * m_form->pageView()->zoom());
    QVERIFY2(
        std::abs(after.x() - before.x()) <= onePx && std::abs(after.y() - before.y()) <= onePx,
        qPrintable(QStringLiteral("%1,%2 became %3,%4").arg(before.x()).arg(before.y()).arg(after.x()).arg(after.y())));
    // Items follow the page's scale.
    const int id = m_form->model().addItem(Item(ikRect, 20, 10, 40, 10));
    QCOMPARE(m_form->itemWidget(id)->width(), qRound(MmToScreenPx(40) * 2.5));

    // Without Ctrl the wheel scrolls, as anywhere.
    QWheelEvent plain(QPointF(at), QPointF(viewport->mapToGlobal(at)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &plain);
    QCOMPARE(m_form->pageView()->zoom(), 2.5);
}

void TestPageVsRender::dragSnapsToGrid_data()
{
    QTest::addColumn<double>("gridMm");
    QTest::addColumn<double>("zoom");
    QTest::newRow("0.5 mm") << 0.5 << 1.0;
    QTest::newRow("1 mm") << 1.0 << 1.0;
    QTest::newRow("5 mm, zoomed in") << 5.0 << 2.0;
}

void TestPageVsRender::dragSnapsToGrid()
{
    DesignerFixture::useLargePage(*m_form);
    QFETCH(double, gridMm);
    QFETCH(double, zoom);
    m_form->pageView()->setGridMm(gridMm);
    m_form->pageView()->setZoom(zoom);
    const int id = m_form->model().addItem(Item(ikRect, 20.3, 10.7, 40, 10));
    TQvPrintable* item = m_form->itemWidget(id);
    const QPoint grab = item->mapToGlobal(QPoint(4, 4));
    SendMouse(item, QEvent::MouseButtonPress, grab);
    QVERIFY(m_form->pageMouse()->dragging());
    SendMouse(item, QEvent::MouseMove, grab + QPoint(37, 23));
    SendMouse(item, QEvent::MouseButtonRelease, grab + QPoint(37, 23));

    const TemplateItem& v = m_form->model().item(id)->values;
    const auto onGrid = [gridMm](double mm) { return std::abs(mm / gridMm - std::round(mm / gridMm)) < 1e-9; };
    QVERIFY2(onGrid(v.leftMm) && onGrid(v.topMm), qPrintable(QStringLiteral("%1, %2").arg(v.leftMm).arg(v.topMm)));
    // Near where the mouse took it: within one grid step.
    const double movedMm = 37 / (MmToScreenPx(1) * zoom);
    QVERIFY(std::abs(v.leftMm - (20.3 + movedMm)) <= gridMm / 2 + 1e-9);
    // One undo step takes the whole drag back.
    m_form->Undo();
    QCOMPARE(m_form->model().item(id)->values.leftMm, 20.3);
}

void TestPageVsRender::handlesFollowItemKind_data()
{
    QTest::addColumn<TemplateItem>("values");
    QTest::addColumn<int>("handles");
    TemplateItem fixedText = Item(ikText, 10, 10, 30, 8);
    fixedText.fixWidth = true;
    fixedText.caption = QStringLiteral("Fixed");
    TemplateItem autoText = Item(ikText, 10, 10);
    autoText.caption = QStringLiteral("Auto");
    TemplateItem qr = Item(ikQRCode, 10, 10);
    qr.qrContent = QStringLiteral("QR");
    TemplateItem barcode = Item(ikBarcode, 10, 10);
    barcode.barcodeContent = QStringLiteral("CODE39");
    QTest::newRow("rectangle") << Item(ikRect, 10, 10, 30, 10) << 8;
    QTest::newRow("circle") << Item(ikCircle, 10, 10, 20, 20) << 8;
    QTest::newRow("horizontal line: its ends") << Item(ikHLine, 10, 10, 30, 2) << 2;
    QTest::newRow("vertical line: its ends") << Item(ikVLine, 10, 10, 2, 30) << 2;
    QTest::newRow("text of fixed size") << fixedText << 8;
    QTest::newRow("text sized by itself: none") << autoText << 0;
    QTest::newRow("picture") << Item(ikImage, 10, 10, 20, 10) << 8;
    QTest::newRow("QR code: none") << qr << 0;
    QTest::newRow("barcode: none") << barcode << 0;
}

void TestPageVsRender::handlesFollowItemKind()
{
    QFETCH(TemplateItem, values);
    QFETCH(int, handles);
    const int id = m_form->model().addItem(values);
    QVERIFY(m_form->pageView()->visibleHandles().isEmpty());
    m_form->SelectItem(m_form->itemWidget(id));
    QCOMPARE(m_form->pageView()->visibleHandles().size(), handles);
    m_form->SelectItem(nullptr);
    QVERIFY(m_form->pageView()->visibleHandles().isEmpty());
}

void TestPageVsRender::resizeThroughHandle_data()
{
    // 96 pixels per inch offscreen: 40 px are 10.58 mm, 20 px 5.29 mm. A 1 mm grid rounds.
    QTest::addColumn<TemplateItem>("values");
    QTest::addColumn<QString>("handle");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRectF>("expectMm");
    const TemplateItem rect = Item(ikRect, 20, 10, 40, 10);
    QTest::newRow("bottom right corner") << rect << "hdlBottomRight" << QPoint(40, 20) << QRectF(20, 10, 51, 15);
    QTest::newRow("left edge, past the page") << rect << "hdlLeft" << QPoint(-5000, 0) << QRectF(0, 10, 60, 10);
    QTest::newRow("right edge, past the page") << rect << "hdlRight" << QPoint(5000, 0) << QRectF(20, 10, 191, 10);
    QTest::newRow("top edge, past the bottom") << rect << "hdlTop" << QPoint(0, 5000) << QRectF(20, 19, 40, 1);
    QTest::newRow("top left corner") << rect << "hdlTopLeft" << QPoint(-40, -20) << QRectF(9, 5, 51, 15);
    QTest::newRow("line: its length") << Item(ikHLine, 10, 10, 30, 2) << "hdlRight" << QPoint(40, 20)
                                      << QRectF(10, 10, 41, 2);
    TemplateItem picture = Item(ikImage, 20, 10, 20, 10);
    QTest::newRow("picture box") << picture << "hdlBottom" << QPoint(0, 20) << QRectF(20, 10, 20, 15);
}

void TestPageVsRender::resizeThroughHandle()
{
    DesignerFixture::useLargePage(*m_form);
    QFETCH(TemplateItem, values);
    QFETCH(QString, handle);
    QFETCH(QPoint, delta);
    QFETCH(QRectF, expectMm);
    m_form->pageView()->setGridMm(1);
    const int id = m_form->model().addItem(values);
    m_form->SelectItem(m_form->itemWidget(id));
    auto* grip = m_form->pageView()->report()->band()->findChild<ResizeHandle*>(handle);
    QVERIFY(grip && grip->isVisible());
    const TemplateItem before = m_form->model().item(id)->values;
    const QPoint gripBefore = grip->pos();

    const QPoint start = grip->mapToGlobal(QPoint(3, 3));
    SendMouse(grip, QEvent::MouseButtonPress, start);
    SendMouse(grip, QEvent::MouseMove, start + delta / 2);
    SendMouse(grip, QEvent::MouseMove, start + delta);
    SendMouse(grip, QEvent::MouseButtonRelease, start + delta);

    const TemplateItem after = m_form->model().item(id)->values;
    QCOMPARE(QRectF(after.leftMm, after.topMm, after.widthMm, after.heightMm), expectMm);
    // The handle moved with the edge it holds and sits on the new box.
    QVERIFY(grip->pos() != gripBefore);
    QVERIFY(m_form->itemWidget(id)->geometry().adjusted(-4, -4, 4, 4).contains(grip->geometry().center()));
    // The whole resize is one step back, and one forward.
    m_form->Undo();
    QCOMPARE(m_form->model().item(id)->values, before);
    m_form->Redo();
    QCOMPARE(m_form->model().item(id)->values, after);
}

void TestPageVsRender::previewShowsRender_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("example label") << false;
    QTest::newRow("a barcode the service refuses") << true;
}

void TestPageVsRender::previewShowsRender()
{
    QFETCH(bool, refused);
    BuildExampleLabel(*m_form);
    if (refused) {
        TemplateItem ean = Item(ikBarcode, 40, 50);
        ean.barcodeType = bcCodeEAN13;
        ean.barcodeContent = QStringLiteral("LETTERS");
        m_form->model().addItem(ean);
    }
    const QImage printed = RenderWithQvPrint(ExportedJob(*m_form));
    QCOMPARE(printed.isNull(), refused);

    QString result;
    QImage shown;
    QSize shownAt300;
    QString log;
    m_fx->on(QStringLiteral("dlgPreview"), [&](QDialog& dialog) {
        auto* preview = qobject_cast<PrintPreviewDialog*>(&dialog);
        QVERIFY(preview);
        QCOMPARE(preview->dotsPerInch(), kDpi);
        result = preview->result();
        shown = preview->pageImage().convertToFormat(QImage::Format_RGB32);
        log = preview->findChild<QPlainTextEdit*>(QStringLiteral("txtPreviewLog"))->toPlainText();
        preview->setDotsPerInch(300);
        shownAt300 = preview->pageImage().size();
    });
    m_form->findChild<QAction*>(QStringLiteral("actPreview"))->trigger();
    QCOMPARE(m_fx->dialogs, QStringList{QStringLiteral("dlgPreview")});
    if (refused) {
        QVERIFY(result != QLatin1String("1"));
        QVERIFY(shown.isNull());
        QVERIFY(!log.isEmpty());
        return;
    }
    QCOMPARE(result, QStringLiteral("1"));
    QCOMPARE(shown, printed);
    QCOMPARE(shownAt300, QSize(qRound(80 * 300 / 25.4), qRound(60 * 300 / 25.4)));
}

void TestPageVsRender::previewOpensFitToWindow()
{
    // A 60 × 40 mm label is 479 dots wide at 203 dpi: it opens enlarged to the dialog's room,
    // all of it in view, as large as the room allows one way or the other.
    m_form->ImportTemplateText(QStringLiteral("Rectangle|5|5|50|30|FFFFFF|1|000000"));
    PrintPreviewDialog dialog(m_form.get(), ExportedJob(*m_form), kDpi);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* scroll = dialog.findChild<QScrollArea*>(QStringLiteral("scrPreview"));
    const QSize shown = dialog.findChild<QLabel*>(QStringLiteral("lblPreviewPage"))->size();
    const QSize room = scroll->viewport()->size();
    QVERIFY2(dialog.zoom() > 1, qPrintable(QString::number(dialog.zoom())));
    QVERIFY(shown.width() <= room.width() && shown.height() <= room.height());
    QVERIFY(shown.width() >= room.width() - 8 || shown.height() >= room.height() - 8);
    QVERIFY(!scroll->horizontalScrollBar()->isVisible() && !scroll->verticalScrollBar()->isVisible());
}

void TestPageVsRender::defaultFontAndFontList()
{
    // A new text's font has Latin and CJK glyphs of its own, and the service prints that family
    // under that name, not a substitute.
    const TemplateItem text = DesignModel::newItemValues(ikText);
    QCOMPARE(text.fontName, QStringLiteral("WenQuanYi Micro Hei"));
    const QFont printed = MakeReportFont(text.fontName, text.fontSize, {});
    QCOMPARE(QFontInfo(printed).family(), text.fontName);
    const QFontMetricsF metrics(printed);
    for (const char32_t c : {U'A', U'z', U'7', U'#', U'牛', U'肉', U'面', U'号'})
        QVERIFY2(metrics.inFontUcs4(c), qPrintable(QString::number(uint(c), 16)));
    // The font list names each family once, without the foundries that make it.
    QComboBox list;
    FillFontList(&list);
    QStringList families;
    for (int i = 0; i < list.count(); ++i)
        families << list.itemText(i);
    QVERIFY(families.contains(text.fontName));
    QCOMPARE(QSet<QString>(families.cbegin(), families.cend()).size(), families.size());
    for (const QString& family : std::as_const(families))
        QVERIFY2(!family.endsWith(u']'), qPrintable(family));
}

QTEST_MAIN(TestPageVsRender)
#include "tst_page_vs_render.moc"
