// The check: its findings on the odd records and at each field's bounds, and its exit codes.
#include "batch/batch_check.h"

#include <gtest/gtest.h>

#include <string>

#include "database/player_fields.h"
#include "support/batch_run.h"
#include "support/record_fixture.h"

namespace rod {
namespace {

using testing::BatchRun;

// In the odd records file, record 3 has over-long names, record 4 has numbers outside their
// bounds, and a 40-byte tail stands as record 5.
TEST(BatchCheck, ListsWhatIsWrongWithTheOddRecords) {
  BatchRun run(testing::OddRecordsFile());
  EXPECT_EQ(CheckDatabase(run.files, run.out, run.err), kCheckFoundDamage);
  // Findings come in record order and, within a record, in field order. Records 1 and 2 give none.
  EXPECT_EQ(run.out.str(),
            "record 3: RealName length 60 is beyond its 50 characters\n"
            "record 3: LordName length 255 is beyond its 20 characters\n"
            "record 4: LordPlayerNumber 255 is outside 0 to 160\n"
            "record 4: VisitsToday 11 is outside 0 to 10\n"
            "record 4: Adoptions 21 is outside 0 to 20\n"
            "record 4: Lays 255 is outside 0 to 20\n"
            "record 4: HitMax -32768 is outside 0 to 16000\n"
            "record 4: Strength 32767 is outside 0 to 16000\n"
            "record 4: Defense 16001 is outside 0 to 16000\n"
            "record 4: Charm -1 is outside 0 to 16000\n"
            "record 4: GoldFound -2147483648 is outside 0 to 1000000000\n"
            "record 4: Wisdom 2147483647 is outside 0 to 1000000000\n"
            "record 5: partial, 40 of 97 bytes at the end of the file\n");
  // Findings are written to out, so err stays empty.
  EXPECT_EQ(run.err.str(), "");
}

TEST(BatchCheck, EachNumberFieldIsFoundJustBeyondItsBoundsOnly) {
  const struct {
    const char* name;
    int32_t upper;
    bool signed_field;
  } fields[] = {
      {"LordPlayerNumber", 160, false}, {"VisitsToday", 10, false},
      {"Adoptions", 20, false},         {"Lays", 20, false},
      {"HitMax", 16000, true},          {"Strength", 16000, true},
      {"Defense", 16000, true},         {"Charm", 16000, true},
      {"ForestFights", 16000, true},    {"Gems", 16000, true},
      {"GoldFound", 1000000000, true},  {"Wisdom", 1000000000, true},
  };
  for (const auto& f : fields) {
    // Each field is tried at 0 and at its upper bound, which must pass, and at upper+1 and -1,
    // which must each give exactly one finding. For Lays that means 21 and -1.
    for (int32_t value : {0, f.upper, f.upper + 1, -1}) {
      // Unsigned fields cannot hold -1, so they skip it.
      if (value < 0 && !f.signed_field) continue;
      PlayerRecord record;
      PlayerFieldNamed(f.name)->SetNumber(record, value);
      // 7 is the record number that opens each finding.
      const std::vector<std::string> found = RecordFindings(record, 7);
      if (value >= 0 && value <= f.upper) {
        EXPECT_TRUE(found.empty()) << f.name << " " << value;
      } else {
        EXPECT_EQ(found, std::vector<std::string>{"record 7: " + std::string(f.name) + " " +
                                                  std::to_string(value) + " is outside 0 to " +
                                                  std::to_string(f.upper)});
      }
    }
  }
  // Any value of the fairy rescue means yes or no; names fill their rooms exactly.
  PlayerRecord full;
  // 255 is the largest byte value, and the check takes it as a valid fairy rescue.
  full.FairyRescue = 255;
  full.RealName.length = 50;
  full.LordName.length = 20;
  // Names at their full lengths of 50 and 20 give no finding, while the 60 and 255 in the odd
  // records do.
  EXPECT_TRUE(RecordFindings(full, 1).empty());
}

// kCheckClean is expected only for whole, sound records. An empty file or a partial tail gives
// kCheckFoundDamage.
TEST(BatchCheck, ExitsZeroOnlyWhenNothingIsWrong) {
  // Two whole records. Adding one byte makes a partial third record.
  auto Sound = [] {
    return testing::RecordFileBytes(
        {testing::MakePlayer("Ann", "Bo"), testing::MakePlayer("Cy", "Di")});
  };
  const struct {
    const char* name;
    std::string bytes;
    int code;
    const char* out;
  } cases[] = {
      {"sound records",
       testing::RecordFileBytes(
           {testing::MakePlayer("Ann", "Bo"), testing::MakePlayer("Cy", "Di")}),
       kCheckClean, ""},
      {"empty", "", kCheckFoundDamage, "empty file: no records\n"},
      {"a partial record alone", std::string(96, 'x'), kCheckFoundDamage,
       "record 1: partial, 96 of 97 bytes at the end of the file\n"},
      {"a partial record after two", Sound() + "x", kCheckFoundDamage,
       "record 3: partial, 1 of 97 bytes at the end of the file\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BatchRun run(c.bytes);
    // The partial record is numbered after the whole ones before it: two whole records plus one
    // byte give record 3.
    EXPECT_EQ(CheckDatabase(run.files, run.out, run.err), c.code);
    EXPECT_EQ(run.out.str(), c.out);
    EXPECT_EQ(run.err.str(), "");
  }
}

}  // namespace
}  // namespace rod
