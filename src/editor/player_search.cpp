#include "editor/player_search.h"

#include "console/color_codes.h"
#include "console/file_helpers.h"
#include "console/text.h"
#include "editor/record_screen.h"
#include "toolkit/message_box.h"
#include "toolkit/text_box.h"
#include "toolkit/yes_no_box.h"

namespace rod {
namespace {

constexpr int kYes = 1;

bool Contains(const std::string& text, const std::string& key) {
  return !key.empty() && text.find(key) != std::string::npos;
}

bool IsCandidate(Editor& editor, const PlayerRecord& record, const std::string& key) {
  return Contains(UpperCase(record.LordName.Text()), key) ||
         Contains(StripColorCodes(editor.console, UpperCase(record.RealName.Text())), key);
}

std::string Question(Editor& editor, const PlayerRecord& record) {
  return "Are you looking for:|" + record.LordName.Text() + " known as " +
         StripColorCodes(editor.console, record.RealName.Text()) + "?";
}

}  // namespace

void SearchPlayer(Editor& editor) {
  Database& database = editor.database;
  ComposeDatabasePath(database);
  if (!FileExists(database.files, database.DatabasePath)) return;

  const std::string typed = TextInputBox(
      editor.machine, 0, 0, 50, " Enter full or partial name: ", " Player Search ", "", false);
  const std::string key = UpperCase(typed);
  // The count is taken afresh after every record, so the scan follows a file that changes
  // meanwhile; the index is as wide as the file's record count, so the scan always ends.
  uint64_t scan = 0;
  do {
    // Between two records, so an exit signal never cuts a transfer; only a flag is read.
    EndOnExitSignal(editor.machine);
    ReadSearchRecord(database, scan);
    if (IsCandidate(editor, database.SearchRecord, key) &&
        YesNoBox(editor.machine, "", Question(editor, database.SearchRecord)) == kYes) {
      database.CurrentIndex = scan;
      ReadCurrentRecord(database);
      DrawRecordScreen(editor);
      return;
    }
    ++scan;
  } while (CountRecords(database) != scan);
  MessageBox(editor.machine, " Search Error! ", "No match found for " + typed + "!");
}

}  // namespace rod
