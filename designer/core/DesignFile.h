#pragma once

// Designs kept as files: the export text itself, UTF-8, one record per line with CR LF, so a
// saved file is also what import reads and what a page's template holds.

#include "designer/core/DesignModel.h"

#include <QString>

// False with a reason a person can act on when the file cannot be written; an existing file is
// replaced only once the new one is complete.
bool SaveDesignFile(const QString& path, const DesignModel& model, QString* error);
// The design of the file in place of the model's; false with a reason when it cannot be read.
bool OpenDesignFile(const QString& path, DesignModel& model, DesignModel::ImportSummary* summary, QString* error);
// The records joined with "&" on one line, as a page sends them.
QString SingleLineJobText(const DesignModel& model);
