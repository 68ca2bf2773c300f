#include "platform/key.h"

#include <string_view>

#include "platform/ascii_case.h"

namespace rod {
namespace {

// The letters in the order of their scan codes, row by row of the PC keyboard.
struct ScanRow {
  uint8_t first;
  std::string_view letters;
};
constexpr ScanRow kRows[] = {{0x10, "QWERTYUIOP"}, {0x1E, "ASDFGHJKL"}, {0x2C, "ZXCVBNM"}};

}  // namespace

uint8_t AltScan(char letter) {
  letter = UpperCaseChar(letter);
  for (const ScanRow& row : kRows) {
    const size_t at = row.letters.find(letter);
    if (at != std::string_view::npos) return static_cast<uint8_t>(row.first + at);
  }
  return 0;
}

char AltLetter(uint8_t scan) {
  for (const ScanRow& row : kRows) {
    if (scan >= row.first && scan < row.first + row.letters.size())
      return row.letters[scan - row.first];
  }
  return 0;
}

}  // namespace rod
