#pragma once

#include <array>

// The named papers of a free-layout header: name (any letter case in a job), the Windows
// paper code it stands for, and width by length in millimetres as the page lays it out.
struct TPaperRow
{
    const char16_t* name;
    int windowsCode;
    double widthMm;
    double lengthMm;
};

inline constexpr std::array<TPaperRow, 17> kPaperTable = {{
    {u"A2", 66, 420, 594},
    {u"A3", 8, 297, 420},
    {u"A3Extra", 63, 322, 445},
    {u"A3Trans", 67, 420, 297},
    {u"A4", 9, 210, 297},
    {u"A4Extra", 53, 236, 322},
    {u"A4Plus", 60, 210, 330},
    {u"A4Small", 10, 210, 297},
    {u"A4Trans", 55, 297, 210},
    {u"A5", 11, 148, 210},
    {u"A5Extra", 64, 174, 235},
    {u"A5Trans", 61, 210, 148},
    {u"B4", 12, 250, 354},
    {u"B4ISO", 42, 250, 353},
    {u"B5", 13, 182, 257},
    {u"B5Extra", 65, 201, 276},
    {u"B5Trans", 62, 257, 182},
}};

inline constexpr char16_t kCustomPaperName[] = u"Custom";
