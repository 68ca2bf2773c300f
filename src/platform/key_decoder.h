// Turns the bytes a terminal sends (UTF-8 text, escape sequences of every common terminal,
// xterm mouse reports) into the program's keys. Pure: the caller feeds bytes and tells it
// how long nothing arrived, which is how a lone Esc is told apart from Alt+letter.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "platform/key.h"

namespace rod {

struct DecodedEvent {
  bool beep = false;  // typed text without a CP437 form: no key, only the error beep
  Key key;
  friend bool operator==(const DecodedEvent&, const DecodedEvent&) = default;
};

class KeyDecoder {
 public:
  // How long an Esc waits for the rest of its sequence.
  static constexpr int kEscTimeoutMs = 25;

  void Feed(std::string_view bytes);
  // Nothing arrived for this long: a sequence still unfinished after kEscTimeoutMs is
  // complete as it stands.
  void Elapse(int milliseconds);
  // Bytes are held back waiting for the rest of a sequence.
  bool Waiting() const { return !pending_.empty(); }
  bool HasEvent() const { return !ready_.empty(); }
  DecodedEvent TakeEvent();

 private:
  void Decode(bool final);

  std::string pending_;
  std::deque<DecodedEvent> ready_;
  int idle_ms_ = 0;
};

}  // namespace rod
