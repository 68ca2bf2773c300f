#include "platform/ascii_case.h"

#include <gtest/gtest.h>

namespace rod {
namespace {

TEST(UpperCase, ChangesOnlyAToZ) {
  EXPECT_EQ(UpperCase("Glimmer fen-7\\Bob_z"), "GLIMMER FEN-7\\BOB_Z");
  // CP437 accented letters and the bytes next to a-z stay as they are.
  EXPECT_EQ(UpperCase("\x82\x84`{@["), "\x82\x84`{@[");
}

}  // namespace
}  // namespace rod
