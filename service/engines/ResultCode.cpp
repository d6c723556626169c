/*
 * Translates result codes to their texts and back by scanning one shared table, so both directions
 * agree.
 */
#include "service/engines/ResultCode.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<ResultCode, QStringView>, 4> kResultTexts{{
    {ResultCode::Printed, u"1"},
    {ResultCode::NothingPrinted, u"-1"},
    {ResultCode::HeaderRejected, u"-2"},
    {ResultCode::ItemsRejected, u"-3"},
}};
}   // namespace

QString resultText(ResultCode code)
{
    for (const auto& [row, text] : kResultTexts)
        if (row == code)
            return text.toString();
    // A code without a row gives an empty string.
    return {};
}

QString resultText(std::optional<ResultCode> code)
{
    return code ? resultText(*code) : QString();
}

// The match is exact: "-2" gives HeaderRejected, "-2 " gives nothing.
std::optional<ResultCode> resultCodeFromText(QStringView text)
{
    for (const auto& [row, wire] : kResultTexts)
        if (wire == text)
            return row;
    return std::nullopt;
}
