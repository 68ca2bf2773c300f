// The cost of one write-back of the record on screen (WriteCurrentRecord), against two
// floors made of the same system calls straight on the file's real path: the blind write of
// 97 bytes under the lock, and the read-merge-write under one lock that keeps what another
// process changed meanwhile. The editor reaches the lower-case directory through the
// upper-cased name, so every open pays for the case-insensitive lookup, and its write first
// reads what it overwrites, to put it back should the write fail part-way.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_support.h"
#include "database/player_database.h"
#include "platform/system.h"

namespace rod::bench {
namespace {

constexpr int kRecords = 1000;
constexpr int kIndex = 500;
constexpr int kWrites = 5000;

double Seconds(std::chrono::steady_clock::duration elapsed) {
  return std::chrono::duration<double>(elapsed).count();
}

// The least a write-back can do: open and lock, (read the record as it is now,) write it.
double FloorSeconds(const std::string& path, bool read_first) {
  uint8_t record[kRecordSize] = {};
  const off_t at = off_t{kRecordSize} * kIndex;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kWrites; ++i) {
    const int fd = LockedOpen(path);
    if (lseek(fd, at, SEEK_SET) < 0) std::abort();
    if (read_first) {
      if (read(fd, record, sizeof record) != static_cast<ssize_t>(sizeof record)) std::abort();
      record[87] = static_cast<uint8_t>(i);
      if (lseek(fd, at, SEEK_SET) < 0) std::abort();
    }
    if (write(fd, record, sizeof record) != static_cast<ssize_t>(sizeof record)) std::abort();
    close(fd);
  }
  return Seconds(std::chrono::steady_clock::now() - start);
}

double WriteBackSeconds(const std::string& igm_directory) {
  SystemFileSystem files;
  Database database(files);
  database.IgmDirectory = igm_directory;
  database.CurrentIndex = kIndex;
  ReadCurrentRecord(database);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kWrites; ++i) {
    database.CurrentRecord.Gems = static_cast<int16_t>(i % 16000);
    WriteCurrentRecord(database);
  }
  const double seconds = Seconds(std::chrono::steady_clock::now() - start);
  ReadCurrentRecord(database);
  if (database.CurrentRecord.Gems != (kWrites - 1) % 16000) {
    std::fprintf(stderr, "write_back_bench: the last write-back is not in the file\n");
    std::exit(1);
  }
  return seconds;
}

}  // namespace
}  // namespace rod::bench

int main(int argc, char** argv) {
  using namespace rod::bench;
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  rod::ScratchDir scratch("rodededa-writeback");
  const std::string upper = MakeModule(scratch.path(), kRecords);
  const std::string file = scratch.path() + "/igm/glimplay.dat";

  // Short runs side by side, and the ratio taken within each run, so that the load of a
  // shared machine weighs on both sides of it alike.
  std::vector<double> editor, merge_floor, blind_floor, ratio;
  for (int run = 0; run < runs; ++run) {
    blind_floor.push_back(FloorSeconds(file, false));
    merge_floor.push_back(FloorSeconds(file, true));
    editor.push_back(WriteBackSeconds(upper));
    ratio.push_back(editor.back() / merge_floor.back());
  }
  const double editor_s = Median(editor), merge_s = Median(merge_floor),
               blind_s = Median(blind_floor);
  std::printf("%d write-backs: median %.3f s (runs:", kWrites, editor_s);
  for (double s : editor) std::printf(" %.3f", s);
  std::printf("), read-and-write floor %.3f s, blind-write floor %.3f s\n", merge_s, blind_s);
  PrintFigure("write-back per call", editor_s / kWrites * 1e6, "us", "-");
  PrintFigure("write-back floor per call (read, write)", merge_s / kWrites * 1e6, "us", "-");
  PrintFigure("blind-write floor per call (write only)", blind_s / kWrites * 1e6, "us", "-");
  PrintFigure("write-back / floor", Median(ratio), "x", "<2.5");
  return 0;
}
