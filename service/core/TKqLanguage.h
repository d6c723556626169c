#pragma once

#include <QString>
#include <array>
#include <initializer_list>
#include <type_traits>

// The service's numbered caption items (0..51) and message items (0..26) in one of seven
// languages: 1 Simplified Chinese, 2 Traditional Chinese, 3 English, 4 Russian, 5 Japanese,
// 6 German, 7 French. A new object holds empty texts until a ChangeTo... fills it.
class TKqLanguage
{
public:
    static constexpr int kCaptionCount = 52;
    static constexpr int kMessageCount = 27;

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
    // the previous one. Unknown item numbers give an empty text.
    QString GetCI(int item) const;
    template <typename... Args>
    QString GetCI(int item, const Args&... args) const
    {
        static_assert(sizeof...(Args) <= 5, "at most five arguments");
        static_assert((!std::is_arithmetic_v<Args> && ...),
                      "pass texts: a number would become a single character; use QString::number");
        return Replace(caption(item), {QString(args)...});
    }

    QString GetSI(int item) const;
    template <typename... Args>
    QString GetSI(int item, const Args&... args) const
    {
        static_assert(sizeof...(Args) <= 5, "at most five arguments");
        static_assert((!std::is_arithmetic_v<Args> && ...),
                      "pass texts: a number would become a single character; use QString::number");
        return Replace(message(item), {QString(args)...});
    }

    // The texts behind the web-site menu item and the About dialog: our own settings.
    static QString MakerWebsiteName();
    static QString MakerWebsiteUrl();

private:
    QString caption(int item) const;
    QString message(int item) const;
    static QString Replace(QString text, std::initializer_list<QString> args);
};
