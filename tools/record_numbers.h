// The thirteen numbers of a player record in file order, so that the demo module, the tests
// and the benchmarks fill a record in one line; each is stored as wide as its field.
#pragma once

#include <cstdint>

#include "database/player_record.h"

namespace rod {

struct RecordNumbers {
  int player_number, visits, adoptions, lays, fairy;
  int hit_max, strength, defense, charm, forest_fights, gems;
  int32_t gold, wisdom;
};

inline void SetRecordNumbers(PlayerRecord& record, const RecordNumbers& n) {
  record.LordPlayerNumber = static_cast<uint8_t>(n.player_number);
  record.VisitsToday = static_cast<uint8_t>(n.visits);
  record.Adoptions = static_cast<uint8_t>(n.adoptions);
  record.Lays = static_cast<uint8_t>(n.lays);
  record.FairyRescue = static_cast<uint8_t>(n.fairy);
  record.HitMax = static_cast<int16_t>(n.hit_max);
  record.Strength = static_cast<int16_t>(n.strength);
  record.Defense = static_cast<int16_t>(n.defense);
  record.Charm = static_cast<int16_t>(n.charm);
  record.ForestFights = static_cast<int16_t>(n.forest_fights);
  record.Gems = static_cast<int16_t>(n.gems);
  record.GoldFound = n.gold;
  record.Wisdom = n.wisdom;
}

}  // namespace rod
