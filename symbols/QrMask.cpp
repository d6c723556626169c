#include "QrMask.h"

#include <array>
#include <climits>
#include <cstdlib>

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
    {0, 8}, {1, 8}, {2, 8}, {3, 8}, {4, 8}, {5, 8}, {7, 8}, {8, 8},
    {8, 7}, {8, 5}, {8, 4}, {8, 3}, {8, 2}, {8, 1}, {8, 0},
}};

std::array<int, 2> secondCopy(int bit, int size)
{
    // Bits 0..7 run leftwards along row 8 from the right edge; bits 8..14 run down column 8
    // beside the bottom-left finder pattern.
    if (bit < 8)
        return {8, size - 1 - bit};
    return {size - 15 + bit, 8};
}

int runPenalty(const std::vector<std::uint8_t>& dark, int size, bool horizontal)
{
    int penalty = 0;
    for (int i = 0; i < size; ++i) {
        int run = 0;
        int previous = -1;
        for (int j = 0; j < size; ++j) {
            const int module = horizontal ? dark[i * size + j] : dark[j * size + i];
            if (module == previous) {
                ++run;
            } else {
                if (run >= 5)
                    penalty += N1 + (run - 5);
                run = 1;
                previous = module;
            }
        }
        if (run >= 5)
            penalty += N1 + (run - 5);
    }
    return penalty;
}

int blockPenalty(const std::vector<std::uint8_t>& dark, int size)
{
    int penalty = 0;
    for (int row = 0; row + 1 < size; ++row) {
        const std::uint8_t* upper = &dark[row * size];
        const std::uint8_t* lower = upper + size;
        for (int column = 0; column + 1 < size; ++column) {
            const std::uint8_t m = upper[column];
            if (m == upper[column + 1] && m == lower[column] && m == lower[column + 1])
                penalty += N2;
        }
    }
    return penalty;
}

// Dark:light:dark:dark:dark:light:dark, i.e. 1:1:3:1:1, with four light modules before or
// after it. Modules outside the symbol count as light (the quiet zone is light).
int finderLikePenalty(const std::vector<std::uint8_t>& dark, int size)
{
    constexpr std::array<std::uint8_t, 7> Pattern = {1, 0, 1, 1, 1, 0, 1};
    auto at = [&](int line, int pos, bool horizontal) -> std::uint8_t {
        if (pos < 0 || pos >= size)
            return 0;
        return horizontal ? dark[line * size + pos] : dark[pos * size + line];
    };
    auto lightRun = [&](int line, int from, bool horizontal) {
        for (int pos = from; pos < from + 4; ++pos) {
            if (at(line, pos, horizontal))
                return false;
        }
        return true;
    };
    int count = 0;
    for (const bool horizontal : {true, false}) {
        for (int line = 0; line < size; ++line) {
            for (int start = 0; start + 6 < size; ++start) {
                bool matches = true;
                for (int k = 0; k < 7 && matches; ++k)
                    matches = at(line, start + k, horizontal) == Pattern[k];
                if (matches && (lightRun(line, start - 4, horizontal) || lightRun(line, start + 7, horizontal)))
                    ++count;
            }
        }
    }
    return count * N3;
}

int balancePenalty(const std::vector<std::uint8_t>& dark, int size)
{
    int darkCount = 0;
    for (const std::uint8_t m : dark)
        darkCount += m;
    const int total = size * size;
    // Each full 5 % step away from an even split of dark and light costs N4.
    return std::abs(darkCount * 2 - total) * 10 / total * N4;
}

} // namespace

bool inverts(int mask, int row, int column)
{
    const int i = row;
    const int j = column;
    switch (mask) {
    case 0: return (i + j) % 2 == 0;
    case 1: return i % 2 == 0;
    case 2: return j % 3 == 0;
    case 3: return (i + j) % 3 == 0;
    case 4: return (i / 2 + j / 3) % 2 == 0;
    case 5: return (i * j) % 2 + (i * j) % 3 == 0;
    case 6: return ((i * j) % 2 + (i * j) % 3) % 2 == 0;
    case 7: return ((i + j) % 2 + (i * j) % 3) % 2 == 0;
    default: return false;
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
    return runPenalty(dark, size, true) + runPenalty(dark, size, false) + blockPenalty(dark, size)
        + finderLikePenalty(dark, size) + balancePenalty(dark, size);
}

int applyBestMask(std::vector<std::uint8_t>& dark, const std::vector<std::uint8_t>& isFunction,
                  int size, int currentMask)
{
    std::vector<std::uint8_t> unmasked = dark;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const int index = row * size + column;
            if (!isFunction[index] && inverts(currentMask, row, column))
                unmasked[index] ^= 1;
        }
    }

    int bestMask = 0;
    int bestScore = INT_MAX;
    std::vector<std::uint8_t> candidate(unmasked.size());
    for (int mask = 0; mask < MaskCount; ++mask) {
        for (int row = 0; row < size; ++row) {
            for (int column = 0; column < size; ++column) {
                const int index = row * size + column;
                const bool flip = !isFunction[index] && inverts(mask, row, column);
                candidate[index] = unmasked[index] ^ std::uint8_t(flip);
            }
        }
        placeFormatInformation(candidate, size, mask);
        const int score = penaltyScore(candidate, size);
        if (score < bestScore) {
            bestScore = score;
            bestMask = mask;
            dark = candidate;
        }
    }
    return bestMask;
}

} // namespace QrMask
