/*
 * Checks the texts of seven interface languages: which text an item number gives, how arguments
 * fill placeholders such as {0}, and which language is chosen at start. The tests fill a
 * TKqLanguage by number or by a named operation, then read captions with GetCI() and messages with
 * GetSI(). Tests that go through the languages take them from kLanguages, several by way of
 * languages_data(). English serves as the reference for placeholders, Simplified Chinese for
 * accelerators. The test class keeps no state between tests, so they do not depend on their order.
 */
#include "service/core/ServiceConfig.h"
#include "service/core/TKqLanguage.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Ties a language number to the operation that fills in the same language, so that both ways can
// be compared.
struct LanguageCase
{
    // The number ChangeTo() takes, 1 to 7.
    int number;
    // Used as the row name in the test output only; no text is looked up by it.
    const char* name;
    // A pointer to a member function: it needs an object to be called on, as in (object.*fill)().
    void (TKqLanguage::*fill)();
};

// Keep this in rising order without gaps: changeToNumberMatchesNamedOperation() finds a language
// at index number - 1, so German, number 6, must stand at index 5.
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
// languages() checks this in both directions: a number listed here must be empty in each language,
// and one not listed must have a text. An item taken into use must therefore leave the set in the
// same change.
const QSet<int> kUnusedMessages{13, 17, 18, 19, 22, 23, 25, 26};

// Collects the placeholders as a sorted multiset, so that two texts compare equal when they hold
// the same ones equally often, wherever the translation puts them. "[{0}]{1}/{2}" and "{2}: {0},
// {1}" are equal, but "{0}{0}" and "{0}" are not.
QMultiMap<QString, int> placeholders(const QString& text)
{
    // Exactly one digit between the braces: {3} is found, while {10} and {site} are not.
    static const QRegularExpression re(QStringLiteral("\\{[0-9]\\}"));
    QMultiMap<QString, int> found;
    // The key alone carries meaning; the value 1 is a filler, the same for each entry so that it
    // cannot make two results differ.
    for (auto it = re.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured(), 1);
    return found;
}

// Gives the letter of an accelerator written at the very end of a text: "System(&S)" gives "S". A
// text without one, such as "Output...", gives a null string, which compares equal to that of
// another text without one.
QString accelerator(const QString& text)
{
    // The $ ties the match to the end, so a "(&X)" followed by further text does not count.
    static const QRegularExpression re(QStringLiteral("\\(&(.)\\)$"));
    const auto match = re.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

// Gives a fresh object holding one language. The result of ChangeTo() is dropped, so pass only 1
// to 7; with a refused number the object would stay as constructed and the tests would see empty
// texts.
TKqLanguage filled(int number)
{
    TKqLanguage language;
    language.ChangeTo(number);
    return language;
}

}   // namespace

// Qt Test runs each private slot as a test, and calls the slot of the same name ending in _data
// first to get its rows. A renamed test must therefore have its data slot renamed with it.
class TstLanguage : public QObject
{
    Q_OBJECT

private slots:
    // Before a language is filled in, each item within the counts reads as empty, which is why a
    // failed fill shows up as missing texts.
    void newObjectIsEmpty()
    {
        const TKqLanguage language;
        for (int i = 0; i < TKqLanguage::kCaptionCount; ++i)
            QVERIFY(language.GetCI(TCaption(i)).isEmpty());
        for (int i = 0; i < TKqLanguage::kMessageCount; ++i)
            QVERIFY(language.GetSI(TMessage(i)).isEmpty());
    }

    // The item is held as a plain int and cast on use, so that one table can serve captions and
    // messages and can also hold numbers outside both ranges.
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
        // Three arguments fill {0} to {2}; nothing is given for {3}, which stays visible in the
        // result instead of becoming blank.
        QTest::newRow("missing argument keeps its placeholder")
            << 3 << false << 4 << QStringList{"t", "a", "d"}
            << "[t]a/d: Printing failed, return value - 2, error message: format error: {3}";
        // Arguments are put in one after the other, lowest number first. "[{0}]" becomes "[{1}]"
        // from the first argument, and the second then turns that into "[x]".
        QTest::newRow("placeholder brought in by an argument is replaced")
            << 3 << false << 11 << QStringList{"{1}", "x"} << "Print service [x] started...";
        // The counterpart: {0} is replaced by the text "{0}", and the step for {1} that follows
        // does not look for {0} again, so it stays.
        QTest::newRow("later placeholder in an argument is not")
            << 3 << false << 12 << QStringList{"{0}", "8918"} << "[{0}] Print service [8918] started...";
        // Item 24 has no placeholder, so five arguments leave it unchanged.
        QTest::newRow("argument without placeholder ignored")
            << 3 << false << 24 << QStringList{"a", "b", "c", "d", "e"} << "Current time:";
        // The item holds a single {0}. The text put in its place is not searched again, otherwise
        // an argument containing its own placeholder would never come to an end.
        QTest::newRow("every occurrence replaced")
            << 3 << false << 11 << QStringList{"{0}{0}"} << "Print service [{0}{0}] started...";
        // Without arguments the text comes back with its placeholders; namesPickTheirItems_data()
        // relies on this to compare the stored texts.
        QTest::newRow("no arguments: item as stored")
            << 3 << false << 4 << QStringList{}
            << "[{0}]{1}/{2}: Printing failed, return value - 2, error message: format error: {3}";
        // The item goes up to {3}, so the fifth argument, "4", appears nowhere.
        QTest::newRow("five arguments") << 3 << false << 6 << QStringList{"0", "1", "2", "3", "4"}
                                        << "[0]1/2: Print error: 3";
        // The blank after the question mark is part of the stored text, and the comparison is
        // exact.
        QTest::newRow("quit question keeps its trailing blank")
            << 3 << false << 21 << QStringList{}
            << "The printing service is running. If you exit, you will not be able to print normally. "
               "Are you sure you want to quit? ";
        QTest::newRow("Russian in its own script, in English too")
            << 3 << true << 24 << QStringList{} << QString::fromUtf8("Русский(&R)");
        QTest::newRow("English colon in English") << 3 << true << 47 << QStringList{} << "Messages:";
        QTest::newRow("one product name: no other maker in English") << 3 << true << 12 << QStringList{} << "Website:";
        QTest::newRow("one product name: no other maker in Simplified Chinese")
            << 1 << true << 12 << QStringList{} << QString::fromUtf8("网站：");
        QTest::newRow("options line in German") << 6 << false << 33 << QStringList{"8918"}
                                                << QString::fromUtf8("Port des Druckdienstes [8918] unverändert.");
        QTest::newRow("status mode") << 1 << true << 40 << QStringList{} << QString::fromUtf8("模式：WebSocket");
        // The colons in this text are the full-width ones of Chinese, not ASCII; typing ":" here
        // would make the row fail.
        QTest::newRow("failure line, Simplified Chinese")
            << 1 << false << 5 << QStringList{"t", "a", "d", "bad"}
            << QString::fromUtf8("[t]a/d：打印失败，返回值-3，错误信息：数据错误：bad");
        // A number outside the range gives an empty text, with no failure; this and the next two
        // rows cover captions above the range and messages on both sides of it.
        QTest::newRow("caption out of range") << 3 << true << 90 << QStringList{} << "";
        QTest::newRow("message out of range, above") << 3 << false << 46 << QStringList{} << "";
        QTest::newRow("message out of range") << 3 << false << -1 << QStringList{} << "";
    }

    // Looks up one row's item with as many arguments as the row has and compares the whole text.
    void lookup()
    {
        QFETCH(int, languageNumber);
        QFETCH(bool, isCaption);
        QFETCH(int, item);
        QFETCH(QStringList, args);
        QFETCH(QString, expected);

        const TKqLanguage language = filled(languageNumber);
        QString actual;
        // Takes any number of arguments and passes them on to the caption or the message look-up,
        // so that the switch below need not tell the two apart.
        auto get = [&](auto... a) {
            return isCaption ? language.GetCI(TCaption(item), a...) : language.GetSI(TMessage(item), a...);
        };
        // The number of arguments in a call is fixed when compiling, but a row's list has its
        // length only at run time, so each length gets its own call.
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
        // Stops a row with a longer list here, since otherwise it would compare an empty result
        // and fail for a misleading reason.
        default:
            QFAIL("at most five arguments");
        }
        QCOMPARE(actual, expected);
    }

    // Each name against its English text: a name given another number shows another text.
    void namesPickTheirItems_data()
    {
        // Both texts are worked out while the rows are built; the test itself only compares them.
        // A wrong number thus shows as a mismatch under the name of the item.
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("english");
        // One English object serves all rows. The two helpers below hold it by reference, which is
        // fine as they are used only within this function.
        const TKqLanguage en = filled(3);
        // The row carries the name of the enumerator, so a new caption needs its name written
        // twice: as text and as value.
        const auto caption = [&](const char* row, TCaption item, const char* text) {
            QTest::newRow(row) << en.GetCI(item) << QString::fromUtf8(text);
        };
        // The same for messages; it is separate because GetSI() and TMessage differ in type from
        // their caption counterparts.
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
        caption("AboutWebsiteLabel", TCaption::AboutWebsiteLabel, "Website:");
        caption("MenuLanguage", TCaption::MenuLanguage, "Language(&L)");
        caption("MenuEnglish", TCaption::MenuEnglish, "English(&E)");
        caption("MenuChineseSimplified", TCaption::MenuChineseSimplified, "简体中文(&C)");
        caption("MenuChineseTraditional", TCaption::MenuChineseTraditional, "繁體中文(&T)");
        caption("MenuRussian", TCaption::MenuRussian, "Русский(&R)");
        caption("MenuJapanese", TCaption::MenuJapanese, "日本語(&J)");
        caption("MenuGerman", TCaption::MenuGerman, "Deutsch(&G)");
        caption("MenuFrench", TCaption::MenuFrench, "Français(&F)");
        caption("AboutClose", TCaption::AboutClose, "Close(&C)");
        caption("MenuShowMainWindow", TCaption::MenuShowMainWindow, "Show Main Window(&V)");
        caption("MenuPrinterRelevance", TCaption::MenuPrinterRelevance, "Printer Aliases(&R)");
        caption("AliasTitle", TCaption::AliasTitle, "Printer Aliases");
        caption("AliasAddGroup", TCaption::AliasAddGroup, "Add a Printer Alias");
        caption("AliasNameLabel", TCaption::AliasNameLabel, "Alias:");
        caption("AliasPrinterLabel", TCaption::AliasPrinterLabel, "Printer Name:");
        caption("AliasDelete", TCaption::AliasDelete, "Delete(&D)");
        caption("AliasClear", TCaption::AliasClear, "Clear(&C)");
        caption("AliasAdd", TCaption::AliasAdd, "Add(&A)");
        caption("AliasClose", TCaption::AliasClose, "Close(&E)");
        caption("StatusMode", TCaption::StatusMode, "Mode: WebSocket");
        caption("OptionAutoRunLabel", TCaption::OptionAutoRunLabel, "Start QvPrint:");
        caption("OptionAutoStartCheck", TCaption::OptionAutoStartCheck, "When QvPrint starts");
        caption("OptionServerPortLabel", TCaption::OptionServerPortLabel, "Print Service Port:");
        caption("OptionAutoStartLabel", TCaption::OptionAutoStartLabel, "Start the print service:");
        caption("OptionSave", TCaption::OptionSave, "Save(&S)");
        caption("OptionClose", TCaption::OptionClose, "Close(&C)");
        caption("OptionLogsLabel", TCaption::OptionLogsLabel, "Messages:");
        caption("OptionTitle", TCaption::OptionTitle, "Options");
        caption("MenuConfig", TCaption::MenuConfig, "Settings(&C)");
        caption("MenuOption", TCaption::MenuOption, "Options(&O)");
        caption("OptionAutoRunCheck", TCaption::OptionAutoRunCheck, "At log-on");
        caption("OptionSecurityGroup", TCaption::OptionSecurityGroup, "Web sites that may print");
        caption("OptionAllowedLabel", TCaption::OptionAllowedLabel, "Allowed:");
        caption("OptionDeniedLabel", TCaption::OptionDeniedLabel, "Refused:");
        caption("OptionOriginAdd", TCaption::OptionOriginAdd, "Add");
        caption("OptionOriginRemove", TCaption::OptionOriginRemove, "Remove");
        caption("OptionOriginHint", TCaption::OptionOriginHint, "https://pos.example.com or https://*.example.com");
        caption("OptionUnknownLabel", TCaption::OptionUnknownLabel, "Other web sites:");
        caption("OptionUnknownAllow", TCaption::OptionUnknownAllow, "may print");
        caption("OptionUnknownAsk", TCaption::OptionUnknownAsk, "ask each new site");
        caption("OptionUnknownDeny", TCaption::OptionUnknownDeny, "may not print");
        caption("AliasOutputButton", TCaption::AliasOutputButton, "Output...");
        caption("AliasOutputToolTip", TCaption::AliasOutputToolTip,
                "How the printer chosen below gets its pages (PDF or ESC/POS)");
        // No argument is passed, so the expected text shows {0} itself and not a printer.
        caption("OutputTitle", TCaption::OutputTitle, "Printer output: {0}");
        caption("OutputLanguageLabel", TCaption::OutputLanguageLabel, "Output:");
        caption("OutputDpiLabel", TCaption::OutputDpiLabel, "Dots per inch:");
        caption("OutputWidthLabel", TCaption::OutputWidthLabel, "Printable width (dots):");
        caption("OutputFeedLabel", TCaption::OutputFeedLabel, "Feed before the cut:");
        caption("OutputCutLabel", TCaption::OutputCutLabel, "Paper cut:");
        caption("OutputDrawerCheck", TCaption::OutputDrawerCheck, "Open the cash drawer after each job");
        caption("StatusStart", TCaption::StatusStart, "Start");
        caption("ButtonOk", TCaption::ButtonOk, "OK");
        caption("ButtonCancel", TCaption::ButtonCancel, "Cancel");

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
        // The two literals join into one text, whose trailing blank belongs to it.
        message("QuitWhileRunning", TMessage::QuitWhileRunning,
                "The printing service is running. If you exit, you will not be able to print normally. Are you sure "
                "you want to quit? ");
        message("CurrentTime", TMessage::CurrentTime, "Current time:");
        message("OptionsSaved", TMessage::OptionsSaved, "Settings saved. The messages below say what each one did.");
        message("OptionAutoRunOn", TMessage::OptionAutoRunOn, "Start QvPrint at log-on: on.");
        message("OptionAutoRunOnFailed", TMessage::OptionAutoRunOnFailed,
                "Start QvPrint at log-on: the autostart entry could not be written.");
        message("OptionAutoRunOff", TMessage::OptionAutoRunOff, "Start QvPrint at log-on: off.");
        message("OptionAutoRunOffFailed", TMessage::OptionAutoRunOffFailed,
                "Start QvPrint at log-on: the autostart entry could not be removed.");
        message("OptionPortChanged", TMessage::OptionPortChanged,
                "Service port [{0}] saved: it is used once QvPrint starts again.");
        message("OptionPortUnchanged", TMessage::OptionPortUnchanged, "Service port [{0}] unchanged.");
        message("OptionPortInvalid", TMessage::OptionPortInvalid,
                "Service port [{0}] is not a whole number: the port was not changed.");
        message("OptionAutoStartOn", TMessage::OptionAutoStartOn, "Start the print service when QvPrint starts: on.");
        message("OptionAutoStartOff", TMessage::OptionAutoStartOff,
                "Start the print service when QvPrint starts: off.");
        message("AliasEmpty", TMessage::AliasEmpty, "The alias must not be empty.");
        message("AliasNoPrinter", TMessage::AliasNoPrinter, "Choose a printer for the alias.");
        message("AliasDuplicate", TMessage::AliasDuplicate,
                "This alias exists already: an alias can name only one printer.");
        message("AutoRunEntryFailed", TMessage::AutoRunEntryFailed, "[{0}] Cannot write the autostart entry {1}");
        // The two carriage returns are part of the stored text and must be matched exactly; "\n"
        // would not compare equal.
        message("AlreadyRunning", TMessage::AlreadyRunning,
                "QvPrint is already running.\r\rOnly one QvPrint runs per user: use the one that runs (its tray icon "
                "opens its window), or quit it first.");
    }
    void namesPickTheirItems()
    {
        QFETCH(QString, actual);
        QFETCH(QString, english);
        QCOMPARE(actual, english);
    }

    // Reuses the rows of languages_data(), so this test runs once for each entry of kLanguages.
    void websiteCaption_data() { languages_data(); }
    // Checks that the name from MakerWebsiteName() has been put into the caption in each language
    // and that the accelerator F still ends it.
    void websiteCaption()
    {
        QFETCH(int, number);
        const QString caption = filled(number).GetCI(TCaption::MenuVisitWebsite);
        QVERIFY(caption.contains(TKqLanguage::MakerWebsiteName()));
        QVERIFY(caption.endsWith(QStringLiteral("(&F)")));
        // This needs its own check: placeholders() finds digits only, so languages() would not
        // notice a {site} left in the text.
        QVERIFY(!caption.contains(QStringLiteral("{site}")));
        // Only English is compared in full. Its row in namesPickTheirItems_data() spells the name
        // out, so a change of MakerWebsiteName() has to be made there too.
        if (number == 3)
            QCOMPARE(caption, QStringLiteral("Visit ") + TKqLanguage::MakerWebsiteName() + QStringLiteral("(&F)"));
    }

    // Gives one row per language, for languages() and for the other tests whose data slots call
    // this.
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
        // Each row fills its own three objects. For number 3 or 1 the language is also one of the
        // references, so that part of the comparison is with itself.
        const TKqLanguage language = filled(number);
        const TKqLanguage english = filled(3);
        const TKqLanguage chinese = filled(1);
        for (int i = 0; i < TKqLanguage::kCaptionCount; ++i) {
            const QString text = language.GetCI(TCaption(i));
            // Compares two truth values: it fails both when a used caption is empty and when an
            // unused one has a text.
            QVERIFY2(kUnusedCaptions.contains(i) == text.isEmpty(), qPrintable(QString("caption %1").arg(i)));
            // An unused caption is empty in both languages and so passes with two empty results.
            QCOMPARE(placeholders(text), placeholders(english.GetCI(TCaption(i))));
            if (!(number == 3 && i == 24))
                QVERIFY2(accelerator(text) == accelerator(chinese.GetCI(TCaption(i))),
                         qPrintable(QString("caption %1: %2").arg(i).arg(text)));
        }
        // Messages get the same checks for emptiness and placeholders, but none for accelerators.
        for (int i = 0; i < TKqLanguage::kMessageCount; ++i) {
            const QString text = language.GetSI(TMessage(i));
            QVERIFY2(kUnusedMessages.contains(i) == text.isEmpty(), qPrintable(QString("message %1").arg(i)));
            // The failure text gives the item number and the translation, as the row itself names
            // only the language.
            QVERIFY2(placeholders(text) == placeholders(english.GetSI(TMessage(i))),
                     qPrintable(QString("message %1: %2").arg(i).arg(text)));
        }
    }

    void changeToNumberMatchesNamedOperation_data() { languages_data(); }
    // ChangeTo(number) and the named operation must leave the same contents, compared over both
    // arrays and so including the unused items.
    void changeToNumberMatchesNamedOperation()
    {
        QFETCH(int, number);
        TKqLanguage byName;
        (byName.*kLanguages[number - 1].fill)();
        TKqLanguage byNumber;
        // Starting from German and not from an empty object makes an item that a fill leaves out
        // show up, as its German text would remain.
        byNumber.ChangeToGerman();   // every fill overwrites all items
        QVERIFY(byNumber.ChangeTo(number));
        QCOMPARE(byNumber.m_arrControl, byName.m_arrControl);
        QCOMPARE(byNumber.m_arrString, byName.m_arrString);
    }

    // The language menu names each language in its own script, whatever the language shown.
    void languageMenuInOwnScript_data() { languages_data(); }
    // Seven names are checked in each of the seven languages, so a name translated in just one of
    // them is found.
    void languageMenuInOwnScript()
    {
        QFETCH(int, number);
        const TKqLanguage language = filled(number);
        // The entries of own and items belong together by position: own[3] is the text expected
        // for items[3], Russian. Change both lists and the bound of the loop together.
        const QStringList own{"简体中文(&C)", "繁體中文(&T)", "English(&E)", "Русский(&R)",
                              "日本語(&J)",   "Deutsch(&G)",  "Français(&F)"};
        const TCaption items[] = {TCaption::MenuChineseSimplified,
                                  TCaption::MenuChineseTraditional,
                                  TCaption::MenuEnglish,
                                  TCaption::MenuRussian,
                                  TCaption::MenuJapanese,
                                  TCaption::MenuGerman,
                                  TCaption::MenuFrench};
        for (int n = 0; n < 7; ++n)
            QCOMPARE(language.GetCI(items[n]), own[n]);
    }

    // Which of the seven a system locale asks for at first start.
    void languageForLocale_data()
    {
        // English, 3, is the fallback, both for names that stand for no real language and for real
        // languages without texts here.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("language");
        QTest::newRow("C (LANG=C.UTF-8)") << "C" << 3;
        QTest::newRow("POSIX") << "POSIX" << 3;
        // QLocale has no data for this name and falls back to the C locale, so it ends like the
        // first row.
        QTest::newRow("unknown") << "xx_YY" << 3;
        QTest::newRow("another language") << "es_ES" << 3;
        QTest::newRow("English") << "en_GB" << 3;
        QTest::newRow("China") << "zh_CN" << 1;
        QTest::newRow("Singapore") << "zh_SG" << 1;
        QTest::newRow("Taiwan") << "zh_TW" << 2;
        QTest::newRow("Hong Kong") << "zh_HK" << 2;
        QTest::newRow("Macau") << "zh_MO" << 2;
        // The script outweighs the territory: zh_HK alone gives 2, but with Hans it gives 1.
        QTest::newRow("simplified script in Hong Kong") << "zh_Hans_HK" << 1;
        QTest::newRow("traditional script") << "zh_Hant" << 2;
        QTest::newRow("Russian") << "ru_RU" << 4;
        QTest::newRow("Japanese") << "ja_JP" << 5;
        // For this language and French below, a territory other than the home country makes no
        // difference.
        QTest::newRow("German in Austria") << "de_AT" << 6;
        QTest::newRow("French in Canada") << "fr_CA" << 7;
    }
    void languageForLocale()
    {
        QFETCH(QString, locale);
        QFETCH(int, language);
        QCOMPARE(TKqLanguage::LanguageForLocale(QLocale(locale)), language);
    }

    // The language at start: an existing Language is kept, only a missing one follows the locale.
    void startLanguage_data()
    {
        QTest::addColumn<QByteArray>("config");   // null: no config.ini
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("language");
        // A default QByteArray is null, which the test takes as "write no file"; an empty but
        // non-null one would create an empty file.
        QTest::newRow("no file, C") << QByteArray() << "C" << 3;
        QTest::newRow("no file, German") << QByteArray() << "de_DE" << 6;
        QTest::newRow("no file, Taiwan") << QByteArray() << "zh_TW" << 2;
        // The file exists but has no Language, so the locale still decides: ja_JP gives 5.
        QTest::newRow("no Language key, Japanese") << QByteArray("[Main]\r\nServerPort=9000\r\n") << "ja_JP" << 5;
        QTest::newRow("Chinese kept under C") << QByteArray("[Main]\r\nLanguage=1\r\n") << "C" << 1;
        QTest::newRow("French kept under German") << QByteArray("[Main]\r\nLanguage=7\r\n") << "de_DE" << 7;
        // The key is present, so the locale is not asked: ru_RU would have given 4, but the
        // unreadable number gives 1.
        QTest::newRow("a stored value that is no integer gives 1, as always")
            << QByteArray("[Main]\r\nLanguage=de\r\n") << "ru_RU" << 1;
        // The stored number is not limited to the known range here, so whoever passes it to
        // ChangeTo() has to reckon with a refusal.
        QTest::newRow("outside 1..7 handed on") << QByteArray("[Main]\r\nLanguage=9\r\n") << "C" << 9;
    }
    void startLanguage()
    {
        QFETCH(QByteArray, config);
        QFETCH(QString, locale);
        QFETCH(int, language);
        // A new folder for each row keeps the file of one row from being seen by the next; it is
        // deleted when the row ends.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("config.ini"));
        if (!config.isNull()) {
            // The file object lives only in this block, so its destructor writes out and closes
            // the file before StartLanguage() reads it.
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(config);
        }
        QCOMPARE(StartLanguage(file, QLocale(locale)), language);
    }

    // Finds a language filled with another one's texts: equal texts fall together in the set, so
    // one copied language would leave 6 entries and not 7.
    void languagesDiffer()
    {
        QSet<QString> quitCaptions;
        for (const LanguageCase& c : kLanguages)
            quitCaptions.insert(filled(c.number).GetSI(TMessage::QuitWhileRunning));
        QCOMPARE(quitCaptions.size(), 7);
    }

    // 0 and 8 lie directly outside the two ends of 1 to 7; -1 adds a negative number.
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
        // The object must hold a language first, or a refused change could not be told from one
        // that emptied it.
        language.ChangeToEnglish();
        QVERIFY(!language.ChangeTo(number));
        // One caption stands for the whole object: it must still be the English text after the
        // refusal.
        QCOMPARE(language.GetCI(TCaption::MenuSystem), QStringLiteral("System(&S)"));
    }
};

// Runs the tests without creating an application object, as none of them needs an event loop. The
// include after it brings in the moc output, needed because a class with Q_OBJECT is defined in
// this source file.
QTEST_APPLESS_MAIN(TstLanguage)
#include "tst_language.moc"
