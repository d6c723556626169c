#pragma once

// A Qt Linguist translation file as the designer's build and tests read it: every message with its
// source text, its translation and whether the translator finished it.

#include <QList>
#include <QString>

#include <optional>

namespace TsFile {

struct Message
{
    QString context;
    QString source;
    QString translation;
    bool unfinished = false;   // <translation type="unfinished">
    qint64 line = 0;           // of the <message> element, for messages that name it
};

struct Contents
{
    QString language;   // the TS element's language attribute: "zh_CN", "en", …
    QList<Message> messages;
};

// The file's messages in file order, or nullopt with error saying where the file could not be read.
// Obsolete and vanished messages (Linguist keeps them for reference) are left out.
std::optional<Contents> read(const QString& path, QString* error);

}   // namespace TsFile
