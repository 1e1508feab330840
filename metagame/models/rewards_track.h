#pragma once

// The player's progress on a season's reward track. RewardsTrack holds the
// score toward the next milestone and two tracks, free and premium, of
// RewardTrackMilestone; points unlock milestones on both tracks, but only the
// free track's thresholds are taken from the score, and a complete free track
// takes no more points. Claims go strictly in track order. Tracks only move
// forward; indexes below 0 mean nothing unlocked or claimed yet. Reading
// either builds the whole track or throws the core's JsonError. Main thread
// only.

#include <cstdint>
#include <string>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "metagame/models/pack_reward.h"

namespace metagame {

class RewardTrackMilestone {
 public:
  // "scoreToReach" and "tier" required, "rewards" optional (a PackReward
  // whose bags are for get_max_tour_id's tour at each read).
  RewardTrackMilestone(const core::Json& data, int32_t index, bool is_bonus_milestone, int32_t bonus_milestones_before,
                       const PackReward::TourIdSource& get_max_tour_id);

  int32_t Index() const { return index_; }
  // 0 for a bonus (zero-score) milestone; otherwise the position counted
  // from 1, not counting the leading run of bonus milestones.
  int32_t Number() const { return is_bonus_milestone_ ? 0 : index_ - bonus_milestones_before_ + 1; }
  // The points needed from the previous milestone to this one.
  int32_t ScoreToReach() const { return score_to_reach_; }
  int32_t Tier() const { return tier_; }
  const PackReward& Rewards() const { return rewards_; }

 private:
  int32_t bonus_milestones_before_;
  bool is_bonus_milestone_;
  int32_t index_;
  int32_t score_to_reach_;
  int32_t tier_;
  PackReward rewards_;
};

class RewardTrack {
 public:
  // The track named track_key ("free" or "premium") of a "rewardsTrack"
  // object: its key is required in "lastClaimedMilestone",
  // "lastUnlockedMilestone" and "milestones".
  RewardTrack(const core::Json& data, const std::string& track_key, const PackReward::TourIdSource& get_max_tour_id);

  const std::vector<RewardTrackMilestone>& Milestones() const { return milestones_; }
  int32_t LastClaimedMilestoneIndex() const { return last_claimed_milestone_index_; }
  void SetLastClaimedMilestoneIndex(int32_t value) { last_claimed_milestone_index_ = value; }
  int32_t LastUnlockedMilestoneIndex() const { return last_unlocked_milestone_index_; }
  void SetLastUnlockedMilestoneIndex(int32_t value) { last_unlocked_milestone_index_ = value; }

  // Null outside the list.
  const RewardTrackMilestone* GetMilestone(int64_t index) const;
  const RewardTrackMilestone* LastClaimedMilestone() const { return GetMilestone(last_claimed_milestone_index_); }
  const RewardTrackMilestone* LastUnlockedMilestone() const { return GetMilestone(last_unlocked_milestone_index_); }
  // The one after the last unlocked, else the last one; null for an empty track.
  const RewardTrackMilestone* TargetMilestone() const;
  // The last unlocked, else TargetMilestone.
  const RewardTrackMilestone* PreviousTargetMilestone() const;
  // The one after the last claimed, else the last one; null for an empty track.
  const RewardTrackMilestone* NextClaimableMilestone() const;
  // Throws std::out_of_range for an empty track.
  const PackReward& GetNextReward() const;
  bool CanClaimNextMilestone() const { return last_claimed_milestone_index_ < last_unlocked_milestone_index_; }
  int32_t CountClaimableRewards() const { return last_unlocked_milestone_index_ - last_claimed_milestone_index_; }
  bool IsComplete() const { return last_unlocked_milestone_index_ >= static_cast<int64_t>(milestones_.size()) - 1; }
  bool HasClaimedMilestone(int32_t index) const { return last_claimed_milestone_index_ >= index; }
  bool IsMilestoneUnlocked(int32_t index) const { return IsMilestoneUnlocked(index, last_unlocked_milestone_index_); }
  bool IsMilestoneLocked(int32_t index) const { return IsMilestoneLocked(index, last_unlocked_milestone_index_); }
  static bool IsMilestoneUnlocked(int32_t index, int32_t last_unlocked_milestone_index) {
    return last_unlocked_milestone_index >= index;
  }
  static bool IsMilestoneLocked(int32_t index, int32_t last_unlocked_milestone_index) {
    return last_unlocked_milestone_index < index;
  }
  bool CanClaimMilestone(int32_t index) const {
    return index <= last_unlocked_milestone_index_ && int64_t{index} == int64_t{last_claimed_milestone_index_} + 1;
  }
  void ClaimNextMilestone() { ++last_claimed_milestone_index_; }
  void SkipPendingMilestones() { last_claimed_milestone_index_ = last_unlocked_milestone_index_; }
  // Unlocks while the track is not complete and score reaches the target's
  // threshold, taking each threshold from score. True when one was unlocked.
  bool UpdateUnlockedMilestones(int64_t score);

 private:
  std::vector<RewardTrackMilestone> milestones_;
  int32_t last_claimed_milestone_index_;
  int32_t last_unlocked_milestone_index_;
};

class RewardsTrack {
 public:
  static constexpr const char* kFree = "free";
  static constexpr const char* kPremium = "premium";

  // The outcome of adding points; true exactly when Amount > 0.
  struct Progress {
    int32_t PreviousScore = 0;
    int32_t Score = 0;
    int32_t Amount = 0;
    bool UnlockedMilestone = false;
    explicit operator bool() const { return Amount > 0; }
    bool operator==(const Progress&) const = default;
  };

  // "score" optional (0), then both tracks; throws core::JsonError.
  RewardsTrack(const core::Json& data, const PackReward::TourIdSource& get_max_tour_id);

  const RewardTrack& FreeTrack() const { return free_track_; }
  RewardTrack& FreeTrack() { return free_track_; }
  const RewardTrack& PremiumTrack() const { return premium_track_; }
  RewardTrack& PremiumTrack() { return premium_track_; }
  int32_t Score() const { return score_; }
  void SetScore(int32_t value) { score_ = value; }

  // The larger of the two tracks' values; a track without milestones counts 0.
  int32_t TargetScore() const;
  int32_t PreviousTargetScore() const;
  int32_t TargetMilestone() const;
  int32_t TargetMilestoneTier() const;
  int32_t PreviousTargetMilestoneTier() const;
  // The smaller claimed index while the premium track has pending claims,
  // else the free track's.
  int32_t LastClaimedMilestone() const;
  int32_t LastUnlockedMilestoneIndex() const;
  bool HasClaimableRewards() const {
    return free_track_.CanClaimNextMilestone() || premium_track_.CanClaimNextMilestone();
  }
  int32_t CountClaimableRewards() const;
  bool IsComplete() const { return free_track_.IsComplete(); }
  // The next milestone's rewards, then its claimed index moves on. Throws
  // std::out_of_range for an empty track (nothing changes).
  PackReward ClaimNextFreeMilestone();
  PackReward ClaimNextPremiumMilestone();
  void SkipPendingMilestones();
  // Adds amount and unlocks on the free track (and the premium one when
  // is_premium) with the sum; Score keeps what is left after the free
  // thresholds. A complete free track takes nothing: all-zero Progress.
  Progress IncrementScore(int32_t amount, bool is_premium);
  // Takes back `amount` an IncrementScore added: free milestones it unlocked
  // and nobody claimed lock again (as many premium ones with is_premium),
  // and Score goes back to what was left below them; never below 0.
  void TakeBackScore(int32_t amount, bool is_premium);
  // Claimed milestones' rewards, free then premium.
  std::vector<PackReward> GetCollectedRewards() const;
  // Unlocked and unclaimed milestones' rewards, free then premium.
  std::vector<PackReward> GetRewardsToClaim() const;

 private:
  RewardTrack free_track_;
  RewardTrack premium_track_;
  int32_t score_;
};

}  // namespace metagame
