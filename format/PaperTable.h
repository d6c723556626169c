#pragma once

#include <array>

// The named papers of a free-layout header: name (any letter case in a job), the Windows
// paper code it stands for, width by length in millimetres as the page lays it out, and the
// media name printers know it by (none: sent to CUPS as a custom size).
struct TPaperRow
{
    const char16_t* name;
    int windowsCode;
    double widthMm;
    double lengthMm;
    const char* cupsMedia;
};

inline constexpr std::array<TPaperRow, 17> kPaperTable = {{
    {u"A2", 66, 420, 594, "A2"},
    {u"A3", 8, 297, 420, "A3"},
    {u"A3Extra", 63, 322, 445, nullptr},
    {u"A3Trans", 67, 420, 297, nullptr},
    {u"A4", 9, 210, 297, "A4"},
    {u"A4Extra", 53, 236, 322, nullptr},
    {u"A4Plus", 60, 210, 330, nullptr},
    {u"A4Small", 10, 210, 297, "A4"},
    {u"A4Trans", 55, 297, 210, nullptr},
    {u"A5", 11, 148, 210, "A5"},
    {u"A5Extra", 64, 174, 235, nullptr},
    {u"A5Trans", 61, 210, 148, nullptr},
    {u"B4", 12, 250, 354, nullptr},
    {u"B4ISO", 42, 250, 353, nullptr},
    {u"B5", 13, 182, 257, nullptr},
    {u"B5Extra", 65, 201, 276, nullptr},
    {u"B5Trans", 62, 257, 182, nullptr},
}};

inline constexpr char16_t kCustomPaperName[] = u"Custom";
