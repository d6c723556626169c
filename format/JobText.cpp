/*
 * Separates a job text's paper header from its item records by finding the header element and
 * cutting its text out of the whole.
 */
#include "format/JobText.h"

#include "format/FieldReader.h"
#include "format/LayoutHelpers.h"

TJobParts SplitJobText(const QString& jobText)
{
    QStringList elements;
    SplitText(jobText, QStringLiteral("&"), elements);
    const QString keyword = QString::fromUtf16(kPaperKeyword);
    TJobParts parts;
    for (const QString& element : elements) {
        const QString trimmed = TrimBlanksAndControls(element);
        if (trimmed.startsWith(keyword, Qt::CaseInsensitive)) {
            parts.PrintFormat = trimmed;
            break;
        }
    }
    if (parts.PrintFormat.isEmpty())
        return {};
    parts.PrintValue = jobText;
    // With H as the header, "A&H&B" becomes "A&&B", leaving an empty element between, while "H&B"
    // becomes "&B" and then "B".
    parts.PrintValue.remove(parts.PrintFormat, Qt::CaseSensitive);
    if (parts.PrintValue.startsWith(QLatin1Char('&')))
        parts.PrintValue.remove(0, 1);
    return parts;
}
