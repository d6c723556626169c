#pragma once

// Both programs read their arguments with QCommandLineParser; this names the argument it
// refused the way a person typed it ("unknown argument: -headless"), where Qt would spell a
// single-dash word letter by letter.

#include <QString>
#include <QStringList>

// The first argument that is neither a value of the option before it nor one of these options
// (names without dashes); empty when every option is known.
QString FindUnknownArgument(const QStringList& arguments, const QStringList& flagNames, const QStringList& valueNames);
