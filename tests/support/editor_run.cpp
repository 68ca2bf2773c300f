/*
 * Drives a whole editor run. The constructors write the database and RODEDEDA.CFG and hook the
 * terminal's before_read to BeforeRead. Keys and Before queue keys and actions, and Run parses the
 * command line and runs the editor inside the run's directory. The remaining methods read back the
 * stored file and the screens recorded at each key read.
 */
#include "support/editor_run.h"

#include "editor/command_line.h"
#include "editor/startup.h"
#include "support/record_fixture.h"
#include "support/screen_text.h"

namespace rod::testing {

EditorRun::EditorRun(const std::vector<PlayerRecord>& records, ConfigLine line)
    : EditorRun(RecordFileBytes(records), line) {}

EditorRun::EditorRun(const std::string& database, ConfigLine line) {
  WriteFile(DatabaseFile(), database);
  // kEmpty writes only CRLF. Otherwise the line is the directory's path with a trailing slash.
  WriteFile(dir / "RODEDEDA.CFG", (line == ConfigLine::kEmpty ? "" : dir.path() + "/") + "\r\n");
  // The hook captures this, which the deleted copy operations keep pointing at the right object.
  terminal.before_read = [this] { BeforeRead(); };
}

EditorRun& EditorRun::Keys(const std::string& typed) {
  terminal.Type(typed);
  return *this;
}

EditorRun& EditorRun::Keys(std::initializer_list<Key> keys) {
  for (const Key& key : keys) terminal.Push(key);
  return *this;
}

EditorRun& EditorRun::Before(int nth, std::function<void()> action) {
  actions_[nth] = std::move(action);
  return *this;
}

void EditorRun::BeforeRead() {
  // The screen is noted before every read, including the read that finds the keys run out.
  seen.push_back(terminal.last_shown);
  // The callback runs before the action lookup, so keys it adds let an action for this read run.
  if (terminal.keys.empty() && when_keys_run_out) when_keys_run_out();
  // keys_read counts reads already made, so +1 gives the number, from 1, of the key about to be
  // read. An action runs only while keys remain.
  const auto action = actions_.find(terminal.keys_read + 1);
  if (action != actions_.end() && !terminal.keys.empty()) action->second();
}

bool EditorRun::Run(const std::vector<std::string>& parameters) {
  const ChangeDirectory into(dir.path());
  try {
    const StartOptions options = ParseCommandLine(parameters).start;
    exit = RunProgram(machine, [&](Machine& m) { return RunEditor(m, files, options); });
  } catch (const ScriptEnded&) {
    // ScriptEnded means the editor asked for a key after the script ran out, so exit gets code -1
    // and Run reports false.
    exit = ProgramExit{-1, "the script ran out of keys", false};
    return false;
  }
  return true;
}

std::string EditorRun::StoredBytes(uint64_t index) const {
  const std::string bytes = DatabaseBytes();
  const uint64_t at = index * kRecordSize;
  // A record counts only if it lies wholly in the file. With 1.5 records stored, index 1 gives the
  // empty string, which StoredRecord then unpacks.
  return at + kRecordSize <= bytes.size() ? bytes.substr(at, kRecordSize) : std::string();
}

PlayerRecord EditorRun::StoredRecord(uint64_t index) const {
  return UnpackRecord(ToRecordBytes(StoredBytes(index)));
}

std::string EditorRun::Text(int col, int row, int width) const {
  return ScreenText(machine.screen, col, row, width);
}

int EditorRun::RowOf(const std::string& text) const { return RowHolding(machine.screen, text); }

bool EditorRun::SawAt(size_t read, const std::string& text) const {
  // A read index past the screens seen is false, not an error.
  return read < seen.size() && ScreenShows(seen[read], text);
}

bool EditorRun::Saw(const std::string& text) const {
  for (size_t read = 0; read < seen.size(); ++read)
    if (SawAt(read, text)) return true;
  return false;
}

}  // namespace rod::testing
