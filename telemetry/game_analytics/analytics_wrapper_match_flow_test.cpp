// One match from the Play button to the opened bag, as the sinks see it: every event's name and its keys in
// order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "telemetry/game_analytics/analytics_events_test_support.h"

namespace telemetry {
namespace {

using Keys = std::vector<std::string>;

// Builds the 16 attribute keys of one side in sending order. The order matters, since the test
// compares whole key lists.
Keys Attributes(const std::string& prefix) {
  Keys keys;
  for (const char* name :
       {"Stamina", "CharacterSpeed", "ForehandPower", "ForehandAccuracy", "BackhandPower", "BackhandAccuracy",
        "ServePower", "ServeAccuracy", "VolleyPower", "VolleyAccuracy", "ResponseTime", "UnableToSwing",
        "MinRecoverTime", "MaxRecoverTime", "ReceiveTimeSurplusThreshold", "MaxPenalizedHandicapTime"}) {
    keys.push_back(prefix + name);
  }
  return keys;
}

// Concatenates the parts in the order given and removes no duplicates, so a list can mix literal
// keys with the output of Attributes.
Keys Join(std::initializer_list<Keys> parts) {
  Keys keys;
  for (const Keys& part : parts) keys.insert(keys.end(), part.begin(), part.end());
  return keys;
}

// One expected event: its name and its keys in order. Values are checked separately at the end of
// the test.
struct Expected {
  std::string name;
  Keys keys;
};

class MatchFlowTest : public testing::AnalyticsEventsTest {};

// Runs the calls on one service and collects the events once at the end, so both the order across
// calls and the state carried between them are covered. SetMatchMemory,
// IncrementOpenedMatchBagCount and Wait add no entry to the expected list.
TEST_F(MatchFlowTest, AMatchFromPlayToTheOpenedBagSendsEachEventWithItsKeysInOrder) {
  auto service = Build();
  service->PressedPlayOnMainMenu();
  // Time spent before the tour is entered must not count: the first ElapsedTime below is 2, not
  // 12.
  Wait(10.0f);
  // This press starts the matchmaking clock that the next three timed events measure from.
  service->PressedEnterTour(100, 2, 420, 30);
  Wait(2.0f);
  service->EnteredMatchmaking(2);
  // Adds to the 2 seconds above, so FoundMatch and EnteredMatchFromMatchmaking both report 4.5.
  Wait(2.5f);
  // Has to come before the start and end events, which take MatchType and other match keys from
  // this memory.
  service->SetMatchMemory(2, "m-1", "eu", "me", "rival");
  service->FoundMatch(2, "m-1", 380, 5.0f, false, 3);
  service->EnteredMatchFromMatchmaking(2, "m-1", 380, false, 3, 30, 6);
  service->StartMatchEvent(2, "m-1", player_profile, opponent_profile);
  // The match end measures from the match start: 60 is expected, while counting from the tour
  // press would give 64.5.
  Wait(60.0f);
  service->WonMatch(player_profile, opponent_profile, 3.0f, false, 100, 0, 31, 5);
  // A second end for the same match, called directly to cover the longest sequence: forfeited, so
  // AbandonedMatch comes first, and with -5 gems, so a HardCurrencyVar closes it.
  service->LostMatch(player_profile, opponent_profile, 2.0f, true, -100, -5, 29, 7);
  service->NewBag("gold", "Tour2");
  // Called before OpenBag so that the event counts this bag too; TotalBagsOpened is expected to be
  // 1.
  service->IncrementOpenedMatchBagCount();
  // Sends the two currency events, then OpenBag, then a CardVar for the one card entry in the
  // list.
  service->OpenBag("gold", "Tour2", 5, 50, {{"itemA", 2}}, {}, 0, 3600);

  // Shared by StartMatch and StartMatchFirst. Each side's attributes follow that side's skin,
  // whereas the end events put both blocks last.
  const Keys match_set = Join({{"MatchId", "MatchCount", "MatchType", "PlayerTrophies", "PlayerDeck", "PlayerSkin"},
                               Attributes("Player"),
                               {"OpponentId", "OpponentTrophies", "OpponentDeck", "OpponentSkin"},
                               Attributes("Opponent"),
                               {"HighestUnlockedTour", "PlayerLeague", "PlayerLeagueId", "Region", "Locale", "Tour"}});
  // Shared by WonMatch and MatchFinished. A win reports OpponentScore and OpponentAbandoned.
  const Keys won = Join({{"MatchId",
                          "MatchType",
                          "OpponentScore",
                          "OpponentAbandoned",
                          "ElapsedTime",
                          "MatchCount",
                          "Tour",
                          "HighestUnlockedTour",
                          "PlayerLeague",
                          "PlayerLeagueId",
                          "Region",
                          "PlayerTrophies",
                          "OpponentTrophies",
                          "PlayerMu",
                          "PlayerSigma",
                          "PlayerMuBefore",
                          "PlayerSigmaBefore",
                          "OpponentMuBefore",
                          "OpponentSigmaBefore",
                          "OpponentMu",
                          "OpponentSigma",
                          "Locale"},
                         Attributes("Player"),
                         Attributes("Opponent")});
  // Not the win list with one key renamed: it has PlayerScore, no OpponentAbandoned, and all four
  // current ratings come before the four Before values. In the win list the opponent's Before
  // values precede the current ones.
  const Keys lost =
      Join({{"MatchId",        "MatchType",           "PlayerScore",       "ElapsedTime",      "MatchCount",
             "Tour",           "HighestUnlockedTour", "PlayerLeague",      "PlayerLeagueId",   "Region",
             "PlayerTrophies", "OpponentTrophies",    "PlayerMu",          "PlayerSigma",      "OpponentMu",
             "OpponentSigma",  "PlayerMuBefore",      "PlayerSigmaBefore", "OpponentMuBefore", "OpponentSigmaBefore",
             "Locale"},
            Attributes("Player"),
            Attributes("Opponent")});
  const Keys currency = {"BalanceAfter", "Delta", "Kind"};
  // clang-format off
  const std::vector<Expected> expected = {
      {"PressedPlayOnMain", {}},
      {"PressedEnterTour", {"EntryFee", "CoinsInWallet", "Tour", "TotalTrophies", "HighestUnlockedTour",
                            "TrophiesGainIfWin", "PlayerLeague", "PlayerLeagueId"}},
      {"EnteredMatchmaking", {"ElapsedTime", "MatchType", "Locale", "Tour", "TotalTrophies", "Region", "Ping", "Mu",
                              "Sigma"}},
      {"FoundMatchOnMatchmaking", {"ElapsedTime", "MatchType", "Tour", "TotalTrophies", "OpponentTotalTrophies",
                                   "Locale", "Region", "MaxTTL", "IsBot", "MatchQuality"}},
      {"EnteredMatchFromMatchmaking", {"MatchId", "MatchType", "MatchCount", "Tour", "ElapsedTime", "Locale",
                                       "TotalTrophies", "OpponentTotalTrophies", "Region", "PlayerLeague",
                                       "PlayerLeagueId", "IsBot", "MatchQuality", "PlayerMu", "PlayerSigma",
                                       "OpponentMu", "OpponentSigma"}},
      {"StartMatch", match_set},
      {"StartMatchFirst", match_set},
      {"WonMatch", won},
      {"MatchFinished", won},
      {"SoftCurrencyVar", currency},
      {"AbandonedMatch", lost},
      {"LostMatch", lost},
      {"MatchFinished", lost},
      {"SoftCurrencyVar", currency},
      {"HardCurrencyVar", currency},
      {"NewBag", {"BagType", "Tour", "HighestUnlockedTour", "PlayerLeague", "PlayerLeagueId"}},
      {"SoftCurrencyVar", currency},
      {"HardCurrencyVar", currency},
      {"OpenBag", {"BagType", "Tour", "AcquiredHard", "AcquiredSoft", "PlayerHardNew", "PlayerSoftNew",
                   "PlayerCardsNew", "AcquiredCards", "UnlockedCards", "SecondsRemaining", "InitialSeconds",
                   "HighestUnlockedTour", "TotalBagsOpened", "PlayerLeague", "PlayerLeagueId"}},
      {"CardVar", {"HighestUnlockedTour", "PlayerTrophies", "Kind", "Delta", "PlayerCards", "PlayerCardsAfter"}},
  };
  // clang-format on
  const std::vector<testing::SeenEvent> seen = Take();
  // Must be an ASSERT: the loop and the fixed indexes below would read past the end of a shorter
  // list. The names are printed to show which event is missing or extra.
  ASSERT_EQ(seen.size(), expected.size()) << ::testing::PrintToString(Names(seen));
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(seen[i].name, expected[i].name) << "event " << i;
    EXPECT_EQ(seen[i].Keys(), expected[i].keys) << expected[i].name << " (event " << i << ")";
  }
  // Each end's events carry one map.
  EXPECT_EQ(seen[7].parameters, seen[8].parameters);
  // Indexes 10 and 12 are AbandonedMatch and the second MatchFinished; 5 and 6 below are the two
  // start events.
  EXPECT_EQ(seen[10].parameters, seen[12].parameters);
  EXPECT_EQ(seen[5].parameters, seen[6].parameters);

  // Elapsed times by event index: 2 and 3 are matchmaking entered and match found, 4 is the match
  // entered, 7 is the win.
  EXPECT_EQ(seen[2]["ElapsedTime"], "2");
  EXPECT_EQ(seen[3]["ElapsedTime"], "4.5");
  EXPECT_EQ(seen[4]["ElapsedTime"], "4.5");
  EXPECT_EQ(seen[7]["ElapsedTime"], "60");
  EXPECT_EQ(seen[18]["TotalBagsOpened"], "1");
}

}  // namespace
}  // namespace telemetry
