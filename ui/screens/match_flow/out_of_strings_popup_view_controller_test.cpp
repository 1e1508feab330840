// The out-of-strings popup built from its template over the real clients and the fake backend: its cards, equip,
// the two-step purchase that ends in the success action, the gems promotion, and its analytics.

#include "ui/screens/match_flow/out_of_strings_popup_view_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "metagame/clients/log_capture_test_support.h"
#include "testing/screens/recording_gems_promotion.h"
#include "testing/team/string_picker_probe.h"
#include "ui/screens/match_flow/matchmaking_test_support.h"

namespace match_flow {
namespace {

using Rig = testing_support::StringShopRig;

// Each test gets a fresh rig, popup and counters. The constructor only builds the popup; a test
// calls SetUpPopup() itself, so it can first change what the popup will read, such as the gems.
class OutOfStringsPopupTest : public ::testing::Test {
 protected:
  OutOfStringsPopupTest() {
    // "Tournament" is the opening location, which the purchase test expects back in the event of
    // the popup's showing.
    popup = std::make_shared<OutOfStringsPopupViewController>(
        rig.bench.World(), kOutOfStringsPopupViewBuilder,
        OutOfStringsPopupViewController::Dependencies{
            promotion, *rig.playerClient, *rig.shopClient, *rig.backend.Configs().ItemsConfig(),
            *rig.Caches().PlayerCache, *rig.Caches().InventoryCache, *rig.Caches().ShopCache, rig.itemAssets,
            rig.backend.Analytics(), rig.texts, rig.wireframe},
        "Tournament", nullptr);
  }
  // Counts the callbacks instead of setting a flag, so a success or close that ran twice would
  // fail the tests.
  void SetUpPopup() {
    popup->Setup([this] { ++successes; }, [this] { ++closes; });
  }
  OutOfStringsPopupView& View() { return *popup->TView(); }
  // Looks the card up anew on each call, and at() throws for an id that is not in the list, so a
  // missing card fails the test at once.
  testing_team::PickerCard ListCard(const std::string& id) {
    return testing_team::PickerCard(*View().ConsumableEquipView()->CardsList().at(id));
  }
  size_t Count(const std::string& eventId) {
    const std::vector<std::string> ids = rig.EventIds();
    return static_cast<size_t>(std::count(ids.begin(), ids.end(), eventId));
  }

  // The popup is built from objects held by the rig and the promotion, so it is declared after
  // both and destroyed before them.
  Rig rig;
  testing_screens::RecordingGemsPromotion promotion;
  std::shared_ptr<OutOfStringsPopupViewController> popup;
  int successes = 0;
  int closes = 0;
};

TEST_F(OutOfStringsPopupTest, SetupShowsBothStringsAndTheWarning) {
  SetUpPopup();
  EXPECT_EQ(rig.bench.TextOf("warningTitle"), OutOfStringsPopupView::kTitleKey);
  EXPECT_EQ(popup->StringRecommended(), Rig::kGold);
  EXPECT_EQ(popup->StringEquipped(), Rig::kRookie);
  EXPECT_EQ(View().ConsumableRecommended()->Data().ItemId, Rig::kGold);
  EXPECT_EQ(View().ConsumableEquipped()->Data().ItemId, Rig::kRookie);
  EXPECT_EQ(View().ConsumableEquipView()->CardsList().size(), 4u);
}

TEST_F(OutOfStringsPopupTest, ConfirmedPurchaseEquipsReportsItsClickAtTourSelectionAndRunsSuccess) {
  SetUpPopup();
  popup->Present();
  View()._showAllButton.Get()->Press();
  ASSERT_TRUE(popup->ConsumablesShown());
  // The first tap only moves the card to its confirm step; the second one buys.
  ListCard(Rig::kPlain).Tap();
  ASSERT_EQ(ListCard(Rig::kPlain).Action(), CardClickAction::Confirm);
  ListCard(Rig::kPlain).Tap();
  // The purchase is now waiting for its answer: the recommended card outside the list shows the
  // loading state too, and success must not have run yet.
  EXPECT_TRUE(testing_team::PickerCard(*View().ConsumableRecommended()).Loading());
  EXPECT_EQ(successes, 0);
  rig.backend.Deliver();
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(rig.Caches().InventoryCache->ActiveString()->ItemId(), Rig::kPlain);
  EXPECT_EQ(Count("HardCurrencyVar"), 1u);
  // The purchase test asks for nothing after the second tap, so an equip as the last route shows
  // that the popup itself equips the bought string.
  EXPECT_EQ(rig.Routes().back(), metagame::PlayerClient::kEquipItemRoute);
  // Opened by the tournament, the click still reports "Tour Selection"; the popup's showing keeps its own.
  std::map<std::string, std::string> locations;
  // Keeps one location per event id, the last one reported. An event that was never reported reads
  // as an empty string below and fails its check.
  for (const auto& event : rig.backend.AnalyticsEvents()) {
    for (const auto& [key, value] : event.parameters) {
      if (key == "Location") locations[event.event_id] = value;
    }
  }
  EXPECT_EQ(locations["NoStringsPopUpClick"], "Tour Selection");
  EXPECT_EQ(locations["NoStringsPopUpShow"], "Tournament");
}

TEST_F(OutOfStringsPopupTest, ShortOfGemsOpensThePromotionAndItsCloseUnblocks) {
  // Seven gems below the price, so the promotion must be told a shortage of exactly 7.
  rig.SetGems(Rig::kPlainPrice - 7);
  SetUpPopup();
  View()._showAllButton.Get()->Press();
  // One tap is enough here: the shortage opens the promotion without a confirm step and without a
  // request to the backend.
  ListCard(Rig::kPlain).Tap();
  EXPECT_EQ(promotion.shown, std::vector<std::string>{"7 at Tour selection view controller"});
  EXPECT_TRUE(ListCard(Rig::kPlain).Loading());
  EXPECT_TRUE(rig.backend.AskedRequests().empty());
  // The card stays blocked for as long as the promotion is open, and running its close callback is
  // what releases it.
  promotion.closed();
  EXPECT_FALSE(ListCard(Rig::kPlain).Loading());
}

TEST_F(OutOfStringsPopupTest, EquipMovesTheMarkAndBackClosesTheListFirst) {
  SetUpPopup();
  View()._showAllButton.Get()->Press();
  // The cache shows the new string without a Deliver(), so the equip takes effect locally before
  // the backend answers.
  ListCard(Rig::kSilver).Tap();
  EXPECT_EQ(rig.Caches().InventoryCache->ActiveString()->ItemId(), Rig::kSilver);
  EXPECT_EQ(popup->StringEquipped(), Rig::kSilver);
  EXPECT_FALSE(popup->ConsumablesShown());
  EXPECT_EQ(closes, 0);
  // The equip has already closed the list without counting as a close, so this Back() reaches the
  // popup itself.
  popup->Back();
  EXPECT_EQ(closes, 1);
}

TEST_F(OutOfStringsPopupTest, AFailedPurchaseUnblocksWithTheGenericError) {
  SetUpPopup();
  // The reply is set up before the taps, so it is in place when the purchase is asked.
  rig.backend.Answer(metagame::ShopClient::kBuyPackRoute, ::testing_support::FakeBackend::Reply::Error("ZET-500"));
  View()._showAllButton.Get()->Press();
  ListCard(Rig::kPlain).Tap();
  ListCard(Rig::kPlain).Tap();
  // Starts capturing just before the delivery, so the error code found below comes from handling
  // the answer and not from the taps.
  metagame::testing::LogCapture log;
  rig.backend.Deliver();
  EXPECT_EQ(successes, 0);
  EXPECT_NE(log.All().find("ZET-500"), std::string::npos) << "an answer that does not read is logged";
  EXPECT_FALSE(ListCard(Rig::kPlain).Loading());
  // The player sees the generic text key; the backend's own code goes to the log only.
  EXPECT_EQ(rig.wireframe.messages, std::vector<std::string>{OutOfStringsPopupViewController::kGenericErrorKey});
}

}  // namespace
}  // namespace match_flow
