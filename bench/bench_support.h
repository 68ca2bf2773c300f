// Shared by the benchmark programs: a scratch directory tree removed on exit, medians, and
// the one line per figure that `make bench` gathers into its table.
#pragma once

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

double Median(std::vector<double> values);

// The seconds of one search that finds nothing, over the database in `igm_directory`, as the
// editor runs it on a scripted terminal; ends the program when it did not end with its
// message.
double SearchSeconds(const std::string& igm_directory);

// One figure for the table: "FIGURE|name|value|unit|target", target "<N" or "-" for none.
void PrintFigure(const std::string& name, double value, const std::string& unit,
                 const std::string& target);

}  // namespace rod::bench
