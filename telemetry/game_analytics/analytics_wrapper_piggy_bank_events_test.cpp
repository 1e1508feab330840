/*
 * Replays the steps around a piggy bank purchase against fake player, inventory and bank state,
 * then checks the names, order and parameters of the events. One helper captures readings, changes
 * the state and sends the events in that order, which separates captured values from current ones.
 * The other tests call the wrapper with the state unchanged, where the shared head of balances
 * applies. Parameter lists are compared whole, so the order of entries counts too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "telemetry/game_analytics/analytics_events_test_support.h"

namespace telemetry {
namespace {

using metagame::BagItemPrize;
using testing::Joined;
using testing::SeenEvent;
using Keys = std::vector<std::string>;

// The piggy bank is at level 2, 80 % full (60 % before the last bag), opens for 90 gems and expires in two
// hours; the player holds 1000 coins, 100 gems, 420 trophies and Tour2.
class PiggyBankEventsTest : public testing::AnalyticsEventsTest {
 protected:
  PiggyBankEventsTest() : service(Build()) {}

  // What the buy use case does once the server has opened the bank: the balances and readings were captured
  // when the purchase started, the gems were then taken and the prize credited.
  void OpenFromThePopup(const std::vector<BagItemPrize>& cards, int32_t prize_coins) {
    // The five readings must be taken before the state changes below; taken afterwards, the fill
    // would be 0 and the balances already those after the purchase.
    const int64_t coins_before = player.coins;
    const int32_t gems_before = player.gems;
    const int32_t percentage = piggy_bank.percentage_full;
    const int32_t cost = piggy_bank.cost_to_open;
    const int64_t remaining = piggy_bank.remaining_time;
    player.gems -= cost;
    player.coins += prize_coins;
    // The key is dereferenced, so each card passed in must have one. Crediting happens before the
    // events because the open event derives the earlier inventory from the current one.
    for (const BagItemPrize& card : cards) inventory.cache.EarnItem(*card.Key(), card.Quantity());
    // Emptying the bank makes a mix-up visible: an event that read the fill now would report 0
    // instead of the captured 80.
    piggy_bank.percentage_full = 0;

    service->PiggyBankClickSuccess("popup", "Home", percentage, cost);
    service->PiggyBankBuy("popup", "Home", percentage, cost);
    service->OpenPiggyBank("Home", cards, coins_before, gems_before, cost, percentage, remaining);
    // The change is the balance now minus the balance before, so spending 90 gems gives -90.
    service->GemsVariation(player.gems - gems_before, "PiggyBank");
    // The coin change is reported only when the prize contains coins, which leaves out an event
    // with a change of 0.
    if (prize_coins > 0) service->CoinsVariation(player.coins - coins_before, "PiggyBank");
  }

  std::unique_ptr<AnalyticsWrapper> service;
};

// The head for tests that leave the balances alone; a purchase needs its own head with the changed
// numbers.
const AnalyticsParameters kHead = {
    {"HighestUnlockedTour", "2"}, {"Trophies", "420"}, {"PlayerHardCurrency", "100"}, {"PlayerSoftCurrency", "1000"}};

// Follows one purchase from start to finish: 90 of 100 gems are spent, and 500 coins and two kinds
// of card are gained.
TEST_F(PiggyBankEventsTest, OpeningFromThePopupReportsTheBalancesBeforeAndAfter) {
  OpenFromThePopup({{"itemA", 2}, {"itemC", 1}}, 500);
  const std::vector<SeenEvent> seen = Take();
  ASSERT_EQ(Names(seen),
            (Keys{"PiggyBankClick", "PiggyBankBuy", "OpenPiggyBank", "HardCurrencyVar", "SoftCurrencyVar"}));
  // Click and buy carry the balances after the purchase, 100 - 90 = 10 gems and 1000 + 500 = 1500
  // coins, although their fill and price were captured before it.
  const AnalyticsParameters after = {
      {"HighestUnlockedTour", "2"}, {"Trophies", "420"}, {"PlayerHardCurrency", "10"}, {"PlayerSoftCurrency", "1500"}};
  const AnalyticsParameters click = Joined(after, {{"PercentageComplete", "80"},
                                                   {"Location", "Home"},
                                                   {"PriceHard", "90"},
                                                   {"PriceSoft", "0"},
                                                   {"Type", "popup"},
                                                   {"Successful", "True"},
                                                   {"Reason", ""}});
  EXPECT_EQ(seen[0].parameters, click);
  // A buy equals the click without its last two entries, the outcome and the reason, so these must
  // stay at the end of the click.
  EXPECT_EQ(seen[1].parameters, AnalyticsParameters(click.begin(), click.end() - 2));
  // Here the plain balance keys hold the old amounts and the "New" keys the current ones. In the
  // card texts itemA goes from 3 to 5 and itemC from 0 to 1, so a card won for the first time is
  // listed with 0 beforehand.
  EXPECT_EQ(seen[2].parameters,
            (AnalyticsParameters{{"HighestUnlockedTour", "2"},
                                 {"Trophies", "420"},
                                 {"PlayerHardCurrency", "100"},
                                 {"PlayerSoftCurrency", "1000"},
                                 {"PlayerCards", R"({"character":"itemB:1:1","coach":"itemA:3:2|itemC:0:0"})"},
                                 {"PlayerCardsAfter", R"({"character":"itemB:1:1","coach":"itemA:5:2|itemC:1:0"})"},
                                 {"PriceHard", "90"},
                                 {"PriceSoft", "0"},
                                 {"Location", "Home"},
                                 {"Level", "2"},
                                 {"PercentageComplete", "80"},
                                 {"SecondsRemaining", "7200"},
                                 {"PlayerHardCurrencyNew", "10"},
                                 {"PlayerSoftCurrencyNew", "1500"},
                                 {"AcquiredCards", "itemA:2|itemC:1"}}));
  EXPECT_EQ(seen[3]["Delta"], "-90");
  EXPECT_EQ(seen[4]["Delta"], "500");
}

// With no cards and no coins the four remaining events are still sent, the open event included.
TEST_F(PiggyBankEventsTest, APrizeWithoutCoinsSendsNoCoinChange) {
  OpenFromThePopup({}, 0);
  EXPECT_EQ(Names(Take()), (Keys{"PiggyBankClick", "PiggyBankBuy", "OpenPiggyBank", "HardCurrencyVar"}));
}

// Uses the short overloads, which take fill and price from the bank itself. Nothing is purchased
// in the fake state, so the head keeps its starting balances.
TEST_F(PiggyBankEventsTest, ClicksReadTheBankNowUnlessTheCallerCapturedIt) {
  service->PiggyBankClickSuccess("shopPanel", "Shop");
  service->PiggyBankClick("popup", "Home", false, "NotEnoughGems");
  service->PiggyBankBuy("popup", "Home");
  const std::vector<SeenEvent> seen = Take();
  ASSERT_EQ(Names(seen), (Keys{"PiggyBankClick", "PiggyBankClick", "PiggyBankBuy"}));
  // A tap on the shop panel counts as a successful click although nothing was bought.
  EXPECT_EQ(seen[0].parameters, Joined(kHead, {{"PercentageComplete", "80"},
                                               {"Location", "Shop"},
                                               {"PriceHard", "90"},
                                               {"PriceSoft", "0"},
                                               {"Type", "shopPanel"},
                                               {"Successful", "True"},
                                               {"Reason", ""}}));
  // A refused click goes out under the same event name as a successful one; the outcome and reason
  // tell them apart.
  EXPECT_EQ(seen[1]["Successful"], "False");
  EXPECT_EQ(seen[1]["Reason"], "NotEnoughGems");
  EXPECT_EQ(seen[2].parameters, Joined(kHead, {{"PercentageComplete", "80"},
                                               {"Location", "Home"},
                                               {"PriceHard", "90"},
                                               {"PriceSoft", "0"},
                                               {"Type", "popup"}}));
}

// Neither call changes the bank, so both events report a fill of 80.
TEST_F(PiggyBankEventsTest, ShowAndIncrementReadTheBank) {
  service->PiggyBankShow("popup", "Home");
  service->IncrementPiggyBank();
  const std::vector<SeenEvent> seen = Take();
  ASSERT_EQ(Names(seen), (Keys{"PiggyBankShow", "IncrementPiggyBank"}));
  EXPECT_EQ(seen[0].parameters, Joined(kHead, {{"PercentageComplete", "80"},
                                               {"Level", "2"},
                                               {"Location", "Home"},
                                               {"RemainingTime", "7200"},
                                               {"PriceHard", "90"},
                                               {"PriceSoft", "0"},
                                               {"Type", "popup"}}));
  // The old fill of 60 is the bank's separate reading from before the last addition. itemC is
  // absent from the cards because the player holds none and no reward is being taken back off.
  EXPECT_EQ(seen[1].parameters, Joined(kHead, {{"OldPercentageComplete", "60"},
                                               {"NewPercentageComplete", "80"},
                                               {"Level", "2"},
                                               {"PlayerCards", R"({"character":"itemB:1:1","coach":"itemA:3:2"})"}}));
}

TEST_F(PiggyBankEventsTest, AGemConversionNamesTheCoinsMissingAndTheLeague) {
  // Five billion is beyond the 32-bit range, so the test fails if the coin balance is narrowed on
  // its way into the event.
  player.coins = 5'000'000'000;
  // The converted amount, the missing amount and the cost are all different, so swapped arguments
  // would show up.
  service->ConvertedGemsToCoins(200, 150, 12, "TourSelection");
  EXPECT_EQ(TakeOne().parameters, (AnalyticsParameters{{"Location", "TourSelection"},
                                                       {"PlayerTrophies", "420"},
                                                       {"PlayerHardCurrency", "100"},
                                                       {"PlayerSoftCurrency", "5000000000"},
                                                       {"PlayerLeague", "silver"},
                                                       {"Coins", "200"},
                                                       {"MissingCoins", "150"},
                                                       {"GemsCost", "12"}}));
}

}  // namespace
}  // namespace telemetry
