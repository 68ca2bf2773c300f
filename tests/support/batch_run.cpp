/*
 * Builds the database of odd records that the batch tests share, four whole records plus a cut-off
 * tail, and sets up the directory a batch run works in. The constructor writes the database into
 * igm/ and, unless told not to, a RODEDEDA.CFG that names that directory.
 */
#include "support/batch_run.h"

#include <climits>

#include "support/record_fixture.h"
#include "tools/record_numbers.h"

namespace rod::testing {

std::string OddRecordsFile() {
  PlayerRecord colours = MakePlayer("`2Bob `%Thornton", "`%Bob`2the`0Brave");
  SetRecordNumbers(colours, {1, 2, 1, 3, 1, 340, 120, 95, 14, 18, 12, 52340, 120});

  // The length 21 keeps the embedded \x00 and the bytes after it, which a C string would cut off.
  PlayerRecord glyphs = MakePlayer(std::string("Al \"Ace\", Jr\\ \x80\xE1\x01\x00\x1B\x7F\xFF", 21),
                                   "\xB0\xDB\r\n`$\xAB\t");
  SetRecordNumbers(glyphs, {160, 10, 20, 20, 0, 16000, 16000, 16000, 16000, 16000, 16000,
                            1000000000, 1000000000});

  PlayerRecord lengths;
  // Every byte of both names is filled, the real name cycling A to Z, so the too-large length
  // bytes below point at defined characters.
  for (size_t i = 0; i < lengths.RealName.chars.size(); ++i)
    lengths.RealName.chars[i] = static_cast<uint8_t>('A' + i % 26);
  for (size_t i = 0; i < lengths.LordName.chars.size(); ++i)
    lengths.LordName.chars[i] = static_cast<uint8_t>('a' + i);
  lengths.RealName.length = 60;
  lengths.LordName.length = 255;

  PlayerRecord extremes = MakePlayer("ghost", "Jo,`b~Qx`");
  // Length 0 leaves "ghost" in the name's bytes behind the empty name.
  extremes.RealName.length = 0;
  SetRecordNumbers(extremes, {255, 11, 21, 255, 2, INT16_MIN, INT16_MAX, 16001, -1, 16000, 0,
                              INT32_MIN, INT32_MAX});

  // kOddRecordsTail bytes of 0x5A follow, a fifth record cut short.
  return RecordFileBytes({colours, glyphs, lengths, extremes}) +
         std::string(kOddRecordsTail, '\x5A');
}

BatchRun::BatchRun(const std::string& database_bytes, bool configured) {
  MakeDirectory(dir / "igm");
  WriteFile(DatabaseFile(), database_bytes);
  // One CRLF-ended line naming igm/. When configured is false, no configuration file is written at
  // all.
  if (configured) WriteFile(dir / "RODEDEDA.CFG", "igm/\r\n");
}

}  // namespace rod::testing
