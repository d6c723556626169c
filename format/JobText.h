#pragma once

#include "format/RecordSchema.h"

#include <QString>

// A job text cut into its paper header and its item records.
struct TJobParts
{
    QString PrintFormat;
    QString PrintValue;
};

// The header is the first "&" element whose trimmed text begins with the keyword (any case);
// every occurrence of it is removed from the job text to give the item records, and one
// leading "&" is dropped. Both parts are empty when no element qualifies.
TJobParts SplitJobText(const QString& jobText);
