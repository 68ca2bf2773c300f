#include "platform/windows/console_input.h"

#include <algorithm>

#include "platform/cp437.h"

namespace rod {
namespace {

constexpr DWORD kAlt = LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED;
constexpr DWORD kCtrl = LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED;

struct VirtualKey {
  WORD code;
  uint8_t scan;
};

// Keys without a character of their own, by virtual-key code, with their DOS scan codes.
constexpr VirtualKey kScanKeys[] = {
    {VK_HOME, keys::kHome},  {VK_UP, keys::kUp},       {VK_PRIOR, keys::kPgUp},
    {VK_LEFT, keys::kLeft},  {VK_RIGHT, keys::kRight}, {VK_END, keys::kEnd},
    {VK_DOWN, keys::kDown},  {VK_NEXT, keys::kPgDn},   {VK_INSERT, keys::kIns},
    {VK_DELETE, keys::kDel}, {VK_F11, keys::kF11},     {VK_F12, keys::kF12},
};

// The DOS scan code of a key that has none of its own character, or 0.
uint8_t ScanOf(const KEY_EVENT_RECORD& key) {
  const WORD code = key.wVirtualKeyCode;
  const bool alt = (key.dwControlKeyState & kAlt) != 0;
  if (alt && code == VK_UP) return keys::kAltUp;
  if (alt && code == VK_DOWN) return keys::kAltDown;
  if (code == VK_TAB && (key.dwControlKeyState & SHIFT_PRESSED) != 0) return keys::kShiftTab;
  if (code >= VK_F1 && code <= VK_F10) return static_cast<uint8_t>(keys::kF1 + (code - VK_F1));
  for (const VirtualKey& known : kScanKeys) {
    if (known.code == code) return known.scan;
  }
  return 0;
}

// The character of a key press: the console's own, or, where a console leaves it out (wine
// gives Esc none), that of the key.
wchar_t CharacterOf(const KEY_EVENT_RECORD& key) {
  if (key.uChar.UnicodeChar != 0) return key.uChar.UnicodeChar;
  switch (key.wVirtualKeyCode) {
    case VK_ESCAPE: return keys::kEsc;
    case VK_RETURN: return keys::kEnter;
    case VK_BACK: return keys::kBackspace;
    case VK_TAB: return keys::kTab;
    default: return 0;
  }
}

bool IsPastedCharacter(const INPUT_RECORD& record) {
  if (record.EventType != KEY_EVENT) return false;
  const KEY_EVENT_RECORD& key = record.Event.KeyEvent;
  return key.bKeyDown && key.uChar.UnicodeChar >= 0x20 && key.uChar.UnicodeChar != 0x7F;
}

}  // namespace

void ConsoleInput::Feed(const INPUT_RECORD* records, size_t count, bool at_once) {
  const auto characters = std::count_if(records, records + count, IsPastedCharacter);
  const bool pasted = at_once ? characters > 1 : pasting_ && characters > 0;
  if (characters > 0) pasting_ = pasted;
  if (pasted) ready_.push_back({ConsoleEvent::kKey, PasteKey(Paste::kBegin)});
  for (size_t i = 0; i < count; ++i) {
    const INPUT_RECORD& record = records[i];
    switch (record.EventType) {
      case KEY_EVENT:
        if (record.Event.KeyEvent.bKeyDown) Press(record.Event.KeyEvent, pasted);
        break;
      case MOUSE_EVENT:
        if (!pasted) Mouse(record.Event.MouseEvent);
        break;
      case WINDOW_BUFFER_SIZE_EVENT: resized_ = true; break;
      default: break;
    }
  }
  if (pasted) ready_.push_back({ConsoleEvent::kKey, PasteKey(Paste::kEnd)});
}

void ConsoleInput::Press(const KEY_EVENT_RECORD& key, bool pasted) {
  const wchar_t ch = CharacterOf(key);
  const DWORD state = key.dwControlKeyState;
  for (WORD repeat = 0; repeat < std::max<WORD>(key.wRepeatCount, 1); ++repeat) {
    if (pasted) {
      // Only text: a pasted line break or control key presses nothing.
      if (ch >= 0x20 && ch != 0x7F) Character(ch, true);
      continue;
    }
    // Alt with a letter is a command; AltGr (Ctrl and right Alt) types a character.
    const bool alt_only = (state & kAlt) != 0 && (state & kCtrl) == 0;
    if (alt_only && key.wVirtualKeyCode >= 'A' && key.wVirtualKeyCode <= 'Z') {
      ready_.push_back({ConsoleEvent::kKey, AltKey(static_cast<char>(key.wVirtualKeyCode))});
      continue;
    }
    if (const uint8_t scan = ScanOf(key)) {
      ready_.push_back({ConsoleEvent::kKey, ScanKey(scan)});
      continue;
    }
    if (ch == 0) continue;  // Shift, Ctrl, Alt alone, and keys the program does not know
    if (ch < 0x20 || ch == 0x7F) {
      // Control characters: Ctrl-C, Enter, Tab, Esc, Backspace, as the DOS keyboard has them.
      ready_.push_back(
          {ConsoleEvent::kKey, CharKey(ch == 0x7F ? keys::kBackspace : static_cast<uint8_t>(ch))});
      continue;
    }
    Character(ch, false);
  }
}

void ConsoleInput::Character(char32_t code, bool pasted) {
  if (code >= 0xD800 && code <= 0xDBFF) {
    high_surrogate_ = static_cast<wchar_t>(code);
    return;
  }
  if (code >= 0xDC00 && code <= 0xDFFF) {
    if (high_surrogate_ == 0) return;
    code = 0x10000 + ((static_cast<char32_t>(high_surrogate_) - 0xD800) << 10) + (code - 0xDC00);
  }
  high_surrogate_ = 0;
  const std::optional<uint8_t> byte = UnicodeToCp437(code);
  if (pasted) {
    ready_.push_back(
        {ConsoleEvent::kKey, byte ? PasteKey(Paste::kChar, *byte) : PasteKey(Paste::kNoCp437)});
  } else if (byte) {
    ready_.push_back({ConsoleEvent::kKey, CharKey(*byte)});
  } else {
    ready_.push_back({ConsoleEvent::kBeep, Key{}});
  }
}

void ConsoleInput::Mouse(const MOUSE_EVENT_RECORD& mouse) {
  if (mouse.dwEventFlags == MOUSE_WHEELED || mouse.dwEventFlags == MOUSE_HWHEELED) return;
  const bool down = (mouse.dwButtonState & FROM_LEFT_1ST_BUTTON_PRESSED) != 0;
  if (down && !left_down_) {
    ready_.push_back(
        {ConsoleEvent::kKey, ClickKey(mouse.dwMousePosition.X + 1, mouse.dwMousePosition.Y + 1)});
  }
  left_down_ = down;
}

bool ConsoleInput::HasInterrupt() const {
  return std::any_of(ready_.begin(), ready_.end(), [](const ConsoleEvent& event) {
    return event.kind == ConsoleEvent::kKey && event.key == CharKey(keys::kCtrlC);
  });
}

bool ConsoleInput::TakeResize() {
  const bool resized = resized_;
  resized_ = false;
  return resized;
}

ConsoleEvent ConsoleInput::TakeEvent() {
  const ConsoleEvent event = ready_.front();
  ready_.pop_front();
  return event;
}

}  // namespace rod
