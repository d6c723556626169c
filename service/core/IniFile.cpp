#include "service/core/IniFile.h"

#include "service/core/TextLines.h"

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QStringView trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

bool isComment(QStringView trimmed)
{
    return trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'));
}

// The name of a "[Section]" line, or a null string for any other line.
QString sectionName(QStringView line)
{
    const QStringView trimmed = trimBlanks(line);
    if (!trimmed.startsWith(QLatin1Char('[')))
        return {};
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    if (close < 0)
        return {};
    QString name = trimBlanks(trimmed.mid(1, close - 1)).toString();
    if (name.isNull())
        name = QStringLiteral("");   // "[]" is a section line too, with an empty name
    return name;
}

// The key of a "Key=Value" line, or a null string for any other line.
QString keyName(QStringView line)
{
    const QStringView trimmed = trimBlanks(line);
    if (trimmed.isEmpty() || isComment(trimmed))
        return {};
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return {};
    const QStringView key = trimBlanks(line.left(equals));
    return key.isEmpty() ? QString() : key.toString();
}

// The value of a key line and where the comment after it starts (at the blanks before it, or
// right after a closing quote); -1 without one.
struct TValueParts
{
    QString value;
    qsizetype commentAt = -1;
};

TValueParts splitValue(QStringView line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    const qsizetype size = line.size();
    qsizetype begin = equals + 1;
    while (begin < size && isBlank(line.at(begin)))
        ++begin;
    if (begin < size && line.at(begin) == QLatin1Char('"')) {
        for (qsizetype quote = line.indexOf(QLatin1Char('"'), begin + 1); quote >= 0;
             quote = line.indexOf(QLatin1Char('"'), quote + 1)) {
            qsizetype after = quote + 1;
            while (after < size && isBlank(line.at(after)))
                ++after;
            if (after == size || line.at(after) == QLatin1Char(';'))
                return {line.mid(begin + 1, quote - begin - 1).toString(), after == size ? -1 : quote + 1};
        }
        // No closing quote where a value may end: the quotation mark is text.
    }
    for (qsizetype i = begin; i < size; ++i) {
        if (line.at(i) == QLatin1Char(';') && isBlank(line.at(i - 1))) {
            qsizetype blanks = i;
            while (blanks > begin && isBlank(line.at(blanks - 1)))
                --blanks;
            return {line.mid(begin, blanks - begin).toString(), blanks};
        }
    }
    return {trimBlanks(line.mid(begin)).toString(), -1};
}

// The line "key=value" followed by comment (which keeps a blank in front), with the value as
// it stands or in quotes, whichever reads back as value (blanks around it aside for the first);
// holds is false when neither does, and the value is then written as it stands.
QString keyLine(const QString& key, const QString& value, QStringView comment, bool* holds)
{
    const auto lineWith = [&](const QString& text) {
        QString line = key + QLatin1Char('=') + text;
        if (!comment.isEmpty()) {
            if (!isBlank(comment.front()))
                line += QLatin1Char(' ');
            line += comment;
        }
        return line;
    };
    const QString plain = lineWith(value);
    *holds = true;
    if (splitValue(plain).value == trimBlanks(value))
        return plain;
    const QString quoted = lineWith(QLatin1Char('"') + value + QLatin1Char('"'));
    if (splitValue(quoted).value == value)
        return quoted;
    *holds = false;
    return plain;
}

QString withoutLineBreaks(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QString folded(QStringView name)
{
    return trimBlanks(name).toString().toCaseFolded();
}

QString keyEntry(const QString& foldedSection, const QString& foldedKey)
{
    return foldedSection + QChar(u'\0') + foldedKey;
}

}   // namespace

TIniFile::TIniFile(QString fileName) : m_fileName(std::move(fileName))
{
    m_readFailed = ReadTextLines(m_fileName, m_lines, &m_error) == TReadResult::Failed;
    buildIndex();
}

void TIniFile::buildIndex()
{
    m_keyLines.clear();
    m_sections.clear();
    m_sectionNames.clear();
    QString current;                       // folded name of the section the line is in
    SectionInfo* currentFirst = nullptr;   // that section's entry while in its first part
    bool inSection = false;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QString& line = m_lines.at(i);
        const QString name = sectionName(line);
        if (!name.isNull()) {
            current = name.toCaseFolded();
            inSection = true;
            const auto found = m_sections.constFind(current);
            if (found == m_sections.cend()) {
                m_sectionNames << name;
                currentFirst = &m_sections.insert(current, SectionInfo{i + 1}).value();
            } else {
                currentFirst = nullptr;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (currentFirst && !trimBlanks(line).isEmpty())
            currentFirst->firstEnd = i + 1;
        const QString key = keyName(line);
        if (!key.isNull()) {
            const QString entry = keyEntry(current, key.toCaseFolded());
            if (!m_keyLines.contains(entry))
                m_keyLines.insert(entry, i);
        }
    }
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const auto found = m_keyLines.constFind(keyEntry(folded(section), folded(key)));
    return found == m_keyLines.cend() ? defaultValue : splitValue(m_lines.at(found.value())).value;
}

bool TIniFile::SectionExists(const QString& section) const
{
    return m_sections.contains(folded(section));
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const
{
    return m_keyLines.contains(keyEntry(folded(section), folded(key)));
}

bool TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    const QString cleanSection = trimBlanks(withoutLineBreaks(section)).toString();
    const QString cleanKey = trimBlanks(withoutLineBreaks(key)).toString();
    const QString cleanValue = withoutLineBreaks(value);
    bool holds = true;
    const auto keyAt = m_keyLines.constFind(keyEntry(cleanSection.toCaseFolded(), cleanKey.toCaseFolded()));
    if (keyAt != m_keyLines.cend()) {
        // Keep the key as the file spells it, and the comment after the value.
        const QString& old = m_lines.at(keyAt.value());
        const qsizetype commentAt = splitValue(old).commentAt;
        const QStringView comment = commentAt < 0 ? QStringView() : QStringView(old).mid(commentAt);
        m_lines[keyAt.value()] = keyLine(keyName(old), cleanValue, comment, &holds);
        return holds;   // the names on the line did not change: the index still holds
    }
    const QString line = keyLine(cleanKey, cleanValue, {}, &holds);
    const auto sectionInfo = m_sections.constFind(cleanSection.toCaseFolded());
    if (sectionInfo != m_sections.cend()) {
        m_lines.insert(sectionInfo->firstEnd, line);
    } else {
        if (!m_lines.isEmpty() && !trimBlanks(m_lines.constLast()).isEmpty())
            m_lines.append(QString());
        m_lines.append(QLatin1Char('[') + cleanSection + QLatin1Char(']'));
        m_lines.append(line);
    }
    buildIndex();
    return holds;
}

bool TIniFile::UpdateFile()
{
    if (m_readFailed)
        return false;   // m_error still says why the file could not be read
    m_error.clear();
    return WriteTextLines(m_fileName, m_lines, &m_error);
}
