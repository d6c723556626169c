#pragma once

#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <array>

// Which program offers a paper: the designer lists all 70 (its paper box, its template
// header); a free-layout job may name only the service's 17 and Custom.
enum class TPaperOffer { Designer, Both };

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

// Millimetres stand where the service fixes a paper's size, so a template lays out on the page
// the service prints, and where Qt knows no such paper.
inline constexpr std::array<TPaperRow, 70> kPaperTable = {{
    // number, name, offered by, Qt size, turned, width, length, CUPS media
    {0, u"Default", TPaperOffer::Designer, QPageSize::A4, false, 0, 0, nullptr},
    {1, u"Letter", TPaperOffer::Designer, QPageSize::Letter, false, 0, 0, nullptr},
    {2, u"LetterSmall", TPaperOffer::Designer, QPageSize::LetterSmall, false, 0, 0, nullptr},
    {3, u"Tabloid", TPaperOffer::Designer, QPageSize::Tabloid, false, 0, 0, nullptr},
    {4, u"Ledger", TPaperOffer::Designer, QPageSize::Ledger, false, 0, 0, nullptr},
    {5, u"Legal", TPaperOffer::Designer, QPageSize::Legal, false, 0, 0, nullptr},
    {6, u"Statement", TPaperOffer::Designer, QPageSize::Statement, false, 0, 0, nullptr},
    {7, u"Executive", TPaperOffer::Designer, QPageSize::Executive, false, 0, 0, nullptr},
    {8, u"A3", TPaperOffer::Both, QPageSize::A3, false, 297, 420, "A3"},
    {9, u"A4", TPaperOffer::Both, QPageSize::A4, false, 210, 297, "A4"},
    {10, u"A4Small", TPaperOffer::Both, QPageSize::A4Small, false, 210, 297, "A4"},
    {11, u"A5", TPaperOffer::Both, QPageSize::A5, false, 148, 210, "A5"},
    {12, u"B4", TPaperOffer::Both, QPageSize::JisB4, false, 250, 354, nullptr},
    {13, u"B5", TPaperOffer::Both, QPageSize::JisB5, false, 182, 257, nullptr},
    {14, u"Folio", TPaperOffer::Designer, QPageSize::FanFoldGermanLegal, false, 0, 0, nullptr},   // 8.5 x 13 in
    {15, u"Quarto", TPaperOffer::Designer, QPageSize::Quarto, false, 0, 0, nullptr},
    {16, u"qr10X14", TPaperOffer::Designer, QPageSize::Imperial10x14, false, 0, 0, nullptr},
    {17, u"qr11X17", TPaperOffer::Designer, QPageSize::Tabloid, false, 0, 0, nullptr},
    {18, u"Note", TPaperOffer::Designer, QPageSize::Note, false, 0, 0, nullptr},
    {19, u"Env9", TPaperOffer::Designer, QPageSize::Envelope9, false, 0, 0, nullptr},
    {20, u"Env10", TPaperOffer::Designer, QPageSize::Envelope10, false, 0, 0, nullptr},
    {21, u"Env11", TPaperOffer::Designer, QPageSize::Envelope11, false, 0, 0, nullptr},
    {22, u"Env12", TPaperOffer::Designer, QPageSize::Envelope12, false, 0, 0, nullptr},
    {23, u"Env14", TPaperOffer::Designer, QPageSize::Envelope14, false, 0, 0, nullptr},
    {24, u"CSheet", TPaperOffer::Designer, QPageSize::AnsiC, false, 0, 0, nullptr},
    {25, u"DSheet", TPaperOffer::Designer, QPageSize::AnsiD, false, 0, 0, nullptr},
    {26, u"ESheet", TPaperOffer::Designer, QPageSize::AnsiE, false, 0, 0, nullptr},
    {27, u"EnvDL", TPaperOffer::Designer, QPageSize::EnvelopeDL, false, 0, 0, nullptr},
    {28, u"EnvC5", TPaperOffer::Designer, QPageSize::EnvelopeC5, false, 0, 0, nullptr},
    {29, u"EnvC3", TPaperOffer::Designer, QPageSize::EnvelopeC3, false, 0, 0, nullptr},
    {30, u"EnvC4", TPaperOffer::Designer, QPageSize::EnvelopeC4, false, 0, 0, nullptr},
    {31, u"EnvC6", TPaperOffer::Designer, QPageSize::EnvelopeC6, false, 0, 0, nullptr},
    {32, u"EnvC65", TPaperOffer::Designer, QPageSize::EnvelopeC65, false, 0, 0, nullptr},
    {33, u"EnvB4", TPaperOffer::Designer, QPageSize::EnvelopeB4, false, 0, 0, nullptr},
    {34, u"EnvB5", TPaperOffer::Designer, QPageSize::EnvelopeB5, false, 0, 0, nullptr},
    {35, u"EnvB6", TPaperOffer::Designer, QPageSize::EnvelopeB6, false, 0, 0, nullptr},
    {36, u"EnvItaly", TPaperOffer::Designer, QPageSize::EnvelopeItalian, false, 0, 0, nullptr},
    {37, u"EnvMonarch", TPaperOffer::Designer, QPageSize::EnvelopeMonarch, false, 0, 0, nullptr},
    {38, u"EnvPersonal", TPaperOffer::Designer, QPageSize::EnvelopePersonal, false, 0, 0, nullptr},
    {39, u"FanfoldUSStd", TPaperOffer::Designer, QPageSize::FanFoldUS, false, 0, 0, nullptr},
    {40, u"FanfoldGerStd", TPaperOffer::Designer, QPageSize::FanFoldGerman, false, 0, 0, nullptr},
    {41, u"FanfoldGerLegal", TPaperOffer::Designer, QPageSize::FanFoldGermanLegal, false, 0, 0, nullptr},
    {42, u"B4ISO", TPaperOffer::Both, QPageSize::B4, false, 250, 353, nullptr},
    {43, u"PostcardJap", TPaperOffer::Designer, QPageSize::Postcard, false, 0, 0, nullptr},
    {44, u"qr9X11", TPaperOffer::Designer, QPageSize::Imperial9x11, false, 0, 0, nullptr},
    {45, u"qr10X11", TPaperOffer::Designer, QPageSize::Imperial10x11, false, 0, 0, nullptr},
    {46, u"qr15X11", TPaperOffer::Designer, QPageSize::Imperial15x11, false, 0, 0, nullptr},
    {47, u"EnvInvite", TPaperOffer::Designer, QPageSize::EnvelopeInvite, false, 0, 0, nullptr},
    {48, u"Reserved1", TPaperOffer::Designer, QPageSize::A4, false, 0, 0,
     nullptr},   // reserved codes: no paper of their own
    {49, u"Reserved2", TPaperOffer::Designer, QPageSize::A4, false, 0, 0, nullptr},
    {50, u"LetterExtra", TPaperOffer::Designer, QPageSize::LetterExtra, false, 0, 0, nullptr},
    {51, u"LegalExtra", TPaperOffer::Designer, QPageSize::LegalExtra, false, 0, 0, nullptr},
    {52, u"TabloidExtra", TPaperOffer::Designer, QPageSize::TabloidExtra, false, 0, 0, nullptr},
    {53, u"A4Extra", TPaperOffer::Both, QPageSize::A4Extra, false, 236, 322, nullptr},
    {54, u"LetterTrans", TPaperOffer::Designer, QPageSize::Letter, true, 0, 0, nullptr},
    {55, u"A4Trans", TPaperOffer::Both, QPageSize::A4, true, 210, 297, nullptr},
    {56, u"LetterExtraTrans", TPaperOffer::Designer, QPageSize::LetterExtra, true, 0, 0, nullptr},
    {57, u"SuperASuperAA4", TPaperOffer::Designer, QPageSize::SuperA, false, 0, 0, nullptr},
    {58, u"SuperBSuperBA3", TPaperOffer::Designer, QPageSize::SuperB, false, 0, 0, nullptr},
    {59, u"LetterPlus", TPaperOffer::Designer, QPageSize::LetterPlus, false, 0, 0, nullptr},
    {60, u"A4Plus", TPaperOffer::Both, QPageSize::A4Plus, false, 210, 330, nullptr},
    {61, u"A5Trans", TPaperOffer::Both, QPageSize::A5, true, 148, 210, nullptr},
    {62, u"B5Trans", TPaperOffer::Both, QPageSize::JisB5, true, 182, 257, nullptr},
    {63, u"A3Extra", TPaperOffer::Both, QPageSize::A3Extra, false, 322, 445, nullptr},
    {64, u"A5Extra", TPaperOffer::Both, QPageSize::A5Extra, false, 174, 235, nullptr},
    {65, u"B5Extra", TPaperOffer::Both, QPageSize::B5Extra, false, 201, 276, nullptr},
    {66, u"A2", TPaperOffer::Both, QPageSize::A2, false, 420, 594, "A2"},
    {67, u"A3Trans", TPaperOffer::Both, QPageSize::A3, true, 297, 420, nullptr},
    {68, u"A3ExtraTrans", TPaperOffer::Designer, QPageSize::A3Extra, true, 322, 445, nullptr},
    {69, u"Custom", TPaperOffer::Both, QPageSize::Custom, false, 0, 0, nullptr},   // sized by the header
}};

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
        if (row.offer == TPaperOffer::Both && row.number != kCustomPaperNumber && row.widthMm <= 0)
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
