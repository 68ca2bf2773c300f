#include "console/key_set.h"

#include "console/text.h"

namespace rod {

char ReadKeyFromSet(Machine& machine, const std::string& keys) {
  for (;;) {
    const Key key = ReadKey(machine);
    if (key.click || key.ch == 0) continue;
    const char ch = UpperCase(std::string(1, static_cast<char>(key.ch)))[0];
    if (keys.find(ch) != std::string::npos) return ch;
  }
}

}  // namespace rod
