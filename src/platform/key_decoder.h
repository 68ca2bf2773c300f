// Turns the bytes a terminal sends (UTF-8 text, escape sequences of every common terminal,
// xterm mouse reports, bracketed pastes) into the program's keys. Pure: the caller feeds bytes
// and tells it how long nothing arrived, which is how a lone Esc is told apart from Alt+letter.
// Every byte of an escape sequence is consumed with it, whatever its length and however it is
// split between feeds; memory stays bounded, as the rest of an over-long sequence is dropped
// as it arrives. Keys not yet taken are bounded too (see kMaxQueued), so input that arrives
// while the program is busy costs a fixed amount of memory.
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
  // How long a paste waits for more of itself: a terminal that lost the end mark must not
  // leave every later key, Ctrl-C included, pasted text.
  static constexpr int kPasteTimeoutMs = 1000;
  // Keys waiting to be taken, at most. Beyond it, input is dropped as the PC's keyboard
  // buffer dropped it, except what must not be lost: a typed Ctrl-C, and the end of a paste
  // whose start was kept.
  static constexpr size_t kMaxQueued = 16384;

  void Feed(std::string_view bytes);
  // Nothing arrived for this long: a sequence still unfinished after kEscTimeoutMs is
  // over as it stands, and a paste after kPasteTimeoutMs.
  void Elapse(int milliseconds);
  // An unfinished sequence or a paste is waiting for its rest or for the quiet time that
  // ends it.
  bool Waiting() const {
    return paste_ || !pending_.empty() || skip_.kind != SequenceSkip::kNone;
  }
  // How much longer the quiet time may last before Elapse ends what is waiting; -1 when
  // nothing waits.
  int QuietTimeLeft() const;
  // Bytes held back for the rest of a sequence: never more than a short sequence and one feed.
  size_t Held() const { return pending_.size(); }
  bool HasEvent() const { return !ready_.empty(); }
  // A Ctrl-C typed (never one pasted) is among the events not yet taken. Counted as the
  // events come and go, so asking costs the same however much input waits.
  bool HasInterrupt() const { return interrupts_ > 0; }
  DecodedEvent TakeEvent();

 private:
  void Decode(bool final);
  void Queue(const DecodedEvent& event);

  std::string pending_;
  std::deque<DecodedEvent> ready_;
  int interrupts_ = 0;
  int idle_ms_ = 0;
  bool paste_ = false;          // between the begin and the end mark of a paste
  bool paste_dropped_ = false;  // that paste's start was dropped: so are its text and end
  SequenceSkip skip_;
};

}  // namespace rod
