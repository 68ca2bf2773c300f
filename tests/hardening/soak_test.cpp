// A randomized soak of the whole editor: thousands of seeded command sequences (field boxes
// answered in every way, toggles, steps, go-tos, resets, undos, searches accepted and
// declined, noise keys) against a small model of GLIMPLAY.DAT that predicts every byte of
// every record. Between keys a simulated other process writes random fields of random
// records, and the model merges each write-back as the editor must: the fields the operator
// changed over the file's, and for an undo the fields the file still holds as the change
// wrote them. After each command the file must equal the model and the record screen must
// show the record the model expects, with every value the write-back brought in.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>

#include "console/color_codes.h"
#include "console/text.h"
#include "database/player_record.h"
#include "editor/field_table.h"
#include "platform/ascii_case.h"
#include "support/editor_run.h"
#include "support/file_fixture.h"
#include "support/test_keys.h"
#include "toolkit/box_style.h"

namespace rod {
namespace {

// Bytes the other process writes into the file.
struct Patch {
  uint64_t offset;
  std::string bytes;
};

// One key for the editor; with `click`, a click on the box button of that label, found on
// the screen as it is when the key is due. The other process writes `patches` just before.
struct Step {
  Key key;
  const char* click = nullptr;
  std::vector<Patch> patches = {};
};

// Where a number field lies in the record and what its box accepts.
struct NumberField {
  char key;
  size_t offset;
  size_t size;
  int32_t upper;
};

constexpr NumberField kNumberFields[] = {
    {'3', 72, 1, 160},   {'4', 73, 1, 10},    {'5', 74, 1, 20},         {'6', 75, 1, 20},
    {'8', 77, 2, 16000}, {'9', 79, 2, 16000}, {'0', 81, 2, 16000},      {'A', 83, 2, 16000},
    {'B', 85, 2, 16000}, {'C', 87, 2, 16000}, {'D', 89, 4, 1000000000}, {'E', 93, 4, 1000000000},
};
constexpr size_t kFairyRescue = 76;

// Where a field lies in the record; a name with its length byte and all its room.
struct Span {
  size_t offset;
  size_t size;
};

std::vector<Span> FieldSpans() {
  std::vector<Span> spans = {{0, 51}, {51, 21}, {kFairyRescue, 1}};
  for (const NumberField& f : kNumberFields) spans.push_back({f.offset, f.size});
  return spans;
}

using Record = std::string;  // 97 bytes

int32_t ReadNumber(const Record& r, const NumberField& f) {
  uint32_t value = 0;
  for (size_t i = 0; i < f.size; ++i)
    value |= static_cast<uint32_t>(static_cast<uint8_t>(r[f.offset + i])) << (8 * i);
  if (f.size == 2) return static_cast<int16_t>(value);
  return static_cast<int32_t>(value);
}

void WriteNumber(Record& r, const NumberField& f, int32_t value) {
  for (size_t i = 0; i < f.size; ++i)
    r[f.offset + i] = static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
}

// A write-back that changed the file: record `index` went from `found` to `written`.
struct Change {
  size_t index;
  Record found;
  Record written;
};

// A name's offset and room: the real name, then the LORD name.
struct NameField {
  size_t offset;
  size_t room;
};
constexpr NameField kRealName{0, 50};
constexpr NameField kLordName{51, 20};

std::string NameText(const Record& r, NameField n) {
  return r.substr(n.offset + 1, std::min<size_t>(static_cast<uint8_t>(r[n.offset]), n.room));
}

// A changed name takes the new length and characters; the bytes behind stay.
void StoreName(Record& r, NameField n, const std::string& text) {
  if (text == NameText(r, n)) return;
  r[n.offset] = static_cast<char>(text.size());
  r.replace(n.offset + 1, text.size(), text);
}

char LowerCaseChar(char ch) {
  return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

class Soak {
 public:
  explicit Soak(uint32_t seed) : random_(seed) {
    run_.when_keys_run_out = [this] { PlanNext(); };
    const int count = 1 + Below(5);
    for (int i = 0; i < count; ++i) model_.push_back(RandomRecord());
    shown_ = base_ = model_[0];
    Drawn();
    tail_ = std::string(Below(3) == 0 ? Below(kRecordSize) : 0, '\x5A');
    debug_ = Below(2) == 0;
    commands_left_ = 4 + Below(12);
  }

  // Runs the editor through the whole sequence; the empty text when all went as modelled.
  std::string Run() {
    testing::WriteFile(run_.DatabaseFile(), FileBytes());
    run_.Run(debug_ ? std::vector<std::string>{"/debug"} : std::vector<std::string>{});
    const ProgramExit& result = run_.exit;
    if (!failure_.empty()) return failure_;
    if (!lost_button_.empty()) return "no button " + lost_button_ + " after " + log_;
    if (result.code != 0 || !result.report.empty())
      return "ended with " + std::to_string(result.code) + " " + result.report + " after " + log_;
    if (!finished_ || !run_.terminal.keys.empty()) return "the keys were not used up after " + log_;
    if (run_.DatabaseBytes() != FileBytes()) return "the file differs at the end after " + log_;
    return "";
  }

 private:
  uint32_t Below(uint32_t n) { return n == 0 ? 0 : random_() % n; }

  Record RandomRecord() {
    Record r(kRecordSize, '\0');
    if (Below(3) == 0) {
      for (char& c : r) c = static_cast<char>(Below(256));
      return r;
    }
    static const std::string kNameChars = "abcdefghijklmnopqrstuvwxyz ABCDEFGH`%$@!0123";
    for (NameField n : {kRealName, kLordName}) {
      const size_t length = Below(n.room + 1);
      r[n.offset] = static_cast<char>(length);
      for (size_t i = 0; i < n.room; ++i)
        r[n.offset + 1 + i] = kNameChars[Below(kNameChars.size())];
    }
    for (const NumberField& f : kNumberFields) {
      const uint32_t roll = Below(8);
      const int32_t value = roll == 0   ? -static_cast<int32_t>(Below(100) + 1)
                            : roll == 1 ? 0
                            : roll == 2
                                ? f.upper + static_cast<int32_t>(Below(50))
                                : static_cast<int32_t>(Below(static_cast<uint32_t>(f.upper) + 1));
      WriteNumber(r, f, value);
    }
    r[kFairyRescue] = static_cast<char>(Below(4) == 0 ? Below(256) : Below(2));
    return r;
  }

  std::string FileBytes() const {
    std::string bytes;
    for (const Record& r : model_) bytes += r;
    return bytes + tail_;
  }

  // The operator's copy of the record on screen, as the field editors change it.
  Record& Current() { return shown_; }

  // The editor's write-back: each field the operator changed since the record was read goes
  // over the file's; every other field stays as the file has it. The editor then holds what
  // it wrote.
  // A write-back that changed the file is remembered for U.
  void WriteBack() {
    Record& file = model_[index_];
    const Record found = file;
    for (const Span& f : spans_)
      if (shown_.compare(f.offset, f.size, base_, f.offset, f.size) != 0)
        file.replace(f.offset, f.size, shown_, f.offset, f.size);
    shown_ = base_ = file;
    if (file != found) changes_.push_back({index_, found, file});
  }

  // The record screen drawn whole for the operator's copy.
  void Drawn() {
    tainted_ =
        (NameText(shown_, kRealName) + NameText(shown_, kLordName)).find('~') != std::string::npos;
  }

  // After a field editor: the write-back, then the whole screen redrawn when it brought in
  // more than the edited field, else that one value.
  void WrittenBack(const Record& before, Span edited) {
    WriteBack();
    Record same = shown_;
    same.replace(edited.offset, edited.size, before, edited.offset, edited.size);
    if (same != before) {
      Drawn();
    } else if (edited.size > 1 &&
               NameText(shown_, {edited.offset, edited.size - 1}).find('~') != std::string::npos) {
      tainted_ = true;
    }
  }

  // Between keys: now and then the other process writes a few fields of the records, the
  // one on screen most often. The model takes them at once: each lands before the file
  // effect of the command whose key it precedes.
  std::vector<Patch> OtherProcess() {
    std::vector<Patch> patches;
    if (Below(2) == 0) return patches;
    const uint32_t count = 1 + Below(3);
    for (uint32_t i = 0; i < count; ++i) {
      const size_t record = Below(2) == 0 ? index_ : Below(static_cast<uint32_t>(model_.size()));
      const Span f = spans_[Below(static_cast<uint32_t>(spans_.size()))];
      std::string bytes(f.size, '\0');
      for (char& c : bytes) c = static_cast<char>(Below(256));
      if (f.size > 1) {  // a name: mostly a plain one of a valid length
        if (Below(2) == 0) {
          static const std::string kChars = "abcdefghijklmnopqrstuvwxyz ABCDEFGH`%$@!0123";
          bytes[0] = static_cast<char>(Below(static_cast<uint32_t>(f.size)));
          for (size_t at = 1; at < f.size; ++at) bytes[at] = kChars[Below(kChars.size())];
        }
      } else if (f.offset != kFairyRescue && Below(2) == 0) {
        bytes[0] = static_cast<char>(Below(11));
      }
      model_[record].replace(f.offset, f.size, bytes);
      patches.push_back({record * kRecordSize + f.offset, bytes});
    }
    log_ += '+';
    return patches;
  }

  void Push(Key key) { planned_.push_back(Step{key, nullptr}); }
  void Click(const char* label) { planned_.push_back(Step{Key{}, label}); }
  void Type(const std::string& text) {
    for (char c : text) Push(CharKey(static_cast<uint8_t>(c)));
  }
  void Command(char key) {
    const bool lower = key >= 'A' && key <= 'Z' && Below(2) == 0;
    Push(CharKey(static_cast<uint8_t>(lower ? LowerCaseChar(key) : key)));
    log_ += key;
  }

  // The step's key for the editor, and what must happen just before it is read.
  void HandOver(Step step) {
    const int nth = run_.terminal.keys_read + static_cast<int>(run_.terminal.keys.size()) + 1;
    run_.Keys({step.key});
    if (step.click == nullptr && step.patches.empty()) return;
    run_.Before(nth, [this, step] {
      for (const Patch& patch : step.patches)
        testing::PatchFile(run_.DatabaseFile(), patch.offset, patch.bytes);
      if (step.click != nullptr) run_.terminal.keys.front() = ClickOn(step.click);
    });
  }

  // The button's Alt letter is drawn in its own colour; boxes lie over the record screen, so
  // the lowest row holding the label in that colour has the button.
  Key ClickOn(const std::string& label) {
    const Screen& shown = run_.terminal.last_shown;
    for (int row = kScreenRows; row >= 1; --row) {
      const std::string text = shown.RowText(row);
      for (size_t at = text.find(label); at != std::string::npos; at = text.find(label, at + 1)) {
        const uint8_t attr = shown.At(static_cast<int>(at) + 1, row).attr;
        if (attr == kButtonHotAttr || attr == kFocusButtonHotAttr)
          return ClickKey(static_cast<int>(at) + 1, row);
      }
    }
    lost_button_ = label;
    throw ScriptEnded{};
  }

  // Closes a message box in one of its four ways; `click` false where another box lies
  // beneath with an OK of its own.
  void CloseMessage(bool click) {
    switch (Below(click ? 4 : 3)) {
      case 0: Push(kEnterKey); break;
      case 1: Push(kEscKey); break;
      case 2: Push(AltKey('o')); break;
      default: Click("OK"); break;
    }
  }
  void ChooseOk() {
    switch (Below(4)) {
      case 0: Push(kEnterKey); break;
      case 1: Push(AltKey('o')); break;
      case 2:
        Push(kTabKey);
        Push(kEnterKey);
        break;
      default: Click("OK"); break;
    }
  }
  void ChooseCancel() {
    switch (Below(4)) {
      case 0: Push(kEscKey); break;
      case 1: Push(AltKey('c')); break;
      case 2:
        Push(kBackTabKey);
        Push(kEnterKey);
        break;
      default: Click("Cancel"); break;
    }
  }

  void PlanNext() {
    if (!Check()) throw ScriptEnded{};
    std::vector<Patch> patches = OtherProcess();
    // The search reads the file between its keys, and the undo writes at its first, so the
    // other process writes before them.
    bool before_all = false;
    if (commands_left_-- == 0) {
      Command('Q');
      CloseMessage(true);
      finished_ = true;
    } else {
      switch (Below(12)) {
        case 0:
        case 1:
        case 2: NumberCommand(kNumberFields[Below(std::size(kNumberFields))]); break;
        case 3: NameCommand(Below(2) == 0 ? '1' : '2'); break;
        case 4: ToggleCommand(); break;
        case 5: StepCommand(Below(2) == 0); break;
        case 6: ResetCommand(); break;
        case 7:
          SearchCommand();
          before_all = true;
          break;
        case 8: NumberCommand(kNumberFields[0]); break;
        case 9:  // the undo writes at its key, before the box that may follow
          UndoCommand();
          before_all = true;
          break;
        case 10: GoToCommand(); break;
        default: Noise(); break;
      }
    }
    const size_t at = before_all ? 0 : Below(static_cast<uint32_t>(planned_.size()));
    planned_[at].patches = std::move(patches);
    for (Step& step : planned_) HandOver(std::move(step));
    planned_.clear();
  }

  // The file equals the model, and the record screen shows the operator's copy.
  bool Check() {
    if (run_.DatabaseBytes() != FileBytes()) {
      failure_ = "the file differs from the model after " + log_;
      return false;
    }
    const std::string position =
        "Record Number: " + std::to_string(index_ + 1) + " of " + std::to_string(model_.size());
    const Screen& shown = run_.terminal.last_shown;
    if (shown.GetCursor().visible ||
        (!tainted_ && shown.RowText(2).find(position) == std::string::npos)) {
      failure_ = "the record screen does not show \"" + position + "\" after " + log_;
      return false;
    }
    if (!tainted_) {
      for (const NumberField& f : kNumberFields) {
        if (ShowsValue(f.key, NumberText(f))) continue;
        failure_ = std::string("the screen does not show field ") + f.key + " as " + NumberText(f) +
                   " after " + log_;
        return false;
      }
      if (!ShowsValue('7', shown_[kFairyRescue] != 0 ? "Yes! " : "Nope!")) {
        failure_ = "the screen does not show the fairy rescue flag after " + log_;
        return false;
      }
    }
    log_ += ' ';
    return true;
  }

  std::string NumberText(const NumberField& f) const {
    const int32_t value = ReadNumber(shown_, f);
    if (f.key == '3') return IntToText(value);
    if (value == 0) return "None";
    return f.size == 1 ? IntToText(value) : FormatThousands(value);
  }

  // The value stands at its place on the record screen, with a blank or the edge behind it.
  bool ShowsValue(char key, const std::string& text) const {
    const FieldRow& field = *FindField(key);
    const std::string row = run_.terminal.last_shown.RowText(field.value_row);
    const size_t at = static_cast<size_t>(field.value_col - 1);
    return row.compare(at, text.size(), text) == 0 &&
           (at + text.size() >= row.size() || row[at + text.size()] == ' ');
  }

  void Noise() {
    static const Key kIgnored[] = {CharKey('z'), CharKey('F'),           kEscKey,         kEnterKey,
                                   AltKey('o'),  ScanKey(keys::kF1 + 1), ClickKey(40, 12)};
    Push(kIgnored[Below(std::size(kIgnored))]);
    log_ += '~';
  }

  void NumberCommand(const NumberField& f) {
    Command(f.key);
    if (f.key == '3' && !debug_) {  // a notice and a redraw, nothing written
      Drawn();
      return;
    }
    const Record before = shown_;
    const int32_t value = ReadNumber(Current(), f);
    const bool in_bounds = value >= 0 && value <= f.upper;
    const int32_t typed = Below(3) == 0
                              ? static_cast<int32_t>(Below(11))
                              : static_cast<int32_t>(Below(static_cast<uint32_t>(f.upper) + 1));
    int32_t result = value;
    switch (Below(8)) {
      case 0: ChooseCancel(); break;
      case 1:
        Type(std::to_string(typed));
        ChooseOk();
        result = typed;
        break;
      case 2:  // an empty field is 0
        Type("5");
        Push(kBackspaceKey);
        ChooseOk();
        result = 0;
        break;
      case 3:  // OK on the value as it stands: refused when outside the bounds
        ChooseOk();
        if (!in_bounds) {
          CloseMessage(false);
          ChooseCancel();
        }
        break;
      case 4:
      case 5: {  // Alt+Up or Alt+Down, within the bounds
        const int step = Below(2) == 0 ? 1 : -1;
        Push(step > 0 ? kAltUpKey : kAltDownKey);
        ChooseOk();
        result = static_cast<int32_t>(std::clamp<int64_t>(int64_t{value} + step, 0, f.upper));
        break;
      }
      default: {  // refused texts, then corrected or cancelled
        static const char* kRefused[] = {"-5", "1e", "..", "-"};
        const std::string bad = Below(3) == 0 ? std::to_string(int64_t{f.upper} + 1)
                                              : kRefused[Below(std::size(kRefused))];
        Type(bad);
        Push(kEnterKey);
        CloseMessage(false);
        if (Below(2) == 0) {
          ChooseCancel();
        } else {
          for (size_t i = 0; i < bad.size(); ++i) Push(kBackspaceKey);
          Type(std::to_string(typed));
          ChooseOk();
          result = typed;
        }
        break;
      }
    }
    WriteNumber(Current(), f, result);
    WrittenBack(before, {f.offset, f.size});
    if (f.key == '3') Drawn();  // the player number's command ends with a whole redraw
  }

  void NameCommand(char key) {
    const NameField n = key == '1' ? kRealName : kLordName;
    Command(key);
    const Record before = shown_;
    const std::string now = NameText(Current(), n);
    static const std::string kTyped = "abcXYZ `@~%$0123456789\x82\xe1\xfe";
    std::string typed;
    const size_t length = Below(static_cast<uint32_t>(n.room) + 1);
    for (size_t i = 0; i < length; ++i) typed += kTyped[Below(kTyped.size())];
    std::string result = now;
    switch (Below(5)) {
      case 0: ChooseCancel(); break;
      case 1:  // an empty text replaces nothing: OK then gives the name as it was
        Type(typed);
        ChooseOk();
        if (!typed.empty()) result = typed;
        break;
      case 2:  // a typed character then Backspace: OK gives an empty name
        Type("q");
        Push(kBackspaceKey);
        ChooseOk();
        result = "";
        break;
      case 3:  // End keeps the name and adds to it, up to the room
        Push(kEndKey);
        Type(typed.substr(0, n.room - std::min(n.room, now.size())));
        result = now + typed.substr(0, n.room - std::min(n.room, now.size()));
        ChooseOk();
        break;
      default:  // one character too many: the Field Full box, then on
        Type(std::string(n.room, 'w'));
        Type("v");
        CloseMessage(false);
        ChooseOk();
        result = std::string(n.room, 'w');
        break;
    }
    StoreName(Current(), n, result);
    WrittenBack(before, {n.offset, n.room + 1});
  }

  void ToggleCommand() {
    Command('7');
    const Record before = shown_;
    char& flag = Current()[kFairyRescue];
    if (flag == 0 || flag == 1) flag = static_cast<char>(1 - flag);
    WrittenBack(before, {kFairyRescue, 1});
  }

  void StepCommand(bool forward) {
    Command(forward ? ']' : '[');
    const size_t last = model_.size() - 1;
    if (forward) {
      index_ = index_ == last ? 0 : index_ + 1;
    } else {
      index_ = index_ == 0 ? last : index_ - 1;
    }
    shown_ = base_ = model_[index_];
    Drawn();
  }

  void ResetCommand() {
    Command('*');
    Record& r = Current();
    int boxes = 0;
    if (static_cast<uint8_t>(r[72]) > 160) {
      r[72] = static_cast<char>(160);
      ++boxes;
    }
    for (size_t offset : {73, 74, 75}) {
      if (r[offset] != 0) ++boxes;
      r[offset] = 0;
    }
    r[kFairyRescue] = 0;
    for (size_t i = 4; i < std::size(kNumberFields); ++i) {
      if (ReadNumber(r, kNumberFields[i]) != 0) ++boxes;
      WriteNumber(r, kNumberFields[i], 0);
    }
    for (int i = 0; i < boxes; ++i) CloseMessage(true);
    WriteBack();
    Drawn();
  }

  // U: the newest change taken back, field by field, where the file still holds what the
  // change wrote; a box then names the fields kept. Nothing to undo: a beep, nothing else.
  void UndoCommand() {
    Command('U');
    if (changes_.empty()) return;
    const Change change = changes_.back();
    changes_.pop_back();
    index_ = change.index;
    Record& file = model_[index_];
    bool kept = false;
    for (const Span& f : spans_) {
      if (change.found.compare(f.offset, f.size, change.written, f.offset, f.size) == 0) continue;
      if (file.compare(f.offset, f.size, change.written, f.offset, f.size) == 0) {
        file.replace(f.offset, f.size, change.found, f.offset, f.size);
      } else {
        kept = true;
      }
    }
    shown_ = base_ = file;
    Drawn();
    if (kept) CloseMessage(true);
  }

  // G: a record chosen by its number, or Esc.
  void GoToCommand() {
    Command('G');
    if (Below(4) == 0) {
      ChooseCancel();
      return;
    }
    index_ = Below(static_cast<uint32_t>(model_.size()));
    Type(std::to_string(index_ + 1));
    ChooseOk();
    shown_ = base_ = model_[index_];
    Drawn();
  }

  // The visible text of a coded name, as the search compares it.
  std::string Visible(const std::string& text) { return StripColorCodes(text, true); }

  bool IsCandidate(const Record& r, const std::string& key) {
    if (key.empty()) return false;
    return UpperCase(NameText(r, kLordName)).find(key) != std::string::npos ||
           Visible(UpperCase(NameText(r, kRealName))).find(key) != std::string::npos;
  }

  // A piece of a name on file, in any case, or a text that may match nothing.
  std::string SearchText() {
    if (Below(4) == 0) return Below(2) == 0 ? "" : "qqq";
    const Record& r = model_[Below(static_cast<uint32_t>(model_.size()))];
    std::string name = NameText(r, Below(2) == 0 ? kLordName : kRealName);
    std::string typable;
    for (char c : name)
      if (static_cast<uint8_t>(c) >= 32 && c != 127) typable += c;
    if (typable.empty()) return "zz";
    const size_t from = Below(static_cast<uint32_t>(typable.size()));
    std::string text =
        typable.substr(from, 1 + Below(static_cast<uint32_t>(typable.size() - from)));
    for (char& c : text)
      if (Below(2) == 0 && c >= 'A' && c <= 'Z') c = LowerCaseChar(c);
    return text;
  }

  void SearchCommand() {
    Command('X');
    const std::string typed = SearchText();
    if (typed.empty() && Below(2) == 0) {
      ChooseCancel();
    } else {
      Type(typed);
      ChooseOk();
    }
    std::vector<size_t> candidates;
    for (size_t i = 0; i < model_.size(); ++i)
      if (IsCandidate(model_[i], UpperCase(typed))) candidates.push_back(i);
    const size_t declined = Below(static_cast<uint32_t>(candidates.size()) + 1);
    for (size_t i = 0; i < declined; ++i) {
      switch (Below(3)) {
        case 0: Push(kEscKey); break;
        case 1: Push(AltKey('n')); break;
        default: Click("No"); break;
      }
    }
    if (declined < candidates.size()) {
      switch (Below(3)) {
        case 0: Push(kEnterKey); break;
        case 1: Push(AltKey('y')); break;
        default: Click("Yes"); break;
      }
      index_ = candidates[declined];
      shown_ = base_ = model_[index_];
      Drawn();
    } else {
      CloseMessage(true);
    }
  }

  std::mt19937 random_;
  // GLIMPLAY.DAT beside an empty RODEDEDA.CFG, as a module's own directory holds them.
  testing::EditorRun run_{std::string(), testing::ConfigLine::kEmpty};
  std::vector<Step> planned_;  // the steps of the command being planned
  std::string lost_button_;    // a button to click that was not on the screen
  const std::vector<Span> spans_ = FieldSpans();
  std::vector<Record> model_;  // the records of the file
  std::string tail_;           // a partial record behind the last whole one
  size_t index_ = 0;
  Record shown_;                 // the record on screen with the operator's changes
  Record base_;                  // that record as the editor last read or wrote it
  std::vector<Change> changes_;  // what U can take back, newest last
  // A name drawn on the screen holds a tilde, a console command that may have moved or
  // cleared what was drawn; the screen is not checked until it is drawn whole again.
  bool tainted_ = false;
  bool debug_ = false;
  int commands_left_ = 0;
  bool finished_ = false;
  std::string failure_;
  std::string log_;  // the commands so far, for the failure message
};

TEST(Soak, RandomCommandSequencesKeepTheFileAsTheModelPredicts) {
  for (uint32_t seed = 1; seed <= 2000; ++seed) {
    Soak soak(seed);
    const std::string failure = soak.Run();
    ASSERT_EQ(failure, "") << "seed " << seed;
  }
}

}  // namespace
}  // namespace rod
