#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <initializer_list>
#include <type_traits>

// The caption items: menu items, dialog titles, labels and buttons. Each value is the item's
// number in the language tables; numbers missing here are empty in every language.
enum class TCaption : int {
    MenuSystem = 0,
    MenuStartService = 1,   // also the tray menu's
    MenuStopService = 2,    // also the tray menu's
    MenuQuit = 3,
    MenuHelp = 4,
    MenuVisitWebsite = 5,   // "{site}" stands for TKqLanguage::MakerWebsiteName()
    MenuAbout = 7,
    AboutTitle = 8,
    AboutSoftwareLabel = 9,
    AboutPlatformLabel = 10,
    AboutVersionLabel = 11,
    AboutWebsiteLabel = 12,
    MenuLanguage = 20,
    MenuEnglish = 21,
    MenuChineseSimplified = 22,
    MenuChineseTraditional = 23,
    MenuRussian = 24,
    MenuJapanese = 25,
    MenuGerman = 26,
    MenuFrench = 27,
    AboutClose = 28,
    MenuShowMainWindow = 29,   // tray menu
    MenuPrinterRelevance = 31,
    AliasTitle = 32,      // also the title of the alias list
    AliasAddGroup = 33,   // title of the group that adds an alias
    AliasNameLabel = 34,
    AliasPrinterLabel = 35,
    AliasDelete = 36,
    AliasClear = 37,
    AliasAdd = 38,
    AliasClose = 39,
    StatusMode = 40,   // status bar: "Mode: WebSocket"
    OptionAutoRunLabel = 41,
    OptionAutoStartCheck = 42,
    OptionServerPortLabel = 43,
    OptionAutoStartLabel = 44,
    OptionSave = 45,
    OptionClose = 46,
    OptionLogsLabel = 47,
    OptionTitle = 48,
    MenuConfig = 49,
    MenuOption = 50,
    OptionAutoRunCheck = 51,
    // The options' web sites group.
    OptionSecurityGroup = 52,
    OptionAllowedLabel = 53,
    OptionDeniedLabel = 54,
    OptionOriginAdd = 55,
    OptionOriginRemove = 56,   // both lists
    OptionOriginHint = 57,     // placeholder of the origin field
    OptionUnknownLabel = 58,   // what other web sites get:
    OptionUnknownAllow = 59,
    OptionUnknownAsk = 60,
    OptionUnknownDeny = 61,
    AliasOutputButton = 62,   // the alias dialog's button to the printer output dialog
    AliasOutputToolTip = 63,
    OutputTitle = 64,   // {0} the printer
    OutputLanguageLabel = 65,
    OutputDpiLabel = 66,
    OutputWidthLabel = 67,
    OutputFeedLabel = 68,
    OutputCutLabel = 69,
    OutputDrawerCheck = 70,
    StatusStart = 71,   // status bar button while the service is stopped
    ButtonOk = 72,
    ButtonCancel = 73,
    // The output dialog's label printer rows.
    OutputLabelWidthLabel = 74,
    OutputLabelLengthLabel = 75,
    OutputMediaLabel = 76,
    OutputGapLabel = 77,
    OutputShiftRightLabel = 78,
    OutputShiftDownLabel = 79,
    OutputDarknessLabel = 80,
    OutputSpeedLabel = 81,
    OutputAfterLabel = 82,
    OutputRotateLabel = 83,
    OutputCopiesLabel = 84,
    OutputCompressionLabel = 85,
    OutputInvertCheck = 86,
    OutputCalibrationButton = 87,
    OutputJobPaper = 88,   // a label width of 0
    OutputJobPage = 89,    // a label length of 0
    // The Jobs view.
    MenuJobs = 90,
    JobsTitle = 91,
    JobsTimeColumn = 92,
    JobsIdColumn = 93,
    JobsOriginColumn = 94,
    JobsPrinterColumn = 95,
    JobsStateColumn = 96,
    JobsMessageColumn = 97,
    JobsStateFilterLabel = 98,
    JobsAllStates = 99,   // the state filter's first entry
    JobsReprint = 100,
    JobsCancel = 101,
    JobsClose = 102,
    // A job's state as the Jobs view shows it, in JobState's order from queued.
    JobsStateQueued = 103,
    JobsStatePrinting = 104,
    JobsStateSpooled = 105,
    JobsStatePrinted = 106,
    JobsStateHeld = 107,
    JobsStateFailed = 108,
    JobsStateCancelled = 109,
    JobsStateInterrupted = 110,
    // The devices dialog (Options → Devices…).
    OptionDevicesButton = 111,
    DevicesTitle = 112,
    DevicesNameColumn = 113,
    DevicesAddressColumn = 114,
    DevicesFirstUseColumn = 115,
    DevicesLastUseColumn = 116,
    DevicesJobsColumn = 117,
    DevicesPair = 118,
    DevicesRevoke = 119,
    DevicesClose = 120,
    DevicesListenerOff = 121,
    DevicesListenerOn = 122,    // {0} host, {1} port, {2} the certificate's fingerprint
    DevicesPairCode = 123,      // {0} code, {1} until, {2} host, {3} port
    DevicesPairFailed = 124,    // {0} why
    DevicesStoreFailed = 125,   // {0} why
    // The options' group for other devices ([Network]).
    OptionNetworkGroup = 126,
    OptionLanCheck = 127,
    OptionLanPortLabel = 128,
    OptionLanAddressLabel = 129,
    OptionLanAllInterfaces = 130,   // the address list's first entry
    OptionCertFileLabel = 131,
    OptionKeyFileLabel = 132,
    OptionBrowse = 133,
    OptionCertHint = 134,   // placeholder of both file fields
    // Refusals of Save; {0} what was typed, {1} why the file cannot be read.
    OptionLanPortRange = 135,
    OptionLanBadAddress = 136,
    OptionLanKeyWithoutCert = 137,
    OptionLanCertWithoutKey = 138,
    OptionCertUnreadable = 139,
    OptionKeyUnreadable = 140,
    // What the running service made of the saved [Network].
    OptionLanListening = 141,   // {0} port, {1} the certificate's fingerprint
    OptionLanOff = 142,
    OptionLanFailed = 143,    // {0} the listener's reason
    OptionLanAtStart = 144,   // the service is stopped
    OptionChooseFile = 145,   // title of the file dialog behind Browse…
};

// The message items: box texts, status texts and log lines. "{0}".."{4}" are the arguments
// of GetSI; a log line's "{0}" is its time stamp.
enum class TMessage : int {
    MessageTitle = 0,
    WarningTitle = 1,
    ReceiptStarted = 2,     // [time]ip/document: PrintReceipt task start...
    ReceiptCompleted = 3,   // [time]ip/document: PrintReceipt task printing completed.
    FormatError = 4,        // result -2, with the engine's message as {3}
    DataError = 5,          // result -3, with the engine's message as {3}
    PrintError = 6,         // with the error as {3}
    TicketStarted = 7,
    TicketCompleted = 8,
    Connected = 9,             // [time]ip/port: Connected.
    Disconnected = 10,         // [time]ip/port: Disconnected.
    StatusStarted = 11,        // status bar, {0} the port
    LogStarted = 12,           // log line, {0} the time, {1} the port
    SecondMessageTitle = 14,   // the same text as MessageTitle in every language
    StatusStopped = 15,
    LogStopped = 16,
    VersionOutdated = 20,
    QuitWhileRunning = 21,   // asked by Quit while the service runs
    CurrentTime = 24,        // status bar, followed by the time
    OptionsSaved = 27,       // the options' message box after Save
    // The options' message lines after Save; {0} is the port as typed.
    OptionAutoRunOn = 28,
    OptionAutoRunOnFailed = 29,
    OptionAutoRunOff = 30,
    OptionAutoRunOffFailed = 31,
    OptionPortChanged = 32,
    OptionPortUnchanged = 33,
    OptionPortInvalid = 34,
    OptionAutoStartOn = 35,
    OptionAutoStartOff = 36,
    // The alias dialog's refusals of Add.
    AliasEmpty = 37,
    AliasNoPrinter = 38,
    AliasDuplicate = 39,
    AutoRunEntryFailed = 40,   // log line, {0} the time, {1} the entry's path
    AlreadyRunning = 41,       // a second start of the window
    OutputLabelDpi = 42,       // {0} the resolution refused
    OutputLabelSize = 43,
    OutputCalibrationSent = 44,     // {0} the CUPS job
    OutputCalibrationFailed = 45,   // {0} why
};

// The service's numbered caption items (0..145) and message items (0..45), looked up by their
// TCaption and TMessage names, in one of seven languages: 1 Simplified Chinese, 2 Traditional Chinese, 3 English, 4 Russian, 5 Japanese,
// 6 German, 7 French. A new object holds empty texts until a ChangeTo... fills it.
class TKqLanguage
{
public:
    static constexpr int kCaptionCount = 146;
    static constexpr int kMessageCount = 46;

    std::array<QString, kCaptionCount> m_arrControl;
    std::array<QString, kMessageCount> m_arrString;

    void ChangeToChineseSimplified();
    void ChangeToChineseTraditional();
    void ChangeToEnglish();
    void ChangeToRussian();
    void ChangeToJapanese();
    void ChangeToGerman();
    void ChangeToFrench();

    // Fills the tables with language 1..7; any other number changes nothing and answers false.
    bool ChangeTo(int language);

    // The item with "{0}".."{4}" replaced one after the other, each step on the result of
    // the previous one. A number outside the table (a converted int) gives an empty text.
    QString GetCI(TCaption item) const;
    template <typename... Args>
    QString GetCI(TCaption item, const Args&... args) const
    {
        static_assert(sizeof...(Args) <= 5, "at most five arguments");
        static_assert((!std::is_arithmetic_v<Args> && ...),
                      "pass texts: a number would become a single character; use QString::number");
        return Replace(caption(item), {QString(args)...});
    }

    QString GetSI(TMessage item) const;
    template <typename... Args>
    QString GetSI(TMessage item, const Args&... args) const
    {
        static_assert(sizeof...(Args) <= 5, "at most five arguments");
        static_assert((!std::is_arithmetic_v<Args> && ...),
                      "pass texts: a number would become a single character; use QString::number");
        return Replace(message(item), {QString(args)...});
    }

    // The texts behind the web-site menu item and the About dialog: the product's name and the
    // build's homepage setting.
    static QString MakerWebsiteName();
    static QString MakerWebsiteUrl();

    // The language that a system locale asks for, among the seven: Taiwan, Hong Kong and Macau
    // (or the traditional script) Traditional Chinese, other Chinese Simplified, the other five
    // their own, everything else (C, POSIX, unknown) English.
    static int LanguageForLocale(const QLocale& locale);

private:
    QString caption(TCaption item) const;
    QString message(TMessage item) const;
    static QString Replace(QString text, std::initializer_list<QString> args);
};
