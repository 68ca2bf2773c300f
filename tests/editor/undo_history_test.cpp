/*
 * Checks UndoHistory as a bounded stack of steps. TakeNewest hands steps back newest first and
 * then an empty optional, and Remember past kDepth, a thousand here, forgets the oldest.
 */
#include "editor/undo_history.h"

#include <gtest/gtest.h>

namespace rod {
namespace {

// Steps carry only an index here, which is enough to tell their order.
UndoStep Step(uint64_t index) { return UndoStep{index, {}, {}}; }

std::vector<uint64_t> TakeAll(UndoHistory& history) {
  std::vector<uint64_t> taken;
  while (const std::optional<UndoStep> step = history.TakeNewest()) taken.push_back(step->index);
  return taken;
}

TEST(UndoHistory, GivesTheNewestFirstAndThenNothing) {
  UndoHistory history;
  EXPECT_FALSE(history.TakeNewest());
  history.Remember(Step(1));
  history.Remember(Step(2));
  EXPECT_EQ(history.TakeNewest()->index, 2u);
  history.Remember(Step(3));
  EXPECT_EQ(TakeAll(history), (std::vector<uint64_t>{3, 1}));
  EXPECT_FALSE(history.TakeNewest());
}

// Past its depth the history forgets the oldest steps, however often it goes round, and
// steps taken out make room for new ones.
TEST(UndoHistory, KeepsTheLastThousandSteps) {
  // Counts just under, at, over and far over the depth. The kept steps are the newest, from count
  // down to count - kept + 1.
  for (const uint64_t count : {999u, 1000u, 1001u, 2500u}) {
    SCOPED_TRACE(count);
    UndoHistory history;
    for (uint64_t i = 1; i <= count; ++i) history.Remember(Step(i));
    EXPECT_EQ(history.size(), std::min<uint64_t>(count, UndoHistory::kDepth));
    const std::vector<uint64_t> taken = TakeAll(history);
    ASSERT_EQ(taken.size(), std::min<uint64_t>(count, UndoHistory::kDepth));
    EXPECT_EQ(taken.front(), count);
    EXPECT_EQ(taken.back(), count - taken.size() + 1);
  }
  // 1500 steps keep 501 to 1500. Taking ten leaves 501 to 1490, and twenty more push out 501 to
  // 510, leaving 2001 to 2020 on top of 1490 down to 511.
  UndoHistory history;
  for (uint64_t i = 1; i <= 1500; ++i) history.Remember(Step(i));
  for (int i = 0; i < 10; ++i) history.TakeNewest();
  for (uint64_t i = 2001; i <= 2020; ++i) history.Remember(Step(i));
  const std::vector<uint64_t> taken = TakeAll(history);
  ASSERT_EQ(taken.size(), 1000u);
  EXPECT_EQ(taken[0], 2020u);
  EXPECT_EQ(taken[19], 2001u);
  EXPECT_EQ(taken[20], 1490u);
  EXPECT_EQ(taken.back(), 511u);
}

}  // namespace
}  // namespace rod
