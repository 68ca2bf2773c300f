// The batch modes over 65,535 records against the search over the same file (a search that
// finds nothing reads every record too), taking turns, each figure the least CPU time of
// several runs; and the peak memory of the program's export of 655 and of 65,535 records,
// which must not grow with the file. The database is reached through the upper-cased name
// of its lower-case directory, as in the search benchmark.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_check.h"
#include "batch/batch_export.h"
#include "bench_support.h"
#include "platform/system.h"

namespace rod::bench {
namespace {

constexpr int kRecords = 65535;
constexpr int kFewRecords = 655;
constexpr int kPeakRuns = 3;

// Ends the benchmark when a mode did not end as it should.
void Expect(int code, int expected_code) {
  if (code == expected_code) return;
  std::fprintf(stderr, "export_bench: a mode ended with %d, not %d\n", code, expected_code);
  std::exit(1);
}

double Least(const std::vector<double>& values) {
  return *std::min_element(values.begin(), values.end());
}

// The peak resident set in KiB of `rodededa --export json` run in `directory`, its output
// thrown away.
long ExportPeakKib(const std::string& editor, const std::string& directory) {
  const pid_t child = fork();
  if (child < 0) std::exit(1);
  if (child == 0) {
    const int null = open("/dev/null", O_RDWR);
    if (null < 0 || chdir(directory.c_str()) != 0) _exit(127);
    dup2(null, 0);
    dup2(null, 1);
    execl(editor.c_str(), editor.c_str(), "--export", "json", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "export_bench: %s --export json failed\n", editor.c_str());
    std::exit(1);
  }
  return usage.ru_maxrss;
}

}  // namespace
}  // namespace rod::bench

int main(int argc, char** argv) {
  using namespace rod::bench;
  if (argc < 2) {
    std::fprintf(stderr, "usage: export_bench RODEDEDA [RUNS]\n");
    return 2;
  }
  const std::string editor = std::filesystem::absolute(argv[1]).string();
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
  rod::ScratchDir scratch("rodededa-export");
  const std::string many = scratch.path() + "/many", few = scratch.path() + "/few";
  const std::string upper = MakeModule(many, kRecords);
  MakeModule(few, kFewRecords);
  std::filesystem::current_path(many);

  rod::SystemFileSystem files;
  std::ofstream null("/dev/null");
  std::ostringstream errors;
  std::vector<double> search, csv, json, check;
  for (int run = 0; run < runs; ++run) {
    search.push_back(Timed([&] { SearchForNobody(upper); }));
    csv.push_back(Timed(
        [&] { Expect(rod::ExportPlayers(files, rod::ExportFormat::kCsv, null, errors), 0); }));
    json.push_back(Timed(
        [&] { Expect(rod::ExportPlayers(files, rod::ExportFormat::kJson, null, errors), 0); }));
    check.push_back(
        Timed([&] { Expect(rod::CheckDatabase(files, null, errors), rod::kCheckClean); }));
  }
  // The least of a few runs each: a single peak varies by a few hundred KiB with what else the
  // machine does.
  long few_kib = ExportPeakKib(editor, few), many_kib = ExportPeakKib(editor, many);
  for (int run = 1; run < kPeakRuns; ++run) {
    few_kib = std::min(few_kib, ExportPeakKib(editor, few));
    many_kib = std::min(many_kib, ExportPeakKib(editor, many));
  }

  std::printf(
      "over %d records, least CPU ms of %d runs: search %.1f, export csv %.1f, "
      "export json %.1f, check %.1f; peak memory of the export %ld KiB for %d records, "
      "%ld KiB for %d\n",
      kRecords, runs, Least(search) * 1e3, Least(csv) * 1e3, Least(json) * 1e3, Least(check) * 1e3,
      few_kib, kFewRecords, many_kib, kRecords);
  PrintFigure("export csv, 65535 records", Least(csv) * 1e3, "ms", "-");
  PrintFigure("export json, 65535 records", Least(json) * 1e3, "ms", "-");
  PrintFigure("check, 65535 records", Least(check) * 1e3, "ms", "-");
  PrintFigure("export csv / search", Least(csv) / Least(search), "x", "<1.5");
  PrintFigure("export json / search", Least(json) / Least(search), "x", "<1.5");
  PrintFigure("check / search", Least(check) / Least(search), "x", "<1.5");
  PrintFigure("export memory growth, 100x the records", static_cast<double>(many_kib - few_kib),
              "KiB", "<256");
  return 0;
}
