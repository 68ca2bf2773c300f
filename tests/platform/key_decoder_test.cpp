/*
 * Checks KeyDecoder, which takes raw terminal bytes through Feed, learns of passing time through
 * Elapse and hands out DecodedEvents through HasEvent and TakeEvent. Most cases go through
 * ExpectEverySplit, so each must decode the same whether its bytes arrive at once, one at a time
 * or cut in two anywhere; the decoder therefore keeps part of a sequence between feeds. Other
 * tests pin the Esc and paste quiet times, the bounds on held bytes and queued events, the
 * dropping of long or unknown sequences, and which Ctrl-C counts as an interrupt.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rod {

// Readable failures: gtest would otherwise print the bytes.
void PrintTo(const DecodedEvent& event, std::ostream* out) {
  // A beep carries an empty key, so it is tested first; paste and click then print only the fields
  // that tell them apart.
  if (event.beep) {
    *out << "beep";
  } else if (event.key.paste != Paste::kNone) {
    *out << "paste(" << int(event.key.paste) << "," << int(event.key.ch) << ")";
  } else if (event.key.click) {
    *out << "click(" << event.key.col << "," << event.key.row << ")";
  } else {
    *out << "key(" << int(event.key.ch) << "," << int(event.key.scan) << ")";
  }
}

namespace {

DecodedEvent K(Key key) { return DecodedEvent{false, key}; }
// A beep with an empty key, as the decoder gives for typed input with no CP437 form.
const DecodedEvent kBeep{true, {}};

// Drains the queue in order, so a comparison checks both the events and their sequence.
std::vector<DecodedEvent> Events(KeyDecoder& decoder) {
  std::vector<DecodedEvent> events;
  while (decoder.HasEvent()) events.push_back(decoder.TakeEvent());
  return events;
}

// Bytes arriving in one burst, then a quiet spell long enough to end any Esc wait.
std::vector<DecodedEvent> DecodeBurst(const std::string& bytes) {
  KeyDecoder decoder;
  decoder.Feed(bytes);
  // A full kEscTimeoutMs resolves a pending Esc or sequence, while one millisecond less still
  // waits, as the Esc timing test shows.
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

// The bytes in one burst, one at a time, and cut in two at every place: the same events.
void ExpectEverySplit(const Case& c) {
  EXPECT_EQ(DecodeBurst(c.bytes), c.expected) << c.what;
  EXPECT_EQ(DecodeTrickle(c.bytes), c.expected) << c.what << " (byte by byte)";
  // Cuts run from 1 to size − 1, so neither feed is empty; ASSERT stops at the first wrong cut
  // instead of reporting every one.
  for (size_t cut = 1; cut < c.bytes.size(); ++cut) {
    KeyDecoder decoder;
    decoder.Feed(c.bytes.substr(0, cut));
    decoder.Feed(c.bytes.substr(cut));
    decoder.Elapse(KeyDecoder::kEscTimeoutMs);
    ASSERT_EQ(Events(decoder), c.expected) << c.what << " (cut after byte " << cut << ")";
  }
}

DecodedEvent Pasted(uint8_t ch) { return K(PasteKey(Paste::kChar, ch)); }
const DecodedEvent kPasteStarts = K(PasteKey(Paste::kBegin));
const DecodedEvent kPasteEnds = K(PasteKey(Paste::kEnd));
// The marker a paste gives for a character with no CP437 form or for malformed UTF-8, where typed
// input would beep.
const DecodedEvent kPastedNoForm = K(PasteKey(Paste::kNoCp437));

std::string Bracketed(const std::string& text) {
  // The cases treat ESC [ 200 ~ as the begin mark and ESC [ 201 ~ as the end mark.
  return std::string(kPasteBegin) + text + std::string(kPasteEnd);
}

TEST(KeyDecoder, DecodesEveryCommonForm) {
  using namespace keys;
  // Alt with a letter gives the lower-case Alt key, and ESC O or ESC P with nothing after it is
  // Alt+O or Alt+P. Alt with a digit gives nothing, and modifiers other than Alt give the plain
  // key. X10 mouse bytes carry button, column and row plus 32, so 32, 37, 41 is a left press at 5,
  // 9. Clicks at column 81 or row 26 are ignored. Malformed UTF-8 beeps for each bad byte (C0 AF
  // gives two beeps) and keeps the next good byte.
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
       "\x1b[99~\x1b[?1;2c\x1b[>0;1c\x1b[202~\x1b[200;5~\x1b[201~\x1b[I\x1b[2ax",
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
  for (const Case& c : cases) ExpectEverySplit(c);
}

// Sequences far longer than any key's, as a hostile burst sends them: not one of their
// bytes becomes a key, and the key after them is read as it should be.
TEST(KeyDecoder, AnOverLongSequenceIsDroppedWhole) {
  const std::string stars(300, '*');
  const std::string digits(300, '1');
  const std::string text(295, 'a');
  const DecodedEvent z = K(CharKey('z'));
  // Each body runs to 300 bytes or more. A control byte or a fresh ESC [ ends the long CSI at that
  // point and is decoded as usual. An Esc inside an OSC that is not followed by a backslash leaves
  // the string going.
  const Case cases[] = {
      {"CSI of stars", "\x1b[" + stars + "~z", {z}},
      {"CSI of digits", "\x1b[" + digits + "~z", {z}},
      {"CSI that would be Home", "\x1b[" + std::string(100, '0') + "1~z", {z}},
      {"CSI with intermediates", "\x1b[1" + std::string(100, ' ') + "Az", {z}},
      {"CSI behind an Alt prefix", "\x1b\x1b[" + digits + "Az", {z}},
      {"CSI broken by a control byte", "\x1b[" + digits + "\rz", {K(CharKey(keys::kEnter)), z}},
      {"CSI broken by a new sequence", "\x1b[" + digits + "\x1b[Az", {K(ScanKey(keys::kUp)), z}},
      {"SS3 with parameters", "\x1bO" + digits + "Pz", {z}},
      {"OSC ended by BEL", "\x1b]" + text + "\az", {z}},
      {"OSC ended by ST", "\x1b]0;" + text + "\x1b\\z", {z}},
      {"OSC holding an Esc", "\x1b]" + text + "\x1bq" + text + "\az", {z}},
      {"DCS", "\x1bP" + text + "\x1b\\z", {z}},
      {"APC", "\x1b_" + text + "\x1b\\z", {z}},
      {"PM", "\x1b^" + text + "\az", {z}},
      {"SOS", "\x1bX" + text + "\x1b\\z", {z}},
  };
  for (const Case& c : cases) ExpectEverySplit(c);
}

TEST(KeyDecoder, AnEndlessSequenceHoldsNoMoreThanItsStart) {
  const std::string kinds[] = {"\x1b[", "\x1b]"};
  for (const std::string& start : kinds) {
    KeyDecoder decoder;
    decoder.Feed(start);
    // Held stays within 64 bytes plus one feed of 256 across 1,024,000 digits, so the decoder
    // stops storing the body while still tracking that the sequence continues.
    for (int i = 0; i < 4000; ++i) {
      decoder.Feed(std::string(256, '5'));
      ASSERT_LE(decoder.Held(), 64u + 256u) << start;
    }
    EXPECT_TRUE(decoder.Waiting()) << start;
    decoder.Feed("5q");  // still part of it: a digit, then a final byte or more string
    EXPECT_FALSE(decoder.HasEvent()) << start;
  }
}

TEST(KeyDecoder, AnUnfinishedLongSequenceEndsAfterTheQuietTime) {
  KeyDecoder decoder;
  decoder.Feed("\x1b[" + std::string(300, '1'));
  // Each Feed restarts the quiet time, so two waits of kEscTimeoutMs − 1 with a byte between them
  // keep the CSI alive; q then ends it as its final byte and yields no key.
  decoder.Elapse(KeyDecoder::kEscTimeoutMs - 1);
  decoder.Feed("1");  // more arrived in time: still the same sequence
  decoder.Elapse(KeyDecoder::kEscTimeoutMs - 1);
  decoder.Feed("q");
  EXPECT_FALSE(decoder.HasEvent());

  decoder.Feed("\x1b]" + std::string(300, 'x'));
  // An OSC has no final byte here, so only the quiet time ends it; after that, q is an ordinary
  // key.
  decoder.Elapse(KeyDecoder::kEscTimeoutMs);
  EXPECT_FALSE(decoder.Waiting());
  decoder.Feed("q");
  EXPECT_EQ(Events(decoder), std::vector{K(CharKey('q'))});
}

TEST(KeyDecoder, APasteArrivesAsMarkedTextWithoutControlBytes) {
  using namespace keys;
  // Inside a paste, control bytes and each Esc are dropped, but the bytes after an Esc stay as
  // text, so ESC [ A yields [ and A. Only a whole ESC [ 201 ~ ends the paste. In the fifth case
  // the first ESC [ 201 is followed by Esc rather than ~, so it is text. An end mark outside any
  // paste is swallowed.
  const Case cases[] = {
      {"text between the marks, then a typed key",
       Bracketed("*7q") + "x",
       {kPasteStarts, Pasted('*'), Pasted('7'), Pasted('q'), kPasteEnds, K(CharKey('x'))}},
      {"an empty paste", Bracketed(""), {kPasteStarts, kPasteEnds}},
      {"control bytes dropped: Enter, Tab, Esc, Ctrl-C, Backspace",
       Bracketed("a\r\nb\tc\x1b"
                 "d\x03\x7f\x08"
                 "e"),
       {kPasteStarts, Pasted('a'), Pasted('b'), Pasted('c'), Pasted('d'), Pasted('e'), kPasteEnds}},
      {"a key's sequence inside is text, less its Esc",
       Bracketed("\x1b[A\x1bOP"),
       {kPasteStarts, Pasted('['), Pasted('A'), Pasted('O'), Pasted('P'), kPasteEnds}},
      {"a start of the end mark that is not one",
       Bracketed("\x1b[20x\x1b\x1b[201"),
       {kPasteStarts, Pasted('['), Pasted('2'), Pasted('0'), Pasted('x'), Pasted('['), Pasted('2'),
        Pasted('0'), Pasted('1'), kPasteEnds}},
      {"a begin mark inside is text",
       Bracketed("\x1b[200~"),
       {kPasteStarts, Pasted('['), Pasted('2'), Pasted('0'), Pasted('0'), Pasted('~'), kPasteEnds}},
      {"UTF-8 with a CP437 form",
       Bracketed("\xc3\xa9\xe2\x95\x94"),
       {kPasteStarts, Pasted(0x82), Pasted(0xC9), kPasteEnds}},
      {"UTF-8 without one, and malformed",
       Bracketed("\xe2\x82\xac"
                 "a\xf0\x9f\x98\x80\xff\xe2\x98\xba"),
       {kPasteStarts, kPastedNoForm, Pasted('a'), kPastedNoForm, kPastedNoForm, kPastedNoForm,
        kPasteEnds}},
      {"two pastes in a row",
       Bracketed("a") + Bracketed("b"),
       {kPasteStarts, Pasted('a'), kPasteEnds, kPasteStarts, Pasted('b'), kPasteEnds}},
      {"an end mark alone is no key", std::string(kPasteEnd) + "x", {K(CharKey('x'))}},
  };
  for (const Case& c : cases) ExpectEverySplit(c);
}

TEST(KeyDecoder, APasteWaitsForItsEndMarkUpToItsQuietTime) {
  KeyDecoder decoder;
  decoder.Feed(std::string(kPasteBegin) + "ab\x1b[20");
  // a and b are passed on at once, while ESC [ 20 is held as a possible end mark. It waits on the
  // paste quiet time, and QuietTimeLeft reports the 1 ms still left.
  decoder.Elapse(KeyDecoder::kPasteTimeoutMs - 1);
  EXPECT_TRUE(decoder.Waiting());
  EXPECT_EQ(decoder.QuietTimeLeft(), 1);
  EXPECT_EQ(Events(decoder), (std::vector{kPasteStarts, Pasted('a'), Pasted('b')}));
  // 1 ~ completes the end mark, and the trailing Esc then needs the Esc quiet time to come out
  // alone.
  decoder.Feed("1~\x1b");
  decoder.Elapse(KeyDecoder::kEscTimeoutMs);
  EXPECT_EQ(Events(decoder), (std::vector{kPasteEnds, K(CharKey(keys::kEsc))}));
}

// A terminal that lost the end mark: after a second without input the paste is over, and
// what follows is keys again, Ctrl-C among them.
TEST(KeyDecoder, APasteWithoutItsEndMarkEndsAfterItsQuietTime) {
  KeyDecoder decoder;
  // The Ctrl-C inside the paste is dropped and does not count as an interrupt.
  decoder.Feed(std::string(kPasteBegin) + "a\x03\x1b[20");
  decoder.Elapse(KeyDecoder::kPasteTimeoutMs / 2);
  decoder.Feed("b");  // more of the paste: its quiet time starts again
  decoder.Elapse(KeyDecoder::kPasteTimeoutMs - 1);
  EXPECT_FALSE(decoder.HasInterrupt());
  // b broke the held ESC [ 20, which came out as text [ 2 0 ahead of b. This last millisecond ends
  // the paste, and QuietTimeLeft gives −1 once nothing waits.
  decoder.Elapse(1);
  EXPECT_FALSE(decoder.Waiting());
  EXPECT_EQ(decoder.QuietTimeLeft(), -1);
  decoder.Feed("c\x03");
  EXPECT_TRUE(decoder.HasInterrupt());
  EXPECT_EQ(Events(decoder), (std::vector{kPasteStarts, Pasted('a'), Pasted('['), Pasted('2'),
                                          Pasted('0'), Pasted('b'), kPasteEnds, K(CharKey('c')),
                                          K(CharKey(keys::kCtrlC))}));
  // HasInterrupt goes false once the queued Ctrl-C has been taken.
  EXPECT_FALSE(decoder.HasInterrupt());
}

// Input that nobody takes (the editor busy in a notice or a search) fills the queue up to
// its bound and no further; a typed Ctrl-C and the end of a kept paste still get in.
TEST(KeyDecoder, KeysNotTakenStayBounded) {
  // Beyond kMaxQueued, further events are dropped, yet one typed Ctrl-C still gets in and a paste
  // already under way still gets its end mark. With 3 × limit pasted p, the queue holds the begin
  // mark, limit − 1 characters, the end mark and the Ctrl-C: limit + 2. A paste that begins on a
  // full queue is dropped whole, marks included, and of two final Ctrl-Cs only one is added.
  const size_t limit = KeyDecoder::kMaxQueued;
  const struct {
    const char* what;
    std::string bytes;
    std::vector<DecodedEvent> tail;  // what the queue ends with
    size_t size;
  } cases[] = {
      {"typed keys, then Ctrl-C", std::string(limit + 500, 'k') + "\x03",
       {K(CharKey('k')), K(CharKey(keys::kCtrlC))}, limit + 1},
      {"a paste begun in time", Bracketed(std::string(limit * 3, 'p')) + "\x03",
       {Pasted('p'), kPasteEnds, K(CharKey(keys::kCtrlC))}, limit + 2},
      {"a paste begun too late, whole", std::string(limit, 'k') + Bracketed("abc") + "z\x03\x03",
       {K(CharKey('k')), K(CharKey(keys::kCtrlC))}, limit + 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    KeyDecoder decoder;
    // The 4096-byte feeds come with no Elapse and no TakeEvent between them, so every event stays
    // queued.
    for (size_t at = 0; at < c.bytes.size(); at += 4096) decoder.Feed(c.bytes.substr(at, 4096));
    EXPECT_TRUE(decoder.HasInterrupt());
    const std::vector<DecodedEvent> events = Events(decoder);
    EXPECT_EQ(events.size(), c.size);
    ASSERT_GE(events.size(), c.tail.size());
    EXPECT_EQ(std::vector(events.end() - static_cast<long>(c.tail.size()), events.end()), c.tail);
    EXPECT_FALSE(decoder.HasInterrupt());
  }
}

// Long work looks for a typed Ctrl-C among the keys not yet read; a pasted one is no key.
TEST(KeyDecoder, OnlyATypedCtrlCIsAnInterrupt) {
  // HasInterrupt is true for a Ctrl-C queued behind other keys, not only for one at the front.
  const struct {
    const char* what;
    std::string bytes;
    bool interrupt;
  } cases[] = {
      {"typed alone", "\x03", true},
      {"typed behind other keys", "ab\x1b[A\x03", true},
      {"pasted", Bracketed("a\x03b"), false},
      {"no Ctrl-C", "x\x1b[B", false},
  };
  for (const auto& c : cases) {
    KeyDecoder decoder;
    decoder.Feed(c.bytes);
    decoder.Elapse(KeyDecoder::kEscTimeoutMs);
    EXPECT_EQ(decoder.HasInterrupt(), c.interrupt) << c.what;
  }
}

TEST(KeyDecoder, AHugePasteIsPassedOnAsItArrives) {
  KeyDecoder decoder;
  decoder.Feed(kPasteBegin);
  size_t characters = 0;
  // Each round feeds 255 p and the first byte of ╔, then its rest, giving 256 characters per
  // round. Taking the events every round keeps the queue bound out of the way, and Held shows the
  // pasted text is not buffered.
  for (int i = 0; i < 4000; ++i) {
    decoder.Feed(std::string(255, 'p') + "\xe2");  // a UTF-8 character cut at the feed's end
    ASSERT_LE(decoder.Held(), 3u);
    while (decoder.HasEvent()) characters += decoder.TakeEvent().key.paste == Paste::kChar;
    decoder.Feed("\x95\x94");
  }
  decoder.Feed(kPasteEnd);
  while (decoder.HasEvent()) characters += decoder.TakeEvent().key.paste == Paste::kChar;
  EXPECT_EQ(characters, 4000u * 256u);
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
  // A full kEscTimeoutMs releases the Esc alone, so the x after it becomes a separate key.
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
  // ESC [ 1 ; 3 A carries the Alt modifier on Up and decodes to kAltUp.
  EXPECT_EQ(Events(decoder), std::vector{K(ScanKey(keys::kAltUp))});
}

}  // namespace
}  // namespace rod
