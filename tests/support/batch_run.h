// A batch mode's run without a terminal: a current directory holding RODEDEDA.CFG, which
// names the lower-case directory igm/ in upper case, and igm/glimplay.dat; the captured
// output and error streams; and the small file of odd records the batch tests share.
#pragma once

#include <sstream>
#include <string>

#include "platform/system.h"
#include "support/file_fixture.h"

namespace rod::testing {

// Four records, then 40 bytes of a fifth:
//  1. colour codes in both names, ordinary values;
//  2. CP437 bytes (controls, line breaks, accented letters, frames, 255), quotes, a comma
//     and a backslash in the names; every value at its bound;
//  3. length bytes 60 and 255, beyond the rooms of 50 and 20;
//  4. an empty real name with old bytes behind it, a comma, stray codes and a tilde in the LORD
//     name, every value at an extreme of its type.
std::string OddRecordsFile();
constexpr size_t kOddRecordsTail = 40;

struct BatchRun {
  // No RODEDEDA.CFG when `configured` is false.
  explicit BatchRun(const std::string& database_bytes, bool configured = true);

  std::string DatabaseFile() const { return dir / "igm/glimplay.dat"; }
  // RODEDEDA.CFG's directory joined with GLIMPLAY.DAT, as reports name the file.
  static constexpr const char* kDatabasePath = "IGM/GLIMPLAY.DAT";

  ScratchDir dir;
  ChangeDirectory current{dir.path()};
  SystemFileSystem files;
  std::ostringstream out;
  std::ostringstream err;
};

}  // namespace rod::testing
