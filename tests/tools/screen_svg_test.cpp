#include "tools/screen_svg.h"

#include <gtest/gtest.h>

#include <string>

namespace rod {
namespace {

// The text element that the glyph run starting at `col` of row 1 becomes.
std::string RunAt(const std::string& svg, int col) {
  const std::string start = "<text x=\"" + std::to_string((col - 1) * kSvgCellWidth);
  const size_t at = svg.find(start);
  if (at == std::string::npos) return "";
  return svg.substr(at, svg.find("</text>", at) + 7 - at);
}

void PutText(Screen& screen, int col, const std::string& text, uint8_t attr) {
  for (size_t i = 0; i < text.size(); ++i) {
    screen.Put(col + static_cast<int>(i), 1, Cell{static_cast<uint8_t>(text[i]), attr});
  }
}

TEST(ScreenSvg, GlyphsSitInTheirCellsEscapedAndInTheirColours) {
  Screen screen;
  PutText(screen, 1, "a<&>", 0x0E);      // yellow on black
  PutText(screen, 6, "\xC9\xCD", 0x9F);  // bright white on blue, blinking
  PutText(screen, 9, "x y", 0x04);       // red; the blank splits the run
  const std::string svg = ScreenToSvg(screen);

  struct Case {
    int col;
    std::string want;
  } cases[] = {
      {1, "<text x=\"0 10 20 30\" y=\"15\" fill=\"#ffff55\">a&lt;&amp;&gt;</text>"},
      {6, "<text x=\"50 60\" y=\"15\" fill=\"#ffffff\">╔═</text>"},
      {9, "<text x=\"80\" y=\"15\" fill=\"#aa0000\">x</text>"},
      {11, "<text x=\"100\" y=\"15\" fill=\"#aa0000\">y</text>"},
  };
  for (const Case& c : cases) EXPECT_EQ(RunAt(svg, c.col), c.want) << "column " << c.col;

  // One background rectangle for the blue cells, none for black ones; no visible cursor.
  EXPECT_NE(svg.find("<rect x=\"50\" y=\"0\" width=\"20\" height=\"20\" fill=\"#0000aa\"/>"),
            std::string::npos);
  EXPECT_EQ(svg.find("height=\"20\" fill=\"#000000\""), std::string::npos);
}

TEST(ScreenSvg, VisibleCursorIsAnUnderlineInItsCellsColour) {
  Screen screen;
  screen.Put(3, 2, Cell{'A', 0x0A});
  screen.MoveCursor(3, 2);
  EXPECT_NE(ScreenToSvg(screen).find(
                "<rect x=\"20\" y=\"37\" width=\"10\" height=\"2\" fill=\"#55ff55\"/>"),
            std::string::npos);
  screen.SetCursorVisible(false);
  EXPECT_EQ(ScreenToSvg(screen).find("height=\"2\""), std::string::npos);
}

}  // namespace
}  // namespace rod
