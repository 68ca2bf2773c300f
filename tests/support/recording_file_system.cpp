/*
 * Passes every call to FaultyFileSystem. Only after a successful open of a name ending in
 * GLIMPLAY.DAT, in any letter case, does it track a position for that handle. Each whole-record
 * read or write on a tracked handle is logged at position divided by the record size and advances
 * the position by one record.
 */
#include "support/recording_file_system.h"

#include <algorithm>

#include "database/player_record.h"
#include "platform/ascii_case.h"

namespace rod::testing {

int RecordingFileSystem::Open(const std::string& name, uint8_t open_mode, int* handle) {
  const int error = FaultyFileSystem::Open(name, open_mode, handle);
  if (error == 0 && UpperCase(name).ends_with("GLIMPLAY.DAT")) {
    positions_[*handle] = 0;
    open_modes.push_back(open_mode);
    most_open = std::max(most_open, static_cast<int>(positions_.size()));
  }
  return error;
}

int RecordingFileSystem::Seek(int handle, uint64_t offset) {
  const int error = FaultyFileSystem::Seek(handle, offset);
  const auto position = positions_.find(handle);
  if (error == 0 && position != positions_.end()) position->second = offset;
  return error;
}

int RecordingFileSystem::Read(int handle, uint8_t* buffer, size_t size, size_t* done) {
  const int error = FaultyFileSystem::Read(handle, buffer, size, done);
  // A short read is passed on but neither logged nor counted toward the position.
  if (error == 0 && *done == kRecordSize) Log(handle, 'R');
  return error;
}

int RecordingFileSystem::Write(int handle, const uint8_t* buffer, size_t size) {
  const int error = FaultyFileSystem::Write(handle, buffer, size);
  if (error == 0 && size == kRecordSize) Log(handle, 'W');
  return error;
}

int RecordingFileSystem::Close(int handle) {
  const int error = FaultyFileSystem::Close(handle);
  // Only handles that Open tracked reach after_close; others close silently.
  if (positions_.erase(handle) != 0 && after_close) after_close(++closes);
  return error;
}

void RecordingFileSystem::Log(int handle, char kind) {
  const auto position = positions_.find(handle);
  if (position == positions_.end()) return;
  // With 97-byte records, a position of 194 logs index 2 and then moves to 291.
  transfers.push_back({kind, position->second / kRecordSize});
  position->second += kRecordSize;
  if (after_transfer) after_transfer(transfers.back());
}

}  // namespace rod::testing
