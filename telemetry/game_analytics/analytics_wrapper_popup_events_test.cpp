/*
 * Checks the popup events through the wrapper's public calls: one test builds the service, makes
 * four popup calls and compares what was recorded with the expected names and key lists. Values
 * are expected as text whatever type the argument had, so true becomes "True" and 420 becomes
 * "420".
 */
#include <gtest/gtest.h>

#include "telemetry/game_analytics/analytics_events_test_support.h"

namespace telemetry {
namespace {

using PopupType = BattlePassSubscriptionPopupType;

class PopupEventsTest : public testing::AnalyticsEventsTest {};

TEST_F(PopupEventsTest, EachPopupEventIsNamedAfterItsOperationAndKeyedByItsArguments) {
  auto service = Build();
  service->SubscriptionPopupShow("MainMenu", "PresentSeasonStart", PopupType::BattlePassSubscriberPopupWithSeasonStart,
                                 true);
  service->SubscriptionPopupClick("MainMenu", "Subscribe", PopupType::BattlePassSubscriberPopupWithSeasonEnd, true);
  service->SubscriptionPopupClose("MainMenu", PopupType::BattlePassSubscriberPopupWithSeasonEnd, false);
  // The tour is the first argument and goes out as HighestUnlockedTourId; the place the popup was
  // shown is the last one and uses the same Location key that the subscription popups list first.
  service->CurrencyOfferPopUpShow("Tour2", 420, "HardCurrency", 80, "", "Shop");
  ExpectEvents({
      {"SubscriptionPopupShow",
       {{"Location", "MainMenu"},
        {"EventSource", "PresentSeasonStart"},
        {"PopupType", "BattlePassSubscriberPopupWithSeasonStart"},
        {"IsAutomatic", "True"}}},
      {"SubscriptionPopupClick",
       {{"Location", "MainMenu"},
        {"ClickType", "Subscribe"},
        {"PopupType", "BattlePassSubscriberPopupWithSeasonEnd"},
        {"IsAutomatic", "True"}}},
      {"SubscriptionPopupClose",
       {{"Location", "MainMenu"}, {"PopupType", "BattlePassSubscriberPopupWithSeasonEnd"}, {"IsAutomatic", "False"}}},
      {"CurrencyOfferPopUpShow",
       {{"HighestUnlockedTourId", "Tour2"},
        {"TotalTrophies", "420"},
        {"CurrencyOffered", "HardCurrency"},
        {"CurrencyAmount", "80"},
        {"PriceText", ""},
        {"Location", "Shop"}}},
  });
}

}  // namespace
}  // namespace telemetry
