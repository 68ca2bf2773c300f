/*
 * Builds the text of the keys help box from two tables of key and action pairs, shown side by
 * side. Each row joins a record-screen column and a box column, each padded to half of
 * kMaxBoxText, and then drops the row's trailing blanks. Rows are joined with '|', the same
 * separator the other box texts here use between lines. ShowKeysHelp hands the finished text to
 * MessageBox.
 */
#include "editor/keys_help.h"

#include <algorithm>
#include <span>

#include "toolkit/box_style.h"
#include "toolkit/message_box.h"

namespace rod {
namespace {

// One row of a column: the key names, then what they do.
struct KeyLine {
  const char* keys;
  const char* action;
};

constexpr KeyLine kRecordScreenKeys[] = {
    {"1-9 0 A-E", "Change that field"}, {"X", "Search by name"},
    {"] [", "Next, previous record"},   {"G", "Go to a record"},
    {"*", "Reset player stats"},        {"U", "Undo the last change"},
    {"F1 ? H", "These keys"},           {"Q", "Quit"},
    {"Ctrl-C", "End at once"},
};

constexpr KeyLine kBoxKeys[] = {
    {"Enter", "OK, or the focused button"},
    {"Esc", "Cancel, No; closes a box"},
    {"Alt+letter", "The button of that letter"},
    {"Tab", "Next button or field"},
    {"Shift+Tab", "The one before"},
    {"Left Right", "Move in the field"},
    {"Home End", "To the start, to the end"},
    {"Backspace", "Delete before the cursor"},
    {"Del", "Delete under the cursor"},
    {"Ins", "Insert or overtype"},
    {"Alt+Up/Dn", "Number one up, one down"},
    {"Mouse", "Click a button or field"},
};

// The key names are padded to 11 so that the actions line up. The longest name, "Alt+letter", has
// 10 characters, so at least one blank always follows it.
constexpr size_t kKeysWidth = 11;
// Two columns fill the box's width. Padded only lengthens text and never cuts it, so a longer left
// entry would push the right column out of line.
constexpr size_t kColumnWidth = kMaxBoxText / 2;

std::string Padded(std::string text, size_t width) {
  text.resize(std::max(text.size(), width), ' ');
  return text;
}

// The column's line `at`, as wide as a column; blank below its last key.
std::string Column(const char* heading, std::span<const KeyLine> lines, size_t at) {
  if (at == 0) return Padded(heading, kColumnWidth);
  // Past the last key the column is blank but keeps its width. With 9 record-screen keys against
  // 12 box keys, rows 10 to 12 still start the box column at kColumnWidth.
  if (at > lines.size()) return Padded("", kColumnWidth);
  // Row 0 is the heading, so row `at` shows key `at - 1`.
  const KeyLine& line = lines[at - 1];
  return Padded(Padded(line.keys, kKeysWidth) + line.action, kColumnWidth);
}

}  // namespace

std::string KeysHelpText() {
  // With 9 and 12 keys this gives one heading row plus 12 key rows, 13 rows in all.
  const size_t rows = 1 + std::max(std::size(kRecordScreenKeys), std::size(kBoxKeys));
  std::string text;
  for (size_t at = 0; at < rows; ++at) {
    // The separator goes only between rows, so the text neither starts nor ends with '|'.
    if (at > 0) text += "|";
    std::string line =
        Column("On the record screen", kRecordScreenKeys, at) + Column("In a box", kBoxKeys, at);
    // An all-blank line would come out empty, because npos + 1 wraps to 0.
    text += line.substr(0, line.find_last_not_of(' ') + 1);
  }
  return text;
}

void ShowKeysHelp(Editor& editor) { MessageBox(editor.machine, " Keys ", KeysHelpText()); }

}  // namespace rod
