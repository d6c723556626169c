#pragma once

#include <QString>
#include <QStringList>

// An INI file kept as its lines, so that a write changes only the keys written and every
// other section, key, comment and blank line survives as it stood.
//
// Format: "[Section]" lines and "Key=Value" lines; section and key names match without regard
// to letter case; blanks around names and values are not part of them; lines starting with
// ";" or "#" are comments. Keys before the first section belong to no section and are never
// matched. With duplicate sections or keys, the first one counts for reading and writing.
//
// The file is read once, when the object is made (a missing file reads as empty), and
// written back whole by UpdateFile(), as UTF-8 with a byte-order mark and CRLF line ends.
class TIniFile
{
public:
    explicit TIniFile(QString fileName);

    const QString& fileName() const { return m_fileName; }

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;

    // Changes the value in memory; a new key goes to the end of its section, a new section to
    // the end of the file. Line breaks in a section, key or value become blanks, since they
    // would otherwise start a new line of the file.
    void WriteString(const QString& section, const QString& key, const QString& value);

    // Writes the whole file. Refuses (false) when the file existed but could not be read, so
    // that its contents are never replaced by what little this object knows.
    bool UpdateFile();

    // Why reading or the last UpdateFile failed; empty when nothing failed.
    const QString& errorString() const { return m_error; }

    const QStringList& lines() const { return m_lines; }

private:
    struct Position
    {
        qsizetype sectionLine = -1;   // the "[Section]" line, -1 when absent
        qsizetype keyLine = -1;       // the "Key=" line, -1 when absent
        qsizetype sectionEnd = -1;    // one past the last non-blank line of the section
    };
    Position find(const QString& section, const QString& key) const;

    QString m_fileName;
    QStringList m_lines;
    bool m_readFailed = false;
    QString m_error;
};
