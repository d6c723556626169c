// The service's windows in each of the seven languages: every caption shows whole inside its
// window, and none is left in another language.
#include "service/core/TKqLanguage.h"
#include "service/gui/TfrmAbout.h"
#include "service/gui/TfrmDevices.h"
#include "service/gui/TfrmMain.h"
#include "service/gui/TfrmOption.h"
#include "service/gui/TfrmPrinterOutput.h"
#include "service/gui/TfrmSelectPrinter.h"
#include "tests/gui/GuiTestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// Language number n, as config.ini stores it, has its code at index n - 1: 3 is en, 6 is de. The
// order has to follow the program's numbering, since the codes name the test rows and the tags of
// the faults.
const char* const kCodes[] = {"zh_CN", "zh_TW", "en", "ru", "ja", "de", "fr"};

// A child's own position is relative to its parent, so nested controls can be compared with the
// window only in screen coordinates.
QRect GlobalRect(const QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

QString Describe(const QWidget* w)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(w->metaObject()->className()), w->objectName());
}

// Faults of one shown window: a control outside the window, or a caption wider than its control.
QStringList LayoutFaults(QWidget* window)
{
    QStringList faults;
    const QRect inside = GlobalRect(window);
    const auto cut = [&](const QWidget* w, const QString& text) { faults << Describe(w) + " cuts \"" + text + '"'; };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // findChildren() goes all the way down and also returns the controls of dialogs owned by
        // this window. Those are measured when their own window is visited, and hidden rows take
        // no space to judge.
        if (!w->isVisible() || w->window() != window)
            continue;
        // Only widgets that carry a caption are judged; plain containers and the inner parts of
        // scroll areas are passed over.
        const bool control = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                             qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QGroupBox*>(w);
        if (!control)
            continue;
        if (!inside.contains(GlobalRect(w)))
            faults << Describe(w) + " outside the window";
        // The size hint is the width the whole text asks for. A wrapping label is left out because
        // it may be narrower than its text and go on in the next line.
        if (auto* label = qobject_cast<QLabel*>(w);
            label && !label->wordWrap() && !label->text().isEmpty() && label->sizeHint().width() > label->width())
            cut(w, label->text());
        // A button's hint includes its icon and padding, so this catches more than the bare text
        // width would.
        if (auto* button = qobject_cast<QAbstractButton*>(w);
            button && !button->text().isEmpty() && button->sizeHint().width() > button->width())
            cut(w, button->text());
        // The hint allows for the entries of the list and not just the current one, so the text
        // named in the fault may differ from the one that is too wide.
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->sizeHint().width() > combo->width())
            cut(w, combo->currentText());
        // A line edit's size hint does not follow its placeholder, so the text is measured with
        // the font. 8 pixels are set aside for the edges: a field 200 wide holds a text of up to
        // 192.
        if (auto* edit = qobject_cast<QLineEdit*>(w);
            edit && !edit->placeholderText().isEmpty() &&
            edit->fontMetrics().horizontalAdvance(edit->placeholderText()) > edit->width() - 8)
            cut(w, edit->placeholderText());
        // The title gets 16 pixels of allowance, so one 100 wide needs a box of at least 116.
        if (auto* group = qobject_cast<QGroupBox*>(w);
            group && group->fontMetrics().horizontalAdvance(group->title()) + 16 > group->width())
            cut(w, group->title());
    }
    // Dialogs have neither menu bar nor status bar to check, and the cast gives null for them.
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        // Every menu of the bar on one line.
        if (main->menuBar()->sizeHint().width() > main->width())
            faults << QStringLiteral("menu bar wider than the window");
        // Finds the visible panel that starts furthest right; if that one ends inside the bar, the
        // last panel is not cut off.
        QWidget* last = nullptr;
        for (QWidget* w : main->statusBar()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible() && (!last || w->x() > last->x()))
                last = w;
        if (last && GlobalRect(last).right() > GlobalRect(main->statusBar()).right())
            faults << Describe(last) + " beyond the status bar";
    }
    return faults;
}

// Every text a person reads in a window, keyed by control and property.
void CollectTexts(QWidget* window, QMap<QString, QString>& texts)
{
    // Keys read window.control, with a suffix for a further property, such as frmMain.title or
    // frmMain.btnOption.tip.
    texts.insert(window->objectName() + QStringLiteral(".title"), window->windowTitle());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // A control without a name has no key that could be matched between languages. Hidden
        // controls are taken as well, unlike in the layout check, so rows of the other printer
        // kind count too.
        if (w->window() != window || w->objectName().isEmpty())
            continue;
        const QString key = window->objectName() + QLatin1Char('.') + w->objectName();
        if (auto* label = qobject_cast<QLabel*>(w))
            texts.insert(key, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts.insert(key, button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w))
            texts.insert(key, group->title());
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            texts.insert(key + QStringLiteral(".placeholder"), edit->placeholderText());
        // Each entry gets its own key by position, such as frmPrinterOutput.cmbCut.item0; the
        // entries of editable lists are left out.
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && !combo->isEditable())
            for (int i = 0; i < combo->count(); ++i)
                texts.insert(key + QStringLiteral(".item%1").arg(i), combo->itemText(i));
        if (!w->toolTip().isEmpty())
            texts.insert(key + QStringLiteral(".tip"), w->toolTip());
    }
    // Actions and menus are not found by the loop above under their own captions, so they are
    // collected separately.
    for (QAction* a : window->findChildren<QAction*>())
        if (!a->objectName().isEmpty())
            texts.insert(window->objectName() + QLatin1Char('.') + a->objectName(), a->text());
    for (QMenu* m : window->findChildren<QMenu*>())
        if (!m->objectName().isEmpty())
            texts.insert(window->objectName() + QLatin1Char('.') + m->objectName(), m->title());
    texts.remove(QString());
}

// Texts that are the same in every language: names, numbers, addresses, the words config.ini
// stores, each language's own name in the language menu.
bool LanguageNeutral(const QString& key, const QString& text)
{
    // Built once and kept, as it is asked for each text. The pattern is anchored at both ends:
    // frmPrinterOutput.cmbCut.item1 matches, frmPrinterOutput.btnOk does not. The item parts take
    // a single digit, so they cover the entries 0 to 9.
    static const QRegularExpression neutralKeys(
        QStringLiteral("^frmMain\\.(title|mmi(ChineseSimplified|ChineseTraditional|English|Russian|Japanese|German|"
                       "French)|memLogs.*)$|"
                       "^frmMain\\.ssbStatusPanel2$|"   // the clock; its caption is checked below
                       "^frmAbout\\.(lblSoftware|lblPlatform|lblVersion|lblWebsite|imgIcon)$|"
                       "^frmOption\\.(edtServerPort|edtOrigin)$|^frmSelectPrinter\\.(edtAlias|drpPrinters\\.item\\d)$|"
                       "^frmPrinterOutput\\.(cmbLanguage|cmbCut|cmbMedia|cmbAfter|cmbRotate|cmbCompression)\\.item\\d$"));
    // Passes by key or by text: a caption made only of digits, blanks and the marks . : / - [ ],
    // such as 12:30, has nothing to translate.
    return text.isEmpty() || neutralKeys.match(key).hasMatch() ||
           QRegularExpression(QStringLiteral("^[\\d\\s.:/\\-\\[\\]]*$")).match(text).hasMatch();
}

bool HasCjk(const QString& text)
{
    // Kana, the common ideographs and the full-width forms. One such character is enough, so a
    // caption that mixes in Latin words still counts.
    static const QRegularExpression cjk(QStringLiteral("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff01}-\\x{ff60}]"));
    return cjk.match(text).hasMatch();
}
bool HasCyrillic(const QString& text)
{
    // The basic Cyrillic block; again a single character is enough.
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04ff}]"));
    return cyrillic.match(text).hasMatch();
}

// Runs check on the next modal dialog once it shows, then closes it.
void OnNextModal(std::function<void(QWidget*)> check)
{
    // A modal dialog keeps its caller waiting in an event loop of its own, where timers still
    // fire. The poll therefore has to be running before the dialog is opened.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, check] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // Stopped before check runs, because check handles events itself and a further tick would
        // enter it again for the same dialog.
        poll->stop();
        // The timer is still delivering its signal here, so it may not be deleted on the spot.
        poll->deleteLater();
        check(modal);
        // Ends the dialog's event loop, so that the call which opened it returns to the test.
        modal->close();
    });
    poll->start();
}

}   // namespace

class TestServiceWindowLayout : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_scratch = std::make_unique<TScratchConfig>(); }
    void cleanup()
    {
        // The window goes first, while the files it was working with still exist.
        m_window.reset();
        m_scratch.reset();
    }

    void captionsShowWhole_data();
    void captionsShowWhole();
    void noCaptionLeftInAnotherLanguage();

private:
    // Each window of the service in one language: the main window, then every dialog it opens.
    void visitWindows(int language, const std::function<void(QWidget*)>& visit);

    std::unique_ptr<TScratchConfig> m_scratch;
    // Declared after the scratch files, so it is also destroyed before them.
    std::unique_ptr<TfrmMain> m_window;
};

// Opens the windows one after another and hands each to visit while it is on screen. The callback
// has to take what it needs at once, as the dialogs are closed right after it.
void TestServiceWindowLayout::visitWindows(int language, const std::function<void(QWidget*)>& visit)
{
    // Written before the main window is built, so that the window starts in the wanted language.
    // The port and origins give the option dialog values to show.
    TScratchConfig::write(m_scratch->configFile(),
                          "[Main]\r\nLanguage=" + QByteArray::number(language) +
                              "\r\nServerPort=65000\r\n[Security]\r\nAllowedOrigins="
                              "https://pos.example.com\r\nDeniedOrigins=https://ads.example\r\n");
    TScratchConfig::write(m_scratch->printerFile(), "Counter=Kitchen\r\n");
    m_window = std::make_unique<TfrmMain>();
    m_window->createDialogs({QStringLiteral("Kitchen"), QStringLiteral("QvPrint PDF")});
    m_window->pmiShowMainFormClick();
    // Sizes and positions are measured later, so the window has to be really on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->tmrNowTimer();
    // Lets pending layout changes take effect before anything is measured.
    QApplication::processEvents();
    visit(m_window.get());

    // Sets up the poll and then triggers the action, which returns only when the dialog has been
    // closed. That is why the callback may hold references to seen, inside and visit.
    const auto viaModal = [&](const char* trigger, const std::function<void(QWidget*)>& inside = {}) {
        bool seen = false;
        OnNextModal([&](QWidget* modal) {
            if (!QTest::qWaitForWindowExposed(modal))
                qWarning("%s was not exposed", qPrintable(modal->objectName()));
            QApplication::processEvents();
            visit(modal);
            if (inside)
                inside(modal);
            seen = true;
        });
        // The name may belong to a menu action or to a tool button; the action is tried first.
        if (QAction* a = m_window->findChild<QAction*>(QLatin1String(trigger)))
            a->trigger();
        else
            m_window->findChild<QToolButton*>(QLatin1String(trigger))->click();
        // Without this a trigger that opens no modal dialog would pass unnoticed.
        QVERIFY2(seen, trigger);
    };
    viaModal("mmiAbout");
    // The devices window belongs to the option dialog and is opened without blocking, so it is
    // visited from inside, before the option dialog is closed.
    viaModal("mmiOption", [&](QWidget* options) {
        options->findChild<QPushButton*>(QStringLiteral("btnDevices"))->click();
        auto* devices = options->findChild<TfrmDevices*>();
        QVERIFY(devices);
        QVERIFY(QTest::qWaitForWindowExposed(devices));
        QApplication::processEvents();
        visit(devices);
        devices->close();
    });
    // The output dialog is reached through the alias dialog in the same way, and it is visited
    // twice, as its rows depend on the language chosen in it.
    viaModal("mmiPrinterRelevance", [&](QWidget* aliases) {
        aliases->findChild<QPushButton*>(QStringLiteral("btnPrinterOutput"))->click();
        auto* output = aliases->findChild<TfrmPrinterOutput*>();
        QVERIFY(output);
        QVERIFY(QTest::qWaitForWindowExposed(output));
        QApplication::processEvents();
        visit(output);
        // And with the rows of a label printer.
        auto* language = output->findChild<QComboBox*>(QStringLiteral("cmbLanguage"));
        // findText() gives -1 if there is no such entry, and the current index then becomes -1,
        // which the next check reports.
        language->setCurrentIndex(language->findText(QStringLiteral("zpl")));
        QVERIFY(language->currentIndex() >= 0);
        // The other set of rows needs another size; without this the captions would be measured in
        // a window still sized for the earlier rows.
        output->adjustSize();
        QApplication::processEvents();
        visit(output);
        output->close();
    });
}

void TestServiceWindowLayout::captionsShowWhole_data()
{
    QTest::addColumn<int>("language");
    // One row for each language number, named by its code, so a failure tells the language and a
    // single one can be run alone.
    for (int n = 1; n <= 7; ++n)
        QTest::newRow(kCodes[n - 1]) << n;
}

void TestServiceWindowLayout::captionsShowWhole()
{
    QFETCH(int, language);
    QStringList faults;
    int windows = 0;
    // Faults are gathered over all windows and reported together at the end, each with the name of
    // its window.
    visitWindows(language, [&](QWidget* window) {
        ++windows;
        for (const QString& fault : LayoutFaults(window))
            faults << window->objectName() + ": " + fault;
    });
    // Main, about, options, devices and aliases once each, and the output dialog twice. A window
    // added to visitWindows() changes this number.
    QCOMPARE(windows, 7);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
}

// Chinese and Japanese captions are written in their scripts, Russian in Cyrillic, and the
// German and French ones are not the English text; the English ones hold no other script.
void TestServiceWindowLayout::noCaptionLeftInAnotherLanguage()
{
    // Indexed by the language number itself, so entry 0 stays empty.
    QMap<QString, QString> byLanguage[8];
    for (int n = 1; n <= 7; ++n) {
        // The second visit of the output dialog writes to the same keys as the first, so its texts
        // replace the earlier ones.
        visitWindows(n, [&](QWidget* window) { CollectTexts(window, byLanguage[n]); });
        // visitWindows() builds its new window before the assignment would release the old one,
        // and rewrites the settings before that. Dropping the window here keeps two from existing
        // side by side.
        m_window.reset();
    }
    // The same words in English and German or French: their own words there too.
    const QSet<QString> sameAsEnglish{
        "de:frmMain.mmiSystem", "de:frmAbout.lblWebsiteLabel", "de:frmPrinterOutput.btnOk", "fr:frmPrinterOutput.btnOk",
        "fr:frmOption.title",   "fr:frmMain.mmiOption",        "fr:frmMain.btnOption.tip",
        "de:frmOption.lblLanPort"};
    QStringList faults;
    // English is the reference for the rest. The lower bound keeps the test from passing because
    // hardly any texts were collected.
    QVERIFY(byLanguage[3].size() > 60);
    for (int n = 1; n <= 7; ++n) {
        // The map keeps its keys sorted, so the lists can be compared directly. Equal keys also
        // mean that the lookup of the English text below finds an entry.
        QCOMPARE(byLanguage[n].keys(), byLanguage[3].keys());
        for (auto it = byLanguage[n].cbegin(); it != byLanguage[n].cend(); ++it) {
            const QString& key = it.key();
            // The clock's caption comes before the time.
            const QString text =
                key == QLatin1String("frmMain.ssbStatusPanel2") ? it.value().left(it.value().size() - 19) : it.value();
            // The clock's key counts as neutral because of its changing time, yet its caption has
            // to be translated, so it is let through to the checks. The text at hand is without
            // its last 19 characters, the time.
            if (LanguageNeutral(key, text) && key != QLatin1String("frmMain.ssbStatusPanel2"))
                continue;
            const QString code = QLatin1String(kCodes[n - 1]);
            // The form used in the list of exceptions, such as de:frmOption.lblLanPort.
            const QString tag = code + QLatin1Char(':') + key;
            // The Japanese OK buttons are excused, as they may carry Latin letters; in the two
            // Chinese languages they may not.
            if ((n == 1 || n == 2 || n == 5) && !HasCjk(text) && !(n == 5 && key.endsWith(QLatin1String("btnOk"))))
                faults << tag + " \"" + text + "\" is not in its language";
            if (n == 4 && !HasCyrillic(text))
                faults << tag + " \"" + text + "\" is not in its language";
            // English, German and French share the Latin script, so a single Cyrillic or East
            // Asian character gives a foreign text away.
            if ((n == 3 || n == 6 || n == 7) && (HasCjk(text) || HasCyrillic(text)))
                faults << tag + " \"" + text + "\" holds another script";
            // German and French cannot be told from English by script, so the text itself is
            // compared, apart from the listed words that are the same in both.
            if ((n == 6 || n == 7) && text == byLanguage[3].value(key) && !sameAsEnglish.contains(tag))
                faults << tag + " \"" + text + "\" is the English text";
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
}

QTEST_MAIN(TestServiceWindowLayout)
#include "tst_window_layout.moc"
