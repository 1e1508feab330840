/*
 * Drives the handler with a real season cache from the fake backend, so increases arrive through
 * the same event as in the program. The tests follow an entry through its life: seen at the start,
 * replaced by each increase, flattened once shown. They then check how an entry and the track are
 * merged into a state, with and without a badge factory.
 */
#include "ui/screens/progression/battle_pass_state_handler.h"

#include <gtest/gtest.h>

#include <memory>

#include "testing/fixtures/fake_backend.h"
#include "ui/screens/progression/battle_pass_test_support.h"

namespace progression {
namespace {

using Progress = metagame::RewardsTrack::Progress;
using testing::SeasonJson;

// Loads two seasons, since the handler marks only the current one seen and the previous one stands
// for a season without an entry.
class BattlePassStateHandlerTest : public ::testing::Test {
 protected:
  BattlePassStateHandlerTest() {
    backend.Login().LoadAll();
    tiers->tierBadges = {engine::Sprite::Named("tier0"), engine::Sprite::Named("tier1"),
                         engine::Sprite::Named("tier2")};
    // Levels of 10 points with tiers 1 1 2; 5 points into level 1 (the first reached).
    Cache().Load({{"currentSeason", SeasonJson("S7", 7, {.tiers = {1, 1, 2}, .score = 5, .freeUnlocked = 0})},
                  {"previousSeason", SeasonJson("S6", 6, {.tiers = {1, 1}, .score = 3})}});
  }
  metagame::SeasonCache& Cache() { return *backend.Caches().SeasonCache; }
  // Asks the cache on each call, so a test reads the season as it is after an increment and holds
  // no older reference.
  const metagame::PlayerSeason& Current() { return *Cache().CurrentSeason(); }
  const metagame::PlayerSeason& Previous() { return *Cache().PreviousSeason(); }

  testing_support::FakeBackend backend;
  std::shared_ptr<assets::SeasonTierAssetsCollection> tiers = std::make_shared<assets::SeasonTierAssetsCollection>();
  // Must stay declared after the collection: members are built in declaration order, and this
  // initializer reads that pointer.
  assets::SeasonAssetsFactory seasonAssets{tiers};
};

TEST_F(BattlePassStateHandlerTest, StartsWithTheCurrentSeasonSeenAndOthersAtZero) {
  // Built after the fixture has loaded the seasons, so the constructor finds S7 at score 5 and
  // stores {5, 5, 0, false}.
  BattlePassStateHandler handler(Cache(), *backend.Caches().QuestsCache, &seasonAssets);
  EXPECT_EQ(handler.GetProgress(Current()), (Progress{5, 5, 0, false}));
  EXPECT_EQ(handler.GetProgress(Previous()), Progress{});
  EXPECT_EQ(handler.GetScoreDelta(Previous()), 0);
  // Its bar stands at its score, not at 0 with nothing to animate.
  EXPECT_EQ(handler.GetCurrentState(Previous()).PreviousScore, 3);
  EXPECT_EQ(handler.GetCurrentState(Previous()).CurrentScore, 3);
}

TEST_F(BattlePassStateHandlerTest, TheLastIncreaseReplacesEarlierOnesUntilSeen) {
  BattlePassStateHandler handler(Cache(), *backend.Caches().QuestsCache, &seasonAssets);
  // The first increase goes from 5 to 7 inside the level. The second makes 11, which fills the 10
  // points and leaves 1 in the next level, so the stored entry runs from 7 to 1 with the milestone
  // flag set.
  ASSERT_EQ(Cache().IncrementScore(2, {}), 2);
  ASSERT_EQ(Cache().IncrementScore(4, {}), 4);
  // Only the second is shown, from the score between the two.
  EXPECT_EQ(handler.GetProgress(Current()), (Progress{7, 11 - 10, 4, true}));
  EXPECT_EQ(handler.GetScoreDelta(Current()), 4);
  const BattlePassState pending = handler.GetCurrentState(Current());
  EXPECT_EQ(pending.PreviousScore, 7);
  EXPECT_TRUE(pending.UnlockedNewMilestone);

  handler.SeenState(&Current());
  // SeenState takes the track's score at the time of the call, now 1, for both ends.
  EXPECT_EQ(handler.GetProgress(Current()), (Progress{1, 1, 0, false}));
  handler.SeenState(nullptr);
  EXPECT_EQ(handler.GetScoreDelta(Current()), 0);
}

TEST_F(BattlePassStateHandlerTest, StateComesFromTheTrackAndThePendingIncrease) {
  BattlePassStateHandler handler(Cache(), *backend.Caches().QuestsCache, &seasonAssets);
  // Stored by hand, without the cache. The entry ends at 5, the track's own score, so the expected
  // state agrees with both sources.
  handler.UpdateProgress(Current(), {1, 5, 4, true});
  const BattlePassState state = handler.GetCurrentState(Current());
  const metagame::RewardsTrack& track = Current().RewardsTrack();
  EXPECT_EQ(state.SeasonNumber, 7);
  EXPECT_EQ(state.PreviousScore, 1);
  EXPECT_EQ(state.CurrentScore, 5);
  EXPECT_EQ(state.CurrentTargetScore, track.TargetScore());
  EXPECT_EQ(state.PreviousTargetScore, track.PreviousTargetScore());
  EXPECT_EQ(state.TrackLevel, track.TargetMilestone());
  EXPECT_TRUE(state.UnlockedNewMilestone);
  EXPECT_FALSE(state.IsComplete);
  EXPECT_EQ(state.MilestoneCurrentTier, seasonAssets.GetTierBadge(track.TargetMilestoneTier()));
  EXPECT_EQ(state.MilestonePreviousTier, seasonAssets.GetTierBadge(track.PreviousTargetMilestoneTier()));

  // A second handler has a map of its own, and without a factory its badges are empty fields.
  BattlePassStateHandler bare(Cache(), *backend.Caches().QuestsCache, nullptr);
  EXPECT_FALSE(bare.GetCurrentState(Current()).MilestoneCurrentTier.has_value());
}

}  // namespace
}  // namespace progression
