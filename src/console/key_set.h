// Waiting for one of a set of command keys.
#pragma once

#include <string>

#include "platform/machine.h"

namespace rod {

// Reads keys until one whose character, with a-z made capitals, occurs in `keys`, and returns
// that capital. F1 counts as "?", the help key, as it does in the terminal programs that have
// one. Other keys without a character of their own, mouse clicks and pasted text never match,
// so a lower-case letter in `keys` is never returned; a paste gets one beep. Ctrl-C ends the
// program, as every key read does.
char ReadKeyFromSet(Machine& machine, const std::string& keys);

}  // namespace rod
