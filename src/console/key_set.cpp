#include "console/key_set.h"

#include "console/text.h"

namespace rod {

char ReadKeyFromSet(Machine& machine, const std::string& keys) {
  for (;;) {
    const Key key = ReadKey(machine);
    // Pasted text is never a command: the whole paste gets one beep.
    if (key.paste == Paste::kBegin) Beep(machine);
    if (key.paste != Paste::kNone || key.click || key.ch == 0) continue;
    const char ch = UpperCase(std::string(1, static_cast<char>(key.ch)))[0];
    if (keys.find(ch) != std::string::npos) return ch;
  }
}

}  // namespace rod
