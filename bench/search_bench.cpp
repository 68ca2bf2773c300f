// The database file at the system-call floor. A search that finds nothing in a file of
// 65,535 records, in each of the three ways a board reaches GLIMPLAY.DAT, and the write-back
// of every record, each against a floor loop that makes the least system calls the
// operation needs, straight on the file's real path, in the same process. The editor and
// its floor take turns, and each figure is the least CPU time of several runs: other
// programs on a loaded machine only ever add to a run.
//
// Usage: search_bench [RUNS]
//        search_bench trace RECORDS   one pass of each, between marker calls that
//                                     bench/syscalls.sh finds in an strace log
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_support.h"
#include "database/player_database.h"
#include "platform/ascii_case.h"
#include "platform/system.h"

namespace rod::bench {
namespace {

constexpr int kRecords = 65535;

// Where the editor is started and what RODEDEDA.CFG names.
struct SetUp {
  std::string name;
  std::string directory;      // the current directory of the run
  std::string igm_directory;  // the line of RODEDEDA.CFG
  std::string real_path;      // what the floor opens
};

std::vector<SetUp> MakeSetUps(const std::string& root, int records) {
  const std::vector<SetUp> set_ups = {
      {"empty line, glimplay.dat", root + "/lower", "", "glimplay.dat"},
      {"empty line, GLIMPLAY.DAT", root + "/exact", "", "GLIMPLAY.DAT"},
      {"upper-cased absolute directory", root, UpperCase(root + "/igm/"),
       root + "/igm/glimplay.dat"},
  };
  for (const char* directory : {"/lower", "/exact", "/igm"}) {
    std::filesystem::create_directories(root + directory);
  }
  WriteDatabase(root + "/lower/glimplay.dat", SamplePlayer(1), records);
  WriteDatabase(root + "/exact/GLIMPLAY.DAT", SamplePlayer(1), records);
  WriteDatabase(root + "/igm/glimplay.dat", SamplePlayer(1), records);
  return set_ups;
}

void EnterDirectory(const std::string& directory) {
  if (chdir(directory.c_str()) != 0) std::abort();
}

// The least a search must do per record: read it under the lock, then count the file.
void SearchFloor(const std::string& path) {
  uint8_t record[kRecordSize];
  for (int index = 0;;) {
    int fd = LockedOpen(path);
    if (lseek(fd, off_t{kRecordSize} * index, SEEK_SET) < 0) std::abort();
    if (read(fd, record, sizeof record) != static_cast<ssize_t>(sizeof record)) std::abort();
    close(fd);
    ++index;
    fd = LockedOpen(path);
    struct stat info;
    if (fstat(fd, &info) != 0) std::abort();
    close(fd);
    if (info.st_size / off_t{kRecordSize} == index) break;
  }
}

// The least a write-back must do: under one lock, read the record as it is now (to keep
// what another process changed in it) and write it in place.
void WriteBackFloor(const std::string& path, int records) {
  uint8_t record[kRecordSize];
  for (int index = 0; index < records; ++index) {
    const int fd = LockedOpen(path);
    const off_t at = off_t{kRecordSize} * index;
    if (lseek(fd, at, SEEK_SET) < 0) std::abort();
    if (read(fd, record, sizeof record) != static_cast<ssize_t>(sizeof record)) std::abort();
    if (lseek(fd, at, SEEK_SET) < 0) std::abort();
    if (write(fd, record, sizeof record) != static_cast<ssize_t>(sizeof record)) std::abort();
    close(fd);
  }
}

void WriteBack(const SetUp& set_up, int records) {
  SystemFileSystem files;
  Database database(files);
  database.IgmDirectory = set_up.igm_directory;
  database.CurrentRecord = SamplePlayer(1);
  for (int index = 0; index < records; ++index) {
    database.CurrentIndex = static_cast<uint64_t>(index);
    WriteCurrentRecord(database);
  }
}

// A call that fails at once and shows its label in an strace log.
void Mark(const std::string& label) { access(("/rodededa-mark/" + label).c_str(), F_OK); }

int Trace(int records) {
  rod::ScratchDir scratch("rodededa-trace");
  const std::vector<SetUp> set_ups = MakeSetUps(scratch.path(), records);
  for (size_t i = 0; i < set_ups.size(); ++i) {
    const SetUp& set_up = set_ups[i];
    EnterDirectory(set_up.directory);
    const std::string number = std::to_string(i + 1);
    Mark("floor, set-up " + number);
    SearchFloor(set_up.real_path);
    Mark("end");
    Mark("search, set-up " + number);
    SearchForNobody(set_up.igm_directory);
    Mark("end");
  }
  const SetUp& absolute = set_ups.back();
  Mark("floor, record write-back");
  WriteBackFloor(absolute.real_path, records);
  Mark("end");
  Mark("record write-back");
  WriteBack(absolute, records);
  Mark("end");
  return 0;
}

// Prints the runs of the editor and its floor, and the least of each per record.
void Report(const std::string& what, const std::string& target, const std::vector<double>& editor,
            const std::vector<double>& floor) {
  std::printf("%s, CPU ms per run: editor", what.c_str());
  for (double s : editor) std::printf(" %.1f", s * 1e3);
  std::printf("; floor");
  for (double s : floor) std::printf(" %.1f", s * 1e3);
  std::printf("\n");
  const double least = *std::min_element(editor.begin(), editor.end());
  const double least_floor = *std::min_element(floor.begin(), floor.end());
  PrintFigure(what + " per record", least / kRecords * 1e6, "us", "-");
  PrintFigure(what + " floor per record", least_floor / kRecords * 1e6, "us", "-");
  PrintFigure(what + " / floor", least / least_floor, "x", target);
}

}  // namespace
}  // namespace rod::bench

int main(int argc, char** argv) {
  using namespace rod::bench;
  if (argc > 2 && std::strcmp(argv[1], "trace") == 0) return Trace(std::max(1, std::atoi(argv[2])));
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  rod::ScratchDir scratch("rodededa-search");
  const std::vector<SetUp> set_ups = MakeSetUps(scratch.path(), kRecords);
  const SetUp& absolute = set_ups.back();

  std::vector<std::vector<double>> search(set_ups.size()), floor(set_ups.size());
  std::vector<double> write_back, write_floor;
  for (int run = 0; run < runs; ++run) {
    for (size_t i = 0; i < set_ups.size(); ++i) {
      EnterDirectory(set_ups[i].directory);
      floor[i].push_back(Timed([&] { SearchFloor(set_ups[i].real_path); }));
      search[i].push_back(Timed([&] { SearchForNobody(set_ups[i].igm_directory); }));
    }
    write_floor.push_back(Timed([&] { WriteBackFloor(absolute.real_path, kRecords); }));
    write_back.push_back(Timed([&] { WriteBack(absolute, kRecords); }));
  }
  for (size_t i = 0; i < set_ups.size(); ++i) {
    std::printf("set-up %zu: %s\n", i + 1, set_ups[i].name.c_str());
    Report("search, set-up " + std::to_string(i + 1), "<1.15", search[i], floor[i]);
  }
  Report("record write-back", "-", write_back, write_floor);
  return 0;
}
