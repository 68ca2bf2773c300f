// The changes of this run that U can take back, newest last: each a write-back that changed
// the file. The history keeps the last kDepth of them and forgets older ones; its memory,
// taken at the first change, never grows past that.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "database/player_record.h"

namespace rod {

// One write-back: the record at `index` went from `found` to `written`, in the fields in
// which the two differ.
struct UndoStep {
  uint64_t index = 0;
  RecordBytes found{};
  RecordBytes written{};
};

class UndoHistory {
 public:
  static constexpr size_t kDepth = 1000;

  // A full history forgets its oldest step.
  void Remember(const UndoStep& step);
  // The newest step, taken out of the history; nothing when it is empty.
  std::optional<UndoStep> TakeNewest();
  size_t size() const { return size_; }

 private:
  std::vector<UndoStep> ring_;  // grows to kDepth, then each step overwrites the oldest
  size_t oldest_ = 0;           // where the oldest step is in the ring
  size_t size_ = 0;
};

}  // namespace rod
