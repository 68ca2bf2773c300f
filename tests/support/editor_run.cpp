#include "support/editor_run.h"

#include <algorithm>

#include "editor/startup.h"
#include "platform/ascii_case.h"
#include "support/record_fixture.h"
#include "support/screen_text.h"

namespace rod::testing {

int RecordingFileSystem::Open(const std::string& name, uint8_t open_mode, int* handle) {
  const int error = FaultyFileSystem::Open(name, open_mode, handle);
  const std::string upper = UpperCase(name);
  const std::string database = "GLIMPLAY.DAT";
  const bool is_database =
      upper.size() >= database.size() &&
      upper.compare(upper.size() - database.size(), database.size(), database) == 0;
  if (error == 0 && is_database) {
    database_handle_ = *handle;
    offset_ = 0;
  }
  return error;
}

int RecordingFileSystem::Seek(int handle, uint64_t offset) {
  const int error = FaultyFileSystem::Seek(handle, offset);
  if (error == 0 && handle == database_handle_) offset_ = offset;
  return error;
}

int RecordingFileSystem::Read(int handle, uint8_t* buffer, size_t size, size_t* done) {
  const int error = FaultyFileSystem::Read(handle, buffer, size, done);
  if (error == 0 && *done == kRecordSize) Log(handle, 'R');
  return error;
}

int RecordingFileSystem::Write(int handle, const uint8_t* buffer, size_t size) {
  const int error = FaultyFileSystem::Write(handle, buffer, size);
  if (error == 0 && size == kRecordSize) Log(handle, 'W');
  return error;
}

void RecordingFileSystem::Log(int handle, char kind) {
  if (handle != database_handle_) return;
  transfers.push_back({kind, offset_ / kRecordSize});
  offset_ += kRecordSize;
  if (after_transfer) after_transfer(transfers.back());
}

EditorRun::EditorRun(const std::vector<PlayerRecord>& records, ConfigLine line)
    : EditorRun(RecordFileBytes(records), line) {}

EditorRun::EditorRun(const std::string& database, ConfigLine line) {
  WriteFile(DatabaseFile(), database);
  WriteFile(dir / "RODEDEDA.CFG", (line == ConfigLine::kEmpty ? "" : dir.path() + "/") + "\r\n");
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
  seen.push_back(terminal.last_shown);
  if (terminal.keys.empty() && when_keys_run_out) when_keys_run_out();
  const auto action = actions_.find(terminal.keys_read + 1);
  if (action != actions_.end() && !terminal.keys.empty()) action->second();
}

bool EditorRun::Run(const std::vector<std::string>& parameters) {
  const ChangeDirectory into(dir.path());
  try {
    exit = RunProgram(machine, [&](Machine& m) { return RunEditor(m, files, parameters); });
  } catch (const ScriptEnded&) {
    exit = ExitResult{-1, "the script ran out of keys", false};
    return false;
  }
  return true;
}

std::string EditorRun::StoredBytes(uint64_t index) const {
  const std::string bytes = DatabaseBytes();
  const uint64_t at = index * kRecordSize;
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
  return read < seen.size() && ScreenShows(seen[read], text);
}

bool EditorRun::Saw(const std::string& text) const {
  for (size_t read = 0; read < seen.size(); ++read)
    if (SawAt(read, text)) return true;
  return false;
}

}  // namespace rod::testing
