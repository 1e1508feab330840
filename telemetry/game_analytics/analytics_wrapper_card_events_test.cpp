/*
 * Drives the card and string-offer events of the analytics wrapper and compares the texts they
 * send. The fixture builds the wrapper, adds strings to the inventory, and each test then changes
 * the cache, calls the wrapper and reads the captured events back. The cache must be changed
 * before the call, because the inventory passed in is the state after the change and the earlier
 * state is worked out from it. Comparing a whole parameter list checks key order and absent keys
 * as well as values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "telemetry/game_analytics/analytics_events_test_support.h"

namespace telemetry {
namespace {

using gameplay_data::PlayerItemInfo;
using testing::SeenEvent;
using Keys = std::vector<std::string>;

// The inventory holds itemA (3 copies, level 2), itemB (1, level 1) and the string itemS; the player holds
// 1000 coins, 100 gems and Tour2.
class CardEventsTest : public testing::AnalyticsEventsTest {
 protected:
  // The base fixture has its inventory ready before Build() runs, and the strings are earned after
  // the wrapper exists. Tests thus start from 2 copies of itemS at level 0.
  CardEventsTest() : service(Build()) { inventory.cache.EarnItem("itemS", 2); }

  // An entry reads id:copies:level under the item's kind, so itemA:3:2 is three copies at level 2.
  // This is the starting inventory, and it doubles as the state after one string was consumed or
  // before three were granted.
  static constexpr const char* kWithTwoStrings =
      R"({"character":"itemB:1:1","coach":"itemA:3:2","string":"itemS:2:0"})";
  // The same inventory after EarnItem("itemS", 3): 2 + 3 = 5 copies, with the level still 0.
  static constexpr const char* kWithFiveStrings =
      R"({"character":"itemB:1:1","coach":"itemA:3:2","string":"itemS:5:0"})";

  std::unique_ptr<AnalyticsWrapper> service;
};

// The cache holds 2 copies when the call is made, so PlayerCards must come from adding the used
// copy back, 2 + 1 = 3, while PlayerCardsAfter is the cache as it stands.
TEST_F(CardEventsTest, AConsumedItemShowsTheCopyItUsedUpAsANegativeChange) {
  // The reward handler reports after the cache went from 3 copies to 2.
  service->ConsumedItem(*inventory.cache.GetPlayerItemInfo("itemS"), "EndMatch");
  const SeenEvent seen = TakeOne();
  // Consumption shares its event name with grants; Kind and the sign in Delta tell them apart.
  EXPECT_EQ(seen.name, "CardVar");
  EXPECT_EQ(
      seen.parameters,
      (AnalyticsParameters{{"HighestUnlockedTour", "Tour2"},
                           {"PlayerTrophies", "420"},
                           {"Kind", "Consumption"},
                           {"Location", "EndMatch"},
                           {"PlayerCards", R"({"character":"itemB:1:1","coach":"itemA:3:2","string":"itemS:3:0"})"},
                           {"PlayerCardsAfter", kWithTwoStrings},
                           {"Delta", "itemS:-1"}}));
}

// The grant is already in the cache when both events go out, so each has to take it off again to
// find the earlier state: 5 - 3 = 2 copies.
TEST_F(CardEventsTest, ARewardedVideoReportsTheBannerClickThenTheGrantAsAds) {
  inventory.cache.EarnItem("itemS", 3);
  // As the home screen does once the video has granted the strings.
  service->SendFreeStringsBannerClick("Ads", Owned(), "itemS", 3);
  // The same list and amount as for the click, so both events must agree on the cards before and
  // after.
  service->SendCardVar(Owned(), "itemS", 3, "Ads");
  const std::vector<SeenEvent> seen = Take();
  // Stops the test here if an event is absent or out of order, since the checks below index
  // seen[0] and seen[1].
  ASSERT_EQ(Names(seen), (Keys{"FreeStringsBannerClick", "CardVar"}));
  // For the click "Ads" is the Location, and the granted strings appear twice, as Delta and as
  // Content.
  EXPECT_EQ(seen[0].parameters, (AnalyticsParameters{{"PlayerHardCurrency", "100"},
                                                     {"PlayerSoftCurrency", "1000"},
                                                     {"HighestUnlockedTour", "Tour2"},
                                                     {"Location", "Ads"},
                                                     {"PlayerCards", kWithTwoStrings},
                                                     {"Delta", "itemS:3"},
                                                     {"PlayerCardsAfter", kWithFiveStrings},
                                                     {"Content", "itemS:3"}}));
  // Here "Ads" is the Kind. No Location was given, and the full comparison proves that the key is
  // left out, unlike in the consumption event above.
  EXPECT_EQ(seen[1].parameters, (AnalyticsParameters{{"HighestUnlockedTour", "Tour2"},
                                                     {"PlayerTrophies", "420"},
                                                     {"Kind", "Ads"},
                                                     {"PlayerCards", kWithTwoStrings},
                                                     {"PlayerCardsAfter", kWithFiveStrings},
                                                     {"Delta", "itemS:3"}}));
}

// itemX is not in the list, so there is no count to take the 2 copies from. Both card texts stay
// equal, yet Delta still reports the change that was asked for.
TEST_F(CardEventsTest, AChangeOfAnItemNotOwnedLeavesTheInventoryAsItIs) {
  service->SendCardVar(Owned(), "itemX", 2, "Ads");
  const SeenEvent seen = TakeOne();
  EXPECT_EQ(seen["PlayerCards"], seen["PlayerCardsAfter"]);
  EXPECT_EQ(seen["Delta"], "itemX:2");
}

// Show and close must send the same parameters under different names, so one body checks both and
// the trace tells which of them failed.
TEST_F(CardEventsTest, ThePopupsShowAndCloseWriteMissingIdsAsEmptyTexts) {
  for (const char* name : {"NoStringsPopUpShow", "NoStringsPopUpClose"}) {
    SCOPED_TRACE(name);
    const bool show = std::string(name) == "NoStringsPopUpShow";
    // The wrapper has a separate method for each popup; this picks one so that the expectations
    // below need not be written twice.
    const auto send = [&](const std::optional<std::string>& ran_out, const std::optional<std::string>& recommended) {
      if (show) {
        service->SendNoStringsPopUpShow("Matchmaking", Owned(), ran_out, recommended);
      } else {
        service->SendNoStringsPopUpClose("Matchmaking", Owned(), ran_out, recommended);
      }
    };
    // itemR is not in the inventory: the recommended id is written as passed, without being looked
    // up.
    send("itemS", "itemR");
    SeenEvent seen = TakeOne();
    EXPECT_EQ(seen.name, name);
    EXPECT_EQ(seen.parameters, (AnalyticsParameters{{"PlayerHardCurrency", "100"},
                                                    {"PlayerSoftCurrency", "1000"},
                                                    {"HighestUnlockedTour", "Tour2"},
                                                    {"Location", "Matchmaking"},
                                                    {"PlayerCards", kWithTwoStrings},
                                                    {"RanOutString", "itemS"},
                                                    {"RecommendedString", "itemR"}}));
    // A null id and an empty one must end up as the same empty text.
    send(std::nullopt, "");
    seen = TakeOne();
    EXPECT_EQ(seen["RanOutString"], "");
    EXPECT_EQ(seen["RecommendedString"], "");
  }
}

// The click differs from show and close: its null ran-out id removes RanOutString from the event
// instead of writing an empty text. The strings are earned first, so the cards before are again 5
// - 3 = 2.
TEST_F(CardEventsTest, ThePopupClickPassesItsIdsOnSoANullDropsOut) {
  inventory.cache.EarnItem("itemS", 3);
  // The 25 is the price in hard currency, and "itemS", 3 is the purchase that Delta reports.
  service->SendNoStringsPopUpClick("Tour Selection", Owned(), 25, "itemS", 3, std::nullopt, "itemR");
  EXPECT_EQ(TakeOne().parameters, (AnalyticsParameters{{"PlayerHardCurrency", "100"},
                                                       {"PlayerSoftCurrency", "1000"},
                                                       {"HighestUnlockedTour", "Tour2"},
                                                       {"Location", "Tour Selection"},
                                                       {"PriceHard", "25"},
                                                       {"PlayerCards", kWithTwoStrings},
                                                       {"Delta", "itemS:3"},
                                                       {"PlayerCardsAfter", kWithFiveStrings},
                                                       {"RecommendedString", "itemR"}}));
}

TEST_F(CardEventsTest, TheBannerShowListsTheOfferAndAnEmptyLocationIsLeftOut) {
  // An offer is not yet a change: itemS:10 shows up in Content, while PlayerCards keeps 2 copies
  // and neither Delta nor PlayerCardsAfter is sent.
  service->SendFreeStringsBannerShow("Main Screen", Owned(), "itemS", 10);
  EXPECT_EQ(TakeOne().parameters, (AnalyticsParameters{{"PlayerHardCurrency", "100"},
                                                       {"PlayerSoftCurrency", "1000"},
                                                       {"HighestUnlockedTour", "Tour2"},
                                                       {"Location", "Main Screen"},
                                                       {"PlayerCards", kWithTwoStrings},
                                                       {"Content", "itemS:10"}}));
  // With an empty location the key itself must be absent, which a check for an empty value would
  // not prove.
  service->SendFreeStringsBannerShow("", Owned(), "itemS", 10);
  EXPECT_FALSE(TakeOne().Has("Location"));
}

TEST_F(CardEventsTest, TheLowStockMarkersCarryNoLocation) {
  // Leaves out itemB and itemS although the cache has them. PlayerCards below then shows itemA
  // alone, which proves that the text is made from the list passed in and not from the cache.
  const std::vector<PlayerItemInfo> no_strings = {{"itemA", 3, 2, false, false}};
  service->SendNylonStringsThreshold(no_strings);
  service->SendTotalStringsThreshold(no_strings);
  service->SendPlayerHasNoStrings(no_strings);
  const std::vector<SeenEvent> seen = Take();
  ASSERT_EQ(Names(seen), (Keys{"NylonStringsThreshold", "TotalStringsThreshold", "PlayerHasNoStrings"}));
  for (const SeenEvent& marker : seen) {
    // The three markers differ in name alone, so one expected list serves them all.
    EXPECT_EQ(marker.parameters, (AnalyticsParameters{{"PlayerHardCurrency", "100"},
                                                      {"PlayerSoftCurrency", "1000"},
                                                      {"HighestUnlockedTour", "Tour2"},
                                                      {"PlayerCards", R"({"coach":"itemA:3:2"})"}}))
        << marker.name;
  }
}

}  // namespace
}  // namespace telemetry
