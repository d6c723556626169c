/*
 * Fills the combo boxes for fonts, styles, alignments, rotations and check digits, and converts
 * between their positions and the codes items hold. The order of each table is therefore part of
 * the data: moving an entry changes what a stored code shows. The meaning functions describe codes
 * without an entry by reading the list's own captions.
 */
#include "designer/gui/ListFillers.h"

#include "designer/gui/Languages.h"
#include "format/IsInteger.h"
#include "format/LayoutHelpers.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QRegularExpression>

#include <array>

namespace {
// StyleCodeMeaning relies on entries 1 to 4 being bold, italic, underline and strike-out in this
// order.
constexpr std::array<const char*, 5> kStyles{"0 - 默认", "1 - 加粗", "2 - 加斜", "3 - 加下划线", "4 - 加删除线"};
constexpr std::array<const char*, 3> kAligns{"0 - 左对齐", "1 - 居中", "2 - 右对齐"};
constexpr std::array<int, 4> kRotations{0, 90, 180, 270};
constexpr std::array<const char*, 2> kChecksums{"0 - 不使用", "1 - 使用"};

template <std::size_t N>
void Fill(QComboBox* box, const std::array<const char*, N>& entries)
{
    box->clear();
    for (const char* e : entries)
        box->addItem(QString::fromUtf8(e));
    box->setCurrentIndex(0);
}
}   // namespace

void FillFontList(QComboBox* box)
{
    // A family that several foundries make is listed once per foundry ("Nimbus Sans [urw]");
    // the name alone finds it, so it is listed once.
    QStringList families;
    for (QString family : QFontDatabase::families()) {
        static const QRegularExpression foundry(QStringLiteral(" \\[[^\\]]*\\]$"));
        family.remove(foundry);
        if (!families.contains(family))
            families << family;
    }
    box->clear();
    box->addItems(families);
}

void FillStyleList(QComboBox* box)
{
    Fill(box, kStyles);
}
void FillAlignList(QComboBox* box)
{
    Fill(box, kAligns);
}
void FillChecksumList(QComboBox* box)
{
    Fill(box, kChecksums);
}

void FillRotateList(QComboBox* box)
{
    box->clear();
    for (int r : kRotations)
        box->addItem(QString::number(r));
    box->setCurrentIndex(0);
}

int RotationToIndex(int rotation)
{
    // Starts at 1 because 0 degrees and an unlisted angle such as 45 both end at entry 0.
    for (std::size_t i = 1; i < kRotations.size(); ++i)
        if (kRotations[i] == rotation)
            return int(i);
    return 0;
}

int IndexToRotation(int index)
{
    // A combo box without a selection has index -1, which gives 0 degrees.
    return index >= 1 && index <= 3 ? kRotations[index] : 0;
}

int ChecksumToIndex(int checksum)
{
    return checksum == 1 ? 1 : 0;
}

int IndexToChecksum(int index)
{
    return index == 1 ? 1 : 0;
}

namespace {
// The name an entry gives its code: the text after "N - ".
QString EntryName(const QComboBox* list, int entry)
{
    // Read from the list, not from the tables, so the name is in the language the list shows now:
    // "1 - 居中" gives "居中".
    const QString text = list->itemText(entry);
    const qsizetype dash = text.indexOf(QLatin1String(" - "));
    return dash < 0 ? text : text.mid(dash + 3);
}
}   // namespace

QString StyleCodeMeaning(const QComboBox* list, const QString& code)
{
    const TFontStyles styles = FontStyleCodeToStyles(code);
    QStringList names;
    const bool flags[] = {styles.bold, styles.italic, styles.underline, styles.strikeOut};
    for (int i = 0; i < 4; ++i)
        if (flags[i])
            names << EntryName(list, i + 1);
    // A code that sets no style takes the name of entry 0.
    if (names.isEmpty())
        names << EntryName(list, 0);
    // An empty code is written as two quotes, so that something stands before the dash.
    return (code.isEmpty() ? QStringLiteral("\"\"") : code) + QStringLiteral(" - ") + names.join(QStringLiteral(" + "));
}

QString AlignCodeMeaning(const QComboBox* list, const QString& code)
{
    const TTextAlign align = AlignmentFromCode(IntegerOr(code, 0));
    // Alignments other than left and centre take the name of entry 2, while the code itself stays
    // as given.
    const int entry = align == TTextAlign::Left ? 0 : align == TTextAlign::Center ? 1 : 2;
    return code + QStringLiteral(" - ") + EntryName(list, entry);
}

QString ShownBarcodeCaption(const QString& caption)
{
    // The longer mark first: the shorter one is its beginning.
    for (const char* mark : {"  (必须是数字，且只能是8位)", "  (必须是数字)"}) {
        // The mark includes its two leading spaces; the type's name before it is not translated.
        const QString written = QString::fromUtf8(mark);
        if (caption.endsWith(written))
            return caption.chopped(written.size()) + Languages::tx(written);
    }
    return caption;
}
