// The demo module: invented players for GLIMPLAY.DAT and a RODEDEDA.CFG naming their
// directory, so that the editor started there finds both. Shared by the tools that need a
// module to show; writing it again puts the demo back as it was.
#pragma once

#include <filesystem>
#include <string>

#include "database/player_record.h"
#include "record_numbers.h"
#include "whole_file.h"

namespace rod {

struct DemoPlayer {
  const char* real_name;
  const char* lord_name;
  RecordNumbers numbers;
};

// A few values lie outside what the editor accepts, and one is negative, as a module
// may leave them.
inline constexpr DemoPlayer kDemoPlayers[] = {
    {"Bob Thornton", "`%Bob`2the`0Brave", {1, 2, 1, 3, 1, 340, 120, 95, 14, 18, 12, 52340, 120}},
    {"Alice Meadows", "`#Lady Alice", {2, 0, 0, 5, 0, 1210, 450, 380, 40, 22, 61, 1250000, 3400}},
    {"Carl Underhill", "Grimgar", {3, 1, 2, 0, 1, 75, 30, 22, 3, 25, 0, 870, 0}},
    {"Dora Finch", "`@Red `$Dora", {4, 4, 0, 2, 0, 2800, 910, 760, 55, 14, 140, 9800000, 12000}},
    {"Edgar Blom", "Sir Edgar", {5, 0, 6, 1, 1, 540, 210, 190, 22, 20, 9, 40210, 560}},
    {"Fiona Reyes",
     "`9Blue`0Fiona",
     {6, 3, 1, 4, 0, 16000, 16000, 16000, 99, 30, 16000, 1000000000, 1000000000}},
    {"Gus Petrov", "Gus the Unlucky", {7, 10, 0, 0, 0, 12, 5, 4, 1, 0, 0, -250, -40}},
    {"Hana Ito", "`!Shadow`7Hana", {8, 1, 3, 7, 1, 930, 300, 260, 31, 19, 27, 130500, 2100}},
    {"Ivan Kowalski", "Ironhide", {9, 0, 0, 0, 0, 4400, 1300, 1900, 12, 8, 310, 2200000, 800}},
    {"Julia Santos", "`^Jules", {10, 2, 20, 20, 1, 650, 240, 200, 70, 16, 44, 61000, 9000}},
    {"Kofi Mensah", "Kofi", {11, 0, 1, 2, 0, 1800, 600, 520, 25, 21, 88, 405000, 1500}},
    {"Lena Vogel", "`&Nightingale", {12, 5, 0, 1, 1, 260, 90, 70, 48, 12, 3, 9100, 4500}},
    {"Marcus Hale", "Marcus", {13, 0, 0, 0, 0, 100, 20, 15, 2, 25, 1, 300, 10}},
    {"Nadia Karim",
     "`5Nadia`0 the Wise",
     {14, 1, 2, 3, 0, 3100, 800, 700, 60, 10, 200, 3300000, 250000}},
    {"Oscar Lind", "Oz", {200, 12, 25, 30, 5, 500, 200, 180, 20, 17, 16, 25000, 400}},
    {"Priya Nair", "`3Priya", {16, 0, 4, 6, 1, 1400, 520, 470, 35, 20, 73, 720000, 6200}},
    {"Quentin Marsh", "Q", {17, 3, 0, 0, 0, 30, 10, 8, 0, 25, 0, 0, 0}},
    {"Rosa Delgado", "`6Rosa`4Roja", {18, 2, 1, 9, 1, 2050, 700, 640, 52, 15, 95, 1800000, 7300}},
    {"Sven Aalto", "Frostbeard", {19, 0, 0, 2, 0, 6200, 2100, 2600, 18, 9, 420, 5400000, 900}},
    {"Tessa Moon", "`%Moonlight", {20, 1, 2, 1, 0, 880, 330, 290, 44, 23, 38, 98000, 3100}},
};

inline PlayerRecord MakeDemoRecord(const DemoPlayer& player) {
  PlayerRecord record;
  record.RealName.SetText(player.real_name);
  record.LordName.SetText(player.lord_name);
  SetRecordNumbers(record, player.numbers);
  return record;
}

// Writes DIR/GLIMPLAY.DAT and DIR/RODEDEDA.CFG; DIR must exist. False when a file cannot be
// written.
inline bool WriteDemoModule(const std::filesystem::path& directory) {
  std::string database;
  for (const DemoPlayer& player : kDemoPlayers) {
    const RecordBytes bytes = PackRecord(MakeDemoRecord(player));
    database.append(bytes.begin(), bytes.end());
  }
  std::string module_directory = directory.lexically_normal().string();
  if (module_directory.empty() || module_directory.back() != '/') module_directory += '/';
  return WriteWholeFile(directory / "GLIMPLAY.DAT", database) &&
         WriteWholeFile(directory / "RODEDEDA.CFG", module_directory + "\r\n");
}

}  // namespace rod
