// A file system that watches GLIMPLAY.DAT for a test: every call passes on (failing the one
// chosen, as FaultyFileSystem does), while the record transfers on the database, the modes
// it is opened in and how many of its handles are open at once are noted, with hooks after
// each transfer and each close through which a test acts as another process would.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "support/faulty_file_system.h"

namespace rod::testing {

// One transfer of a whole record of GLIMPLAY.DAT.
struct RecordTransfer {
  char kind;  // 'R' or 'W'
  uint64_t index;
  friend bool operator==(const RecordTransfer&, const RecordTransfer&) = default;
  friend void PrintTo(const RecordTransfer& t, std::ostream* os) { *os << t.kind << t.index; }
};

class RecordingFileSystem : public FaultyFileSystem {
 public:
  using FaultyFileSystem::FaultyFileSystem;

  std::vector<RecordTransfer> transfers;
  std::function<void(const RecordTransfer&)> after_transfer;
  std::vector<uint8_t> open_modes;
  int most_open = 0;
  int closes = 0;
  // Called with the number of the close, from 1.
  std::function<void(int close)> after_close;

  int Open(const std::string& name, uint8_t open_mode, int* handle) override;
  int Seek(int handle, uint64_t offset) override;
  int Read(int handle, uint8_t* buffer, size_t size, size_t* done) override;
  int Write(int handle, const uint8_t* buffer, size_t size) override;
  int Close(int handle) override;

 private:
  void Log(int handle, char kind);

  std::map<int, uint64_t> positions_;  // the database's open handles and where they stand
};

}  // namespace rod::testing
