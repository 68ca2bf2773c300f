// Test rig for the boxes: a machine with a scripted terminal over a busy backdrop, so that a
// test can compare the screen after a box closes with the screen before it opened.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/screen_text.h"
#include "support/test_keys.h"
#include "tools/headless_machine.h"

namespace rod {

struct BoxRig : HeadlessMachine {
  BoxRig() {
    for (int row = 1; row <= kScreenRows; ++row)
      for (int col = 1; col <= kScreenCols; ++col)
        machine.screen.Put(col, row,
                           Cell{static_cast<uint8_t>('a' + (col + row) % 26),
                                static_cast<uint8_t>(col * 7 + row * 3)});
    machine.screen.SetAttr(0x4E);
    machine.screen.MoveCursor(17, 23);
    before = machine.screen;
  }
  BoxRig& Keys(const std::vector<Key>& script) {
    for (const Key& key : script) terminal.Push(key);
    return *this;
  }
  // The screen the operator saw when the script ran out with the box still open.
  Screen ShownWhenKeysRunOut(const std::function<void(Machine&)>& open) {
    try {
      open(machine);
    } catch (const ScriptEnded&) {
      return terminal.last_shown;
    }
    ADD_FAILURE() << "the box closed before its keys ran out";
    return terminal.last_shown;
  }

  Screen before;
};

// Where a text first appears on the screen, as a click on its first character.
inline Key ClickOnText(const Screen& screen, const std::string& text) {
  for (int row = 1; row <= kScreenRows; ++row) {
    const size_t at = screen.RowText(row).find(text);
    if (at != std::string::npos) return ClickKey(static_cast<int>(at) + 1, row);
  }
  ADD_FAILURE() << "not on the screen: " << text;
  return ClickKey(0, 0);
}

using testing::ScreenText;

// A key script from keys, typed texts and runs of keys, in order.
inline void AppendKeys(std::vector<Key>& script, const Key& key) { script.push_back(key); }
inline void AppendKeys(std::vector<Key>& script, const std::string& typed) {
  for (char c : typed) script.push_back(CharKey(static_cast<uint8_t>(c)));
}
inline void AppendKeys(std::vector<Key>& script, const char* typed) {
  AppendKeys(script, std::string(typed));
}
inline void AppendKeys(std::vector<Key>& script, const std::vector<Key>& keys) {
  script.insert(script.end(), keys.begin(), keys.end());
}
// The keys of a bracketed paste of these bytes (UTF-8), as the real terminal decodes them.
inline std::vector<Key> Pasted(std::string_view bytes) {
  ScriptedTerminal decoded;
  decoded.PasteText(bytes);
  return {decoded.keys.begin(), decoded.keys.end()};
}
template <typename... Parts>
std::vector<Key> Script(const Parts&... parts) {
  std::vector<Key> script;
  (AppendKeys(script, parts), ...);
  return script;
}

}  // namespace rod
