#include "service/core/IniFile.h"

#include "service/core/TextLines.h"

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QString trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin).toString();
}

bool isComment(const QString& trimmed)
{
    return trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'));
}

// The name of a "[Section]" line, or a null string for any other line.
QString sectionName(const QString& line)
{
    const QString trimmed = trimBlanks(line);
    if (!trimmed.startsWith(QLatin1Char('[')))
        return {};
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    if (close < 0)
        return {};
    QString name = trimBlanks(QStringView(trimmed).mid(1, close - 1));
    if (name.isNull())
        name = QStringLiteral("");   // "[]" is a section line too, with an empty name
    return name;
}

// The key of a "Key=Value" line, or a null string for any other line.
QString keyName(const QString& line)
{
    const QString trimmed = trimBlanks(line);
    if (trimmed.isEmpty() || isComment(trimmed))
        return {};
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return {};
    QString key = trimBlanks(QStringView(line).left(equals));
    return key.isEmpty() ? QString() : key;
}

QString valueOf(const QString& line)
{
    return trimBlanks(QStringView(line).mid(line.indexOf(QLatin1Char('=')) + 1));
}

QString withoutLineBreaks(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}   // namespace

TIniFile::TIniFile(QString fileName) : m_fileName(std::move(fileName))
{
    m_readFailed = ReadTextLines(m_fileName, m_lines, &m_error) == TReadResult::Failed;
}

TIniFile::Position TIniFile::find(const QString& section, const QString& key) const
{
    Position pos;
    const QString wantedSection = trimBlanks(section);
    const QString wantedKey = trimBlanks(key);
    bool inSection = false;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QString& line = m_lines.at(i);
        const QString name = sectionName(line);
        if (!name.isNull()) {
            if (pos.sectionLine >= 0)
                break;   // the first section of that name has ended
            inSection = sameName(name, wantedSection);
            if (inSection) {
                pos.sectionLine = i;
                pos.sectionEnd = i + 1;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (!trimBlanks(line).isEmpty())
            pos.sectionEnd = i + 1;
        if (pos.keyLine < 0 && !wantedKey.isEmpty()) {
            const QString k = keyName(line);
            if (!k.isNull() && sameName(k, wantedKey))
                pos.keyLine = i;
        }
    }
    return pos;
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const Position pos = find(section, key);
    return pos.keyLine >= 0 ? valueOf(m_lines.at(pos.keyLine)) : defaultValue;
}

bool TIniFile::SectionExists(const QString& section) const
{
    return find(section, QString()).sectionLine >= 0;
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const
{
    return find(section, key).keyLine >= 0;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    const QString cleanSection = trimBlanks(withoutLineBreaks(section));
    const QString cleanKey = trimBlanks(withoutLineBreaks(key));
    const QString cleanValue = withoutLineBreaks(value);
    const Position pos = find(cleanSection, cleanKey);
    if (pos.keyLine >= 0) {
        // Keep the key as the file spells it.
        const QString& old = m_lines.at(pos.keyLine);
        m_lines[pos.keyLine] = keyName(old) + QLatin1Char('=') + cleanValue;
    } else if (pos.sectionLine >= 0) {
        m_lines.insert(pos.sectionEnd, cleanKey + QLatin1Char('=') + cleanValue);
    } else {
        if (!m_lines.isEmpty() && !trimBlanks(m_lines.constLast()).isEmpty())
            m_lines.append(QString());
        m_lines.append(QLatin1Char('[') + cleanSection + QLatin1Char(']'));
        m_lines.append(cleanKey + QLatin1Char('=') + cleanValue);
    }
}

bool TIniFile::UpdateFile()
{
    if (m_readFailed)
        return false;   // m_error still says why the file could not be read
    m_error.clear();
    return WriteTextLines(m_fileName, m_lines, &m_error);
}
