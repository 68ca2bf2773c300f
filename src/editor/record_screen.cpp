#include "editor/record_screen.h"

#include "console/color_writers.h"
#include "console/text.h"
#include "editor/field_table.h"
#include "editor/program_info.h"
#include "platform/ascii_case.h"
#include "toolkit/text_mode.h"

namespace rod {
namespace {

struct LegendLine {
  int col;
  int row;
  bool ends_line;
  const char* text;
};

constexpr LegendLine kLegend[] = {
    {3, 14, false, "`2(`0X`2) `%Search by Name"},
    {40, 14, true, "`2(`0]`2) `%Advance One Record"},
    {3, 15, false, "`2(`0[`2) `%Back Up One Record"},
    {40, 15, true, "`2(`0*`2) `%Reset Player Stats"},
};

constexpr const char* kPrompt = "`$    Input key to change, or `%Q `$to Quit and Save.";

// "`#None" for 0, else the prefix and the text of the value.
std::string CountText(int32_t value, const std::string& text) {
  return value == 0 ? "`#None" : "`$" + text;
}

}  // namespace

std::string FormatFieldValue(Editor& editor, char key) {
  CursorOff(editor.machine);
  const PlayerRecord& record = editor.database.CurrentRecord;
  const int32_t number = FieldNumber(record, key);
  switch (UpperCaseChar(key)) {
    case '1': return "`!" + record.RealName.Text();
    case '2': return "`$" + record.LordName.Text();
    case '3': return "`@" + IntToText(number);
    case '4':
    case '5':
    case '6': return CountText(number, IntToText(number));
    case '7': return number != 0 ? "`@Yes! " : "`0Nope!";
    default: return CountText(number, FormatThousands(number));
  }
}

std::string RecordPositionText(Editor& editor) {
  const uint64_t count = CountRecords(editor.database);
  return "`$" + std::to_string(editor.database.CurrentIndex + 1) + " `%of `@" +
         std::to_string(count);
}

void DrawRecordScreen(Editor& editor) {
  ColorConsole& console = editor.console;
  console.screen.Clear();
  WriteCentered(console, std::string("`%** `$Glimmerfen `0Player Database Editor `!") +
                             ProgramVersion + " `%**");
  WriteCentered(console, "`@GLIMPLAY.DAT `%Record Number: " + RecordPositionText(editor));
  WriteColoredLine(console, " ");
  for (const FieldRow& field : FieldTable()) {
    MoveCursor(console, field.label_col, field.label_row);
    const std::string text = field.label + FormatFieldValue(editor, field.key);
    field.ends_line ? WriteColoredLine(console, text) : WriteColored(console, text);
  }
  WriteColoredLine(console, " ");
  for (const LegendLine& line : kLegend) {
    MoveCursor(console, line.col, line.row);
    line.ends_line ? WriteColoredLine(console, line.text) : WriteColored(console, line.text);
  }
  WriteColoredLine(console, " ");
  MoveCursor(console, 3, 17);
  WriteColored(console, kPrompt);
}

}  // namespace rod
