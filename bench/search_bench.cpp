// A search that finds nothing in a file of 65,535 records, against a floor that makes the
// same system calls per record straight on the file's real path. The editor reaches the
// lower-case directory through the upper-cased name, so every open pays for the
// case-insensitive lookup.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_support.h"
#include "console/text.h"

namespace rod::bench {
namespace {

constexpr int kRecords = 65535;

double Seconds(std::chrono::steady_clock::duration elapsed) {
  return std::chrono::duration<double>(elapsed).count();
}

int LockedOpen(const std::string& path) {
  const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) std::abort();
  struct flock lock = {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  if (fcntl(fd, F_OFD_SETLK, &lock) != 0) std::abort();
  return fd;
}

// The least a search must do per record: read it under the lock, then count the file.
double FloorSeconds(const std::string& path) {
  const auto start = std::chrono::steady_clock::now();
  uint8_t record[kRecordSize];
  int index = 0;
  for (;;) {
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
  return Seconds(std::chrono::steady_clock::now() - start);
}

}  // namespace
}  // namespace rod::bench

int main(int argc, char** argv) {
  using namespace rod::bench;
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  ScratchDir scratch("rodededa-search");
  const std::string directory = scratch.path() + "/igm/";
  std::system(("mkdir -p " + directory).c_str());
  WriteDatabase(directory + "glimplay.dat", SamplePlayer(1), kRecords);
  const std::string upper = rod::UpperCase(directory);

  std::vector<double> search, floor;
  for (int run = 0; run < runs; ++run) {
    floor.push_back(FloorSeconds(directory + "glimplay.dat"));
    search.push_back(SearchSeconds(upper));
  }
  const double search_s = Median(search), floor_s = Median(floor);
  std::printf("search over %d records: median %.3f s (runs:", kRecords, search_s);
  for (double s : search) std::printf(" %.3f", s);
  std::printf("), floor median %.3f s (runs:", floor_s);
  for (double s : floor) std::printf(" %.3f", s);
  std::printf(")\n");
  PrintFigure("search, no match, 65535 records", search_s * 1e3, "ms", "-");
  PrintFigure("search per record", search_s / kRecords * 1e6, "us", "-");
  PrintFigure("search floor per record", floor_s / kRecords * 1e6, "us", "-");
  PrintFigure("search / floor", search_s / floor_s, "x", "<1.3");
  return 0;
}
