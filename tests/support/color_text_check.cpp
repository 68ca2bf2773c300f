/*
 * Checks colour-coded text against a second, literal reading of the tilde commands. CheckColorText
 * writes the text through WriteAt on a ColorConsole, then replays it with ReferenceWrite on a
 * fresh Screen whose cursor starts at the same place. It then compares the two screens, the
 * stripped text, the absence of tildes, the cursor's bounds and what ProcessTildeText hands back.
 * The first of these that fails is returned as a short message. CheckColorBytes turns raw fuzz
 * bytes into the arguments.
 */
#include "support/color_text_check.h"

#include "console/color_codes.h"
#include "console/color_writers.h"
#include "console/text.h"
#include "console/tilde_writer.h"
#include "platform/ascii_case.h"

namespace rod {
namespace {

// A second, deliberately literal reading of the rules: the text is consumed from its front, one
// command or character at a time, and every character written is also noted.
struct Reference {
  Screen screen;
  // Every character that ReferenceWrite put on the screen, in order, for comparison with
  // StripColorCodes.
  std::string shown;
};

// Anything that is not a hex digit reads as 0, so 'b' gives 11 and 'g' gives 0.
int Hex(char ch) {
  const char up = UpperCaseChar(ch);
  if (up >= '0' && up <= '9') return up - '0';
  if (up >= 'A' && up <= 'F') return up - 'A' + 10;
  return 0;
}

void Show(Reference& ref, char ch) {
  ref.screen.Write(static_cast<uint8_t>(ch));
  ref.shown += ch;
}

void ReferenceWrite(Reference& ref, std::string text, bool translate) {
  text = translate ? TranslateBacktickCodes(text) : CutText(text);
  // With no tilde, every character is shown as it stands.
  if (text.find('~') == std::string::npos) {
    for (char ch : text) Show(ref, ch);
    return;
  }
  Screen& s = ref.screen;
  while (!text.empty()) {
    if (text[0] != '~') {
      Show(ref, text[0]);
      text.erase(0, 1);
      continue;
    }
    // A lone trailing tilde, or a command cut short, ends the text with nothing more shown.
    if (text.size() < 2) return;
    const char letter = UpperCaseChar(text[1]);
    // The count covers the tilde, the letter and the argument characters: ~W takes 2, ~B7 takes 3,
    // and ~C1F or ~X05 take 4. An unknown letter takes only the tilde, so "~Q" shows Q.
    size_t needs = 1;
    if (letter == 'W' || letter == 'Z') needs = 2;
    if (letter == 'B' || letter == 'F') needs = 3;
    if (letter == 'C' || letter == 'X' || letter == 'Y') needs = 4;
    if (text.size() < needs) return;
    // ~B keeps the blink and foreground bits (0x8F) and sets the background from the digit's low
    // three bits. For example, attribute 0x1E with ~B4 gives 0x4E.
    if (letter == 'B') s.SetAttr(static_cast<uint8_t>((s.Attr() & 0x8F) | (Hex(text[2]) & 7) << 4));
    // ~F keeps only the background bits 0x70, which drops blink, and sets the foreground from the
    // digit.
    if (letter == 'F') s.SetAttr(static_cast<uint8_t>((s.Attr() & 0x70) | Hex(text[2])));
    if (letter == 'C') s.SetAttr(static_cast<uint8_t>(Hex(text[2]) << 4 | Hex(text[3])));
    if (letter == 'W') s.Clear();
    if (letter == 'Z') s.ClearToEol();
    // The two characters after ~X are a column number read by TextToInt. The row stays as it was,
    // and ~Y does the same for the row.
    if (letter == 'X') s.MoveCursor(TextToInt(text.substr(2, 2)), s.GetCursor().row);
    if (letter == 'Y') s.MoveCursor(s.GetCursor().col, TextToInt(text.substr(2, 2)));
    text.erase(0, needs);
  }
}

bool ScreenShowsTilde(const Screen& screen) {
  for (int row = 1; row <= kScreenRows; ++row)
    if (screen.RowText(row).find('~') != std::string::npos) return true;
  return false;
}

}  // namespace

std::string CheckColorText(const std::string& text, bool translate, int col, int row) {
  Screen screen;
  ColorConsole console{screen, translate};
  WriteAt(console, col, row, text);

  Reference ref;
  // The reference starts where WriteAt was asked to start, even off the screen.
  ref.screen.MoveCursor(col, row);
  ReferenceWrite(ref, text, translate);

  if (!(screen == ref.screen)) return "the writer and the rules disagree on the screen";
  if (StripColorCodes(text, translate) != ref.shown)
    return "StripColorCodes differs from the shown";
  if (ScreenShowsTilde(screen)) return "a tilde reached the screen";
  const Cursor& cursor = screen.GetCursor();
  if (cursor.col < 1 || cursor.col > kScreenCols || cursor.row < 1 || cursor.row > kScreenRows)
    return "the cursor left the screen";
  Screen scratch;
  ColorConsole scratch_console{scratch, translate};
  if (ProcessTildeText(scratch_console, text).find('~') != std::string::npos)
    return "ProcessTildeText handed back a tilde";
  return {};
}

std::string CheckColorBytes(const uint8_t* data, size_t size) {
  // Fewer than three bytes are written translated at 1,1. Otherwise byte 0's low bit chooses
  // translation and bytes 1 and 2 give the column and row, 0 to 255, which may lie off the screen.
  if (size < 3) return CheckColorText(std::string(data, data + size), true, 1, 1);
  return CheckColorText(std::string(data + 3, data + size), (data[0] & 1) != 0, data[1], data[2]);
}

}  // namespace rod
