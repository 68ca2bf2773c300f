/*
 * Exercises the numeric input box through Open, which fixes its prompt, title and place and takes
 * the value, bounds and spin option from a Box. ResolveClicks opens the same box once on a probe
 * rig and turns click keys into clicks on OK, Cancel and the marks as drawn there, because the
 * layout depends on the bounds. Each run on a fresh BoxRig must return the expected value, count
 * the listed beeps, read every key and restore the backdrop. Other tests check the field width,
 * the refusal message and a stored value outside the bounds.
 */
#include "toolkit/number_box.h"

#include <gtest/gtest.h>

#include "box_rig.h"

namespace rod {
namespace {

// Stand-ins for clicks, resolved on the open box before the script runs.
const Key kClickOk = ClickKey(-1, -1);
const Key kClickCancel = ClickKey(-2, -2);
const Key kClickUp = ClickKey(-3, -3);
const Key kClickDown = ClickKey(-4, -4);

const std::string kPrompt = "Enter # of Gems?";

// spin lets Alt+Up, Alt+Down and clicks on the marks move the value by one; it defaults to on.
struct Box {
  int32_t value;
  int32_t lower;
  int32_t upper;
  bool spin = true;
};

int32_t Open(Machine& machine, const Box& box) {
  return NumberInputBox(machine, 0, 0, kPrompt, " Gems Change", box.value, box.lower, box.upper,
                        box.spin);
}

// The prompt's 16 characters and one blank put the field 17 columns after the prompt's first cell.
int FieldCol(const Screen& shown) { return ClickOnText(shown, kPrompt).col + 17; }

// The script is taken by copy and returned rewritten. The Up mark is the first cell of the pair;
// the lone Down character is first found as the pair's second cell, one column to the right.
std::vector<Key> ResolveClicks(std::vector<Key> script, const Box& box) {
  BoxRig probe;
  const Screen open = probe.ShownWhenKeysRunOut([&](Machine& m) { Open(m, box); });
  for (Key& key : script) {
    if (key == kClickOk) key = ClickOnText(open, "OK");
    if (key == kClickCancel) key = ClickOnText(open, "Cancel");
    if (key == kClickUp) key = ClickOnText(open, "\x1E\x1F");
    if (key == kClickDown) key = ClickOnText(open, "\x1F");
  }
  return script;
}

struct NumberCase {
  const char* name;
  Box box;
  std::vector<Key> keys;
  int32_t result;
  int beeps = 0;
};

// With bounds 0 to 10 the field is two wide. In 1a+ 0 the 1 replaces 7, the letter, plus and blank
// beep three times, and the 0 makes 10. Mark clicks up, up, down take 5 to 7 and back to 6.
TEST(NumberInputBox, KeysAndClicksGiveTheResultAndRestoreTheScreen) {
  // A value outside the range spins onto the bound on its side: 200 down gives 160, and -5 down
  // gives 0. The overflowing paste fills the five-wide field with 12345 and the Field Full message
  // takes the rest. The first Enter closes that message and the second presses OK.
  const NumberCase cases[] = {
      {"Enter at once keeps the value", {123, 0, 16000}, {kEnterKey}, 123},
      {"Esc returns the value", {123, 0, 16000}, Script("45", kEscKey), 123},
      {"a digit first replaces", {123, 0, 16000}, Script("45", kEnterKey), 45},
      {"Backspace first edits", {123, 0, 16000}, {kBackspaceKey, kEnterKey}, 12},
      {"Home first edits", {123, 0, 16000}, Script(kHomeKey, "9", kEnterKey), 9123},
      {"an empty field is 0", {7, 0, 10}, {kBackspaceKey, kEnterKey}, 0},
      {"only number characters are taken", {7, 0, 10}, Script("1a+ 0", kEnterKey), 10, 3},
      {"Alt+O", {7, 0, 10}, Script("3", AltKey('o')), 3},
      {"Alt+C", {7, 0, 10}, Script("3", AltKey('c')), 7},
      {"Enter on Cancel", {7, 0, 10}, Script("3", kTabKey, kTabKey, kEnterKey), 7},
      {"a click on OK", {7, 0, 10}, Script("3", kClickOk), 3},
      {"a click on Cancel", {7, 0, 10}, Script("3", kClickCancel), 7},
      {"Cancel takes no test", {7, 0, 160}, Script("1.5", kEscKey), 7},
      {"Cancel of a value out of range", {200, 0, 160}, Script(kEscKey), 200},
      {"Cancel of the lowest 32-bit value", {INT32_MIN, 0, 1000000000}, {kEscKey}, INT32_MIN},
      {"a minus fits a two-wide field", {7, -9, 10}, Script("-9", kEnterKey), -9},
      {"Alt+Up raises", {9, 0, 10}, {kAltUpKey, kEnterKey}, 10},
      {"Alt+Up stops at the upper bound", {9, 0, 10}, {kAltUpKey, kAltUpKey, kEnterKey}, 10, 1},
      {"Alt+Down stops at the lower bound",
       {1, 0, 10},
       {kAltDownKey, kAltDownKey, kEnterKey},
       0,
       1},
      {"clicks on the marks", {5, 0, 10}, {kClickUp, kClickUp, kClickDown, kEnterKey}, 6},
      {"spin follows the typed value", {5, 0, 160}, Script("42", kAltUpKey, kEnterKey), 43},
      {"spin of an empty field starts at 0", {5, 0, 10}, {kBackspaceKey, kAltUpKey, kEnterKey}, 1},
      {"spin brings a value above the range in", {200, 0, 160}, {kAltDownKey, kEnterKey}, 160},
      {"spin brings a value below the range in", {-5, 0, 160}, {kAltDownKey, kEnterKey}, 0},
      {"no spin for a text that is no number", {5, 0, 10}, Script("1.", kAltUpKey, kEscKey), 5, 1},
      {"no spin without the option", {5, 0, 10, false}, {kAltUpKey, kClickOk}, 5, 1},
      {"a paste replaces the value", {123, 0, 16000}, Script(Pasted("4567"), kEnterKey), 4567},
      {"pasted text the field does not take beeps",
       {123, 0, 16000},
       Script(Pasted("4x5\xe2\x82\xac"), kEnterKey),
       45,
       2},
      {"Enter in a paste does not press OK", {123, 0, 16000}, Script(Pasted("9\r"), kEscKey), 123},
      {"a paste that overflows shows Field Full once",
       {7, 0, 16000},
       Script(Pasted("1234567"), kEnterKey, kEnterKey),
       12345},
  };
  for (const NumberCase& c : cases) {
    BoxRig rig;
    rig.Keys(ResolveClicks(c.keys, c.box));
    EXPECT_EQ(Open(rig.machine, c.box), c.result) << c.name;
    EXPECT_EQ(rig.terminal.beeps, c.beeps) << c.name;
    EXPECT_TRUE(rig.terminal.keys.empty()) << c.name;
    EXPECT_EQ(rig.machine.screen, rig.before) << c.name;
  }
}

// The width is the longer decimal text of the two bounds, widened to fit the stored value. For
// example, 0 to 160 gives 3, -100 to 10 gives 4 for the minus, and 255 with upper 20 gives 3. The
// marks start right after the field, so their column less the field's column is the width.
TEST(NumberInputBox, FieldIsAsWideAsTheLongerBound) {
  const struct {
    Box box;
    int width;
  } cases[] = {{{5, 0, 10}, 2},
               {{5, 0, 160}, 3},
               {{5, 0, 16000}, 5},
               {{5, 0, 1000000000}, 10},
               {{5, -100, 10}, 4},
               // a stored value wider than the bounds widens the field to show it whole
               {{255, 0, 20}, 3},
               {{INT32_MIN, 0, 1000000000}, 11}};
  for (const auto& c : cases) {
    BoxRig rig;
    const Screen shown = rig.ShownWhenKeysRunOut([&](Machine& m) { Open(m, c.box); });
    const int col = FieldCol(shown);
    const Key marks = ClickOnText(shown, "\x1E\x1F");
    EXPECT_EQ(marks.col - col, c.width) << c.box.upper;
    const std::string value = std::to_string(c.box.value);
    EXPECT_EQ(ScreenText(shown, col, marks.row, c.width),
              value + std::string(c.width - value.size(), ' '));
  }
}

TEST(NumberInputBox, RefusedEntriesShowTheMessageAndKeepTheBoxOpenWithTheText) {
  const struct {
    Box box;
    std::string typed;
    std::string message;
  } cases[] = {
      {{5, 0, 16000}, "1e3", "Invalid number - make correction!"},
      {{5, 0, 16000}, "1.5", "Invalid number - make correction!"},
      {{5, 0, 16000}, "--", "Invalid number - make correction!"},
      {{5, 0, 16000}, "-", "Invalid number - make correction!"},
      {{5, 0, 16000}, "5-", "Invalid number - make correction!"},
      {{5, 0, 16000}, "16001", "Error value must be in the range 0 to 16000"},
      {{5, 0, 10}, "-1", "Error value must be in the range 0 to 10"},
      {{5, 0, 1000000000}, "9999999999", "Error value must be in the range 0 to 1000000000"},
  };
  // Each entry runs three times. Typed text then Enter shows the message two rows under the
  // Validation Error title. A following Esc closes only the message, leaving the box open with the
  // text and no message row. Enter, Home, Del and Esc show that editing resumes and that Cancel
  // still returns the stored 5.
  for (const auto& c : cases) {
    BoxRig message;
    message.Keys(Script(c.typed, kEnterKey));
    const Screen refused = message.ShownWhenKeysRunOut([&](Machine& m) { Open(m, c.box); });
    const Key title = ClickOnText(refused, " Validation Error ");
    EXPECT_EQ(ClickOnText(refused, c.message).row, title.row + 2) << c.typed;

    BoxRig still_open;
    still_open.Keys(Script(c.typed, kEnterKey, kEscKey));
    const Screen after = still_open.ShownWhenKeysRunOut([&](Machine& m) { Open(m, c.box); });
    EXPECT_EQ(after.RowText(title.row + 2).find(c.message), std::string::npos) << c.typed;
    const int col = FieldCol(after);
    EXPECT_EQ(ScreenText(after, col, after.GetCursor().row, static_cast<int>(c.typed.size())),
              c.typed);
    const int width = static_cast<int>(std::to_string(c.box.upper).size());
    // The cursor sits after the text but never past the field's last cell: 1e3 in a five-wide
    // field leaves it at offset 3, and 16001 leaves it at offset 4.
    EXPECT_EQ(after.GetCursor().col, col + std::min(static_cast<int>(c.typed.size()), width - 1))
        << c.typed;

    BoxRig corrected;  // editing goes on from the text as typed
    corrected.Keys(Script(c.typed, kEnterKey, kEnterKey, kHomeKey, kDelKey, kEscKey));
    EXPECT_EQ(Open(corrected.machine, c.box), 5) << c.typed;
    EXPECT_EQ(corrected.machine.screen, corrected.before) << c.typed;
  }
}

// 200 in 0 to 160 is shown whole and refused by OK with the range message. INT32_MIN in 0 to
// 1000000000 is refused too: Enter shows the message, the second Enter closes it, and Esc returns
// the stored value without a beep.
TEST(NumberInputBox, StoredValueOutOfRangeIsOfferedAndRefusedOnOk) {
  BoxRig offered;
  const Screen open = offered.ShownWhenKeysRunOut([](Machine& m) { Open(m, {200, 0, 160}); });
  EXPECT_EQ(ScreenText(open, FieldCol(open), open.GetCursor().row, 3), "200");

  BoxRig refused;
  refused.Keys({kEnterKey});
  const Screen shown = refused.ShownWhenKeysRunOut([](Machine& m) { Open(m, {200, 0, 160}); });
  ClickOnText(shown, "Error value must be in the range 0 to 160");

  BoxRig wide;  // more characters than the field shows: the whole text is still what counts
  wide.Keys({kEnterKey, kEnterKey, kEscKey});
  EXPECT_EQ(Open(wide.machine, {INT32_MIN, 0, 1000000000}), INT32_MIN);
  EXPECT_EQ(wide.terminal.beeps, 0);
}

}  // namespace
}  // namespace rod
