#include <gtest/gtest.h>

#include <random>

#include "support/record_check.h"
#include "support/record_fixture.h"

namespace rod {
namespace {

// Every byte value in every position of an ordinary record: corrupt name lengths, negative
// numbers, flags other than 0 and 1, colour codes and tilde commands inside the names.
TEST(RecordCorpus, EveryByteValueInEveryPositionRoundTrips) {
  const std::string base = testing::PatternRecordBytes(7);
  for (size_t position = 0; position < kRecordSize; ++position) {
    for (int value = 0; value < 256; ++value) {
      std::string bytes = base;
      bytes[position] = static_cast<char>(value);
      const std::string failure =
          CheckRecordBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
      ASSERT_EQ(failure, "") << "byte " << position << " = " << value;
    }
  }
}

// Whole random records, with the bytes that mean something to the writers made common.
TEST(RecordCorpus, RandomRecordsRoundTrip) {
  static const std::string kSpecial = "`~`~0123456789CcWwXxYyZzBbFf@#$%!\xff";
  std::mt19937 random(97);
  for (int i = 0; i < 5000; ++i) {
    std::string bytes(kRecordSize, '\0');
    for (char& byte : bytes)
      byte = random() % 3 == 0 ? kSpecial[random() % kSpecial.size()]
                               : static_cast<char>(random() % 256);
    const std::string failure =
        CheckRecordBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ASSERT_EQ(failure, "");
  }
}

}  // namespace
}  // namespace rod
