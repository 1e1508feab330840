/*
 * Exercises the tournament, its rounds, leagues and rewards through JSON built by the shared test
 * support. Most tests start from the standard tournament, alter a copy of its JSON where needed
 * and build a cup from it. Time-dependent tests move the fixture's clock and ask the same object
 * again, which works because rounds read the clock at each question. The tables put their cases on
 * the seconds, ranks and values where an answer changes.
 */
#include "metagame/models/tournament.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

#include "metagame/models/metagame_utils.h"
#include "metagame/models/tournament_test_support.h"

namespace metagame {
namespace {

using testing::DateText;
using testing::kFinal;
using testing::kHour;
using testing::kIntermediate;
using testing::kQualification;
using testing::kT0;

// The clock and the events config are fixture members, so they outlive the cups and rounds that a
// test body creates. This matters for the clock, whose address each round keeps.
class TournamentTest : public ::testing::Test {
 protected:
  TournamentTest() { events_.UpdateConfig(testing::EventsFile()); }

  Tournament Make(const core::Json& data) const { return Tournament(data, clock_, events_); }

  EventsConfig events_;
  testing::SetClock clock_;
};

TEST_F(TournamentTest, ARoundStartsAfterItsStartSecondAndEndsAfterItsEndAndLimitSeconds) {
  const TournamentRound round(testing::RoundJson("qualification", kQualification), clock_);
  struct Case {
    int64_t now;
    bool started, active, waiting, finished;
    int64_t to_start, remaining;
  };
  // Every case below is written relative to these three moments, so the table holds whatever the
  // actual times are.
  const auto [start, end, limit] = kQualification;
  // clang-format off
  const std::vector<Case> cases = {
      {start - 1, false, false, false, false, 1, end - start + 1},
      {start,     false, false, false, false, 0, end - start},
      {start + 1, true,  true,  false, false, 0, end - start - 1},
      {end,       true,  true,  false, false, 0, 0},
      {end + 1,   true,  false, true,  true,  0, 0},
      {limit,     true,  false, true,  true,  0, 0},
      {limit + 1, true,  false, false, true,  0, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The round is not rebuilt between cases; only the clock moves. This also shows that no answer
    // is cached from an earlier second.
    clock_.now = c.now;
    // Prints the offset from the start, which is easier to read in a failure than the absolute
    // second.
    SCOPED_TRACE(c.now - start);
    EXPECT_EQ(round.Started(), c.started);
    EXPECT_EQ(round.Active(), c.active);
    EXPECT_EQ(round.WaitingResults(), c.waiting);
    EXPECT_EQ(round.Finished(), c.finished);
    EXPECT_EQ(round.TimeToStart(), c.to_start);
    EXPECT_EQ(round.RemainingActiveTime(), c.remaining);
  }
  EXPECT_EQ(round.MaxMatches(), 5);
  EXPECT_FLOAT_EQ(round.GetQualifiedPercentage("rookie"), 0.25f);
  EXPECT_EQ(round.StartDate(), MetagameUtils::ParseStringDate(DateText(start)));
}

// Walks one cup through its whole life. At the exact start of qualification it is still a teaser
// although the time to open is already 0, because a round's start is exclusive. Registration
// likewise stays open through the end second, with 0 left to close. The times are empty, not 0, in
// the states where they have no meaning.
TEST_F(TournamentTest, TheStateFollowsTheRoundsInOrder) {
  const Tournament cup = Make(testing::TournamentJson());
  ASSERT_EQ(cup.Rounds().size(), 3u);
  EXPECT_EQ(cup.FirstRound()->RoundType(), TournamentRoundType::Qualification);
  EXPECT_EQ(cup.LastRound()->RoundType(), TournamentRoundType::Final);
  EXPECT_TRUE(cup.HasIntermediateRound());
  struct Case {
    int64_t now;
    TournamentState state;
    std::optional<int64_t> to_open, to_close;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {kT0,                        TournamentState::Teaser,                kHour,       std::nullopt},
      {kQualification.start,       TournamentState::Teaser,                0,           std::nullopt},
      {kQualification.start + 1,   TournamentState::OpenForRegistration,   std::nullopt, kHour - 1},
      {kQualification.end,         TournamentState::OpenForRegistration,   std::nullopt, 0},
      {kQualification.end + 1,     TournamentState::ClosedForRegistration, std::nullopt, std::nullopt},
      {kIntermediate.start + 1,    TournamentState::ClosedForRegistration, std::nullopt, std::nullopt},
      {kFinal.end,                 TournamentState::ClosedForRegistration, std::nullopt, std::nullopt},
      {kFinal.end + 1,             TournamentState::Finished,              std::nullopt, std::nullopt},
  };
  // clang-format on
  for (const Case& c : cases) {
    clock_.now = c.now;
    SCOPED_TRACE(c.now - kT0);
    EXPECT_EQ(cup.State(), c.state);
    EXPECT_EQ(cup.TimeToOpenRegistration(), c.to_open);
    EXPECT_EQ(cup.TimeToCloseRegistration(), c.to_close);
  }
}

// The first qualification ends at one hour and the second starts at three, so at two hours no
// round is active. Since another qualification is still ahead, the cup counts down to it, one hour
// away, instead of reporting closed registration.
TEST_F(TournamentTest, AGapBetweenQualificationRoundsIsATeaserAgain) {
  core::Json data = testing::TournamentJson();
  data["rounds"] =
      core::Json::array({testing::RoundJson("qualification", {kT0, kT0 + kHour, kT0 + kHour}),
                         testing::RoundJson("qualification", kIntermediate), testing::RoundJson("final", kFinal)});
  const Tournament cup = Make(data);
  clock_.now = kT0 + 2 * kHour;
  EXPECT_EQ(cup.State(), TournamentState::Teaser);
  EXPECT_EQ(cup.TimeToOpenRegistration(), kHour);
}

TEST_F(TournamentTest, RoundsSortByTheirFull64BitStartsAndTiesKeepFileOrder) {
  // Starts 2^31 s apart: a difference cut to 32 bits turns negative and would put 2088 first.
  const int64_t late = kT0 + (int64_t{1} << 31);
  core::Json data = testing::TournamentJson();
  // The latest round is listed first, so keeping file order would fail. The other two share one
  // start and must stay qualification before intermediate.
  data["rounds"] = core::Json::array({testing::RoundJson("final", {late, late + 1, late + 2}),
                                      testing::RoundJson("qualification", kQualification),
                                      testing::RoundJson("intermediate", kQualification)});
  const Tournament cup = Make(data);
  EXPECT_EQ(cup.Rounds()[0].RoundType(), TournamentRoundType::Qualification);
  EXPECT_EQ(cup.Rounds()[1].RoundType(), TournamentRoundType::Intermediate);
  EXPECT_EQ(cup.Rounds()[2].StartTime(), late);
}

// Covers both fallbacks of the sign-up range. An empty lower bound becomes the league's own type,
// and an empty upper bound becomes the type of the heading league.
TEST_F(TournamentTest, TheHeadingLeagueIsTheFirstOfTheHighestDifficultyAndBoundsTheSignUp) {
  core::Json data = testing::TournamentJson();
  // The bounds are emptied, not erased, to show that empty text counts as absent.
  data["leagues"][0]["signUpMinLeagueGroup"] = "";
  data["leagues"][1]["signUpMinLeagueGroup"] = "rookie";
  data["leagues"][1]["signUpMaxLeagueGroup"] = "";
  const Tournament cup = Make(data);
  // rookie 2, pro 3, legend 3: pro heads.
  const auto& rookie = cup.Leagues()[0].SignUpAllowedLeagueRange();
  // The rookie league gets its own type as the lower bound, while its upper bound is the heading
  // league, pro.
  EXPECT_EQ(rookie.Min(), "rookie");
  EXPECT_EQ(rookie.Max(), "pro");
  const auto& pro = cup.Leagues()[1].SignUpAllowedLeagueRange();
  EXPECT_EQ(pro.Min(), "rookie");
  EXPECT_EQ(pro.Max(), "pro");

  // The first argument is a tournament league and the second a player league, so the same silver
  // player may enter rookie but not legend.
  EXPECT_TRUE(cup.CanEnrollToLeague("rookie", "gold", events_));
  EXPECT_TRUE(cup.CanEnrollToLeague("rookie", "silver", events_));
  EXPECT_FALSE(cup.CanEnrollToLeague("legend", "silver", events_));
  // A player league no tournament league holds cannot fit instead of failing.
  EXPECT_FALSE(cup.CanEnrollToLeague("rookie", "wood", events_));
  // An unknown tournament league is a caller's mistake and throws, unlike the unknown player
  // league above, which merely gives false.
  EXPECT_THROW(cup.CanEnrollToLeague("nope", "gold", events_), std::logic_error);
}

TEST_F(TournamentTest, LeaguesAreSuggestedAmongTheEnabledOnes) {
  const Tournament cup = Make(testing::TournamentJson());
  ASSERT_EQ(cup.EnabledLeagues().size(), 2u);
  EXPECT_EQ(cup.GetSuggestedLeague("rookie")->Type(), "rookie");
  // A legend player is offered pro, since the suggestion must come from the two enabled leagues.
  EXPECT_EQ(cup.GetSuggestedLeague("legend")->Type(), "pro");
  EXPECT_TRUE(cup.Leagues()[0].FreeEntry());
  EXPECT_FALSE(cup.Leagues()[1].FreeEntry());

  // The two texts differ on purpose, so the result shows which of them the cup read.
  struct Leagues final : ITournamentLeagueCache {
    const std::string& Type() const override { return type; }
    const std::string& MaxLeagueType() const override { return max; }
    std::string type = "silver", max = "gold";
  } league_cache;
  EXPECT_EQ(cup.GetPlayerLeagueType(league_cache), "silver");
  core::Json data = testing::TournamentJson();
  data["signUpWithPlayerMaxLeague"] = true;
  EXPECT_EQ(Make(data).GetPlayerLeagueType(league_cache), "gold");

  // The only league is blocked, so there is nothing to suggest and the result is null, not an
  // exception.
  data["leagues"] = core::Json::array({{{"type", "rookie"}, {"entryBlocked", true}}});
  EXPECT_EQ(Make(data).GetSuggestedLeague("rookie"), nullptr);
}

TEST_F(TournamentTest, TheExtraMatchPriceIsTheSinglePrecisionPowerTimesTheBaseRoundedDown) {
  struct Case {
    int32_t base;
    float multiplier;
    int32_t exceeding;
    int32_t cost;
  };
  // 1.5^2 x 10 = 22.5 gives 22 and 1.1^3 x 7 = 9.317 gives 9. A zero multiplier still costs the
  // base with no exceeding match, since 0^0 is 1 for pow. In the last case 10^50 exceeds the float
  // range, becomes infinity and ends at the int32 maximum.
  const std::vector<Case> cases = {
      {10, 1.5f, 0, 10}, {10, 1.5f, 2, 22}, {7, 1.1f, 3, 9}, {5, 0.0f, 0, 5}, {100, 1e10f, 5, 2147483647},
  };
  for (const Case& c : cases) {
    // Every other league member is left out, which works because each of them has a default.
    const TournamentLeague league({{"burnCost", {{"base", c.base}, {"multiplier", c.multiplier}}}}, "pro");
    EXPECT_EQ(league.CalculateMatchCost(c.exceeding), c.cost) << c.base << " " << c.exceeding;
  }
}

// The standard rookie league has adjoining ranges starting at ranks 1 and 11 and ending at 50. The
// table checks both which range is chosen and what it pays, including the ranks just outside the
// league.
TEST_F(TournamentTest, ARankEarnsItsRangesInterpolatedReward) {
  const Tournament cup = Make(testing::TournamentJson());
  const TournamentLeague& league = cup.Leagues()[0];
  EXPECT_EQ(league.MinRank(), 1);
  EXPECT_EQ(league.MaxRank(), 50);
  struct Case {
    int32_t rank;
    int32_t range_start;
    int32_t reward_rank;
    int32_t coins;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {0,  1,  1,  100},  // before every range: the first range's max reward
      {1,  1,  1,  100},
      {4,  1,  4,  70},   // t = 6/9: 10 + 90 x 0.6667 = 70.0
      {10, 1,  10, 10},
      {11, 11, 11, 9},
      {51, 11, 50, 1},    // past every range: the last range's min reward with its end rank
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    EXPECT_EQ(league.GetRewardRange(c.rank).StartRank(), c.range_start);
    const TournamentReward reward = league.GetReward(c.rank);
    // Outside the league the reward carries the rank of the range's end, not the one asked for:
    // rank 0 yields 1 and rank 51 yields 50.
    EXPECT_EQ(reward.Rank(), c.reward_rank);
    EXPECT_EQ(reward.SoftCurrency(), c.coins);
  }
  int32_t count = 0;
  // Comparing each rank with the increased counter proves that the walk starts at 1, keeps order
  // and skips nothing. The view refers to the league, which must stay alive while it is walked.
  for (const TournamentReward& reward : league.GetRewards()) EXPECT_EQ(reward.Rank(), ++count);
  EXPECT_EQ(count, 50);
}

TEST_F(TournamentTest, OnlyTheMaxRewardsCardsAreInterpolated) {
  // The two ends hold different rarities but the same fixed card, so the test can tell a dropped
  // key from a blended one.
  const TournamentRewardRange range({{"startRank", 1},
                                     {"endRank", 3},
                                     {"maxReward", {{"items", {{"epic", 2}}}, {"fixedItems", {{"ball_7", 4}}}}},
                                     {"minReward", {{"items", {{"rare", 5}}}, {"fixedItems", {{"ball_7", 2}}}}}});
  // Rank 2 lies halfway, t = (2 - 3) / (1 - 3) = 0.5. Epic goes from a missing 0 to 2 and gives 1,
  // the fixed card goes from 2 to 4 and gives 3, and rare disappears.
  const TournamentReward middle = range.GetReward(2);
  ASSERT_EQ(middle.Items().size(), 1u);
  EXPECT_EQ(middle.GetItemAmount(gameplay_data::ItemRarity::EPIC), 1);
  EXPECT_EQ(middle.GetItemAmount(gameplay_data::ItemRarity::RARE), 0);
  EXPECT_EQ(middle.FixedItems().at("ball_7"), 3);
  EXPECT_EQ(middle.TotalItems(), 1);
  // The end rank is interpolated too (t = 0); only past it is the min reward given whole.
  EXPECT_EQ(range.GetReward(3).GetItemAmount(gameplay_data::ItemRarity::RARE), 0);
  EXPECT_EQ(range.GetReward(4).GetItemAmount(gameplay_data::ItemRarity::RARE), 5);

  const TournamentRewardRange single({{"startRank", 5}, {"endRank", 5}, {"maxReward", {{"hardCurrency", 9}}}});
  // A range of one rank pays its max reward for ranks before, at and after it, with no
  // interpolation.
  for (int32_t rank : {1, 5, 9}) EXPECT_EQ(single.GetReward(rank).HardCurrency(), 9);
  // The span of 4000000000 does not fit in 32 bits, so this would go wrong if the difference were
  // taken there.
  EXPECT_EQ(TournamentReward::Calculate(-2000000000, 2000000000, 1.0f), 2000000000);
  // A t above 1 is clamped, so the result stops at the max reward instead of reaching 190.
  EXPECT_EQ(TournamentReward::Calculate(10, 100, 2.0f), 100);
}

TEST_F(TournamentTest, MetadataGivesTheNameKeyAndCustomization) {
  const Tournament cup = Make(testing::TournamentJson());
  testing::KeyLocalization texts;
  EXPECT_EQ(cup.Name(texts), "cup_name");
  EXPECT_EQ(cup.CustomizationAsset().Name(), "DefaultTournamentAssets");
  EXPECT_EQ(cup.CustomizationAsset().Bundle(), "viewsassetbundle");
  core::Json data = testing::TournamentJson();
  // Replaces the whole metadata object, so the name vanishes with it. Metadata without a name
  // gives the default key, while no metadata at all gives no key, as the checks after the erase
  // show.
  data["metadata"] = {{"customization", {{"name", "Gold"}}}};
  EXPECT_EQ(Make(data).NameKey(), "default_tournament");
  EXPECT_EQ(Make(data).CustomizationAsset().Name(), "Gold");
  data.erase("metadata");
  EXPECT_FALSE(Make(data).NameKey().has_value());
  EXPECT_EQ(Make(data).Name(texts), "");
  EXPECT_TRUE(Make(data).CustomizationAsset().Empty());
}

TEST_F(TournamentTest, MalformedTournamentsFailAndProgrammingErrorsThrow) {
  // Builds fresh JSON for each case and damages only its second round, so the cases cannot affect
  // one another.
  const auto with_round = [](auto change) {
    core::Json data = testing::TournamentJson();
    change(data["rounds"][1]);
    return data;
  };
  const std::vector<core::Json> malformed = {
      with_round([](core::Json& r) { r.erase(TournamentRound::kSettingsMember); }),
      with_round([](core::Json& r) { r.erase("endDate"); }),
      with_round([](core::Json& r) { r["limitDate"] = "2026-01-01 00:00:00"; }),
      with_round([](core::Json& r) { r[TournamentRound::kSettingsMember]["maxMatches"] = "many"; }),
      [] {
        core::Json data = testing::TournamentJson();
        // Neither rarity text is known, so both read as UNKNOWN and collide as duplicate keys.
        data["leagues"][0]["reward"][0]["maxReward"]["items"] = {{"mythic", 1}, {"golden", 2}};
        return data;
      }(),
  };
  // The JSON is printed on failure because the cases carry no names of their own.
  for (const core::Json& data : malformed) EXPECT_THROW(Make(data), core::JsonError) << data.dump();

  core::Json no_final = testing::TournamentJson();
  // Removes by position in the JSON, which need not match the cup's order, since rounds are sorted
  // by start when the cup is built.
  no_final["rounds"].erase(0);
  EXPECT_THROW(Make(no_final).State(), std::logic_error);
  // An empty object is enough to build a league. The missing ranges are noticed only when a rank
  // is asked for, and GetReward fails through the MinRank call in GetRewardRange.
  const TournamentLeague no_ranges(core::Json::object(), "pro");
  EXPECT_THROW(no_ranges.MinRank(), std::logic_error);
  EXPECT_THROW(no_ranges.GetReward(1), std::logic_error);
}

TEST_F(TournamentTest, RoundNamesAreLocalizedAndTheBracketNameUpperCasesTheLeague) {
  testing::KeyLocalization texts;
  EXPECT_EQ(TournamentRoundExtensions::GetName(TournamentRoundType::Intermediate, texts),
            "tournament_qualification2_round");
  EXPECT_EQ(TournamentRoundExtensions::GetRoundName(TournamentRoundType::Final, texts), "tournaments_tournament_round");
  // The test localization shows the key followed by its arguments, which makes the upper-cased
  // league name visible.
  EXPECT_EQ(TournamentRoundExtensions::GetBracketName(TournamentRoundType::Qualification, "Gold", texts),
            "tournament_bracket_qualification_round(GOLD)");
  EXPECT_EQ(TournamentRoundExtensions::GetName(TournamentRoundType::None, texts), "");
  // Differs from the accepted text only in its capital letter.
  EXPECT_EQ(TournamentRound::ParseRoundType("Final"), TournamentRoundType::None);
}

}  // namespace
}  // namespace metagame
