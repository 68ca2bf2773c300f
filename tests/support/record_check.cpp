/*
 * Copies one record's bytes, unpacks them, and checks that each name holds exactly the bytes its
 * length byte counts. It then draws the record screen on a headless machine over a file system
 * with no files, and compares each number field's formatted text and its screen cells with a value
 * computed from the raw bytes alone. Finally the record must pack back to the input bytes. Each
 * failure returns a message that ends with the input in hex.
 */
#include "support/record_check.h"

#include <cstring>
#include <memory>

#include "console/color_codes.h"
#include "database/player_record.h"
#include "editor/editor_state.h"
#include "editor/field_table.h"
#include "editor/record_screen.h"
#include "tools/headless_machine.h"

namespace rod {
namespace {

// A file system without files: the record count on the screen is then 1, and the check
// never touches the disk.
class NoFiles : public FileSystem {
 public:
  // Every call fails with a nonzero code, so the database never gets a handle; Read also sets done
  // to 0.
  int Open(const std::string&, uint8_t, int*) override { return 2; }
  int Create(const std::string&, int*) override { return 5; }
  int Seek(int, uint64_t) override { return 6; }
  int Read(int, uint8_t*, size_t, size_t* done) override {
    *done = 0;
    return 6;
  }
  int Write(int, const uint8_t*, size_t) override { return 6; }
  int Size(int, uint64_t*) override { return 6; }
  int Truncate(int, uint64_t) override { return 6; }
  int Close(int) override { return 6; }
  int Delete(const std::string&) override { return 2; }
  bool Exists(const std::string&) override { return false; }
  int ExecutablePath(std::string*) override { return 2; }
  int ChangeDirectory(const std::string&) override { return 3; }
  std::string PathOnDisk(const std::string& name) override { return name; }
};

int32_t LittleEndian(const uint8_t* bytes, int size) {
  uint32_t value = 0;
  for (int i = 0; i < size; ++i) value |= static_cast<uint32_t>(bytes[i]) << (8 * i);
  // Two-byte values are sign-extended through int16_t, so the bytes FF FF give -1, not 65535.
  return size == 2 ? static_cast<int16_t>(value) : static_cast<int32_t>(value);
}

// Plain decimal with a comma between groups of three, written independently of the editor.
std::string Grouped(int64_t value) {
  const std::string digits = std::to_string(value < 0 ? -value : value);
  std::string text;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit that has a multiple of three digits after it: "1234567" has
    // seven digits, so commas precede indexes 1 and 4, giving "1,234,567".
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return value < 0 ? "-" + text : text;
}

// What the screen must show of a number field, from the raw bytes alone.
std::string ExpectedValue(char key, const uint8_t* bytes) {
  switch (key) {
    case '3': return std::to_string(bytes[72]);
    case '4':
    case '5':
    case '6': {
      // Keys '4' to '6' read bytes 73 to 75, and zero shows as "None".
      const uint8_t value = bytes[73 + (key - '4')];
      return value == 0 ? "None" : std::to_string(value);
    }
    case '7': return bytes[76] != 0 ? "Yes! " : "Nope!";
    default: break;
  }
  static const char kWideKeys[] = "890ABCDE";
  // Slots 0 to 5 (keys 8, 9, 0, A, B, C) are two-byte values from byte 77 on; slots 6 and 7 (D, E)
  // are four-byte values at bytes 89 and 93.
  const size_t slot = std::strchr(kWideKeys, key) - kWideKeys;
  const int32_t value = slot < 6 ? LittleEndian(bytes + 77 + 2 * slot, 2)
                                 : LittleEndian(bytes + 89 + 4 * (slot - 6), 4);
  return value == 0 ? "None" : Grouped(value);
}

std::string Hex(const uint8_t* bytes, size_t size) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  for (size_t i = 0; i < size; ++i) {
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 15];
  }
  return text;
}

}  // namespace

std::string CheckRecordBytes(const uint8_t* data, size_t size) {
  // Input shorter than a record passes unchecked.
  if (size < kRecordSize) return "";
  // Exactly the record's bytes on the heap, so that a read past them is caught by the
  // address sanitizer.
  const auto bytes = std::make_unique<RecordBytes>();
  std::memcpy(bytes->data(), data, kRecordSize);
  const std::string input = Hex(bytes->data(), kRecordSize);

  const PlayerRecord record = UnpackRecord(*bytes);
  const std::string real = record.RealName.Text();
  const std::string lord = record.LordName.Text();
  // The length byte is capped at the field size: 200 at byte 0 means 50 name bytes from byte 1.
  // LordName takes its length from byte 51, capped at 20, and its text from byte 52.
  if (real.size() != std::min<size_t>(bytes->at(0), 50) ||
      real != std::string(reinterpret_cast<const char*>(bytes->data() + 1), real.size()))
    return "RealName is not the bytes of its field: " + input;
  if (lord.size() != std::min<size_t>(bytes->at(51), 20) ||
      lord != std::string(reinterpret_cast<const char*>(bytes->data() + 52), lord.size()))
    return "LordName is not the bytes of its field: " + input;

  HeadlessMachine headless;
  Machine& machine = headless.machine;
  NoFiles files;
  Database database(files);
  Editor editor(machine, database);
  editor.console.TranslateColorCodes = true;
  database.CurrentRecord = record;
  DrawRecordScreen(editor);

  for (const FieldRow& field : FieldTable()) {
    if (field.field->kind == FieldKind::kText) continue;
    const std::string want = ExpectedValue(field.key, bytes->data());
    const std::string shown = StripColorCodes(FormatFieldValue(editor, field), true);
    if (shown != want)
      return std::string("field ") + field.key + " formats as \"" + shown + "\", not \"" + want +
             "\": " + input;
    const std::string row = machine.screen.RowText(field.value_row);
    // value_col counts from 1, and the row string from 0.
    if (row.compare(field.value_col - 1, want.size(), want) != 0)
      return std::string("field ") + field.key + " shows \"" + row + "\": " + input;
  }

  // The record is packed after drawing, so this also catches drawing that changes the record.
  if (PackRecord(database.CurrentRecord) != *bytes) return "the bytes do not round-trip: " + input;
  return "";
}

}  // namespace rod
