#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// What a print job came to, as the page that sent it is answered.
enum class ResultCode {
    Printed,          // "1"
    NothingPrinted,   // "-1": an empty part, a printing error, or a job refused before it ran
    HeaderRejected,   // "-2": the paper header could not be read
    ItemsRejected,    // "-3": an item record could not be read
};

// The text a page receives for the code.
QString resultText(ResultCode code);
// The same, and an empty text for a job that has no result (a document that prints nothing).
QString resultText(std::optional<ResultCode> code);
// The code of a wire text; nothing for any other text.
std::optional<ResultCode> resultCodeFromText(QStringView text);
