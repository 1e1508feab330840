/*
 * Builds the piggy bank events from a shared head of player balances plus readings of the bank.
 * Click and buy each come in two forms: one reads the bank's fill and cost at the call, the other
 * takes values captured earlier, and both end in the same parameter builder. Opening mixes
 * captured balances with current ones to show the change, so it has to be called after the prize
 * has been credited. A missing bank cache yields zeros, and the event is still sent.
 */
#include "telemetry/game_analytics/analytics_encodings.h"
#include "telemetry/game_analytics/analytics_wrapper.h"

// Piggy bank and gem conversion events. Values the caller captured when a purchase started are reported as
// given; the rest is read from the caches now. The piggy bank's coin price is always 0.

namespace telemetry {
namespace {

// Shared by the show, click, buy and open events so that they report the same coin price.
constexpr int32_t kPiggyBankPriceSoft = 0;

}  // namespace

// Falls back to 0 when there is no bank cache, so a reported 0 can mean either an empty bank or no
// cache. The cost and level readers below follow the same rule.
int32_t AnalyticsWrapper::PiggyBankPercentageFull() const {
  return dependencies_.piggyBankCache ? dependencies_.piggyBankCache->GetPercentageFull() : 0;
}

int32_t AnalyticsWrapper::PiggyBankCostToOpen() const {
  return dependencies_.piggyBankCache ? dependencies_.piggyBankCache->GetCostToOpen() : 0;
}

int32_t AnalyticsWrapper::PiggyBankLevel() const {
  return dependencies_.piggyBankCache ? dependencies_.piggyBankCache->Level() : 0;
}

// Reads tour, trophies and balances at the moment of the call and places them first in the list.
// Callers append their own entries, and since the tests compare whole lists in order, moving an
// entry changes the expected result.
AnalyticsObjectParameters AnalyticsWrapper::PiggyBankHeadParameters() const {
  return {
      {"HighestUnlockedTour", HighestUnlockedTourNumber()},
      {"Trophies", Trophies()},
      {"PlayerHardCurrency", Gems()},
      {"PlayerSoftCurrency", Coins()},
  };
}

void AnalyticsWrapper::PiggyBankShow(const std::string& type, const std::string& location) {
  // Kept in 64 bits and sent as the cache gives it; without a cache it is 0.
  const int64_t remaining = dependencies_.piggyBankCache ? dependencies_.piggyBankCache->GetRemainingTimeToExpire() : 0;
  AnalyticsObjectParameters parameters = PiggyBankHeadParameters();
  parameters.emplace_back("PercentageComplete", PiggyBankPercentageFull());
  parameters.emplace_back("Level", PiggyBankLevel());
  parameters.emplace_back("Location", location);
  parameters.emplace_back("RemainingTime", remaining);
  parameters.emplace_back("PriceHard", PiggyBankCostToOpen());
  parameters.emplace_back("PriceSoft", kPiggyBankPriceSoft);
  parameters.emplace_back("Type", type);
  SendEvent("PiggyBankShow", parameters);
}

// Gives click and buy their common part, so the two events agree on fill, place and price. Fill
// and cost come in as arguments because the bank may already have been emptied by the time the
// event is sent; the balances in the head are still the current ones.
AnalyticsObjectParameters AnalyticsWrapper::PiggyBankPurchaseParameters(const std::string& type,
                                                                        const std::string& location,
                                                                        int32_t percentage_full,
                                                                        int32_t cost_to_open) const {
  AnalyticsObjectParameters parameters = PiggyBankHeadParameters();
  parameters.emplace_back("PercentageComplete", percentage_full);
  parameters.emplace_back("Location", location);
  parameters.emplace_back("PriceHard", cost_to_open);
  parameters.emplace_back("PriceSoft", kPiggyBankPriceSoft);
  parameters.emplace_back("Type", type);
  return parameters;
}

// Both click forms end here. The outcome and reason are appended last, which makes a click equal
// to a buy event plus two entries.
void AnalyticsWrapper::SendPiggyBankClick(const std::string& type, const std::string& location, int32_t percentage_full,
                                          int32_t cost_to_open, bool successful, const std::string& reason) {
  AnalyticsObjectParameters parameters = PiggyBankPurchaseParameters(type, location, percentage_full, cost_to_open);
  parameters.emplace_back("Successful", successful);
  parameters.emplace_back("Reason", reason);
  SendEvent("PiggyBankClick", parameters);
}

// Reads the bank at the call, which suits clicks that did not change it, such as a refused
// purchase.
void AnalyticsWrapper::PiggyBankClick(const std::string& type, const std::string& location, bool successful,
                                      const std::string& reason) {
  SendPiggyBankClick(type, location, PiggyBankPercentageFull(), PiggyBankCostToOpen(), successful, reason);
}

void AnalyticsWrapper::PiggyBankClickSuccess(const std::string& type, const std::string& location) {
  PiggyBankClick(type, location, true, "");
}

// For use once a purchase has gone through: the caller passes the fill and cost from before it. If
// the bank has been emptied from 80 to 0, the shorter form would report 0 here.
void AnalyticsWrapper::PiggyBankClickSuccess(const std::string& type, const std::string& location,
                                             int32_t percentage_full, int32_t cost_to_open) {
  SendPiggyBankClick(type, location, percentage_full, cost_to_open, true, "");
}

void AnalyticsWrapper::PiggyBankBuy(const std::string& type, const std::string& location, int32_t percentage_full,
                                    int32_t cost_to_open) {
  SendEvent("PiggyBankBuy", PiggyBankPurchaseParameters(type, location, percentage_full, cost_to_open));
}

// Overload for callers without captured values; it reads the bank now and forwards to the form
// above.
void AnalyticsWrapper::PiggyBankBuy(const std::string& type, const std::string& location) {
  PiggyBankBuy(type, location, PiggyBankPercentageFull(), PiggyBankCostToOpen());
}

// Reports the state on both sides of the opening. The balances before, cost, fill and remaining
// time are arguments, while the new balances, the level and the inventory are read now. With 100
// gems before and a cost of 90, calling this after the charge gives 100 and 10; calling it earlier
// would make both numbers equal.
void AnalyticsWrapper::OpenPiggyBank(const std::string& location, const std::vector<metagame::BagItemPrize>& rewards,
                                     int64_t player_soft_before, int32_t player_hard_before, int32_t cost_to_open,
                                     int32_t percentage_full, int64_t remaining_time_to_expire) {
  const engine::CultureInfo& culture = Culture();
  // One snapshot serves both card texts. The earlier state is worked out by taking the rewards
  // back off it: 5 of itemA with 2 awarded gives 3 before. The rewards must therefore already be
  // in the inventory.
  const std::vector<gameplay_data::PlayerItemInfo> inventory = InventoryItems();
  SendEvent("OpenPiggyBank",
            {
                {"HighestUnlockedTour", HighestUnlockedTourNumber()},
                {"Trophies", Trophies()},
                {"PlayerHardCurrency", player_hard_before},
                {"PlayerSoftCurrency", player_soft_before},
                {"PlayerCards", AnalyticsEncodings::StringfyInventoryCards(InventoryBeforeItemId(inventory, rewards),
                                                                           Catalogue(), culture)},
                {"PlayerCardsAfter", AnalyticsEncodings::StringfyInventoryCards(inventory, Catalogue(), culture)},
                {"PriceHard", cost_to_open},
                {"PriceSoft", kPiggyBankPriceSoft},
                {"Location", location},
                {"Level", PiggyBankLevel()},
                {"PercentageComplete", percentage_full},
                {"SecondsRemaining", remaining_time_to_expire},
                {"PlayerHardCurrencyNew", Gems()},
                {"PlayerSoftCurrencyNew", Coins()},
                {"AcquiredCards", AnalyticsEncodings::StringfyCards(rewards, culture)},
            });
}

// Belongs after the fill has been added: the cache supplies the percentage from before that
// addition, and the current reading gives the new one, for example 60 and 80.
void AnalyticsWrapper::IncrementPiggyBank() {
  const int32_t before = dependencies_.piggyBankCache ? dependencies_.piggyBankCache->GetPercentageFullBeforeAdd() : 0;
  AnalyticsObjectParameters parameters = PiggyBankHeadParameters();
  parameters.emplace_back("OldPercentageComplete", before);
  parameters.emplace_back("NewPercentageComplete", PiggyBankPercentageFull());
  parameters.emplace_back("Level", PiggyBankLevel());
  parameters.emplace_back("PlayerCards",
                          AnalyticsEncodings::StringfyInventoryCards(InventoryItems(), Catalogue(), Culture()));
  SendEvent("IncrementPiggyBank", parameters);
}

// The three amounts are sent as the caller gives them, with no check between them, while the
// balances are those at the time of the call. Without a league cache the league is an empty value;
// it is wrapped explicitly because both branches of the conditional need a common type.
void AnalyticsWrapper::ConvertedGemsToCoins(int32_t converted_soft_currency, int32_t missing_soft_currency,
                                            int32_t hard_currency_cost, const std::string& location) {
  SendEvent("ConvertedGemsToCoins",
            {
                {"Location", location},
                {"PlayerTrophies", Trophies()},
                {"PlayerHardCurrency", Gems()},
                {"PlayerSoftCurrency", Coins()},
                {"PlayerLeague",
                 dependencies_.leagueCache ? AnalyticsValue(dependencies_.leagueCache->Type()) : AnalyticsValue()},
                {"Coins", converted_soft_currency},
                {"MissingCoins", missing_soft_currency},
                {"GemsCost", hard_currency_cost},
            });
}

}  // namespace telemetry
