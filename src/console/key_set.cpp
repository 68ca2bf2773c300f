#include "console/key_set.h"

#include "platform/ascii_case.h"

namespace rod {
namespace {

// The character a key gives in a set; 0 for none.
char SetChar(const Key& key) {
  if (key.ch == 0) return key.scan == keys::kF1 ? '?' : 0;
  return UpperCaseChar(static_cast<char>(key.ch));
}

}  // namespace

char ReadKeyFromSet(Machine& machine, const std::string& keys) {
  for (;;) {
    const Key key = ReadKey(machine);
    // Pasted text is never a command: the whole paste gets one beep.
    if (key.paste == Paste::kBegin) Beep(machine);
    if (key.paste != Paste::kNone || key.click) continue;
    const char ch = SetChar(key);
    if (ch != 0 && keys.find(ch) != std::string::npos) return ch;
  }
}

}  // namespace rod
