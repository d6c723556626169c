/*
 * Reads a translation file in one forward pass. read checks the root element, readContext handles
 * each context and readMessage appends its messages to the shared Contents. All three advance the
 * same XML reader, so each must consume its element up to the end tag. An XML error ends every
 * loop, and read tests for it once at the end.
 */
#include "designer/translations/TsFile.h"

#include <QFile>
#include <QXmlStreamReader>

namespace TsFile {

namespace {

void readMessage(QXmlStreamReader& xml, const QString& context, Contents& contents)
{
    Message message;
    message.context = context;
    message.line = xml.lineNumber();
    bool kept = true;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Attributes must be read before readElementText, which moves on to the end tag.
            const auto type = xml.attributes().value(QLatin1String("type"));
            kept = type != QLatin1String("obsolete") && type != QLatin1String("vanished");
            message.unfinished = type == QLatin1String("unfinished");
            // Child elements are allowed here and their text is joined; the default mode would
            // raise an error.
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else {
            xml.skipCurrentElement();   // comments, locations
        }
    }
    if (kept)
        contents.messages << message;
}

void readContext(QXmlStreamReader& xml, Contents& contents)
{
    // Messages take the name read so far, so one placed before the name element gets an empty
    // context.
    QString name;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("name"))
            name = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            readMessage(xml, name, contents);
        else
            xml.skipCurrentElement();
    }
}

}   // namespace

// Failures write through error without a check, so it must not be null; success leaves it
// untouched.
std::optional<Contents> read(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: cannot read: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QXmlStreamReader xml(&file);
    Contents contents;
    if (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("TS")) {
            *error = QStringLiteral("%1:%2: not a translation file (no TS element)").arg(path).arg(xml.lineNumber());
            return std::nullopt;
        }
        contents.language = xml.attributes().value(QLatin1String("language")).toString();
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("context"))
                readContext(xml, contents);
            else
                xml.skipCurrentElement();
        }
    }
    // Discards messages already gathered, so a damaged file never yields a partial result.
    if (xml.hasError()) {
        *error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        return std::nullopt;
    }
    return contents;
}

}   // namespace TsFile
