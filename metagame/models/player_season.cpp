#include "metagame/models/player_season.h"

#include "metagame/models/json_reading.h"

namespace metagame {

PlayerSeason::PlayerSeason(const core::Json& data, const core::IClock& clock, IPlayerLifetimeEvents& lifetime_events,
                           PackReward::TourIdSource get_max_tour_id)
    : clock_(&clock),
      get_max_tour_id_(std::move(get_max_tour_id)),
      lifetime_events_(&lifetime_events),
      season_(RequireObjectMember(data, "season"), clock),
      rewards_track_(RequireObjectMember(data, "rewardsTrack"), get_max_tour_id_) {}

RewardsTrack::Progress PlayerSeason::IncrementScore(int32_t amount, bool is_premium) {
  if (!season_.Active()) return {};
  const RewardsTrack::Progress progress = rewards_track_.IncrementScore(amount, is_premium);
  if (progress.UnlockedMilestone) SetSeenUnlockedMilestone(false);
  return progress;
}

}  // namespace metagame
