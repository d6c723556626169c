/*
 * Walks the arguments once from left to right, with one flag carrying over from an option to the
 * value that follows it, and returns the first argument whose name is in neither list.
 */
#include "format/UnknownArgument.h"

QString FindUnknownArgument(const QStringList& arguments, const QStringList& flagNames, const QStringList& valueNames)
{
    bool valueNext = false;
    for (const QString& argument : arguments) {
        if (valueNext) {
            valueNext = false;
            continue;
        }
        if (argument == QLatin1String("--"))
            return {};
        if (!argument.startsWith(u'-') || argument.size() < 2)
            continue;
        const qsizetype dashes = argument.startsWith(QLatin1String("--")) ? 2 : 1;
        const qsizetype equals = argument.indexOf(u'=');
        // "--port=80" has dashes 2 and equals 6, so mid(2, 4) gives "port"; without an equals sign
        // the length -1 takes the rest.
        const QString name = argument.mid(dashes, equals < 0 ? -1 : equals - dashes);
        if (dashes == 1 && name.size() > 1) {
            // Short options compacted ("-hv"): every letter must be one.
            for (const QChar letter : name)
                if (!flagNames.contains(QString(letter)))
                    return argument;
            continue;
        }
        if (valueNames.contains(name)) {
            // After "=" the value is already part of this argument, so the next one must still be
            // checked.
            valueNext = equals < 0;
            continue;
        }
        if (!flagNames.contains(name))
            return argument;
    }
    return {};
}
