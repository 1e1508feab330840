/*
 * Loads the current and previous season from a payload and adds match and quest points to the one
 * that counts. GiveMatchPoints and GiveQuestPoints turn a result into points and pass them to
 * IncrementScore, which picks the season through TargetSeason and then tells handlers, observers
 * and the caller's callback. Season announcements look at the current season alone, while scoring
 * falls back to the previous one.
 */
#include "metagame/caches/season_cache.h"

#include "metagame/models/json_reading.h"

namespace metagame {
namespace {

// The player cache as the season announcements ask it.
class PlayerTourUnlocks final : public ISeasonTourUnlocks {
 public:
  explicit PlayerTourUnlocks(const IPlayerCacheReadonly& player_cache) : player_cache_(player_cache) {}
  bool HasUnlockedTour(const std::string& tour_id) const override { return player_cache_.HasUnlockedTour(tour_id); }

 private:
  const IPlayerCacheReadonly& player_cache_;
};

}  // namespace

SeasonCache::SeasonCache(const core::IClock& clock, IPlayerLifetimeEvents& lifetime_events,
                         const IPlayerCacheReadonly& player_cache, const IPremiumCacheReadonly& premium_cache,
                         const IRewardTrackConfig& reward_track_config)
    : clock_(clock),
      lifetime_events_(lifetime_events),
      player_cache_(player_cache),
      premium_cache_(premium_cache),
      reward_track_config_(reward_track_config) {}

void SeasonCache::UpdateCache(const core::Json& data) {
  // Load also accepts null, but it returns silently, so without this check a null payload would
  // still notify the observers.
  if (data.is_null()) return;
  Load(data);
  NotifyObservers();
}

void SeasonCache::Load(const core::Json& data) {
  if (data.is_null()) return;
  core::detail::RequireObject(data);
  // Both seasons are read into locals before either member is assigned; a previous season that
  // throws therefore cannot leave a new current season next to an old previous one.
  std::optional<PlayerSeason> current = ReadSeason(data, "currentSeason");
  std::optional<PlayerSeason> previous = ReadSeason(data, "previousSeason");
  current_season_ = std::move(current);
  previous_season_ = std::move(previous);
}

std::optional<PlayerSeason> SeasonCache::ReadSeason(const core::Json& data, std::string_view key) const {
  if (FindOptional(data, key) == nullptr) return std::nullopt;
  const IPlayerCacheReadonly& player_cache = player_cache_;
  // The season gets a function instead of a tour id, so the highest tour is looked up at the time
  // of the call; with no tour unlocked it yields an empty id. It captures the player cache and not
  // this object.
  return PlayerSeason(RequireObjectMember(data, key), clock_, lifetime_events_, [&player_cache] {
    const std::optional<TourConfig> tour = player_cache.HighestUnlockedTour();
    return tour ? tour->TourId() : std::string();
  });
}

const PlayerSeason* SeasonCache::CurrentSeason() const {
  return current_season_ ? &*current_season_ : PreviousSeason();
}

bool SeasonCache::ShouldShowSeasonStart() const {
  // The adapter is a temporary that lives only for this call.
  return current_season_ && current_season_->ShouldShowSeasonStart(PlayerTourUnlocks(player_cache_));
}

bool SeasonCache::ShouldShowSeasonEnd() const {
  return current_season_ && current_season_->ShouldShowSeasonEnd(PlayerTourUnlocks(player_cache_));
}

void SeasonCache::UpdateRewardsTrackOf(const std::string& season_id, const core::Json& data) {
  // The current season is tried first, and the loop stops at the first match, so one track at most
  // is replaced.
  for (std::optional<PlayerSeason>* season : {&current_season_, &previous_season_}) {
    if (*season && (*season)->Id() == season_id) {
      (*season)->UpdateRewardsTrack(data);
      return;
    }
  }
}

// Must choose in the same order as CurrentSeason, so that the season readers see is the one that
// takes the score.
PlayerSeason* SeasonCache::TargetSeason() {
  if (current_season_) return &*current_season_;
  return previous_season_ ? &*previous_season_ : nullptr;
}

int32_t SeasonCache::IncrementScore(int32_t amount, const SeasonScoreIncremented& on_incremented) {
  PlayerSeason* season = TargetSeason();
  if (season == nullptr) return 0;
  // The flag opens the premium track for these points as well.
  const RewardsTrack::Progress progress = season->IncrementScore(amount, true);
  if (progress.Amount <= 0) return progress.Amount;
  incremented_score_.Raise(*season, progress);
  NotifyObservers();
  // The progress is a local copy, so the callback gets the same numbers the handlers got. An empty
  // function is allowed and skipped.
  if (on_incremented) on_incremented(progress);
  return progress.Amount;
}

int32_t SeasonCache::GiveMatchPoints(const networking::EndMatchPlayerResult& match_result,
                                     const SeasonScoreIncremented& on_incremented) {
  // With the test config, a match score of 2 and a multiplier of 3 give 6 points.
  if (!premium_cache_.IsEnabled()) return 0;
  return IncrementScore(reward_track_config_.GetMatchPoints(match_result), on_incremented);
}

int32_t SeasonCache::GiveQuestPoints(QuestDifficulty difficulty, const SeasonScoreIncremented& on_incremented) {
  // Checked before the config is asked, so an unconfigured difficulty does not throw while premium
  // is off.
  if (!premium_cache_.IsEnabled()) return 0;
  return IncrementScore(reward_track_config_.GetQuestPoints(difficulty), on_incremented);
}

}  // namespace metagame
