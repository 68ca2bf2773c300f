// Shared by the benchmark programs: sample databases, the editor's search, CPU timing, medians,
// and the one line per figure that `make bench` gathers into its table. Their scratch
// directories are ScratchDir's.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "database/player_record.h"
#include "tools/scratch_dir.h"

namespace rod::bench {

// A database of `count` copies of `record`, written in one go.
void WriteDatabase(const std::string& path, const PlayerRecord& record, int count);
PlayerRecord SamplePlayer(int number);
// A module in `directory`: igm/glimplay.dat of `count` copies of SamplePlayer(1), and a
// RODEDEDA.CFG that names igm/ by its full path. Returns that line upper-cased, as the editor
// reads it, so that each name on the way is found by the case-blind lookup.
std::string MakeModule(const std::string& directory, int count);

// The file opened for reading and writing under its exclusive lock, as the editor opens the
// database; aborts when it cannot.
int LockedOpen(const std::string& path);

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
