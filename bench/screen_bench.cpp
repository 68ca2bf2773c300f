// Drawing the whole record screen into the screen model, as every step and search does,
// over a database reached through its upper-cased path as the editor reaches it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_support.h"
#include "editor/record_screen.h"
#include "platform/system.h"
#include "tools/headless_machine.h"

namespace rod::bench {
namespace {

std::string* g_igm_directory = nullptr;

void BM_DrawRecordScreen(benchmark::State& state) {
  SystemFileSystem files;
  HeadlessMachine headless;
  Machine& machine = headless.machine;
  Database database(files);
  database.IgmDirectory = *g_igm_directory;
  database.CurrentRecord = SamplePlayer(7);
  Editor editor(machine, database);
  for (auto _ : state) {
    DrawRecordScreen(editor);
    benchmark::DoNotOptimize(machine.screen);
  }
}
BENCHMARK(BM_DrawRecordScreen)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// Keeps the median of the repetitions for the table, besides the usual console report.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name == "median") median_us = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  double median_us = 0;
};

}  // namespace
}  // namespace rod::bench

int main(int argc, char** argv) {
  using namespace rod::bench;
  rod::ScratchDir scratch("rodededa-screen");
  std::string igm_directory = MakeModule(scratch.path(), 20);
  g_igm_directory = &igm_directory;

  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  PrintFigure("whole record screen drawn into the model", reporter.median_us, "us", "<20");
  return 0;
}
