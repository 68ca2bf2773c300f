/*
 * Plays keys from a queue to the program and records what it shows, waits for and beeps, so tests
 * can check a run without a terminal.
 */
#include "platform/scripted_terminal.h"

#include "platform/key_decoder.h"

namespace rod {

void ScriptedTerminal::Present(const Screen& screen) {
  last_shown = screen;
  ++presents;
}

Key ScriptedTerminal::ReadKey(const Screen& screen) {
  Present(screen);
  // Runs before the empty check, so the hook may add the very keys this read returns.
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
  // No decoding here: an escape byte stays a key of its own.
  for (char c : text) keys.push_back(CharKey(static_cast<uint8_t>(c)));
  return *this;
}

ScriptedTerminal& ScriptedTerminal::PasteText(std::string_view bytes) {
  KeyDecoder decoder;
  const auto feed = [&](std::string_view part) {
    // Events are drained after each piece, so the decoder's state carries over between pieces as
    // it does between reads.
    decoder.Feed(part);
    while (decoder.HasEvent()) keys.push_back(decoder.TakeEvent().key);
  };
  // In reads of a terminal's size, each taken before the next, as the editor takes them.
  constexpr size_t kRead = 4096;
  feed(kPasteBegin);
  for (size_t at = 0; at < bytes.size(); at += kRead) feed(bytes.substr(at, kRead));
  feed(kPasteEnd);
  return *this;
}

}  // namespace rod
