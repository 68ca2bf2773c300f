/*
 * Tests that RunProgram turns a body's return value, a run-time error or a typed Ctrl-C into a
 * ProgramExit, and that ScreenDump gives the screen's text.
 */
#include "platform/run_program.h"

#include <gtest/gtest.h>

#include "platform/program_exit.h"
#include "tools/headless_machine.h"

namespace rod {
namespace {

TEST(RunProgram, ReturnsTheCodeOrTheExit) {
  HeadlessMachine headless;
  Machine& machine = headless.machine;
  const ProgramExit normal = RunProgram(machine, [](Machine&) { return 0; });
  EXPECT_EQ(normal.code, 0);
  EXPECT_EQ(normal.report, "");

  const ProgramExit error =
      RunProgram(machine, [](Machine&) -> int { RunTimeError(5, "0001:0123"); });
  EXPECT_EQ(error.code, 5);
  // The code is zero-padded to three digits and the address is copied as given.
  EXPECT_EQ(error.report, "Runtime error 005 at 0001:0123.");
  EXPECT_FALSE(error.keep_screen);

  headless.terminal.Push(CharKey(keys::kCtrlC));
  const ProgramExit interrupted = RunProgram(machine, [](Machine& m) {
    ReadKey(m);
    return 0;
  });
  // A Ctrl-C read by ReadKey ends the run with code 255 and no report.
  EXPECT_EQ(interrupted.code, 255);
  EXPECT_EQ(interrupted.report, "");
}

TEST(ScreenDump, TextUpToTheLastFilledRowWithoutTrailingBlanks) {
  Screen screen;
  screen.Write("\xC9\xCD Hello\x1b  ");
  screen.MoveCursor(3, 3);
  screen.Write(std::string("x\0\xFF", 3));
  // Empty rows become empty lines. The NUL and 0xFF cells after x are trimmed like trailing
  // blanks, and the cursor's column 3 leaves two leading spaces.
  EXPECT_EQ(ScreenDump(screen, true), "╔═ Hello←\n\n  x\n");
  EXPECT_EQ(ScreenDump(screen, false), "+- Hello<\n\n  x\n");
  EXPECT_EQ(ScreenDump(Screen{}, true), "");
}

}  // namespace
}  // namespace rod
