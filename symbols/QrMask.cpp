#include "symbols/QrMask.h"

#include <array>
#include <climits>
#include <cstdlib>
#include <stdexcept>

namespace QrMask {

namespace {

// Penalty weights, ISO/IEC 18004 Table 11.
constexpr int N1 = 3;
constexpr int N2 = 3;
constexpr int N3 = 40;
constexpr int N4 = 10;

// Error correction level indicator of level L in the format information (Table 12).
constexpr std::uint16_t LevelLIndicator = 0b01;
// BCH(15,5) generator polynomial and the XOR pattern of the format information (Annex C).
constexpr std::uint16_t FormatGenerator = 0b10100110111;
constexpr std::uint16_t FormatXorMask = 0b101010000010010;

// Module positions (row, column) of format information bits 0..14, first copy, around the
// top-left finder pattern (Figure 25). The second copy depends on the symbol size.
constexpr std::array<std::array<int, 2>, 15> FirstCopy = {{
    {0, 8},
    {1, 8},
    {2, 8},
    {3, 8},
    {4, 8},
    {5, 8},
    {7, 8},
    {8, 8},
    {8, 7},
    {8, 5},
    {8, 4},
    {8, 3},
    {8, 2},
    {8, 1},
    {8, 0},
}};

std::array<int, 2> secondCopy(int bit, int size)
{
    // Bits 0..7 run leftwards along row 8 from the right edge; bits 8..14 run down column 8
    // beside the bottom-left finder pattern.
    if (bit < 8)
        return {8, size - 1 - bit};
    return {size - 15 + bit, 8};
}

// Rule 1: every run of five or more modules of one colour in a line.
int runPenalty(const std::uint8_t* line, int size)
{
    int penalty = 0;
    int run = 1;
    for (int j = 1; j < size; ++j) {
        if (line[j] == line[j - 1]) {
            ++run;
        } else {
            if (run >= 5)
                penalty += N1 + (run - 5);
            run = 1;
        }
    }
    if (run >= 5)
        penalty += N1 + (run - 5);
    return penalty;
}

// Rule 3: dark:light:dark:dark:dark:light:dark (1:1:3:1:1) with four light modules before or
// after it, counted once however many sides are light. Modules outside the symbol are light
// (the quiet zone), so the line is read as if padded with four light modules on each side.
int finderLikeCount(const std::uint8_t* line, int size)
{
    constexpr std::uint32_t LightBefore = 0b0000'1011101;
    constexpr std::uint32_t LightAfter = 0b1011101'0000;
    constexpr std::uint32_t Window = (1u << 11) - 1;
    // windows[e]: the eleven modules ending at padded position e, most recent in bit 0.
    std::array<std::uint32_t, MaxSize + 8> windows{};
    const int padded = size + 8;
    std::uint32_t bits = 0;
    for (int e = 0; e < padded; ++e) {
        const int pos = e - 4;
        const std::uint32_t module = (pos >= 0 && pos < size) ? line[pos] : 0;
        bits = ((bits << 1) | module) & Window;
        windows[e] = bits;
    }
    int count = 0;
    // Pattern starting at padded position S: S - 4 .. S + 6 or S .. S + 10.
    for (int start = 4; start + 7 <= size + 4; ++start) {
        if (windows[start + 6] == LightBefore || windows[start + 10] == LightAfter)
            ++count;
    }
    return count;
}

// Rules 1 and 3 along every row of a row-major matrix.
int linePenalty(const std::vector<std::uint8_t>& dark, int size)
{
    int penalty = 0;
    for (int row = 0; row < size; ++row) {
        const std::uint8_t* line = &dark[std::size_t(row) * size];
        penalty += runPenalty(line, size) + finderLikeCount(line, size) * N3;
    }
    return penalty;
}

// Rule 2: every 2 x 2 block of one colour, blocks overlapping.
int blockPenalty(const std::vector<std::uint8_t>& dark, int size)
{
    int penalty = 0;
    for (int row = 0; row + 1 < size; ++row) {
        const std::uint8_t* upper = &dark[std::size_t(row) * size];
        const std::uint8_t* lower = upper + size;
        for (int column = 0; column + 1 < size; ++column) {
            const std::uint8_t m = upper[column];
            if (m == upper[column + 1] && m == lower[column] && m == lower[column + 1])
                penalty += N2;
        }
    }
    return penalty;
}

// Rule 4: each full 5 % step away from an even split of dark and light.
int balancePenalty(const std::vector<std::uint8_t>& dark, int size)
{
    int darkCount = 0;
    for (const std::uint8_t m : dark)
        darkCount += m;
    const int total = size * size;
    return std::abs(darkCount * 2 - total) * 10 / total * N4;
}

// Data mask patterns, ISO/IEC 18004 Table 10: i is the row, j the column.
template <int Mask>
bool invertsAt(int i, int j)
{
    if constexpr (Mask == 0)
        return (i + j) % 2 == 0;
    if constexpr (Mask == 1)
        return i % 2 == 0;
    if constexpr (Mask == 2)
        return j % 3 == 0;
    if constexpr (Mask == 3)
        return (i + j) % 3 == 0;
    if constexpr (Mask == 4)
        return (i / 2 + j / 3) % 2 == 0;
    if constexpr (Mask == 5)
        return (i * j) % 2 + (i * j) % 3 == 0;
    if constexpr (Mask == 6)
        return ((i * j) % 2 + (i * j) % 3) % 2 == 0;
    if constexpr (Mask == 7)
        return ((i + j) % 2 + (i * j) % 3) % 2 == 0;
    return false;
}

// Inverts the data modules under one mask; the mask is a template argument so the pattern
// is computed inline, without a branch per module.
template <int Mask>
void applyMaskTemplate(std::vector<std::uint8_t>& dark, const std::vector<std::uint8_t>& isFunction, int size)
{
    for (int i = 0; i < size; ++i) {
        std::uint8_t* line = &dark[std::size_t(i) * size];
        const std::uint8_t* function = &isFunction[std::size_t(i) * size];
        for (int j = 0; j < size; ++j)
            line[j] ^= std::uint8_t(invertsAt<Mask>(i, j)) & std::uint8_t(function[j] ^ 1);
    }
}

void applyMaskTo(std::vector<std::uint8_t>& dark, const std::vector<std::uint8_t>& isFunction, int size, int mask)
{
    using Apply = void (*)(std::vector<std::uint8_t>&, const std::vector<std::uint8_t>&, int);
    static constexpr std::array<Apply, MaskCount> Masks = {
        applyMaskTemplate<0>, applyMaskTemplate<1>, applyMaskTemplate<2>, applyMaskTemplate<3>,
        applyMaskTemplate<4>, applyMaskTemplate<5>, applyMaskTemplate<6>, applyMaskTemplate<7>,
    };
    Masks[mask](dark, isFunction, size);
}

// --- Scoring on packed rows -----------------------------------------------------------------
// A line (a row, or a column read as a row) is up to 192 bits: module k at bit Pad + k, and at least
// four light bits on each side, so the rule 3 quiet-zone test needs no bounds.
constexpr int Pad = 4;
// Lines take one, two or three words as the symbol needs, so small symbols cost little.
constexpr std::size_t MaxLineWords = 3;
static_assert(Pad + MaxSize + Pad <= 64 * MaxLineWords, "a padded line of version 40 fits");
template <std::size_t W>
using Line = std::array<std::uint64_t, W>;

// Bit b of the result is bit b + k of x (k < 64).
template <std::size_t W>
Line<W> down(const Line<W>& x, int k)
{
    Line<W> r{};
    for (std::size_t w = 0; w < W; ++w) {
        r[w] = x[w] >> k;
        if (k && w + 1 < W)
            r[w] |= x[w + 1] << (64 - k);
    }
    return r;
}

// Bit b of the result is bit b - k of x (k < 64).
template <std::size_t W>
Line<W> up(const Line<W>& x, int k)
{
    Line<W> r{};
    for (std::size_t w = 0; w < W; ++w) {
        r[w] = x[w] << k;
        if (k && w > 0)
            r[w] |= x[w - 1] >> (64 - k);
    }
    return r;
}

template <std::size_t W>
Line<W> operator&(Line<W> a, const Line<W>& b)
{
    for (std::size_t w = 0; w < W; ++w)
        a[w] &= b[w];
    return a;
}
template <std::size_t W>
Line<W> operator|(Line<W> a, const Line<W>& b)
{
    for (std::size_t w = 0; w < W; ++w)
        a[w] |= b[w];
    return a;
}
template <std::size_t W>
Line<W> operator^(Line<W> a, const Line<W>& b)
{
    for (std::size_t w = 0; w < W; ++w)
        a[w] ^= b[w];
    return a;
}
template <std::size_t W>
Line<W> operator~(Line<W> a)
{
    for (auto& word : a)
        word = ~word;
    return a;
}

template <std::size_t W>
int ones(const Line<W>& x)
{
    int count = 0;
    for (std::uint64_t word : x) {
        // Bits counted in parallel: the baseline instruction set has no population count.
        word -= (word >> 1) & 0x5555555555555555u;
        word = (word & 0x3333333333333333u) + ((word >> 2) & 0x3333333333333333u);
        word = (word + (word >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
        count += int((word * 0x0101010101010101u) >> 56);
    }
    return count;
}

// Bits first .. last set, both included.
template <std::size_t W>
Line<W> span(int first, int last)
{
    Line<W> r{};
    for (int b = first; b <= last; ++b)
        r[std::size_t(b / 64)] |= std::uint64_t(1) << (b % 64);
    return r;
}

template <std::size_t W>
void setBit(Line<W>& line, int bit, bool value)
{
    const std::uint64_t one = std::uint64_t(1) << (bit % 64);
    std::uint64_t& word = line[std::size_t(bit / 64)];
    word = value ? (word | one) : (word & ~one);
}

// The spans of valid positions for one symbol size.
template <std::size_t W>
struct LineSpans
{
    Line<W> pairs;          // b where modules b and b + 1 are both in the symbol
    Line<W> finderStarts;   // b where seven modules from b are in the symbol
};

// Rules 1 and 3 of one line, the same counts as runPenalty and finderLikeCount.
template <std::size_t W>
int packedLinePenalty(const Line<W>& x, const LineSpans<W>& spans)
{
    // A run of L >= 5 holds L - 4 windows of five equal modules, and costs N1 + L - 5.
    const Line<W> same = ~(x ^ down(x, 1)) & spans.pairs;
    const Line<W> five = same & down(same, 1) & down(same, 2) & down(same, 3);
    const Line<W> runStarts = five & ~up(five, 1);
    const int runs = ones(five) + (N1 - 1) * ones(runStarts);

    const Line<W> light = ~x;
    const Line<W> finder = x & down(light, 1) & down(x, 2) & down(x, 3) & down(x, 4) & down(light, 5) & down(x, 6);
    const Line<W> lightBefore = up(light, 1) & up(light, 2) & up(light, 3) & up(light, 4);
    const Line<W> lightAfter = down(light, 7) & down(light, 8) & down(light, 9) & down(light, 10);
    const int finders = ones(finder & (lightBefore | lightAfter) & spans.finderStarts);
    return runs + finders * N3;
}

// A symbol as rows and as columns, each a padded line.
template <std::size_t W>
struct PackedSymbol
{
    int size = 0;
    std::vector<Line<W>> rows;
    std::vector<Line<W>> columns;

    explicit PackedSymbol(int side) : size(side), rows(std::size_t(side)), columns(std::size_t(side)) {}

    void set(int row, int column, bool value)
    {
        setBit(rows[std::size_t(row)], Pad + column, value);
        setBit(columns[std::size_t(column)], Pad + row, value);
    }
};

template <std::size_t W>
PackedSymbol<W> pack(const std::vector<std::uint8_t>& modules, int size)
{
    PackedSymbol<W> packed(size);
    for (int row = 0; row < size; ++row) {
        const std::uint8_t* line = &modules[std::size_t(row) * size];
        for (int column = 0; column < size; ++column) {
            if (line[column]) {
                const int rowBit = Pad + column;
                const int columnBit = Pad + row;
                packed.rows[std::size_t(row)][std::size_t(rowBit / 64)] |= std::uint64_t(1) << (rowBit % 64);
                packed.columns[std::size_t(column)][std::size_t(columnBit / 64)] |= std::uint64_t(1)
                                                                                    << (columnBit % 64);
            }
        }
    }
    return packed;
}

// The same score as penaltyScore, on packed rows and columns.
template <std::size_t W>
int packedPenalty(const PackedSymbol<W>& symbol)
{
    const int size = symbol.size;
    const LineSpans<W> spans{span<W>(Pad, Pad + size - 2), span<W>(Pad, Pad + size - 7)};
    int penalty = 0;
    int darkCount = 0;
    for (int k = 0; k < size; ++k) {
        const Line<W>& row = symbol.rows[std::size_t(k)];
        penalty += packedLinePenalty(row, spans) + packedLinePenalty(symbol.columns[std::size_t(k)], spans);
        darkCount += ones(row);
        if (k + 1 < size) {
            // Rule 2: equal above and below at b and b + 1, and equal across.
            const Line<W>& below = symbol.rows[std::size_t(k + 1)];
            const Line<W> vertical = ~(row ^ below);
            penalty += N2 * ones(vertical & down(vertical, 1) & ~(row ^ down(row, 1)) & spans.pairs);
        }
    }
    const int total = size * size;
    return penalty + std::abs(darkCount * 2 - total) * 10 / total * N4;
}

// Every mask pattern repeats after 12 rows and 12 columns, so its lines for row (or column)
// k are those of k mod 12.
constexpr int PatternPeriod = 12;

bool invertsAnyMask(int mask, int i, int j);

// Pattern lines of every mask for row (or column) phase p, across the widest symbol; bits
// beyond a smaller symbol do no harm, as they meet no data module. A column's lines are the
// pattern read down, since some masks are not symmetric.
struct PatternLines
{
    std::array<std::array<Line<MaxLineWords>, PatternPeriod>, MaskCount> rows{};
    std::array<std::array<Line<MaxLineWords>, PatternPeriod>, MaskCount> columns{};
};

const PatternLines& patternLines()
{
    static const PatternLines lines = [] {
        PatternLines l;
        for (int mask = 0; mask < MaskCount; ++mask)
            for (int p = 0; p < PatternPeriod; ++p)
                for (int k = 0; k < MaxSize; ++k) {
                    setBit(l.rows[std::size_t(mask)][std::size_t(p)], Pad + k, invertsAnyMask(mask, p, k));
                    setBit(l.columns[std::size_t(mask)][std::size_t(p)], Pad + k, invertsAnyMask(mask, k, p));
                }
        return l;
    }();
    return lines;
}

template <std::size_t W>
Line<W> firstWords(const Line<MaxLineWords>& line)
{
    Line<W> r{};
    for (std::size_t w = 0; w < W; ++w)
        r[w] = line[w];
    return r;
}

// Each candidate is the unmasked symbol with the mask's pattern flipped in over the data
// modules, with its format information, scored on packed rows and columns. The lowest score
// wins, the lowest mask number on a tie.
template <std::size_t W>
int lowestPenaltyMask(const std::vector<std::uint8_t>& unmasked, const std::vector<std::uint8_t>& isFunction, int size)
{
    const PackedSymbol<W> base = pack<W>(unmasked, size);
    std::vector<std::uint8_t> isData(isFunction.size());
    for (std::size_t i = 0; i < isData.size(); ++i)
        isData[i] = isFunction[i] ? 0 : 1;
    const PackedSymbol<W> data = pack<W>(isData, size);
    const PatternLines& patterns = patternLines();

    int bestMask = 0;
    int bestScore = INT_MAX;
    PackedSymbol<W> candidate(size);
    for (int mask = 0; mask < MaskCount; ++mask) {
        std::array<Line<W>, PatternPeriod> rowPattern{};
        std::array<Line<W>, PatternPeriod> columnPattern{};
        for (std::size_t p = 0; p < PatternPeriod; ++p) {
            rowPattern[p] = firstWords<W>(patterns.rows[std::size_t(mask)][p]);
            columnPattern[p] = firstWords<W>(patterns.columns[std::size_t(mask)][p]);
        }
        for (int k = 0; k < size; ++k) {
            const std::size_t line = std::size_t(k);
            const std::size_t phase = std::size_t(k % PatternPeriod);
            candidate.rows[line] = base.rows[line] ^ (rowPattern[phase] & data.rows[line]);
            candidate.columns[line] = base.columns[line] ^ (columnPattern[phase] & data.columns[line]);
        }
        const std::uint16_t format = formatInformation(mask);
        for (int bit = 0; bit < 15; ++bit) {
            const bool value = (format >> bit) & 1;
            candidate.set(FirstCopy[std::size_t(bit)][0], FirstCopy[std::size_t(bit)][1], value);
            const auto [row, column] = secondCopy(bit, size);
            candidate.set(row, column, value);
        }
        candidate.set(size - 8, 8, true);
        const int score = packedPenalty(candidate);
        if (score < bestScore) {
            bestScore = score;
            bestMask = mask;
        }
    }
    return bestMask;
}

bool invertsAnyMask(int mask, int i, int j)
{
    return inverts(mask, i, j);
}

}   // namespace

bool inverts(int mask, int row, int column)
{
    switch (mask) {
    case 0:
        return invertsAt<0>(row, column);
    case 1:
        return invertsAt<1>(row, column);
    case 2:
        return invertsAt<2>(row, column);
    case 3:
        return invertsAt<3>(row, column);
    case 4:
        return invertsAt<4>(row, column);
    case 5:
        return invertsAt<5>(row, column);
    case 6:
        return invertsAt<6>(row, column);
    case 7:
        return invertsAt<7>(row, column);
    default:
        return false;
    }
}

std::uint16_t formatInformation(int mask)
{
    const std::uint16_t data = std::uint16_t((LevelLIndicator << 3) | (mask & 7));
    std::uint32_t remainder = std::uint32_t(data) << 10;
    for (int bit = 14; bit >= 10; --bit) {
        if (remainder & (1u << bit))
            remainder ^= std::uint32_t(FormatGenerator) << (bit - 10);
    }
    return std::uint16_t(((data << 10) | remainder) ^ FormatXorMask);
}

void placeFormatInformation(std::vector<std::uint8_t>& dark, int size, int mask)
{
    const std::uint16_t bits = formatInformation(mask);
    for (int bit = 0; bit < 15; ++bit) {
        const std::uint8_t value = (bits >> bit) & 1;
        dark[FirstCopy[bit][0] * size + FirstCopy[bit][1]] = value;
        const auto [row, column] = secondCopy(bit, size);
        dark[row * size + column] = value;
    }
    // The module above the second copy's column part is always dark.
    dark[(size - 8) * size + 8] = 1;
}

int readMask(const std::vector<std::uint8_t>& dark, int size)
{
    if (size < 21 || int(dark.size()) != size * size)
        return -1;
    std::uint16_t bits = 0;
    for (int bit = 0; bit < 15; ++bit)
        bits |= std::uint16_t(dark[FirstCopy[bit][0] * size + FirstCopy[bit][1]] << bit);
    for (int mask = 0; mask < MaskCount; ++mask) {
        if (formatInformation(mask) == bits)
            return mask;
    }
    return -1;
}

int penaltyScore(const std::vector<std::uint8_t>& dark, int size)
{
    if (size <= 0 || size > MaxSize || dark.size() != std::size_t(size) * size)
        throw std::invalid_argument("QR module matrix of unexpected size");
    // Columns are scored as the rows of the transposed matrix, so both read memory in order.
    std::vector<std::uint8_t> transposed(dark.size());
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column)
            transposed[std::size_t(column) * size + row] = dark[std::size_t(row) * size + column];
    }
    return linePenalty(dark, size) + linePenalty(transposed, size) + blockPenalty(dark, size) +
           balancePenalty(dark, size);
}

int packedPenaltyScore(const std::vector<std::uint8_t>& dark, int size)
{
    if (size <= 0 || size > MaxSize || dark.size() != std::size_t(size) * size)
        throw std::invalid_argument("QR module matrix of unexpected size");
    if (size + 2 * Pad <= 64)
        return packedPenalty(pack<1>(dark, size));
    if (size + 2 * Pad <= 128)
        return packedPenalty(pack<2>(dark, size));
    return packedPenalty(pack<3>(dark, size));
}

int applyBestMask(std::vector<std::uint8_t>& dark, const std::vector<std::uint8_t>& isFunction, int size,
                  int currentMask)
{
    if (size <= 0 || size > MaxSize || dark.size() != std::size_t(size) * size || isFunction.size() != dark.size())
        throw std::invalid_argument("QR module matrix of unexpected size");
    // Data modules as they were before masking.
    std::vector<std::uint8_t> unmasked = dark;
    applyMaskTo(unmasked, isFunction, size, currentMask);

    int bestMask = 0;
    if (size + 2 * Pad <= 64)
        bestMask = lowestPenaltyMask<1>(unmasked, isFunction, size);
    else if (size + 2 * Pad <= 128)
        bestMask = lowestPenaltyMask<2>(unmasked, isFunction, size);
    else
        bestMask = lowestPenaltyMask<3>(unmasked, isFunction, size);

    dark.swap(unmasked);
    applyMaskTo(dark, isFunction, size, bestMask);
    placeFormatInformation(dark, size, bestMask);
    return bestMask;
}

}   // namespace QrMask
