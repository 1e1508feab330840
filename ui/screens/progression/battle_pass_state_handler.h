#pragma once

// BattlePassStateHandler remembers, per season, the last score increase no
// bar has shown yet (its pending progress) and builds the BattlePassState
// every season bar is drawn from. A bar starts at the pending increase's
// previous score and animates to the track's score; once shown (the bar's
// animation ended, the hub closed, the home screen started its animation)
// the season is marked seen and its next state starts and ends at the same
// score. One instance lives as long as the screen factory; its map lives in
// memory only and starts with the current season marked seen. Frame-loop
// only.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "assets/items/art_fields.h"
#include "assets/items/season_assets.h"
#include "core/event.h"
#include "metagame/caches/quests_cache.h"
#include "metagame/caches/season_cache.h"
#include "metagame/models/player_season.h"
#include "metagame/models/rewards_track.h"
#include "ui/screens/main_hub/battle_pass_state.h"
#include "ui/screens/main_hub/home_button_neighbours.h"

namespace progression {

// What a season bar shows (declared beside the home tab's season button).
using BattlePassState = main_hub::BattlePassState;

// It is the home tab's season button's state handler too.
class BattlePassStateHandler final : public main_hub::IBattlePassStateHandler {
 public:
  // Takes every score increase of the season cache and marks its current
  // season seen. `season_assets` may be null: the states carry no tier
  // badges. REQUIRES: the caches and the factory outlive the handler.
  BattlePassStateHandler(const metagame::ISeasonCacheReadonly& season_cache,
                         const metagame::IQuestsCacheReadonly& quests_cache,
                         const assets::SeasonAssetsFactory* season_assets);
  BattlePassStateHandler(const BattlePassStateHandler&) = delete;
  BattlePassStateHandler& operator=(const BattlePassStateHandler&) = delete;

  // Stores `progress` under the season's id, replacing what was there.
  void UpdateProgress(const metagame::PlayerSeason& season, const metagame::RewardsTrack::Progress& progress);
  // Nothing is left to show: {score, score, 0, false} for the season; a
  // null season does nothing.
  void SeenState(const metagame::PlayerSeason* season) override;
  // The stored progress, all zero when none is stored.
  metagame::RewardsTrack::Progress GetProgress(const metagame::PlayerSeason& season) const;
  // The stored increase's Amount, 0 when none.
  int32_t GetScoreDelta(const metagame::PlayerSeason& season) const override { return GetProgress(season).Amount; }
  BattlePassState GetCurrentState(const metagame::PlayerSeason& season) const override;

 private:
  assets::SpriteField TierBadge(int32_t tier) const;

  // Fixed after construction.
  const metagame::ISeasonCacheReadonly& _seasonCache;
  const metagame::IQuestsCacheReadonly& _questsCache;
  const assets::SeasonAssetsFactory* const _seasonAssetsFactory;
  core::Subscription _incrementedScore;
  // Frame-loop state.
  std::unordered_map<std::string, metagame::RewardsTrack::Progress> _pendingProgress;
};

}  // namespace progression
