/*
 * Drives the message box, the yes/no box, the text dialog and two text-mode helpers over a BoxRig
 * backdrop with scripted keys. CheckChoices opens a box on a probe rig that has no keys and turns
 * each case's click keys into clicks on the labels found on that first screen. It then replays the
 * case on a fresh rig, which must return the answer, count the listed beeps, read every key and
 * restore the backdrop. The layout tests read positions from the screen shown when the keys ran
 * out.
 */
#include "toolkit/message_box.h"

#include <gtest/gtest.h>

#include "box_rig.h"
#include "toolkit/text_dialog.h"
#include "toolkit/text_mode.h"
#include "toolkit/yes_no_box.h"

namespace rod {
namespace {

// Stand-ins for clicks, resolved on the open box before the script runs.
const Key kClickFirst = ClickKey(-1, -1);
const Key kClickSecond = ClickKey(-2, -2);

struct ChoiceCase {
  const char* name;
  std::vector<Key> keys;
  int answer;  // for the message box: 0, it has nothing to answer
  int beeps = 0;
};

// The message box passes an empty second label, which is never looked up because its cases never
// use kClickSecond.
template <typename Open>
void CheckChoices(const std::vector<ChoiceCase>& cases, Open open, const char* first,
                  const char* second) {
  BoxRig probe;
  const Screen shown = probe.ShownWhenKeysRunOut([&](Machine& m) { open(m); });
  for (const ChoiceCase& c : cases) {
    std::vector<Key> keys = c.keys;
    for (Key& key : keys) {
      if (key == kClickFirst) key = ClickOnText(shown, first);
      if (key == kClickSecond) key = ClickOnText(shown, second);
    }
    BoxRig rig;
    rig.Keys(keys);
    EXPECT_EQ(open(rig.machine), c.answer) << c.name;
    EXPECT_EQ(rig.terminal.beeps, c.beeps) << c.name;
    // An empty queue shows the box read the whole script, so no case passes by closing before its
    // last key.
    EXPECT_TRUE(rig.terminal.keys.empty()) << c.name;
    EXPECT_EQ(rig.machine.screen, rig.before) << c.name;
  }
}

// Tab and Shift+Tab keep the single button focused, and the click on cell 1,1 lands on the
// backdrop outside the box. The three beeps come from the plain o, F1 and Alt+C.
TEST(MessageBox, ClosesOnEnterEscAltOAndAClickOnOk) {
  const std::vector<ChoiceCase> cases = {
      {"Enter", {kEnterKey}, 0},
      {"Esc", {kEscKey}, 0},
      {"Alt+O", {AltKey('o')}, 0},
      {"a click on OK", {kClickFirst}, 0},
      {"Tab keeps the focus on OK", {kTabKey, kBackTabKey, kEnterKey}, 0},
      {"a click beside OK does nothing", {ClickKey(1, 1), kEnterKey}, 0},
      {"other keys beep", Script("o", kF1Key, AltKey('c'), kEnterKey), 0, 3},
      {"a paste beeps once and closes nothing", Script(Pasted("o\r\x1b"), kEnterKey), 0, 1},
  };
  CheckChoices(
      cases,
      [](Machine& m) {
        MessageBox(m, " Search Error! ", "No match found for bob!");
        // MessageBox gives no answer, so the lambda returns 0 to match every case.
        return 0;
      },
      "OK", "");
}

// Focus starts on Yes, so one Tab then Enter answers No. The plain y and n beep twice before Esc
// answers No.
TEST(YesNoBox, AnswersYesOrNo) {
  const std::vector<ChoiceCase> cases = {
      {"Enter at once is Yes", {kEnterKey}, kAnswerYes},
      {"Alt+Y", {AltKey('y')}, kAnswerYes},
      {"Alt+N", {AltKey('n')}, kAnswerNo},
      {"Esc", {kEscKey}, kAnswerNo},
      {"a click on Yes", {kClickFirst}, kAnswerYes},
      {"a click on No", {kClickSecond}, kAnswerNo},
      {"Enter on No", {kTabKey, kEnterKey}, kAnswerNo},
      {"Shift+Tab wraps to No", {kBackTabKey, kEnterKey}, kAnswerNo},
      {"Tab wraps to Yes", {kTabKey, kTabKey, kEnterKey}, kAnswerYes},
      {"plain letters choose nothing", Script("yn", kEscKey), kAnswerNo, 2},
      {"a paste beeps once and answers nothing", Script(Pasted("y\r"), kEscKey), kAnswerNo, 1},
  };
  CheckChoices(
      cases, [](Machine& m) { return YesNoBox(m, "", "Are you looking for:|`%Bob known as Bob?"); },
      "Yes", " No ");
}

TEST(YesNoBox, OpensWithTheFocusOnYes) {
  BoxRig rig;
  const Screen shown = rig.ShownWhenKeysRunOut([](Machine& m) { YesNoBox(m, "", "Sure?"); });
  const Key yes = ClickOnText(shown, "\x10 Yes \x11");
  const Key no = ClickOnText(shown, " No ");
  EXPECT_NE(shown.At(yes.col, yes.row).attr, shown.At(no.col, no.row).attr);
  EXPECT_FALSE(shown.GetCursor().visible);
}

// The 75-character line is cut to 72, the widest line, and a blank and a frame cell either side
// put the frame at columns 3 and 78 and the text at 5. The 74 inner columns less the 9 of the
// title leave 65, split 32 before the title and 33 after it.
TEST(MessageBox, DrawsTitleAndLinesCentredAndCutsWhatDoesNotFit) {
  const std::string long_line = std::string(72, 'L') + "cut";
  BoxRig rig;
  const Screen shown = rig.ShownWhenKeysRunOut([&](Machine& m) {
    MessageBox(m, " Credits ", "RODEDEDA.EXE v1.00||`@Kept as `0given|" + long_line);
  });
  const Key title = ClickOnText(shown, " Credits ");
  const Key first = ClickOnText(shown, "RODEDEDA.EXE v1.00");
  // Widest line 72 columns, a blank and the frame either side.
  EXPECT_EQ(first.col, 5);
  EXPECT_EQ(shown.At(3, title.row).ch, 0xC9);
  EXPECT_EQ(shown.At(78, title.row).ch, 0xBB);
  const int before_title = title.col - 4;
  const int after_title = 77 - (title.col + 8);
  EXPECT_EQ(after_title - before_title, 1);
  EXPECT_EQ(first.row, title.row + 2);
  EXPECT_EQ(ScreenText(shown, 5, first.row + 1, 72), std::string(72, ' '));
  EXPECT_EQ(ScreenText(shown, 5, first.row + 2, 17), "`@Kept as `0given");
  // Column 77 stays blank before the frame at 78, and the trailing cut is dropped.
  EXPECT_EQ(ScreenText(shown, 5, first.row + 3, 74), std::string(72, 'L') + " \xBA");
  // The shadow darkens what lies to the right, keeping its characters.
  EXPECT_EQ(shown.At(79, title.row + 1), (Cell{rig.before.At(79, title.row + 1).ch, 0x08}));
}

TEST(MessageBox, EmptyTitleShowsNoneAndTooManyLinesStayOnTheScreen) {
  BoxRig rig;
  const Screen shown = rig.ShownWhenKeysRunOut([](Machine& m) { MessageBox(m, "", "Hi"); });
  const Key hi = ClickOnText(shown, "Hi");
  const int top = hi.row - 2;
  std::string border = ScreenText(shown, 1, top, 80);
  // Every cell from the left corner up to the right corner is border, so no title text breaks the
  // top line.
  EXPECT_EQ(border.find_first_not_of("\xC9\xCD\xBB", border.find('\xC9')), border.find('\xBB') + 1);

  BoxRig many;
  many.Keys({kEnterKey});
  MessageBox(many.machine, "Lines", std::string(40, '|'));
  EXPECT_EQ(many.machine.screen, many.before);
  // Frame and shadow take the whole height; the lines beyond it are not shown.
  EXPECT_NE(many.terminal.last_shown.RowText(1).find('\xC9'), std::string::npos);
  EXPECT_NE(many.terminal.last_shown.RowText(24).find('\xC8'), std::string::npos);
}

// With an empty control list there is nothing for Tab or Shift+Tab to move to, so each beeps and
// Esc returns 0.
TEST(TextDialog, WithoutAnyControlTabAndShiftTabOnlyBeep) {
  BoxRig rig;
  rig.Keys({kTabKey, kBackTabKey, kEscKey});
  EXPECT_EQ(ShowTextDialog(rig.machine, " Empty ", "Nothing to choose", {}, 0), 0);
  EXPECT_EQ(rig.terminal.beeps, 2);
  EXPECT_EQ(rig.machine.screen, rig.before);
}

TEST(TextMode, CursorOffAndTheScreenAsTheRunLeavesIt) {
  BoxRig rig;
  CursorOff(rig.machine);
  EXPECT_FALSE(rig.machine.screen.GetCursor().visible);
  RestoreScreenAtEnd(rig.machine);
  Screen cleared;
  EXPECT_EQ(rig.terminal.last_shown, cleared);
}

}  // namespace
}  // namespace rod
