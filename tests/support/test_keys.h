// The keys the tests press most, as whole keys: kEnterKey is the key of the byte keys::kEnter.
#pragma once

#include "platform/key.h"

namespace rod {

inline constexpr Key kEnterKey = CharKey(keys::kEnter);
inline constexpr Key kEscKey = CharKey(keys::kEsc);
inline constexpr Key kTabKey = CharKey(keys::kTab);
inline constexpr Key kBackTabKey = ScanKey(keys::kShiftTab);
inline constexpr Key kBackspaceKey = CharKey(keys::kBackspace);
inline constexpr Key kLeftKey = ScanKey(keys::kLeft);
inline constexpr Key kHomeKey = ScanKey(keys::kHome);
inline constexpr Key kEndKey = ScanKey(keys::kEnd);
inline constexpr Key kDelKey = ScanKey(keys::kDel);
inline constexpr Key kInsKey = ScanKey(keys::kIns);
inline constexpr Key kAltUpKey = ScanKey(keys::kAltUp);
inline constexpr Key kAltDownKey = ScanKey(keys::kAltDown);
inline constexpr Key kF1Key = ScanKey(keys::kF1);

}  // namespace rod
