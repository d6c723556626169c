#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// An INI file kept as its lines, so that a write changes only the keys written and every
// other section, key, comment and blank line survives as it stood.
//
// Format: "[Section]" lines and "Key=Value" lines; section and key names match without regard
// to letter case; blanks around names and values are not part of them. Comments:
//   - a line whose first non-blank character is ";" or "#" is a comment;
//   - in a value, a ";" that follows a blank (space or tab) starts a comment that runs to the
//     end of the line ("UnknownOrigins=deny ; set by IT" reads "deny"); a ";" anywhere else is
//     part of the value ("Name=A;B" reads "A;B");
//   - a value in double quotes is taken as it stands between them, blanks and ";" included;
//     after the closing quote only blanks or a comment may follow ("Dir=\"/srv/a ;b\"").
// Text after the "]" of a section line is ignored. Keys before the first section belong to no
// section and are never matched.
// A section that appears more than once is one section: its parts are read in file order, and
// a key that appears more than once (in one part or in several) counts where it first appears,
// for reading and writing; a new key goes to the end of the first part.
//
// The file is read when the object is made (a missing file reads as empty), and written back
// whole by UpdateFile(), as UTF-8 with a byte-order mark and CRLF line ends. Copies share the
// lines until one of them is written to.
class TIniFile
{
public:
    explicit TIniFile(QString fileName);

    const QString& fileName() const { return m_fileName; }

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    // Every section's name as first spelt in the file, in file order, each once.
    const QStringList& sectionNames() const { return m_sectionNames; }

    // Changes the value in memory; a new key goes to the end of its section, a new section to
    // the end of the file. Line breaks in a section, key or value become blanks, since they
    // would otherwise start a new line of the file. A comment after the old value stays. A
    // value that would not read back as written (a ";" after a blank, a leading quotation
    // mark) is written in double quotes. Answers false when even that cannot hold the value
    // (it holds a quotation mark followed by a comment or the end), which is written as it is.
    bool WriteString(const QString& section, const QString& key, const QString& value);

    // Writes the whole file. Refuses (false) when the file existed but could not be read, so
    // that its contents are never replaced by what little this object knows.
    bool UpdateFile();

    // Why reading or the last UpdateFile failed; empty when nothing failed.
    const QString& errorString() const { return m_error; }
    // The file existed but could not be read.
    bool readFailed() const { return m_readFailed; }

    const QStringList& lines() const { return m_lines; }

private:
    // Where a section's first part ends: one past its last non-blank line.
    struct SectionInfo
    {
        qsizetype firstEnd = -1;
    };
    void buildIndex();

    QString m_fileName;
    QStringList m_lines;
    // Built once per reading or inserted line, so that a key costs one look-up however long
    // the file is. Names are case-folded; a key's entry is "section" U+0000 "key".
    QHash<QString, qsizetype> m_keyLines;
    QHash<QString, SectionInfo> m_sections;
    QStringList m_sectionNames;
    bool m_readFailed = false;
    QString m_error;
};
