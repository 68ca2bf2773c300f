// The player database GLIMPLAY.DAT: the shared record state and the operations on the file.
// Each operation opens, works under an exclusive lock (a shared one when read-only) and
// closes; the file is never created, truncated or reordered. The file system must outlive
// the state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "database/player_record.h"
#include "platform/file_system.h"

namespace rod {

// Read/write, denying other processes reading and writing.
constexpr uint8_t DatabaseOpenMode = kOpenReadWriteExclusive;
// Read only, denying other processes writing: for a database opened read-only.
constexpr uint8_t DatabaseReadMode = kOpenReadShared;

struct Database {
  explicit Database(FileSystem& file_system) : files(file_system) {}

  FileSystem& files;
  PlayerRecord CurrentRecord;  // the record on screen and under edit
  // The record at CurrentIndex as last read from the file or written to it: a field in
  // which CurrentRecord differs from it is the operator's change.
  RecordBytes LastKnownRecord{};
  PlayerRecord SearchRecord;      // scratch record of the player search
  uint64_t CurrentIndex = 0;      // wide enough for every record a file can hold
  std::string IgmDirectory;       // upper case, used unchanged as a prefix
  std::string ConfigurationLine;  // RODEDEDA.CFG's first line as typed, for messages
  std::string DatabasePath;
  std::optional<std::string> DatabasePathFrom;  // the IgmDirectory it was composed from
  // Set once before the first operation: every read then needs read permission only and
  // takes a shared lock, and nothing may write (--read-only, and the batch modes).
  bool ReadOnly = false;
};

// DatabasePath := IgmDirectory + "GLIMPLAY.DAT", upper-cased, at most 255 characters;
// composed again only when IgmDirectory has changed since.
void ComposeDatabasePath(Database& database);
// Fills CurrentRecord and LastKnownRecord from the record at CurrentIndex.
void ReadCurrentRecord(Database& database);

// Whose value a write-back keeps in a field that both CurrentRecord and the file changed
// since LastKnownRecord: the operator's, or, to take a change back, the file's.
enum class BothChanged { kOursWins, kFileWins };

// What one write-back did, for the caller's redraw and for taking the change back.
struct WriteBack {
  RecordBytes found;    // the record as the file held it just before the write
  RecordBytes written;  // what CurrentRecord and LastKnownRecord hold now
  // Fields CurrentRecord changed but the write left as the file holds them (kFileWins).
  FieldSet kept;
  // Fields in which what was written differs from CurrentRecord as it stood: the changes
  // the write brought in from the file, which the screen does not show yet.
  FieldSet brought_in;
};

// Under one lock: reads the record at CurrentIndex as it is now, takes from CurrentRecord
// the fields the operator changed since LastKnownRecord (with kFileWins only those the file
// still holds as LastKnownRecord has them), keeps every other field as the file has it, and
// writes the record back. CurrentRecord and LastKnownRecord then hold what was written. A
// record that is no longer whole in the file is not written: error 100. Never called on a
// read-only database: that is an internal error.
WriteBack WriteCurrentRecord(Database& database, BothChanged both = BothChanged::kOursWins);
void ReadSearchRecord(Database& database, uint64_t index);
// Under one open and lock: the file's length in bytes now, and the record at `index` in
// SearchRecord when the file still holds it whole (else SearchRecord is left as it was).
uint64_t ReadSearchRecordIfWhole(Database& database, uint64_t index);
// The DOS error with which the file cannot be opened now, as the operations open it; 0 when
// it opens (it is closed again at once). For telling a missing file before any work starts.
int DatabaseOpenError(Database& database);
// The number of whole records; 1 when the file is missing.
uint64_t CountRecords(Database& database);

}  // namespace rod
