#include "designer/gui/Languages.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>
#include <QWidget>

#include <array>
#include <memory>

namespace {

struct LanguageRow
{
    Language language;
    const char* code;
    const char* nativeName;
};

// The service's seven, in its order. The first two codes are in settings already written.
constexpr std::array<LanguageRow, kLanguageCount> kLanguages{{
    {Language::ChineseSimplified, "zh_CN", "简体中文"},
    {Language::ChineseTraditional, "zh_TW", "繁體中文"},
    {Language::English, "en", "English"},
    {Language::Russian, "ru", "Русский"},
    {Language::Japanese, "ja", "日本語"},
    {Language::German, "de", "Deutsch"},
    {Language::French, "fr", "Français"},
}};

// One row per language, in the enum's order, so that a language is its row's index.
constexpr bool oneRowPerLanguage()
{
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (kLanguages[i].language != Language(i) || !kLanguages[i].code || !kLanguages[i].nativeName)
            return false;
    return true;
}
static_assert(oneRowPerLanguage());

const LanguageRow& rowOf(Language language)
{
    return kLanguages.at(std::size_t(language));
}

Language& currentLanguage()
{
    static Language language = Language::ChineseSimplified;
    return language;
}

// The translations themselves: designer/translations/qvprintdesigner_<code>.ts, compiled by the
// build into these resources. texts.json lists the files' source texts and their one context.
constexpr char kTextsFolder[] = ":/designer/translations/";

// The compiled translation of a language, loaded once.
QTranslator& translatorOf(Language language)
{
    static std::array<std::unique_ptr<QTranslator>, kLanguageCount> translators;
    std::unique_ptr<QTranslator>& translator = translators.at(std::size_t(language));
    if (!translator) {
        translator = std::make_unique<QTranslator>();
        const QString file = QLatin1String(kTextsFolder) + QLatin1String("qvprintdesigner_") +
                             QLatin1String(rowOf(language).code) + QLatin1String(".qm");
        if (!translator->load(file))
            qWarning("The designer's texts in %s (%s) are missing from the program; it shows them untranslated",
                     rowOf(language).code, qPrintable(file));
    }
    return *translator;
}

// The files' one context and their source texts in file order, as the build's check listed them.
struct Sources
{
    QByteArray context;
    QStringList texts;
    QSet<QString> known;
};

const Sources& sources()
{
    static const Sources sources = [] {
        Sources read;
        QFile file(QLatin1String(kTextsFolder) + QLatin1String("texts.json"));
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning("The designer's list of texts is missing from the program (%s); it shows them untranslated",
                     qPrintable(file.fileName()));
            return read;
        }
        const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
        read.context = json.value(QLatin1String("context")).toString().toUtf8();
        for (const QJsonValue& text : json.value(QLatin1String("sources")).toArray())
            read.texts << text.toString();
        read.known = QSet<QString>(read.texts.cbegin(), read.texts.cend());
        return read;
    }();
    return sources;
}

QString translated(Language language, const QString& source)
{
    const QString text = translatorOf(language).translate(sources().context.constData(), source.toUtf8().constData());
    return text.isEmpty() ? source : text;
}

// A text a language shows, to the source it was translated from: a widget may show a text that code
// put there in the current language rather than the one it writes. Where the same words stand for
// several texts, the later language in this order wins, and the later text in the file.
const QHash<QString, QString>& sourceOfShown()
{
    static const QHash<QString, QString> index = [] {
        QHash<QString, QString> built;
        for (const Language language : {Language::French, Language::German, Language::Japanese, Language::Russian,
                                        Language::ChineseTraditional, Language::English, Language::ChineseSimplified})
            for (const QString& source : sources().texts)
                built.insert(translated(language, source), source);
        return built;
    }();
    return index;
}

// The texts code writes in Simplified Chinese (the Chinese file leaves them as they are), in file
// order: the rows of the table that checks what every language keeps.
const QStringList& rows()
{
    static const QStringList chinese = [] {
        QStringList found;
        for (const QString& source : sources().texts)
            if (translated(Language::ChineseSimplified, source) == source)
                found << source;
        return found;
    }();
    return chinese;
}

// The current language's translator in the application, in place of the one before.
void installCurrent()
{
    static QPointer<QCoreApplication> installedIn;
    static QTranslator* installed = nullptr;
    QCoreApplication* app = QCoreApplication::instance();
    QTranslator* wanted = &translatorOf(currentLanguage());
    if (!app || (app == installedIn && installed == wanted))
        return;
    if (app == installedIn && installed)
        QCoreApplication::removeTranslator(installed);
    QCoreApplication::installTranslator(wanted);
    installedIn = app;
    installed = wanted;
}

// Property names on widgets and actions: the text they were written with, and what was shown.
QByteArray sourceKey(const char* what)
{
    return QByteArray("qvSource_") + what;
}

// The source of a text that is shown now: the remembered one while the text is still what this
// switch showed, else the text itself (the program wrote a new one).
QString remembered(QObject* o, const char* what, const QString& shown)
{
    const QVariant source = o->property(sourceKey(what).constData());
    const QVariant last = o->property((sourceKey(what) + "_shown").constData());
    return source.isValid() && last.toString() == shown ? source.toString() : shown;
}

QString switched(QObject* o, const char* what, const QString& shown)
{
    if (shown.isEmpty())
        return shown;
    const QString source = remembered(o, what, shown);
    const QString text = Languages::tx(source);
    o->setProperty(sourceKey(what).constData(), source);
    o->setProperty((sourceKey(what) + "_shown").constData(), text);
    return text;
}

constexpr int kItemSourceRole = Qt::UserRole + 77;

void switchList(QComboBox* list)
{
    if (list->isEditable())
        return;   // typed values, such as font names
    for (int i = 0; i < list->count(); ++i) {
        const QVariant source = list->itemData(i, kItemSourceRole);
        const QString from = source.isValid() ? source.toString() : list->itemText(i);
        const QString text = Languages::tx(from);
        if (text == from && !source.isValid())
            continue;   // not a caption
        list->setItemData(i, from, kItemSourceRole);
        list->setItemText(i, text);
    }
}

void switchTabs(QTabWidget* tabs)
{
    QTabBar* bar = tabs->tabBar();
    for (int i = 0; i < tabs->count(); ++i) {
        const QVariant source = bar->tabData(i);
        const QString from = source.isValid() ? source.toString() : tabs->tabText(i);
        bar->setTabData(i, from);
        tabs->setTabText(i, Languages::tx(from));
    }
}

void switchAction(QAction* action)
{
    if (action->isSeparator())
        return;
    // The caption on the tool bar first: once the text changes, an unset one would follow it.
    const QString iconText = switched(action, "iconText", action->iconText());
    action->setText(switched(action, "text", action->text()));
    action->setIconText(iconText);
    action->setToolTip(switched(action, "toolTip", action->toolTip()));
}

void switchWidget(QWidget* w)
{
    if (w->isWindow())
        w->setWindowTitle(switched(w, "windowTitle", w->windowTitle()));
    w->setToolTip(switched(w, "toolTip", w->toolTip()));
    if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(switched(w, "text", label->text()));
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        auto* tool = qobject_cast<QToolButton*>(w);
        if (!tool || !tool->defaultAction())   // a tool button shows its action's caption
            button->setText(switched(w, "text", button->text()));
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        group->setTitle(switched(w, "title", group->title()));
    } else if (auto* list = qobject_cast<QComboBox*>(w)) {
        switchList(list);
    } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        switchTabs(tabs);
    } else if (auto* menu = qobject_cast<QMenu*>(w)) {
        menu->setTitle(switched(w, "title", menu->title()));
    }
}

constexpr char kKeepTexts[] = "qvKeepTexts";

// Under a holder of texts that are the person's own (the page's items, recent file names).
bool withinKept(const QObject* o, const QObject* root)
{
    for (const QObject* p = o->parent(); p && p != root->parent(); p = p->parent())
        if (p->property(kKeepTexts).toBool())
            return true;
    return false;
}

}   // namespace

namespace Languages {

Language current()
{
    return currentLanguage();
}

void setCurrent(Language language)
{
    currentLanguage() = language;
    installCurrent();
}

Language forLocale(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Chinese: {
        // The script when the locale names one (zh_Hans_HK), else where traditional characters are written.
        if (locale.script() == QLocale::SimplifiedChineseScript)
            return Language::ChineseSimplified;
        const QLocale::Territory where = locale.territory();
        const bool traditional = locale.script() == QLocale::TraditionalChineseScript || where == QLocale::Taiwan ||
                                 where == QLocale::HongKong || where == QLocale::Macao;
        return traditional ? Language::ChineseTraditional : Language::ChineseSimplified;
    }
    case QLocale::Russian:
        return Language::Russian;
    case QLocale::Japanese:
        return Language::Japanese;
    case QLocale::German:
        return Language::German;
    case QLocale::French:
        return Language::French;
    default:
        return Language::English;
    }
}

Language atStart(const QString& setting, const QLocale& system)
{
    return fromCode(setting).value_or(forLocale(system));
}

std::array<Language, kLanguageCount> all()
{
    std::array<Language, kLanguageCount> languages{};
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        languages[i] = kLanguages[i].language;
    return languages;
}

QString code(Language language)
{
    return QLatin1String(rowOf(language).code);
}

std::optional<Language> fromCode(const QString& code)
{
    for (const LanguageRow& row : kLanguages)
        if (code == QLatin1String(row.code))
            return row.language;
    return std::nullopt;
}

QString nativeName(Language language)
{
    return QString::fromUtf8(rowOf(language).nativeName);
}

QString settingsKey()
{
    return QStringLiteral("language");
}

int textCount()
{
    return int(rows().size());
}

QString text(int row, Language language)
{
    return row >= 0 && row < textCount() ? translated(language, rows().at(row)) : QString();
}

QString tx(const QString& text)
{
    // A text the files do not hold, in no language, comes back as it is.
    const QString source = sources().known.contains(text) ? text : sourceOfShown().value(text, text);
    installCurrent();
    if (!QCoreApplication::instance())   // before the application: its translators are not there yet
        return translated(currentLanguage(), source);
    return QCoreApplication::translate(sources().context.constData(), source.toUtf8().constData());
}

void keepTextsWithin(QObject* holder)
{
    holder->setProperty(kKeepTexts, true);
}

void translateTree(QWidget* root)
{
    switchWidget(root);
    for (QWidget* w : root->findChildren<QWidget*>())
        if (!withinKept(w, root))
            switchWidget(w);
    for (QAction* action : root->findChildren<QAction*>())
        if (!withinKept(action, root))
            switchAction(action);
}

}   // namespace Languages
