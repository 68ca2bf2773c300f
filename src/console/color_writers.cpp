/*
 * Writers that pass texts through ProcessTildeText to the console's screen, plus cursor helpers.
 * Centring measures the visible length with StripColorCodes, using the console's own backtick
 * setting.
 */
#include "console/color_writers.h"

#include "console/color_codes.h"
#include "console/tilde_writer.h"

namespace rod {
namespace {

constexpr int kCentreColumn = 40;

}  // namespace

void WriteColored(ColorConsole& console, const std::string& text) {
  console.screen.Write(ProcessTildeText(console, text));
}

void WriteColoredLine(ColorConsole& console, const std::string& text) {
  WriteColored(console, text);
  console.screen.NewLine();
}

void WriteCentered(ColorConsole& console, const std::string& text) {
  const int visible = static_cast<int>(StripColorCodes(text, console.TranslateColorCodes).size());
  // A visible length of 11 starts at column 40 - 5 = 35. A length of 80 or more gives column 0 or
  // less, and the cursor then stays where it is.
  MoveCursor(console, kCentreColumn - visible / 2, console.screen.GetCursor().row);
  WriteColoredLine(console, text);
}

void WriteAt(ColorConsole& console, int col, int row, const std::string& text) {
  MoveCursor(console, col, row);
  WriteColored(console, text);
}

void MoveCursor(ColorConsole& console, int col, int row) { console.screen.MoveCursor(col, row); }

void WriteBlankLines(ColorConsole& console, int count) {
  for (int i = 0; i < count; ++i) WriteColoredLine(console, "");
}

}  // namespace rod
