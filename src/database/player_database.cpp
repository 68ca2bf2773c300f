#include "database/player_database.h"

#include <limits>

#include "console/file_helpers.h"
#include "console/text.h"
#include "platform/dos_errors.h"
#include "platform/program_exit.h"

namespace rod {
namespace {

void Check(int error, const char* operation, const Database& database) {
  if (error != 0) RunTimeError(error, std::string(operation) + " (" + database.DatabasePath + ")");
}

void ReadRecord(Database& database, uint32_t index, PlayerRecord* record, const char* operation) {
  ComposeDatabasePath(database);
  OpenFile file(database.files);
  Check(file.Open(database.DatabasePath, DatabaseOpenMode), operation, database);
  Check(database.files.Seek(file.handle(), uint64_t{kRecordSize} * index), operation, database);
  RecordBytes bytes;
  size_t done = 0;
  Check(database.files.Read(file.handle(), bytes.data(), bytes.size(), &done), operation, database);
  if (done != bytes.size()) Check(kDosReadError, operation, database);
  Check(file.Close(), operation, database);
  *record = UnpackRecord(bytes);
}

}  // namespace

void ComposeDatabasePath(Database& database) {
  // Every operation on the file asks for the path, and the directory is set once a run.
  if (database.DatabasePathFrom == database.IgmDirectory) return;
  database.DatabasePath = CutText(UpperCase(database.IgmDirectory + "GLIMPLAY.DAT"));
  database.DatabasePathFrom = database.IgmDirectory;
}

void ReadCurrentRecord(Database& database) {
  ReadRecord(database, database.CurrentIndex, &database.CurrentRecord, "ReadCurrentRecord");
}

void ReadSearchRecord(Database& database, uint32_t index) {
  ReadRecord(database, index, &database.SearchRecord, "ReadSearchRecord");
}

void WriteCurrentRecord(Database& database) {
  constexpr const char* kOperation = "WriteCurrentRecord";
  ComposeDatabasePath(database);
  const RecordBytes bytes = PackRecord(database.CurrentRecord);
  OpenFile file(database.files);
  Check(file.Open(database.DatabasePath, DatabaseOpenMode), kOperation, database);
  Check(database.files.Seek(file.handle(), uint64_t{kRecordSize} * database.CurrentIndex),
        kOperation, database);
  Check(database.files.Write(file.handle(), bytes.data(), bytes.size()), kOperation, database);
  Check(file.Close(), kOperation, database);
}

uint32_t CountRecords(Database& database) {
  constexpr const char* kOperation = "CountRecords";
  ComposeDatabasePath(database);
  if (!FileExists(database.files, database.DatabasePath)) return 1;
  OpenFile file(database.files);
  Check(file.Open(database.DatabasePath, DatabaseOpenMode), kOperation, database);
  uint64_t bytes = 0;
  Check(database.files.Size(file.handle(), &bytes), kOperation, database);
  Check(file.Close(), kOperation, database);
  const uint64_t records = bytes / kRecordSize;
  return records > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                        : static_cast<uint32_t>(records);
}

}  // namespace rod
