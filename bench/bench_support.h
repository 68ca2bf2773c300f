// Shared by the benchmark programs: a scratch directory tree removed on exit, the editor's
// search, CPU timing, medians, and the one line per figure that `make bench` gathers into its
// table.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "database/player_record.h"

namespace rod::bench {

// A fresh directory under /tmp whose name has only lower-case letters and digits, as a
// Linux system names its directories; removed with everything in it when destroyed.
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& stem);
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A database of `count` copies of `record`, written in one go.
void WriteDatabase(const std::string& path, const PlayerRecord& record, int count);
PlayerRecord SamplePlayer(int number);

// A search that finds nothing, over the database in `igm_directory` as RODEDEDA.CFG names it,
// as the editor runs it on a scripted terminal; ends the program when the search did not end
// with its message.
void SearchForNobody(const std::string& igm_directory);

// The CPU seconds of the process that `work` takes: other programs on a loaded machine only
// ever add to a run's wall time.
double Timed(const std::function<void()>& work);

double Median(std::vector<double> values);

// One figure for the table: "FIGURE|name|value|unit|target", target "<N" or "-" for none.
void PrintFigure(const std::string& name, double value, const std::string& unit,
                 const std::string& target);

}  // namespace rod::bench
