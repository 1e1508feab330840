/*
 * Checks the trade popup and hub navigation events against exact names, parameters and order. The
 * fixture supplies a bag config, fake item attributes and a fixed time, and builds the service
 * from them. Tests that need another inventory build a second wrapper, since dependencies are set
 * at construction. Expected lists for most hub events are joined from their own parameters and the
 * shared player summary.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/items/item_attribute_factory.h"
#include "assets/items/item_attribute_test_support.h"
#include "metagame/models/bags_config.h"
#include "telemetry/game_analytics/analytics_encodings.h"
#include "telemetry/game_analytics/analytics_events_test_support.h"

namespace telemetry {
namespace {

using metagame::testing::kHour;
using metagame::testing::kQualification;
using testing::Joined;
using testing::SeenEvent;

// Only the victory bag's points are read.
class VictoryBagsConfig final : public metagame::IBagsConfig {
 public:
  metagame::MatchBagConfigPtr GetMatchBagConfigWithType(const std::string&) const override { return nullptr; }
  // The goal is read on each call, so it follows points_to_unlock if a test changes it.
  metagame::VictoryBagConfig GetVictoryBagConfig() const override { return {points_to_unlock}; }
  metagame::FreeBagConfig GetFreeBagConfig() const override { return {}; }
  std::shared_ptr<const metagame::QuestsBagConfig> GetQuestBagConfig() const override { return nullptr; }
  const std::vector<metagame::MatchChestAccelerationCost>& GetMatchChestAccelerationCosts() const override {
    return costs_;
  }
  int32_t GetChestsRerolls(const metagame::PackReward&) const override { return 0; }
  int32_t GetMaxChestRerolls(const std::string&) const override { return 0; }
  int64_t GetTotalSecondsToOpen(const std::string&) const override { return 0; }

  // The goal behind the expected wins left: 10 - 3 = 7 and 10 - 10 = 0.
  int32_t points_to_unlock = 10;

 private:
  // Stays empty. It is a member because the getter returns a reference, which would dangle if it
  // referred to a local vector.
  std::vector<metagame::MatchChestAccelerationCost> costs_;
};

// The player holds 420 trophies, 100 gems, 1000 coins and the "silver" league; the active deck is the character
// itemB alone.
class NavigationEventsTest : public testing::AnalyticsEventsTest {
 protected:
  NavigationEventsTest() {
    // The callback adjusts the dependencies before the wrapper is built. It hands over a plain
    // pointer to a member of this fixture.
    service = Build([this](AnalyticsWrapper::Dependencies& d) { d.bagsConfig = &bags_config; });
    // Every row of a character is worth 5: six rows, a deck power of 30.
    attributes.increments[gameplay_data::ItemType::Character].DefaultIncrement = 5.0f;
    // Half an hour into the qualification window, the moment from which the events tab test
    // expects 1800 seconds remaining.
    clock.now = kQualification.start + kHour / 2;
  }

  // Uses the fixture's attributes, so the deck power is totalled with the increment set in the
  // constructor.
  assets::ItemAttributeFactory Factory(const gameplay_data::IItemConfigCollection& catalogue) {
    return assets::ItemAttributeFactory(catalogue, attributes, {}, localization);
  }

  // Declared before service and therefore destroyed after it, so the wrapper's pointer to this
  // config stays valid for the wrapper's whole life.
  VictoryBagsConfig bags_config;
  assets::testing::FakeAttributesConfig attributes;
  assets::testing::FakeLocalization localization;
  std::unique_ptr<AnalyticsWrapper> service;
};

// In the order AddPlayerSummary appends them, league included. The events tab omits the league, so
// its test lists its keys separately.
const AnalyticsParameters kSummary = {{"PlayerTrophies", "420"},
                                      {"PlayerHardCurrency", "100"},
                                      {"PlayerSoftCurrency", "1000"},
                                      {"PlayerLeague", "silver"}};

// The first case has an empty reason and expects it as a present but empty parameter, not a
// missing one.
TEST_F(NavigationEventsTest, TradeResultsAreTextsAndKeepTheCallersReason) {
  service->MaxedCardTradeOpenConfirmationPopupTrade(true, "");
  service->RefreshMaxedCardTradeClicked(false, 20, "Not enough gems. Missing gems = 15");
  service->MaxedCardTradeConfirmation(false, "Error: code = PIT-409");
  ExpectEvents({
      {"MaxedCardTradeOpenConfirmationPopupTrade", {{"Success", "True"}, {"Reason", ""}}},
      {"RefreshMaxedCardTradeClicked",
       {{"Success", "False"}, {"HardCurrencyCost", "20"}, {"Reason", "Not enough gems. Missing gems = 15"}}},
      {"MaxedCardTradeConfirmation", {{"Success", "False"}, {"Reason", "Error: code = PIT-409"}}},
  });
}

// Expects empty parameter lists, so adding even a common parameter to a marker would fail here.
TEST_F(NavigationEventsTest, ThePopupMarkersSendTheirNamesWithoutParameters) {
  service->MaxedCardTradeAvailablePopupSeen();
  service->MaxedCardTradeAvailablePopupClosed();
  service->MaxedCardTradeAvailablePopupGoToStoreClicked();
  service->MaxedCardTradeOpenConfirmationPopupSeen();
  service->MaxedCardTradeOpenConfirmationPopupClosed();
  service->MaxedCardTradeOpenConfirmationPopupTradeClicked();
  service->MaxedCardTradeInfoPopupSeen();
  service->RefreshMaxedCardTradePopupSeen();
  ExpectEvents({
      {"MaxedCardTradeAvailablePopupSeen", {}},
      {"MaxedCardTradeAvailablePopupClosed", {}},
      {"MaxedCardTradeAvailablePopupGoToStoreClicked", {}},
      {"MaxedCardTradeOpenConfirmationPopupSeen", {}},
      {"MaxedCardTradeOpenConfirmationPopupClosed", {}},
      {"MaxedCardTradeOpenConfirmationPopupTradeClicked", {}},
      {"MaxedCardTradeInfoPopupSeen", {}},
      {"RefreshMaxedCardTradePopupSeen", {}},
  });
}

// Covers the events that end with the summary. EnteredInboxPopup sits among them as the exception
// that carries just its count.
TEST_F(NavigationEventsTest, TheHubTabsAndTheInboxCarryThePlayerSummary) {
  service->ClickedSocial("Menu");
  service->ClickedInbox("mainMenuInboxButton");
  service->EnteredInboxPopup(3);
  service->ClickedNews("news/42");
  service->ClickedClaim("msg-7");
  ExpectEvents({
      {"EnteredSocialTab", Joined({{"Location", "Menu"}}, kSummary)},
      {"EnteredNewsTab", Joined({{"Location", "mainMenuInboxButton"}}, kSummary)},
      {"EnteredInboxPopup", {{"UnreadCount", "3"}}},
      {"OpenedNews", Joined({{"Path", "news/42"}}, kSummary)},
      {"OpenedClaim", Joined({{"Path", "msg-7"}}, kSummary)},
  });
}

TEST_F(NavigationEventsTest, HomeCountsTheWinsLeftToTheVictoryBag) {
  // Makes a victory bag with the given points. The caller has to keep the returned pointer,
  // because the fake cache is given a raw one.
  const auto victory_at = [](int32_t points) {
    auto bag = std::make_shared<metagame::VictoryBag>(
        10,
        core::Json{{"unavailableUntil", "2026-01-01T00:00:00Z"}, {"isNew", false}, {"tours", core::Json::object()}});
    bag->SetPoints(points);
    return bag;
  };
  // These three settings reappear in the expected event as "2", "True" and "1". They stay the same
  // for both clicks, so the wins are all that changes.
  bags.free_chests = 2;
  bags.unlocking = true;
  bags.empty_slots = 1;
  // Held in a named variable so that the bag outlives the click that reads it through the cache.
  const auto three_points = victory_at(3);
  bags.closest_victory_bag = three_points.get();
  service->ClickedHome("Menu");
  const auto full = victory_at(10);
  bags.closest_victory_bag = full.get();
  service->ClickedHome("Menu");
  // Builds the expected event with the wins left as its one variable part.
  const auto home = [](const char* wins) {
    return Joined(Joined({{"Location", "Menu"}}, kSummary), {{"AvailableFreeBags", "2"},
                                                             {"NumberOfWinsToGetVictoryBag", wins},
                                                             {"HasAnyBagBeingOpened", "True"},
                                                             {"BagSlotsAvailable", "1"}});
  };
  // 10 - 3 = 7 wins left for the first bag, and 10 - 10 = 0 for the full one.
  ExpectEvents({{"ClickedHome", home("7")}, {"ClickedHome", home("0")}});
}

TEST_F(NavigationEventsTest, TheDeckTabReportsTheCardsAndTheFactorysDeckPower) {
  // The catalogue holds one level of physics: the character at its first level.
  testing::InventoryFixture first_level{
      testing::InventoryPayload({{"itemA", 3, 0}, {"itemB", 1, 0}}, {{{{"character", "itemB"}}, "", true}})};
  // Replaces the inventory of the default service. The first_level fixture must outlive this
  // wrapper, which is given a pointer to its cache.
  auto deck_service = Build([&](AnalyticsWrapper::Dependencies& d) { d.inventoryCache = &first_level.cache; });
  // The factory takes the default fixture's catalogue, while the deck and the owned cards come
  // from first_level.
  const assets::ItemAttributeFactory factory = Factory(*inventory.catalogue);
  deck_service->ClickedDeck("Menu", factory);
  const SeenEvent deck = TakeOne();
  EXPECT_EQ(deck.name, "ClickedDeck");
  // Location and the full summary come first, then the cards, with the power last.
  EXPECT_EQ(deck.Keys(), (std::vector<std::string>{"Location", "PlayerTrophies", "PlayerHardCurrency",
                                                   "PlayerSoftCurrency", "PlayerLeague", "PlayerCards", "DeckPower"}));
  // Collected in the cache's own iteration order. The expected text comes from the same encoder
  // the wrapper uses, so this checks which cards, catalogue and culture are passed, not the text
  // format.
  std::vector<gameplay_data::PlayerItemInfo> owned;
  for (const auto& [id, item] : first_level.cache.Inventory()) owned.push_back(*item);
  EXPECT_EQ(deck["PlayerCards"],
            AnalyticsEncodings::StringfyInventoryCards(owned, *inventory.catalogue, engine::CultureInfo::Invariant()));
  EXPECT_EQ(deck["DeckPower"], "30");
}

// The active deck has a coach but no character. The click must still be sent with its cards, just
// without a power.
TEST_F(NavigationEventsTest, ADeckTheFactoryCannotTotalSendsNoPower) {
  testing::InventoryFixture no_character{
      testing::InventoryPayload({{"itemA", 3, 2}}, {{{{"coach", "itemA"}}, "", true}})};
  auto without = Build([&](AnalyticsWrapper::Dependencies& d) { d.inventoryCache = &no_character.cache; });
  const assets::ItemAttributeFactory factory = Factory(*inventory.catalogue);
  without->ClickedDeck("Menu", factory);
  const SeenEvent deck = TakeOne();
  EXPECT_EQ(deck.name, "ClickedDeck");
  EXPECT_FALSE(deck.Has("DeckPower"));
  EXPECT_TRUE(deck.Has("PlayerCards"));
}

// Walks through three states: no tournament, one open for registration, and the same one after
// registration has closed.
TEST_F(NavigationEventsTest, TheEventsTabCountsDownOnlyWhileATournamentIsOpen) {
  const std::vector<std::string> without_countdown = {
      "Location",           "PlayerTrophies",         "PlayerHardCurrency",
      "PlayerSoftCurrency", "HasAvailableTournament", "HasSignedTournament"};
  service->ClickedEvents("Menu");
  SeenEvent events = TakeOne();
  EXPECT_EQ(events.name, "EnteredEventsTab");
  EXPECT_EQ(events.Keys(), without_countdown) << "no league, no tournament: no countdown";
  EXPECT_EQ(events["HasAvailableTournament"], "False");

  // Being offered and being signed are separate facts: this sets the next tournament, and
  // SignTournament sets the signed one.
  tournaments.next_tournament =
      std::make_shared<metagame::Tournament>(metagame::testing::TournamentJson(), clock, events_config);
  SignTournament(1);
  service->ClickedEvents("Menu");
  events = TakeOne();
  EXPECT_EQ(events["HasAvailableTournament"], "True");
  EXPECT_EQ(events["HasSignedTournament"], "True");
  // Half of a one-hour window is left: 30 minutes, or 1800 seconds.
  EXPECT_EQ(events["SecondsRemaining"], "1800");

  // Moves past the end without removing the tournament, so time alone must make the countdown
  // disappear.
  clock.now = kQualification.end + kHour / 2;
  service->ClickedEvents("Menu");
  EXPECT_EQ(TakeOne().Keys(), without_countdown) << "registration closed";
}

}  // namespace
}  // namespace telemetry
