#pragma once

#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <array>

// Which program offers a paper: the designer lists all 70 (its paper box, its template
// header); a free-layout job may name only the service's 17 and Custom.
enum class TPaperOffer { Designer, DesignerAndService };

// One named paper. number: the designer's number for it, the index of its row, which is also
// the Windows paper code for the service's papers. name: as written in a header (any letter
// case in a job). Size: widthMm by lengthMm upright, where given, else Qt's size of qtId;
// turned papers lie across, width and length exchanged. cupsMedia: the media name printers
// know the paper by (none: sent to CUPS as a custom size).
struct TPaperRow
{
    int number;
    const char16_t* name;
    TPaperOffer offer;
    QPageSize::PageSizeId qtId;
    bool turned;
    double widthMm;
    double lengthMm;
    const char* cupsMedia;
};

namespace papertable {
using O = TPaperOffer;
using P = QPageSize;
constexpr O kDesigner = O::Designer;
constexpr O kBoth = O::DesignerAndService;
}   // namespace papertable

// Millimetres stand where the service fixes a paper's size, so a template lays out on the page
// the service prints, and where Qt knows no such paper.
inline constexpr std::array<TPaperRow, 70> kPaperTable = [] {
    using namespace papertable;
    return std::array<TPaperRow, 70>{{
        // number, name, offered by, Qt size, turned, width, length, CUPS media
        {0, u"Default", kDesigner, P::A4, false, 0, 0, nullptr},
        {1, u"Letter", kDesigner, P::Letter, false, 0, 0, nullptr},
        {2, u"LetterSmall", kDesigner, P::LetterSmall, false, 0, 0, nullptr},
        {3, u"Tabloid", kDesigner, P::Tabloid, false, 0, 0, nullptr},
        {4, u"Ledger", kDesigner, P::Ledger, false, 0, 0, nullptr},
        {5, u"Legal", kDesigner, P::Legal, false, 0, 0, nullptr},
        {6, u"Statement", kDesigner, P::Statement, false, 0, 0, nullptr},
        {7, u"Executive", kDesigner, P::Executive, false, 0, 0, nullptr},
        {8, u"A3", kBoth, P::A3, false, 297, 420, "A3"},
        {9, u"A4", kBoth, P::A4, false, 210, 297, "A4"},
        {10, u"A4Small", kBoth, P::A4Small, false, 210, 297, "A4"},
        {11, u"A5", kBoth, P::A5, false, 148, 210, "A5"},
        {12, u"B4", kBoth, P::JisB4, false, 250, 354, nullptr},
        {13, u"B5", kBoth, P::JisB5, false, 182, 257, nullptr},
        {14, u"Folio", kDesigner, P::FanFoldGermanLegal, false, 0, 0, nullptr},   // 8.5 x 13 in
        {15, u"Quarto", kDesigner, P::Quarto, false, 0, 0, nullptr},
        {16, u"qr10X14", kDesigner, P::Imperial10x14, false, 0, 0, nullptr},
        {17, u"qr11X17", kDesigner, P::Tabloid, false, 0, 0, nullptr},
        {18, u"Note", kDesigner, P::Note, false, 0, 0, nullptr},
        {19, u"Env9", kDesigner, P::Envelope9, false, 0, 0, nullptr},
        {20, u"Env10", kDesigner, P::Envelope10, false, 0, 0, nullptr},
        {21, u"Env11", kDesigner, P::Envelope11, false, 0, 0, nullptr},
        {22, u"Env12", kDesigner, P::Envelope12, false, 0, 0, nullptr},
        {23, u"Env14", kDesigner, P::Envelope14, false, 0, 0, nullptr},
        {24, u"CSheet", kDesigner, P::AnsiC, false, 0, 0, nullptr},
        {25, u"DSheet", kDesigner, P::AnsiD, false, 0, 0, nullptr},
        {26, u"ESheet", kDesigner, P::AnsiE, false, 0, 0, nullptr},
        {27, u"EnvDL", kDesigner, P::EnvelopeDL, false, 0, 0, nullptr},
        {28, u"EnvC5", kDesigner, P::EnvelopeC5, false, 0, 0, nullptr},
        {29, u"EnvC3", kDesigner, P::EnvelopeC3, false, 0, 0, nullptr},
        {30, u"EnvC4", kDesigner, P::EnvelopeC4, false, 0, 0, nullptr},
        {31, u"EnvC6", kDesigner, P::EnvelopeC6, false, 0, 0, nullptr},
        {32, u"EnvC65", kDesigner, P::EnvelopeC65, false, 0, 0, nullptr},
        {33, u"EnvB4", kDesigner, P::EnvelopeB4, false, 0, 0, nullptr},
        {34, u"EnvB5", kDesigner, P::EnvelopeB5, false, 0, 0, nullptr},
        {35, u"EnvB6", kDesigner, P::EnvelopeB6, false, 0, 0, nullptr},
        {36, u"EnvItaly", kDesigner, P::EnvelopeItalian, false, 0, 0, nullptr},
        {37, u"EnvMonarch", kDesigner, P::EnvelopeMonarch, false, 0, 0, nullptr},
        {38, u"EnvPersonal", kDesigner, P::EnvelopePersonal, false, 0, 0, nullptr},
        {39, u"FanfoldUSStd", kDesigner, P::FanFoldUS, false, 0, 0, nullptr},
        {40, u"FanfoldGerStd", kDesigner, P::FanFoldGerman, false, 0, 0, nullptr},
        {41, u"FanfoldGerLegal", kDesigner, P::FanFoldGermanLegal, false, 0, 0, nullptr},
        {42, u"B4ISO", kBoth, P::B4, false, 250, 353, nullptr},
        {43, u"PostcardJap", kDesigner, P::Postcard, false, 0, 0, nullptr},
        {44, u"qr9X11", kDesigner, P::Imperial9x11, false, 0, 0, nullptr},
        {45, u"qr10X11", kDesigner, P::Imperial10x11, false, 0, 0, nullptr},
        {46, u"qr15X11", kDesigner, P::Imperial15x11, false, 0, 0, nullptr},
        {47, u"EnvInvite", kDesigner, P::EnvelopeInvite, false, 0, 0, nullptr},
        {48, u"Reserved1", kDesigner, P::A4, false, 0, 0, nullptr},   // reserved codes: no paper of their own
        {49, u"Reserved2", kDesigner, P::A4, false, 0, 0, nullptr},
        {50, u"LetterExtra", kDesigner, P::LetterExtra, false, 0, 0, nullptr},
        {51, u"LegalExtra", kDesigner, P::LegalExtra, false, 0, 0, nullptr},
        {52, u"TabloidExtra", kDesigner, P::TabloidExtra, false, 0, 0, nullptr},
        {53, u"A4Extra", kBoth, P::A4Extra, false, 236, 322, nullptr},
        {54, u"LetterTrans", kDesigner, P::Letter, true, 0, 0, nullptr},
        {55, u"A4Trans", kBoth, P::A4, true, 210, 297, nullptr},
        {56, u"LetterExtraTrans", kDesigner, P::LetterExtra, true, 0, 0, nullptr},
        {57, u"SuperASuperAA4", kDesigner, P::SuperA, false, 0, 0, nullptr},
        {58, u"SuperBSuperBA3", kDesigner, P::SuperB, false, 0, 0, nullptr},
        {59, u"LetterPlus", kDesigner, P::LetterPlus, false, 0, 0, nullptr},
        {60, u"A4Plus", kBoth, P::A4Plus, false, 210, 330, nullptr},
        {61, u"A5Trans", kBoth, P::A5, true, 148, 210, nullptr},
        {62, u"B5Trans", kBoth, P::JisB5, true, 182, 257, nullptr},
        {63, u"A3Extra", kBoth, P::A3Extra, false, 322, 445, nullptr},
        {64, u"A5Extra", kBoth, P::A5Extra, false, 174, 235, nullptr},
        {65, u"B5Extra", kBoth, P::B5Extra, false, 201, 276, nullptr},
        {66, u"A2", kBoth, P::A2, false, 420, 594, "A2"},
        {67, u"A3Trans", kBoth, P::A3, true, 297, 420, nullptr},
        {68, u"A3ExtraTrans", kDesigner, P::A3Extra, true, 322, 445, nullptr},
        {69, u"Custom", kBoth, P::Custom, false, 0, 0, nullptr},   // the header's width and length
    }};
}();

// Custom names no paper: the page takes the header's width and length.
inline constexpr int kCustomPaperNumber = 69;
inline constexpr const char16_t* kCustomPaperName = kPaperTable[kCustomPaperNumber].name;

namespace papertable {
constexpr bool rowsInNumberOrder()
{
    for (std::size_t i = 0; i < kPaperTable.size(); ++i)
        if (kPaperTable[i].number != int(i))
            return false;
    return true;
}
static_assert(rowsInNumberOrder(), "the paper table is indexed by the designer's number");

// The service lays a paper out without Qt's sizes: each of its papers brings its millimetres.
constexpr bool servicePapersHaveMillimetres()
{
    for (const TPaperRow& row : kPaperTable)
        if (row.offer == TPaperOffer::DesignerAndService && row.number != kCustomPaperNumber && row.widthMm <= 0)
            return false;
    return true;
}
static_assert(servicePapersHaveMillimetres());
}   // namespace papertable

// Width by length as the page lays the paper out (turned papers lie across); empty for Custom.
QSizeF PaperRowSizeMm(const TPaperRow& row);

// The service's paper of a name in any letter case, as written (no blanks trimmed): a row
// offered by the service, Custom included; nullptr for any other name.
const TPaperRow* FindServicePaper(const QString& name);
