// The 97-byte player record of GLIMPLAY.DAT and its byte-by-byte packing. The 97 bytes of
// a record round-trip unchanged, including the bytes behind a name and a corrupt length.
#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rod {

constexpr size_t kRecordSize = 97;

// A length byte and a fixed room of characters. The length byte is kept as it was read,
// even above the room; only the first min(length, Capacity) characters are the text.
template <size_t Capacity>
struct ShortText {
  uint8_t length = 0;
  std::array<uint8_t, Capacity> chars{};

  std::string Text() const { return std::string(View()); }
  std::string_view View() const {
    return {reinterpret_cast<const char*>(chars.data()), std::min<size_t>(length, Capacity)};
  }
  // Stores a new text, cut to the room. The characters behind it stay as they were, and
  // the same text again changes nothing, so that a corrupt length byte survives until the
  // name is really edited.
  void SetText(const std::string& text) {
    if (text == Text()) return;
    const size_t size = std::min(text.size(), Capacity);
    std::copy(text.begin(), text.begin() + size, chars.begin());
    length = static_cast<uint8_t>(size);
  }
};

struct PlayerRecord {
  ShortText<50> RealName;
  ShortText<20> LordName;
  uint8_t LordPlayerNumber = 0;
  uint8_t VisitsToday = 0;
  uint8_t Adoptions = 0;
  uint8_t Lays = 0;
  uint8_t FairyRescue = 0;
  int16_t HitMax = 0;
  int16_t Strength = 0;
  int16_t Defense = 0;
  int16_t Charm = 0;
  int16_t ForestFights = 0;
  int16_t Gems = 0;
  int32_t GoldFound = 0;
  int32_t Wisdom = 0;
};

using RecordBytes = std::array<uint8_t, kRecordSize>;

PlayerRecord UnpackRecord(const RecordBytes& bytes);
RecordBytes PackRecord(const PlayerRecord& record);

constexpr size_t kPlayerFieldCount = 15;
// Fields of a record by their place in the file's order: RealName is 0, Wisdom 14. A field
// counts whole, a name with its length byte and every character byte behind it.
using FieldSet = std::bitset<kPlayerFieldCount>;

// The fields in which the two records differ.
FieldSet DifferingFields(const RecordBytes& a, const RecordBytes& b);
// The bytes of `into`, with the fields of `fields` taken whole from `from`, so two names
// never mix.
RecordBytes TakeFields(const RecordBytes& into, const RecordBytes& from, FieldSet fields);

}  // namespace rod
