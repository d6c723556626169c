/*
 * Tells from a queue's state message whether its device is out of reach, by comparing it with a
 * fixed list of texts and their translations. The first non-empty message makes catalogue() read
 * the installed message files, and the result is kept for the life of the process, so catalogues
 * installed later are not seen until a restart. Plain texts are looked up in a set, and texts with
 * a printf field are matched as patterns.
 */
#include "service/engines/CupsBackendTexts.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace {
// What the backends say while the device does not answer (a job that is being sent says
// "Connected to printer." or "Waiting for printer to finish." instead).
const QStringList& unreachableTexts()
{
    // These texts are also the keys looked up in the message catalogues, so they must equal the
    // msgid there character for character; a changed full stop would lose the translations.
    static const QStringList texts = {
        QStringLiteral("Connecting to printer."),
        QStringLiteral("The printer is not responding."),
        QStringLiteral("The printer did not respond."),
        QStringLiteral("The printer may not exist or is unavailable at this time."),
        QStringLiteral("The printer is unreachable at this time."),
        QStringLiteral("The printer is not connected."),
        QStringLiteral("The printer is in use."),
        QStringLiteral("Unable to get printer status."),
        QStringLiteral("Unable to contact printer, queuing on next printer in class."),
        QStringLiteral("Waiting for printer to become available."),
        QStringLiteral("Unable to locate printer."),
        QStringLiteral("Unable to locate printer \"%s\"."),
    };
    return texts;
}

// One quoted string of a catalogue line, its escapes read.
QString poString(QStringView quoted)
{
    // The first and last quotes bound the text, so a whole line can be passed with its keyword:
    // msgid "a \"b\"" gives a "b". With no quote, or just one, the result is empty.
    const qsizetype open = quoted.indexOf(u'"');
    const qsizetype close = quoted.lastIndexOf(u'"');
    if (open < 0 || close <= open)
        return QString();
    QString text;
    const QStringView body = quoted.sliced(open + 1, close - open - 1);
    for (qsizetype i = 0; i < body.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (body[i] != u'\\' || i + 1 == body.size()) {
            text += body[i];
            continue;
        }
        const QChar escaped = body[++i];
        text += escaped == u'n' ? QChar(u'\n') : escaped == u't' ? QChar(u'\t') : escaped;
    }
    return text;
}

struct Catalogue
{
    QSet<QString> texts;
    QList<QRegularExpression> patterns;   // for texts with a printf field

    void add(const QString& text)
    {
        // A catalogue gives an untranslated entry an empty msgstr, which is no text to look for.
        if (text.isEmpty())
            return;
        if (!text.contains(u'%')) {
            texts.insert(text);
            return;
        }
        // Finds fields such as %s, %-5d and the numbered %1$s that translations use to reorder
        // arguments.
        static const QRegularExpression field(QStringLiteral("%(\\d+\\$)?[-+ #0]*\\d*(\\.\\d+)?[a-zA-Z]"));
        QString pattern;
        qsizetype at = 0;
        // The text between fields is escaped so its full stops and question marks stand for
        // themselves, and a field becomes ".*". The pattern for the text with "%s" thus accepts
        // whatever printer name stands between the quotes.
        for (QRegularExpressionMatchIterator it = field.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            pattern += QRegularExpression::escape(text.mid(at, match.capturedStart() - at)) + QStringLiteral(".*");
            at = match.capturedEnd();
        }
        pattern += QRegularExpression::escape(text.mid(at));
        // Anchored at both ends, so a longer message that merely contains the text does not match.
        patterns << QRegularExpression(QRegularExpression::anchoredPattern(pattern));
    }

    // The translations of the texts in one catalogue.
    void read(const QString& path, const QSet<QString>& ids)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        // Which string a continuation line belongs to: long texts are split over several quoted
        // lines, often after an empty first one.
        enum class Part { None, Id, Str } part = Part::None;
        QString id, str;
        // Files the finished entry if its id is a wanted one, then resets for the next. It has to
        // run once an entry's last line is known, which shows only at the following line or the
        // end of the file.
        const auto entryEnds = [&] {
            if (ids.contains(id))
                add(str);
            id.clear();
            str.clear();
            part = Part::None;
        };
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            // The space in the prefix keeps out "msgid_plural", as the one in "msgstr " keeps out
            // "msgstr[0]"; plural entries are passed over.
            if (line.startsWith(QLatin1String("msgid "))) {
                if (part == Part::Str)
                    entryEnds();
                id = poString(line);
                part = Part::Id;
            } else if (line.startsWith(QLatin1String("msgstr "))) {
                str = poString(line);
                part = Part::Str;
            } else if (line.startsWith(u'"')) {
                (part == Part::Id ? id : str) += poString(line);
            } else if (part == Part::Str) {
                entryEnds();
            }
        }
        // The last entry may have no line after it to end it.
        if (part == Part::Str)
            entryEnds();
    }
};

const Catalogue& catalogue()
{
    static const Catalogue known = [] {
        Catalogue all;
        const QSet<QString> ids(unreachableTexts().cbegin(), unreachableTexts().cend());
        for (const QString& text : ids)
            all.add(text);
        const QString dataDir = qEnvironmentVariableIsSet("CUPS_DATADIR") ? qEnvironmentVariable("CUPS_DATADIR")
                                                                           : QStringLiteral("/usr/share/cups");
        const QDir locales(dataDir + QStringLiteral("/locale"));
        // A missing locale folder lists nothing and an unreadable file is skipped, which leaves
        // the English texts added above.
        for (const QString& language : locales.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            all.read(locales.filePath(language + QStringLiteral("/cups_") + language + QStringLiteral(".po")), ids);
        return all;
    }();
    return known;
}
}   // namespace

bool SaysDeviceUnreachable(const QString& message)
{
    if (message.isEmpty())
        return false;
    const Catalogue& known = catalogue();
    if (known.texts.contains(message))
        return true;
    return std::any_of(known.patterns.cbegin(), known.patterns.cend(),
                       [&](const QRegularExpression& pattern) { return pattern.match(message).hasMatch(); });
}
