/*
 * Tests RewardsTrack against JSON built in memory. TrackJson assembles a whole track from two
 * threshold lists, a score and four indexes; a test constructs the model from it, then scores,
 * claims or queries and compares the outcome. Because a reward's coin count is its milestone's
 * position plus one, Coins turns a reward list back into the milestones it came from. An index of
 * -1 means nothing has been claimed or unlocked yet.
 */
#include "metagame/models/rewards_track.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace metagame {
namespace {

using core::Json;
using Progress = RewardsTrack::Progress;

// Milestone i gives i + 1 coins, so rewards name their milestone.
Json Milestones(const std::vector<int>& thresholds) {
  // Starts as an explicit array so that an empty threshold list gives [] and not null.
  Json milestones = Json::array();
  for (size_t i = 0; i < thresholds.size(); ++i) {
    // Dividing by 2 puts two milestones in a tier: indexes 0 and 1 are tier 0, index 2 is tier 1.
    milestones.push_back({{"scoreToReach", thresholds[i]},
                          {"tier", static_cast<int>(i / 2)},
                          {"rewards", {{"softCurrency", static_cast<int>(i) + 1}}}});
  }
  return milestones;
}

// The indexes come free pair first, claimed before unlocked, then the premium pair: a tail of 0,
// 1, 3, 0, 1 is score 0, free claimed 1 and unlocked 3, premium claimed 0 and unlocked 1.
Json TrackJson(const std::vector<int>& free, const std::vector<int>& premium, int score = 0, int claimed = -1,
               int unlocked = -1, int premium_claimed = -1, int premium_unlocked = -1) {
  return {{"score", score},
          {"lastClaimedMilestone", {{"free", claimed}, {"premium", premium_claimed}}},
          {"lastUnlockedMilestone", {{"free", unlocked}, {"premium", premium_unlocked}}},
          {"milestones", {{"free", Milestones(free)}, {"premium", Milestones(premium)}}}};
}

std::vector<int> Coins(const std::vector<PackReward>& rewards) {
  std::vector<int> coins;
  for (const PackReward& reward : rewards) coins.push_back(reward.SoftCurrency());
  return coins;
}

// A threshold of 0 marks a bonus milestone, whose number is 0. In the first row two leading
// bonuses push the numbering back, so index 2 is number 1. In the second row the bonus sits in the
// middle and still uses up a place, so index 2 is number 3.
TEST(RewardsTrackTest, BonusMilestonesHaveNoNumberAndOnlyTheLeadingRunShiftsTheOthers) {
  const std::pair<std::vector<int>, std::vector<int>> rows[] = {
      {{0, 0, 100, 100}, {0, 0, 1, 2}},
      {{100, 0, 100}, {1, 0, 3}},
      {{50, 50, 50}, {1, 2, 3}},
  };
  for (const auto& [thresholds, numbers] : rows) {
    const RewardsTrack track(TrackJson(thresholds, {}), {});
    std::vector<int> got;
    for (const RewardTrackMilestone& milestone : track.FreeTrack().Milestones()) got.push_back(milestone.Number());
    EXPECT_EQ(got, numbers);
  }
}

TEST(RewardsTrackTest, PointsUnlockMilestonesAndOnlyTheFreeThresholdsAreTaken) {
  RewardsTrack track(TrackJson({100, 100, 100}, {100, 100, 100}, 80), {});
  // 80 + 150 = 230 pays for two free thresholds of 100 and leaves 30. Were the premium thresholds
  // charged too, 230 would cover just one milestone on each track.
  EXPECT_EQ(track.IncrementScore(150, true), (Progress{80, 30, 150, true}));
  EXPECT_EQ(track.Score(), 30);
  EXPECT_EQ(track.FreeTrack().LastUnlockedMilestoneIndex(), 1);
  // The premium track unlocks with the same sum.
  EXPECT_EQ(track.PremiumTrack().LastUnlockedMilestoneIndex(), 1);

  // 30 + 70 lands exactly on 100, which is enough to unlock the last milestone and leaves a score
  // of 0.
  EXPECT_EQ(track.IncrementScore(70, true), (Progress{30, 0, 70, true}));
  EXPECT_TRUE(track.IsComplete());
  // A complete free track takes nothing.
  const Progress none = track.IncrementScore(500, true);
  EXPECT_EQ(none, Progress{});
  EXPECT_FALSE(static_cast<bool>(none));
  EXPECT_EQ(track.Score(), 0);
}

TEST(RewardsTrackTest, PointsTakenBackLockWhatTheyUnlockedUnlessItWasClaimed) {
  struct Row {
    int score;
    int amount;
  };
  // Below a threshold, exactly at one, and across two.
  for (const Row& row : {Row{80, 10}, Row{80, 20}, Row{80, 150}}) {
    // Taking points back has to refund the thresholds they paid for. With 20, the score went 80 to
    // 100, unlocked one milestone and fell to 0; 0 - 20 + 100 gives 80 again. With 150, 30 - 150 +
    // 100 + 100 is also 80.
    SCOPED_TRACE(row.amount);
    RewardsTrack track(TrackJson({100, 100, 100}, {100, 100, 100}, row.score), {});
    track.IncrementScore(row.amount, true);
    track.TakeBackScore(row.amount, true);
    EXPECT_EQ(track.Score(), row.score);
    EXPECT_EQ(track.FreeTrack().LastUnlockedMilestoneIndex(), -1);
    EXPECT_EQ(track.PremiumTrack().LastUnlockedMilestoneIndex(), -1);
  }
  // A milestone claimed meanwhile stays unlocked; the score does not go below 0.
  RewardsTrack track(TrackJson({100, 100, 100}, {100, 100, 100}, 80), {});
  // Here the score is 30 with indexes 0 and 1 unlocked, and index 0 is then claimed. Taking back
  // 150 gives -120; relocking index 1 refunds 100, but the claimed milestone refunds nothing, so
  // -20 is raised to 0. Premium follows the free index although nothing was claimed there.
  track.IncrementScore(150, true);
  track.ClaimNextFreeMilestone();
  track.TakeBackScore(150, true);
  EXPECT_EQ(track.FreeTrack().LastUnlockedMilestoneIndex(), 0);
  EXPECT_EQ(track.PremiumTrack().LastUnlockedMilestoneIndex(), 0);
  EXPECT_EQ(track.Score(), 0);
}

TEST(RewardsTrackTest, WithoutPremiumThePremiumTrackStays) {
  RewardsTrack track(TrackJson({100, 100}, {100, 100}), {});
  // Progress converts to true when the score moved, even though its last field says that no
  // milestone was unlocked.
  const Progress progress = track.IncrementScore(40, false);
  EXPECT_EQ(progress, (Progress{0, 40, 40, false}));
  EXPECT_TRUE(static_cast<bool>(progress));
  EXPECT_EQ(track.IncrementScore(60, false), (Progress{40, 0, 60, true}));
  EXPECT_EQ(track.PremiumTrack().LastUnlockedMilestoneIndex(), -1);
}

TEST(RewardsTrackTest, RewardListsFollowTheClaimedAndUnlockedIndexes) {
  const RewardsTrack track(TrackJson({1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, 0, 1, 3, 0, 1), {});
  // Pending milestones lie after the claimed index up to and including the unlocked one: free 2
  // and 3 give coins 3 and 4, premium 1 gives 2. Free rewards come before premium ones.
  EXPECT_EQ(Coins(track.GetRewardsToClaim()), (std::vector<int>{3, 4, 2}));
  EXPECT_EQ(Coins(track.GetCollectedRewards()), (std::vector<int>{1, 2, 1}));
  // The count is not the length of the list above: three rewards are pending over both tracks, yet
  // it is 2.
  EXPECT_EQ(track.CountClaimableRewards(), 2);
  EXPECT_TRUE(track.HasClaimableRewards());
  const RewardsTrack none(TrackJson({1, 1}, {1, 1}, 0, 1, 1, 1, 1), {});
  EXPECT_TRUE(none.GetRewardsToClaim().empty());
  EXPECT_FALSE(none.HasClaimableRewards());
  // Indexes beyond the list (from the wire) stop at its end.
  const RewardsTrack beyond(TrackJson({1, 1}, {}, 0, 7, 9), {});
  EXPECT_EQ(Coins(beyond.GetCollectedRewards()), (std::vector<int>{1, 2}));
}

TEST(RewardsTrackTest, LastClaimedIsTheFreeIndexUnlessPremiumHasPendingClaims) {
  // Premium has claimed what it unlocked (0 and 0), so the free index 2 is the answer. In the next
  // case premium is unlocked to 2 but claimed to 0, so its 0 wins.
  EXPECT_EQ(RewardsTrack(TrackJson({1, 1, 1}, {1, 1, 1}, 0, 2, 2, 0, 0), {}).LastClaimedMilestone(), 2);
  EXPECT_EQ(RewardsTrack(TrackJson({1, 1, 1}, {1, 1, 1}, 0, 2, 2, 0, 2), {}).LastClaimedMilestone(), 0);
}

TEST(RewardsTrackTest, ClaimsGoInTrackOrder) {
  RewardsTrack track(TrackJson({10, 20, 30}, {10, 20, 30}, 0, -1, 1, -1, 0), {});
  EXPECT_TRUE(track.FreeTrack().CanClaimMilestone(0));
  // Milestone 1 is already unlocked, but it has to wait until milestone 0 is claimed.
  EXPECT_FALSE(track.FreeTrack().CanClaimMilestone(1));
  EXPECT_EQ(track.ClaimNextFreeMilestone().SoftCurrency(), 1);
  EXPECT_EQ(track.ClaimNextFreeMilestone().SoftCurrency(), 2);
  EXPECT_FALSE(track.FreeTrack().CanClaimNextMilestone());
  EXPECT_EQ(track.ClaimNextPremiumMilestone().SoftCurrency(), 1);
  // The target is the first milestone still locked on the free track, index 2: threshold 30 after
  // 20, number 3, tier 2 / 2 = 1.
  EXPECT_EQ(track.TargetScore(), 30);
  EXPECT_EQ(track.PreviousTargetScore(), 20);
  EXPECT_EQ(track.TargetMilestone(), 3);
  EXPECT_EQ(track.TargetMilestoneTier(), 1);
  // Leaves premium claimed at 0 and unlocked at 2, so skipping has two milestones to pass over in
  // one call.
  track.PremiumTrack().SetLastUnlockedMilestoneIndex(2);
  track.SkipPendingMilestones();
  EXPECT_EQ(track.PremiumTrack().LastClaimedMilestoneIndex(), 2);
}

TEST(RewardsTrackTest, AnEmptyTrackCountsZeroAndCannotBeClaimed) {
  RewardsTrack track(TrackJson({100}, {}), {});
  EXPECT_EQ(track.TargetScore(), 100);
  EXPECT_EQ(track.PremiumTrack().TargetMilestone(), nullptr);
  // The failed claim must not move the claimed index, which the next check finds still at -1.
  EXPECT_THROW(track.ClaimNextPremiumMilestone(), std::out_of_range);
  EXPECT_EQ(track.PremiumTrack().LastClaimedMilestoneIndex(), -1);
}

TEST(RewardsTrackTest, MissingSectionsOrTrackKeysFail) {
  for (const char* section : {"lastClaimedMilestone", "lastUnlockedMilestone", "milestones"}) {
    Json no_section = TrackJson({1}, {1});
    // Both documents start from a fresh, valid TrackJson, so the one member removed is the sole
    // cause of the throw.
    no_section.erase(section);
    EXPECT_THROW(RewardsTrack(no_section, {}), core::JsonError) << section;
    Json no_key = TrackJson({1}, {1});
    no_key[section].erase("premium");
    EXPECT_THROW(RewardsTrack(no_key, {}), core::JsonError) << section;
  }
  Json no_tier = TrackJson({1}, {1});
  no_tier["milestones"]["free"][0].erase("tier");
  EXPECT_THROW(RewardsTrack(no_tier, {}), core::JsonError);
}

TEST(RewardsTrackTest, MilestoneBagsAreForTheTourReachedAtReading) {
  Json data = TrackJson({1}, {1});
  // The bag names its own tour, Tour1, which the milestone overrides with what the callback
  // returns. The lambda captures by reference, so changing the variable after construction shows
  // that the callback is asked at each read and its answer is not stored.
  data["milestones"]["free"][0]["rewards"] = {{"chests", {{"gold", 1}}}, {"chestsTourId", "Tour1"}};
  std::string reached = "Tour2";
  const RewardsTrack track(data, [&reached] { return reached; });
  EXPECT_EQ(track.FreeTrack().GetNextReward().ChestsTourId(), "Tour2");
  reached = "Tour5";
  EXPECT_EQ(track.FreeTrack().GetNextReward().ChestsTourId(), "Tour5");
}

}  // namespace
}  // namespace metagame
