// F1, ? and H: the keys box, opened from each of them and closed onto the screen it covered.
#include "editor/keys_help.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/editor_run.h"
#include "support/record_fixture.h"
#include "support/screen_text.h"
#include "support/test_keys.h"
#include "toolkit/box_style.h"

namespace rod {
namespace {

using testing::BusyPlayer;
using testing::EditorRun;
using testing::RecordTransfer;

TEST(KeysHelp, OpensFromEachKeyAndPutsTheScreenBack) {
  struct Case {
    const char* what;
    Key open;
    Key close;
  } cases[] = {
      {"F1, Esc", kF1Key, kEscKey},
      {"?, Enter", CharKey('?'), kEnterKey},
      {"H, Esc", CharKey('H'), kEscKey},
      {"h, Enter", CharKey('h'), kEnterKey},
      {"?, Alt+O", CharKey('?'), AltKey('o')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditorRun run({BusyPlayer("Ann Abel", "Annie"), BusyPlayer("Bob Brown", "Bobcat")});
    run.Keys("]").Keys({c.open, c.close});
    EXPECT_FALSE(run.Run());
    ASSERT_EQ(run.seen.size(), 4u);
    const Screen& open = run.seen[2];
    EXPECT_TRUE(testing::ScreenShows(open, " Keys "));
    EXPECT_TRUE(testing::ScreenShows(open, "U          Undo the last change"));
    EXPECT_TRUE(testing::ScreenShows(open, "Mouse      Click a button or field"));
    EXPECT_EQ(run.machine.screen, run.seen[1]);
    EXPECT_EQ(run.files.transfers, (std::vector<RecordTransfer>{{'R', 0}, {'R', 1}}));
    EXPECT_EQ(run.terminal.beeps, 0);
  }
}

// Every key a new user may look for is named, on lines the box shows whole.
TEST(KeysHelp, NamesEveryKeyOnLinesThatFitTheBox) {
  std::string text = KeysHelpText();
  std::replace(text.begin(), text.end(), '|', '\n');
  size_t lines = 0;
  for (size_t start = 0; start < text.size(); ++lines) {
    const size_t end = std::min(text.find('\n', start), text.size());
    EXPECT_LE(end - start, size_t{kMaxBoxText}) << text.substr(start, end - start);
    start = end + 1;
  }
  // Frame, blank line, the lines, blank line, the button, frame and shadow.
  EXPECT_LE(lines + 6, size_t{kScreenRows});
  const char* named[] = {
      "1-9 0 A-E",  "\nX ",     "\n] [ ",    "\nG ", "\n* ",       "\nU ",   "F1 ? H",
      "\nQ ",       "Ctrl-C",   "Enter",     "Esc",  "Alt+letter", "Tab",    "Shift+Tab",
      "Left Right", "Home End", "Backspace", "Del ", "Ins ",       "Alt+Up", "Mouse",
  };
  for (const char* key : named) EXPECT_NE(text.find(key), std::string::npos) << key;
}

}  // namespace
}  // namespace rod
