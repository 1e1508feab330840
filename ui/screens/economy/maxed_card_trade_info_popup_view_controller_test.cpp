// The maxed-card trade's popups and card on the screen bench over the
// fixture login: the rules text from the trade config, the two button modes
// and when their callbacks run, the available popup's store path that
// closes twice, the confirmation's card, and the rarity glows.

#include "ui/screens/economy/maxed_card_trade_info_popup_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/items/item_attribute_test_support.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/main_hub/recording_main_hub_presenter.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "ui/screens/economy/maxed_card_trade_available_popup_view_controller.h"
#include "ui/screens/economy/maxed_card_trade_open_confirmation_popup_view_controller.h"
#include "ui/screens/economy/popup_test_support.h"
#include "ui/screens/shared/view_templates.h"

namespace economy {
namespace {

using gameplay_data::ItemRarity;
using metagame::MaxedCardTradeOptionConfig;
using ::testing::ElementsAre;

// Each test gets a logged-in fake backend, a trade config with known numbers and a host to present
// on. Callbacks made by Note write to one shared log, so a test can check both which of them ran
// and in what order.
class MaxedTradePopupsTest : public ::testing::Test {
 protected:
  MaxedTradePopupsTest() {
    backend.Login().LoadAll();
    // The second COMMON entry must never show, which proves that the first match is used.
    config.SetMinExceedingQuantity(std::vector<MaxedCardTradeOptionConfig>{
        {ItemRarity::COMMON, 20}, {ItemRarity::RARE, 10}, {ItemRarity::EPIC, 5}, {ItemRarity::COMMON, 99}});
    // Listed in the opposite order to the text, so the expected 4,2,1 can only come from a lookup
    // by rarity, not by position.
    config.SetTradeOptions(
        std::vector<MaxedCardTradeOptionConfig>{{ItemRarity::EPIC, 1}, {ItemRarity::RARE, 2}, {ItemRarity::COMMON, 4}});
    // Two whole hours.
    config.SetRefreshTime(7200);
  }
  std::function<void()> Note(std::string what) {
    // Captures the name by value, since the callback runs long after Note has returned.
    return [this, what] { log.push_back(what); };
  }
  // Keeps the sending order and drops events with other prefixes, so unrelated analytics do not
  // disturb the comparison.
  std::vector<std::string> Events(const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& event : backend.AnalyticsEvents()) {
      if (event.event_id.starts_with(prefix)) names.push_back(event.event_id);
    }
    return names;
  }
  template <typename Popup>
  void Show(const std::shared_ptr<Popup>& popup) {
    host->PresentViewController(popup);
    // Gives the enter effect time to end, because the seen event is sent only from its completion.
    rig.bench.RunSeconds(1.0f);
  }

  testing_support::FakeBackend backend;
  testing::PopupRig rig;
  std::shared_ptr<testing::PopupRig::Host> host = rig.NewHost();
  metagame::MaxedCardTradeConfig config;
  testing_support::ArgumentLocalization texts;
  std::vector<std::string> log;
};

TEST_F(MaxedTradePopupsTest, TheRulesTextTakesTheFirstEntryOfEachRarityAndTheRefreshInWholeHours) {
  MaxedCardTradeInfoPopupViewController popup(rig.bench.World(), kMaxedCardTradeInfoPopupViewBuilder,
                                              backend.Analytics(), &config, texts);
  // The fake localization prints the key with its arguments, so the whole order is visible:
  // surplus 20,10,5, traded 4,2,1, then 7200 / 3600 = 2.
  EXPECT_EQ(popup.Description(), "maxed_trade_info_popup_description(20,10,5,4,2,1,2)");
  // Covers the rounding and the fallback: 5400 seconds is one and a half hours and shows 1, 3599
  // falls just short of an hour, and both -1 and an unset time end at 0.
  for (const auto& [seconds, hours] : std::vector<std::pair<std::optional<int32_t>, std::string>>{
           {5400, "1"}, {3599, "0"}, {-1, "0"}, {std::nullopt, "0"}}) {
    config.SetRefreshTime(seconds);
    EXPECT_TRUE(popup.Description().ends_with("," + hours + ")")) << popup.Description();
  }
  // Starts after the complete lists were read, so only the warnings of the next call are counted.
  assets::testing::LogCapture capture;
  config.SetTradeOptions(std::vector<MaxedCardTradeOptionConfig>{{ItemRarity::RARE, 2}});
  // The last 0 is the refresh time, still unset from the final round of the loop.
  EXPECT_EQ(popup.Description(), "maxed_trade_info_popup_description(20,10,5,0,2,0,0)") << "a missing rarity shows 0";
  // One warning each for COMMON and EPIC, which the shortened trade list lacks.
  EXPECT_EQ(capture.Events().size(), 2u);
}

TEST_F(MaxedTradePopupsTest, GotItPlaysTheExitFirstWhileRefreshRunsAtOnceWithThePopupShowing) {
  auto info = std::make_shared<MaxedCardTradeInfoPopupViewController>(
      rig.bench.World(), kMaxedCardTradeInfoPopupViewBuilder, backend.Analytics(), &config, texts);
  info->Setup(Note("info closed"), Note("got it"), std::nullopt);
  Show(info);
  EXPECT_TRUE(rig.bench.IsVisible("MaxedTradeInfoGotIt"));
  EXPECT_FALSE(rig.bench.IsVisible("MaxedTradeInfoRefresh"));
  rig.bench.Tap("MaxedTradeInfoGotIt");
  EXPECT_TRUE(log.empty()) << "the exit plays first";
  rig.bench.RunSeconds(1.0f);
  // The close callback is absent: the got-it button runs its own callback and not both.
  EXPECT_THAT(log, ElementsAre("got it"));
  host->DismissViewController(info);
  // The second popup is built from the same template, so the first is removed before its widget
  // names are looked up again.
  info->Destroy();

  // Lets the refresh popup's callbacks be compared on their own.
  log.clear();
  auto refresh = std::make_shared<MaxedCardTradeBuyRefreshPopupViewController>(
      rig.bench.World(), kMaxedCardTradeInfoPopupViewBuilder, backend.Analytics(), &config, texts);
  refresh->Setup(Note("refresh closed"), Note("refresh"), 1000);
  Show(refresh);
  EXPECT_TRUE(rig.bench.IsVisible("MaxedTradeInfoRefresh"));
  EXPECT_FALSE(rig.bench.IsVisible("MaxedTradeInfoGotIt"));
  EXPECT_EQ(rig.bench.TextOf("MaxedTradeInfoGems"), "1000");
  rig.bench.Tap("MaxedTradeInfoRefresh");
  // No time passes between the tap and this check, which is what shows that refresh does not wait
  // for the exit.
  EXPECT_THAT(log, ElementsAre("refresh"));
  rig.bench.Tap("MaxedTradeInfoClose");
  EXPECT_THAT(log, ElementsAre("refresh")) << "close plays the exit first";
  rig.bench.RunSeconds(1.0f);
  EXPECT_THAT(log, ElementsAre("refresh", "refresh closed"));
  // The two prefixes do not overlap, so these checks show that each popup sent its own seen event
  // once and the refresh popup did not send the base one.
  EXPECT_THAT(Events("MaxedCardTradeInfo"), ElementsAre("MaxedCardTradeInfoPopupSeen"));
  EXPECT_THAT(Events("RefreshMaxedCardTradePopup"), ElementsAre("RefreshMaxedCardTradePopupSeen"));
}

TEST_F(MaxedTradePopupsTest, GoingToTheStoreOpensTheSectionThenClosesTooSoTheCloseCallbackRunsTwice) {
  testing_main_hub::RecordingMainHubPresenter presenter;
  auto popup = std::make_shared<MaxedCardTradeAvailablePopupViewController>(
      rig.bench.World(), kMaxedCardTradeAvailablePopupViewBuilder, backend.Analytics(), presenter);
  // The popup stores the callback, so a strong pointer inside it would form a cycle and keep the
  // popup alive.
  const std::weak_ptr<MaxedCardTradeAvailablePopupViewController> weak = popup;
  int closes = 0;
  popup->Setup([&] {
    ++closes;
    // The lock also holds the popup while it is destroyed from within its own callback.
    if (auto live = weak.lock()) {
      live->DismissViewController();  // the second time it has no parent: nothing
      live->Destroy();
    }
  });
  Show(popup);
  EXPECT_THAT(Events("MaxedCardTradeAvailable"), ElementsAre("MaxedCardTradeAvailablePopupSeen"));
  rig.bench.Tap("MaxedTradeAvailableStore");
  rig.bench.RunSeconds(1.0f);
  // The section opens once, although the close callback runs twice.
  EXPECT_THAT(presenter.calls, ElementsAre("PresentMaxedCardShopSection"));
  // The first run comes from GoToStore, the second from the close action the view calls after it.
  EXPECT_EQ(closes, 2);
  // The closed event comes last because the view runs the store action before the close action.
  EXPECT_THAT(Events("MaxedCardTradeAvailable"),
              ElementsAre("MaxedCardTradeAvailablePopupSeen", "MaxedCardTradeAvailablePopupGoToStoreClicked",
                          "MaxedCardTradeAvailablePopupClosed"));
  EXPECT_FALSE(host->Presenting());
}

TEST_F(MaxedTradePopupsTest, TheConfirmationShowsTheSurplusCardUnderTheGlowOfItsRarity) {
  const metagame::CacheCollection& caches = backend.Caches();
  // Must precede Setup, which reads the quantity from this cache once.
  caches.MaxedCardTradeCache->UpdateCache(core::Json::parse(
      R"({"playerItemId": "coach_2", "playerItemQuantity": 3, "validUntil": "2026-01-02T00:00:00Z"})"));
  testing_screens::FakeItemAssetsFactory art{rig.bench.World()};
  assets::testing::FakeLocalization attributeTexts;
  assets::testing::FakeAttributesConfig attributesConfig;
  assets::ItemAttributeFactory attributes{*backend.Configs().ItemsConfig(), attributesConfig, nullptr, attributeTexts};
  // The dependencies are held as references, so the fakes above are declared before the popup.
  auto popup = std::make_shared<MaxedCardTradeOpenConfirmationPopupViewController>(
      rig.bench.World(), kMaxedCardTradeOpenConfirmationPopupViewBuilder,
      MaxedCardTradeOpenConfirmationDependencies{backend.Analytics(), *backend.Configs().ItemsConfig(), art, attributes,
                                                 *caches.InventoryCache, *caches.MaxedCardTradeCache});
  popup->Setup(Note("closed"), Note("trade"), "coach_2");
  Show(popup);
  EXPECT_EQ(rig.bench.TextOf("MaxedTradeConfirmQuantity"), "3");
  const MaxedCardViewParameters card = popup->CardParameters("coach_2");
  EXPECT_EQ(card.Name, "name_coach_2");
  EXPECT_EQ(card.Rarity, ItemRarity::RARE);
  // True only when the inventory level equals the catalogue's maximum for the card.
  EXPECT_TRUE(card.MaxLevel);
  EXPECT_TRUE(rig.bench.IsVisible("MaxedCardRareFx"));
  EXPECT_FALSE(rig.bench.IsVisible("MaxedCardCommonFx"));
  rig.bench.Tap("MaxedTradeConfirmTrade");
  rig.bench.RunSeconds(1.0f);
  EXPECT_THAT(log, ElementsAre("trade"));
  EXPECT_THAT(Events("MaxedCardTradeOpenConfirmation"), ElementsAre("MaxedCardTradeOpenConfirmationPopupSeen",
                                                                    "MaxedCardTradeOpenConfirmationPopupTradeClicked"));

  // Driving the card view directly checks the other rarities without needing a card for each.
  MaxedCardView* glow = popup->TView()->maxedCardView.Get();
  // The flags stand for the common, rare and epic glow in that order; UNIQUE has none, so all
  // three must be off.
  for (const auto& [rarity, shown] :
       std::vector<std::pair<ItemRarity, std::vector<bool>>>{{ItemRarity::COMMON, {true, false, false}},
                                                             {ItemRarity::EPIC, {false, false, true}},
                                                             {ItemRarity::UNIQUE, {false, false, false}}}) {
    glow->SetupFX(rarity);
    EXPECT_EQ((std::vector<bool>{glow->CommonFx->ActiveSelf(), glow->RareFx->ActiveSelf(), glow->EpicFx->ActiveSelf()}),
              shown);
  }
  assets::testing::LogCapture capture;
  EXPECT_EQ(popup->CardParameters("nowhere").Name, "") << "a card the catalogue lacks is blank";
  // The unknown key returns early, after a single error.
  EXPECT_EQ(capture.Events().size(), 1u);
}

}  // namespace
}  // namespace economy
