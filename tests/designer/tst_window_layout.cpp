// The designer window on small and large screens: at every size down to 1000 × 700 and in every
// language no visible control covers another, each lies inside the window, no caption is cut, and
// every tool bar action can be reached; every dialog shows its captions whole in every language.
#include "tests/designer/DesignerFixture.h"

#include "designer/gui/Languages.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

// The controls a person reads or clicks; containers and the page's items do not count.
bool IsControl(const QWidget* w)
{
    // The casts match subclasses too, so tool buttons, check boxes and the line edit inside an
    // editable combo box all count. Scroll bars, frames and plain widgets do not.
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QLabel*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w);
}

QRect GlobalRect(const QWidget* w)
{
    // A widget's own geometry is relative to its parent, so rectangles from different parents can
    // only be compared once mapped to the screen.
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

QString Describe(const QWidget* w)
{
    // The position is relative to the widget's window, not the screen, so a failure message reads
    // the same wherever the window was placed.
    return QStringLiteral("%1 %2 (%3,%4 %5×%6)")
        .arg(QLatin1String(w->metaObject()->className()), w->objectName())
        .arg(w->mapTo(w->window(), QPoint()).x())
        .arg(w->mapTo(w->window(), QPoint()).y())
        .arg(w->width())
        .arg(w->height());
}

}   // namespace

// Lays out the real main window, and each dialog it opens, then measures the widgets on screen. Qt
// Test runs init and cleanup around every data row, so each row gets a fresh fixture and form. The
// window rows set language and tab first, then size, then collect geometry; the dialog rows do
// their measuring in a callback registered with the fixture before the command is triggered.
class TestWindowLayout : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void minimumSize();
    void noControlCoversAnother_data();
    void noControlCoversAnother();
    void everyToolActionReachable_data();
    void everyToolActionReachable();
    void dialogsShowEveryCaption_data();
    void dialogsShowEveryCaption();

private:
    // The visible controls outside the page, after the window has taken the size.
    QList<QWidget*> visibleControls() const;
    void resizeTo(const QSize& size);

    std::unique_ptr<DesignerFixture> m_fx;
    std::unique_ptr<TForm1> m_form;
};

void TestWindowLayout::init()
{
    m_fx = std::make_unique<DesignerFixture>();
    m_form = std::make_unique<TForm1>();
    m_form->show();
    // Geometry is only meaningful once the window is on screen. A failure here keeps the test
    // function from running for this row.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestWindowLayout::cleanup()
{
    // The current language is held outside the form and would outlive it, so it is put back before
    // the next row builds its window.
    Languages::setCurrent(Language::ChineseSimplified);
    m_form.reset();
    m_fx.reset();
}

void TestWindowLayout::resizeTo(const QSize& size)
{
    m_form->resize(size);
    // The window system may apply a resize late, so the size is polled. It must match exactly: a
    // window whose minimum is larger than the request fails here instead of being measured at the
    // wrong size.
    QTRY_COMPARE(m_form->size(), size);
    // Delivers layout requests still queued, so that child positions belong to the new size.
    QApplication::processEvents();
}

QList<QWidget*> TestWindowLayout::visibleControls() const
{
    const auto* page = m_form->findChild<QScrollArea*>("ScrollBox1");
    QList<QWidget*> controls;
    // Controls on tabs that are not current are not visible, so the chosen sheet decides what is
    // returned. Child dialogs are also found by findChildren; comparing window() leaves them out.
    for (QWidget* w : m_form->findChildren<QWidget*>())
        if (w->isVisible() && IsControl(w) && !page->isAncestorOf(w) && w->window() == m_form.get())
            controls << w;
    return controls;
}

void TestWindowLayout::minimumSize()
{
    // Takes the larger value in each direction of what the layout needs and what was set
    // explicitly: a hint of 980 × 650 with a minimum of 1000 × 600 gives 1000 × 650, which passes.
    const QSize least = m_form->minimumSizeHint().expandedTo(m_form->minimumSize());
    QVERIFY2(least.width() <= 1000 && least.height() <= 700,
             qPrintable(QStringLiteral("%1 × %2").arg(least.width()).arg(least.height())));
}

void TestWindowLayout::noControlCoversAnother_data()
{
    // Values are streamed into a row in the order of these columns. The language travels as an int
    // and is cast back in the test. Four sizes and nine sheets make 36 rows for each language.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("language");
    const QStringList sheets{QStringLiteral("tsDefault"), QStringLiteral("tsRect"),  QStringLiteral("tsCircle"),
                             QStringLiteral("tsVLine"),   QStringLiteral("tsHLine"), QStringLiteral("tsText"),
                             QStringLiteral("tsImage"),   QStringLiteral("tsQR"),    QStringLiteral("tsBarcode")};
    // Every language: German and Russian captions are the longest, Chinese and Japanese the tallest.
    for (const Language language : Languages::all())
        for (const QSize size : {QSize(1000, 700), QSize(1024, 768), QSize(1280, 800), QSize(1920, 1080)})
            for (const QString& sheet : sheets)
                QTest::addRow("%s %dx%d %s", qPrintable(Languages::code(language)), size.width(), size.height(),
                              qPrintable(sheet))
                    << size << sheet << int(language);
}

void TestWindowLayout::noControlCoversAnother()
{
    QFETCH(QSize, size);
    QFETCH(QString, sheet);
    QFETCH(int, language);
    // The texts change before the resize, so the layout is measured with the captions of this
    // language.
    m_form->SetLanguage(Language(language));
    auto* tabs = m_form->findChild<QTabWidget*>("PageControl1");
    tabs->setCurrentWidget(m_form->findChild<QWidget*>(sheet));
    resizeTo(size);
    // A tab widget ignores a page it does not hold, so a wrong sheet name would otherwise measure
    // the page that was already showing.
    QCOMPARE(tabs->currentWidget()->objectName(), sheet);

    const QList<QWidget*> controls = visibleControls();
    // With an empty list every loop below would pass without checking anything.
    QVERIFY(controls.size() > 10);
    const QRect window = GlobalRect(m_form.get());
    for (QWidget* w : controls) {
        // Inside the window and not cut off by any of its parents (a scroll area's viewport).
        const QRect rect = GlobalRect(w);
        // Climbs through every ancestor up to the window. The whole rectangle must fit in each;
        // touching an edge is allowed.
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            QVERIFY2(GlobalRect(p).contains(rect), qPrintable(Describe(w) + " outside " + Describe(p)));
        QVERIFY2(window.contains(rect), qPrintable(Describe(w)));
    }
    // A caption that does not wrap shows all its words: long translations are cut here first.
    for (QWidget* w : controls)
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap() && !label->text().isEmpty())
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(Describe(w) + " cuts " + label->text()));
    // Starting j after i compares each pair once: four controls give six pairs.
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j) {
            QWidget* a = controls[i];
            QWidget* b = controls[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;   // a combo box and its own line edit
            // Neighbours that merely touch pass: a control 10 pixels wide at x = 0 ends at pixel 9
            // and does not intersect one starting at 10.
            QVERIFY2(!GlobalRect(a).intersects(GlobalRect(b)), qPrintable(Describe(a) + " covers " + Describe(b)));
        }
}

void TestWindowLayout::dialogsShowEveryCaption_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("action");
    // The dialogs each menu command opens; the barcode type list opens from the barcode page.
    const QStringList actions{"actPageSetup", "actAlias",      "actImport",   "actExport",  "actAddRect",
                              "actAddCircle", "actAddVLine",   "actAddHLine", "actAddText", "actAddImage",
                              "actAddQR",     "actAddBarcode", "actPreview",  "actAbout",   "btnBCType"};
    for (const Language language : Languages::all())
        for (const QString& action : actions)
            QTest::addRow("%s %s", qPrintable(Languages::code(language)), qPrintable(action))
                << int(language) << action;
}

// Dialogs grow with their texts: in every language each caption shows whole, inside its dialog.
void TestWindowLayout::dialogsShowEveryCaption()
{
    QFETCH(int, language);
    QFETCH(QString, action);
    m_form->SetLanguage(Language(language));
    // Problems are gathered rather than failing at once, so one run lists every cut caption of the
    // dialog.
    QStringList faults;
    QString opened;
    // Runs while the dialog is open. It captures the locals by reference, so it may only be called
    // before this function returns.
    const auto check = [&](QDialog& dialog) {
        opened = dialog.objectName();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QRect inside = GlobalRect(&dialog);
        for (QWidget* w : dialog.findChildren<QWidget*>()) {
            if (!w->isVisible() || !IsControl(w))
                continue;
            if (!inside.contains(GlobalRect(w)))
                faults << Describe(w) + " outside the dialog";
            if (auto* label = qobject_cast<QLabel*>(w);
                label && !label->wordWrap() && !label->text().isEmpty() && label->sizeHint().width() > label->width())
                faults << Describe(w) + " cuts " + label->text();
            // A button's size hint also covers its icon and margins, so this asks for more room
            // than the bare text needs.
            if (auto* button = qobject_cast<QAbstractButton*>(w);
                button && !button->text().isEmpty() && button->sizeHint().width() > button->width())
                faults << Describe(w) + " cuts " + button->text();
        }
        dialog.reject();
    };
    // The same check is registered under every dialog name before anything is triggered. Which
    // dialog came up is recorded in opened for the messages, not compared with the action.
    for (const char* name :
         {"dlgPageSetup", "dlgAlias", "dlgImport", "dlgExport", "dlgRect", "dlgCircle", "dlgVLine", "dlgHLine",
          "dlgText", "dlgImage", "dlgQRCode", "dlgBarcode", "dlgPreview", "dlgAbout", "dlgBarcodeType"})
        m_fx->on(QLatin1String(name), check);

    if (action == QLatin1String("btnBCType")) {
        // The type list belongs to a barcode on the page.
        m_fx->okOn(QStringLiteral("dlgBarcode"));
        m_form->findChild<QAction*>(QStringLiteral("actAddBarcode"))->trigger();
        // Makes sure the barcode was really added before its type button is pressed.
        QCOMPARE(m_form->items().size(), size_t(1));
        DesignerFixture::click(*m_form, "btnBCType");
    } else {
        auto* command = m_form->findChild<QAction*>(action);
        QVERIFY2(command, qPrintable(action));
        command->trigger();
    }
    // Without this, a command that opens nothing would leave faults empty and pass.
    QVERIFY2(!opened.isEmpty(), qPrintable(action + " opened no dialog"));
    QVERIFY2(faults.isEmpty(), qPrintable(opened + ": " + faults.join(QStringLiteral("; "))));
}

void TestWindowLayout::everyToolActionReachable_data()
{
    QTest::addColumn<QSize>("size");
    for (const QSize size : {QSize(1000, 700), QSize(1024, 768), QSize(1280, 800), QSize(1920, 1080)})
        QTest::addRow("%dx%d", size.width(), size.height()) << size;
}

void TestWindowLayout::everyToolActionReachable()
{
    QFETCH(QSize, size);
    resizeTo(size);
    auto* bar = m_form->findChild<QToolBar*>("tbMain");
    QVERIFY(bar);
    QList<QAction*> actions;
    for (QAction* a : bar->actions())
        if (!a->isSeparator())
            actions << a;
    QVERIFY(actions.size() >= 14);
    const QRect window = GlobalRect(m_form.get());
    // An action that does not fit keeps its button, but the tool bar hides it, so both visibility
    // and position are checked.
    const auto onBar = [&](QAction* a) {
        QWidget* button = bar->widgetForAction(a);
        return button && button->isVisible() && window.contains(GlobalRect(button));
    };
    QList<QAction*> hidden;
    for (QAction* a : actions) {
        // Required of every action, whether it fits on the bar or not.
        QVERIFY2(!a->toolTip().isEmpty() && !a->icon().isNull(), qPrintable(a->objectName()));
        if (!onBar(a))
            hidden << a;
    }
    if (hidden.isEmpty())
        return;
    // The rest behind the bar's extension button, which shows them when pressed.
    QToolButton* extension = nullptr;
    // The extension button is a direct child of the bar like the others, but its default action is
    // none of the bar's own, which tells it apart.
    for (QToolButton* b : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        if (!bar->actions().contains(b->defaultAction()) && b->isVisible())
            extension = b;
    QVERIFY2(extension, qPrintable(QStringLiteral("%1 actions hidden, no extension").arg(hidden.size())));
    QVERIFY(window.contains(GlobalRect(extension)));
    extension->click();
    // The bar may unfold over several event loop passes, so each button is polled until it shows.
    for (QAction* a : hidden)
        QTRY_VERIFY2(bar->widgetForAction(a)->isVisible(), qPrintable(a->objectName()));
}

QTEST_MAIN(TestWindowLayout)
#include "tst_window_layout.moc"
