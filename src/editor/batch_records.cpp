/*
 * Gives the batch modes their common frame. RunBatchMode finds the database through RODEDEDA.CFG
 * and turns every way a mode can end into an exit code. ForEachRecord walks the records, and
 * CheckOutput ends a mode at once by throwing OutputLost.
 */
#include "editor/batch_records.h"

#include <exception>

#include "database/configuration.h"
#include "platform/cp437.h"
#include "platform/program_exit.h"

namespace rod {
namespace {

// Thrown by CheckOutput, caught by RunBatchMode.
struct OutputLost {};

}  // namespace

RecordScan ForEachRecord(Database& database,
                         const std::function<void(uint64_t index, const PlayerRecord&)>& visit) {
  for (uint64_t index = 0; index < CountRecords(database); ++index) {
    ReadSearchRecord(database, index);
    visit(index, database.SearchRecord);
  }
  // Because the length is taken anew here, records can differ from the number of visits when the
  // file changed during the scan.
  const uint64_t length = DatabaseLength(database);
  return {length / kRecordSize, length % kRecordSize};
}

int RunBatchMode(FileSystem& files, std::ostream& err, const std::function<int(Database&)>& mode) {
  try {
    if (!ConfigurationExists(files)) {
      err << "rodededa: RODEDEDA.CFG is not in the current directory; start rodededa here "
             "once to create it\n";
      return kNoConfiguration;
    }
    // The steps run in order: the configuration names IgmDirectory, and only then can the database
    // path be composed from it.
    Database database(files);
    ReadConfigurationFile(database);
    ComposeDatabasePath(database);
    return mode(database);
  } catch (const OutputLost&) {
    return kOutputLost;
  } catch (const ProgramExit& exit) {
    err << TerminalText(exit.report, true) << '\n';
    return exit.code;
  } catch (const std::exception& error) {
    err << "RODEDEDA stopped: " << error.what() << '\n';
    return kInternalError;
  }
}

void CheckOutput(std::ostream& out) {
  if (!out) throw OutputLost{};
}

}  // namespace rod
