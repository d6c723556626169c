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
            QVERIFY(language.GetCI(TCaption(i)).isEmpty());
        for (int i = 0; i < TKqLanguage::kMessageCount; ++i)
            QVERIFY(language.GetSI(TMessage(i)).isEmpty());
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
        QTest::newRow("caption out of range") << 3 << true << TKqLanguage::kCaptionCount << QStringList{} << "";
        QTest::newRow("jobs view reprint, German")
            << 6 << true << 62 << QStringList{} << QString::fromUtf8("Erneut drucken(&P)");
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
        auto get = [&](auto... a) {
            return isCaption ? language.GetCI(TCaption(item), a...) : language.GetSI(TMessage(item), a...);
        };
        switch (args.size()) {
        case 0:
            actual = isCaption ? language.GetCI(TCaption(item)) : language.GetSI(TMessage(item));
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

    // Each name against its English text: a name given another number shows another text.
    void namesPickTheirItems_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("english");
        const TKqLanguage en = filled(3);
        const auto caption = [&](const char* row, TCaption item, const char* text) {
            QTest::newRow(row) << en.GetCI(item) << QString::fromUtf8(text);
        };
        const auto message = [&](const char* row, TMessage item, const char* text) {
            QTest::newRow(row) << en.GetSI(item) << QString::fromUtf8(text);
        };
        caption("MenuSystem", TCaption::MenuSystem, "System(&S)");
        caption("MenuStartService", TCaption::MenuStartService, "Start Print Service(&S)");
        caption("MenuStopService", TCaption::MenuStopService, "Stop Print Service(&T)");
        caption("MenuQuit", TCaption::MenuQuit, "Quit(&Q)");
        caption("MenuHelp", TCaption::MenuHelp, "Help(&H)");
        caption("MenuVisitWebsite", TCaption::MenuVisitWebsite, "Visit QvPrint(&F)");
        caption("MenuAbout", TCaption::MenuAbout, "About(&T)");
        caption("AboutTitle", TCaption::AboutTitle, "About");
        caption("AboutSoftwareLabel", TCaption::AboutSoftwareLabel, "Software Name:");
        caption("AboutPlatformLabel", TCaption::AboutPlatformLabel, "Software Platform:");
        caption("AboutVersionLabel", TCaption::AboutVersionLabel, "Software Version:");
        caption("AboutWebsiteLabel", TCaption::AboutWebsiteLabel, "Quenvo Website:");
        caption("MenuLanguage", TCaption::MenuLanguage, "Language(&L)");
        caption("MenuEnglish", TCaption::MenuEnglish, "English(&E)");
        caption("MenuChineseSimplified", TCaption::MenuChineseSimplified, "Chinese Simplified(&C)");
        caption("MenuChineseTraditional", TCaption::MenuChineseTraditional, "Chinese Traditional(&T)");
        caption("MenuRussian", TCaption::MenuRussian, "Russian(R)");
        caption("MenuJapanese", TCaption::MenuJapanese, "Japanese(&J)");
        caption("MenuGerman", TCaption::MenuGerman, "German(&G)");
        caption("MenuFrench", TCaption::MenuFrench, "French(&F)");
        caption("AboutClose", TCaption::AboutClose, "Close(&C)");
        caption("MenuShowMainWindow", TCaption::MenuShowMainWindow, "Show Main Window(&V)");
        caption("MenuPrinterRelevance", TCaption::MenuPrinterRelevance, "Print Association Relationship(&R)");
        caption("AliasTitle", TCaption::AliasTitle, "Print Association Relationship");
        caption("AliasAddGroup", TCaption::AliasAddGroup, "Add Print Association");
        caption("AliasNameLabel", TCaption::AliasNameLabel, "Print Alias:");
        caption("AliasPrinterLabel", TCaption::AliasPrinterLabel, "Printer Name:");
        caption("AliasDelete", TCaption::AliasDelete, "Delete(&D)");
        caption("AliasClear", TCaption::AliasClear, "Clear(&C)");
        caption("AliasAdd", TCaption::AliasAdd, "Add(&A)");
        caption("AliasClose", TCaption::AliasClose, "Close(&E)");
        caption("StatusMode", TCaption::StatusMode, "model: websocket");
        caption("OptionAutoRunLabel", TCaption::OptionAutoRunLabel, "Auto Run Self:");
        caption("OptionAutoStartCheck", TCaption::OptionAutoStartCheck, "Auto Start");
        caption("OptionServerPortLabel", TCaption::OptionServerPortLabel, "Print Service Port:");
        caption("OptionAutoStartLabel", TCaption::OptionAutoStartLabel, "Auto Start Service:");
        caption("OptionSave", TCaption::OptionSave, "Save(&S)");
        caption("OptionClose", TCaption::OptionClose, "Close(&C)");
        caption("OptionLogsLabel", TCaption::OptionLogsLabel, "Set Message：");
        caption("OptionTitle", TCaption::OptionTitle, "Option");
        caption("MenuConfig", TCaption::MenuConfig, "Config(&C)");
        caption("MenuOption", TCaption::MenuOption, "Option(&O)");
        caption("OptionAutoRunCheck", TCaption::OptionAutoRunCheck, "Auto Run");

        message("MessageTitle", TMessage::MessageTitle, "Message");
        message("WarningTitle", TMessage::WarningTitle, "Warning");
        message("ReceiptStarted", TMessage::ReceiptStarted, "[{0}]{1}/{2}: PrintReceipt task start...");
        message("ReceiptCompleted", TMessage::ReceiptCompleted, "[{0}]{1}/{2}: PrintReceipt task printing completed.");
        message("FormatError", TMessage::FormatError,
                "[{0}]{1}/{2}: Printing failed, return value - 2, error message: format error: {3}");
        message("DataError", TMessage::DataError,
                "[{0}]{1}/{2}: Printing failed, return value - 3, error message: data error: {3}");
        message("PrintError", TMessage::PrintError, "[{0}]{1}/{2}: Print error: {3}");
        message("TicketStarted", TMessage::TicketStarted, "[{0}]{1}/{2}: PrintTicket task start...");
        message("TicketCompleted", TMessage::TicketCompleted, "[{0}]{1}/{2}: PrintTicket task printing completed.");
        message("Connected", TMessage::Connected, "[{0}]{1}/{2}: Connected.");
        message("Disconnected", TMessage::Disconnected, "[{0}]{1}/{2}: Disconnected.");
        message("StatusStarted", TMessage::StatusStarted, "Print service [{0}] started...");
        message("LogStarted", TMessage::LogStarted, "[{0}] Print service [{1}] started...");
        message("SecondMessageTitle", TMessage::SecondMessageTitle, "Message");
        message("StatusStopped", TMessage::StatusStopped, "Print service [{0}] stopped.");
        message("LogStopped", TMessage::LogStopped, "[{0}] Print service [{1}] stopped.");
        message("VersionOutdated", TMessage::VersionOutdated,
                "The software version is older, please download the new version from the official website!");
        message("QuitWhileRunning", TMessage::QuitWhileRunning,
                "The printing service is running. If you exit, you will not be able to print normally. Are you sure "
                "you want to quit? ");
        message("CurrentTime", TMessage::CurrentTime, "Current time:");
    }
    void namesPickTheirItems()
    {
        QFETCH(QString, actual);
        QFETCH(QString, english);
        QCOMPARE(actual, english);
    }

    void websiteCaption_data() { languages_data(); }
    void websiteCaption()
    {
        QFETCH(int, number);
        const QString caption = filled(number).GetCI(TCaption::MenuVisitWebsite);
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
            const QString text = language.GetCI(TCaption(i));
            QVERIFY2(kUnusedCaptions.contains(i) == text.isEmpty(), qPrintable(QString("caption %1").arg(i)));
            QCOMPARE(placeholders(text), placeholders(english.GetCI(TCaption(i))));
            if (!(number == 3 && i == 24))
                QVERIFY2(accelerator(text) == accelerator(chinese.GetCI(TCaption(i))),
                         qPrintable(QString("caption %1: %2").arg(i).arg(text)));
        }
        for (int i = 0; i < TKqLanguage::kMessageCount; ++i) {
            const QString text = language.GetSI(TMessage(i));
            QVERIFY2(kUnusedMessages.contains(i) == text.isEmpty(), qPrintable(QString("message %1").arg(i)));
            QVERIFY2(placeholders(text) == placeholders(english.GetSI(TMessage(i))),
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
            quitCaptions.insert(filled(c.number).GetSI(TMessage::QuitWhileRunning));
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
        QCOMPARE(language.GetCI(TCaption::MenuSystem), QStringLiteral("System(&S)"));
    }
};

QTEST_APPLESS_MAIN(TstLanguage)
#include "tst_language.moc"
