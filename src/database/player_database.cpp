#include "database/player_database.h"

#include <optional>
#include <stdexcept>

#include "console/file_helpers.h"
#include "console/text.h"
#include "platform/ascii_case.h"
#include "platform/dos_errors.h"
#include "platform/program_exit.h"

namespace rod {
namespace {

void Check(int error, const char* operation, const Database& database) {
  EndOnFileError(error, ErrorPlace(operation, database.DatabasePath));
}

// The whole record at `index` of the open file; a record cut short by the end of the file is
// a read error.
RecordBytes ReadWholeRecord(Database& database, int handle, uint64_t index, const char* operation) {
  Check(database.files.Seek(handle, uint64_t{kRecordSize} * index), operation, database);
  RecordBytes bytes;
  size_t done = 0;
  Check(database.files.Read(handle, bytes.data(), bytes.size(), &done), operation, database);
  if (done != bytes.size()) Check(kDosReadError, operation, database);
  return bytes;
}

uint8_t ReadingMode(const Database& database) {
  return database.ReadOnly ? DatabaseReadMode : DatabaseOpenMode;
}

RecordBytes ReadRecord(Database& database, uint64_t index, const char* operation) {
  ComposeDatabasePath(database);
  OpenFile file(database.files);
  Check(file.Open(database.DatabasePath, ReadingMode(database)), operation, database);
  const RecordBytes bytes = ReadWholeRecord(database, file.handle(), index, operation);
  Check(file.Close(), operation, database);
  return bytes;
}

// The file's length in bytes; nothing when no entry of its name exists.
std::optional<uint64_t> Length(Database& database, const char* operation) {
  OpenFile file(database.files);
  const int opened = file.Open(database.DatabasePath, ReadingMode(database));
  // Whether the file exists is asked only when it cannot be opened, with the same answers as
  // asking first; a search, which counts after every record, then pays no extra call.
  if (opened != 0 && !FileExists(database.files, database.DatabasePath)) return std::nullopt;
  Check(opened, operation, database);
  uint64_t bytes = 0;
  Check(database.files.Size(file.handle(), &bytes), operation, database);
  Check(file.Close(), operation, database);
  return bytes;
}

}  // namespace

void ComposeDatabasePath(Database& database) {
  // Every operation on the file asks for the path, and the directory is set once a run.
  if (database.DatabasePathFrom == database.IgmDirectory) return;
  database.DatabasePath = CutText(UpperCase(database.IgmDirectory + "GLIMPLAY.DAT"));
  database.DatabasePathFrom = database.IgmDirectory;
}

void ReadCurrentRecord(Database& database) {
  database.LastKnownRecord = ReadRecord(database, database.CurrentIndex, "ReadCurrentRecord");
  database.CurrentRecord = UnpackRecord(database.LastKnownRecord);
}

void ReadSearchRecord(Database& database, uint64_t index) {
  database.SearchRecord = UnpackRecord(ReadRecord(database, index, "ReadSearchRecord"));
}

uint64_t ReadSearchRecordIfWhole(Database& database, uint64_t index) {
  constexpr const char* kOperation = "ReadSearchRecord";
  ComposeDatabasePath(database);
  OpenFile file(database.files);
  Check(file.Open(database.DatabasePath, ReadingMode(database)), kOperation, database);
  uint64_t bytes = 0;
  Check(database.files.Size(file.handle(), &bytes), kOperation, database);
  if (bytes / kRecordSize > index) {
    database.SearchRecord =
        UnpackRecord(ReadWholeRecord(database, file.handle(), index, kOperation));
  }
  Check(file.Close(), kOperation, database);
  return bytes;
}

WriteBack WriteCurrentRecord(Database& database, BothChanged both) {
  constexpr const char* kOperation = "WriteCurrentRecord";
  if (database.ReadOnly) throw std::logic_error("a write to a database opened read-only");
  ComposeDatabasePath(database);
  OpenFile file(database.files);
  Check(file.Open(database.DatabasePath, DatabaseOpenMode), kOperation, database);
  // The lock covers the read as well, so no process that locks can change the record
  // between the read and the write.
  WriteBack back;
  back.found = ReadWholeRecord(database, file.handle(), database.CurrentIndex, kOperation);
  const RecordBytes ours = PackRecord(database.CurrentRecord);
  const FieldSet changed = DifferingFields(database.LastKnownRecord, ours);
  if (both == BothChanged::kFileWins)
    back.kept = changed & DifferingFields(database.LastKnownRecord, back.found);
  back.written = TakeFields(back.found, ours, changed & ~back.kept);
  back.brought_in = DifferingFields(back.written, ours);
  Check(database.files.Seek(file.handle(), uint64_t{kRecordSize} * database.CurrentIndex),
        kOperation, database);
  Check(database.files.Write(file.handle(), back.written.data(), back.written.size()), kOperation,
        database);
  Check(file.Close(), kOperation, database);
  database.LastKnownRecord = back.written;
  database.CurrentRecord = UnpackRecord(back.written);
  return back;
}

int DatabaseOpenError(Database& database) {
  ComposeDatabasePath(database);
  OpenFile file(database.files);
  if (const int error = file.Open(database.DatabasePath, ReadingMode(database))) return error;
  return file.Close();
}

uint64_t CountRecords(Database& database) {
  ComposeDatabasePath(database);
  const std::optional<uint64_t> bytes = Length(database, "CountRecords");
  return bytes ? *bytes / kRecordSize : 1;
}

}  // namespace rod
