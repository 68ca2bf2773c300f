// Console input records in, the program's keys out: the same keys the Linux terminal gives.
#include "platform/windows/console_input.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/test_keys.h"

namespace rod {
namespace {

// Each press has a repeat count of 1; passing FALSE for down makes it a release record.
INPUT_RECORD Press(WORD virtual_key, wchar_t ch, DWORD state = 0, BOOL down = TRUE) {
  INPUT_RECORD record = {};
  record.EventType = KEY_EVENT;
  record.Event.KeyEvent.bKeyDown = down;
  record.Event.KeyEvent.wRepeatCount = 1;
  record.Event.KeyEvent.wVirtualKeyCode = virtual_key;
  record.Event.KeyEvent.uChar.UnicodeChar = ch;
  record.Event.KeyEvent.dwControlKeyState = state;
  return record;
}

// Positions are the console's zero-based cell coordinates.
INPUT_RECORD Mouse(SHORT x, SHORT y, DWORD buttons, DWORD flags = 0) {
  INPUT_RECORD record = {};
  record.EventType = MOUSE_EVENT;
  record.Event.MouseEvent.dwMousePosition = {x, y};
  record.Event.MouseEvent.dwButtonState = buttons;
  record.Event.MouseEvent.dwEventFlags = flags;
  return record;
}

// All records go in one Feed call, with at_once saying whether they arrived together. The queued
// events are then drained in order.
std::vector<ConsoleEvent> Events(const std::vector<INPUT_RECORD>& records, bool at_once) {
  ConsoleInput input;
  input.Feed(records.data(), records.size(), at_once);
  std::vector<ConsoleEvent> events;
  while (input.HasEvent()) events.push_back(input.TakeEvent());
  return events;
}

ConsoleEvent KeyEvent(Key key) { return {ConsoleEvent::kKey, key}; }

TEST(ConsoleInput, KeysMapToTheDosKeyboardsValues) {
  struct Case {
    const char* what;
    INPUT_RECORD record;
    Key key;
  } cases[] = {
      {"letter", Press('A', L'a'), CharKey('a')},
      {"Alt+letter", Press('S', L's', LEFT_ALT_PRESSED), AltKey('S')},
      {"right Alt+letter", Press('Q', 0, RIGHT_ALT_PRESSED), AltKey('Q')},
      {"Up", Press(VK_UP, 0), ScanKey(keys::kUp)},
      {"Down", Press(VK_DOWN, 0, ENHANCED_KEY), ScanKey(keys::kDown)},
      {"Left", Press(VK_LEFT, 0), ScanKey(keys::kLeft)},
      {"Right", Press(VK_RIGHT, 0), ScanKey(keys::kRight)},
      {"Home", Press(VK_HOME, 0), ScanKey(keys::kHome)},
      {"End", Press(VK_END, 0), ScanKey(keys::kEnd)},
      {"PgUp", Press(VK_PRIOR, 0), ScanKey(keys::kPgUp)},
      {"PgDn", Press(VK_NEXT, 0), ScanKey(keys::kPgDn)},
      {"Ins", Press(VK_INSERT, 0), ScanKey(keys::kIns)},
      {"Del", Press(VK_DELETE, 0), ScanKey(keys::kDel)},
      {"F1", Press(VK_F1, 0), ScanKey(keys::kF1)},
      {"F10", Press(VK_F10, 0), ScanKey(keys::kF10)},
      {"F12", Press(VK_F12, 0), ScanKey(keys::kF12)},
      {"Shift+Tab", Press(VK_TAB, L'\t', SHIFT_PRESSED), ScanKey(keys::kShiftTab)},
      {"Alt+Up", Press(VK_UP, 0, LEFT_ALT_PRESSED), ScanKey(keys::kAltUp)},
      {"Alt+Down", Press(VK_DOWN, 0, LEFT_ALT_PRESSED), ScanKey(keys::kAltDown)},
      {"Tab", Press(VK_TAB, L'\t'), CharKey(keys::kTab)},
      {"Enter", Press(VK_RETURN, L'\r'), CharKey(keys::kEnter)},
      {"Backspace", Press(VK_BACK, L'\b'), CharKey(keys::kBackspace)},
      {"Esc", Press(VK_ESCAPE, 0x1B), CharKey(keys::kEsc)},
      {"Esc without its character, as wine gives it", Press(VK_ESCAPE, 0), CharKey(keys::kEsc)},
      {"Ctrl-C", Press('C', 3, LEFT_CTRL_PRESSED), CharKey(keys::kCtrlC)},
      {"AltGr types its character", Press('Q', L'@', RIGHT_ALT_PRESSED | LEFT_CTRL_PRESSED),
       CharKey('@')},
      {"CP437 letter", Press(0, L'\u00e9'), CharKey(0x82)},
      {"frame glyph", Press(0, L'\u2554'), CharKey(0xC9)},
  };
  for (const Case& c : cases) {
    // Each record alone, not at once, must give exactly one key. Alt with a letter gives the
    // upper-case virtual key even when the character is 0. Right Alt with left Ctrl types its
    // character. A character with no virtual key maps to its CP437 byte, such as é to 0x82.
    EXPECT_EQ(Events({c.record}, false), std::vector<ConsoleEvent>{KeyEvent(c.key)}) << c.what;
  }
}

TEST(ConsoleInput, ReleasesModifiersAloneAndUnknownKeysGiveNothing) {
  // Releases, lone Shift, Ctrl and Alt, and a record with neither key nor character all queue
  // nothing.
  EXPECT_TRUE(Events({Press('A', L'a', 0, FALSE), Press(VK_SHIFT, 0), Press(VK_CONTROL, 0),
                      Press(VK_MENU, 0, LEFT_ALT_PRESSED), Press(0, 0)},
                     false)
                  .empty());
}

TEST(ConsoleInput, ARepeatCountGivesTheKeyThatOften) {
  INPUT_RECORD held = Press('X', L'x');
  held.Event.KeyEvent.wRepeatCount = 3;
  // A repeat count of 3 queues three identical keys.
  EXPECT_EQ(Events({held}, false), std::vector<ConsoleEvent>(3, KeyEvent(CharKey('x'))));
}

TEST(ConsoleInput, ACharacterWithoutACp437FormOnlyBeeps) {
  // U+1F600, as a surrogate pair in two key presses.
  EXPECT_EQ(
      Events({Press(0, 0xD83D), Press(0, 0xDE00), Press(0, L'\u4E2D')}, false),
      (std::vector<ConsoleEvent>{{ConsoleEvent::kBeep, Key{}}, {ConsoleEvent::kBeep, Key{}}}));
}

TEST(ConsoleInput, ALeftButtonPressIsAClickOnItsCell) {
  // Zero-based console cells become one-based clicks: (9, 4) clicks (10, 5) and (79, 24) clicks
  // (80, 25). Only a left-button press with no move or wheel flag counts.
  const std::vector<ConsoleEvent> events =
      Events({Mouse(9, 4, FROM_LEFT_1ST_BUTTON_PRESSED),
              Mouse(10, 4, FROM_LEFT_1ST_BUTTON_PRESSED, MOUSE_MOVED), Mouse(10, 4, 0),
              Mouse(3, 2, RIGHTMOST_BUTTON_PRESSED),
              Mouse(3, 2, FROM_LEFT_1ST_BUTTON_PRESSED, MOUSE_WHEELED),
              Mouse(79, 24, FROM_LEFT_1ST_BUTTON_PRESSED)},
             false);
  // Held and moved, released, other buttons and the wheel click nothing.
  EXPECT_EQ(events,
            (std::vector<ConsoleEvent>{KeyEvent(ClickKey(10, 5)), KeyEvent(ClickKey(80, 25))}));
}

TEST(ConsoleInput, CharactersThatArriveTogetherAreAPasteThatPressesNothing) {
  const std::vector<INPUT_RECORD> pasted = {Press('Q', L'q'),
                                            Press('Q', L'q', 0, FALSE),
                                            Press(VK_RETURN, L'\r'),
                                            Press(0, L'\u00e9'),
                                            Press('C', 3, LEFT_CTRL_PRESSED),
                                            Press(0, L'\u4E2D'),
                                            Press(VK_ESCAPE, 0x1B),
                                            Press('X', L'x'),
                                            Mouse(1, 1, FROM_LEFT_1ST_BUTTON_PRESSED)};
  // Records fed at once are bracketed by Begin and End. Each character becomes kChar with its
  // CP437 byte, and one without a CP437 form becomes kNoCp437. Releases, Enter, Ctrl-C, Esc and
  // the click add nothing inside the paste.
  EXPECT_EQ(Events(pasted, true),
            (std::vector<ConsoleEvent>{
                KeyEvent(PasteKey(Paste::kBegin)), KeyEvent(PasteKey(Paste::kChar, 'q')),
                KeyEvent(PasteKey(Paste::kChar, 0x82)), KeyEvent(PasteKey(Paste::kNoCp437)),
                KeyEvent(PasteKey(Paste::kChar, 'x')), KeyEvent(PasteKey(Paste::kEnd))}));
  // The same keys typed ahead while the program was busy are typed keys.
  EXPECT_EQ(Events({Press('Q', L'q'), Press('X', L'x')}, false),
            (std::vector<ConsoleEvent>{KeyEvent(CharKey('q')), KeyEvent(CharKey('x'))}));
  // One character at once, with its release and a modifier, is typed.
  EXPECT_EQ(Events({Press(VK_SHIFT, 0), Press('Q', L'Q'), Press('Q', L'Q', 0, FALSE)}, true),
            std::vector<ConsoleEvent>{KeyEvent(CharKey('Q'))});
}

TEST(ConsoleInput, CharactersFoundWaitingRightAfterAPasteContinueIt) {
  ConsoleInput input;
  const INPUT_RECORD first[] = {Press('A', L'a'), Press('B', L'b')};
  const INPUT_RECORD rest[] = {Press('Q', L'q'), Press('A', L'a', 0, FALSE)};
  const INPUT_RECORD typed[] = {Press('Q', L'q')};
  input.Feed(first, 2, true);
  // This batch follows a paste, so it is bracketed as a paste of its own, though it is fed not at
  // once and holds a single character.
  input.Feed(rest, 2, false);
  input.Feed(typed, 1, true);   // after an idle wait: typed
  input.Feed(typed, 1, false);  // typed ahead after a typed key: typed
  std::vector<ConsoleEvent> events;
  while (input.HasEvent()) events.push_back(input.TakeEvent());
  EXPECT_EQ(events,
            (std::vector<ConsoleEvent>{
                KeyEvent(PasteKey(Paste::kBegin)), KeyEvent(PasteKey(Paste::kChar, 'a')),
                KeyEvent(PasteKey(Paste::kChar, 'b')), KeyEvent(PasteKey(Paste::kEnd)),
                KeyEvent(PasteKey(Paste::kBegin)), KeyEvent(PasteKey(Paste::kChar, 'q')),
                KeyEvent(PasteKey(Paste::kEnd)), KeyEvent(CharKey('q')), KeyEvent(CharKey('q'))}));
}

TEST(ConsoleInput, OnlyATypedCtrlCIsAnInterruptAndAResizeIsToldOnce) {
  ConsoleInput input;
  const INPUT_RECORD typed[] = {Press('A', L'a'), Press('C', 3, LEFT_CTRL_PRESSED)};
  input.Feed(typed, 2, false);
  // A Ctrl-C typed not at once is an interrupt even when another key comes before it.
  EXPECT_TRUE(input.HasInterrupt());
  ConsoleInput pasted;
  const INPUT_RECORD burst[] = {Press('A', L'a'), Press('C', 3, LEFT_CTRL_PRESSED),
                                Press('B', L'b')};
  pasted.Feed(burst, 3, true);
  // The same Ctrl-C inside a burst fed at once is no interrupt.
  EXPECT_FALSE(pasted.HasInterrupt());
  INPUT_RECORD size = {};
  size.EventType = WINDOW_BUFFER_SIZE_EVENT;
  pasted.Feed(&size, 1, false);
  EXPECT_TRUE(pasted.TakeResize());
  // TakeResize reports a resize once and then clears it.
  EXPECT_FALSE(pasted.TakeResize());
}

}  // namespace
}  // namespace rod
