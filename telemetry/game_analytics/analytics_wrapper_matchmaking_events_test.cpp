/*
 * Drives the wrapper's matchmaking and connection calls and checks the names, keys and values of
 * the events they send. Each test acts on one service, then drains what was sent with Take or
 * TakeOne and compares it as text. Elapsed times depend on the order of presses and waits, so the
 * calls inside a test cannot be reordered freely. Tour events, tournament events and match
 * connection events have different parameter sets, and the tests pin the order of the keys as well
 * as their presence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "telemetry/game_analytics/analytics_events_test_support.h"

namespace telemetry {
namespace {

using testing::SeenEvent;
using Keys = std::vector<std::string>;

// Holds one wrapper built with the base fixture's default dependencies. Calling Build in the
// initializer is fine because the base class is fully constructed before this class's members.
class MatchmakingEventsTest : public testing::AnalyticsEventsTest {
 protected:
  MatchmakingEventsTest() : service(Build()) {}

  std::unique_ptr<AnalyticsWrapper> service;
};

// Tour and tournament waits are timed separately, each from its own press. On the test's timeline
// the tour press falls at 10 s, the tournament press at 11 s and the found matches at 15.5 s.
TEST_F(MatchmakingEventsTest, OnlyThePressesStartTheirStopwatch) {
  Wait(3.0f);
  service->FoundMatch(1, "m-0", 380, 5.0f, false, 1);
  EXPECT_EQ(TakeOne()["ElapsedTime"], "3");  // never pressed: the time since start-up
  Wait(7.0f);
  service->PressedEnterTour(100, 2, 420, 30);
  auto tournament = SignTournament(0);
  Wait(1.0f);
  service->PressedEnterTournamentMatch(*tournament);
  Wait(4.5f);
  // Discards the events of the two presses, so that index 0 below is the found tour match.
  Take();
  service->FoundMatch(2, "m-1", 380, 5.0f, false, 3);
  service->FoundMatchOnTournamentMatchmaking(*tournament, "m-2", 380, 5.0f, true);
  service->MatchmakingError("500", 2);
  const std::vector<SeenEvent> seen = Take();
  // 15.5 - 10 = 5.5. The later tournament press at 11 s has not restarted the tour's stopwatch.
  EXPECT_EQ(seen[0]["ElapsedTime"], "5.5");
  // 15.5 - 11 = 4.5, measured from the tournament press rather than from the tour press.
  EXPECT_EQ(seen[1]["ElapsedTime"], "4.5");
  // An error event has no elapsed time at all, even while a press is being timed.
  EXPECT_FALSE(seen[2].Has("ElapsedTime"));
  // A found match writes no stopwatch: the next event still measures from the press.
  Wait(1.0f);
  // Now at 16.5 s, so the cancel reports 16.5 - 10 = 6.5. Had the found match restarted the
  // stopwatch, this would read 1.
  service->PressedCancelMatchmaking(2);
  EXPECT_EQ(TakeOne()["ElapsedTime"], "6.5");
}

// The remembered friend match names tour 2, yet the event reports the tour passed to FoundMatch
// and the ordinary bet type.
TEST_F(MatchmakingEventsTest, AFriendlyMatchIsFoundAsTourOneOfTheBetKind) {
  service->SetFriendMatchMemory("Tour2", 2, "m-f", "eu", "me", "friend");
  service->FoundMatch(1, "m-f", 380, 5.0f, false, 0);
  const SeenEvent found = TakeOne();
  EXPECT_EQ(found.name, "FoundMatchOnMatchmaking");
  EXPECT_EQ(found["Tour"], "1");
  EXPECT_EQ(found["MatchType"], "BetMatch");
  // The region comes from the remembered match. Without one, the tour events below report "us".
  EXPECT_EQ(found["Region"], "eu");
  // The tour form of the event leaves out the match id although the caller passes one. The
  // tournament form, FoundMatchFromMatchmaking, does carry it.
  EXPECT_FALSE(found.Has("MatchId"));
}

// Follows a tour search from the press to its three ways of being interrupted: cancel, minimize
// and error.
TEST_F(MatchmakingEventsTest, TourMatchmakingEventsCarryTheTourAndTheRating) {
  service->PressedEnterTour(100, 2, 420, 30);
  // The fee, tour, trophies and gain are the call's arguments. The wallet, the league and its id
  // are not passed in, so they must come from the player data of the fixture.
  EXPECT_EQ(TakeOne().parameters, (AnalyticsParameters{{"EntryFee", "100"},
                                                       {"CoinsInWallet", "1000"},
                                                       {"Tour", "2"},
                                                       {"TotalTrophies", "420"},
                                                       {"HighestUnlockedTour", "2"},
                                                       {"TrophiesGainIfWin", "30"},
                                                       {"PlayerLeague", "silver"},
                                                       {"PlayerLeagueId", "league-7"}}));
  service->EnteredMatchmaking(2);
  const SeenEvent entered = TakeOne();
  // Each region is written as name:ping, and the pairs are joined by a vertical bar.
  EXPECT_EQ(entered["Ping"], "eu:45.5|us:120");
  EXPECT_EQ(entered["Mu"], "25.5");
  EXPECT_EQ(entered["Sigma"], "8.25");
  EXPECT_EQ(entered["Region"], "us");
  EXPECT_EQ(entered["Locale"], "FR");

  // Cancelling and minimizing share this exact key order. The error event puts Error in first
  // place instead of ElapsedTime and otherwise matches.
  const Keys left = {"ElapsedTime", "MatchType", "Locale", "Tour", "TotalTrophies", "Region"};
  service->PressedCancelMatchmaking(2);
  service->MinimizedMatchmaking(2);
  service->MatchmakingError("Arena Bundle Load Error", 2);
  const std::vector<SeenEvent> seen = Take();
  // Asserts instead of expecting, because the lines below index three events and would read past
  // the end if fewer had arrived.
  ASSERT_EQ(Names(seen), (Keys{"PressedCancelOnMatchmaking", "MinimizedOnMatchmaking", "ErrorOnMatchmaking"}));
  EXPECT_EQ(seen[0].Keys(), left);
  EXPECT_EQ(seen[1].Keys(), left);
  EXPECT_EQ(seen[2].Keys(), (Keys{"Error", "MatchType", "Locale", "Tour", "TotalTrophies", "Region"}));
  EXPECT_EQ(seen[2]["Error"], "Arena Bundle Load Error");
}

// Runs the tournament calls through one table, since they share a block of tournament keys and
// differ in what surrounds it. Mu and Sigma appear in no row, in contrast to the tour's
// EnteredMatchmaking.
TEST_F(MatchmakingEventsTest, TournamentMatchmakingEventsCarryTheTournamentAndNoRating) {
  auto tournament = SignTournament(5, "pro");
  // One row: the call to make, the event name it must send and its full key list in order. The
  // lambdas capture nothing, which is what lets them convert to the plain function pointer.
  struct Case {
    void (*call)(AnalyticsWrapper&, const metagame::PlayerTournament&);
    const char* name;
    Keys keys;
  };
  const Keys block = {"TournamentId", "TournamentLeague", "IsTryAgain"};
  // Builds a row's keys as before + block + after. For the press, {EntryFee} and {CoinsInWallet,
  // Locale, Region} give seven keys with the tournament block in positions two to four. The lists
  // are taken by value, so block itself stays unchanged for the next row.
  const auto with_block = [&block](Keys before, Keys after) {
    before.insert(before.end(), block.begin(), block.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
  };
  // clang-format off
  const Case cases[] = {
      {[](AnalyticsWrapper& s, auto& t) { s.PressedEnterTournamentMatch(t); }, "PressedEnterTournamentMatch",
       with_block({"EntryFee"}, {"CoinsInWallet", "Locale", "Region"})},
      {[](AnalyticsWrapper& s, auto& t) { s.EnteredTournamentMatchmaking(t); }, "EnteredMatchmaking",
       with_block({"ElapsedTime", "MatchType"}, {"Locale", "TotalTrophies", "Region", "Ping"})},
      {[](AnalyticsWrapper& s, auto& t) { s.FoundMatchOnTournamentMatchmaking(t, "m-1", 380, 5.0f, false); },
       "FoundMatchFromMatchmaking",
       with_block({"MatchId", "MatchType", "ElapsedTime"},
                  {"IsBot", "Locale", "TotalTrophies", "OpponentTotalTrophies", "Region", "MaxTTL"})},
      {[](AnalyticsWrapper& s, auto& t) { s.EnteredMatchFromTournamentMatchmaking(t, "m-1", 380, false); },
       "EnteredMatchFromMatchmaking",
       with_block({"MatchId", "MatchType", "ElapsedTime"},
                  {"IsBot", "Locale", "TotalTrophies", "OpponentTotalTrophies", "Region"})},
      {[](AnalyticsWrapper& s, auto& t) { s.PressedCancelTournamentMatchmaking(t); }, "PressedCancelOnMatchmaking",
       with_block({"ElapsedTime", "MatchType"}, {"Locale", "TotalTrophies", "Region"})},
      {[](AnalyticsWrapper& s, auto& t) { s.MinimizedTournamentMatchmaking(t); }, "MinimizedOnMatchmaking",
       with_block({"ElapsedTime", "MatchType"}, {"Locale", "TotalTrophies", "Region"})},
      {[](AnalyticsWrapper& s, auto& t) { s.TournamentMatchmakingError(t, "500"); }, "ErrorOnMatchmaking",
       with_block({"Error", "MatchType"}, {"Locale", "TotalTrophies", "Region"})},
  };
  // clang-format on
  for (const Case& c : cases) {
    c.call(*service, *tournament);
    const SeenEvent event = TakeOne();
    EXPECT_EQ(event.name, c.name);
    // The row's name is added to the failure text, because every row fails at the same place in
    // the code.
    EXPECT_EQ(event.Keys(), c.keys) << c.name;
    EXPECT_EQ(event["TournamentLeague"], "pro") << c.name;
    EXPECT_EQ(event["IsTryAgain"], "True") << c.name;
    // The press has no MatchType key, as its row shows, so the value is checked just for the
    // events that have one.
    if (event.Has("MatchType")) {
      EXPECT_EQ(event["MatchType"], "TournamentMatch") << c.name;
    }
  }
}

// Missing entry data shortens the event instead of sending blanks: TournamentLeague and IsTryAgain
// disappear, while the other keys of the press keep their order.
TEST_F(MatchmakingEventsTest, AnEntryWithoutBracketOrLeagueLeavesThoseOut) {
  const core::Json data = {
      {"tournament", metagame::testing::TournamentJson()}, {"league", "nobody"}, {"brackets", core::Json::array()}};
  // Built directly from JSON instead of through SignTournament, to get an entry with an empty
  // bracket list and the league "nobody".
  const metagame::PlayerTournament bare(&tournament_player, data, clock, events_config);
  service->PressedEnterTournamentMatch(bare);
  const SeenEvent pressed = TakeOne();
  EXPECT_EQ(pressed.Keys(), (Keys{"EntryFee", "TournamentId", "CoinsInWallet", "Locale", "Region"}));
  // The fee is not dropped like the league. It is sent as 0.
  EXPECT_EQ(pressed["EntryFee"], "0");
}

// The same call is made before and after a match is remembered, to show which keys depend on that
// memory.
TEST_F(MatchmakingEventsTest, TheConnectionEventsCarryTheMatchInProgress) {
  const Keys block = {"MatchId",      "MatchType",      "MatchCount", "Tour",
                      "PlayerLeague", "PlayerLeagueId", "Locale",     "Region"};
  // With no match remembered, MatchId and MatchType are left out, but Tour stays and falls back to
  // 0.
  service->UserDisconnectedFromMatch();
  const SeenEvent without_match = TakeOne();
  EXPECT_EQ(without_match.Keys(), (Keys{"MatchCount", "Tour", "PlayerLeague", "PlayerLeagueId", "Locale", "Region"}));
  EXPECT_EQ(without_match["Tour"], "0");

  service->SetMatchMemory(2, "m-1", "eu", "me", "rival");
  // The event names differ from the method names: a disconnect is sent as
  // UserLostConnectionToMatch and a minimize as UserLeftMatch.
  service->UserDisconnectedFromMatch();
  service->UserReconnectedToMatch();
  service->UserMinimizedMatch();
  const std::vector<SeenEvent> seen = Take();
  ASSERT_EQ(Names(seen), (Keys{"UserLostConnectionToMatch", "UserReconnectedToMatch", "UserLeftMatch"}));
  for (const SeenEvent& event : seen) EXPECT_EQ(event.Keys(), block) << event.name;
  // Tour 2, the match id and region "eu" come from SetMatchMemory. MatchCount is still 0, because
  // remembering a match does not count it as played.
  EXPECT_EQ(seen[0].parameters, (AnalyticsParameters{{"MatchId", "m-1"},
                                                     {"MatchType", "BetMatch"},
                                                     {"MatchCount", "0"},
                                                     {"Tour", "2"},
                                                     {"PlayerLeague", "silver"},
                                                     {"PlayerLeagueId", "league-7"},
                                                     {"Locale", "FR"},
                                                     {"Region", "eu"}}));
}

}  // namespace
}  // namespace telemetry
