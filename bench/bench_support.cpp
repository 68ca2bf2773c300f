/*
 * Builds the sample databases and modules that the benchmark programs run against, opens files
 * locked as the floor loops do, drives the editor's search on a headless machine, and times and
 * reports figures. MakeModule writes glimplay.dat through WriteDatabase from SamplePlayer(1), and
 * SearchForNobody takes the directory it returns as the database's IgmDirectory. Timed takes its
 * CPU time from CpuSeconds, and Median and PrintFigure turn those runs into table lines.
 */
#include "bench_support.h"

#include <fcntl.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "editor/player_search.h"
#include "platform/ascii_case.h"
#include "platform/posix/file_lock.h"
#include "platform/scripted_terminal.h"
#include "platform/system.h"
#include "tools/headless_machine.h"
#include "tools/record_numbers.h"
#include "tools/whole_file.h"

namespace rod::bench {

void WriteDatabase(const std::string& path, const PlayerRecord& record, int count) {
  const RecordBytes bytes = PackRecord(record);
  std::string data;
  // Reserving the whole size first means that appending 65,535 copies never reallocates along the
  // way.
  data.reserve(bytes.size() * static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) data.append(bytes.begin(), bytes.end());
  WriteWholeFile(path, data);
}

std::string MakeModule(const std::string& directory, int count) {
  const std::string igm = directory + "/igm/";
  std::filesystem::create_directories(igm);
  WriteDatabase(igm + "glimplay.dat", SamplePlayer(1), count);
  WriteWholeFile(directory + "/RODEDEDA.CFG", igm + "\r\n");
  return UpperCase(igm);
}

PlayerRecord SamplePlayer(int number) {
  PlayerRecord record;
  record.RealName.SetText("`2Bob `%Thornton " + std::to_string(number));
  record.LordName.SetText("`%Bob`2the`0Brave");
  SetRecordNumbers(record,
                   {number, 2, 1, 3, 1, 12340, 1200, 950, 14, 18, 12, 52340 + number, 1000000000});
  return record;
}

int LockedOpen(const std::string& path) {
  const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) std::abort();
  if (LockWholeFile(fd, LockKind::kExclusive) != 0) std::abort();
  return fd;
}

void SearchForNobody(const std::string& igm_directory) {
  SystemFileSystem files;
  HeadlessMachine headless;
  ScriptedTerminal& terminal = headless.terminal;
  Database database(files);
  database.IgmDirectory = igm_directory;
  Editor editor(headless.machine, database);
  // The keys are queued before SearchPlayer runs, and the scripted terminal hands them out as the
  // search reads input.
  terminal.Type("nobody by this name").Push(CharKey(keys::kEnter)).Push(CharKey(keys::kEnter));
  SearchPlayer(editor);
  bool told = false;
  // Any row of the last shown screen holding the message counts.
  for (int row = 1; row <= kScreenRows; ++row) {
    told = told || terminal.last_shown.RowText(row).find("No match found") != std::string::npos;
  }
  if (!told) {
    std::fprintf(stderr, "bench: the search did not end with its message\n");
    std::exit(1);
  }
}

namespace {

double CpuSeconds() {
  timespec now;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  // For example, 2 s and 500,000,000 ns gives 2.5.
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

double Timed(const std::function<void()>& work) {
  const double start = CpuSeconds();
  work();
  return CpuSeconds() - start;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  // {3,1,2} sorts to {1,2,3}, giving 2; {4,1,3,2} gives (2+3)/2 = 2.5.
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void PrintFigure(const std::string& name, double value, const std::string& unit,
                 const std::string& target) {
  std::printf("FIGURE|%s|%.3f|%s|%s\n", name.c_str(), value, unit.c_str(), target.c_str());
  // Flushed at once so that a line already printed is not lost if a later step aborts.
  std::fflush(stdout);
}

}  // namespace rod::bench
