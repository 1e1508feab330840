/*
 * Reads a list of badges and maps a player level to one of them by clamping and subtracting.
 * GetChampionBadgeForLevel builds on GetCappedLevel, which takes its bounds from the first and
 * last badge.
 */
#include "metagame/models/tour_champion_badges.h"

#include <algorithm>
#include <stdexcept>

#include "metagame/models/json_reading.h"

namespace metagame {

TourChampionBadges::TourChampionBadges(const core::Json& badges) {
  if (!badges.is_array()) throw core::JsonInvalidCastError("Champion badges are not a json array");
  champion_badges_.reserve(badges.size());
  for (const core::Json& badge : badges) champion_badges_.emplace_back(RequireObjectElement(badge, "championBadges"));
}

// The checked at() supplies the out_of_range for an empty ladder.
int32_t TourChampionBadges::MinLevel() const { return champion_badges_.at(0).Level(); }

int32_t TourChampionBadges::MaxLevel() const {
  // Calling back() on an empty vector is undefined, hence the explicit test.
  if (champion_badges_.empty()) throw std::out_of_range("No champion badge");
  return champion_badges_.back().Level();
}

int32_t TourChampionBadges::GetCappedLevel(int32_t level) const {
  const int32_t min = MinLevel();
  // A ladder out of order must not make the clamp undefined.
  return std::max(min, std::min(level, MaxLevel()));
}

const ChampionBadge& TourChampionBadges::GetChampionBadgeForLevel(int32_t level) const {
  // With levels 3, 4, 5, level 9 is capped to 5 and gives position 2.
  const int64_t position = int64_t{GetCappedLevel(level)} - MinLevel();
  if (position < 0 || position >= static_cast<int64_t>(champion_badges_.size())) {
    throw std::out_of_range("No champion badge at position " + std::to_string(position));
  }
  return champion_badges_[static_cast<size_t>(position)];
}

}  // namespace metagame
