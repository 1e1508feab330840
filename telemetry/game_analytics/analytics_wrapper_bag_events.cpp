/*
 * Turns the steps in a bag's life into named parameter lists for SendEvent. An opening, whether of
 * a match, free or victory bag, goes out as a chain: the coin change, the gem change if there is
 * one, the opening itself, then a CardVar with the cards before and after. That CardVar works the
 * earlier inventory out from the current one, so an opening has to be reported once its prize is
 * already in the inventory. Free and victory openings raise their own counter while being
 * reported, whereas OpenBag only reads a total that IncrementOpenedMatchBagCount raises.
 */
#include "telemetry/game_analytics/analytics_encodings.h"
#include "telemetry/game_analytics/analytics_wrapper.h"

// Bag events: bags won, unlocking and speed-ups, openings and the card change they bring. The device counters
// of opened bags are the only state written here.

namespace telemetry {

// Shares GetBagTourParameters with StartOpeningBag, so a key added to that helper shows up in both
// events.
void AnalyticsWrapper::NewBag(const std::string& bag_type, const std::string& tour) {
  SendEvent("NewBag", GetBagTourParameters(bag_type, tour));
}

void AnalyticsWrapper::BagSlotsAreFull() { SendEvent("BagSlotsFull", {}); }

// The match id is read from the match memory rather than passed in, so SetMatchMemory must have
// run for the match being reported.
void AnalyticsWrapper::IncrementVictoryBag(int32_t tour, int32_t remaining_victories) {
  SendEvent("IncrementVictoryBag", {
                                       {"MatchId", MemoryString(kMatchIdKey)},
                                       {"MatchCount", TotalMatches()},
                                       {"Tour", tour},
                                       {"RemainingNecessaryVictories", remaining_victories},
                                       {"HighestUnlockedTour", HighestUnlockedTourNumber()},
                                   });
}

void AnalyticsWrapper::StartOpeningBag(const std::string& bag_type, const std::string& tour) {
  SendEvent("StartOpeningBag", GetBagTourParameters(bag_type, tour));
}

void AnalyticsWrapper::ShowSpeedUpButton(const std::string& placement) {
  SendEvent("ShowSpeedUpButton", {{"Placement", placement}, {"PlayerId", CurrentPlayerId()}});
}

void AnalyticsWrapper::BagSpeedUp(const std::string& bag_type, const std::string& tour, int64_t seconds_remaining,
                                  int32_t speed_up_in_minutes, int32_t chest_videos_remaining,
                                  int32_t daily_videos_remaining) {
  // The wait is in seconds and the speed-up in minutes, and both are sent as given: 1800 and 30
  // describe a half-hour wait that is skipped entirely.
  SendEvent("BagSpeedUp", {
                              {"BagType", bag_type},
                              {"Tour", tour},
                              {"SecondsRemainingBeforeSpeedUp", seconds_remaining},
                              {"SpeedUpMinutes", speed_up_in_minutes},
                              // Spelt as the collected events have always been.
                              {"ChestVideosRemaning", chest_videos_remaining},
                              {"DailyVideosRemaining", daily_videos_remaining},
                              {"PlayerId", CurrentPlayerId()},
                              {"PlayerLeague", CurrentLeagueType()},
                              {"PlayerLeagueId", CurrentLeagueId()},
                          });
}

// The wait goes under SecondsRemaining here but under SecondsRemainingBeforeSpeedUp in BagSpeedUp,
// so a query over both events has to read two keys.
void AnalyticsWrapper::BagSpeedUpNoVideo(const std::string& bag_type, const std::string& tour,
                                         int64_t seconds_remaining) {
  SendEvent("BagSpeedUpNoVideo", {
                                     {"BagType", bag_type},
                                     {"Tour", tour},
                                     {"SecondsRemaining", seconds_remaining},
                                     {"PlayerId", CurrentPlayerId()},
                                     {"PlayerLeague", CurrentLeagueType()},
                                     {"PlayerLeagueId", CurrentLeagueId()},
                                 });
}

// Sends no event. It is kept apart from OpenBag so that reporting an opening twice leaves the
// total as it was.
void AnalyticsWrapper::IncrementOpenedMatchBagCount() { bags_opened_.OpenedMatchBag(CurrentPlayerId()); }

void AnalyticsWrapper::OpenBag(const std::string& bag_type, const std::string& tour, int32_t acquired_hard,
                               int32_t acquired_soft, const std::vector<metagame::BagItemPrize>& acquired_cards,
                               const std::vector<metagame::BagItemPrize>& unlocked_cards, int64_t seconds_remaining,
                               int64_t initial_seconds) {
  const engine::CultureInfo& culture = Culture();
  // Taken once and used for both PlayerCardsNew and the closing CardVar, so the two events
  // describe the same inventory.
  const std::vector<gameplay_data::PlayerItemInfo> inventory = InventoryItems();
  // Gems, coins and cards are read as they stand now, prize included; the acquired amounts are not
  // added to them. A player showing 100 gems after a prize of 5 is reported as PlayerHardNew 100.
  const AnalyticsObjectParameters parameters = {
      {"BagType", bag_type},
      {"Tour", tour},
      {"AcquiredHard", acquired_hard},
      {"AcquiredSoft", acquired_soft},
      {"PlayerHardNew", Gems()},
      {"PlayerSoftNew", Coins()},
      {"PlayerCardsNew", AnalyticsEncodings::StringfyInventoryCards(inventory, Catalogue(), culture)},
      {"AcquiredCards", AnalyticsEncodings::StringfyCards(acquired_cards, culture)},
      {"UnlockedCards", AnalyticsEncodings::StringfyCards(unlocked_cards, culture)},
      {"SecondsRemaining", seconds_remaining},
      {"InitialSeconds", initial_seconds},
      {"HighestUnlockedTour", HighestUnlockedTourNumber()},
      {"TotalBagsOpened", bags_opened_.GetMatchBagsOpened(CurrentPlayerId())},
      {"PlayerLeague", CurrentLeagueType()},
      {"PlayerLeagueId", CurrentLeagueId()},
  };
  // Sent even for a change of 0, unlike the gem event below, so an opening produces three events
  // without gems and four with them.
  CoinsVariation(acquired_soft, "MatchBag");
  if (acquired_hard > 0) GemsVariation(acquired_hard, "MatchBag");
  SendEvent("OpenBag", parameters);
  // Only the acquired cards count as the change. The unlocked cards are listed in OpenBag but are
  // not taken off the inventory here.
  SendBagOpeningCardVar(inventory, acquired_cards, "MatchBag");
}

void AnalyticsWrapper::BuyOpenBagNow(const std::string& bag_type, const std::string& tour, int64_t seconds_remaining,
                                     int64_t initial_seconds, int32_t hard_currency_cost,
                                     bool has_any_other_bag_being_opened) {
  AnalyticsObjectParameters parameters = GetOpenBagParameters(bag_type, tour, seconds_remaining, initial_seconds,
                                                              hard_currency_cost, has_any_other_bag_being_opened);
  // Bought and cancelled openings share the event name BuyOpenBagNow and the parameters from
  // GetOpenBagParameters; this flag is what tells them apart.
  parameters.emplace_back("Successful", true);
  SendEvent("BuyOpenBagNow", parameters);
}

void AnalyticsWrapper::CancelBuyOpenBagNow(const std::string& bag_type, const std::string& tour,
                                           int64_t seconds_remaining, int64_t initial_seconds,
                                           int32_t hard_currency_cost, bool has_any_other_bag_being_opened,
                                           const std::string& reason) {
  AnalyticsObjectParameters parameters = GetOpenBagParameters(bag_type, tour, seconds_remaining, initial_seconds,
                                                              hard_currency_cost, has_any_other_bag_being_opened);
  // Appended after the shared parameters, so a cancelled event ends with Successful and then
  // Reason, a key the bought one lacks.
  parameters.emplace_back("Successful", false);
  parameters.emplace_back("Reason", reason);
  SendEvent("BuyOpenBagNow", parameters);
}

void AnalyticsWrapper::OpenFreeBag(int32_t soft_currency, int32_t hard_currency,
                                   const std::vector<metagame::BagItemPrize>& cards) {
  // The counter is raised while the arguments are evaluated, before anything is sent, so the total
  // includes this opening: the first free bag reports 1.
  SendRewardBagOpening("OpenFreeBag", "TotalFreeBagsOpened", bags_opened_.OpenedFreeBag(CurrentPlayerId()), "FreeBag",
                       soft_currency, hard_currency, cards);
}

void AnalyticsWrapper::OpenVictoryBag(int32_t soft_currency, int32_t hard_currency,
                                      const std::vector<metagame::BagItemPrize>& cards) {
  SendRewardBagOpening("OpenVictoryBag", "TotalVictoryBagsOpened", bags_opened_.OpenedVictoryBag(CurrentPlayerId()),
                       "VictoryBag", soft_currency, hard_currency, cards);
}

// Common path for free and victory bags. The caller supplies the event name, the key for the total
// and the kind, and that kind labels the currency events and the CardVar alike, which lets them be
// matched to the opening.
void AnalyticsWrapper::SendRewardBagOpening(const char* event_name, const char* total_key, int32_t total_opened,
                                            const char* kind, int32_t soft_currency, int32_t hard_currency,
                                            const std::vector<metagame::BagItemPrize>& cards) {
  // The total stays in fourth place whatever its key is called; the tests read it by that
  // position.
  const AnalyticsObjectParameters parameters = {
      {"SoftCurrency", soft_currency},
      {"HardCurrency", hard_currency},
      {"Cards", AnalyticsEncodings::StringfyCards(cards, Culture())},
      {total_key, total_opened},
      {"HighestUnlockedTour", HighestUnlockedTourNumber()},
      {"PlayerLeague", CurrentLeagueType()},
      {"PlayerLeagueId", CurrentLeagueId()},
  };
  CoinsVariation(soft_currency, kind);
  if (hard_currency > 0) GemsVariation(hard_currency, kind);
  SendEvent(event_name, parameters);
  SendBagOpeningCardVar(InventoryItems(), cards, kind);
}

// Expects the inventory with the prize already added and subtracts the items to get PlayerCards.
// With itemA at 5 copies and a prize of 2, it reports 3 before and 5 after. An inventory without
// the prize would make the earlier count too low by the prize.
void AnalyticsWrapper::SendBagOpeningCardVar(const std::vector<gameplay_data::PlayerItemInfo>& player_items_after,
                                             const std::vector<metagame::BagItemPrize>& items,
                                             const std::string& location) {
  const engine::CultureInfo& culture = Culture();
  // HighestUnlockedTour is the tour's id here, such as Tour2, while the opening events send its
  // number, 2, under the same key. The location argument is sent as Kind.
  SendEvent("CardVar", {
                           {"HighestUnlockedTour", HighestUnlockedTourId()},
                           {"PlayerTrophies", Trophies()},
                           {"Kind", location},
                           {"Delta", AnalyticsEncodings::StringfyCards(items, culture)},
                           {"PlayerCards", AnalyticsEncodings::StringfyInventoryCards(
                                               InventoryBeforeItemId(player_items_after, items), Catalogue(), culture)},
                           {"PlayerCardsAfter",
                            AnalyticsEncodings::StringfyInventoryCards(player_items_after, Catalogue(), culture)},
                       });
}

}  // namespace telemetry
