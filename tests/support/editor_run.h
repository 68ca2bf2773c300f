// A whole editor run without a terminal: a module directory holding GLIMPLAY.DAT and
// RODEDEDA.CFG, made the current directory for the run; scripted keys, with actions a test
// runs between two of them as another process would; waits recorded by the terminal; and a
// file system that logs every record read or written and can fail a chosen call.
// A run ends when the program does or when the keys run out, whichever comes first.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "database/player_record.h"
#include "platform/machine.h"
#include "platform/run_program.h"
#include "platform/scripted_terminal.h"
#include "platform/system.h"
#include "support/file_fixture.h"
#include "support/recording_file_system.h"

namespace rod::testing {

// What RODEDEDA.CFG holds: the module directory's path, or an empty line, which means the
// current directory (the same directory, reached by its relative name GLIMPLAY.DAT).
enum class ConfigLine { kModuleDirectory, kEmpty };

class EditorRun {
 public:
  explicit EditorRun(const std::vector<PlayerRecord>& records = {},
                     ConfigLine line = ConfigLine::kModuleDirectory);
  // GLIMPLAY.DAT holds these bytes.
  explicit EditorRun(const std::string& database, ConfigLine line = ConfigLine::kModuleDirectory);
  EditorRun(const EditorRun&) = delete;
  EditorRun& operator=(const EditorRun&) = delete;

  // Keys pressed in order: characters of a text each, or whole keys.
  EditorRun& Keys(const std::string& typed);
  EditorRun& Keys(std::initializer_list<Key> keys);
  // `action` runs just before key number `nth` (counted from 1) is read, unless the keys have
  // run out by then.
  EditorRun& Before(int nth, std::function<void()> action);
  // RunEditor as the command line with these parameters asks; returns true when the program ended
  // before the keys ran out (then `exit` holds how), false when it was still waiting for a key
  // (then `exit` has the code -1).
  bool Run(const std::vector<std::string>& parameters = {});

  std::string DatabaseFile() const { return dir / "GLIMPLAY.DAT"; }
  std::string DatabaseBytes() const { return ReadFile(DatabaseFile()); }
  PlayerRecord StoredRecord(uint64_t index) const;
  std::string StoredBytes(uint64_t index) const;

  // The screen's cells from col on, as text.
  std::string Text(int col, int row, int width) const;
  std::string Row(int row) const { return machine.screen.RowText(row); }
  uint8_t Attr(int col, int row) const { return machine.screen.At(col, row).attr; }
  // The first row that holds the text, or 0.
  int RowOf(const std::string& text) const;
  bool Shows(const std::string& text) const { return RowOf(text) != 0; }
  // Whether the screen seen at key read `read` (from 0) held the text.
  bool SawAt(size_t read, const std::string& text) const;
  // Whether any screen seen at a key read held the text.
  bool Saw(const std::string& text) const;

  ScratchDir dir;
  SystemFileSystem system;
  RecordingFileSystem files{system};
  ScriptedTerminal terminal;
  Machine machine{terminal};
  ProgramExit exit;
  // The screen the operator saw at every key read, the read that found the keys run out
  // included.
  std::vector<Screen> seen;
  // Runs when the editor reads a key and the keys have run out; it may add more.
  std::function<void()> when_keys_run_out;

 private:
  void BeforeRead();

  std::map<int, std::function<void()>> actions_;
};

// DOS attributes of the colour codes the editor's texts use, light grey through white.
namespace attr {
constexpr uint8_t kGreen = 0x02;         // `2
constexpr uint8_t kLightGreen = 0x0A;    // `0
constexpr uint8_t kLightCyan = 0x0B;     // `!
constexpr uint8_t kLightRed = 0x0C;      // `@
constexpr uint8_t kLightMagenta = 0x0D;  // `#
constexpr uint8_t kYellow = 0x0E;        // `$
constexpr uint8_t kWhite = 0x0F;         // `%
}  // namespace attr

}  // namespace rod::testing
