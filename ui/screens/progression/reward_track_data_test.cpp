#include "ui/screens/progression/reward_track_data.h"

#include <gtest/gtest.h>

#include <vector>

#include "metagame/models/bags_config.h"
#include "ui/screens/progression/battle_pass_test_support.h"

namespace progression {
namespace {

using State = RewardTrackPrizeState;
using testing::TrackJson;
using testing::TrackSetup;

RewardTrackData Rows(const TrackSetup& track) {
  static const metagame::BagsConfig bags;
  return RewardTrackData::Build(metagame::RewardsTrack(TrackJson(track), [] { return std::string("Tour1"); }), bags);
}

std::vector<State> FreeStates(const RewardTrackData& data) {
  std::vector<State> states;
  for (size_t row = 1; row + 1 < data.Rewards.size(); ++row) states.push_back(data.Rewards[row].FreeState);
  return states;
}
std::vector<State> PremiumStates(const RewardTrackData& data) {
  std::vector<State> states;
  for (size_t row = 1; row + 1 < data.Rewards.size(); ++row) states.push_back(data.Rewards[row].PremiumState);
  return states;
}

TEST(RewardTrackData, RowsAreTitleLevelsAndBottomWithPairValues) {
  TrackSetup track{.tiers = {1, 1, 2}, .bonus = {0}};
  const RewardTrackData data = Rows(track);
  ASSERT_EQ(data.Rewards.size(), 5u);
  EXPECT_FALSE(data.Rewards[0].FreeReward.HasCurrency());
  EXPECT_EQ(data.Rewards[0].Tier, 0);
  EXPECT_EQ(data.Rewards.back().Tier, RewardTrackData::kBottomRowTier);
  EXPECT_FALSE(data.Rewards.back().PremiumReward.HasCurrency());
  // Row = milestone index + 1; the leading bonus level is number 0.
  EXPECT_EQ(data.Rewards[1].Index, 0);
  EXPECT_EQ(data.Rewards[1].Number, 0);
  EXPECT_EQ(data.Rewards[2].Number, 1);
  EXPECT_EQ(data.Rewards[3].Tier, 2);
  EXPECT_EQ(data.Rewards[3].FreeReward.SoftCurrency(), 3);
  EXPECT_EQ(data.Rewards[3].PremiumReward.HardCurrency(), 3);
  EXPECT_EQ(data.LastUnlocked, -1);
}

TEST(RewardTrackData, OnlyTheLowestRowWithAnUnclaimedUnlockedPrizeIsClaimable) {
  struct Case {
    const char* name;
    TrackSetup track;
    std::vector<State> free;
    std::vector<State> premium;
  };
  const std::vector<Case> cases = {
      {"nothing unlocked",
       {.tiers = {1, 1, 1}},
       {State::Locked, State::Locked, State::Locked},
       {State::Locked, State::Locked, State::Locked}},
      // Free claimed to 3, pro to 1, both unlocked to 5: only pro 2 waits to be claimed.
      {"pro track behind",
       {.tiers = {1, 1, 1, 1, 1, 1, 1}, .freeClaimed = 3, .freeUnlocked = 5, .premiumClaimed = 1, .premiumUnlocked = 5},
       {State::Claimed, State::Claimed, State::Claimed, State::Claimed, State::Ready, State::Ready, State::Locked},
       {State::Claimed, State::Claimed, State::Unlocked, State::Ready, State::Ready, State::Ready, State::Locked}},
      // No pro claims pending: the free track alone decides.
      {"free only",
       {.tiers = {1, 1, 1, 1}, .freeClaimed = 0, .freeUnlocked = 2},
       {State::Claimed, State::Unlocked, State::Ready, State::Locked},
       {State::Locked, State::Locked, State::Locked, State::Locked}},
      {"both sides of one row",
       {.tiers = {1, 1, 1}, .freeClaimed = 0, .freeUnlocked = 1, .premiumClaimed = 0, .premiumUnlocked = 1},
       {State::Claimed, State::Unlocked, State::Locked},
       {State::Claimed, State::Unlocked, State::Locked}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RewardTrackData data = Rows(c.track);
    EXPECT_EQ(FreeStates(data), c.free);
    EXPECT_EQ(PremiumStates(data), c.premium);
  }
}

TEST(RewardTrackData, RowsStopAtTheShorterTrack) {
  core::Json json = TrackJson({.tiers = {1, 1, 2}});
  json["milestones"]["premium"].erase(2);
  static const metagame::BagsConfig bags;
  const RewardTrackData data =
      RewardTrackData::Build(metagame::RewardsTrack(json, [] { return std::string("Tour1"); }), bags);
  EXPECT_EQ(data.Rewards.size(), 4u);
  EXPECT_EQ(data.Rewards.back().Tier, RewardTrackData::kBottomRowTier);
}

TEST(RewardTrackData, NextBestRewardIsTheLevelBeforeTheLastOfTheTier) {
  struct Case {
    std::vector<int32_t> tiers;
    int32_t start;
    int32_t expected;
  };
  // Rows: 0 title, 1..n levels, n + 1 bottom; c = n + 2.
  const std::vector<Case> cases = {
      // Row 4 (milestone 3) opens tier 2: the teased row is 3, the jump row 2.
      {{1, 1, 1, 2, 2}, 1, 2},
      {{1, 1, 1, 2, 2}, 2, 2},
      // Start in tier 2: the bottom row closes it, the last level (row 5) is teased.
      {{1, 1, 1, 2, 2}, 3, 4},
      // One tier: the last level row while start < c - 3, then no teaser.
      {{1, 1, 1, 1}, 0, 3},
      {{1, 1, 1, 1}, 2, 3},
      {{1, 1, 1, 1}, 3, -1},
      {{1, 1, 1, 1}, 4, -1},
      // Past the list.
      {{1, 1}, 3, -1},
      {{1, 1}, 7, -1},
      // No levels at all: title and bottom only.
      {{}, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "tiers " << c.tiers.size() << " start " << c.start);
    EXPECT_EQ(Rows({.tiers = c.tiers}).GetNextBestRewardIndex(c.start), c.expected);
  }
}

}  // namespace
}  // namespace progression
