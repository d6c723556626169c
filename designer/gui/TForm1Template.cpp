// Export of the design as template text and import of template text into it.
#include "designer/gui/TForm1.h"

#include "designer/core/SymbolSizeCheck.h"

#include "designer/gui/Languages.h"
#include "designer/gui/MessageBoxes.h"
#include "designer/gui/SmallDialogs.h"

QString TForm1::BuildTemplateText() const
{
    return m_model.exportText();
}

std::pair<int, int> TForm1::ImportTemplateText(const QString& text)
{
    const DesignModel::ImportSummary summary = m_model.importText(text);
    return {summary.created, summary.skipped};
}

void TForm1::btnExportClick()
{
    TdlgExport dialog(this);
    dialog.ShowText(BuildTemplateText());
}

void TForm1::btnImportClick()
{
    TdlgImport dialog(this);
    QString text;
    if (!dialog.Execute(text))
        return;
    if (!CommitPropertyPage())
        return;
    const DesignModel::ImportSummary summary = m_model.importText(text);
    SelectItem(nullptr);
    QString message = Languages::tx("导入完成：成功 %1 个标签，跳过 %2 行。").arg(summary.created).arg(summary.skipped);
    // Each skipped line on a line of its own, so that the person sees what did not come in.
    for (const QString& line : summary.skippedLines)
        message += QStringLiteral("\n") + line;
    // And what came in other than it was written, which would no longer print as before.
    if (!summary.changedLines.isEmpty())
        message += QStringLiteral("\n") +
                   Languages::tx(DesignModel::changedLinesText()).arg(summary.changedLines.size()) +
                   QStringLiteral("\n") + summary.changedLines.join(u'\n');
    MessageBoxes::information(this, message);
    const QString oversized =
        OversizedSymbolsMessage(OversizedSymbols(m_model), Languages::tx(OversizedSymbolsHeading()));
    if (!oversized.isEmpty())
        MessageBoxes::warning(this, oversized);
}
