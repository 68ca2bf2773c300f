// The Windows console's input records as the program's keys, the same values the Linux
// terminal gives: key presses (virtual-key code, UTF-16 character, modifier state), left
// clicks and window-size changes. Pure, so that records are tested without a console.
//
// A paste: the classic console has no paste marks and delivers pasted text as key presses.
// Key presses that arrive together, more than one character found waiting at once when the
// program was idle and looked at once, are faster than anyone types: they are taken as a
// paste, with the rules of the bracketed paste (the characters go to a field as text, control
// keys in it are dropped, nothing runs as a command). Characters found waiting right after a
// paste continue it, as a console may hand a long paste over in parts; others found waiting
// while the program was busy are typed ahead, and fed as typed.
#pragma once

#include <windows.h>

#include <cstddef>
#include <deque>

#include "platform/key.h"

namespace rod {

struct ConsoleEvent {
  enum Kind {
    kKey,   // key
    kBeep,  // a typed character without a CP437 form: no key, only the error beep
  } kind = kKey;
  Key key;
  friend bool operator==(const ConsoleEvent&, const ConsoleEvent&) = default;
};

class ConsoleInput {
 public:
  // Records read together. `at_once`: they were all waiting when the program, idle until
  // then, looked, so that two characters among them can only be a paste; otherwise they were
  // found waiting when the program looked between two tasks.
  void Feed(const INPUT_RECORD* records, size_t count, bool at_once);
  bool HasEvent() const { return !ready_.empty(); }
  // A Ctrl-C typed (never one pasted) is among the events not yet taken.
  bool HasInterrupt() const;
  ConsoleEvent TakeEvent();
  // True once after records that told of a change of the window's size.
  bool TakeResize();

 private:
  void Press(const KEY_EVENT_RECORD& key, bool pasted);
  void Mouse(const MOUSE_EVENT_RECORD& mouse);
  void Character(char32_t code, bool pasted);

  std::deque<ConsoleEvent> ready_;
  wchar_t high_surrogate_ = 0;
  bool left_down_ = false;
  bool resized_ = false;
  bool pasting_ = false;  // the last records that held characters were a paste
};

}  // namespace rod
