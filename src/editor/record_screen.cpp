/*
 * Draws the whole record screen for the current record. It clears the screen, writes the centred
 * title and position lines, and then for each FieldTable row moves to that row's label position
 * and writes the label followed by FormatFieldValue's text. The legend and the prompt come last.
 * All text goes through the colour-code writers, so the backtick codes in the labels, values,
 * legend and prompt choose the colours. RecordPositionText counts the records on every call, so
 * the position line follows the file's present size.
 */
#include "editor/record_screen.h"

#include "console/color_writers.h"
#include "console/text.h"
#include "editor/field_table.h"
#include "editor/program_info.h"
#include "toolkit/text_mode.h"

namespace rod {
namespace {

// A legend entry placed by MoveCursor at col and row. ends_line picks WriteColoredLine over
// WriteColored, so the right-hand entry finishes its row.
struct LegendLine {
  int col;
  int row;
  bool ends_line;
  const char* text;
};

// Two rows, 14 and 15, each with one entry at column 3 and one at column 40.
constexpr LegendLine kLegend[] = {
    {3, 14, false, "`2(`0X`2) `%Search by Name"},
    {40, 14, true, "`2(`0]`2) `%Advance One Record"},
    {3, 15, false, "`2(`0[`2) `%Back Up One Record"},
    {40, 15, true, "`2(`0*`2) `%Reset Player Stats"},
};

constexpr const char* kPrompt = "`$    Input key to change, or `%Q `$to Quit and Save.";

// "`#None" for 0, else the prefix and the text of the value.
std::string CountText(int32_t value, const std::string& text) {
  // Zero gives "`#None"; anything else gives "`$" followed by the text the caller formatted. For
  // example, CountText(5, "5") returns "`$5".
  return value == 0 ? "`#None" : "`$" + text;
}

}  // namespace

std::string FormatFieldValue(Editor& editor, const FieldRow& row) {
  CursorOff(editor.machine);
  const PlayerRecord& record = editor.database.CurrentRecord;
  // Text fields return here, before any number is read.
  if (row.format == ValueFormat::kText) return row.text_color + row.field->Text(record);
  const int32_t number = row.field->Number(record);
  switch (row.format) {
    case ValueFormat::kNumber: return "`@" + IntToText(number);
    case ValueFormat::kCount: return CountText(number, IntToText(number));
    // Both texts show five characters.
    case ValueFormat::kYesNope: return number != 0 ? "`@Yes! " : "`0Nope!";
    // Every other format, thousands among them, gets FormatThousands text with the same None rule
    // for zero.
    default: return CountText(number, FormatThousands(number));
  }
}

// CurrentIndex counts from 0, so index 0 in a file of 12 records reads "`$1 `%of `@12".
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
    const std::string text = field.label + FormatFieldValue(editor, field);
    field.ends_line ? WriteColoredLine(console, text) : WriteColored(console, text);
  }
  WriteColoredLine(console, " ");
  for (const LegendLine& line : kLegend) {
    MoveCursor(console, line.col, line.row);
    line.ends_line ? WriteColoredLine(console, line.text) : WriteColored(console, line.text);
  }
  WriteColoredLine(console, " ");
  // The prompt goes on row 17 at column 3, after the legend on rows 14 and 15.
  MoveCursor(console, 3, 17);
  WriteColored(console, kPrompt);
}

}  // namespace rod
