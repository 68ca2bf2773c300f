#include "toolkit/text_box.h"

#include <gtest/gtest.h>

#include "box_rig.h"

namespace rod {
namespace {

std::string OpenNameBox(Machine& machine, const std::string& start, int max_length = 20,
                        bool upper_case = false) {
  return TextInputBox(machine, 0, 0, max_length, "Enter the name", " Name ", start, upper_case);
}

// Clicks are resolved on the open box before the script runs; "@OK" and "@Cancel" stand for
// a click on that button.
const Key kClickOk = ClickKey(-1, -1);
const Key kClickCancel = ClickKey(-2, -2);

std::vector<Key> ResolveClicks(std::vector<Key> script, const std::string& start) {
  BoxRig probe;
  const Screen open = probe.ShownWhenKeysRunOut([&](Machine& m) { OpenNameBox(m, start); });
  for (Key& key : script) {
    if (key == kClickOk) key = ClickOnText(open, "OK");
    if (key == kClickCancel) key = ClickOnText(open, "Cancel");
  }
  return script;
}

struct TextCase {
  const char* name;
  std::vector<Key> keys;
  std::string result;
  int beeps = 0;
};

TEST(TextInputBox, KeysAndClicksGiveTheResultAndRestoreTheScreen) {
  const std::string start = "start";
  const TextCase cases[] = {
      {"Enter at once keeps the text", {kEnter}, "start"},
      {"Esc returns the start", {kEsc}, "start"},
      {"a printable key first replaces", Script("bob", kEnter), "bob"},
      {"Backspace first edits", {kBackspace, kEnter}, "star"},
      {"Left first edits", {kLeft, kLeft, CharKey('X'), kEnter}, "staXrt"},
      {"Home and Del", {kHome, kDel, kEnter}, "tart"},
      {"End after Home", {kHome, kEnd, CharKey('s'), kEnter}, "starts"},
      {"Ins switches to overtype", Script(kIns, kHome, "AB", kEnter), "ABart"},
      {"OK with an empty field is empty", Script(kEnd, std::vector(5, kBackspace), kEnter), ""},
      {"Alt+O takes the field", Script("new", AltKey('o')), "new"},
      {"Alt+C gives the start back", Script("new", AltKey('c')), "start"},
      {"Esc after typing gives the start back", Script("new", kEsc), "start"},
      {"Enter on OK", Script("new", kTab, kEnter), "new"},
      {"Enter on Cancel", Script("new", kTab, kTab, kEnter), "start"},
      {"Shift+Tab reaches Cancel", Script("new", kBackTab, kEnter), "start"},
      {"Tab round back to the field", {kTab, kTab, kTab, CharKey('z'), kEnter}, "z"},
      {"a click on OK", Script("new", kClickOk), "new"},
      {"a click on Cancel", Script("new", kClickCancel), "start"},
      {"plain letters on a button choose nothing", Script(kTab, "oc", kEnter), "start", 2},
      {"keys with no use beep",
       {ScanKey(keys::kF1), ScanKey(keys::kUp), CharKey(1), CharKey(127), AltKey('x'), kEnter},
       "start",
       5},
      {"CP437 letters above 127 are stored", Script("\x81\xE1\xA5", kEnter), "\x81\xE1\xA5"},
      {"a paste replaces the untouched text", Script(Pasted("bob"), kEnter), "bob"},
      {"a paste goes in at the cursor", Script(kLeft, Pasted("XY"), kEnter), "starXYt"},
      {"a paste's control characters are dropped",
       Script(Pasted("a\rb\tc\x1b"
                     "d\x03\x7f"),
              kEnter),
       "abcd"},
      {"Enter, Tab and Esc in a paste press nothing", Script(Pasted("a\r\t\x1b"), kEsc), "start"},
      {"pasted UTF-8 becomes CP437", Script(Pasted("\xc3\xa9t\xc3\xa9"), kEnter), "\x82t\x82"},
      {"a pasted character without a CP437 form beeps",
       Script(Pasted("a\xe2\x82\xac"
                     "b"),
              kEnter),
       "ab", 1},
      {"a paste onto a button beeps once", Script(kTab, Pasted("abc"), kEnter), "start", 1},
  };
  for (const TextCase& c : cases) {
    BoxRig rig;
    rig.Keys(ResolveClicks(c.keys, start));
    EXPECT_EQ(OpenNameBox(rig.machine, start), c.result) << c.name;
    EXPECT_EQ(rig.terminal.beeps, c.beeps) << c.name;
    EXPECT_TRUE(rig.terminal.keys.empty()) << c.name;
    EXPECT_EQ(rig.machine.screen, rig.before) << c.name;
  }
}

TEST(TextInputBox, UpperCaseOptionRaisesTypedLettersOnly) {
  BoxRig rig;
  rig.Keys(Script("ab1z\x81", kEnter));
  EXPECT_EQ(OpenNameBox(rig.machine, "", 20, true), "AB1Z\x81");

  BoxRig untyped;
  untyped.Keys({kEnter});
  EXPECT_EQ(OpenNameBox(untyped.machine, "low", 20, true), "low");
}

TEST(TextInputBox, ShowsTitlePromptAndFieldWithTheCursorBehindTheText) {
  BoxRig rig;
  const Screen shown = rig.ShownWhenKeysRunOut([](Machine& m) { OpenNameBox(m, "Bob"); });
  const Key title = ClickOnText(shown, " Name ");
  const Key prompt = ClickOnText(shown, "Enter the name Bob");
  EXPECT_EQ(shown.At(title.col - 1, title.row).ch, 0xCD);
  EXPECT_EQ(prompt.row, title.row + 2);
  const int field_col = prompt.col + 15;
  EXPECT_EQ(ScreenText(shown, field_col, prompt.row, 20), "Bob" + std::string(17, ' '));
  EXPECT_EQ(shown.GetCursor(), (Cursor{field_col + 3, prompt.row, true}));
  const Key ok = ClickOnText(shown, "OK");
  EXPECT_EQ(ok.row, prompt.row + 2);
}

TEST(TextInputBox, HiddenCursorIsHiddenAgainAfterClosing) {
  BoxRig open;
  open.machine.screen.SetCursorVisible(false);
  const Screen shown = open.ShownWhenKeysRunOut([](Machine& m) { OpenNameBox(m, "Bob"); });
  EXPECT_TRUE(shown.GetCursor().visible);

  BoxRig closed;
  closed.machine.screen.SetCursorVisible(false);
  closed.before = closed.machine.screen;
  closed.Keys({kEnter});
  EXPECT_EQ(OpenNameBox(closed.machine, "Bob"), "Bob");
  EXPECT_EQ(closed.machine.screen, closed.before);
}

TEST(TextInputBox, PlacedBoxIsMovedInToStayOnTheScreen) {
  // The box is 22 columns (its buttons) by 6 rows.
  const struct {
    int col, row;
    Key corner;
  } cases[] = {{1, 1, ClickKey(1, 1)}, {70, 24, ClickKey(59, 20)}, {30, 0, ClickKey(30, 10)}};
  for (const auto& c : cases) {
    BoxRig rig;
    const Screen shown = rig.ShownWhenKeysRunOut(
        [&](Machine& m) { TextInputBox(m, c.col, c.row, 10, "Name", " Name ", "", false); });
    const Key corner = ClickOnText(shown, "\xC9");
    EXPECT_EQ(corner, c.corner) << c.col << "," << c.row;
    EXPECT_EQ(shown.At(corner.col + 21, corner.row + 5).ch, 0xBC) << c.col << "," << c.row;
  }
}

TEST(TextInputBox, LongTextScrollsSidewaysInAThirtyColumnField) {
  std::string text;
  for (int i = 0; i < 50; ++i) text += static_cast<char>('A' + i % 26);
  const auto field_at = [](const Screen& shown) {
    const Key prompt = ClickOnText(shown, "Enter the name");
    return prompt.col + 15;
  };
  BoxRig at_end;
  const Screen end = at_end.ShownWhenKeysRunOut([&](Machine& m) { OpenNameBox(m, text, 60); });
  const int col = field_at(end);
  const int row = end.GetCursor().row;
  // The view ends in the cursor's blank cell behind the last character.
  EXPECT_EQ(ScreenText(end, col, row, 30), text.substr(21) + " ");
  EXPECT_EQ(end.GetCursor().col, col + 29);
  EXPECT_EQ(end.At(col + 30, row).ch, ' ');

  BoxRig at_home;
  at_home.Keys({kHome, ScanKey(keys::kRight)});
  const Screen home = at_home.ShownWhenKeysRunOut([&](Machine& m) { OpenNameBox(m, text, 60); });
  EXPECT_EQ(ScreenText(home, col, row, 30), text.substr(0, 30));
  EXPECT_EQ(home.GetCursor().col, col + 1);

  BoxRig kept;
  kept.Keys({kHome, kEnd, kEnter});
  EXPECT_EQ(OpenNameBox(kept.machine, text, 60), text);
}

TEST(TextInputBox, InsertIntoAFullFieldShowsTheFieldFullBoxThenEditingGoesOn) {
  BoxRig rig;
  rig.Keys({kHome, CharKey('x')});
  const Screen shown = rig.ShownWhenKeysRunOut([](Machine& m) { OpenNameBox(m, "abc", 3); });
  const Key title = ClickOnText(shown, " Field Full ");
  const Key first = ClickOnText(shown, "The field is full. Press Ins to change to overtype");
  EXPECT_GT(first.row, title.row);
  EXPECT_EQ(ScreenText(shown, first.col, first.row + 1, 31), "mode or delete some characters.");

  BoxRig goes_on;
  goes_on.Keys({kHome, CharKey('x'), kEnter, kDel, CharKey('x'), kEnter});
  EXPECT_EQ(OpenNameBox(goes_on.machine, "abc", 3), "xbc");
  EXPECT_EQ(goes_on.machine.screen, goes_on.before);

  // A paste that overflows shows the message once, which takes the rest of that paste.
  BoxRig pasted;
  pasted.Keys(Script(Pasted("abcdefg"), kEnter, kBackspace, Pasted("xyz"), kEnter, kEnter));
  EXPECT_EQ(OpenNameBox(pasted.machine, "", 5), "abcdx");
  EXPECT_TRUE(pasted.terminal.keys.empty());
  EXPECT_EQ(pasted.terminal.beeps, 0);
  EXPECT_EQ(pasted.machine.screen, pasted.before);

  BoxRig overtype;  // overtype replaces in a full field, but has nowhere to go at its end
  overtype.Keys({kIns, kHome, CharKey('x'), kEnd, CharKey('y'), kEnter});
  EXPECT_EQ(OpenNameBox(overtype.machine, "abc", 3), "xbc");
  EXPECT_EQ(overtype.terminal.beeps, 1);
}

}  // namespace
}  // namespace rod
