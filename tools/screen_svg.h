// Renders the 80x25 screen model as an SVG picture: each cell in the 16 colours of the PC
// text screen, its byte drawn as the CP437 glyph in a monospace font. Every glyph is placed
// at its own cell, so the columns line up whatever width the viewer's font has.
#pragma once

#include <cstdint>
#include <string>

#include "platform/cp437.h"
#include "platform/screen.h"

namespace rod {

inline constexpr int kSvgCellWidth = 10;
inline constexpr int kSvgCellHeight = 20;
inline constexpr int kSvgFontSize = 16;
inline constexpr int kSvgBaseline = 15;  // from the top of the cell

// The colours of the PC text screen, by DOS colour number.
inline constexpr const char* kDosPalette[16] = {
    "#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa", "#aa5500", "#aaaaaa",
    "#555555", "#5555ff", "#55ff55", "#55ffff", "#ff5555", "#ff55ff", "#ffff55", "#ffffff"};

inline int ForegroundOf(uint8_t attr) { return attr & 0x0F; }
// Bits 4-6; the blink bit shows no colour of its own.
inline int BackgroundOf(uint8_t attr) { return (attr >> 4) & 0x07; }

inline bool BlankGlyph(uint8_t byte) { return byte == 0 || byte == ' ' || byte == 0xFF; }

inline void AppendEscapedGlyph(std::string& out, uint8_t byte) {
  switch (byte) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    default: AppendUtf8(out, Cp437ToUnicode(byte)); break;
  }
}

// The row's background, one rectangle for each run of a colour other than black.
inline void AppendBackgrounds(std::string& out, const Screen& screen, int row) {
  int col = 1;
  while (col <= kScreenCols) {
    const int colour = BackgroundOf(screen.At(col, row).attr);
    int end = col + 1;
    while (end <= kScreenCols && BackgroundOf(screen.At(end, row).attr) == colour) ++end;
    if (colour != 0) {
      out += "<rect x=\"" + std::to_string((col - 1) * kSvgCellWidth) + "\" y=\"" +
             std::to_string((row - 1) * kSvgCellHeight) + "\" width=\"" +
             std::to_string((end - col) * kSvgCellWidth) + "\" height=\"" +
             std::to_string(kSvgCellHeight) + "\" fill=\"" + kDosPalette[colour] + "\"/>\n";
    }
    col = end;
  }
}

// The row's glyphs: one text element for each run of visible glyphs in one colour, with an
// x position for every glyph.
inline void AppendGlyphs(std::string& out, const Screen& screen, int row) {
  int col = 1;
  while (col <= kScreenCols) {
    const Cell first = screen.At(col, row);
    if (BlankGlyph(first.ch)) {
      ++col;
      continue;
    }
    const int colour = ForegroundOf(first.attr);
    std::string xs, glyphs;
    for (; col <= kScreenCols; ++col) {
      const Cell cell = screen.At(col, row);
      if (BlankGlyph(cell.ch) || ForegroundOf(cell.attr) != colour) break;
      if (!xs.empty()) xs += ' ';
      xs += std::to_string((col - 1) * kSvgCellWidth);
      AppendEscapedGlyph(glyphs, cell.ch);
    }
    out += "<text x=\"" + xs + "\" y=\"" +
           std::to_string((row - 1) * kSvgCellHeight + kSvgBaseline) + "\" fill=\"" +
           kDosPalette[colour] + "\">" + glyphs + "</text>\n";
  }
}

inline std::string ScreenToSvg(const Screen& screen) {
  const int width = kScreenCols * kSvgCellWidth;
  const int height = kScreenRows * kSvgCellHeight;
  std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
                    "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
                    std::to_string(width) + " " + std::to_string(height) + "\">\n";
  out += "<rect width=\"100%\" height=\"100%\" fill=\"" + std::string(kDosPalette[0]) + "\"/>\n";
  for (int row = 1; row <= kScreenRows; ++row) AppendBackgrounds(out, screen, row);
  out += "<g font-family=\"DejaVu Sans Mono, Consolas, Menlo, monospace\" font-size=\"" +
         std::to_string(kSvgFontSize) + "\">\n";
  for (int row = 1; row <= kScreenRows; ++row) AppendGlyphs(out, screen, row);
  out += "</g>\n";
  const Cursor& cursor = screen.GetCursor();
  if (cursor.visible) {
    out += "<rect x=\"" + std::to_string((cursor.col - 1) * kSvgCellWidth) + "\" y=\"" +
           std::to_string(cursor.row * kSvgCellHeight - 3) + "\" width=\"" +
           std::to_string(kSvgCellWidth) + "\" height=\"2\" fill=\"" +
           kDosPalette[ForegroundOf(screen.At(cursor.col, cursor.row).attr)] + "\"/>\n";
  }
  out += "</svg>\n";
  return out;
}

}  // namespace rod
