#pragma once

// PlayerSeason is a Season with the player's RewardsTrack and the player's
// seen flags for the season's announcements ("seen_season_start_" + id and
// the like, in the per-player seen-flag store). Points are taken only while
// the season is active. The clock, the seen-flag store and the tour source
// must outlive the object. Main thread only.

#include <cstdint>
#include <string>

#include "core/clock.h"
#include "core/json/json_object_extensions.h"
#include "metagame/models/pack_reward.h"
#include "metagame/models/player_lifetime_events.h"
#include "metagame/models/rewards_track.h"
#include "metagame/models/season.h"

namespace metagame {

// What the announcements ask of the player: whether a tour was unlocked. The
// player cache answers it.
class ISeasonTourUnlocks {
 public:
  virtual ~ISeasonTourUnlocks() = default;
  virtual bool HasUnlockedTour(const std::string& tour_id) const = 0;
};

class PlayerSeason {
 public:
  static constexpr const char* kSeenSeasonStart = "seen_season_start";
  static constexpr const char* kSeenSeasonEnd = "seen_season_end";
  static constexpr const char* kSeenMilestoneUnlocked = "seen_milestone_unlocked";
  static constexpr const char* kSeenPremiumTrackUnlocked = "seen_premium_track_unlocked";

  // "season" and "rewardsTrack" are required objects; the track's bags are
  // for get_max_tour_id's tour at each read. Throws core::JsonError.
  PlayerSeason(const core::Json& data, const core::IClock& clock, IPlayerLifetimeEvents& lifetime_events,
               PackReward::TourIdSource get_max_tour_id);

  // Qualified names: the getters carry the types' names.
  const metagame::Season& Season() const { return season_; }
  const metagame::RewardsTrack& RewardsTrack() const { return rewards_track_; }
  metagame::RewardsTrack& RewardsTrack() { return rewards_track_; }
  void SetRewardsTrack(metagame::RewardsTrack value) { rewards_track_ = std::move(value); }
  const std::string& Id() const { return season_.Id(); }

  bool CanShowStartTransition() const { return season_.Active() && clock_->Now() < season_.ShowStartUntil(); }
  bool CanShowEndTransition() const { return season_.Active() && clock_->Now() >= season_.ShowEndFrom(); }
  bool ShouldShowSeasonStart(const ISeasonTourUnlocks& player) const {
    return CanShowStartTransition() && player.HasUnlockedTour(season_.MinTourIdToShowPopups()) && !SeenSeasonStart();
  }
  bool ShouldShowSeasonEnd(const ISeasonTourUnlocks& player) const {
    return CanShowEndTransition() && player.HasUnlockedTour(season_.MinTourIdToShowPopups()) && !SeenSeasonEnd();
  }

  // The flags live in the seen-flag store, not in this object.
  bool SeenSeasonStart() const { return Seen(kSeenSeasonStart); }
  void SetSeenSeasonStart(bool value) const { MarkSeen(kSeenSeasonStart, value); }
  bool SeenSeasonEnd() const { return Seen(kSeenSeasonEnd); }
  void SetSeenSeasonEnd(bool value) const { MarkSeen(kSeenSeasonEnd, value); }
  bool SeenUnlockedMilestone() const { return Seen(kSeenMilestoneUnlocked); }
  void SetSeenUnlockedMilestone(bool value) const { MarkSeen(kSeenMilestoneUnlocked, value); }
  bool SeenUnlockedPremiumTrack() const { return Seen(kSeenPremiumTrackUnlocked); }
  void SetSeenUnlockedPremiumTrack(bool value) const { MarkSeen(kSeenPremiumTrackUnlocked, value); }

  // event_name + "_" + the season id.
  std::string EventIdentifier(const std::string& event_name) const {
    return BuildEventIdentifier(event_name, season_.Id());
  }
  static std::string BuildEventIdentifier(const std::string& event_name, const std::string& event_id) {
    return event_name + "_" + event_id;
  }

  // An inactive season takes nothing (all-zero Progress); otherwise the
  // track's outcome, and an unlocked milestone clears SeenUnlockedMilestone.
  metagame::RewardsTrack::Progress IncrementScore(int32_t amount, bool is_premium);
  // Replaces the track from a "rewardsTrack" object; throws core::JsonError
  // and keeps the held track on a malformed one.
  void UpdateRewardsTrack(const core::Json& data) { rewards_track_ = metagame::RewardsTrack(data, get_max_tour_id_); }

 private:
  bool Seen(const char* flag) const { return lifetime_events_->HasSeen(EventIdentifier(flag)); }
  void MarkSeen(const char* flag, bool value) const { lifetime_events_->MarkSeen(EventIdentifier(flag), value); }

  const core::IClock* clock_;
  PackReward::TourIdSource get_max_tour_id_;
  IPlayerLifetimeEvents* lifetime_events_;
  metagame::Season season_;
  metagame::RewardsTrack rewards_track_;
};

}  // namespace metagame
