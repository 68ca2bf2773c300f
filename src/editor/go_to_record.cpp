#include "editor/go_to_record.h"

#include <algorithm>
#include <optional>

#include "editor/record_screen.h"
#include "toolkit/number_box.h"

namespace rod {

void GoToRecord(Editor& editor) {
  Database& database = editor.database;
  // A file emptied meanwhile still offers record 1, whose read then fails as a step's would.
  const uint64_t count = std::max<uint64_t>(CountRecords(database), 1);
  const std::optional<int64_t> chosen = AskNumber(
      editor.machine, 0, 0, "Go to record", " Record Number ",
      static_cast<int64_t>(database.CurrentIndex) + 1, 1, static_cast<int64_t>(count), true);
  if (!chosen) return;
  database.CurrentIndex = static_cast<uint64_t>(*chosen) - 1;
  ReadCurrentRecord(database);
  DrawRecordScreen(editor);
}

}  // namespace rod
