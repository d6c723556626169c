// The designer in each of its seven languages: captions, tool tips, menus, pages, dialogs and
// messages switch at once from the menu and back exactly; the choice is remembered; the locale
// decides first; every translation keeps the placeholders, accelerators and marks its text needs.
#include "format/BuildInfo.h"
#include "tests/designer/DesignerFixture.h"

#include "designer/gui/Languages.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {
// Both the window title and the message box title end in the build's version, so the expected
// strings are put together with it. A new version number then needs no edit in the rows below.
const QString kVersion = QLatin1String(kQvPrintVersion);
}   // namespace

namespace {

// Finds a field's caption through the label's buddy link, so the labels themselves need no object
// names. When no label points at the field, the returned text names it, and the comparison in
// switchAtRunTime() then fails with that name in its output.
QString CaptionOf(QWidget& root, const char* field)
{
    // Labels without a buddy return null from buddy(), hence the test before objectName() is read.
    // The first label that matches wins.
    for (QLabel* label : root.findChildren<QLabel*>())
        if (label->buddy() && label->buddy()->objectName() == QLatin1String(field))
            return label->text();
    return QStringLiteral("<no caption for %1>").arg(QLatin1String(field));
}

// The letter after a single "&", lower case; none when the caption has no accelerator.
QChar Accelerator(const QString& caption)
{
    // The bound leaves out the last character, so a "&" at the very end marks nothing and
    // caption[i + 1] stays in range. For "文件(&F)" the loop stops at the "&" and returns 'f'.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1].toLower();
        // Steps over the second "&" of the pair. Otherwise "A && &B" would be read again at that
        // second "&" and give the space after it as the accelerator, instead of 'b'.
        ++i;   // "&&" shows a plain "&"
    }
    // A null QChar, which the callers test with isNull().
    return {};
}

// What a translation must carry over from its text: placeholders, HTML tags, line breaks, the
// leading spaces of a mark written after a caption, the ellipsis of a caption that opens a dialog.
QStringList Marks(const QString& text)
{
    // The single character "…" and three dots are captured as different marks, so a translation
    // may not swap one for the other. Tags match only in lower case and without attributes, and "^
    // +" matches only at the start of the whole text, not after a line break.
    static const QRegularExpression kMark(QStringLiteral("%\\d|</?[a-z]+>|\n|…|\\.\\.\\.|^ +"));
    QStringList marks;
    for (auto it = kMark.globalMatch(text); it.hasNext();)
        marks << it.next().captured();
    // Sorting lets a translation put its placeholders in another order: "%1 of %2" and "%2: %1"
    // both give "%1", "%2". Repeats stay in the list, so a placeholder that is dropped or doubled
    // still shows up as a difference.
    marks.sort();
    return marks;
}

// Keeps the order of Languages::all(). menuListsEveryLanguage() relies on that, as it compares
// this list with the menu entry by entry.
QStringList AllLanguageCodes()
{
    QStringList codes;
    for (const Language language : Languages::all())
        codes << Languages::code(language);
    return codes;
}

}   // namespace

// Each test runs against a new TForm1 that starts in Simplified Chinese with empty settings.
// init() builds that state and cleanup() takes it down, once for each data row. Most tests then
// change language with choose(), which goes through the menu action as a user would, and read the
// widgets by object name, since those names stay the same in each language. The slots ending in
// _data supply the rows for the slot of the same name.
class TestWindowLanguages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void switchAtRunTime_data();
    void switchAtRunTime();
    void switchBackIsExact_data();
    void switchBackIsExact();
    void menuListsEveryLanguage();
    void acceleratorsUniqueInEachMenu_data();
    void acceleratorsUniqueInEachMenu();
    void translationsKeepTheirMarks_data();
    void translationsKeepTheirMarks();
    void fileNamesKeptAsTheyAre();
    void dialogsAndMessageBoxes_data();
    void dialogsAndMessageBoxes();
    void localeDecidesFirst_data();
    void localeDecidesFirst();

private:
    void choose(Language language);

    // Declared before m_form, so that the form is destroyed first even when cleanup() has not run.
    std::unique_ptr<DesignerFixture> m_fx;
    std::unique_ptr<TForm1> m_form;
};

// Runs once, before the first init(). These names decide which store a default QSettings opens, so
// they must be set before init() clears it; the clearing then hits the test's own store and not
// another application's.
void TestWindowLanguages::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("QvPrintTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_window_languages"));
}

void TestWindowLanguages::init()
{
    // A choice kept by the row before would otherwise still be there, since choosing a language
    // writes it to the settings.
    QSettings().clear();
    // Set before the form is built, so that its captions start in Simplified Chinese.
    // switchBackIsExact() takes its reference captions from this first state, without choosing a
    // language.
    Languages::setCurrent(Language::ChineseSimplified);
    m_fx = std::make_unique<DesignerFixture>();
    m_form = std::make_unique<TForm1>();
    m_form->resize(1024, 768);
    m_form->show();
    // A failure here makes Qt Test leave out the test body for this row, so no test works on a
    // form that never appeared.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

// The form goes before the fixture it was built under, the reverse of init(). The current language
// belongs to the process and not to the form, so it is put back here for whatever runs next.
void TestWindowLanguages::cleanup()
{
    m_form.reset();
    m_fx.reset();
    Languages::setCurrent(Language::ChineseSimplified);
}

// The action is looked up by its code, for example "actLanguage_zh_TW" for Traditional Chinese, so
// renaming these actions breaks nearly all the tests here. A failed QVERIFY marks the test as
// failed but by default returns only from choose(); the calling test goes on with its next line.
void TestWindowLanguages::choose(Language language)
{
    auto* action = m_form->findChild<QAction*>(QStringLiteral("actLanguage_") + Languages::code(language));
    QVERIFY(action);
    action->trigger();
    QVERIFY(action->isChecked());
}

void TestWindowLanguages::switchAtRunTime_data()
{
    // The enum travels as an int and is cast back to Language in the test body.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("code");
    // title, tool button, its tip, menu, tab, field, list entry, panel, a page-view action
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("English") << int(Language::English) << "en"
                             << QStringList{QString("QvPrint Designer ") + kVersion,
                                            "Add Rectangle",
                                            "Add a rectangle",
                                            "&File",
                                            "Barcode",
                                            "Left (mm)",
                                            "1 - Centre",
                                            "Move all items",
                                            "&Preview as Printed…"};
    // This row has "二维码左边距(mm)" where the English one has just "Left (mm)", a caption other fields
    // share. The Chinese text tells apart what the English does not, so a switch cannot find its
    // way back from the English words alone.
    QTest::newRow("Simplified Chinese") << int(Language::ChineseSimplified) << "zh_CN"
                                        << QStringList{QString::fromUtf8("QvPrint 排版软件 ") + kVersion,
                                                       QString::fromUtf8("添加矩形标签"),
                                                       QString::fromUtf8("添加矩形"),
                                                       QString::fromUtf8("文件(&F)"),
                                                       QString::fromUtf8("条码标签"),
                                                       QString::fromUtf8("二维码左边距(mm)"),
                                                       QString::fromUtf8("1 - 居中"),
                                                       QString::fromUtf8("整体移动所有标签"),
                                                       QString::fromUtf8("按打印效果预览(&P)…")};
    QTest::newRow("Traditional Chinese") << int(Language::ChineseTraditional) << "zh_TW"
                                         << QStringList{QString("QvPrint 排版軟體 ") + kVersion,
                                                        "新增矩形標籤",
                                                        "新增矩形",
                                                        "檔案(&F)",
                                                        "條碼標籤",
                                                        "QR 碼左邊距(mm)",
                                                        "1 - 置中",
                                                        "整體移動所有標籤",
                                                        "依列印效果預覽(&P)…"};
    QTest::newRow("Russian") << int(Language::Russian) << "ru"
                             << QStringList{QString("Дизайнер QvPrint ") + kVersion,
                                            "Прямоугольник",
                                            "Добавить прямоугольник",
                                            "&Файл",
                                            "Штрихкод",
                                            "Слева (мм)",
                                            "1 - По центру",
                                            "Сдвиг всех элементов",
                                            "&Просмотр печати…"};
    QTest::newRow("Japanese") << int(Language::Japanese) << "ja"
                              << QStringList{QString("QvPrint デザイナー ") + kVersion,
                                             "四角形",
                                             "四角形を追加",
                                             "ファイル(&F)",
                                             "バーコード",
                                             "左端 (mm)",
                                             "1 - 中央揃え",
                                             "すべてのアイテムを移動",
                                             "印刷イメージでプレビュー(&P)…"};
    // The one row that starts from Simplified Chinese; the others pass through German first, which
    // here would leave nothing to change.
    QTest::newRow("German") << int(Language::German) << "de"
                            << QStringList{QString("QvPrint-Designer ") + kVersion,
                                           "Rechteck",
                                           "Ein Rechteck hinzufügen",
                                           "&Datei",
                                           "Barcode",
                                           "Links (mm)",
                                           "1 - Zentriert",
                                           "Alle Elemente verschieben",
                                           "&Druckvorschau…"};
    QTest::newRow("French") << int(Language::French) << "fr"
                            << QStringList{QString("Concepteur QvPrint ") + kVersion,
                                           "Rectangle",
                                           "Ajouter un rectangle",
                                           "&Fichier",
                                           "Code-barres",
                                           "Gauche (mm)",
                                           "1 - Centré",
                                           "Déplacer tous les éléments",
                                           "A&perçu avant impression…"};
}

// The step through another language matters most for the Simplified Chinese row: the form already
// starts in that language, so choosing it alone would pass even if switching did nothing.
void TestWindowLanguages::switchAtRunTime()
{
    QFETCH(int, language);
    QFETCH(QString, code);
    QFETCH(QStringList, expected);
    // From another language, so that every caption has to change.
    choose(Language(language) == Language::German ? Language::ChineseSimplified : Language::German);
    choose(Language(language));

    // Only object names are used to find the widgets, as their captions are what is being tested.
    auto* tabs = m_form->findChild<QTabWidget*>("PageControl1");
    auto* rect = m_form->findChild<QToolButton*>("btnAddRect");
    // The order must match the "expected" column entry for entry. The tab is found through its
    // page, so moving tabs about does not disturb the test; the list entry is taken by position,
    // the second one in cboTextAlign.
    const QStringList shown{
        m_form->windowTitle(),
        rect->text(),
        rect->toolTip(),
        m_form->findChild<QMenu*>("mnuFile")->title(),
        tabs->tabText(tabs->indexOf(m_form->findChild<QWidget*>("tsBarcode"))),
        CaptionOf(*m_form, "edtQRLeft"),
        m_form->findChild<QComboBox*>("cboTextAlign")->itemText(1),
        m_form->findChild<QLabel*>("lblNudge")->text(),
        m_form->findChild<QAction*>("actPreview")->text(),
    };
    QCOMPARE(shown, expected);
    // Two languages were chosen in turn, so this also shows that the later choice replaced the
    // earlier one in the settings.
    QCOMPARE(QSettings().value(Languages::settingsKey()).toString(), code);
}

void TestWindowLanguages::switchBackIsExact_data()
{
    QTest::addColumn<int>("language");
    // Simplified Chinese gets no row, as it is the state each row starts from and returns to.
    for (const Language language : Languages::all())
        if (language != Language::ChineseSimplified)
            QTest::newRow(qPrintable(Languages::code(language))) << int(language);
}

// The German row, for example, goes Chinese, German, English, German, Chinese. Both returns must
// give the same lists as before, and the two checks for a difference make sure that the switches
// in between did change something.
void TestWindowLanguages::switchBackIsExact()
{
    QFETCH(int, language);
    // Captions that share their words (several "Left (mm)") come back as each was, also after a
    // detour through another language.
    auto captions = [this] {
        // The texts are compared by position, so the widgets must be the same ones in the same
        // order at each call. A switch that adds, removes or recreates labels, actions or list
        // entries can fail this test even when the words are right.
        QStringList all;
        for (QLabel* label : m_form->findChildren<QLabel*>())
            all << label->text();
        // Qt derives an action's icon text and tool tip from its text unless they were set on
        // their own. Listing all three catches one that keeps the words of the language before.
        for (QAction* action : m_form->findChildren<QAction*>())
            all << action->text() + u'|' + action->iconText() + u'|' + action->toolTip();
        auto* tabs = m_form->findChild<QTabWidget*>("PageControl1");
        for (int i = 0; i < tabs->count(); ++i)
            all << tabs->tabText(i);
        for (QComboBox* list : m_form->findChildren<QComboBox*>())
            for (int i = 0; i < list->count(); ++i)
                all << list->itemText(i);
        return all;
    };
    const QStringList chinese = captions();
    choose(Language(language));
    const QStringList chosen = captions();
    QVERIFY(chosen != chinese);
    // English cannot be its own detour, so its row goes through French; the other rows go through
    // English.
    choose(Language(language) == Language::English ? Language::French : Language::English);
    QVERIFY(captions() != chosen);
    choose(Language(language));
    QCOMPARE(captions(), chosen);
    choose(Language::ChineseSimplified);
    QCOMPARE(captions(), chinese);
}

void TestWindowLanguages::menuListsEveryLanguage()
{
    // Each by its own name, whatever the current language, and checked when current.
    const QStringList names{"简体中文", "繁體中文", "English", "Русский", "日本語", "Deutsch", "Français"};
    // One form goes through the three in turn, so the names must hold and the check mark must move
    // on with each switch, not just be right at the start.
    for (const Language current : {Language::ChineseSimplified, Language::Russian, Language::French}) {
        choose(current);
        QStringList shown, objectNames, checked;
        // actions() gives the entries in menu order, so their order is tested along with their
        // names. A separator or an extra entry in this menu would fail the comparison.
        for (QAction* action : m_form->findChild<QMenu*>("mnuLanguage")->actions()) {
            shown << action->text();
            // Cuts the 12 characters of the prefix: "actLanguage_zh_TW" leaves "zh_TW".
            objectNames << action->objectName().mid(int(qstrlen("actLanguage_")));
            if (action->isChecked())
                checked << action->objectName();
        }
        QCOMPARE(shown, names);
        QCOMPARE(objectNames, AllLanguageCodes());
        // A list of exactly one name, so a second entry left checked fails as much as a missing
        // check mark.
        QCOMPARE(checked, QStringList{QStringLiteral("actLanguage_") + Languages::code(current)});
    }
}

void TestWindowLanguages::acceleratorsUniqueInEachMenu_data()
{
    QTest::addColumn<int>("language");
    // Today's Chinese and English captions are kept as they are ("Save &As…" and "Printer &Alias…"
    // share their letter); the languages added since choose their letters free of clashes.
    for (const Language language :
         {Language::ChineseTraditional, Language::Russian, Language::Japanese, Language::German, Language::French})
        QTest::newRow(qPrintable(Languages::code(language))) << int(language);
}

void TestWindowLanguages::acceleratorsUniqueInEachMenu()
{
    QFETCH(int, language);
    choose(Language(language));
    // The titles in the menu bar share one set of letters just as the entries of a menu do, so the
    // bar is the first group. The search below is recursive and brings in the submenus too.
    QList<QList<QAction*>> menus{m_form->menuBar()->actions()};
    for (QMenu* menu : m_form->findChildren<QMenu*>())
        if (menu->objectName() != QLatin1String("mnuRecent"))   // file names, no captions
            menus << menu->actions();
    for (const QList<QAction*>& actions : menus) {
        // Starts empty for each group: the same letter may be used again in another menu. The
        // caption is kept as the value so that a clash can name both sides.
        QHash<QChar, QString> taken;
        for (QAction* action : actions) {
            // Separators have no caption to check, and the language entries show plain names such
            // as "Deutsch", which carry no accelerator and are the same in each language.
            if (action->isSeparator() || action->objectName().startsWith(QLatin1String("actLanguage_")))
                continue;
            // Already lower case, so "&P" and "&p" count as the same letter. An entry with no
            // accelerator at all fails as well.
            const QChar letter = Accelerator(action->text());
            QVERIFY2(!letter.isNull(), qPrintable(action->text()));
            QVERIFY2(!taken.contains(letter), qPrintable(taken.value(letter) + " and " + action->text()));
            taken.insert(letter, action->text());
        }
    }
}

void TestWindowLanguages::translationsKeepTheirMarks_data()
{
    QTest::addColumn<int>("language");
    // Simplified Chinese has a row too. Its marks are compared with themselves, but the lookups
    // further down still have to return the Chinese text for both the Chinese and the English
    // wording.
    for (const Language language : Languages::all())
        QTest::newRow(qPrintable(Languages::code(language))) << int(language);
}

// Works on the text table directly; Simplified Chinese is the reference that each translation is
// measured against.
void TestWindowLanguages::translationsKeepTheirMarks()
{
    QFETCH(int, language);
    const auto to = Language(language);
    // Keeps the loops below from passing because the table is empty or cut short. It is a lower
    // limit, so adding texts needs no change here.
    QVERIFY(Languages::textCount() > 200);
    // Counts how many rows use each English text. One that stands in several rows does not say
    // which row is meant, so its lookup is left out at the end of the loop.
    QHash<QString, int> englishUses;
    for (int row = 0; row < Languages::textCount(); ++row)
        ++englishUses[Languages::text(row, Language::English)];
    // tx() takes no language and answers in the current one, so this must come before the loop.
    // cleanup() sets it back.
    Languages::setCurrent(to);
    for (int row = 0; row < Languages::textCount(); ++row) {
        const QString chinese = Languages::text(row, Language::ChineseSimplified);
        const QString english = Languages::text(row, Language::English);
        const QString translated = Languages::text(row, to);
        // The message gives the Chinese text, as the translation itself would print as nothing.
        QVERIFY2(!translated.trimmed().isEmpty(), qPrintable(chinese));
        QCOMPARE(Marks(translated), Marks(chinese));
        // Only the presence of an accelerator must agree, not its letter: "预览(&P)" may become
        // "A&perçu" or "&Druckvorschau".
        QCOMPARE(Accelerator(translated).isNull(), Accelerator(chinese).isNull());
        // What the code writes finds its own row, though another language may use the same words.
        QCOMPARE(Languages::tx(chinese), translated);
        // Only an English text used by a single row has one right answer.
        if (englishUses.value(english) == 1)
            QCOMPARE(Languages::tx(english), translated);
    }
}

void TestWindowLanguages::fileNamesKeptAsTheyAre()
{
    // A file named like a caption is still that file in the recent files.
    QTemporaryDir dir;
    // The name has no extension, so the entry in the recent files reads exactly like the caption
    // and a lookup by text would find a translation for it.
    const QString path = dir.filePath(QString::fromUtf8("关于"));
    // Answers with the fixed path whatever the flag says, so saving needs no file dialog. The path
    // is captured by value because the form keeps the function beyond this line.
    m_form->setPathAsker([path](bool) { return path; });
    QVERIFY(m_form->SaveDesign(true));
    choose(Language::English);
    // Read after the switch to English, since it is the switch that could replace the entry's
    // text.
    const QList<QAction*> recent = m_form->findChild<QMenu*>("mnuRecent")->actions();
    QVERIFY(!recent.isEmpty());
    QCOMPARE(recent.first()->text(), QString::fromUtf8("关于"));
    // The menu's own title is a caption and does change, unlike the entries in it.
    QCOMPARE(m_form->findChild<QMenu*>("mnuRecent")->title(), QStringLiteral("Open &Recent"));
}

void TestWindowLanguages::dialogsAndMessageBoxes_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("dialogTitle");
    QTest::addColumn<QString>("okCaption");
    QTest::addColumn<QString>("boxTitle");
    QTest::addColumn<QString>("question");
    // The whole message for an import that takes one line and skips one, so both counts are 1 and
    // the skipped line is quoted below them.
    QTest::addColumn<QString>("importSummary");
    // The item name "Rectangle1" is the same in all the rows: only the sentence around it is
    // translated.
    QTest::newRow("English") << int(Language::English) << "Add Rectangle"
                             << "OK" << QString("QvPrint Designer ") + kVersion << "Delete the item [Rectangle1]?"
                             << "Import done. Items added: 1. Lines skipped: 1.\nWhat|1";
    QTest::newRow("Simplified Chinese") << int(Language::ChineseSimplified) << QString::fromUtf8("添加矩形标签")
                                        << QString::fromUtf8("确定")
                                        << QString::fromUtf8("QvPrint 排版软件 ") + kVersion
                                        << QString::fromUtf8("是否确定要删除标签[Rectangle1]？")
                                        << QString::fromUtf8("导入完成：成功 1 个标签，跳过 1 行。\nWhat|1");
    QTest::newRow("Traditional Chinese") << int(Language::ChineseTraditional) << "新增矩形標籤"
                                         << "確定" << QString("QvPrint 排版軟體 ") + kVersion
                                         << "是否確定要刪除標籤[Rectangle1]？"
                                         << "匯入完成：成功 1 個標籤，略過 1 行。\nWhat|1";
    // "ОК" is written in Cyrillic letters here. Typed again in Latin letters it looks the same but
    // no longer compares equal.
    QTest::newRow("Russian") << int(Language::Russian) << "Прямоугольник"
                             << "ОК" << QString("Дизайнер QvPrint ") + kVersion << "Удалить элемент [Rectangle1]?"
                             << "Импорт завершён. Добавлено элементов: 1. Пропущено строк: 1.\nWhat|1";
    QTest::newRow("Japanese") << int(Language::Japanese) << "四角形"
                              << "OK" << QString("QvPrint デザイナー ") + kVersion
                              << "アイテム[Rectangle1]を削除しますか？"
                              << "インポートが完了しました。追加したアイテム：1、スキップした行：1。\nWhat|1";
    QTest::newRow("German") << int(Language::German) << "Rechteck"
                            << "OK" << QString("QvPrint-Designer ") + kVersion << "Element [Rectangle1] löschen?"
                            << "Import abgeschlossen. Hinzugefügte Elemente: 1. Übersprungene Zeilen: 1.\nWhat|1";
    QTest::newRow("French") << int(Language::French) << "Rectangle"
                            << "OK" << QString("Concepteur QvPrint ") + kVersion << "Supprimer l'élément [Rectangle1] ?"
                            << "Import terminé. Éléments ajoutés : 1. Lignes ignorées : 1.\nWhat|1";
}

// Goes through one dialog, one question and one import in the chosen language. The steps build on
// each other: the rectangle added first is the item the question asks about.
void TestWindowLanguages::dialogsAndMessageBoxes()
{
    QFETCH(int, language);
    QFETCH(QString, dialogTitle);
    QFETCH(QString, okCaption);
    QFETCH(QString, boxTitle);
    QFETCH(QString, question);
    QFETCH(QString, importSummary);
    choose(Language(language));
    QString seenTitle, seenOk;
    // The handler must be registered before the click, because the dialog opens and closes within
    // it. The texts are copied out to be compared afterwards, when the dialog is no longer needed.
    m_fx->okOn(QStringLiteral("dlgRect"), [&](QDialog& d) {
        seenTitle = d.windowTitle();
        seenOk = d.findChild<QAbstractButton*>("btnOK")->text();
    });
    DesignerFixture::click(*m_form, "btnAddRect");
    // Shows that the dialog did open and was accepted; the title and the button caption were read
    // on the way.
    QCOMPARE(m_form->items().size(), size_t(1));
    QCOMPARE(seenTitle, dialogTitle);
    QCOMPARE(seenOk, okCaption);

    // Cancel leaves the rectangle in place, which the item count after the question confirms. Set
    // before the click, as the box is answered while the click runs.
    m_fx->answer = QMessageBox::Cancel;
    DesignerFixture::click(*m_form, "btnDelete");
    // Checked before first() is used, which needs a list that is not empty. It also shows that the
    // question was asked just once.
    QCOMPARE(m_fx->boxes.size(), 1);
    QCOMPARE(m_fx->boxes.first().title, boxTitle);
    QCOMPARE(m_fx->boxes.first().text, question);
    QCOMPARE(m_form->items().size(), size_t(1));

    // The import summary is formatted after it is translated.
    m_fx->boxes.clear();
    // This handler presses the dialog's own button itself, after filling in the text. The first
    // line is a rectangle the import accepts; "What|1" is not accepted and has to come back in the
    // summary.
    m_fx->on(QStringLiteral("dlgImport"), [](QDialog& d) {
        d.findChild<QPlainTextEdit*>("memoImport")
            ->setPlainText(QStringLiteral("Rectangle|1|1|2|2|FFFFFF|1|000000\nWhat|1"));
        DesignerFixture::click(d, "btnConfirm");
    });
    DesignerFixture::click(*m_form, "btnImport");
    // Counts from zero again, as the deletion question was cleared before the import.
    QCOMPARE(m_fx->boxes.size(), 1);
    QCOMPARE(m_fx->boxes.first().text, importSummary);
}

// The rows cover Chinese by territory (zh_HK is Traditional, zh_SG Simplified), a script that
// outweighs the territory (zh_Hans_HK is Simplified, zh_Hant_US Traditional), languages whose
// territory makes no difference (de_CH, fr_CA, ru_UA), and locales with no translation of their
// own, such as es_ES, ko_KR and C, which get English.
void TestWindowLanguages::localeDecidesFirst_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("code");   // as the settings keep it
    QTest::newRow("zh_CN") << "zh_CN" << int(Language::ChineseSimplified) << "zh_CN";
    QTest::newRow("zh_SG") << "zh_SG" << int(Language::ChineseSimplified) << "zh_CN";
    QTest::newRow("zh_TW") << "zh_TW" << int(Language::ChineseTraditional) << "zh_TW";
    QTest::newRow("zh_HK") << "zh_HK" << int(Language::ChineseTraditional) << "zh_TW";
    QTest::newRow("zh_MO") << "zh_MO" << int(Language::ChineseTraditional) << "zh_TW";
    QTest::newRow("zh_Hant_US") << "zh_Hant_US" << int(Language::ChineseTraditional) << "zh_TW";
    QTest::newRow("zh_Hans_HK") << "zh_Hans_HK" << int(Language::ChineseSimplified) << "zh_CN";
    QTest::newRow("ru_RU") << "ru_RU" << int(Language::Russian) << "ru";
    QTest::newRow("ru_UA") << "ru_UA" << int(Language::Russian) << "ru";
    QTest::newRow("ja_JP") << "ja_JP" << int(Language::Japanese) << "ja";
    QTest::newRow("de_DE") << "de_DE" << int(Language::German) << "de";
    QTest::newRow("de_CH") << "de_CH" << int(Language::German) << "de";
    QTest::newRow("fr_FR") << "fr_FR" << int(Language::French) << "fr";
    QTest::newRow("fr_CA") << "fr_CA" << int(Language::French) << "fr";
    QTest::newRow("en_US") << "en_US" << int(Language::English) << "en";
    QTest::newRow("es_ES") << "es_ES" << int(Language::English) << "en";
    QTest::newRow("ko_KR") << "ko_KR" << int(Language::English) << "en";
    QTest::newRow("C") << "C" << int(Language::English) << "en";
    QTest::newRow("C.UTF-8") << "C.UTF-8" << int(Language::English) << "en";
    QTest::newRow("POSIX") << "POSIX" << int(Language::English) << "en";
}

// The locale is passed in and no system setting is read here, so the result does not depend on the
// machine the test runs on.
void TestWindowLanguages::localeDecidesFirst()
{
    QFETCH(QString, locale);
    QFETCH(int, language);
    QFETCH(QString, code);
    QCOMPARE(int(Languages::forLocale(QLocale(locale))), language);
    // What the settings keep reads back; anything else is no choice.
    QCOMPARE(Languages::code(Language(language)), code);
    QCOMPARE(Languages::fromCode(code), std::optional(Language(language)));
    QVERIFY(!Languages::fromCode(QStringLiteral("xx")));
    // A code must match as a whole: "zh" alone does not say which of the two Chinese languages is
    // meant.
    QVERIFY(!Languages::fromCode(QStringLiteral("zh")));
    // At the first start no setting is kept: the locale decides. A kept setting wins over it;
    // one the designer does not know is none.
    QCOMPARE(int(Languages::atStart(QString(), QLocale(locale))), language);
    // An unknown code gives the same answer as the empty string just before: the locale's
    // language.
    QCOMPARE(int(Languages::atStart(QStringLiteral("xx"), QLocale(locale))), language);
    // Chosen to differ from what the locale gives, Japanese for the German rows and German for the
    // rest. When atStart() returns it, it can only have come from the kept code.
    const Language other = Language(language) == Language::German ? Language::Japanese : Language::German;
    QCOMPARE(Languages::atStart(Languages::code(other), QLocale(locale)), other);
}

// Supplies main() with the application object the widgets need. The include after it is there
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestWindowLanguages)
#include "tst_window_languages.moc"
