/*
 * Converts between the 97 file bytes of a player record and PlayerRecord, and compares or merges
 * records field by field. ForEachField fixes the file order in one place. ByteWalker, handed each
 * member in turn, moves one offset through the bytes. FieldSpans runs the same walk over a default
 * record to learn each field's offset and size. DifferingFields and TakeFields then work on the
 * raw bytes by those spans, so a merge copies each chosen field whole.
 */
#include "database/player_record.h"

#include <vector>

namespace rod {
namespace {

// Walks the record's bytes in field order, the same way for reading and for writing.
class ByteWalker {
 public:
  explicit ByteWalker(uint8_t* bytes) : bytes_(bytes) {}

  // The length byte is read as stored, even above Capacity, and all Capacity character bytes
  // follow it, so the bytes behind the text survive a round trip.
  template <size_t Capacity>
  void Read(ShortText<Capacity>* text) {
    Read(&text->length);
    std::copy(bytes_ + offset_, bytes_ + offset_ + Capacity, text->chars.begin());
    offset_ += Capacity;
  }
  template <size_t Capacity>
  void Write(const ShortText<Capacity>& text) {
    Write(text.length);
    std::copy(text.chars.begin(), text.chars.end(), bytes_ + offset_);
    offset_ += Capacity;
  }
  void Read(uint8_t* value) { *value = bytes_[offset_++]; }
  void Write(uint8_t value) { bytes_[offset_++] = value; }
  // Little-endian: the first byte is the low one, so the bytes 0x34 0x12 read as 0x1234, and the
  // cast then restores the sign.
  void Read(int16_t* value) { *value = static_cast<int16_t>(ReadUnsigned(2)); }
  void Write(int16_t value) { WriteUnsigned(static_cast<uint16_t>(value), 2); }
  void Read(int32_t* value) { *value = static_cast<int32_t>(ReadUnsigned(4)); }
  void Write(int32_t value) { WriteUnsigned(static_cast<uint32_t>(value), 4); }

 private:
  uint32_t ReadUnsigned(int size) {
    uint32_t value = 0;
    for (int i = 0; i < size; ++i) value |= static_cast<uint32_t>(bytes_[offset_++]) << (8 * i);
    return value;
  }
  void WriteUnsigned(uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes_[offset_++] = static_cast<uint8_t>(value >> (8 * i));
  }

  uint8_t* bytes_;
  size_t offset_ = 0;
};

// The one list of fields in file order, for both directions.
template <typename Record, typename Visit>
void ForEachField(Record& record, Visit visit) {
  visit(record.RealName);
  visit(record.LordName);
  visit(record.LordPlayerNumber);
  visit(record.VisitsToday);
  visit(record.Adoptions);
  visit(record.Lays);
  visit(record.FairyRescue);
  visit(record.HitMax);
  visit(record.Strength);
  visit(record.Defense);
  visit(record.Charm);
  visit(record.ForestFights);
  visit(record.Gems);
  visit(record.GoldFound);
  visit(record.Wisdom);
}

template <size_t Capacity>
constexpr size_t FieldSize(const ShortText<Capacity>&) {
  return 1 + Capacity;
}
template <typename Number>
constexpr size_t FieldSize(const Number&) {
  return sizeof(Number);
}

struct FieldSpan {
  size_t offset;
  size_t size;
};

// Where each field lies in the 97 bytes, in file order.
const std::vector<FieldSpan>& FieldSpans() {
  // Built once, on the first call: RealName takes 0 to 50 (51 bytes) and LordName 51 to 71, then
  // five single bytes from 72, six 16-bit fields from 77, GoldFound at 89 and Wisdom at 93, ending
  // at 97.
  static const std::vector<FieldSpan> spans = [] {
    std::vector<FieldSpan> found;
    size_t offset = 0;
    const PlayerRecord layout;
    ForEachField(layout, [&](const auto& field) {
      found.push_back({offset, FieldSize(field)});
      offset += FieldSize(field);
    });
    return found;
  }();
  return spans;
}

}  // namespace

PlayerRecord UnpackRecord(const RecordBytes& bytes) {
  // ByteWalker holds a non-const pointer for both directions, so reading goes through a copy of
  // the caller's bytes.
  RecordBytes copy = bytes;
  ByteWalker walker(copy.data());
  PlayerRecord record;
  ForEachField(record, [&](auto& field) { walker.Read(&field); });
  return record;
}

RecordBytes PackRecord(const PlayerRecord& record) {
  // Every one of the 97 bytes is covered by some field, so the walk overwrites all of this zero
  // fill.
  RecordBytes bytes{};
  ByteWalker walker(bytes.data());
  ForEachField(record, [&](const auto& field) { walker.Write(field); });
  return bytes;
}

FieldSet DifferingFields(const RecordBytes& a, const RecordBytes& b) {
  const std::vector<FieldSpan>& spans = FieldSpans();
  FieldSet differ;
  for (size_t field = 0; field < spans.size(); ++field) {
    const auto at = static_cast<ptrdiff_t>(spans[field].offset);
    const auto size = static_cast<ptrdiff_t>(spans[field].size);
    // Any byte differing within a span marks the whole field, including character bytes behind a
    // name's length.
    differ[field] = !std::equal(a.begin() + at, a.begin() + at + size, b.begin() + at);
  }
  return differ;
}

RecordBytes TakeFields(const RecordBytes& into, const RecordBytes& from, FieldSet fields) {
  const std::vector<FieldSpan>& spans = FieldSpans();
  // Fields not chosen keep the bytes of `into` unchanged.
  RecordBytes taken = into;
  for (size_t field = 0; field < spans.size(); ++field) {
    if (!fields[field]) continue;
    const auto from_field = from.begin() + static_cast<ptrdiff_t>(spans[field].offset);
    std::copy(from_field, from_field + static_cast<ptrdiff_t>(spans[field].size),
              taken.begin() + static_cast<ptrdiff_t>(spans[field].offset));
  }
  return taken;
}

}  // namespace rod
