#pragma once

// BattlePassState is what a season bar shows: the score the bar starts
// from, the level being worked on with its target, and the tier badges.
// Declared here, below the progression screens that compute it, so that the
// home tab's season button can carry it to its bar. A plain value.

#include <cstdint>

#include "assets/items/art_fields.h"

namespace main_hub {

struct BattlePassState {
  int32_t SeasonNumber = 0;
  // The score the bar starts from: the pending increase's, the track's own
  // score for a season with nothing stored.
  int32_t PreviousScore = 0;
  // Points gathered towards the level being worked on.
  int32_t CurrentScore = 0;
  int32_t CurrentTargetScore = 0;
  // Points of the level last reached.
  int32_t PreviousTargetScore = 0;
  // The number of the level being worked on.
  int32_t TrackLevel = 0;
  bool UnlockedNewMilestone = false;
  bool IsComplete = false;
  assets::SpriteField MilestoneCurrentTier;
  assets::SpriteField MilestonePreviousTier;
};

}  // namespace main_hub
