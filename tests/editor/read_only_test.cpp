// The editor under --read-only, run whole: it shows, steps and searches under a shared lock,
// refuses every command that would write with a notice, and creates and deletes nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "database/configuration.h"
#include "platform/dos_errors.h"
#include "platform/program_exit.h"
#include "support/editor_run.h"
#include "support/exit_capture.h"
#include "support/linux_only.h"
#include "support/record_fixture.h"
#include "support/test_keys.h"

namespace rod {
namespace {

using testing::BusyPlayer;
using testing::EditorRun;
using testing::PathExists;
using testing::RecordTransfer;

std::vector<PlayerRecord> Three() {
  PlayerRecord odd = BusyPlayer("Cy Crane", "Cyclone");
  odd.LordPlayerNumber = 200;  // so that the reset would have something to set back
  odd.GoldFound = -5;
  return {BusyPlayer("Ann Abel", "Annie"), BusyPlayer("Bob Brown", "Bobcat"), odd};
}

// The reads of the start-up and of stepping to the third record.
const std::vector<RecordTransfer> kToThird = {{'R', 0}, {'R', 1}, {'R', 2}};

TEST(ReadOnly, EveryCommandThatWouldWriteSaysSoAndChangesNothing) {
  const struct {
    const char* keys;  // after stepping to the third record
    bool debug;
  } cases[] = {
      {"1", false}, {"2", false}, {"4", false}, {"5", false}, {"6", false}, {"7", false},
      {"8", false}, {"9", false}, {"0", false}, {"a", false}, {"B", false}, {"c", false},
      {"D", false}, {"e", false}, {"*", false}, {"3", true},  {"7", true},  {"*", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.keys) + (c.debug ? " /DEBUG" : ""));
    EditorRun run(Three());
    run.Keys("]]").Keys(c.keys);
    ASSERT_FALSE(run.Run(c.debug ? std::vector<std::string>{"-R", "/DEBUG"}
                                 : std::vector<std::string>{"--read-only"}));
    EXPECT_TRUE(run.Shows(" Read-Only "));
    EXPECT_TRUE(run.Shows("RODEDEDA was started with --read-only:"));
    EXPECT_TRUE(run.Shows("nothing can be changed."));
    EXPECT_TRUE(run.terminal.waits.empty()) << "no notice of 3 seconds, no reset begun";
    EXPECT_EQ(run.DatabaseBytes(), testing::RecordFileBytes(Three()));
    EXPECT_EQ(run.files.transfers, kToThird);

    // The notice closes, and the record screen beneath it is as it was.
    EditorRun closed(Three());
    closed.Keys("]]").Keys(c.keys).Keys({kEnterKey});
    ASSERT_FALSE(closed.Run(c.debug ? std::vector<std::string>{"-R", "/DEBUG"}
                                    : std::vector<std::string>{"--read-only"}));
    EXPECT_EQ(closed.terminal.last_shown, closed.seen[2]);
  }
}

TEST(ReadOnly, TheEditorShowsStepsAndSearchesUnderASharedLock) {
  EditorRun run(Three());
  // Another reader alongside, which an exclusive lock would have met.
  testing::ChildHoldingLock reader(run.DatabaseFile(), LockKind::kShared);
  run.Keys("[").Keys("X").Keys("bob").Keys({kEnterKey, kEnterKey}).Keys("3");
  ASSERT_FALSE(run.Run({"-R"}));
  EXPECT_EQ(run.Text(22, 4, 9), "Bob Brown");
  EXPECT_EQ(run.Text(23, 2, 35), "GLIMPLAY.DAT Record Number: 2 of 3 ");
  EXPECT_EQ(run.terminal.waits, std::vector<int>{3000}) << "key 3 still shows its notice";
  EXPECT_FALSE(run.Saw(" Read-Only "));
  ASSERT_FALSE(run.files.open_modes.empty());
  for (const uint8_t mode : run.files.open_modes) EXPECT_EQ(mode, kOpenReadShared);
  EXPECT_EQ(run.DatabaseBytes(), testing::RecordFileBytes(Three()));
}

TEST(ReadOnly, AWriterHoldingTheLockKeepsTheReaderOut) {
  EditorRun run(Three());
  testing::ChildHoldingLock game(run.DatabaseFile());
  ASSERT_TRUE(run.Run({"-R"}));
  EXPECT_EQ(run.exit.code, kDosAccessDenied);
  EXPECT_TRUE(run.exit.report.starts_with("Runtime error 005 at ReadCurrentRecord ("))
      << run.exit.report;
}

TEST(ReadOnly, NothingIsCreatedOrDeleted) {
  EditorRun kept(Three());
  testing::WriteFile(kept.dir / "GLIMPLAY.DAX", "x");
  kept.Keys("q").Keys({kEnterKey});
  ASSERT_TRUE(kept.Run({"-R"}));
  EXPECT_EQ(kept.exit.code, 0);
  EXPECT_TRUE(PathExists(kept.dir / "GLIMPLAY.DAX"));

  // Without RODEDEDA.CFG: no installation box, one line and 66.
  EditorRun unconfigured(Three());
  std::remove((unconfigured.dir / "RODEDEDA.CFG").c_str());
  testing::WriteFile(unconfigured.dir / "GLIMPLAY.DAX", "x");
  ASSERT_TRUE(unconfigured.Run({"-R"}));
  EXPECT_EQ(unconfigured.exit.code, kExitNoInput);
  EXPECT_EQ(unconfigured.exit.report, MissingConfigurationText());
  EXPECT_FALSE(unconfigured.exit.keep_screen);
  EXPECT_EQ(unconfigured.terminal.keys_read, 0);
  EXPECT_FALSE(PathExists(unconfigured.dir / "RODEDEDA.CFG"));
  EXPECT_TRUE(PathExists(unconfigured.dir / "GLIMPLAY.DAX"));
}

// A file of mode 0444, run by a user who may read it but not write it (nobody, when the tests
// run as root): the editor views it read-only, and refuses to start on it otherwise.
TEST(ReadOnly, AFileWithoutWritePermissionCanBeViewed) {
#ifdef _WIN32
  SKIP_ON_WINDOWS("file modes, and a forked child that becomes another user");
#else
  EditorRun run(Three());
  ASSERT_EQ(chmod(run.dir.path().c_str(), 0755), 0);
  ASSERT_EQ(chmod(run.DatabaseFile().c_str(), 0444), 0);
  const testing::CapturedExit viewed = testing::CaptureExitAsReader([&] {
    run.Keys("]X").Keys("cy").Keys({kEnterKey, kEnterKey});
    if (run.Run({"-R"})) throw ProgramExit{run.exit.code, run.exit.report, false};
    if (run.Text(22, 4, 8) != "Cy Crane") throw ProgramExit{91, run.Row(4), false};
    throw ProgramExit{0, "", false};
  });
  EXPECT_EQ(viewed.code, 0) << viewed.report;
  const testing::CapturedExit refused = testing::CaptureExitAsReader([&] {
    run.Run();
    throw ProgramExit{run.exit.code, run.exit.report, false};
  });
  EXPECT_EQ(refused.code, kDosAccessDenied);
  EXPECT_EQ(run.DatabaseBytes(), testing::RecordFileBytes(Three()));
#endif
}

}  // namespace
}  // namespace rod
