// Export of the design as template text and import of template text into it.
#include "designer/gui/TForm1.h"

#include "designer/core/Conversions.h"
#include "designer/gui/MessageBoxes.h"
#include "designer/gui/SmallDialogs.h"
#include "designer/gui/TQvImage.h"
#include "designer/gui/TQvLabel.h"
#include "designer/gui/TQvReport.h"
#include "designer/gui/TQvShape.h"

QString TForm1::BuildTemplateText() const
{
    TemplateHeader header;
    header.printAlias = FPrintAlias;
    header.paperSize = QuickRep1->paperSize();
    header.widthMm = QuickRep1->pageWidthMm();
    header.lengthMm = QuickRep1->pageLengthMm();
    header.landscape = QuickRep1->landscape();
    QStringList lines{FormatHeaderRecord(header)};

    // Shapes, then texts, then pictures and symbols, each pass in child order.
    const QList<TQvPrintable*> children = bandItems();
    for (const TQvPrintable* c : children)
        if (qobject_cast<const TQvShape*>(c))
            lines << FormatItemRecord(ItemValues(c));
    for (const TQvPrintable* c : children)
        if (qobject_cast<const TQvLabel*>(c))
            lines << FormatItemRecord(ItemValues(c));
    for (const TQvPrintable* c : children)
        if (qobject_cast<const TQvImage*>(c))
            lines << FormatItemRecord(ItemValues(c));
    return JoinTemplateLines(lines);
}

void TForm1::ApplyHeaderFields(const QStringList& fields)
{
    const TemplateHeader header = ParseHeaderFields(fields);
    FPrintAlias = header.printAlias;
    QuickRep1->setPaper(header.paperSize, header.widthMm, header.lengthMm);
    QuickRep1->setLandscape(header.landscape);
}

bool TForm1::ImportItemFields(const QStringList& fields)
{
    TemplateItem values;
    if (!ParseItemFields(fields, &values))
        return false;
    TQvPrintable* component = CreateItem(values, UniqueItemName(ItemKindName(values.kind)));
    if (!component)
        return false;
    AttachDragHandlers(component);
    return true;
}

std::pair<int, int> TForm1::ImportTemplateText(const QString& text)
{
    int created = 0, skipped = 0;
    for (const QString& rawLine : SplitTemplateText(text)) {
        const QString line = TrimBlanksAndSpaces(rawLine);
        if (line.isEmpty())
            continue;
        const QStringList fields = SplitTemplateLine(line);
        if (IsHeaderLine(fields))
            ApplyHeaderFields(fields);
        else if (ImportItemFields(fields))
            ++created;
        else
            ++skipped;
    }
    return {created, skipped};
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
    const auto [created, skipped] = ImportTemplateText(text);
    SelectItem(nullptr);
    MessageBoxes::information(this, QStringLiteral("导入完成：成功 %1 个标签，跳过 %2 行。").arg(created).arg(skipped));
}
