/*
 * Moves a design between a DesignModel and its export text, in a file or on a single line.
 */
#include "designer/core/DesignFile.h"

#include <QFile>
#include <QSaveFile>

bool SaveDesignFile(const QString& path, const DesignModel& model, QString* error)
{
    QSaveFile file(path);
    // Each step runs only if the one before succeeded; without commit() QSaveFile leaves the old
    // file alone.
    if (file.open(QIODevice::WriteOnly) && file.write(model.exportText().toUtf8()) >= 0 && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

bool OpenDesignFile(const QString& path, DesignModel& model, DesignModel::ImportSummary* summary, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    // Import adds to what is there, so the model is emptied first, but only after the file has
    // opened.
    model.newDesign();
    const DesignModel::ImportSummary read = model.importText(text);
    if (summary)
        *summary = read;
    return true;
}

QString SingleLineJobText(const DesignModel& model)
{
    QStringList records = SplitTemplateText(model.exportText());
    // QString() equals any empty string, so no empty record leaves a double "&".
    records.removeAll(QString());
    return records.join(u'&');
}
