/*
 * Checks the league records through their getters: the bonus rounding, the choice of reward range,
 * the in-place changes of a standings row and the members a champion badge needs. The league cases
 * build their record with one helper that fixes everything but the multiplier and the rewards.
 */
#include "metagame/models/league_info_holder.h"

#include <gtest/gtest.h>

#include "metagame/models/champion_badge.h"
#include "metagame/models/league_ranking.h"

namespace metagame {
namespace {

LeagueInfoHolder League(float multiplier, std::vector<LeagueRewardInfo> rewards = {}) {
  return LeagueInfoHolder(50, 2, multiplier, "gold", "league_gold", std::move(rewards));
}

TEST(LeagueInfoHolder, RewardBonusRoundsHalvesToEven) {
  // With the multiplier 1.125 the product is exactly 12.5, which goes to the even 12, while 1.375
  // gives 37.5 and goes up to 38. 0.875 gives -12.5 and ends at -12, so plain half-away rounding
  // would fail three of these rows.
  struct Case {
    float multiplier;
    int32_t percentage;
  };
  // clang-format off
  const Case cases[] = {
      {1.5f, 50}, {1.0f, 0}, {0.9f, -10}, {1.125f, 12}, {1.375f, 38}, {0.875f, -12}, {2.0f, 100},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.multiplier);
    EXPECT_EQ(League(c.multiplier).RewardBonusPercentage(), c.percentage);
  }
}

TEST(LeagueRewardsInfo, TheLastRangeHoldingThePositionWins) {
  // Both ranges include position 3, so the later one, Tour2, must win there. The league is a named
  // local because the returned pointers point into its own list.
  const LeagueInfoHolder league =
      League(1.0f, {LeagueRewardInfo(1, 3, "Tour1", {{"gold", 1}}), LeagueRewardInfo(3, 10, "Tour2", {{"silver", 2}})});
  const LeagueRewardsInfo& rewards = league.RewardInfos();
  // ASSERT ends the test on null before the next line dereferences the pointer.
  ASSERT_NE(rewards.GetPositionsReward(1), nullptr);
  EXPECT_EQ(rewards.GetPositionsReward(1)->ChestTourId(), "Tour1");
  ASSERT_NE(rewards.GetPositionsReward(3), nullptr);
  EXPECT_EQ(rewards.GetPositionsReward(3)->ChestTourId(), "Tour2");
  EXPECT_EQ(rewards.GetPositionsReward(10)->Chests().at("silver"), 2);
  // 11 and 0 lie just past the two ends of the covered span 1 to 10.
  EXPECT_EQ(rewards.GetPositionsReward(11), nullptr);
  EXPECT_EQ(rewards.GetPositionsReward(0), nullptr);
}

TEST(LeaguePlayerEntry, EarningsAndRankChangeInPlace) {
  LeaguePlayerEntry entry("p", "Ann", 4, 10, true, std::nullopt);
  entry.AddEarning(5);
  entry.SubtractEarning(2);
  entry.ChangeRank(2);
  // 10 + 5 - 2 = 13; the rank is set on its own and does not follow from the points.
  EXPECT_EQ(entry.Earnings(), 13);
  EXPECT_EQ(entry.Rank(), 2);
}

TEST(ChampionBadge, ReadsItsFourRequiredMembers) {
  const ChampionBadge badge(
      core::Json::parse(R"({"hardCurrencyPerPoint": 2, "level": 3, "maxHardCurrency": 100, "minHardCurrency": 10})"));
  EXPECT_EQ(badge.HardCurrencyPerPoint(), 2);
  EXPECT_EQ(badge.Level(), 3);
  EXPECT_EQ(badge.MaxHardCurrency(), 100);
  EXPECT_EQ(badge.MinHardCurrency(), 10);
  // Leaving out just minHardCurrency is enough to fail the construction.
  EXPECT_THROW(ChampionBadge(core::Json::parse(R"({"hardCurrencyPerPoint": 2, "level": 3, "maxHardCurrency": 100})")),
               core::JsonError);
}

}  // namespace
}  // namespace metagame
