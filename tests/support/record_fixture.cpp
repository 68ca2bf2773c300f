/*
 * Builds test records either from an index-based byte pattern or from PlayerRecord values packed
 * with PackRecord, and concatenates them into file contents. ToString and ToRecordBytes convert
 * between a record's byte array and a string.
 */
#include "support/record_fixture.h"

#include <stdexcept>

#include "tools/record_numbers.h"

namespace rod::testing {

std::string PatternRecordBytes(uint32_t index) {
  std::string bytes(kRecordSize, '\0');
  for (size_t i = 0; i < kRecordSize; ++i) {
    // Each byte depends on both index and position: for index 1, byte 2 is (131 + 14 + 3) & 0xFF =
    // 148.
    bytes[i] = static_cast<char>((index * 131 + i * 7 + 3) & 0xFF);
  }
  // The two length bytes are overwritten to stay within 0 to 50 and 0 to 20, so the names never
  // claim more bytes than their fields hold.
  bytes[0] = static_cast<char>(index % 51);
  bytes[51] = static_cast<char>(index % 21);
  return bytes;
}

std::string PatternFile(uint32_t count, size_t extra) {
  std::string bytes;
  for (uint32_t i = 0; i < count; ++i) bytes += PatternRecordBytes(i);
  // The trailing partial record is all 0x5A bytes.
  return bytes + std::string(extra, '\x5A');
}

PlayerRecord MakePlayer(const std::string& real_name, const std::string& lord_name) {
  PlayerRecord record;
  record.RealName.SetText(real_name);
  record.LordName.SetText(lord_name);
  record.HitMax = 100;
  record.Strength = 50;
  record.Defense = 40;
  return record;
}

PlayerRecord BusyPlayer(const std::string& real_name, const std::string& lord_name) {
  PlayerRecord r = MakePlayer(real_name, lord_name);
  SetRecordNumbers(r, {12, 3, 4, 5, 1, r.HitMax, r.Strength, r.Defense, 70, 15, 12, 52340, 120});
  return r;
}

std::string RecordFileBytes(const std::vector<PlayerRecord>& records) {
  std::string bytes;
  for (const PlayerRecord& record : records) bytes += ToString(PackRecord(record));
  return bytes;
}

std::string ToString(const RecordBytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

RecordBytes ToRecordBytes(const std::string& bytes) {
  // Any size other than one record's throws instead of copying.
  if (bytes.size() != kRecordSize) throw std::invalid_argument("not a record's size");
  RecordBytes record;
  std::copy(bytes.begin(), bytes.end(), record.begin());
  return record;
}

}  // namespace rod::testing
