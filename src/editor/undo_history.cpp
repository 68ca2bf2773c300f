#include "editor/undo_history.h"

namespace rod {

void UndoHistory::Remember(const UndoStep& step) {
  if (ring_.empty()) ring_.reserve(kDepth);
  if (size_ == kDepth) {
    oldest_ = (oldest_ + 1) % kDepth;
    --size_;
  }
  // Until the ring is full the oldest step stays at 0, so the free place is at its end.
  const size_t at = (oldest_ + size_) % kDepth;
  if (at == ring_.size()) {
    ring_.push_back(step);
  } else {
    ring_[at] = step;
  }
  ++size_;
}

std::optional<UndoStep> UndoHistory::TakeNewest() {
  if (size_ == 0) return std::nullopt;
  --size_;
  return ring_[(oldest_ + size_) % kDepth];
}

}  // namespace rod
