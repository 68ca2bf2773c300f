/*
 * Shared machinery of the batch modes. RunBatchMode checks the configuration and GLIMPLAY.DAT,
 * opens the database read-only and turns each failure into an exit code. ForEachRecord walks the
 * records by index, and CheckOutput ends a mode by throwing OutputLost, which RunBatchMode
 * catches.
 */
#include "batch/batch_records.h"

#include <exception>

#include "database/configuration.h"
#include "platform/cp437.h"
#include "platform/dos_errors.h"
#include "platform/program_exit.h"

namespace rod {
namespace {

// Thrown by CheckOutput, caught by RunBatchMode.
struct OutputLost {};

}  // namespace

RecordScan ForEachRecord(Database& database,
                         const std::function<void(uint64_t index, const PlayerRecord&)>& visit) {
  for (uint64_t index = 0;; ++index) {
    const uint64_t length = ReadSearchRecordIfWhole(database, index);
    // The length is read again on each pass. With 2 whole records and 10 extra bytes, index 2
    // returns {2, 10}. Otherwise the visitor gets SearchRecord as the read just filled it.
    if (length / kRecordSize <= index) return {length / kRecordSize, length % kRecordSize};
    visit(index, database.SearchRecord);
  }
}

int RunBatchMode(FileSystem& files, std::ostream& err, const std::function<int(Database&)>& mode) {
  try {
    if (!ConfigurationExists(files)) {
      err << MissingConfigurationText() << '\n';
      return kExitNoInput;
    }
    Database database(files);
    database.ReadOnly = true;
    ReadConfigurationFile(database);
    ComposeDatabasePath(database);
    const int error = DatabaseOpenError(database);
    // Only these two errors are reported here; any other open error passes to the mode.
    if (error == kDosFileNotFound || error == kDosPathNotFound) {
      err << "rodededa: GLIMPLAY.DAT was not found\n";
      for (const std::string& line : MissingDatabaseHint(database))
        err << "  " << TerminalText(line, true) << '\n';
      return error;
    }
    return mode(database);
  } catch (const OutputLost&) {
    return kExitOutputLost;
  } catch (const ProgramExit& exit) {
    err << TerminalText(exit.report, true) << '\n';
    return exit.code;
  } catch (const std::exception& error) {
    err << "RODEDEDA stopped: " << error.what() << '\n';
    return kExitSoftware;
  }
}

void CheckOutput(std::ostream& out) {
  if (!out) throw OutputLost{};
}

}  // namespace rod
