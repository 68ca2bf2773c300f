// The longest text of the program: a DOS string keeps its length in one byte.
#pragma once

#include <cstddef>

namespace rod {

constexpr size_t kMaxText = 255;

}  // namespace rod
