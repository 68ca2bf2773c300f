#include "editor/player_search.h"

#include <algorithm>
#include <string_view>

#include "console/color_codes.h"
#include "console/file_helpers.h"
#include "editor/record_screen.h"
#include "platform/ascii_case.h"
#include "toolkit/message_box.h"
#include "toolkit/text_box.h"
#include "toolkit/yes_no_box.h"

namespace rod {
namespace {

bool Contains(const std::string& text, const std::string& key) {
  return !key.empty() && text.find(key) != std::string::npos;
}

// Contains(UpperCase(text), key), without the upper-cased copy.
bool ContainsUpperCased(std::string_view text, const std::string& key) {
  return !key.empty() && key.size() <= text.size() &&
         std::search(text.begin(), text.end(), key.begin(), key.end(), [](char ch, char wanted) {
           return UpperCaseChar(ch) == wanted;
         }) != text.end();
}

// Whether the name as the record screen shows it holds the key. Only a backtick or a tilde
// makes the shown text differ from the stored one, and then in ways the stored bytes cannot
// foretell: "~x`2Bob" shows as "02Bob", its tilde command swallowing part of the colour code.
bool ShowsKey(Editor& editor, std::string_view name, const std::string& key) {
  if (name.find_first_of("`~") == std::string_view::npos) return ContainsUpperCased(name, key);
  return Contains(UpperCase(StripColorCodes(std::string(name), editor.console.TranslateColorCodes)),
                  key);
}

// The LORD name also as stored, colour codes and all, so that a typed code finds it.
bool IsCandidate(Editor& editor, const PlayerRecord& record, const std::string& key) {
  return ContainsUpperCased(record.LordName.View(), key) ||
         ShowsKey(editor, record.LordName.View(), key) ||
         ShowsKey(editor, record.RealName.View(), key);
}

std::string Question(Editor& editor, const PlayerRecord& record) {
  return "Are you looking for:|" + record.LordName.Text() + " known as " +
         StripColorCodes(record.RealName.Text(), editor.console.TranslateColorCodes) + "?";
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
    // Between two records, so an exit signal, a typed Ctrl-C or a suspension never cuts a
    // transfer.
    EndOnExitSignal(editor.machine);
    ReadSearchRecord(database, scan);
    if (IsCandidate(editor, database.SearchRecord, key) &&
        YesNoBox(editor.machine, "", Question(editor, database.SearchRecord)) == kAnswerYes) {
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
