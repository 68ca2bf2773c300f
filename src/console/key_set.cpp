#include "console/key_set.h"

#include "platform/ascii_case.h"

namespace rod {

char ReadKeyFromSet(Machine& machine, const std::string& keys) {
  for (;;) {
    const Key key = ReadKey(machine);
    // Pasted text is never a command: the whole paste gets one beep.
    if (key.paste == Paste::kBegin) Beep(machine);
    if (key.paste != Paste::kNone || key.click || key.ch == 0) continue;
    const char ch = UpperCaseChar(static_cast<char>(key.ch));
    if (keys.find(ch) != std::string::npos) return ch;
  }
}

}  // namespace rod
