// Shared by the benchmark programs: sample databases, medians, and the one line per figure
// that `make bench` gathers into its table. Their scratch directories are ScratchDir's.
#pragma once

#include <string>
#include <vector>

#include "database/player_record.h"
#include "tools/scratch_dir.h"

namespace rod::bench {

// A database of `count` copies of `record`, written in one go.
void WriteDatabase(const std::string& path, const PlayerRecord& record, int count);
PlayerRecord SamplePlayer(int number);

// The file opened for reading and writing under its exclusive lock, as the editor opens the
// database; aborts when it cannot.
int LockedOpen(const std::string& path);

double Median(std::vector<double> values);

// One figure for the table: "FIGURE|name|value|unit|target", target "<N" or "-" for none.
void PrintFigure(const std::string& name, double value, const std::string& unit,
                 const std::string& target);

}  // namespace rod::bench
