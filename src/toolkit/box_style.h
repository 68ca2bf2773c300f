// The look shared by every box: frame glyphs and the colours of each part, chosen to stay
// readable with 16 colours and to make the focused control stand out.
#pragma once

#include <cstdint>

namespace rod {

namespace frame {
constexpr uint8_t kTopLeft = 0xC9;
constexpr uint8_t kTopRight = 0xBB;
constexpr uint8_t kBottomLeft = 0xC8;
constexpr uint8_t kBottomRight = 0xBC;
constexpr uint8_t kHorizontal = 0xCD;
constexpr uint8_t kVertical = 0xBA;
}  // namespace frame

constexpr uint8_t kBoxAttr = 0x1F;          // bright white on blue: body, frame and texts
constexpr uint8_t kTitleAttr = 0x1E;        // yellow on blue
constexpr uint8_t kShadowAttr = 0x08;       // dark grey on black, over what lies beneath
constexpr uint8_t kButtonAttr = 0x70;       // black on light grey
constexpr uint8_t kButtonHotAttr = 0x74;    // red on light grey: the Alt letter
constexpr uint8_t kFocusButtonAttr = 0x2F;  // bright white on green
constexpr uint8_t kFocusButtonHotAttr = 0x2E;
constexpr uint8_t kFieldAttr = 0x07;       // light grey on black
constexpr uint8_t kFocusFieldAttr = 0x0F;  // bright white on black
constexpr uint8_t kSpinAttr = 0x1F;

constexpr uint8_t kFocusLeftMark = 0x10;  // the triangles either side of the focused button
constexpr uint8_t kFocusRightMark = 0x11;
constexpr uint8_t kSpinUpMark = 0x1E;
constexpr uint8_t kSpinDownMark = 0x1F;

// The widest text a box shows: the screen width less 8.
constexpr int kMaxBoxText = 72;

}  // namespace rod
