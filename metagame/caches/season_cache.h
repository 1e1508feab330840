#pragma once

// SeasonCache holds the player's season of the reward track: the current
// season and the previous one (kept so its end can still be shown and
// claimed; it stands in when there is no current season), and the score that
// matches, quests and victory bags add. A load reads both seasons aside and
// replaces them together only when both have read; a failing load changes
// nothing and notifies nobody. Score is added only to an active season, and
// an increment the season does not take raises no event, notifies nobody and
// calls no callback. Records handed out stay valid until the next load.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>

#include "core/clock.h"
#include "core/event.h"
#include "core/metagame_cache.h"
#include "match/networking/match_ended_message.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/premium_cache.h"
#include "metagame/models/player_lifetime_events.h"
#include "metagame/models/player_season.h"
#include "metagame/models/quest_utils.h"
#include "metagame/models/reward_track_config.h"

namespace metagame {

using SeasonScoreIncremented = std::function<void(const RewardsTrack::Progress&)>;

class ISeasonCacheReadonly : public core::IMetagameCacheDelegate<ISeasonCacheReadonly> {
 public:
  using IncrementedScoreHandler = std::function<void(const PlayerSeason&, const RewardsTrack::Progress&)>;

  // Null when there is none.
  virtual const PlayerSeason* PreviousSeason() const = 0;
  // The current season, else the previous one; null when neither.
  virtual const PlayerSeason* CurrentSeason() const = 0;
  // False without a current season (the previous one does not count here).
  virtual bool ShouldShowSeasonStart() const = 0;
  virtual bool ShouldShowSeasonEnd() const = 0;
  // Raised with the season and its progress when score was added; the
  // handler stays until the subscription is reset or destroyed.
  [[nodiscard]] virtual core::Subscription AddIncrementedScoreHandler(IncrementedScoreHandler handler) const = 0;
};

class SeasonCache final : public core::MetagameCache<ISeasonCacheReadonly> {
 public:
  // REQUIRES: every reference outlives the cache.
  SeasonCache(const core::IClock& clock, IPlayerLifetimeEvents& lifetime_events,
              const IPlayerCacheReadonly& player_cache, const IPremiumCacheReadonly& premium_cache,
              const IRewardTrackConfig& reward_track_config);

  // Null: nothing, no notification. Otherwise Load, then notify. Throws what
  // Load throws, leaving the cache unchanged.
  void UpdateCache(const core::Json& data) override;
  // Null: nothing. Otherwise both seasons from "currentSeason" and
  // "previousSeason" (a missing member gives none). Throws core::JsonError
  // for a malformed payload or season, leaving both seasons as they were.
  void Load(const core::Json& data);

  const PlayerSeason* PreviousSeason() const override { return previous_season_ ? &*previous_season_ : nullptr; }
  // Stores without notifying.
  void SetPreviousSeason(std::optional<PlayerSeason> season) { previous_season_ = std::move(season); }
  const PlayerSeason* CurrentSeason() const override;
  // The same season, for the clients that claim on its track in place.
  PlayerSeason* CurrentSeasonToUpdate() { return TargetSeason(); }
  // The previous season, for the clients that skip its pending claims in place.
  PlayerSeason* PreviousSeasonToUpdate() { return previous_season_ ? &*previous_season_ : nullptr; }
  // Replaces the reward track of the held season (current or previous) with
  // that id from `data`, without notifying; none held: nothing. Throws
  // core::JsonError for data that does not read, keeping the track.
  void UpdateRewardsTrackOf(const std::string& season_id, const core::Json& data);
  bool ShouldShowSeasonStart() const override;
  bool ShouldShowSeasonEnd() const override;
  core::Subscription AddIncrementedScoreHandler(IncrementedScoreHandler handler) const override {
    return incremented_score_.Subscribe(std::move(handler));
  }

  // Adds amount to the current (else previous) season with the premium track
  // open. Returns the amount the season took (0 without a season or when it
  // took nothing); only then are the event raised, the observers notified
  // and `on_incremented` called, in that order.
  int32_t IncrementScore(int32_t amount, const SeasonScoreIncremented& on_incremented);
  // 0 and nothing changes while the premium switch is off; otherwise
  // IncrementScore of the reward-track config's points.
  int32_t GiveMatchPoints(const networking::EndMatchPlayerResult& match_result,
                          const SeasonScoreIncremented& on_incremented);
  // Throws what the config throws for an unconfigured difficulty.
  int32_t GiveQuestPoints(QuestDifficulty difficulty, const SeasonScoreIncremented& on_incremented);
  // For the clients that change a season's track in place.
  using core::MetagameCache<ISeasonCacheReadonly>::NotifyObservers;

 private:
  PlayerSeason* TargetSeason();
  std::optional<PlayerSeason> ReadSeason(const core::Json& data, std::string_view key) const;

  // Fixed after construction.
  const core::IClock& clock_;
  IPlayerLifetimeEvents& lifetime_events_;
  const IPlayerCacheReadonly& player_cache_;
  const IPremiumCacheReadonly& premium_cache_;
  const IRewardTrackConfig& reward_track_config_;

  // Frame-loop state.
  std::optional<PlayerSeason> current_season_;
  std::optional<PlayerSeason> previous_season_;
  // Subscribing changes no state that readers see.
  mutable core::Event<const PlayerSeason&, const RewardsTrack::Progress&> incremented_score_;
};

}  // namespace metagame
