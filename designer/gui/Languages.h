#pragma once

// The designer's languages: every caption, tool tip and message in each of them, and the switch that
// puts a whole window into the current one. The texts live in Qt Linguist files
// (designer/translations/qvprintdesigner_<code>.ts), compiled into the program; code writes a
// source text (mostly Simplified Chinese, some English) and each file translates both kinds.

#include <QLocale>
#include <QString>

#include <array>
#include <optional>

class QObject;
class QWidget;

// The service's seven languages, in the order of its language numbers.
enum class Language { ChineseSimplified, ChineseTraditional, English, Russian, Japanese, German, French };
inline constexpr std::size_t kLanguageCount = 7;

namespace Languages {

// Chinese until the program chooses (main() follows the settings, else the system locale). Choosing
// puts the language's translator in the application in place of the one before.
Language current();
void setCurrent(Language language);
// The locale's language when the designer speaks it, else English. Chinese written in traditional
// characters (Taiwan, Hong Kong, Macau) gives Traditional Chinese.
Language forLocale(const QLocale& locale);
// The language to start in: the one the settings keep (a code of code()), else the system
// locale's (forLocale), so that a first start, with no setting, speaks the person's language
// and C or POSIX gives English.
Language atStart(const QString& setting, const QLocale& system);
// Every language, in the order of the menu.
std::array<Language, kLanguageCount> all();
// "zh_CN", "zh_TW", "en", "ru", "ja", "de", "fr": as kept in the settings.
QString code(Language language);
std::optional<Language> fromCode(const QString& code);
// The language's name in itself, for the menu.
QString nativeName(Language language);
// The settings key that remembers the choice.
QString settingsKey();

// The texts code writes in Simplified Chinese, row by row, in every language: for checks that every
// language keeps what a text needs.
int textCount();
QString text(int row, Language language);

// The text in the current language, through the application's translator. A text in another language
// finds the source it was translated from; a text the files do not hold comes back unchanged.
QString tx(const QString& text);
inline QString tx(const char* utf8)
{
    return tx(QString::fromUtf8(utf8));
}

// Every caption, title, tab, list entry and tool tip under root (root included) in the current
// language. Each remembers the text it was written with, so switching back and forth is exact.
void translateTree(QWidget* root);
// What holder contains keeps its texts: names, contents and file names are the person's own.
void keepTextsWithin(QObject* holder);

}   // namespace Languages
