// The designer in each of its languages: captions, tool tips, menus, pages, dialogs and messages
// switch at once from the menu and back exactly; the choice is remembered; the locale decides first.
#include "tests/designer/DesignerFixture.h"

#include "designer/gui/Languages.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

QString CaptionOf(QWidget& root, const char* field)
{
    for (QLabel* label : root.findChildren<QLabel*>())
        if (label->buddy() && label->buddy()->objectName() == QLatin1String(field))
            return label->text();
    return QStringLiteral("<no caption for %1>").arg(QLatin1String(field));
}

}   // namespace

class TestWindowLanguages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void switchAtRunTime_data();
    void switchAtRunTime();
    void switchBackIsExact();
    void fileNamesKeptAsTheyAre();
    void dialogsAndMessageBoxes_data();
    void dialogsAndMessageBoxes();
    void localeDecidesFirst_data();
    void localeDecidesFirst();

private:
    void choose(Language language);

    std::unique_ptr<DesignerFixture> m_fx;
    std::unique_ptr<TForm1> m_form;
};

void TestWindowLanguages::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("QvPrintTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_window_languages"));
}

void TestWindowLanguages::init()
{
    QSettings().clear();
    Languages::setCurrent(Language::ChineseSimplified);
    m_fx = std::make_unique<DesignerFixture>();
    m_form = std::make_unique<TForm1>();
    m_form->resize(1024, 768);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestWindowLanguages::cleanup()
{
    m_form.reset();
    m_fx.reset();
    Languages::setCurrent(Language::ChineseSimplified);
}

void TestWindowLanguages::choose(Language language)
{
    auto* action = m_form->findChild<QAction*>(QStringLiteral("actLanguage_") + Languages::code(language));
    QVERIFY(action);
    action->trigger();
    QVERIFY(action->isChecked());
}

void TestWindowLanguages::switchAtRunTime_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("code");
    // title, tool button, its tip, menu, tab, field, list entry, panel, a page-view action
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("English") << int(Language::English) << "en"
                             << QStringList{"Quenvo Cloud Print Designer v1.0",
                                            "Add Rectangle",
                                            "Add a rectangle",
                                            "&File",
                                            "Barcode",
                                            "Left (mm)",
                                            "1 - Centre",
                                            "Move all items",
                                            "&Preview as Printed…"};
    QTest::newRow("Simplified Chinese") << int(Language::ChineseSimplified) << "zh_CN"
                                        << QStringList{QString::fromUtf8("Quenvo云打印排版软件 v1.0"),
                                                       QString::fromUtf8("添加矩形标签"),
                                                       QString::fromUtf8("添加矩形"),
                                                       QString::fromUtf8("文件(&F)"),
                                                       QString::fromUtf8("条码标签"),
                                                       QString::fromUtf8("二维码左边距(mm)"),
                                                       QString::fromUtf8("1 - 居中"),
                                                       QString::fromUtf8("整体移动所有标签"),
                                                       QString::fromUtf8("按打印效果预览(&P)…")};
}

void TestWindowLanguages::switchAtRunTime()
{
    QFETCH(int, language);
    QFETCH(QString, code);
    QFETCH(QStringList, expected);
    // From the other language, so that every caption has to change.
    choose(Language(language) == Language::English ? Language::ChineseSimplified : Language::English);
    choose(Language(language));

    auto* tabs = m_form->findChild<QTabWidget*>("PageControl1");
    auto* rect = m_form->findChild<QToolButton*>("btnAddRect");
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
    QCOMPARE(QSettings().value(Languages::settingsKey()).toString(), code);
}

void TestWindowLanguages::switchBackIsExact()
{
    // Captions that share their English words (several "Left (mm)") come back as each was.
    auto captions = [this] {
        QStringList all;
        for (QLabel* label : m_form->findChildren<QLabel*>())
            all << label->text();
        for (QAction* action : m_form->findChildren<QAction*>())
            all << action->text() + u'|' + action->iconText() + u'|' + action->toolTip();
        auto* tabs = m_form->findChild<QTabWidget*>("PageControl1");
        for (int i = 0; i < tabs->count(); ++i)
            all << tabs->tabText(i);
        return all;
    };
    const QStringList chinese = captions();
    choose(Language::English);
    QVERIFY(captions() != chinese);
    choose(Language::ChineseSimplified);
    QCOMPARE(captions(), chinese);
}

void TestWindowLanguages::fileNamesKeptAsTheyAre()
{
    // A file named like a caption is still that file in the recent files.
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromUtf8("关于"));
    m_form->setPathAsker([path](bool) { return path; });
    QVERIFY(m_form->SaveDesign(true));
    choose(Language::English);
    const QList<QAction*> recent = m_form->findChild<QMenu*>("mnuRecent")->actions();
    QVERIFY(!recent.isEmpty());
    QCOMPARE(recent.first()->text(), QString::fromUtf8("关于"));
    QCOMPARE(m_form->findChild<QMenu*>("mnuRecent")->title(), QStringLiteral("Open &Recent"));
}

void TestWindowLanguages::dialogsAndMessageBoxes_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("dialogTitle");
    QTest::addColumn<QString>("okCaption");
    QTest::addColumn<QString>("boxTitle");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("importSummary");
    QTest::newRow("English") << int(Language::English) << "Add Rectangle"
                             << "OK"
                             << "Quenvo Cloud Print Designer v1.0"
                             << "Delete the item [Rectangle1]?"
                             << "Import done. Items added: 1. Lines skipped: 1.\nWhat|1";
    QTest::newRow("Simplified Chinese") << int(Language::ChineseSimplified) << QString::fromUtf8("添加矩形标签")
                                        << QString::fromUtf8("确定") << QString::fromUtf8("Quenvo云打印排版软件 v1.0")
                                        << QString::fromUtf8("是否确定要删除标签[Rectangle1]？")
                                        << QString::fromUtf8("导入完成：成功 1 个标签，跳过 1 行。\nWhat|1");
}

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
    m_fx->okOn(QStringLiteral("dlgRect"), [&](QDialog& d) {
        seenTitle = d.windowTitle();
        seenOk = d.findChild<QAbstractButton*>("btnOK")->text();
    });
    DesignerFixture::click(*m_form, "btnAddRect");
    QCOMPARE(m_form->items().size(), size_t(1));
    QCOMPARE(seenTitle, dialogTitle);
    QCOMPARE(seenOk, okCaption);

    m_fx->answer = QMessageBox::Cancel;
    DesignerFixture::click(*m_form, "btnDelete");
    QCOMPARE(m_fx->boxes.size(), 1);
    QCOMPARE(m_fx->boxes.first().title, boxTitle);
    QCOMPARE(m_fx->boxes.first().text, question);
    QCOMPARE(m_form->items().size(), size_t(1));

    // The import summary is formatted after it is translated.
    m_fx->boxes.clear();
    m_fx->on(QStringLiteral("dlgImport"), [](QDialog& d) {
        d.findChild<QPlainTextEdit*>("memoImport")
            ->setPlainText(QStringLiteral("Rectangle|1|1|2|2|FFFFFF|1|000000\nWhat|1"));
        DesignerFixture::click(d, "btnConfirm");
    });
    DesignerFixture::click(*m_form, "btnImport");
    QCOMPARE(m_fx->boxes.size(), 1);
    QCOMPARE(m_fx->boxes.first().text, importSummary);
}

void TestWindowLanguages::localeDecidesFirst_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("language");
    QTest::newRow("zh_CN") << "zh_CN" << int(Language::ChineseSimplified);
    QTest::newRow("zh_TW") << "zh_TW" << int(Language::ChineseSimplified);
    QTest::newRow("zh_SG") << "zh_SG" << int(Language::ChineseSimplified);
    QTest::newRow("en_US") << "en_US" << int(Language::English);
    QTest::newRow("de_DE") << "de_DE" << int(Language::English);
    QTest::newRow("ja_JP") << "ja_JP" << int(Language::English);
    QTest::newRow("C") << "C" << int(Language::English);
}

void TestWindowLanguages::localeDecidesFirst()
{
    QFETCH(QString, locale);
    QFETCH(int, language);
    QCOMPARE(int(Languages::forLocale(QLocale(locale))), language);
    // What the settings keep reads back; anything else is no choice.
    QCOMPARE(Languages::fromCode(Languages::code(Language(language))), std::optional(Language(language)));
    QVERIFY(!Languages::fromCode(QStringLiteral("xx")));
}

QTEST_MAIN(TestWindowLanguages)
#include "tst_window_languages.moc"
