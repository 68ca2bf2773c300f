/*
 * Writes thirty thousand random texts through CheckColorText, each with or without translation and
 * from a random start column and row, and stops at the first text whose check returns a non-empty
 * message, naming that text, its translate flag and its position.
 */
#include <gtest/gtest.h>

#include <random>

#include "support/color_text_check.h"

namespace rod {
namespace {

// Short texts drawn mostly from the characters that mean something to the writers.
std::string RandomText(std::mt19937& random) {
  static const std::string kAlphabet = "~~~~```BbFfCcWwXxYyZzQ0123456789$%!@#-+ aG\x7f\xff";
  // One text in eight is 200 to 299 characters long so that the 255-character cut is reached; the
  // rest are 0 to 23 characters.
  const size_t length = random() % 8 == 0 ? 200 + random() % 100 : random() % 24;
  std::string text;
  // About one character in sixteen is an arbitrary byte value; the rest come from kAlphabet.
  for (size_t i = 0; i < length; ++i)
    text += random() % 16 == 0 ? static_cast<char>(random() % 256)
                               : kAlphabet[random() % kAlphabet.size()];
  return text;
}

TEST(ColorTextCorpus, EveryTextKeepsThePromisesOfTheWriters) {
  // A fixed seed makes every run check the same texts, so a failure can be repeated.
  std::mt19937 random(20080430);
  for (int i = 0; i < 30000; ++i) {
    const std::string text = RandomText(random);
    const bool translate = random() % 4 != 0;
    // Columns 0 to 82 and rows 0 to 27 include start positions just outside the 80 by 25 screen
    // that the writer tests use.
    const int col = static_cast<int>(random() % 83);
    const int row = static_cast<int>(random() % 28);
    const std::string failure = CheckColorText(text, translate, col, row);
    ASSERT_EQ(failure, "") << "text \"" << text << "\" translate " << translate << " at " << col
                           << "," << row;
  }
}

}  // namespace
}  // namespace rod
