/*
 * Turns trade popup and hub navigation calls into analytics events, one SendEvent for each public
 * call. Events that describe the player append a summary of trophies, currencies and usually the
 * league, read at the moment of the call. Parameters go out in the order they are appended, and
 * the tests compare that order. The bag, tournament and bag config dependencies may be null, in
 * which case the events carry zeros or false instead of failing.
 */
#include <exception>

#include "assets/items/item_attribute_factory.h"
#include "core/logging/logger.h"
#include "metagame/models/int_range.h"
#include "telemetry/game_analytics/analytics_encodings.h"
#include "telemetry/game_analytics/analytics_wrapper.h"

// Maxed-card trade and hub navigation events.

namespace telemetry {
namespace {

// Sends the outcome as text, in the same spelling that boolean parameters have once they are sent.
std::string ResultText(bool success) { return success ? "True" : "False"; }

}  // namespace

// Appends after whatever the caller has already put in, so a location or path stays in front. The
// league is optional because the events tab leaves it out.
void AnalyticsWrapper::AddPlayerSummary(AnalyticsObjectParameters& parameters, bool with_league) const {
  parameters.emplace_back("PlayerTrophies", Trophies());
  parameters.emplace_back("PlayerHardCurrency", Gems());
  parameters.emplace_back("PlayerSoftCurrency", Coins());
  if (with_league) parameters.emplace_back("PlayerLeague", CurrentLeagueType());
}

// Serves events whose last parameters are the summary. An event that needs more after it, such as
// ClickedHome, calls AddPlayerSummary itself and then goes on appending. The list is taken by
// value, so the caller's copy is not changed.
void AnalyticsWrapper::SendWithPlayerSummary(const char* event_name, AnalyticsObjectParameters parameters) {
  AddPlayerSummary(parameters, true);
  SendEvent(event_name, parameters);
}

// The popup markers carry no parameters, so the event name is all that tells them apart.
void AnalyticsWrapper::MaxedCardTradeAvailablePopupSeen() { SendEvent("MaxedCardTradeAvailablePopupSeen", {}); }
void AnalyticsWrapper::MaxedCardTradeAvailablePopupClosed() { SendEvent("MaxedCardTradeAvailablePopupClosed", {}); }
void AnalyticsWrapper::MaxedCardTradeAvailablePopupGoToStoreClicked() {
  SendEvent("MaxedCardTradeAvailablePopupGoToStoreClicked", {});
}
void AnalyticsWrapper::MaxedCardTradeOpenConfirmationPopupSeen() {
  SendEvent("MaxedCardTradeOpenConfirmationPopupSeen", {});
}
void AnalyticsWrapper::MaxedCardTradeOpenConfirmationPopupClosed() {
  SendEvent("MaxedCardTradeOpenConfirmationPopupClosed", {});
}
void AnalyticsWrapper::MaxedCardTradeOpenConfirmationPopupTradeClicked() {
  SendEvent("MaxedCardTradeOpenConfirmationPopupTradeClicked", {});
}
void AnalyticsWrapper::MaxedCardTradeInfoPopupSeen() { SendEvent("MaxedCardTradeInfoPopupSeen", {}); }
void AnalyticsWrapper::RefreshMaxedCardTradePopupSeen() { SendEvent("RefreshMaxedCardTradePopupSeen", {}); }

// The reason is passed through unchanged. On success it may be empty, and the empty text is still
// sent as a parameter.
void AnalyticsWrapper::MaxedCardTradeOpenConfirmationPopupTrade(bool success, const std::string& reason) {
  SendEvent("MaxedCardTradeOpenConfirmationPopupTrade", {{"Success", ResultText(success)}, {"Reason", reason}});
}

// The cost is reported for failed refreshes too, so it is the price asked and not proof that gems
// were spent.
void AnalyticsWrapper::RefreshMaxedCardTradeClicked(bool success, int32_t hard_currency_cost,
                                                    const std::string& reason) {
  SendEvent("RefreshMaxedCardTradeClicked",
            {{"Success", ResultText(success)}, {"HardCurrencyCost", hard_currency_cost}, {"Reason", reason}});
}

void AnalyticsWrapper::MaxedCardTradeConfirmation(bool success, const std::string& reason) {
  SendEvent("MaxedCardTradeConfirmation", {{"Success", ResultText(success)}, {"Reason", reason}});
}

void AnalyticsWrapper::ClickedHome(const std::string& source_location) {
  AnalyticsObjectParameters parameters = {{"Location", source_location}};
  AddPlayerSummary(parameters, true);
  const metagame::IBagCacheReadonly* bags = dependencies_.bagCache;
  const int32_t points_to_unlock =
      dependencies_.bagsConfig ? dependencies_.bagsConfig->GetVictoryBagConfig().PointsToUnlock : 0;
  const metagame::VictoryBag* closest = bags ? bags->ClosestToOpenVictoryBag() : nullptr;
  // With a goal of 10 and a closest bag at 3 points, 7 wins are left. Without a closest bag the
  // whole goal is left. The subtraction is done in 64 bits so that extreme values cannot overflow
  // before the result is clamped for sending.
  const int64_t wins_left = int64_t{points_to_unlock} - (closest ? closest->Points() : 0);
  // A missing bag cache gives 0 or false here and below, so the event has the same keys either
  // way.
  parameters.emplace_back("AvailableFreeBags", bags ? bags->AvailableFreeChests() : 0);
  parameters.emplace_back("NumberOfWinsToGetVictoryBag", metagame::ClampToInt32(wins_left));
  parameters.emplace_back("HasAnyBagBeingOpened", bags ? bags->IsAlreadyUnlocking() : false);
  parameters.emplace_back("BagSlotsAvailable", bags ? bags->EmptyMatchBagSlots() : 0);
  SendEvent("ClickedHome", parameters);
}

void AnalyticsWrapper::ClickedDeck(const std::string& source_location,
                                   const assets::ItemAttributeFactory& item_attribute_factory) {
  AnalyticsObjectParameters parameters = {{"Location", source_location}};
  AddPlayerSummary(parameters, true);
  parameters.emplace_back("PlayerCards",
                          AnalyticsEncodings::StringfyInventoryCards(InventoryItems(), Catalogue(), Culture()));
  // Starts empty and stays so when there is no active deck or its power cannot be totalled. An
  // empty value is left out of the sent event.
  AnalyticsValue deck_power;
  if (const gameplay_data::Deck* deck = ActiveDeckOrNull()) {
    // A failing total must not lose the click: the exception ends here and the event still goes
    // out with the player's cards.
    try {
      deck_power = assets::DeckExtensions::GetDeckPower(*deck, item_attribute_factory);
    } catch (const std::exception& error) {
      // A deck the factory cannot total (no character, an item it does not know) sends no power.
      core::Logger::LogWarning("ClickedDeck: no deck power ({Error})", error.what());
    }
  }
  // Appended whether or not a power was found, which keeps it last when it is present.
  parameters.emplace_back("DeckPower", std::move(deck_power));
  SendEvent("ClickedDeck", parameters);
}

// The event name differs from the method name here, as it does for the events, inbox, news and
// claim calls. The string is what gets sent.
void AnalyticsWrapper::ClickedSocial(const std::string& source_location) {
  SendWithPlayerSummary("EnteredSocialTab", {{"Location", source_location}});
}

void AnalyticsWrapper::ClickedEvents(const std::string& source_location) {
  AnalyticsObjectParameters parameters = {{"Location", source_location}};
  // The events tab sends the summary without the league.
  AddPlayerSummary(parameters, false);
  const metagame::ITournamentCacheReadonly* tournaments = dependencies_.tournamentCache;
  // Without a tournament cache both flags are false. The result is kept because it also decides
  // whether a countdown is added.
  const bool available = tournaments && tournaments->HasAvailableTournament();
  parameters.emplace_back("HasAvailableTournament", available);
  parameters.emplace_back("HasSignedTournament", tournaments && tournaments->HasSignedTournament());
  if (available) {
    // The next tournament may still be null although one is available, and then the event simply
    // has no countdown.
    if (const auto next = tournaments->NextTournament()) AddRegistrationCountdown(parameters, *next);
  }
  SendEvent("EnteredEventsTab", parameters);
}

void AnalyticsWrapper::ClickedInbox(const std::string& source_location) {
  SendWithPlayerSummary("EnteredNewsTab", {{"Location", source_location}});
}

// Sends the unread count alone, without the player summary.
void AnalyticsWrapper::EnteredInboxPopup(int32_t unread_count) {
  SendEvent("EnteredInboxPopup", {{"UnreadCount", unread_count}});
}

void AnalyticsWrapper::ClickedNews(const std::string& path) { SendWithPlayerSummary("OpenedNews", {{"Path", path}}); }

void AnalyticsWrapper::ClickedClaim(const std::string& path) { SendWithPlayerSummary("OpenedClaim", {{"Path", path}}); }

}  // namespace telemetry
