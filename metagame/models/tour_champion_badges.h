#pragma once

// The ladder of champion-badge levels of one tour, in the order of the file
// (levels expected consecutive and ascending). Lookups clamp a level into the
// ladder and answer by position. Immutable; main thread only.

#include <cstdint>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "metagame/models/champion_badge.h"

namespace metagame {

class TourChampionBadges {
 public:
  // Every element a badge object; throws core::JsonError otherwise or when `badges` is no array.
  explicit TourChampionBadges(const core::Json& badges);

  const std::vector<ChampionBadge>& championBadges() const { return champion_badges_; }
  // The four lookups throw std::out_of_range on an empty ladder.
  int32_t MinLevel() const;
  int32_t MaxLevel() const;
  int32_t GetCappedLevel(int32_t level) const;
  // The badge at position GetCappedLevel(level) - MinLevel, not the badge of that level when the
  // ladder has gaps; throws std::out_of_range when that position is outside the ladder.
  const ChampionBadge& GetChampionBadgeForLevel(int32_t level) const;

 private:
  std::vector<ChampionBadge> champion_badges_;
};

}  // namespace metagame
