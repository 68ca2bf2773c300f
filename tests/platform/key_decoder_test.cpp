#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rod {

// Readable failures: gtest would otherwise print the bytes.
void PrintTo(const DecodedEvent& event, std::ostream* out) {
  if (event.beep) {
    *out << "beep";
  } else if (event.key.click) {
    *out << "click(" << event.key.col << "," << event.key.row << ")";
  } else {
    *out << "key(" << int(event.key.ch) << "," << int(event.key.scan) << ")";
  }
}

namespace {

DecodedEvent K(Key key) { return DecodedEvent{false, key}; }
const DecodedEvent kBeep{true, {}};

std::vector<DecodedEvent> Events(KeyDecoder& decoder) {
  std::vector<DecodedEvent> events;
  while (decoder.HasEvent()) events.push_back(decoder.TakeEvent());
  return events;
}

// Bytes arriving in one burst, then a quiet spell long enough to end any Esc wait.
std::vector<DecodedEvent> DecodeBurst(const std::string& bytes) {
  KeyDecoder decoder;
  decoder.Feed(bytes);
  decoder.Elapse(KeyDecoder::kEscTimeoutMs);
  return Events(decoder);
}

// The same bytes one at a time with no pause: sequences split across reads.
std::vector<DecodedEvent> DecodeTrickle(const std::string& bytes) {
  KeyDecoder decoder;
  for (char c : bytes) decoder.Feed(std::string(1, c));
  decoder.Elapse(KeyDecoder::kEscTimeoutMs);
  return Events(decoder);
}

struct Case {
  const char* what;
  std::string bytes;
  std::vector<DecodedEvent> expected;
};

TEST(KeyDecoder, DecodesEveryCommonForm) {
  using namespace keys;
  const Case cases[] = {
      {"plain text", "aZ~", {K(CharKey('a')), K(CharKey('Z')), K(CharKey('~'))}},
      {"enter as CR or LF", "\r\n", {K(CharKey(kEnter)), K(CharKey(kEnter))}},
      {"backspace as DEL or BS", "\x7f\b", {K(CharKey(kBackspace)), K(CharKey(kBackspace))}},
      {"tab and ctrl-c", "\t\x03", {K(CharKey(kTab)), K(CharKey(kCtrlC))}},
      {"NUL is no key", std::string(1, '\0'), {}},
      {"lone esc", "\x1b", {K(CharKey(kEsc))}},
      {"two escs", "\x1b\x1b", {K(CharKey(kEsc)), K(CharKey(kEsc))}},
      {"alt+letter", "\x1bo\x1bQ", {K(AltKey('o')), K(AltKey('q'))}},
      {"alt+shift+O alone", "\x1bO", {K(AltKey('o'))}},
      {"alt+shift+P alone", "\x1bP", {K(AltKey('p'))}},
      {"alt+digit has no code",
       "\x1b"
       "1x",
       {K(CharKey('x'))}},
      {"CSI arrows",
       "\x1b[A\x1b[B\x1b[C\x1b[D",
       {K(ScanKey(kUp)), K(ScanKey(kDown)), K(ScanKey(kRight)), K(ScanKey(kLeft))}},
      {"SS3 arrows", "\x1bOA\x1bOD", {K(ScanKey(kUp)), K(ScanKey(kLeft))}},
      {"home and end, every form",
       "\x1b[H\x1bOH\x1b[1~\x1b[7~\x1b[F\x1bOF\x1b[4~\x1b[8~",
       {K(ScanKey(kHome)), K(ScanKey(kHome)), K(ScanKey(kHome)), K(ScanKey(kHome)),
        K(ScanKey(kEnd)), K(ScanKey(kEnd)), K(ScanKey(kEnd)), K(ScanKey(kEnd))}},
      {"ins del pgup pgdn",
       "\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
       {K(ScanKey(kIns)), K(ScanKey(kDel)), K(ScanKey(kPgUp)), K(ScanKey(kPgDn))}},
      {"F1-F4 SS3, CSI-tilde, linux",
       "\x1bOP\x1bOS\x1b[11~\x1b[[A\x1b[[E",
       {K(ScanKey(kF1)), K(ScanKey(kF1 + 3)), K(ScanKey(kF1)), K(ScanKey(kF1)),
        K(ScanKey(kF1 + 4))}},
      {"F5-F12",
       "\x1b[15~\x1b[17~\x1b[21~\x1b[23~\x1b[24~",
       {K(ScanKey(kF1 + 4)), K(ScanKey(kF1 + 5)), K(ScanKey(kF10)), K(ScanKey(kF11)),
        K(ScanKey(kF12))}},
      {"shift+tab", "\x1b[Z", {K(ScanKey(kShiftTab))}},
      {"alt+up/down, xterm and esc-prefixed",
       "\x1b[1;3A\x1b[1;3B\x1b\x1b[A\x1b\x1bOB",
       {K(ScanKey(kAltUp)), K(ScanKey(kAltDown)), K(ScanKey(kAltUp)), K(ScanKey(kAltDown))}},
      {"other modifiers give the plain key",
       "\x1b[1;5C\x1b[1;2A\x1b[1;2P",
       {K(ScanKey(kRight)), K(ScanKey(kUp)), K(ScanKey(kF1))}},
      {"SGR left press, release ignored", "\x1b[<0;12;7M\x1b[<0;12;7m", {K(ClickKey(12, 7))}},
      {"SGR right button and wheel ignored", "\x1b[<2;3;4M\x1b[<64;3;4M", {}},
      {"SGR click off the screen ignored", "\x1b[<0;81;3M\x1b[<0;3;26M", {}},
      {"X10 left press",
       std::string("\x1b[M") + char(32) + char(32 + 5) + char(32 + 9),
       {K(ClickKey(5, 9))}},
      {"unknown sequences swallowed",
       "\x1b[99~\x1b[?1;2c\x1b[>0;1c\x1b[200~\x1b[I\x1b[2ax",
       {K(CharKey('x'))}},
      {"rxvt shift+arrows", "\x1b[a\x1b[d", {K(ScanKey(kUp)), K(ScanKey(kLeft))}},
      {"OSC swallowed to BEL or ST",
       "\x1b]0;title\x07"
       "a\x1b]52;c;QQ==\x1b\\b",
       {K(CharKey('a')), K(CharKey('b'))}},
      {"broken CSI keeps the odd byte", "\x1b[1\rz", {K(CharKey(kEnter)), K(CharKey('z'))}},
      {"UTF-8 with a CP437 form",
       "\xc3\xa9\xe2\x95\x94\xc2\xa0",
       {K(CharKey(0x82)), K(CharKey(0xC9)), K(CharKey(0xFF))}},
      {"UTF-8 without one beeps",
       "\xe2\x82\xac\xf0\x9f\x98\x80"
       "a",
       {kBeep, kBeep, K(CharKey('a'))}},
      {"glyphs of control bytes are no keys", "\xe2\x98\xba\xe2\x8c\x82", {kBeep, kBeep}},
      {"malformed UTF-8 beeps, next byte kept",
       "\xc3"
       "a\xff\xc0\xaf",
       {kBeep, K(CharKey('a')), kBeep, kBeep, kBeep}},
      {"truncated UTF-8 at the end", "\xe2\x95", {kBeep}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeBurst(c.bytes), c.expected) << c.what;
    EXPECT_EQ(DecodeTrickle(c.bytes), c.expected) << c.what << " (byte by byte)";
  }
}

TEST(KeyDecoder, EscWaitsForTheRestOfItsSequence) {
  KeyDecoder decoder;
  decoder.Feed("\x1b");
  decoder.Elapse(KeyDecoder::kEscTimeoutMs - 1);
  EXPECT_FALSE(decoder.HasEvent());
  EXPECT_TRUE(decoder.Waiting());
  decoder.Feed("x");  // in time: the two make Alt+X
  EXPECT_EQ(Events(decoder), std::vector{K(AltKey('x'))});

  decoder.Feed("\x1b");
  decoder.Elapse(KeyDecoder::kEscTimeoutMs);
  decoder.Feed("x");  // too late: Esc, then x
  EXPECT_EQ(Events(decoder), (std::vector{K(CharKey(keys::kEsc)), K(CharKey('x'))}));
  EXPECT_FALSE(decoder.Waiting());
}

TEST(KeyDecoder, QuietTimeCountsOnlySinceTheLastByte) {
  KeyDecoder decoder;
  decoder.Feed("\x1b[");
  decoder.Elapse(20);
  decoder.Feed("1;3");  // more arrived: the wait starts again
  decoder.Elapse(20);
  EXPECT_FALSE(decoder.HasEvent());
  decoder.Feed("A");
  EXPECT_EQ(Events(decoder), std::vector{K(ScanKey(keys::kAltUp))});
}

TEST(KeyDecoder, EndlessSequenceIsDroppedWithoutWaiting) {
  KeyDecoder decoder;
  decoder.Feed("\x1b]" + std::string(200, 'x'));
  EXPECT_FALSE(decoder.Waiting());
  decoder.Feed("q");
  EXPECT_EQ(Events(decoder), std::vector{K(CharKey('q'))});
}

}  // namespace
}  // namespace rod
