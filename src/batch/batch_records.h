// What the batch modes (export, check) share: finding GLIMPLAY.DAT as the editor does but
// without ever asking, and saying so before any output when it is not there; reading every
// record in turn, read-only under a shared lock; and ending a mode on a file error with the
// run-time error report.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>

#include "database/player_database.h"
#include "platform/file_system.h"

namespace rod {

// The file as the last look at its length found it.
struct RecordScan {
  uint64_t records = 0;        // whole records
  uint64_t partial_bytes = 0;  // of a partial record behind them
};

// Visits every record from the first, each counted and read under one open and lock of its
// own, so the scan follows a file that the game lengthens or shortens meanwhile: a record no
// longer there ends the scan at the file's new end, which the result describes. Nothing is
// kept from one record to the next.
RecordScan ForEachRecord(Database& database,
                         const std::function<void(uint64_t index, const PlayerRecord&)>& visit);

// Fills IgmDirectory from RODEDEDA.CFG and DatabasePath from it, finds GLIMPLAY.DAT, then
// runs the mode on the database opened read-only and returns its exit code. Without
// RODEDEDA.CFG it says so on err and returns kExitNoInput; without GLIMPLAY.DAT it tells
// where it looked and why it may have missed, and returns the open's DOS error; a file error
// ends the mode with its report on err and its number, and any other error with
// "RODEDEDA stopped: ..." and kExitSoftware.
// Texts on err show every byte of a path as its glyph in UTF-8, so none is a control
// character.
int RunBatchMode(FileSystem& files, std::ostream& err, const std::function<int(Database&)>& mode);

// Stops the mode at once when writing to `out` has failed: RunBatchMode then returns
// kExitOutputLost and leaves the telling to its caller, which sees the failed stream.
void CheckOutput(std::ostream& out);

}  // namespace rod
