/*
 * Forwards popup activity to SendEvent, one event per call, with values taken from the arguments
 * rather than from the wrapper's caches. The three subscription events share the location, the
 * popup type and the automatic flag, and turn the type into text through one table of names. A new
 * popup type needs a row in that table and a larger array size. Nothing here links a show to its
 * click or close, so callers must pass matching values themselves.
 */
#include <array>
#include <utility>

#include "telemetry/game_analytics/analytics_wrapper.h"

// The season subscription popups and the currency offer popup: events that only the screens name, each
// called after its operation and keyed by its arguments.

namespace telemetry {
namespace {

using PopupType = BattlePassSubscriptionPopupType;

// clang-format off
constexpr std::array<std::pair<PopupType, const char*>, 2> kPopupTypeNames = {{
    {PopupType::BattlePassSubscriberPopupWithSeasonStart, "BattlePassSubscriberPopupWithSeasonStart"},
    {PopupType::BattlePassSubscriberPopupWithSeasonEnd, "BattlePassSubscriberPopupWithSeasonEnd"},
}};
// clang-format on

}  // namespace

// Besides the shared values, a show records the source that triggered it; click and close do not
// carry that source.
void AnalyticsWrapper::SubscriptionPopupShow(const std::string& location, const std::string& event_source,
                                             BattlePassSubscriptionPopupType popup_type, bool is_automatic) {
  SendEvent("SubscriptionPopupShow", {
                                         {"Location", location},
                                         {"EventSource", event_source},
                                         {"PopupType", EnumValue(popup_type, kPopupTypeNames)},
                                         {"IsAutomatic", is_automatic},
                                     });
}

// The click type is free text and is passed on unchecked, so its spelling is up to the caller.
void AnalyticsWrapper::SubscriptionPopupClick(const std::string& location, const std::string& click_type,
                                              BattlePassSubscriptionPopupType popup_type, bool is_automatic) {
  SendEvent("SubscriptionPopupClick", {
                                          {"Location", location},
                                          {"ClickType", click_type},
                                          {"PopupType", EnumValue(popup_type, kPopupTypeNames)},
                                          {"IsAutomatic", is_automatic},
                                      });
}

// Carries just the three shared values, with no reason for the closing.
void AnalyticsWrapper::SubscriptionPopupClose(const std::string& location, BattlePassSubscriptionPopupType popup_type,
                                              bool is_automatic) {
  SendEvent("SubscriptionPopupClose", {
                                          {"Location", location},
                                          {"PopupType", EnumValue(popup_type, kPopupTypeNames)},
                                          {"IsAutomatic", is_automatic},
                                      });
}

// Even the tour id and trophy total are supplied by the caller, so they reflect whatever moment
// the caller read them. The price is display text and the amount a 32-bit number.
void AnalyticsWrapper::CurrencyOfferPopUpShow(const std::string& highest_unlocked_tour_id, int32_t total_trophies,
                                              const std::string& currency_offered, int32_t currency_amount,
                                              const std::string& price_text, const std::string& location) {
  SendEvent("CurrencyOfferPopUpShow", {
                                          {"HighestUnlockedTourId", highest_unlocked_tour_id},
                                          {"TotalTrophies", total_trophies},
                                          {"CurrencyOffered", currency_offered},
                                          {"CurrencyAmount", currency_amount},
                                          {"PriceText", price_text},
                                          {"Location", location},
                                      });
}

}  // namespace telemetry
