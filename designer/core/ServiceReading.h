#pragma once

// What the service makes of a record, for telling whether the designer's own writing of a
// record it read prints the same: the page of a header, the item of an item record, read with
// the service's readers (format/RecordSchema) and its colour decoder.

#include <QString>

// True when the service reads both records (a header or an item record of a free-layout job)
// as the same page or item: the same numbers and texts, colours of the same value, the same
// paper. Two records it refuses alike read alike too; a record it refuses and one it reads do not.
bool ServiceReadsAlike(const QString& record, const QString& other);
