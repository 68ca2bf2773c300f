// Reading every record of GLIMPLAY.DAT and telling, one line each with the record number,
// what is wrong: a name's length byte beyond its room, a value outside the bounds of the
// editor's number boxes, a partial record at the end, an empty file.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "database/player_record.h"
#include "platform/file_system.h"

namespace rod {

constexpr int kCheckClean = 0;
constexpr int kCheckFoundDamage = 1;

// Returns kCheckClean, kCheckFoundDamage, or as RunBatchMode on a missing RODEDEDA.CFG or a
// file error. Findings go to `out` as they are found.
int CheckDatabase(FileSystem& files, std::ostream& out, std::ostream& err);

// What is wrong with one record, numbered from 1; lines without line ends.
std::vector<std::string> RecordFindings(const PlayerRecord& record, uint64_t number);

}  // namespace rod
