/*
 * Resets the current record's stats in memory. It first shows a notice at column 5, row 24, and
 * waits its three seconds. It then caps the LORD player number at 160, zeroes three one-byte
 * counters, clears FairyRescue without a box, and zeroes eight signed fields looked up by name.
 * Every other changed field gets its own Advisory box, shown in a fixed order. A field that
 * already holds zero is skipped silently.
 */
#include "editor/reset_stats.h"

#include <cstdint>

#include "console/color_writers.h"
#include "database/player_fields.h"
#include "editor/notice.h"
#include "toolkit/message_box.h"

namespace rod {
namespace {

// Numbers above 160 are set to 160; numbers of 160 or less stay as they are.
constexpr uint8_t kMaxPlayerNumber = 160;

// A signed field and the two texts of its box: for a negative value and a positive one.
struct SignedReset {
  // The name handed to PlayerFieldNamed.
  const char* field;
  const char* negative;
  const char* positive;
};

// The order of this table is the order in which the boxes appear.
constexpr SignedReset kSignedResets[] = {
    {"HitMax", " Reset negative HitMax Points field to Zero.",
     " Resetting the HitMax Points field to Zero."},
    {"Strength", " Reset negative Strength Points field to Zero.",
     " Resetting the Strength Points field to Zero."},
    {"Defense", " Reset negative Defense Points field to Zero.",
     " Resetting the Defense Points field to Zero."},
    {"Charm", " Reset negative Charm Points field to Zero.",
     " Resetting the Charm Points field to Zero."},
    {"ForestFights", " Reset negative Forest Fights field to Zero.",
     " Resetting the Forest Fights field to Zero."},
    {"Gems", " Reset negative Gems field to Zero.", " Resetting the Gems field to Zero."},
    {"GoldFound", " Reset negative Gold field to Zero.", " Resetting the Gold field to Zero."},
    {"Wisdom", " Reset negative Wisdom Gained/Lost field to Zero.",
     " Resetting the Wisdom Gained/Lost field to Zero."},
};

void Advise(Editor& editor, const char* text) { MessageBox(editor.machine, "Advisory:", text); }

// Only a non-zero counter is changed and announced. For example, VisitsToday 3 becomes 0 and shows
// one box, while 0 shows nothing.
void ResetCount(Editor& editor, uint8_t& field, const char* text) {
  if (field == 0) return;
  field = 0;
  Advise(editor, text);
}

}  // namespace

void ResetPlayerStats(Editor& editor) {
  MoveCursor(editor.console, 5, 24);
  WriteColoredLine(editor.console,
                   "  `0Running `!\"Reset Player's Stats\" `0process. 3-second delay.");
  WaitOnNotice(editor);

  PlayerRecord& record = editor.database.CurrentRecord;
  if (record.LordPlayerNumber > kMaxPlayerNumber) {
    record.LordPlayerNumber = kMaxPlayerNumber;
    Advise(editor, " Resetting LORD Player # field to 160.");
  }
  ResetCount(editor, record.VisitsToday, " Resetting the Visits Today field to Zero.");
  ResetCount(editor, record.Adoptions, " Resetting the Adoptions field to Zero.");
  ResetCount(editor, record.Lays, " Resetting the Lay Points field to Zero.");
  // Cleared every time, with no box, even when it was already 0.
  record.FairyRescue = 0;
  for (const SignedReset& reset : kSignedResets) {
    // The name must be one PlayerFieldNamed knows, because its result is dereferenced without a
    // check.
    const PlayerField& field = *PlayerFieldNamed(reset.field);
    const int32_t value = field.Number(record);
    if (value == 0) continue;
    field.SetNumber(record, 0);
    // The sign of the old value picks the text: -5 shows the "negative" text and 12 shows the
    // "Resetting" text.
    Advise(editor, value < 0 ? reset.negative : reset.positive);
  }
}

}  // namespace rod
