/*
 * Checks the match events of AnalyticsWrapper by name, key order and text value, as captured by
 * the shared fixture. A test usually fills the match memory first, because MatchId, MatchType and
 * the resync expectations are read from it, then calls an event method and collects what was sent
 * with Take or TakeOne. Balances, match count and profiles belong to the fixture and can be
 * changed between calls. Two tests are tables of cases in which a small lambda supplies the call
 * that differs.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "telemetry/game_analytics/analytics_events_test_support.h"

namespace telemetry {
namespace {

using testing::SeenEvent;

// The wrapper is built once per test, before the body runs. Bodies still change player,
// player_profile or opponent_profile afterwards, which works because those values are read when an
// event is sent. The resync table builds its own wrappers instead.
class MatchEventsTest : public testing::AnalyticsEventsTest {
 protected:
  // The base fixture is fully constructed before this initializer runs, so Build() can use the
  // fixture's members.
  MatchEventsTest() : service(Build()) {}

  // Returns the keys that stand in front of the two attribute blocks. Each block has 16 keys, one
  // block for the player and one for the opponent, and the tournament end events write both last,
  // so dropping 32 keys from the end leaves the part whose order is under test.
  std::vector<std::string> KeysAfterAttributes(const SeenEvent& event) {
    std::vector<std::string> keys = event.Keys();
    // The event must have at least 32 keys, otherwise the end iterator would lie before begin,
    // which is undefined behaviour.
    return {keys.begin(), keys.end() - 32};
  }

  std::unique_ptr<AnalyticsWrapper> service;
};

// The fixture's player starts with no matches played, so this start counts as the first and sends
// two events with the same map. Once one match is counted, StartMatch goes out alone.
TEST_F(MatchEventsTest, TheFirstMatchAlsoSendsStartMatchFirstAndLaterOnesDoNot) {
  // The start event takes MatchType and Region from this memory. Without the call MatchType would
  // be missing and Region would read "us" from the region cache.
  service->SetMatchMemory(2, "m-1", "eu", "me", "rival");
  service->StartMatchEvent(2, "m-1", player_profile, opponent_profile);
  std::vector<SeenEvent> first = Take();
  // ASSERT stops the test here if the count is wrong, since the lines below index first[0] and
  // first[1].
  ASSERT_EQ(Names(first), (std::vector<std::string>{"StartMatch", "StartMatchFirst"}));
  EXPECT_EQ(first[0].parameters, first[1].parameters);
  EXPECT_EQ(first[0]["MatchType"], "BetMatch");
  // The deck is written as one JSON text, with the slot name as key and the item id, a colon and a
  // number as value.
  EXPECT_EQ(first[0]["PlayerDeck"], R"({"character":"itemB:1","coach":"itemA:2"})");
  EXPECT_EQ(first[0]["PlayerSkin"], "00000000-0000-0000-0000-000000000000");
  EXPECT_EQ(first[0]["OpponentSkin"], "skin-9");
  EXPECT_EQ(first[0]["Region"], "eu");
  EXPECT_EQ(first[0]["Locale"], "FR");
  EXPECT_EQ(first[0]["HighestUnlockedTour"], "2");
  EXPECT_EQ(first[0]["PlayerLeagueId"], "league-7");

  // Changed after the wrapper was built: the match count is looked up at each start, not stored at
  // construction.
  player.total_matches = 1;
  service->StartMatchEvent(2, "m-2", player_profile, opponent_profile);
  EXPECT_EQ(TakeOne()["MatchId"], "m-2");
}

// The player still has zero matches here, the state in which a tour match would also send
// StartMatchFirst; a tournament start sends StartMatch alone.
TEST_F(MatchEventsTest, ATournamentStartEndsWithTheTournamentAndNeverCountsAsTheFirst) {
  // The argument decides IsTryAgain: 5 gives "True" here, while 1 gives "False" in the tournament
  // end test.
  auto tournament = SignTournament(5);
  service->SetTournamentMatchMemory(*tournament, "m-1", "eu", "me", "rival");
  service->StartTournamentMatchEvent(*tournament, "m-1", player_profile, opponent_profile);
  const SeenEvent start = TakeOne();
  EXPECT_EQ(start.name, "StartMatch");
  const std::vector<std::string> keys = start.Keys();
  // Compares just the last four keys, which shows that the tournament block is appended after
  // Locale. A tour match start has Tour in that place.
  EXPECT_EQ(std::vector<std::string>(keys.end() - 4, keys.end()),
            (std::vector<std::string>{"Locale", "TournamentId", "TournamentLeague", "IsTryAgain"}));
  EXPECT_EQ(start["TournamentId"], "cup-1");
  EXPECT_EQ(start["TournamentLeague"], "rookie");
  EXPECT_EQ(start["IsTryAgain"], "True");
  EXPECT_EQ(start["MatchType"], "TournamentMatch");
}

// The opponent's times come out at half the player's, 0.5 against 1 and 3 against 6, which is what
// a doubled speed gives for equal raw times. Stamina, power and accuracy are written without that
// division.
TEST_F(MatchEventsTest, TheAttributeBlockWritesTheWireNamesAndDividesTheTimesBySpeed) {
  service->StartMatchEvent(1, "m-1", player_profile, opponent_profile);
  // StartMatchFirst follows with the same map, so looking at the front event is enough.
  const SeenEvent start = Take().front();
  // clang-format off
  const std::pair<const char*, const char*> expected[] = {
      {"PlayerStamina", "10"}, {"PlayerCharacterSpeed", "2"},
      {"PlayerForehandPower", "1"}, {"PlayerForehandAccuracy", "2"},
      {"PlayerBackhandPower", "3"}, {"PlayerBackhandAccuracy", "4"},
      {"PlayerServePower", "5"}, {"PlayerServeAccuracy", "6"},
      {"PlayerVolleyPower", "7"}, {"PlayerVolleyAccuracy", "8"},
      {"PlayerResponseTime", "1"}, {"PlayerUnableToSwing", "2"}, {"PlayerMinRecoverTime", "3"},
      {"PlayerMaxRecoverTime", "4"}, {"PlayerReceiveTimeSurplusThreshold", "5"},
      {"PlayerMaxPenalizedHandicapTime", "6"},
      {"OpponentResponseTime", "0.5"}, {"OpponentMaxPenalizedHandicapTime", "3"},
  };
  // clang-format on
  for (const auto& [key, value] : expected) EXPECT_EQ(start[key], value) << key;
}

// Pins the floating-point results of a zero divisor. A nonzero time divided by speed 0 gives
// "Infinity", while missing attributes count as zero for both time and speed, so 0 / 0 gives
// "NaN". Neither case drops the key or stops the event.
TEST_F(MatchEventsTest, WithoutSpeedTheDividedTimesAreInfiniteOrNotANumber) {
  player_profile.SetAttributes(0.0f);
  // A null attribute set is a legal input: the opponent's block is still written, with zeros in
  // place of the values.
  opponent_profile.attributes = nullptr;
  service->StartMatchEvent(1, "m-1", player_profile, opponent_profile);
  const SeenEvent start = Take().front();
  // These six names are the divided times; each is checked under both the Player and the Opponent
  // prefix.
  for (const char* name : {"ResponseTime", "UnableToSwing", "MinRecoverTime", "MaxRecoverTime",
                           "ReceiveTimeSurplusThreshold", "MaxPenalizedHandicapTime"}) {
    EXPECT_EQ(start[std::string("Player") + name], "Infinity") << name;
    EXPECT_EQ(start[std::string("Opponent") + name], "NaN") << name;  // 0 / 0
  }
  // Stamina keeps its value of 10 although the speed is zero, because it is not one of the divided
  // times.
  EXPECT_EQ(start["PlayerStamina"], "10");
  EXPECT_EQ(start["OpponentStamina"], "0");
  EXPECT_EQ(start["OpponentCharacterSpeed"], "0");
}

// A value that is not known drops its key instead of sending a blank. Region is different: it has
// a second source, so the key stays.
TEST_F(MatchEventsTest, WithoutATourOrMatchMemoryThoseParametersAreLeftOut) {
  player.highest_tour.reset();
  service->StartMatchEvent(1, "m-1", player_profile, opponent_profile);
  const SeenEvent start = Take().front();
  EXPECT_FALSE(start.Has("HighestUnlockedTour"));
  EXPECT_FALSE(start.Has("MatchType"));  // no match memory yet
  EXPECT_EQ(start["Region"], "us");      // the region cache stands in
}

// Each end sends its match events with one shared map, then SoftCurrencyVar, then HardCurrencyVar
// if the gem change is not zero. A forfeit by the player puts AbandonedMatch in front; a win
// against a forfeit adds no such event.
TEST_F(MatchEventsTest, AMatchEndSendsItsEventsWithOneMapThenTheCurrencyChanges) {
  struct Case {
    const char* what;
    // A plain function pointer is enough: the lambdas in the table capture nothing, and their auto
    // parameters take the types from this signature.
    void (*end)(AnalyticsWrapper&, const gameplay_data::IPlayerGameplayProfile&,
                const gameplay_data::IPlayerGameplayProfile&);
    // Expected events in sending order. The loop also derives from this list how many of them
    // share the match map.
    std::vector<std::string> names;
    // Kind expected on the coin event, which differs between a win and a loss. The gem event has
    // the same kind for both.
    const char* coins_kind;
  };
  // clang-format off
  const Case cases[] = {
      {"won, nothing earned", [](AnalyticsWrapper& s, auto& p, auto& o) { s.WonMatch(p, o, 3, false, 0, 0, 31, 5); },
       {"WonMatch", "MatchFinished", "SoftCurrencyVar"}, "MatchWon"},
      {"won against a forfeit", [](AnalyticsWrapper& s, auto& p, auto& o) { s.WonMatch(p, o, 3, true, 40, 2, 31, 5); },
       {"WonMatch", "MatchFinished", "SoftCurrencyVar", "HardCurrencyVar"}, "MatchWon"},
      {"lost", [](AnalyticsWrapper& s, auto& p, auto& o) { s.LostMatch(p, o, 2, false, -40, 0, 29, 7); },
       {"LostMatch", "MatchFinished", "SoftCurrencyVar"}, "MatchLost"},
      {"forfeited", [](AnalyticsWrapper& s, auto& p, auto& o) { s.LostMatch(p, o, 2, true, -40, -3, 29, 7); },
       {"AbandonedMatch", "LostMatch", "MatchFinished", "SoftCurrencyVar", "HardCurrencyVar"}, "MatchLost"},
  };
  // clang-format on
  service->SetMatchMemory(2, "m-1", "eu", "me", "rival");
  // The cases run on one service and one match memory; Take empties the captured events, so each
  // round sees just its own.
  for (const Case& c : cases) {
    c.end(*service, player_profile, opponent_profile);
    const std::vector<SeenEvent> seen = Take();
    ASSERT_EQ(Names(seen), c.names) << c.what;
    // Number of leading events that share the match map. For the forfeit there are five names
    // ending in HardCurrencyVar, so 5 - 2 = 3 maps and the coin event is at index 3. For the plain
    // win it is 3 - 1 = 2.
    const size_t maps = c.names.size() - (c.names.back() == "HardCurrencyVar" ? 2 : 1);
    for (size_t i = 1; i < maps; ++i) EXPECT_EQ(seen[i].parameters, seen[0].parameters) << c.what;
    const SeenEvent& coins = seen[maps];
    // The balance is the cached 1000 in every case, whether the change was 0, 40 or -40: the event
    // reports the wallet as it stands and does not add the delta.
    EXPECT_EQ(coins["BalanceAfter"], "1000") << c.what;
    EXPECT_EQ(coins["Kind"], c.coins_kind) << c.what;
    // True just when a gem event follows the coin event, for example 3 + 2 == 5 for the forfeit.
    // For the plain win, 2 + 2 is not 3.
    if (maps + 2 == seen.size()) {
      EXPECT_EQ(seen.back()["BalanceAfter"], "100") << c.what;
      // Gems are reported as MatchCost even for the win that earns 2.
      EXPECT_EQ(seen.back()["Kind"], "MatchCost") << c.what;
    }
  }
  service->WonMatch(player_profile, opponent_profile, 3, false, 0, 0, 31, 5);
  // Index 2 is the coin event, after WonMatch and MatchFinished. A change of zero is still sent
  // for coins, whereas zero gems send nothing.
  EXPECT_EQ(Take()[2]["Delta"], "0");
}

// The tournament block sits in different places: after MatchType in a won match, at the very front
// in a lost one. Neither list has the rating keys, such as PlayerMu, that the tour match ends
// carry.
TEST_F(MatchEventsTest, TournamentEndsPutTheTournamentWhereEachEventWantsIt) {
  auto tournament = SignTournament(1);
  service->SetTournamentMatchMemory(*tournament, "m-1", "eu", "me", "rival");
  service->WonTournamentMatch(*tournament, player_profile, opponent_profile, 3, false, 20, 0);
  const SeenEvent won = Take().front();
  EXPECT_EQ(KeysAfterAttributes(won),
            (std::vector<std::string>{"MatchId", "MatchType", "TournamentId", "TournamentLeague", "IsTryAgain",
                                      "OpponentScore", "OpponentAbandoned", "ElapsedTime", "MatchCount", "Tour",
                                      "HighestUnlockedTour", "PlayerLeague", "PlayerLeagueId", "PlayerTrophies",
                                      "OpponentTrophies", "Region", "Locale"}));
  EXPECT_EQ(won["IsTryAgain"], "False");

  // Forfeited with a gem change of 0, so AbandonedMatch leads and no HardCurrencyVar closes the
  // list.
  service->LostTournamentMatch(*tournament, player_profile, opponent_profile, 2, true, -20, 0);
  const std::vector<SeenEvent> lost = Take();
  EXPECT_EQ(Names(lost), (std::vector<std::string>{"AbandonedMatch", "LostMatch", "MatchFinished", "SoftCurrencyVar"}));
  // Index 1 is LostMatch, because AbandonedMatch comes before it.
  EXPECT_EQ(
      KeysAfterAttributes(lost[1]),
      (std::vector<std::string>{"TournamentId", "TournamentLeague", "IsTryAgain", "MatchId", "MatchType", "PlayerScore",
                                "ElapsedTime", "MatchCount", "Tour", "HighestUnlockedTour", "PlayerLeague",
                                "PlayerLeagueId", "PlayerTrophies", "OpponentTrophies", "Region", "Locale"}));
}

// Coin and gem events take the balance from the player's cache and just the change and its kind
// from the caller. The trophy event gets both numbers from the caller.
TEST_F(MatchEventsTest, CurrencyAndTrophyChangesReadTheCachesAtTheCall) {
  service->SetMatchMemory(2, "m-1", "eu", "me", "rival");
  // The largest 64-bit value shows that the balance is neither narrowed nor sent through a float,
  // and that the delta of -5 is not applied to it.
  player.coins = std::numeric_limits<int64_t>::max();
  service->CoinsVariation(-5, "UpgradeCard");
  const SeenEvent coins = TakeOne();
  EXPECT_EQ(coins.name, "SoftCurrencyVar");
  EXPECT_EQ(coins["BalanceAfter"], "9223372036854775807");
  EXPECT_EQ(coins["Delta"], "-5");
  EXPECT_EQ(coins["Kind"], "UpgradeCard");
  service->GemsVariation(-30, "ForceOpenMatchBag");
  EXPECT_EQ(TakeOne().parameters,
            (AnalyticsParameters{{"BalanceAfter", "100"}, {"Delta", "-30"}, {"Kind", "ForceOpenMatchBag"}}));
  // The cached trophies are 420, so the 450 expected below can come from nowhere but this
  // argument.
  service->TrophiesVariation(450, 30);
  const SeenEvent trophies = TakeOne();
  EXPECT_EQ(trophies.name, "TrophyVar");
  EXPECT_EQ(trophies.parameters, (AnalyticsParameters{{"BalanceAfter", "450"}, {"Delta", "30"}, {"Tour", "2"}}));
}

// The expectation starts from the cached balance plus the remote difference: 1000 + 250 = 1250
// coins and 100 + 5 = 105 gems. A won tour match expects 100 coins less, a won "pro" tournament
// match 200 less, and a loss takes nothing off. The tutorial expects 0 for both. A tournament
// match with no signed tournament takes nothing off, even when won.
TEST_F(MatchEventsTest, TheResyncCheckExpectsTheBalancesOfTheMatchType) {
  struct Case {
    const char* what;
    // Puts the wrapper into the match type under test. The tournament is passed to each case,
    // though the tour and tutorial cases ignore it.
    void (*memory)(AnalyticsWrapper&, const metagame::PlayerTournament&);
    const char* league;  // of the signed tournament; null: none signed
    // Cached gems before the event. The last case uses the 32-bit maximum: 2147483647 + 5 wraps to
    // -2147483644.
    int32_t gems;
    bool won;
    const char* expected_soft;
    const char* expected_hard;
  };
  // clang-format off
  const Case cases[] = {
      {"won tour match", [](AnalyticsWrapper& s, auto&) { s.SetMatchMemory(2, "m", "eu", "me", "o"); }, "pro", 100, true, "1150", "105"},
      {"lost tour match", [](AnalyticsWrapper& s, auto&) { s.SetMatchMemory(2, "m", "eu", "me", "o"); }, "pro", 100, false, "1250", "105"},
      {"tutorial", [](AnalyticsWrapper& s, auto&) { s.SetOnboardMemory(1); }, "pro", 100, true, "0", "0"},
      {"won tournament match", [](AnalyticsWrapper& s, auto& t) { s.SetTournamentMatchMemory(t, "m", "eu", "me", "o"); },
       "pro", 100, true, "1050", "105"},
      {"lost tournament match", [](AnalyticsWrapper& s, auto& t) { s.SetTournamentMatchMemory(t, "m", "eu", "me", "o"); },
       "pro", 100, false, "1250", "105"},
      {"tournament match, none signed", [](AnalyticsWrapper& s, auto& t) { s.SetTournamentMatchMemory(t, "m", "eu", "me", "o"); },
       nullptr, 100, true, "1250", "105"},
      {"gems wrap in 32 bits", [](AnalyticsWrapper& s, auto&) { s.SetMatchMemory(2, "m", "eu", "me", "o"); },
       "pro", std::numeric_limits<int32_t>::max(), false, "1250", "-2147483644"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // A tournament is created even for the case without a signed one, because the memory call
    // needs an object to refer to; "rookie" just fills the argument there.
    auto tournament = SignTournament(0, c.league ? c.league : "rookie");
    // Must come after SignTournament, which would otherwise set the signed tournament again.
    if (c.league == nullptr) tournaments.signed_tournament = nullptr;
    player.gems = c.gems;
    // A new wrapper per case keeps the match memory of one case from deciding the match type of
    // the next.
    auto fresh = Build();
    c.memory(*fresh, *tournament);
    // The arguments are the tour, the remote differences for trophies, coins and gems, then the
    // remote totals in the same order, and last whether the match was won.
    fresh->CurrencyReSyncEvent("Tour2", 30, 250, 5, 450, 1250, 105, c.won);
    const SeenEvent resync = TakeOne();
    EXPECT_EQ(resync.name, "CurrencyResync") << c.what;
    EXPECT_EQ(resync["ExpectedLocalSoft"], c.expected_soft) << c.what;
    EXPECT_EQ(resync["ExpectedLocalHard"], c.expected_hard) << c.what;
  }
}

// A friendly match sends no resync event at all. Setting a tour match on the same service turns
// the check on again, so the decision follows the current match memory.
TEST_F(MatchEventsTest, TheResyncCheckSkipsFriendlyMatchesAndListsEveryBalance) {
  service->SetFriendMatchMemory("Tour2", 2, "m-f", "eu", "me", "friend");
  service->CurrencyReSyncEvent("Tour2", 30, 250, 5, 450, 1250, 105, true);
  EXPECT_TRUE(Take().empty());

  service->SetMatchMemory(2, "m-1", "eu", "me", "rival");
  // The numbers agree with each other: 1000 + 250 = 1250 coins, 100 + 5 = 105 gems and 420 + 30 =
  // 450 trophies. ExpectedLocalSoft is 1250 - 100 = 1150 because the match was won.
  service->CurrencyReSyncEvent("Tour2", 30, 250, 5, 450, 1250, 105, true);
  EXPECT_EQ(TakeOne().parameters, (AnalyticsParameters{{"LocalSoft", "1000"},
                                                       {"LocalHard", "100"},
                                                       {"LocalTrophies", "420"},
                                                       {"RemoteSoft", "1250"},
                                                       {"RemoteHard", "105"},
                                                       {"RemoteTrophies", "450"},
                                                       {"RemoteDiffSoft", "250"},
                                                       {"RemoteDiffHard", "5"},
                                                       {"RemoteDiffTrophies", "30"},
                                                       {"MatchId", "m-1"},
                                                       {"MatchType", "BetMatch"},
                                                       {"ExpectedLocalSoft", "1150"},
                                                       {"ExpectedLocalHard", "105"},
                                                       {"TourId", "Tour2"}}));
}

// Point events add the match from memory to the caller's flag; the block and refresh events carry
// nothing but their arguments.
TEST_F(MatchEventsTest, PointsAndTheTournamentRefreshCarryTheirArguments) {
  service->SetMatchMemory(2, "m-1", "eu", "me", "rival");
  service->WonPoint(true);
  EXPECT_EQ(TakeOne().parameters,
            (AnalyticsParameters{{"MatchId", "m-1"}, {"MatchCount", "0"}, {"Tour", "2"}, {"PointType", "True"}}));
  service->LostPoint(false);
  EXPECT_EQ(TakeOne().name, "LostPoint");
  service->SwipeToMoveBlock(1, 2);
  EXPECT_EQ(TakeOne().parameters, (AnalyticsParameters{{"BlockStance", "1"}, {"DelayedBlockStance", "2"}}));
  // The remaining time is 64 bits wide, and its largest value has to come through unchanged.
  service->RefreshedTournament(3, "Qualification", true, std::numeric_limits<int64_t>::max());
  EXPECT_EQ(TakeOne().parameters, (AnalyticsParameters{{"MatchCount", "3"},
                                                       {"TournamentRound", "Qualification"},
                                                       {"Qualifying", "True"},
                                                       {"RemainingTime", "9223372036854775807"}}));
}

// A vector is written as "(x, y, z)" with a comma and a space, and whole numbers have no decimal
// point.
TEST_F(MatchEventsTest, HitBallAndTapToMoveWriteVectorsInTheEngineTextForm) {
  service->SetMatchMemory(2, "m-1", "eu", "me", "rival");
  // The fractions used here are exact in binary, so the expected text does not depend on rounding.
  // The two vectors 1, 2, 3 and 4, 5, 6 are joined into one OpponentPosition with nothing between
  // them.
  service->HitBall(false, true, 7, 12.5f, 20.25f, 3.5f, 1.25f, 0.75f, 0.5f, {1.0f, 0.5f, -2.0f}, {0.0f, 0.0f, 1.5f},
                   {1.0f, 2.0f, 3.0f}, {4.0f, 5.0f, 6.0f}, {0.25f, 0.0f, 9.0f}, true);
  const auto hit = TakeOne();
  EXPECT_EQ(hit.name, "HitBall");
  // PlayerId, MatchId, MatchCount, Tour and OpponentId are not passed to HitBall; the wrapper
  // fills them in from the player's cache and the match memory.
  EXPECT_EQ(hit.parameters, (AnalyticsParameters{{"IsService", "False"},
                                                 {"IsBlock", "True"},
                                                 {"PlayerId", player.player_id},
                                                 {"CharacterId", "7"},
                                                 {"MatchId", "m-1"},
                                                 {"MatchCount", "0"},
                                                 {"Tour", "2"},
                                                 {"OpponentId", "rival"},
                                                 {"BallSpeed", "12.5"},
                                                 {"BallSpeedOut", "20.25"},
                                                 {"Distance", "3.5"},
                                                 {"BallHeight", "1.25"},
                                                 {"SwipeSpeed", "0.75"},
                                                 {"SwipeLength", "0.5"},
                                                 {"SwipeDirection", "(1, 0.5, -2)"},
                                                 {"CharacterPosition", "(0, 0, 1.5)"},
                                                 {"OpponentPosition", "(1, 2, 3)(4, 5, 6)"},
                                                 {"BallLandingPosition", "(0.25, 0, 9)"},
                                                 {"BallLandedInBounds", "True"}}));
  // Unlike HitBall this event has no match keys, although the match memory is still set.
  service->TapToMove({0.0f, 0.0f, -3.0f}, {1.0f, 2.0f, 3.0f}, {4.0f, 5.0f, 6.0f}, {2.5f, 0.0f, 4.0f});
  EXPECT_EQ(TakeOne().parameters, (AnalyticsParameters{{"PlayerInitialPosition", "(0, 0, -3)"},
                                                       {"OpponentPosition", "(1, 2, 3)(4, 5, 6)"},
                                                       {"InputPosition", "(2.5, 0, 4)"}}));
}

}  // namespace
}  // namespace telemetry
