/*
 * Builds the one table of PlayerField entries in the record's file order, each made by Text or
 * Number from a pointer to a PlayerRecord member. The templates turn that member pointer into
 * plain function pointers, so a field reads, writes and copies its member without knowing its
 * type. Text entries leave the number pointers null and number entries leave the text ones null.
 * FieldPlace turns an entry's address back into its index, which lines up with the FieldSet bits
 * because the table follows the same order as the byte layout.
 */
#include "database/player_fields.h"

#include <array>
#include <type_traits>

namespace rod {
namespace {

template <auto Member>
int32_t GetNumber(const PlayerRecord& record) {
  return record.*Member;
}
template <auto Member>
void PutNumber(PlayerRecord& record, int32_t value) {
  using Stored = std::remove_reference_t<decltype(record.*Member)>;
  // The cast keeps the low bits of the value: 300 stored into a uint8_t field becomes 44.
  record.*Member = static_cast<Stored>(value);
}
template <auto Member>
std::string GetText(const PlayerRecord& record) {
  return (record.*Member).Text();
}
template <auto Member>
void PutText(PlayerRecord& record, const std::string& text) {
  (record.*Member).SetText(text);
}
template <auto Member>
void CopyWhole(const PlayerRecord& from, PlayerRecord& to) {
  to.*Member = from.*Member;
}

template <auto Member>
constexpr PlayerField Text(const char* name) {
  // The room is the size of the member's chars array, read at compile time: 50 for RealName and 20
  // for LordName.
  const size_t room = std::tuple_size_v<decltype((PlayerRecord{}.*Member).chars)>;
  return {name,
          FieldKind::kText,
          0,
          room,
          nullptr,
          nullptr,
          &GetText<Member>,
          &PutText<Member>,
          &CopyWhole<Member>};
}
template <auto Member>
constexpr PlayerField Number(const char* name, int32_t upper, FieldKind kind = FieldKind::kNumber) {
  return {name,
          kind,
          upper,
          0,
          &GetNumber<Member>,
          &PutNumber<Member>,
          nullptr,
          nullptr,
          &CopyWhole<Member>};
}

using R = PlayerRecord;

constexpr std::array<PlayerField, kPlayerFieldCount> kFields = {
    Text<&R::RealName>("RealName"),
    Text<&R::LordName>("LordName"),
    Number<&R::LordPlayerNumber>("LordPlayerNumber", 160),
    Number<&R::VisitsToday>("VisitsToday", 10),
    Number<&R::Adoptions>("Adoptions", 20),
    Number<&R::Lays>("Lays", 20),
    Number<&R::FairyRescue>("FairyRescue", 0, FieldKind::kFlag),
    Number<&R::HitMax>("HitMax", 16000),
    Number<&R::Strength>("Strength", 16000),
    Number<&R::Defense>("Defense", 16000),
    Number<&R::Charm>("Charm", 16000),
    Number<&R::ForestFights>("ForestFights", 16000),
    Number<&R::Gems>("Gems", 16000),
    Number<&R::GoldFound>("GoldFound", MaxGoldWisdom),
    Number<&R::Wisdom>("Wisdom", MaxGoldWisdom),
};

}  // namespace

std::span<const PlayerField> PlayerFields() { return kFields; }

// Valid only for a reference into kFields: the address difference is 0 for RealName and 14 for
// Wisdom.
size_t FieldPlace(const PlayerField& field) { return static_cast<size_t>(&field - kFields.data()); }

const PlayerField* PlayerFieldNamed(std::string_view name) {
  // A linear scan over fifteen names with an exact comparison, so case matters.
  for (const PlayerField& field : kFields)
    if (name == field.name) return &field;
  return nullptr;
}

}  // namespace rod
