#include "console/key_set.h"

#include <gtest/gtest.h>

#include "platform/program_exit.h"
#include "tools/headless_machine.h"

namespace rod {
namespace {

constexpr char kCommandKeys[] = "1234567890ABCDEQX][*";

TEST(ReadKeyFromSet, SkipsKeysOutsideTheSetAndReturnsTheCapital) {
  HeadlessMachine k;
  // F7-F10 and PgDn have scan codes equal to "A"-"D" and "Q"; keys without a character of
  // their own and clicks must still never match.
  k.terminal.Type("Zz\x1b")
      .Push(ScanKey(keys::kF1 + 6))
      .Push(ScanKey(keys::kF10))
      .Push(ScanKey(keys::kPgDn))
      .Push(ClickKey(1, 1))
      .Push(CharKey('a'))
      .Type("]q");
  EXPECT_EQ(ReadKeyFromSet(k.machine, kCommandKeys), 'A');
  EXPECT_EQ(k.terminal.keys_read, 8);
  EXPECT_EQ(ReadKeyFromSet(k.machine, kCommandKeys), ']');
  EXPECT_EQ(ReadKeyFromSet(k.machine, kCommandKeys), 'Q');
  EXPECT_GE(k.terminal.presents, 3);
}

// F1 has the scan code of ";", and stands for "?" only.
TEST(ReadKeyFromSet, FOneCountsAsTheQuestionMark) {
  HeadlessMachine k;
  k.terminal.Push(ScanKey(keys::kF1)).Push(ScanKey(keys::kF1)).Type(";");
  EXPECT_EQ(ReadKeyFromSet(k.machine, "?"), '?');
  EXPECT_THROW(ReadKeyFromSet(k.machine, "Q"), ScriptEnded);
  EXPECT_EQ(k.terminal.keys_read, 3);

  HeadlessMachine semicolon;
  semicolon.terminal.Push(ScanKey(keys::kF1)).Type(";");
  EXPECT_EQ(ReadKeyFromSet(semicolon.machine, ";"), ';');
  EXPECT_EQ(semicolon.terminal.keys_read, 2);
}

TEST(ReadKeyFromSet, ALowerCaseLetterInTheSetNeverMatches) {
  HeadlessMachine k;
  k.terminal.Type("qQ");
  EXPECT_THROW(ReadKeyFromSet(k.machine, "q"), ScriptEnded);
  EXPECT_EQ(k.terminal.keys_read, 2);
}

TEST(ReadKeyFromSet, CtrlCEndsTheProgramWith255) {
  HeadlessMachine k;
  k.terminal.Type("z\x03Q");
  try {
    ReadKeyFromSet(k.machine, kCommandKeys);
    FAIL() << "no exit";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, 255);
  }
}

}  // namespace
}  // namespace rod
