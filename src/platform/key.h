// A key as the DOS keyboard delivers it: a CP437 character, or, for a key without one,
// a zero character followed by the key's scan code. Left mouse clicks arrive in the
// same stream, with the cell they hit, and so does pasted text, marked as such.
#pragma once

#include <cstdint>

namespace rod {

// A key's part in a bracketed paste. The pasted text arrives between a begin and an end mark,
// one key per character, so that a field can take it as typed text while nothing ever runs
// it as a command.
enum class Paste : uint8_t {
  kNone,     // typed or clicked
  kBegin,    // a paste starts; no character
  kChar,     // a pasted character, in ch; never a control character
  kNoCp437,  // a pasted character that has no CP437 form
  kEnd,      // the paste is over; no character
};

struct Key {
  uint8_t ch = 0;    // the character; 0 for a key that has only a scan code
  uint8_t scan = 0;  // the scan code, when ch is 0
  bool click = false;
  int col = 0;  // with click: the cell, counted from 1
  int row = 0;
  Paste paste = Paste::kNone;
  friend bool operator==(const Key&, const Key&) = default;
};

namespace keys {
constexpr uint8_t kBackspace = 8;
constexpr uint8_t kTab = 9;
constexpr uint8_t kEnter = 13;
constexpr uint8_t kEsc = 27;
constexpr uint8_t kCtrlC = 3;

// Scan codes of keys without a character.
constexpr uint8_t kShiftTab = 0x0F;
constexpr uint8_t kF1 = 0x3B;  // F1-F10 are 0x3B-0x44
constexpr uint8_t kF10 = 0x44;
constexpr uint8_t kF11 = 0x85;
constexpr uint8_t kF12 = 0x86;
constexpr uint8_t kHome = 0x47;
constexpr uint8_t kUp = 0x48;
constexpr uint8_t kPgUp = 0x49;
constexpr uint8_t kLeft = 0x4B;
constexpr uint8_t kRight = 0x4D;
constexpr uint8_t kEnd = 0x4F;
constexpr uint8_t kDown = 0x50;
constexpr uint8_t kPgDn = 0x51;
constexpr uint8_t kIns = 0x52;
constexpr uint8_t kDel = 0x53;
constexpr uint8_t kAltUp = 0x98;
constexpr uint8_t kAltDown = 0xA0;
}  // namespace keys

constexpr Key CharKey(uint8_t ch) { return Key{ch, 0, false, 0, 0, Paste::kNone}; }
constexpr Key ScanKey(uint8_t scan) { return Key{0, scan, false, 0, 0, Paste::kNone}; }
constexpr Key ClickKey(int col, int row) { return Key{0, 0, true, col, row, Paste::kNone}; }
constexpr Key PasteKey(Paste part, uint8_t ch = 0) { return Key{ch, 0, false, 0, 0, part}; }

// Alt+letter: the DOS scan code of the letter's key, 0 for anything but a-z/A-Z.
uint8_t AltScan(char letter);
// The upper-case letter whose Alt combination gives this scan code, or 0.
char AltLetter(uint8_t scan);
inline Key AltKey(char letter) { return ScanKey(AltScan(letter)); }

}  // namespace rod
