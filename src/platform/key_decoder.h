// Turns the bytes a terminal sends (UTF-8 text, escape sequences of every common terminal,
// xterm mouse reports, bracketed pastes) into the program's keys. Pure: the caller feeds bytes
// and tells it how long nothing arrived, which is how a lone Esc is told apart from Alt+letter.
// Every byte of an escape sequence is consumed with it, whatever its length and however it is
// split between feeds; memory stays bounded, as the rest of an over-long sequence is dropped
// as it arrives.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "platform/key.h"

namespace rod {

// The marks a terminal puts around pasted text once the program has asked for them.
constexpr std::string_view kPasteBegin = "\x1b[200~";
constexpr std::string_view kPasteEnd = "\x1b[201~";

struct DecodedEvent {
  bool beep = false;  // typed text without a CP437 form: no key, only the error beep
  Key key;
  friend bool operator==(const DecodedEvent&, const DecodedEvent&) = default;
};

// The rest of a sequence too long to hold, dropped byte by byte as it arrives.
struct SequenceSkip {
  enum Kind { kNone, kControl, kString } kind = kNone;  // CSI or SS3; OSC, DCS, APC, PM or SOS
  bool after_esc = false;  // a string's last byte was Esc, which may begin its terminator
};

class KeyDecoder {
 public:
  // How long an Esc waits for the rest of its sequence.
  static constexpr int kEscTimeoutMs = 25;

  void Feed(std::string_view bytes);
  // Nothing arrived for this long: a sequence still unfinished after kEscTimeoutMs is
  // over as it stands. A paste is not: it lasts until its end mark.
  void Elapse(int milliseconds);
  // An unfinished sequence is waiting for its rest or for the quiet time that ends it.
  bool Waiting() const {
    return !paste_ && (!pending_.empty() || skip_.kind != SequenceSkip::kNone);
  }
  // Bytes held back for the rest of a sequence: never more than a short sequence and one feed.
  size_t Held() const { return pending_.size(); }
  bool HasEvent() const { return !ready_.empty(); }
  // A Ctrl-C typed (never one pasted) is among the events not yet taken.
  bool HasInterrupt() const;
  DecodedEvent TakeEvent();

 private:
  void Decode(bool final);

  std::string pending_;
  std::deque<DecodedEvent> ready_;
  int idle_ms_ = 0;
  bool paste_ = false;  // between the begin and the end mark of a paste
  SequenceSkip skip_;
};

}  // namespace rod
