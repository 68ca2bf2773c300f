// Test program of the real-terminal tests. "paint" shows every CP437 byte in every attribute,
// page by page, a key turning the page; "check PAGE [ascii]" reads tmux's capture of a page
// from stdin and compares it cell by cell (with "direct", its colours as RGB values);
// "distinct" reads any capture and finds each glyph drawn in its own background colour; "exit HOW" ends in each way the program can end;
// "keys" shows each key it reads.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/colour_map.h"
#include "platform/cp437.h"
#include "platform/machine.h"
#include "platform/posix/terminal_curses.h"
#include "platform/program_exit.h"

namespace rod {
namespace {

constexpr int kCells = kScreenCols * kScreenRows;
constexpr int kCombinations = 256 * 256;
constexpr int kPages = 1 + (kCombinations + kCells - 1) / kCells;

// Texts that would drive a terminal if they reached it as bytes.
const char* const kHostile[] = {
    "\x1b]0;HIJACKED\x07title",
    "\x1b]52;c;aGVsbG8=\x07"
    "clipboard",
    "\x1b[2J\x1b[Hclear",
    "\x9b"
    "2J\x9b"
    "Hcsi8",
    "\x1b"
    "c\x1b[?1049l\x1b[?25lreset",
    "bell\x07\x07 cr\r lf\n bs\b tab\t",
    "\x1bP+q544e\x1b\\dcs",
};

// Page 0 holds the hostile texts; the pages after it every (byte, attribute) pair.
Cell Expected(int page, int index) {
  if (page == 0) {
    const int row = index / kScreenCols;
    const int col = index % kScreenCols;
    if (row < static_cast<int>(std::size(kHostile))) {
      const std::string text = kHostile[row];
      if (col < static_cast<int>(text.size())) return Cell{static_cast<uint8_t>(text[col]), 0x07};
    }
    return Cell{' ', 0x07};
  }
  const int pair = (page - 1) * kCells + index;
  if (pair >= kCombinations) return Cell{' ', 0x07};
  const int byte = pair & 0xFF;
  return Cell{static_cast<uint8_t>(byte), static_cast<uint8_t>(((pair >> 8) + byte) & 0xFF)};
}

int Paint(Machine& machine) {
  for (int page = 0; page < kPages; ++page) {
    for (int i = 0; i < kCells; ++i) {
      machine.screen.Put(i % kScreenCols + 1, i / kScreenCols + 1, Expected(page, i));
    }
    machine.screen.SetCursorVisible(false);
    ReadKey(machine);
  }
  return 0;
}

void Say(Machine& machine, int row, const std::string& text) {
  machine.screen.MoveCursor(1, row);
  machine.screen.ClearToEol();
  machine.screen.Write(text);
}

int Keys(Machine& machine) {
  Say(machine, 1, "READY");
  for (int count = 1;; ++count) {
    const Key key = ReadKey(machine);
    if (key == CharKey('q')) return 0;
    const std::string text =
        key.click ? "CLICK " + std::to_string(key.col) + " " + std::to_string(key.row)
                  : "KEY " + std::to_string(key.ch) + " " + std::to_string(key.scan);
    Say(machine, 2, std::to_string(count) + " " + text);
  }
}

int Exit(Machine& machine, const std::string& how) {
  machine.screen.SetForeground(14);
  machine.screen.SetBackground(1);
  machine.screen.Clear();
  Say(machine, 1, "\xC9\xCD\xCD READY \x1b[2J");
  if (how == "wait") {
    Wait(machine, 30000);
    return 0;
  }
  ReadKey(machine);
  if (how == "report") RunTimeError(2, "0000:0042");
  if (how == "keep") {
    machine.screen.SetAttr(kDefaultAttr);
    machine.screen.Clear();
    Say(machine, 2,
        "The database is \xAE"
        "missing\xAF.");
    throw ProgramExit{0, "", true};
  }
  if (how == "crash") std::abort();
  if (how == "throw") throw std::runtime_error("disk on fire");
  return 0;
}

// A colour given as an RGB value carries this mark; -1 is the terminal's default colour.
constexpr int kRgbMark = 1 << 24;

// One cell of tmux's capture: its glyph and the colours it was drawn in.
struct Shown {
  char32_t glyph = U' ';
  int fg = 7;
  int bg = 0;
  bool bright = false;
  bool blink = false;
  int pen_fg = -1;  // as the capture gave them
  int pen_bg = -1;
};

struct Pen {
  int fg = -1, bg = -1;
  bool bold = false, blink = false;
};

void ApplySgr(Pen& pen, const std::vector<int>& codes) {
  for (size_t i = 0; i < codes.size(); ++i) {
    const int c = codes[i];
    if (c == 0)
      pen = Pen{};
    else if (c == 1)
      pen.bold = true;
    else if (c == 22)
      pen.bold = false;
    else if (c == 5)
      pen.blink = true;
    else if (c == 25)
      pen.blink = false;
    else if (c >= 30 && c <= 37)
      pen.fg = c - 30;
    else if (c == 39)
      pen.fg = -1;
    else if (c >= 40 && c <= 47)
      pen.bg = c - 40;
    else if (c == 49)
      pen.bg = -1;
    else if (c >= 90 && c <= 97)
      pen.fg = c - 90 + 8;
    else if (c >= 100 && c <= 107)
      pen.bg = c - 100 + 8;
    else if ((c == 38 || c == 48) && i + 2 < codes.size() && codes[i + 1] == 5) {
      (c == 38 ? pen.fg : pen.bg) = codes[i + 2];
      i += 2;
    } else if ((c == 38 || c == 48) && i + 4 < codes.size() && codes[i + 1] == 2) {
      (c == 38 ? pen.fg : pen.bg) =
          kRgbMark | (codes[i + 2] << 16) | (codes[i + 3] << 8) | codes[i + 4];
      i += 4;
    }
  }
}

char32_t NextCodePoint(const std::string& s, size_t& at) {
  const auto lead = static_cast<uint8_t>(s[at++]);
  int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  char32_t code = more == 0 ? lead : lead & (0x3F >> more);
  while (more-- > 0 && at < s.size()) code = (code << 6) | (static_cast<uint8_t>(s[at++]) & 0x3F);
  return code;
}

// tmux shows a cell drawn in the terminal's line-drawing set as SO, its letter, SI.
char32_t LineDrawingGlyph(char32_t letter) {
  static constexpr std::string_view kLetters = "jklmnqtuvwxa0";
  static constexpr char32_t kGlyphs[] = U"┘┐┌└┼─├┤┴┬│▒█";
  const size_t at =
      letter < 0x80 ? kLetters.find(static_cast<char>(letter)) : std::string_view::npos;
  return at == std::string_view::npos ? letter : kGlyphs[at];
}

std::vector<Shown> ParseCapture(std::istream& in) {
  std::vector<Shown> cells;
  Pen pen;
  bool line_drawing = false;
  std::string line;
  while (std::getline(in, line) && cells.size() < static_cast<size_t>(kCells)) {
    std::vector<Shown> row;
    size_t at = 0;
    while (at < line.size()) {
      if (line[at] == '\x1b' && at + 1 < line.size() && line[at + 1] == '[') {
        size_t end = line.find('m', at);
        std::vector<int> codes{0};
        for (size_t j = at + 2; j < end; ++j) {
          if (line[j] == ';')
            codes.push_back(0);
          else
            codes.back() = codes.back() * 10 + (line[j] - '0');
        }
        ApplySgr(pen, codes);
        at = end + 1;
        continue;
      }
      Shown cell;
      cell.glyph = NextCodePoint(line, at);
      if (cell.glyph == 0x0E || cell.glyph == 0x0F) {
        line_drawing = cell.glyph == 0x0E;
        continue;
      }
      if (line_drawing) cell.glyph = LineDrawingGlyph(cell.glyph);
      const int fg = pen.fg < 0 ? 7 : pen.fg;
      cell.fg = fg & 7;
      cell.bright = pen.bold || fg >= 8;
      cell.bg = pen.bg < 0 ? 0 : pen.bg;
      cell.blink = pen.blink;
      cell.pen_fg = pen.fg;
      cell.pen_bg = pen.bg;
      row.push_back(cell);
    }
    row.resize(kScreenCols);
    cells.insert(cells.end(), row.begin(), row.end());
  }
  cells.resize(kCells);
  return cells;
}

bool GlyphFits(uint8_t byte, char32_t glyph, bool ascii) {
  if (!ascii) return glyph == Cp437ToUnicode(byte) || (byte == 0xFF && glyph == U' ');
  if (glyph == static_cast<char32_t>(Cp437AsciiStandIn(byte))) return true;
  // The terminal's own line drawing, for frames and shades.
  const bool drawing = FrameArms(byte) != 0 || (byte >= 0xB0 && byte <= 0xB2) || byte == 0xDB;
  return drawing && glyph >= 0x2500 && glyph <= 0x259F;
}

// On a direct-colour terminal every colour is its RGB value; grey on black may stay the
// terminal's default colours.
bool DirectColourFits(int pen, int ansi, int default_ansi) {
  return pen == (kRgbMark | DirectColour(ansi)) || (pen == -1 && ansi == default_ansi);
}

int Check(int page, bool ascii, bool direct) {
  const std::vector<Shown> shown = ParseCapture(std::cin);
  int faults = 0;
  for (int i = 0; i < kCells; ++i) {
    const Cell want = Expected(page, i);
    const TerminalColour colour = MapAttribute(want.attr, true);
    const Shown& got = shown[i];
    const bool blank = got.glyph == U' ' && (want.ch == ' ' || want.ch == 0 || want.ch == 0xFF);
    const bool colours =
        direct ? DirectColourFits(got.pen_bg, colour.bg, 0) &&
                     (blank || DirectColourFits(got.pen_fg, colour.fg, 7))
               : got.bg == colour.bg &&
                     (blank || (got.fg == (colour.fg & 7) && got.bright == (colour.fg >= 8)));
    const bool ok = GlyphFits(want.ch, got.glyph, ascii) && got.blink == colour.blink && colours;
    if (!ok && ++faults <= 10) {
      std::printf(
          "page %d col %d row %d: byte %d attr 0x%02X shown as U+%04X fg %d%s bg %d%s (%X/%X)\n",
          page, i % kScreenCols + 1, i / kScreenCols + 1, want.ch, want.attr,
          static_cast<unsigned>(got.glyph), got.fg, got.bright ? " bright" : "", got.bg,
          got.blink ? " blink" : "", got.pen_fg, got.pen_bg);
    }
  }
  if (faults > 0) std::printf("%d cells differ\n", faults);
  return faults == 0 ? 0 : 1;
}

// The colour a pen shows, the terminal's default taken as grey on black.
int Resolved(int pen, int default_ansi) {
  return pen == -1 ? kRgbMark | DirectColour(default_ansi) : pen;
}

int CheckDistinct() {
  const std::vector<Shown> shown = ParseCapture(std::cin);
  int faults = 0;
  for (int i = 0; i < kCells; ++i) {
    const Shown& got = shown[i];
    if (got.glyph == U' ' || Resolved(got.pen_fg, 7) != Resolved(got.pen_bg, 0)) continue;
    if (++faults <= 10) {
      std::printf("col %d row %d: U+%04X in %X on %X\n", i % kScreenCols + 1,
                  i / kScreenCols + 1, static_cast<unsigned>(got.glyph), got.pen_fg, got.pen_bg);
    }
  }
  if (faults > 0) std::printf("%d glyphs in their background colour\n", faults);
  return faults == 0 ? 0 : 1;
}

}  // namespace
}  // namespace rod

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  const std::string arg = argc > 2 ? argv[2] : "";
  if (mode == "pages") return std::printf("%d\n", rod::kPages) < 0;
  if (mode == "check") {
    const std::string how = argc > 3 ? argv[3] : "";
    return rod::Check(std::atoi(arg.c_str()), how == "ascii", how == "direct");
  }
  if (mode == "distinct") return rod::CheckDistinct();
  if (mode == "paint") return rod::RunWithTerminal(rod::Paint);
  if (mode == "keys") return rod::RunWithTerminal(rod::Keys);
  if (mode == "exit") {
    return rod::RunWithTerminal([&arg](rod::Machine& machine) { return rod::Exit(machine, arg); });
  }
  std::fprintf(stderr, "usage: paint_screen paint|keys|pages|check PAGE [ascii|direct]|distinct|exit HOW\n");
  return 2;
}
