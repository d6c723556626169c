/*
 * Keeps the alias file's lines in memory and writes the whole list back after each change. The
 * constructor reads the lines once; Add, Delete and Clear alter the list and then call write. A
 * read error from the constructor stays for the life of the object and blocks writing.
 */
#include "service/gui/PrinterRelevanceEditor.h"

#include "service/core/TKqLanguage.h"

#include "service/core/PrinterAliasFile.h"

namespace {
// Blank in the sense of the add test: nothing left once characters U+0000..U+0020 are cut from both ends.
bool isBlank(const QString& text)
{
    // One character above U+0020 anywhere decides it. A tab and two spaces are blank, as is an
    // empty text; an ideographic space (U+3000) is not.
    for (const QChar c : text) {
        if (c.unicode() > 0x20)
            return false;
    }
    return true;
}
}   // namespace

TPrinterRelevanceEditor::TPrinterRelevanceEditor(QString filePath) : m_strPrinterFile(std::move(filePath))
{
    m_arrPrinterFile = ReadPrinterFileLines(m_strPrinterFile, &m_readError);
}

TPrinterRelevanceEditor::AddResult TPrinterRelevanceEditor::Add(const QString& alias, const QString& printer)
{
    if (isBlank(alias))
        return AddResult::EmptyAlias;
    if (isBlank(printer))
        return AddResult::EmptyPrinter;
    for (const QString& line : std::as_const(m_arrPrinterFile)) {
        const QString existing = PrinterRelevanceLineAlias(line);
        // The comparison respects case and surrounding blanks, since the alias is not trimmed.
        if (!existing.isNull() && existing == alias)
            return AddResult::DuplicateAlias;
    }
    m_arrPrinterFile.append(PrinterRelevanceLine(alias, printer));
    return write() ? AddResult::Added : AddResult::WriteFailed;
}

bool TPrinterRelevanceEditor::Delete(int index)
{
    if (index < 0 || index >= m_arrPrinterFile.size())
        return false;
    m_arrPrinterFile.removeAt(index);
    write();
    return true;
}

void TPrinterRelevanceEditor::Clear()
{
    m_arrPrinterFile.clear();
    write();
}

bool TPrinterRelevanceEditor::write()
{
    m_writeError.clear();
    // A file that exists but could not be read holds aliases we never saw: writing our
    // (empty) view of it would destroy them.
    if (!m_readError.isEmpty()) {
        m_writeError =
            QStringLiteral("%1 could not be read (%2), so it was left unchanged.").arg(m_strPrinterFile, m_readError);
        return false;
    }
    QString error;
    if (WritePrinterFileLines(m_strPrinterFile, m_arrPrinterFile, &error))
        return true;
    // The fall-back text keeps writeError() from being empty after a failed write.
    m_writeError = error.isEmpty() ? QStringLiteral("Cannot write %1").arg(m_strPrinterFile) : error;
    return false;
}

QString TPrinterRelevanceEditor::WarningText(AddResult result, const TKqLanguage& lng)
{
    switch (result) {
    case AddResult::EmptyAlias:
        return lng.GetSI(TMessage::AliasEmpty);
    case AddResult::EmptyPrinter:
        return lng.GetSI(TMessage::AliasNoPrinter);
    case AddResult::DuplicateAlias:
        return lng.GetSI(TMessage::AliasDuplicate);
    case AddResult::Added:
    // A failed write has no fixed warning; its reason is in writeError().
    case AddResult::WriteFailed:
        break;
    }
    return QString();
}
