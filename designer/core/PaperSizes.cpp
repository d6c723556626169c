#include "designer/core/PaperSizes.h"

#include "designer/core/Conversions.h"

#include <QPageSize>

#include <array>

namespace {

// Windows paper codes 0..68 plus Custom, in code order. Dimensions come from Qt's page sizes;
// explicit millimetres stand where the print service's paper table fixes them, so a template
// lays out on the same page the service prints, and where Qt knows no such paper.
struct PaperRow
{
    const char* name;
    QPageSize::PageSizeId qtId;
    bool transverse;   // turned a quarter: width and length exchanged
    double widthMm;    // > 0: explicit size instead of qtId
    double lengthMm;
};

using P = QPageSize;
constexpr std::array<PaperRow, kPaperSizeCount> kPapers{{
    {"Default", P::A4, false, 0, 0},
    {"Letter", P::Letter, false, 0, 0},
    {"LetterSmall", P::LetterSmall, false, 0, 0},
    {"Tabloid", P::Tabloid, false, 0, 0},
    {"Ledger", P::Ledger, false, 0, 0},
    {"Legal", P::Legal, false, 0, 0},
    {"Statement", P::Statement, false, 0, 0},
    {"Executive", P::Executive, false, 0, 0},
    {"A3", P::A3, false, 297, 420},
    {"A4", P::A4, false, 210, 297},
    {"A4Small", P::A4Small, false, 210, 297},
    {"A5", P::A5, false, 148, 210},
    {"B4", P::JisB4, false, 250, 354},
    {"B5", P::JisB5, false, 182, 257},
    {"Folio", P::FanFoldGermanLegal, false, 0, 0},   // 8.5 x 13 in
    {"Quarto", P::Quarto, false, 0, 0},
    {"qr10X14", P::Imperial10x14, false, 0, 0},
    {"qr11X17", P::Tabloid, false, 0, 0},
    {"Note", P::Note, false, 0, 0},
    {"Env9", P::Envelope9, false, 0, 0},
    {"Env10", P::Envelope10, false, 0, 0},
    {"Env11", P::Envelope11, false, 0, 0},
    {"Env12", P::Envelope12, false, 0, 0},
    {"Env14", P::Envelope14, false, 0, 0},
    {"CSheet", P::AnsiC, false, 0, 0},
    {"DSheet", P::AnsiD, false, 0, 0},
    {"ESheet", P::AnsiE, false, 0, 0},
    {"EnvDL", P::EnvelopeDL, false, 0, 0},
    {"EnvC5", P::EnvelopeC5, false, 0, 0},
    {"EnvC3", P::EnvelopeC3, false, 0, 0},
    {"EnvC4", P::EnvelopeC4, false, 0, 0},
    {"EnvC6", P::EnvelopeC6, false, 0, 0},
    {"EnvC65", P::EnvelopeC65, false, 0, 0},
    {"EnvB4", P::EnvelopeB4, false, 0, 0},
    {"EnvB5", P::EnvelopeB5, false, 0, 0},
    {"EnvB6", P::EnvelopeB6, false, 0, 0},
    {"EnvItaly", P::EnvelopeItalian, false, 0, 0},
    {"EnvMonarch", P::EnvelopeMonarch, false, 0, 0},
    {"EnvPersonal", P::EnvelopePersonal, false, 0, 0},
    {"FanfoldUSStd", P::FanFoldUS, false, 0, 0},
    {"FanfoldGerStd", P::FanFoldGerman, false, 0, 0},
    {"FanfoldGerLegal", P::FanFoldGermanLegal, false, 0, 0},
    {"B4ISO", P::B4, false, 250, 353},
    {"PostcardJap", P::Postcard, false, 0, 0},
    {"qr9X11", P::Imperial9x11, false, 0, 0},
    {"qr10X11", P::Imperial10x11, false, 0, 0},
    {"qr15X11", P::Imperial15x11, false, 0, 0},
    {"EnvInvite", P::EnvelopeInvite, false, 0, 0},
    {"Reserved1", P::A4, false, 0, 0},   // reserved codes: no paper of their own
    {"Reserved2", P::A4, false, 0, 0},
    {"LetterExtra", P::LetterExtra, false, 0, 0},
    {"LegalExtra", P::LegalExtra, false, 0, 0},
    {"TabloidExtra", P::TabloidExtra, false, 0, 0},
    {"A4Extra", P::A4Extra, false, 236, 322},
    {"LetterTrans", P::Letter, true, 0, 0},
    {"A4Trans", P::A4, true, 210, 297},
    {"LetterExtraTrans", P::LetterExtra, true, 0, 0},
    {"SuperASuperAA4", P::SuperA, false, 0, 0},
    {"SuperBSuperBA3", P::SuperB, false, 0, 0},
    {"LetterPlus", P::LetterPlus, false, 0, 0},
    {"A4Plus", P::A4Plus, false, 210, 330},
    {"A5Trans", P::A5, true, 148, 210},
    {"B5Trans", P::JisB5, true, 182, 257},
    {"A3Extra", P::A3Extra, false, 322, 445},
    {"A5Extra", P::A5Extra, false, 174, 235},
    {"B5Extra", P::B5Extra, false, 201, 276},
    {"A2", P::A2, false, 420, 594},
    {"A3Trans", P::A3, true, 297, 420},
    {"A3ExtraTrans", P::A3Extra, true, 322, 445},
    {"Custom", P::Custom, false, 0, 0},
}};

}   // namespace

QString PaperSizeName(int paperSize)
{
    if (paperSize < 0 || paperSize >= kPaperSizeCount)
        return QString::fromLatin1(kPapers[kPaperCustom].name);
    return QString::fromLatin1(kPapers[paperSize].name);
}

int PaperSizeFromName(const QString& name)
{
    const QString key = TrimBlanksAndSpaces(name);
    for (int i = 0; i < kPaperSizeCount; ++i)
        if (key.compare(QLatin1String(kPapers[i].name), Qt::CaseInsensitive) == 0)
            return i;
    return kPaperCustom;
}

QSizeF PaperSizeMm(int paperSize)
{
    if (paperSize < 0 || paperSize >= kPaperSizeCount || paperSize == kPaperCustom)
        return QSizeF();
    const PaperRow& row = kPapers[paperSize];
    QSizeF size = row.widthMm > 0 ? QSizeF(row.widthMm, row.lengthMm) : QPageSize(row.qtId).size(QPageSize::Millimeter);
    return row.transverse ? size.transposed() : size;
}
