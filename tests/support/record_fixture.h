// Player records for tests: distinct byte patterns, records built from names, and whole
// GLIMPLAY.DAT contents made of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/player_record.h"

namespace rod::testing {

// 97 bytes that differ from record to record, with valid name lengths.
std::string PatternRecordBytes(uint32_t index);
// `count` pattern records, then `extra` bytes of a partial record.
std::string PatternFile(uint32_t count, size_t extra = 0);
PlayerRecord MakePlayer(const std::string& real_name, const std::string& lord_name);
// A player with every counter, flag and statistic set to an ordinary value inside its range.
PlayerRecord BusyPlayer(const std::string& real_name, const std::string& lord_name);
std::string RecordFileBytes(const std::vector<PlayerRecord>& records);
std::string ToString(const RecordBytes& bytes);
RecordBytes ToRecordBytes(const std::string& bytes);

}  // namespace rod::testing
