#include "service/core/TKqLanguage.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

struct LanguageCase
{
    int number;
    const char* name;
    void (TKqLanguage::*fill)();
};

const LanguageCase kLanguages[] = {
    {1, "ChineseSimplified", &TKqLanguage::ChangeToChineseSimplified},
    {2, "ChineseTraditional", &TKqLanguage::ChangeToChineseTraditional},
    {3, "English", &TKqLanguage::ChangeToEnglish},
    {4, "Russian", &TKqLanguage::ChangeToRussian},
    {5, "Japanese", &TKqLanguage::ChangeToJapanese},
    {6, "German", &TKqLanguage::ChangeToGerman},
    {7, "French", &TKqLanguage::ChangeToFrench},
};

// The item numbers no caller uses; every language leaves them empty.
const QSet<int> kUnusedCaptions{6, 13, 14, 15, 16, 17, 18, 19, 30};
const QSet<int> kUnusedMessages{13, 17, 18, 19, 22, 23, 25, 26};

QMultiMap<QString, int> placeholders(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("\\{[0-9]\\}"));
    QMultiMap<QString, int> found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured(), 1);
    return found;
}

QString accelerator(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("\\(&(.)\\)$"));
    const auto match = re.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

TKqLanguage filled(int number)
{
    TKqLanguage language;
    language.ChangeTo(number);
    return language;
}

}   // namespace

class TstLanguage : public QObject
{
    Q_OBJECT

private slots:
    void newObjectIsEmpty()
    {
        const TKqLanguage language;
        for (int i = 0; i < TKqLanguage::kCaptionCount; ++i)
            QVERIFY(language.GetCI(i).isEmpty());
        for (int i = 0; i < TKqLanguage::kMessageCount; ++i)
            QVERIFY(language.GetSI(i).isEmpty());
    }

    void lookup_data()
    {
        QTest::addColumn<int>("languageNumber");
        QTest::addColumn<bool>("isCaption");
        QTest::addColumn<int>("item");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");

        QTest::newRow("connected line") << 3 << false << 9 << QStringList{"2019-12-10 17:55:18", "localhost", "52311"}
                                        << "[2019-12-10 17:55:18]localhost/52311: Connected.";
        QTest::newRow("started, English")
            << 3 << false << 11 << QStringList{"8918"} << "Print service [8918] started...";
        QTest::newRow("started, Simplified Chinese")
            << 1 << false << 11 << QStringList{"8918"} << QString::fromUtf8("打印服务[8918]已启动...");
        QTest::newRow("missing argument keeps its placeholder")
            << 3 << false << 4 << QStringList{"t", "a", "d"}
            << "[t]a/d: Printing failed, return value - 2, error message: format error: {3}";
        QTest::newRow("placeholder brought in by an argument is replaced")
            << 3 << false << 11 << QStringList{"{1}", "x"} << "Print service [x] started...";
        QTest::newRow("later placeholder in an argument is not")
            << 3 << false << 12 << QStringList{"{0}", "8918"} << "[{0}] Print service [8918] started...";
        QTest::newRow("argument without placeholder ignored")
            << 3 << false << 24 << QStringList{"a", "b", "c", "d", "e"} << "Current time:";
        QTest::newRow("every occurrence replaced")
            << 3 << false << 11 << QStringList{"{0}{0}"} << "Print service [{0}{0}] started...";
        QTest::newRow("no arguments: item as stored")
            << 3 << false << 4 << QStringList{}
            << "[{0}]{1}/{2}: Printing failed, return value - 2, error message: format error: {3}";
        QTest::newRow("five arguments") << 3 << false << 6 << QStringList{"0", "1", "2", "3", "4"}
                                        << "[0]1/2: Print error: 3";
        QTest::newRow("quit question keeps its trailing blank")
            << 3 << false << 21 << QStringList{}
            << "The printing service is running. If you exit, you will not be able to print normally. "
               "Are you sure you want to quit? ";
        QTest::newRow("Russian menu item has no ampersand in English")
            << 3 << true << 24 << QStringList{} << "Russian(R)";
        QTest::newRow("full-width colon in English")
            << 3 << true << 47 << QStringList{} << QString::fromUtf8("Set Message：");
        QTest::newRow("maker name in English") << 3 << true << 12 << QStringList{} << "Quenvo Website:";
        QTest::newRow("maker name in Simplified Chinese")
            << 1 << true << 12 << QStringList{} << QString::fromUtf8("Quenvo网站：");
        QTest::newRow("status mode") << 1 << true << 40 << QStringList{} << QString::fromUtf8("模式：WebSocket");
        QTest::newRow("failure line, Simplified Chinese")
            << 1 << false << 5 << QStringList{"t", "a", "d", "bad"}
            << QString::fromUtf8("[t]a/d：打印失败，返回值-3，错误信息：数据错误：bad");
        QTest::newRow("caption out of range") << 3 << true << 52 << QStringList{} << "";
        QTest::newRow("message out of range") << 3 << false << -1 << QStringList{} << "";
    }

    void lookup()
    {
        QFETCH(int, languageNumber);
        QFETCH(bool, isCaption);
        QFETCH(int, item);
        QFETCH(QStringList, args);
        QFETCH(QString, expected);

        const TKqLanguage language = filled(languageNumber);
        QString actual;
        auto get = [&](auto... a) { return isCaption ? language.GetCI(item, a...) : language.GetSI(item, a...); };
        switch (args.size()) {
        case 0:
            actual = isCaption ? language.GetCI(item) : language.GetSI(item);
            break;
        case 1:
            actual = get(args[0]);
            break;
        case 2:
            actual = get(args[0], args[1]);
            break;
        case 3:
            actual = get(args[0], args[1], args[2]);
            break;
        case 4:
            actual = get(args[0], args[1], args[2], args[3]);
            break;
        case 5:
            actual = get(args[0], args[1], args[2], args[3], args[4]);
            break;
        default:
            QFAIL("at most five arguments");
        }
        QCOMPARE(actual, expected);
    }

    void websiteCaption_data() { languages_data(); }
    void websiteCaption()
    {
        QFETCH(int, number);
        const QString caption = filled(number).GetCI(5);
        QVERIFY(caption.contains(TKqLanguage::MakerWebsiteName()));
        QVERIFY(caption.endsWith(QStringLiteral("(&F)")));
        QVERIFY(!caption.contains(QStringLiteral("{site}")));
        if (number == 3)
            QCOMPARE(caption, QStringLiteral("Visit ") + TKqLanguage::MakerWebsiteName() + QStringLiteral("(&F)"));
    }

    void languages_data()
    {
        QTest::addColumn<int>("number");
        for (const LanguageCase& c : kLanguages)
            QTest::newRow(c.name) << c.number;
    }

    // Every used item is translated, keeps the placeholders of the English item and the
    // accelerator of the Simplified Chinese one (English item 24 has none by design).
    void languages()
    {
        QFETCH(int, number);
        const TKqLanguage language = filled(number);
        const TKqLanguage english = filled(3);
        const TKqLanguage chinese = filled(1);
        for (int i = 0; i < TKqLanguage::kCaptionCount; ++i) {
            const QString text = language.GetCI(i);
            QVERIFY2(kUnusedCaptions.contains(i) == text.isEmpty(), qPrintable(QString("caption %1").arg(i)));
            QCOMPARE(placeholders(text), placeholders(english.GetCI(i)));
            if (!(number == 3 && i == 24))
                QVERIFY2(accelerator(text) == accelerator(chinese.GetCI(i)),
                         qPrintable(QString("caption %1: %2").arg(i).arg(text)));
        }
        for (int i = 0; i < TKqLanguage::kMessageCount; ++i) {
            const QString text = language.GetSI(i);
            QVERIFY2(kUnusedMessages.contains(i) == text.isEmpty(), qPrintable(QString("message %1").arg(i)));
            QVERIFY2(placeholders(text) == placeholders(english.GetSI(i)),
                     qPrintable(QString("message %1: %2").arg(i).arg(text)));
        }
    }

    void changeToNumberMatchesNamedOperation_data() { languages_data(); }
    void changeToNumberMatchesNamedOperation()
    {
        QFETCH(int, number);
        TKqLanguage byName;
        (byName.*kLanguages[number - 1].fill)();
        TKqLanguage byNumber;
        byNumber.ChangeToGerman();   // every fill overwrites all items
        QVERIFY(byNumber.ChangeTo(number));
        QCOMPARE(byNumber.m_arrControl, byName.m_arrControl);
        QCOMPARE(byNumber.m_arrString, byName.m_arrString);
    }

    void languagesDiffer()
    {
        QSet<QString> quitCaptions;
        for (const LanguageCase& c : kLanguages)
            quitCaptions.insert(filled(c.number).GetSI(21));
        QCOMPARE(quitCaptions.size(), 7);
    }

    void numberOutsideRangeChangesNothing_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("0") << 0;
        QTest::newRow("8") << 8;
        QTest::newRow("-1") << -1;
    }
    void numberOutsideRangeChangesNothing()
    {
        QFETCH(int, number);
        TKqLanguage language;
        language.ChangeToEnglish();
        QVERIFY(!language.ChangeTo(number));
        QCOMPARE(language.GetCI(0), QStringLiteral("System(&S)"));
    }
};

QTEST_APPLESS_MAIN(TstLanguage)
#include "tst_language.moc"
