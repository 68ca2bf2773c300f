/*
 * Exercises the text input box through OpenNameBox, which fixes its prompt, title and place and
 * defaults to 20 characters without upper-casing. ResolveClicks probes the box opened on the start
 * text to turn click keys into clicks on OK and Cancel. Each case then runs on a fresh BoxRig and
 * must return the text, count the listed beeps, read every key and restore the backdrop. Further
 * tests cover the upper-case option, layout, placement near the edges, sideways scrolling and the
 * Field Full message.
 */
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

// The probe opens the box at the default length, as every table case does, so the buttons sit
// where the cases will find them.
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

// A printable key or a paste as the first input replaces the start text, while an editing key
// first keeps it. Two Lefts from the end of start leave the cursor before r, so X gives staXrt.
TEST(TextInputBox, KeysAndClicksGiveTheResultAndRestoreTheScreen) {
  const std::string start = "start";
  // Three Tabs go field, OK, Cancel and back to the field, where z still replaces the untouched
  // text. The five beeps come from F1, Up, the control characters 1 and 127, and Alt+X. Pasted
  // control characters are dropped without a beep, while a pasted character with no CP437 form
  // beeps once.
  const TextCase cases[] = {
      {"Enter at once keeps the text", {kEnterKey}, "start"},
      {"Esc returns the start", {kEscKey}, "start"},
      {"a printable key first replaces", Script("bob", kEnterKey), "bob"},
      {"Backspace first edits", {kBackspaceKey, kEnterKey}, "star"},
      {"Left first edits", {kLeftKey, kLeftKey, CharKey('X'), kEnterKey}, "staXrt"},
      {"Home and Del", {kHomeKey, kDelKey, kEnterKey}, "tart"},
      {"End after Home", {kHomeKey, kEndKey, CharKey('s'), kEnterKey}, "starts"},
      {"Ins switches to overtype", Script(kInsKey, kHomeKey, "AB", kEnterKey), "ABart"},
      {"OK with an empty field is empty", Script(kEndKey, std::vector(5, kBackspaceKey), kEnterKey),
       ""},
      {"Alt+O takes the field", Script("new", AltKey('o')), "new"},
      {"Alt+C gives the start back", Script("new", AltKey('c')), "start"},
      {"Esc after typing gives the start back", Script("new", kEscKey), "start"},
      {"Enter on OK", Script("new", kTabKey, kEnterKey), "new"},
      {"Enter on Cancel", Script("new", kTabKey, kTabKey, kEnterKey), "start"},
      {"Shift+Tab reaches Cancel", Script("new", kBackTabKey, kEnterKey), "start"},
      {"Tab round back to the field", {kTabKey, kTabKey, kTabKey, CharKey('z'), kEnterKey}, "z"},
      {"a click on OK", Script("new", kClickOk), "new"},
      {"a click on Cancel", Script("new", kClickCancel), "start"},
      {"plain letters on a button choose nothing", Script(kTabKey, "oc", kEnterKey), "start", 2},
      {"keys with no use beep",
       {kF1Key, ScanKey(keys::kUp), CharKey(1), CharKey(127), AltKey('x'), kEnterKey},
       "start",
       5},
      {"CP437 letters above 127 are stored", Script("\x81\xE1\xA5", kEnterKey), "\x81\xE1\xA5"},
      {"a paste replaces the untouched text", Script(Pasted("bob"), kEnterKey), "bob"},
      {"a paste goes in at the cursor", Script(kLeftKey, Pasted("XY"), kEnterKey), "starXYt"},
      {"a paste's control characters are dropped",
       Script(Pasted("a\rb\tc\x1b"
                     "d\x03\x7f"),
              kEnterKey),
       "abcd"},
      {"Enter, Tab and Esc in a paste press nothing", Script(Pasted("a\r\t\x1b"), kEscKey),
       "start"},
      {"pasted UTF-8 becomes CP437", Script(Pasted("\xc3\xa9t\xc3\xa9"), kEnterKey), "\x82t\x82"},
      {"a pasted character without a CP437 form beeps",
       Script(Pasted("a\xe2\x82\xac"
                     "b"),
              kEnterKey),
       "ab", 1},
      {"a paste onto a button beeps once", Script(kTabKey, Pasted("abc"), kEnterKey), "start", 1},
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

// Only typed letters a to z are raised: the digit and the character above 127 stay as typed, and
// the start text low comes back unchanged.
TEST(TextInputBox, UpperCaseOptionRaisesTypedLettersOnly) {
  BoxRig rig;
  rig.Keys(Script("ab1z\x81", kEnterKey));
  EXPECT_EQ(OpenNameBox(rig.machine, "", 20, true), "AB1Z\x81");

  BoxRig untyped;
  untyped.Keys({kEnterKey});
  EXPECT_EQ(OpenNameBox(untyped.machine, "low", 20, true), "low");
}

TEST(TextInputBox, ShowsTitlePromptAndFieldWithTheCursorBehindTheText) {
  BoxRig rig;
  const Screen shown = rig.ShownWhenKeysRunOut([](Machine& m) { OpenNameBox(m, "Bob"); });
  const Key title = ClickOnText(shown, " Name ");
  const Key prompt = ClickOnText(shown, "Enter the name Bob");
  EXPECT_EQ(shown.At(title.col - 1, title.row).ch, 0xCD);
  EXPECT_EQ(prompt.row, title.row + 2);
  // The 14 characters of the prompt and a blank put the field 15 columns after the prompt.
  const int field_col = prompt.col + 15;
  EXPECT_EQ(ScreenText(shown, field_col, prompt.row, 20), "Bob" + std::string(17, ' '));
  EXPECT_EQ(shown.GetCursor(), (Cursor{field_col + 3, prompt.row, true}));
  const Key ok = ClickOnText(shown, "OK");
  EXPECT_EQ(ok.row, prompt.row + 2);
}

// Opening shows the cursor even when it was hidden. before is retaken after hiding because the
// constructor took its copy first, so closing must hide the cursor again.
TEST(TextInputBox, HiddenCursorIsHiddenAgainAfterClosing) {
  BoxRig open;
  open.machine.screen.SetCursorVisible(false);
  const Screen shown = open.ShownWhenKeysRunOut([](Machine& m) { OpenNameBox(m, "Bob"); });
  EXPECT_TRUE(shown.GetCursor().visible);

  BoxRig closed;
  closed.machine.screen.SetCursorVisible(false);
  closed.before = closed.machine.screen;
  closed.Keys({kEnterKey});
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

// With the cursor behind the end, fifty letters in a 30-column field show the last 29 letters and
// the cursor's blank in the last column. Home then Right shows the first 30 letters with the
// cursor in the second column. Home and End only move the cursor, so Enter returns all fifty.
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
  at_home.Keys({kHomeKey, ScanKey(keys::kRight)});
  const Screen home = at_home.ShownWhenKeysRunOut([&](Machine& m) { OpenNameBox(m, text, 60); });
  EXPECT_EQ(ScreenText(home, col, row, 30), text.substr(0, 30));
  EXPECT_EQ(home.GetCursor().col, col + 1);

  BoxRig kept;
  kept.Keys({kHomeKey, kEndKey, kEnterKey});
  EXPECT_EQ(OpenNameBox(kept.machine, text, 60), text);
}

// With abc in a field of 3, Home then x shows Field Full. Enter closes it, Del drops the a and x
// goes in, giving xbc.
TEST(TextInputBox, InsertIntoAFullFieldShowsTheFieldFullBoxThenEditingGoesOn) {
  BoxRig rig;
  rig.Keys({kHomeKey, CharKey('x')});
  const Screen shown = rig.ShownWhenKeysRunOut([](Machine& m) { OpenNameBox(m, "abc", 3); });
  const Key title = ClickOnText(shown, " Field Full ");
  const Key first = ClickOnText(shown, "The field is full. Press Ins to change to overtype");
  EXPECT_GT(first.row, title.row);
  EXPECT_EQ(ScreenText(shown, first.col, first.row + 1, 31), "mode or delete some characters.");

  BoxRig goes_on;
  goes_on.Keys({kHomeKey, CharKey('x'), kEnterKey, kDelKey, CharKey('x'), kEnterKey});
  EXPECT_EQ(OpenNameBox(goes_on.machine, "abc", 3), "xbc");
  EXPECT_EQ(goes_on.machine.screen, goes_on.before);

  // A paste that overflows shows the message once, which takes the rest of that paste.
  BoxRig pasted;
  // In a field of 5 the paste keeps abcde and the message takes fg. After Backspace, the next
  // paste keeps x and drops yz; Enter then closes the message and the last Enter presses OK.
  pasted.Keys(
      Script(Pasted("abcdefg"), kEnterKey, kBackspaceKey, Pasted("xyz"), kEnterKey, kEnterKey));
  EXPECT_EQ(OpenNameBox(pasted.machine, "", 5), "abcdx");
  EXPECT_TRUE(pasted.terminal.keys.empty());
  EXPECT_EQ(pasted.terminal.beeps, 0);
  EXPECT_EQ(pasted.machine.screen, pasted.before);

  BoxRig overtype;  // overtype replaces in a full field, but has nowhere to go at its end
  // Overtype replaces a with x, but y at the end of the full field has no cell to take and beeps.
  overtype.Keys({kInsKey, kHomeKey, CharKey('x'), kEndKey, CharKey('y'), kEnterKey});
  EXPECT_EQ(OpenNameBox(overtype.machine, "abc", 3), "xbc");
  EXPECT_EQ(overtype.terminal.beeps, 1);
}

}  // namespace
}  // namespace rod
