/*
 * Checks the cancel, rematch, emoji, deck copy, account linking and replay events by their full
 * parameter lists. Each test makes its calls first and then hands the expected events, in sending
 * order, to ExpectEvents. The cancellation tests also look at the wrapper's memory directly, since
 * clearing the match is part of what that call does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "telemetry/game_analytics/analytics_events_test_support.h"

namespace telemetry {
namespace {

using gameplay_data::ItemType;
using gameplay_data::PlayerItemInfo;
using testing::SeenEvent;
using Keys = std::vector<std::string>;

// Builds the wrapper before each test body with empty match memory; a test that needs a match
// calls SetMatchMemory itself.
class MatchSideEventsTest : public testing::AnalyticsEventsTest {
 protected:
  MatchSideEventsTest() : service(Build()) {}

  std::unique_ptr<AnalyticsWrapper> service;
};

// Cancelling twice shows the order inside MatchCancelled: the first event still has the match, the
// second has lost MatchId and MatchType but keeps Region "eu", as the region outlives the reset.
TEST_F(MatchSideEventsTest, ASecondCancellationFindsTheMatchForgottenButTheRegionKept) {
  service->SetMatchMemory(2, "m-1", "eu", "me", "rival");
  service->MatchCancelled();
  service->MatchCancelled();
  ExpectEvents({
      {"MatchCancelled", {{"MatchId", "m-1"}, {"MatchType", "BetMatch"}, {"Locale", "FR"}, {"Region", "eu"}}},
      {"MatchCancelled", {{"Locale", "FR"}, {"Region", "eu"}}},
  });
  // A cleared string reads as absent, while a cleared integer, as on the next line, reads as 0.
  EXPECT_FALSE(service->StringMemory().Get("opponentId"));
  EXPECT_EQ(service->IntMemory().Get("tour"), 0);
}

// With no match ever set, Region is "us" from the cache, in contrast to the "eu" that a past match
// leaves behind.
TEST_F(MatchSideEventsTest, WithoutMatchMemoryTheRegionComesFromTheRegionCache) {
  service->MatchCancelled();
  ExpectEvents({{"MatchCancelled", {{"Locale", "FR"}, {"Region", "us"}}}});
}

// Checks where each value comes from: points and tour from the arguments, MatchId and Region from
// the match memory, league, rating and pings from the player's caches.
TEST_F(MatchSideEventsTest, RematchAndEmojiReadTheMatchAndThePlayer) {
  service->SetMatchMemory(2, "m-1", "eu", "me", "rival");
  service->ClickedRematch("Tour2", true, 5, 3);
  service->SendEmoji("endScreen", "thumbs_up", 5, 3);
  ExpectEvents({
      {"ClickedRematch",
       {{"TourId", "Tour2"},
        {"WonMatch", "True"},
        {"PlayerPoints", "5"},
        {"OpponentPoints", "3"},
        {"MatchId", "m-1"},
        {"PlayerLeague", "silver"},
        {"PlayerLeagueId", "league-7"},
        {"Mu", "25.5"},
        {"Sigma", "8.25"},
        {"Locale", "FR"},
        {"Region", "eu"},
        {"Ping", "eu:45.5|us:120"}}},
      {"SendEmoji",
       {{"Location", "endScreen"},
        {"EmojiName", "thumbs_up"},
        {"MatchId", "m-1"},
        {"PlayerScore", "5"},
        {"OpponentScore", "3"},
        {"MatchCount", "0"},
        {"HighestUnlockedTour", "Tour2"},
        {"PlayerLeague", "silver"},
        {"PlayerLeagueId", "league-7"}}},
  });
}

// None of these events needs a match, so no match memory is set.
TEST_F(MatchSideEventsTest, DeckCopySocialSyncAndReplays) {
  gameplay_data::DeckSlots mine;
  // Copies the cached item into a new object, so the deck slot does not share the inventory's own
  // entry.
  mine.Set(ItemType::Character, std::make_shared<PlayerItemInfo>(*inventory.cache.GetPlayerItemInfo("itemB")));
  gameplay_data::DeckSlots theirs;
  theirs.Set(ItemType::Coach, std::make_shared<PlayerItemInfo>(*inventory.cache.GetPlayerItemInfo("itemA")));
  // Each deck fills a different slot, so swapping the two arguments would show up in the result.
  service->SendDeckCopy(mine, theirs, "", "skin-9", 1, "rival", false);
  service->SyncWithFacebook("settings", true, true);
  service->ReplaySaw("https://replays/r1");
  service->ReplayShared("https://share/r1", "");
  ExpectEvents({
      {"CopyDeck",
       {{"PlayerDeck", R"({"character":"itemB:1"})"},
        {"PlayerSkin", "00000000-0000-0000-0000-000000000000"},
        {"OpponentDeck", R"({"coach":"itemA:2"})"},
        {"OpponentSkin", "skin-9"},
        {"Index", "1"},
        {"OpponentId", "rival"},
        {"Successful", "False"}}},
      {"SyncWithFacebook", {{"Location", "settings"}, {"Successful", "True"}, {"NewLink", "True"}}},
      {"ReplaySaw", {{"ReplayId", "https://replays/r1"}}},
      {"ReplayShared", {{"ReplayId", "https://share/r1"}, {"Channel", ""}}},
  });
}

}  // namespace
}  // namespace telemetry
