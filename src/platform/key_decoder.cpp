#include "platform/key_decoder.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/cp437.h"
#include "platform/screen.h"

namespace rod {
namespace {

constexpr uint8_t kEscByte = 0x1B;
constexpr uint8_t kBel = 0x07;
// Longer than any sequence a terminal sends for a key: a longer one means nothing, and its
// rest is dropped as it comes rather than held.
constexpr size_t kMaxSequence = 64;

// What one step of decoding made of the front of the bytes. used == 0: more bytes needed.
struct Step {
  size_t used = 0;
  std::optional<DecodedEvent> event;
};

Step KeyStep(size_t used, Key key) { return Step{used, DecodedEvent{false, key}}; }
Step Swallow(size_t used) { return Step{used, std::nullopt}; }
Step Unfinished() { return Step{}; }
// A sequence cut short: still waiting, or, once the wait is over, nothing at all.
Step CutShort(std::string_view b, bool final) { return final ? Swallow(b.size()) : Unfinished(); }

std::optional<Key> AsciiKey(uint8_t c) {
  switch (c) {
    case 0: return std::nullopt;
    case 10:
    case 13: return CharKey(keys::kEnter);
    case 8:
    case 127: return CharKey(keys::kBackspace);
    default: return CharKey(c);
  }
}

Step DecodeAscii(uint8_t c) {
  const std::optional<Key> key = AsciiKey(c);
  return key ? KeyStep(1, *key) : Swallow(1);
}

Step DecodeUtf8(std::string_view b, bool final) {
  const auto lead = static_cast<uint8_t>(b[0]);
  size_t length = 0;
  char32_t code = 0;
  char32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07, least = 0x10000;
  } else {
    return Step{1, DecodedEvent{true, {}}};
  }
  for (size_t i = 1; i < length; ++i) {
    if (i >= b.size()) return final ? Step{i, DecodedEvent{true, {}}} : Unfinished();
    const auto next = static_cast<uint8_t>(b[i]);
    if ((next & 0xC0) != 0x80) return Step{i, DecodedEvent{true, {}}};
    code = (code << 6) | (next & 0x3F);
  }
  if (code < least) return Step{length, DecodedEvent{true, {}}};
  const std::optional<uint8_t> byte = UnicodeToCp437(code);
  if (!byte) return Step{length, DecodedEvent{true, {}}};
  return KeyStep(length, CharKey(*byte));
}

std::vector<int> Numbers(std::string_view params) {
  std::vector<int> numbers{0};
  for (char c : params) {
    if (c == ';') {
      numbers.push_back(0);
    } else if (c >= '0' && c <= '9' && numbers.back() < 100000) {
      numbers.back() = numbers.back() * 10 + (c - '0');
    }
  }
  return numbers;
}

std::optional<Key> Click(int button, int col, int row) {
  // Only a left press without motion or wheel bits counts; modifier bits do not matter.
  if ((button & 0xE3) != 0) return std::nullopt;
  if (col < 1 || col > kScreenCols || row < 1 || row > kScreenRows) return std::nullopt;
  return ClickKey(col, row);
}

std::optional<Key> TildeKey(int number) {
  switch (number) {
    case 1:
    case 7: return ScanKey(keys::kHome);
    case 2: return ScanKey(keys::kIns);
    case 3: return ScanKey(keys::kDel);
    case 4:
    case 8: return ScanKey(keys::kEnd);
    case 5: return ScanKey(keys::kPgUp);
    case 6: return ScanKey(keys::kPgDn);
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: return ScanKey(static_cast<uint8_t>(keys::kF1 + number - 11));
    case 17:
    case 18:
    case 19:
    case 20:
    case 21: return ScanKey(static_cast<uint8_t>(keys::kF1 + 5 + number - 17));
    case 23: return ScanKey(keys::kF11);
    case 24: return ScanKey(keys::kF12);
    default: return std::nullopt;
  }
}

// The final letter of a cursor or function key, shared by CSI and SS3 forms.
// alt: the key came with the Alt modifier.
std::optional<Key> LetterKey(char final, bool alt) {
  switch (final) {
    case 'A':
    case 'a': return ScanKey(alt ? keys::kAltUp : keys::kUp);
    case 'B':
    case 'b': return ScanKey(alt ? keys::kAltDown : keys::kDown);
    case 'C':
    case 'c': return ScanKey(keys::kRight);
    case 'D':
    case 'd': return ScanKey(keys::kLeft);
    case 'H': return ScanKey(keys::kHome);
    case 'F': return ScanKey(keys::kEnd);
    case 'P':
    case 'Q':
    case 'R':
    case 'S': return ScanKey(static_cast<uint8_t>(keys::kF1 + final - 'P'));
    default: return std::nullopt;
  }
}

// xterm's modifier parameter is 1 + a bit mask in which 2 is Alt.
bool HasAlt(const std::vector<int>& numbers) {
  return numbers.size() > 1 && numbers[1] > 1 && ((numbers[1] - 1) & 2) != 0;
}

std::optional<Key> CsiKey(std::string_view params, char final) {
  if (params == "200" && final == '~') return PasteKey(Paste::kBegin);
  if (!params.empty() && params[0] == '<') {
    const std::vector<int> n = Numbers(params.substr(1));
    if (final != 'M' || n.size() != 3) return std::nullopt;
    return Click(n[0], n[1], n[2]);
  }
  // Answers to terminal queries carry a private marker; none of them is a key.
  if (!params.empty() && (params[0] == '?' || params[0] == '>' || params[0] == '=')) {
    return std::nullopt;
  }
  // rxvt's Shift+arrows, ESC [ a to d, take no parameters.
  if (final >= 'a' && final <= 'd' && !params.empty()) return std::nullopt;
  const std::vector<int> n = Numbers(params);
  switch (final) {
    case '~':
    case '^':
    case '$': return TildeKey(n[0]);
    case 'Z': return ScanKey(keys::kShiftTab);
    default: return LetterKey(final, HasAlt(n));
  }
}

std::optional<Key> Ss3Key(std::string_view params, char final) {
  if (final == 'M') return CharKey(keys::kEnter);
  // The keypad in application mode.
  static constexpr std::string_view kPadFinals = "jklmnopqrstuvwxyX";
  static constexpr std::string_view kPadChars = "*+,-./0123456789=";
  const size_t pad = kPadFinals.find(final);
  if (pad != std::string_view::npos) return CharKey(static_cast<uint8_t>(kPadChars[pad]));
  return LetterKey(final, HasAlt(Numbers(params)));
}

bool IsParam(uint8_t c) { return c >= 0x30 && c <= 0x3F; }
bool IsIntermediate(uint8_t c) { return c >= 0x20 && c <= 0x2F; }
bool IsFinal(uint8_t c) { return c >= 0x40 && c <= 0x7E; }

// ESC [ or ESC O (start = 2) followed by parameters and one final byte.
Step DecodeSequence(std::string_view b, bool final, bool ss3) {
  size_t j = 2;
  while (j < b.size() && IsParam(static_cast<uint8_t>(b[j]))) ++j;
  while (j < b.size() && IsIntermediate(static_cast<uint8_t>(b[j]))) ++j;
  if (j >= b.size()) return CutShort(b, final);
  const auto last = static_cast<uint8_t>(b[j]);
  // A broken sequence: drop what came before the odd byte and decode that byte afresh.
  if (!IsFinal(last)) return Swallow(j);
  if (j >= kMaxSequence) return Swallow(j + 1);
  const std::string_view params = b.substr(2, j - 2);
  const std::optional<Key> key =
      ss3 ? Ss3Key(params, static_cast<char>(last)) : CsiKey(params, static_cast<char>(last));
  return key ? KeyStep(j + 1, *key) : Swallow(j + 1);
}

Step DecodeCsi(std::string_view b, bool final) {
  if (b.size() < 3) return CutShort(b, final);
  if (b[2] == 'M') {  // X10 mouse report: three bytes, each offset by 32
    if (b.size() < 6) return CutShort(b, final);
    const std::optional<Key> key =
        Click(static_cast<uint8_t>(b[3]) - 32, static_cast<uint8_t>(b[4]) - 32,
              static_cast<uint8_t>(b[5]) - 32);
    return key ? KeyStep(6, *key) : Swallow(6);
  }
  if (b[2] == '[') {  // the Linux console's F1-F5
    if (b.size() < 4) return CutShort(b, final);
    if (b[3] >= 'A' && b[3] <= 'E')
      return KeyStep(4, ScanKey(static_cast<uint8_t>(keys::kF1 + b[3] - 'A')));
    return Swallow(4);
  }
  return DecodeSequence(b, final, false);
}

// OSC, DCS, APC, PM and SOS strings run to BEL or ESC backslash; none of them is a key.
Step DecodeString(std::string_view b, bool final) {
  for (size_t j = 2; j < b.size(); ++j) {
    if (b[j] == '\a') return Swallow(j + 1);
    if (b[j] == '\x1b' && j + 1 < b.size() && b[j + 1] == '\\') return Swallow(j + 2);
  }
  return CutShort(b, final);
}

bool StartsString(char introducer) {
  return std::string_view("]P_^X").find(introducer) != std::string_view::npos;
}

Step DecodeStep(std::string_view b, bool final);

Step DecodeEscape(std::string_view b, bool final) {
  if (b.size() < 2) return final ? KeyStep(1, CharKey(keys::kEsc)) : Unfinished();
  const auto next = static_cast<uint8_t>(b[1]);
  const bool letter = (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z');
  // Alt+Shift+O, P or X start a sequence too; alone after the wait they are the Alt key.
  if (letter && final && b.size() == 2) return KeyStep(2, AltKey(static_cast<char>(next)));
  if (next == '[') return DecodeCsi(b, final);
  if (next == 'O') return DecodeSequence(b, final, true);
  if (StartsString(static_cast<char>(next))) return DecodeString(b, final);
  if (next == kEscByte) {
    // ESC ESC [ A: some terminals mark Alt by an Esc before the key's own sequence.
    if (b.size() < 3) return final ? KeyStep(1, CharKey(keys::kEsc)) : Unfinished();
    if (b[2] != '[' && b[2] != 'O') return KeyStep(1, CharKey(keys::kEsc));
    Step inner = DecodeStep(b.substr(1), final);
    if (inner.used == 0) return inner;
    ++inner.used;
    if (inner.event && !inner.event->beep) {
      Key& key = inner.event->key;
      if (key == ScanKey(keys::kUp)) key = ScanKey(keys::kAltUp);
      if (key == ScanKey(keys::kDown)) key = ScanKey(keys::kAltDown);
    }
    return inner;
  }
  if (letter) return KeyStep(2, AltKey(static_cast<char>(next)));
  // Alt with a key that has no Alt code of its own; a non-ASCII key is still typed.
  return Swallow(next < 0x80 ? 2 : 1);
}

Step DecodeStep(std::string_view b, bool final) {
  const auto first = static_cast<uint8_t>(b[0]);
  if (first == kEscByte) return DecodeEscape(b, final);
  if (first < 0x80) return DecodeAscii(first);
  return DecodeUtf8(b, final);
}

// Inside a paste only the end mark counts; every other control byte, Esc included, is
// dropped, so that pasted text can never press a key. Nothing here waits for quiet time:
// the rest of the paste may come much later.
Step DecodePasted(std::string_view b) {
  const auto first = static_cast<uint8_t>(b[0]);
  if (first == kEscByte) {
    const size_t seen = std::min(b.size(), kPasteEnd.size());
    if (b.substr(0, seen) != kPasteEnd.substr(0, seen)) return Swallow(1);
    if (seen < kPasteEnd.size()) return Unfinished();
    return KeyStep(kPasteEnd.size(), PasteKey(Paste::kEnd));
  }
  if (first < 0x20 || first == 0x7F) return Swallow(1);
  if (first < 0x80) return KeyStep(1, PasteKey(Paste::kChar, first));
  const Step text = DecodeUtf8(b, false);
  if (!text.event) return text;
  const Key key =
      text.event->beep ? PasteKey(Paste::kNoCp437) : PasteKey(Paste::kChar, text.event->key.ch);
  return KeyStep(text.used, key);
}

// Called with the front of a sequence that has grown too long, all of it part of the sequence.
SequenceSkip StartSkip(std::string_view b) {
  // ESC ESC [ ...: an Alt prefix before the sequence itself.
  if (b.size() > 2 && static_cast<uint8_t>(b[1]) == kEscByte) b.remove_prefix(1);
  if (!StartsString(b[1])) return SequenceSkip{SequenceSkip::kControl, false};
  return SequenceSkip{SequenceSkip::kString, static_cast<uint8_t>(b.back()) == kEscByte};
}

// Whether the byte is part of the skipped sequence; the skip ends with its last byte, or
// before a byte that cannot stand in it, which is then decoded afresh.
bool SkipByte(SequenceSkip& skip, uint8_t byte) {
  if (skip.kind == SequenceSkip::kControl) {
    if (IsParam(byte) || IsIntermediate(byte)) return true;
    skip.kind = SequenceSkip::kNone;
    return IsFinal(byte);
  }
  if (byte == kBel || (skip.after_esc && byte == '\\')) skip.kind = SequenceSkip::kNone;
  skip.after_esc = byte == kEscByte;
  return true;
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes) {
  pending_ += bytes;
  idle_ms_ = 0;
  Decode(false);
}

void KeyDecoder::Elapse(int milliseconds) {
  if (!Waiting()) return;
  idle_ms_ += milliseconds;
  if (paste_) {
    if (idle_ms_ < kPasteTimeoutMs) return;
    // What is held is the start of an end mark that never came: pasted bytes, dropped.
    pending_.clear();
    Queue(DecodedEvent{false, PasteKey(Paste::kEnd)});
    paste_ = false;
    return;
  }
  if (idle_ms_ < kEscTimeoutMs) return;
  skip_ = SequenceSkip{};
  Decode(true);
}

int KeyDecoder::QuietTimeLeft() const {
  if (!Waiting()) return -1;
  return std::max(0, (paste_ ? kPasteTimeoutMs : kEscTimeoutMs) - idle_ms_);
}

DecodedEvent KeyDecoder::TakeEvent() {
  const DecodedEvent event = ready_.front();
  ready_.pop_front();
  if (event.key == CharKey(keys::kCtrlC)) --interrupts_;
  return event;
}

void KeyDecoder::Queue(const DecodedEvent& event) {
  const bool interrupt = event.key == CharKey(keys::kCtrlC);
  const Paste part = event.key.paste;
  bool keep = ready_.size() < kMaxQueued;
  if (part == Paste::kBegin) {
    paste_dropped_ = !keep;
  } else if (part != Paste::kNone) {
    keep = !paste_dropped_ && (keep || part == Paste::kEnd);
    if (part == Paste::kEnd) paste_dropped_ = false;
  } else if (interrupt) {
    // One is enough: it ends the program.
    keep = keep || interrupts_ == 0;
  }
  if (!keep) return;
  if (interrupt) ++interrupts_;
  ready_.push_back(event);
}

void KeyDecoder::Decode(bool final) {
  size_t at = 0;
  while (at < pending_.size()) {
    // Most of a paste is printable ASCII: one key a byte, without the general step.
    const auto first = static_cast<uint8_t>(pending_[at]);
    if (paste_ && first >= 0x20 && first < 0x7F) {
      Queue(DecodedEvent{false, PasteKey(Paste::kChar, first)});
      ++at;
      continue;
    }
    const std::string_view rest = std::string_view(pending_).substr(at);
    if (skip_.kind != SequenceSkip::kNone) {
      if (SkipByte(skip_, static_cast<uint8_t>(rest[0]))) ++at;
      continue;
    }
    const Step step = paste_ ? DecodePasted(rest) : DecodeStep(rest, final);
    if (step.used == 0) {
      if (!paste_ && rest.size() > kMaxSequence) {
        skip_ = StartSkip(rest);
        at = pending_.size();
      }
      break;
    }
    if (step.event) {
      if (step.event->key.paste == Paste::kBegin) paste_ = true;
      if (step.event->key.paste == Paste::kEnd) paste_ = false;
      Queue(*step.event);
    }
    at += step.used;
  }
  pending_.erase(0, at);
}

}  // namespace rod
