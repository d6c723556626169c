#pragma once

#include <cstdint>
#include <vector>

// Data masking of a QR Code symbol at error correction level L (ISO/IEC 18004 section 7.8):
// the eight mask patterns, the format information that names one, and the penalty score
// that picks the mask. Matrices are square, row-major, one byte a module, 1 for dark.
namespace QrMask {

constexpr int MaskCount = 8;
// Side of the largest symbol, version 40.
constexpr int MaxSize = 177;

// True where mask pattern `mask` inverts the module at row `row`, column `column`.
bool inverts(int mask, int row, int column);

// The 15 format information bits for level L and `mask`, BCH-coded and XOR-ed with 101010000010010.
std::uint16_t formatInformation(int mask);

// Writes both copies of the format information for `mask` and the dark module.
void placeFormatInformation(std::vector<std::uint8_t>& dark, int size, int mask);

// The mask named by the format information around the top-left finder pattern,
// or -1 when it is not a level-L format of any mask.
int readMask(const std::vector<std::uint8_t>& dark, int size);

// Penalty score with the four rules of section 7.8.3 (N1 = 3, N2 = 3, N3 = 40, N4 = 10).
int penaltyScore(const std::vector<std::uint8_t>& dark, int size);

// The same score as penaltyScore, counted on rows packed into machine words.
int packedPenaltyScore(const std::vector<std::uint8_t>& dark, int size);

// Re-masks the data modules (where isFunction is 0) of a symbol currently masked with
// `currentMask` with each of the eight masks, writes the matching format information,
// and keeps the one of lowest penalty, the lowest mask number on a tie. Returns that mask.
int applyBestMask(std::vector<std::uint8_t>& dark, const std::vector<std::uint8_t>& isFunction, int size,
                  int currentMask);

}   // namespace QrMask
