#include "platform/scripted_terminal.h"

#include "platform/key_decoder.h"

namespace rod {

void ScriptedTerminal::Present(const Screen& screen) {
  last_shown = screen;
  ++presents;
}

Key ScriptedTerminal::ReadKey(const Screen& screen) {
  Present(screen);
  if (before_read) before_read();
  if (keys.empty()) throw ScriptEnded{};
  const Key key = keys.front();
  keys.pop_front();
  ++keys_read;
  return key;
}

void ScriptedTerminal::Wait(const Screen& screen, int milliseconds) {
  Present(screen);
  waits.push_back(milliseconds);
  waited_on.push_back(screen);
}

ScriptedTerminal& ScriptedTerminal::Push(Key key) {
  keys.push_back(key);
  return *this;
}

ScriptedTerminal& ScriptedTerminal::Type(const std::string& text) {
  for (char c : text) keys.push_back(CharKey(static_cast<uint8_t>(c)));
  return *this;
}

ScriptedTerminal& ScriptedTerminal::PasteText(std::string_view bytes) {
  KeyDecoder decoder;
  decoder.Feed(kPasteBegin);
  decoder.Feed(bytes);
  decoder.Feed(kPasteEnd);
  while (decoder.HasEvent()) keys.push_back(decoder.TakeEvent().key);
  return *this;
}

}  // namespace rod
