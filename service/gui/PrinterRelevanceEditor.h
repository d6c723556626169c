#pragma once

#include <QString>
#include <QStringList>

class TKqLanguage;

// The alias dialog's rules without its widgets: the lines of printer.ini as the dialog shows
// them, the checks of Add, and a write of the whole file after every change.
class TPrinterRelevanceEditor
{
public:
    enum class AddResult { Added, EmptyAlias, EmptyPrinter, DuplicateAlias, WriteFailed };

    // Reads the file once; a missing file gives no lines. A file that exists but cannot be
    // read is never written over: every change then fails with writeError().
    explicit TPrinterRelevanceEditor(QString filePath);

    const QString& filePath() const { return m_strPrinterFile; }
    const QStringList& lines() const { return m_arrPrinterFile; }

    // The alias and the printer are stored as given; only the emptiness tests trim them.
    AddResult Add(const QString& alias, const QString& printer);
    // Removes the line at index; false (and nothing changes) for an index outside the list.
    bool Delete(int index);
    void Clear();

    // Why the last write failed; empty after a successful one.
    const QString& writeError() const { return m_writeError; }

    // The warning text for a refused Add; empty for Added.
    static QString WarningText(AddResult result, const TKqLanguage& lng);   // in that language

private:
    bool write();

    QString m_strPrinterFile;
    QStringList m_arrPrinterFile;
    QString m_writeError;
    QString m_readError;   // why an existing file could not be read; empty when it was
};
