// The player database GLIMPLAY.DAT: the shared record state and the operations on the file.
// Each operation opens, does one transfer under an exclusive lock and closes; the file is
// never created, truncated or reordered. The file system must outlive the state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "database/player_record.h"
#include "platform/file_system.h"

namespace rod {

// Read/write, denying other processes reading and writing.
constexpr uint8_t DatabaseOpenMode = kOpenReadWriteExclusive;

struct Database {
  explicit Database(FileSystem& file_system) : files(file_system) {}

  FileSystem& files;
  PlayerRecord CurrentRecord;  // the record on screen and under edit
  PlayerRecord SearchRecord;   // scratch record of the player search
  uint32_t CurrentIndex = 0;   // wide enough for every record of the file
  std::string IgmDirectory;    // upper case, used unchanged as a prefix
  std::string DatabasePath;
  std::optional<std::string> DatabasePathFrom;  // the IgmDirectory it was composed from
};

// DatabasePath := IgmDirectory + "GLIMPLAY.DAT", upper-cased, at most 255 characters;
// composed again only when IgmDirectory has changed since.
void ComposeDatabasePath(Database& database);
void ReadCurrentRecord(Database& database);
void WriteCurrentRecord(Database& database);
void ReadSearchRecord(Database& database, uint32_t index);
// The number of whole records; 1 when the file is missing.
uint32_t CountRecords(Database& database);

}  // namespace rod
