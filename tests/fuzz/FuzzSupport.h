#pragma once

// What every fuzz target shares: a GUI application for fonts and images, and the gate that
// keeps inputs to what the target is meant to explore.
#include "format/FieldReader.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace fuzz {

// Fonts, images and painting need a QGuiApplication; the offscreen platform needs no display.
inline void startApplication()
{
    static int argc = 1;
    static char name[] = "qvprint-fuzz";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(argc, argv);
}

inline QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Jobs through layout: the size budgets of symbols and pictures are tested elsewhere, so an
// item record with a number beyond 99 in a numeric field is skipped (a QR module of 1560
// pixels only proves that memory is finite). The last field of an item record is its text
// and may hold any number. The paper header may hold any numbers: the page budget bounds what
// they can ask for. Paths and URLs are skipped as well: no network, no files.
inline bool isBoundedJob(const QByteArray& input)
{
    if (input.contains('/') || input.contains('\\'))
        return false;
    QString text = QString::fromUtf8(input);
    text.replace(u'\r', u'&').replace(u'\n', u'&');   // the designer reads lines, the service '&'
    for (const QString& record : text.split(u'&')) {
        const QStringList fields = record.split(u'|');
        if (fields.first().trimmed().compare(u"QvPrintPaper", Qt::CaseInsensitive) == 0)
            continue;
        for (qsizetype i = 1; i < fields.size() - 1; ++i) {
            try {
                if (!(std::abs(ParseDecimalField(fields[i])) <= 99))
                    return false;
            } catch (const FieldError&) {
                // not a number: nothing to bound
            }
        }
    }
    return true;
}

}   // namespace fuzz
