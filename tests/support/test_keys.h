// The keys the tests press most, as whole keys, under the names of the keys themselves.
#pragma once

#include "platform/key.h"

namespace rod {

inline constexpr Key kEnter = CharKey(keys::kEnter);
inline constexpr Key kEsc = CharKey(keys::kEsc);
inline constexpr Key kTab = CharKey(keys::kTab);
inline constexpr Key kBackTab = ScanKey(keys::kShiftTab);
inline constexpr Key kBackspace = CharKey(keys::kBackspace);
inline constexpr Key kLeft = ScanKey(keys::kLeft);
inline constexpr Key kHome = ScanKey(keys::kHome);
inline constexpr Key kEnd = ScanKey(keys::kEnd);
inline constexpr Key kDel = ScanKey(keys::kDel);
inline constexpr Key kIns = ScanKey(keys::kIns);
inline constexpr Key kAltUp = ScanKey(keys::kAltUp);
inline constexpr Key kAltDown = ScanKey(keys::kAltDown);
inline constexpr Key kF1 = ScanKey(keys::kF1);

}  // namespace rod
