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

namespace rod::bench {

void WriteDatabase(const std::string& path, const PlayerRecord& record, int count) {
  const RecordBytes bytes = PackRecord(record);
  std::string data;
  data.reserve(bytes.size() * static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) data.append(bytes.begin(), bytes.end());
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(data.data(), static_cast<std::streamsize>(data.size()));
}

std::string MakeModule(const std::string& directory, int count) {
  const std::string igm = directory + "/igm/";
  std::filesystem::create_directories(igm);
  WriteDatabase(igm + "glimplay.dat", SamplePlayer(1), count);
  std::ofstream(directory + "/RODEDEDA.CFG") << igm << "\r\n";
  return UpperCase(igm);
}

PlayerRecord SamplePlayer(int number) {
  PlayerRecord record;
  record.RealName.SetText("`2Bob `%Thornton " + std::to_string(number));
  record.LordName.SetText("`%Bob`2the`0Brave");
  record.LordPlayerNumber = static_cast<uint8_t>(number);
  record.VisitsToday = 2;
  record.Adoptions = 1;
  record.Lays = 3;
  record.FairyRescue = 1;
  record.HitMax = 12340;
  record.Strength = 1200;
  record.Defense = 950;
  record.Charm = 14;
  record.ForestFights = 18;
  record.Gems = 12;
  record.GoldFound = 52340 + number;
  record.Wisdom = 1000000000;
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
  ScriptedTerminal terminal;
  RecordingClock clock;
  Machine machine(terminal, clock);
  Database database(files);
  database.IgmDirectory = igm_directory;
  Editor editor(machine, database);
  terminal.Type("nobody by this name").Push(CharKey(keys::kEnter)).Push(CharKey(keys::kEnter));
  SearchPlayer(editor);
  bool told = false;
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
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void PrintFigure(const std::string& name, double value, const std::string& unit,
                 const std::string& target) {
  std::printf("FIGURE|%s|%.3f|%s|%s\n", name.c_str(), value, unit.c_str(), target.c_str());
  std::fflush(stdout);
}

}  // namespace rod::bench
