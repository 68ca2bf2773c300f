// What the batch modes (export, check) share: finding GLIMPLAY.DAT as the editor does but
// without ever asking, reading every record in turn under the editor's lock, the names the
// numeric fields go by, and ending a mode on a file error with the run-time error report.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>

#include "database/player_database.h"
#include "platform/file_system.h"

namespace rod {

// Exit code when RODEDEDA.CFG is missing: the batch modes never run the installation.
constexpr int kNoConfiguration = 2;
// Exit code of an unexpected internal error, as the editor's, and of output that cannot be
// written, as the command line's options.
constexpr int kInternalError = 1;
constexpr int kOutputLost = 1;

// The file as the last look at its length found it.
struct RecordScan {
  uint64_t records = 0;        // whole records
  uint64_t partial_bytes = 0;  // of a partial record behind them
};

// Visits every record from the first, each read on its own as the search reads them. The
// records are counted afresh before each, so the scan follows a file that the game lengthens
// or shortens meanwhile; the file's length is taken once more at the end. Nothing is kept
// from one record to the next.
RecordScan ForEachRecord(Database& database,
                         const std::function<void(uint64_t index, const PlayerRecord&)>& visit);

// Fills IgmDirectory from RODEDEDA.CFG and DatabasePath from it, then runs the mode and
// returns its exit code. Without RODEDEDA.CFG it says so on err and returns
// kNoConfiguration; a file error ends the mode with its report on err and its number, and
// any other error with "RODEDEDA stopped: ..." and kInternalError.
// Texts on err show every byte of a path as its glyph in UTF-8, so none is a control
// character.
int RunBatchMode(FileSystem& files, std::ostream& err, const std::function<int(Database&)>& mode);

// Stops the mode at once when writing to `out` has failed: RunBatchMode then returns
// kOutputLost and leaves the telling to its caller, which sees the failed stream.
void CheckOutput(std::ostream& out);

}  // namespace rod
