/*
 * Reads both tracks from JSON and moves two indexes per track, last unlocked and last claimed, as
 * points and claims come in. IncrementScore adds to the score, lets the tracks unlock against the
 * sum, then subtracts the free thresholds just passed; TakeBackScore works back from the other
 * end. Claims advance the claimed index, and the reward lists are slices of the milestones cut by
 * these two indexes. Lookups go through GetMilestone, which turns a position outside the list into
 * null.
 */
#include "metagame/models/rewards_track.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "metagame/models/int_range.h"
#include "metagame/models/json_reading.h"

namespace metagame {
namespace {

// Returns the section object rather than the track's value, so callers can hand it with the key to
// the typed readers. Checking here first makes an absent track raise a cast error that names both
// section and track.
const core::Json& TrackMember(const core::Json& data, std::string_view section, const std::string& track_key) {
  const core::Json& object = RequireObjectMember(data, section);
  if (FindOptional(object, track_key) == nullptr) {
    throw core::JsonInvalidCastError("Member " + std::string(section) + " has no track " + track_key);
  }
  return object;
}

std::vector<RewardTrackMilestone> ReadMilestones(const core::Json& data, const std::string& track_key,
                                                 const PackReward::TourIdSource& get_max_tour_id) {
  const core::Json& milestones = RequireArray(TrackMember(data, "milestones", track_key), track_key);
  std::vector<RewardTrackMilestone> result;
  result.reserve(milestones.size());
  int32_t bonus_before = 0;
  bool in_leading_run = true;
  for (const core::Json& element : milestones) {
    const core::Json& milestone = RequireObjectElement(element, "milestones");
    const bool is_bonus = core::Get<int32_t>(milestone, "scoreToReach") == 0;
    // The leading run ends for good at the first scored milestone. Scores 0, 0, 100, 0, 50 get
    // counts 1, 2, 2, 2, 2, so the scored ones are numbered 1 and 3: a later bonus still uses up a
    // number.
    if (!is_bonus) in_leading_run = false;
    if (in_leading_run) ++bonus_before;
    result.emplace_back(milestone, static_cast<int32_t>(result.size()), is_bonus, bonus_before, get_max_tour_id);
  }
  return result;
}

// The value of the two tracks' milestones, a missing one counting 0.
template <typename Value>
int32_t Larger(const RewardTrackMilestone* a, const RewardTrackMilestone* b, Value value) {
  return std::max(a != nullptr ? value(*a) : 0, b != nullptr ? value(*b) : 0);
}

PackReward ClaimNext(RewardTrack& track) {
  const RewardTrackMilestone* milestone = track.NextClaimableMilestone();
  if (milestone == nullptr) throw std::out_of_range("No milestone to claim on an empty reward track");
  PackReward rewards = milestone->Rewards();
  track.ClaimNextMilestone();
  return rewards;
}

// Rewards of the milestones first..last that the track holds.
void AppendRewards(const RewardTrack& track, int64_t first, int64_t last, std::vector<PackReward>& rewards) {
  for (int64_t index = std::max<int64_t>(first, 0); index <= last; ++index) {
    const RewardTrackMilestone* milestone = track.GetMilestone(index);
    if (milestone == nullptr) break;
    rewards.push_back(milestone->Rewards());
  }
}

}  // namespace

RewardTrackMilestone::RewardTrackMilestone(const core::Json& data, int32_t index, bool is_bonus_milestone,
                                           int32_t bonus_milestones_before,
                                           const PackReward::TourIdSource& get_max_tour_id)
    : bonus_milestones_before_(bonus_milestones_before),
      is_bonus_milestone_(is_bonus_milestone),
      index_(index),
      score_to_reach_(core::Get<int32_t>(data, "scoreToReach")),
      tier_(core::Get<int32_t>(data, "tier")),
      rewards_(FindOptional(data, "rewards") != nullptr ? PackReward(data.at("rewards"), get_max_tour_id)
                                                        : PackReward(core::Json::object(), get_max_tour_id)) {}

RewardTrack::RewardTrack(const core::Json& data, const std::string& track_key,
                         const PackReward::TourIdSource& get_max_tour_id)
    : milestones_(ReadMilestones(data, track_key, get_max_tour_id)),
      last_claimed_milestone_index_(
          core::Get<int32_t>(TrackMember(data, "lastClaimedMilestone", track_key), track_key)),
      last_unlocked_milestone_index_(
          core::Get<int32_t>(TrackMember(data, "lastUnlockedMilestone", track_key), track_key)) {}

// Takes 64 bits so that callers can pass an int32 index plus 1 without overflow. The pointer
// refers into milestones_.
const RewardTrackMilestone* RewardTrack::GetMilestone(int64_t index) const {
  if (index < 0 || index >= static_cast<int64_t>(milestones_.size())) return nullptr;
  return &milestones_[static_cast<size_t>(index)];
}

const RewardTrackMilestone* RewardTrack::TargetMilestone() const {
  // With 3 milestones, last unlocked -1 targets index 0, and last unlocked 2 falls back to index
  // 2. An empty list asks for index -1 and yields null.
  const RewardTrackMilestone* next = GetMilestone(int64_t{last_unlocked_milestone_index_} + 1);
  return next != nullptr ? next : GetMilestone(static_cast<int64_t>(milestones_.size()) - 1);
}

const RewardTrackMilestone* RewardTrack::PreviousTargetMilestone() const {
  const RewardTrackMilestone* last = LastUnlockedMilestone();
  return last != nullptr ? last : TargetMilestone();
}

const RewardTrackMilestone* RewardTrack::NextClaimableMilestone() const {
  const RewardTrackMilestone* next = GetMilestone(int64_t{last_claimed_milestone_index_} + 1);
  return next != nullptr ? next : GetMilestone(static_cast<int64_t>(milestones_.size()) - 1);
}

const PackReward& RewardTrack::GetNextReward() const {
  const RewardTrackMilestone* milestone = NextClaimableMilestone();
  if (milestone == nullptr) throw std::out_of_range("No next reward on an empty reward track");
  return milestone->Rewards();
}

// The score is a copy, so the caller has to subtract the thresholds from its own total. From a
// fresh track with thresholds 100 and 150, a score of 260 unlocks both and leaves 10 here. A
// threshold of 0 is passed as soon as it is the target, unless the score is negative.
bool RewardTrack::UpdateUnlockedMilestones(int64_t score) {
  bool unlocked = false;
  while (!IsComplete()) {
    const RewardTrackMilestone* target = TargetMilestone();
    // The target is null only for an empty track whose unlocked index is below -1, which
    // IsComplete does not report as complete.
    if (target == nullptr || score < target->ScoreToReach()) break;
    ++last_unlocked_milestone_index_;
    score -= target->ScoreToReach();
    unlocked = true;
  }
  return unlocked;
}

RewardsTrack::RewardsTrack(const core::Json& data, const PackReward::TourIdSource& get_max_tour_id)
    : free_track_(data, kFree, get_max_tour_id),
      premium_track_(data, kPremium, get_max_tour_id),
      score_(core::GetWithDefault<int32_t>(data, "score", 0)) {}

int32_t RewardsTrack::TargetScore() const {
  return Larger(free_track_.TargetMilestone(), premium_track_.TargetMilestone(),
                [](const RewardTrackMilestone& m) { return m.ScoreToReach(); });
}

int32_t RewardsTrack::PreviousTargetScore() const {
  return Larger(free_track_.PreviousTargetMilestone(), premium_track_.PreviousTargetMilestone(),
                [](const RewardTrackMilestone& m) { return m.ScoreToReach(); });
}

int32_t RewardsTrack::TargetMilestone() const {
  return Larger(free_track_.TargetMilestone(), premium_track_.TargetMilestone(),
                [](const RewardTrackMilestone& m) { return m.Number(); });
}

int32_t RewardsTrack::TargetMilestoneTier() const {
  return Larger(free_track_.TargetMilestone(), premium_track_.TargetMilestone(),
                [](const RewardTrackMilestone& m) { return m.Tier(); });
}

int32_t RewardsTrack::PreviousTargetMilestoneTier() const {
  return Larger(free_track_.PreviousTargetMilestone(), premium_track_.PreviousTargetMilestone(),
                [](const RewardTrackMilestone& m) { return m.Tier(); });
}

int32_t RewardsTrack::LastClaimedMilestone() const {
  // With free claimed up to 4 and premium up to 2, this gives 2 while premium has rewards waiting,
  // else 4.
  if (premium_track_.CanClaimNextMilestone()) {
    return std::min(free_track_.LastClaimedMilestoneIndex(), premium_track_.LastClaimedMilestoneIndex());
  }
  return free_track_.LastClaimedMilestoneIndex();
}

int32_t RewardsTrack::LastUnlockedMilestoneIndex() const {
  return std::max(free_track_.LastUnlockedMilestoneIndex(), premium_track_.LastUnlockedMilestoneIndex());
}

int32_t RewardsTrack::CountClaimableRewards() const {
  // The larger count, not the sum: 2 pending on free and 5 on premium give 5.
  return std::max(free_track_.CountClaimableRewards(), premium_track_.CountClaimableRewards());
}

PackReward RewardsTrack::ClaimNextFreeMilestone() { return ClaimNext(free_track_); }

PackReward RewardsTrack::ClaimNextPremiumMilestone() { return ClaimNext(premium_track_); }

// No rewards are handed out; the skipped ones leave GetRewardsToClaim and show up in
// GetCollectedRewards, which goes by the claimed index.
void RewardsTrack::SkipPendingMilestones() {
  free_track_.SkipPendingMilestones();
  premium_track_.SkipPendingMilestones();
}

// On a fresh track with free thresholds 100 and 150, score 30 plus 90 makes 120: the first
// milestone unlocks and 20 stays, so Progress is {30, 20, 90, true}. The premium track tests the
// same sum against its own thresholds, with no effect on the score.
RewardsTrack::Progress RewardsTrack::IncrementScore(int32_t amount, bool is_premium) {
  if (free_track_.IsComplete()) return {};
  const int32_t previous = score_;
  // Wide sums: a large grant must not wrap the score.
  const int64_t sum = int64_t{previous} + amount;
  // Taken before the update moves it, because the loop below needs the old index to find the
  // milestones just unlocked.
  const int32_t last_unlocked = free_track_.LastUnlockedMilestoneIndex();
  const bool unlocked = free_track_.UpdateUnlockedMilestones(sum);
  if (is_premium) premium_track_.UpdateUnlockedMilestones(sum);
  int64_t score = sum;
  if (unlocked) {
    for (int64_t index = int64_t{last_unlocked} + 1; index <= free_track_.LastUnlockedMilestoneIndex(); ++index) {
      if (const RewardTrackMilestone* milestone = free_track_.GetMilestone(index)) score -= milestone->ScoreToReach();
    }
  }
  score_ = ClampToInt32(score);
  return {previous, score_, amount, unlocked};
}

// Taking back 90 from a score of 20, just after a milestone of 100 was unlocked, gives -70;
// locking that milestone again returns its 100 and leaves 30.
void RewardsTrack::TakeBackScore(int32_t amount, bool is_premium) {
  int64_t score = int64_t{score_} - amount;
  int32_t locked = 0;
  // Locks from the last unlocked milestone downwards and stops at the last claimed one. A
  // shortfall can remain then, which the final max turns into a score of 0.
  while (score < 0 && free_track_.LastUnlockedMilestoneIndex() > free_track_.LastClaimedMilestoneIndex()) {
    const RewardTrackMilestone* milestone = free_track_.LastUnlockedMilestone();
    if (milestone == nullptr) break;
    score += milestone->ScoreToReach();
    free_track_.SetLastUnlockedMilestoneIndex(free_track_.LastUnlockedMilestoneIndex() - 1);
    ++locked;
  }
  if (is_premium) {
    // With 2 to lock, unlocked 5 and claimed 4, the index stops at 4. The inner min covers a
    // claimed index above the unlocked one: the unlocked index then stays as it is instead of
    // being raised.
    const int32_t unlocked = premium_track_.LastUnlockedMilestoneIndex();
    // A claimed milestone stays unlocked.
    premium_track_.SetLastUnlockedMilestoneIndex(
        std::max(unlocked - locked, std::min(unlocked, premium_track_.LastClaimedMilestoneIndex())));
  }
  score_ = ClampToInt32(std::max<int64_t>(score, 0));
}

std::vector<PackReward> RewardsTrack::GetCollectedRewards() const {
  std::vector<PackReward> rewards;
  AppendRewards(free_track_, 0, free_track_.LastClaimedMilestoneIndex(), rewards);
  AppendRewards(premium_track_, 0, premium_track_.LastClaimedMilestoneIndex(), rewards);
  return rewards;
}

std::vector<PackReward> RewardsTrack::GetRewardsToClaim() const {
  std::vector<PackReward> rewards;
  for (const RewardTrack* track : {&free_track_, &premium_track_}) {
    // Claimed 1 and unlocked 3 give indexes 2 and 3; with nothing pending, first exceeds last and
    // the track adds nothing.
    AppendRewards(*track, int64_t{track->LastClaimedMilestoneIndex()} + 1, track->LastUnlockedMilestoneIndex(),
                  rewards);
  }
  return rewards;
}

}  // namespace metagame
