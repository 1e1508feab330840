// The season pass, quests and league screens the screen factory builds over
// the fixture login with the premium feature on: the pass with the reward
// track then the quests tab, each reporting its showing; the previous
// season's pass with the reward track alone, reporting nothing; the pass
// and the home tab's season button still built, with nothing pending, while the
// feature was off; the quests and league popups as new
// controllers over their templates; the season subscriber popup and the
// perks and rewards summary over theirs, the summary refused without the
// premium config.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "testing/factory/factory_fixture.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/factory/item_art_test_support.h"
#include "ui/screens/factory/screen_table_test_support.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/main_hub/home_widget_templates.h"
#include "ui/screens/main_hub/season_button_view.h"
#include "ui/screens/main_hub/view_templates.h"
#include "ui/screens/main_hub/wallet_view_controller.h"
#include "ui/screens/progression/battle_pass_view_templates.h"
#include "ui/screens/progression/quests_view_templates.h"
#include "ui/screens/progression/view_templates.h"

namespace screens {
namespace {

using TabOption = progression::BattlePassViewController::TabOption;

class FactorySeasonTest : public ::testing::Test {
 protected:
  FactorySeasonTest() {
    economy::RegisterViewBuilders(World());
    main_hub::RegisterViewBuilders(World());
    progression::RegisterViewBuilders(World());
    fixture.SetPremium(true);
    factory = Make();
  }

  std::shared_ptr<ViewControllerFactory> Make() {
    ViewControllerFactoryDependencies d = fixture.Dependencies();
    itemArt.Apply(d);
    d.currencyAssetsFactory = std::make_shared<assets::CurrencyAssetsFactory>(*fixture.Backend().Caches().ShopCache,
                                                                              d.shopGemsFactory, d.shopCoinsFactory);
    return std::make_shared<ViewControllerFactory>(World(), std::move(d));
  }
  engine::World& World() { return fixture.Bench().World(); }
  metagame::SeasonCache& Seasons() { return *fixture.Backend().Caches().SeasonCache; }
  // Presents `pass` and presses its tab cells in `order`; the tab names reported.
  std::vector<std::string> PressTabs(const std::shared_ptr<progression::BattlePassViewController>& pass,
                                     const std::vector<int32_t>& order) {
    fixture.Bench().Wireframe().PresentViewController(pass, nullptr);
    fixture.Bench().RunFrames(2);
    fixture.Backend().AnalyticsEvents().clear();
    for (int32_t index : order) pass->TView()->_battlePassTab.Get()->CellAt(index)->Callback();
    std::vector<std::string> tabs;
    for (const auto& event : fixture.Backend().AnalyticsEvents()) {
      if (event.event_id != "ClickedBattlePassTab") continue;
      const auto tab = std::find_if(event.parameters.begin(), event.parameters.end(),
                                    [](const auto& parameter) { return parameter.first == "Tab"; });
      tabs.push_back(tab == event.parameters.end() ? "?" : tab->second);
    }
    return tabs;
  }

  // Before the fixture: the screens its bench dismisses on the way out still take their wallet off.
  main_hub::NullWalletViewController wallet;
  testing_factory::FactoryFixture fixture;
  testing::ItemArt itemArt{fixture};
  std::shared_ptr<ViewControllerFactory> factory;
};

TEST_F(FactorySeasonTest, ThePassHasTheRewardTrackThenTheQuestsTabAndReportsEachTabShown) {
  const auto pass = factory->CreateBattlePassViewController(*Seasons().CurrentSeason(), &wallet, TabOption::Rewards);
  const auto& tabs = pass->GetViewControllers();
  ASSERT_EQ(tabs.size(), 2u);
  EXPECT_NE(dynamic_cast<progression::RewardTrackTabItemViewController*>(tabs[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<progression::QuestsTabItemViewController*>(tabs[1].get()), nullptr);
  EXPECT_FALSE(pass->PendingSeason());
  EXPECT_EQ(PressTabs(pass, {1, 0}), (std::vector<std::string>{"QuestsTab", "RewardTrackTab"}));
  pass->Destroy();
}

TEST_F(FactorySeasonTest, ThePreviousSeasonsPassHasTheRewardTrackAloneAndReportsNothing) {
  ASSERT_NE(Seasons().PreviousSeason(), nullptr);
  const auto pass = factory->CreatePendingSeasonBattlePassViewController(*Seasons().PreviousSeason(), wallet);
  const auto& tabs = pass->GetViewControllers();
  ASSERT_EQ(tabs.size(), 1u);
  EXPECT_NE(dynamic_cast<progression::RewardTrackTabItemViewController*>(tabs[0].get()), nullptr);
  EXPECT_TRUE(pass->PendingSeason());
  EXPECT_TRUE(PressTabs(pass, {0}).empty());
  pass->Destroy();
}

TEST_F(FactorySeasonTest, WithThePremiumFeatureOffAtConstructionThePassAndTheSeasonButtonAreStillBuilt) {
  fixture.SetPremium(false);
  const auto off = Make();
  EXPECT_EQ(off->StateHandler(), nullptr) << "no keeper shared by the screens";
  const auto pass = off->CreateBattlePassViewController(*Seasons().CurrentSeason(), &wallet, TabOption::Challenges);
  ASSERT_NE(pass, nullptr);
  EXPECT_EQ(pass->GetViewControllers().size(), 2u);
  const auto previous = off->CreatePendingSeasonBattlePassViewController(*Seasons().PreviousSeason(), wallet);
  ASSERT_NE(previous, nullptr);
  // The home tab's season button too, over its own widget.
  engine::GameObject* widget = World().Instantiate(main_hub::kSeasonButtonViewBuilder);
  ASSERT_NE(widget, nullptr);
  const auto button =
      off->CreateSeasonButtonViewController(widget->GetComponent<main_hub::SeasonButtonView>(), *previous);
  EXPECT_NE(button, nullptr);
  previous->Destroy();
  pass->Destroy();
}

TEST_F(FactorySeasonTest, TheQuestsAndLeaguePopupsAreNewControllersOverTheirTemplates) {
  testing::ExpectNewControllersOverTheirTemplates({
      {"CreateQuestsViewController", [&] { return factory->CreateQuestsViewController(nullptr); },
       progression::kQuestsPopupViewBuilder},
      {"CreateQuestsRerollPopupViewController", [&] { return factory->CreateQuestsRerollPopupViewController(); },
       progression::kQuestRerollPopupViewBuilder},
      {"CreateLeagueDivisionsViewController", [&] { return factory->CreateLeagueDivisionsViewController(); },
       progression::kLeagueDivisionsViewBuilder},
      {"CreateLeagueDivisionsPopupViewController", [&] { return factory->CreateLeagueDivisionsPopupViewController(); },
       progression::kLeagueDivisionsPopupViewBuilder},
      {"CreateLeagueLastWeekRankingPopupViewController",
       [&] { return factory->CreateLeagueLastWeekRankingPopupViewController(); },
       progression::kLeagueRankingPopupViewBuilder},
      {"CreateLeagueRankingUpViewController", [&] { return factory->CreateLeagueRankingUpViewController(); },
       progression::kLeagueRankingUpViewBuilder},
  });
}

TEST_F(FactorySeasonTest, TheSeasonPopupsAreNewControllersOverTheirTemplates) {
  const metagame::PlayerSeason& season = *Seasons().CurrentSeason();
  testing::ExpectNewControllersOverTheirTemplates({
      {"CreateBattlePassSubscriberPopupViewController",
       [&] { return factory->CreateBattlePassSubscriberPopupViewController(season); },
       progression::kBattlePassSubscriberPopupViewBuilder,
       &typeid(progression::BattlePassSubscriberPopupViewController)},
      {"CreateBattlePassInfoPopupViewController",
       [&] { return factory->CreateBattlePassInfoPopupViewController(season); },
       progression::kBattlePassInfoPopupViewBuilder, &typeid(progression::BattlePassInfoPopupViewController)},
  });
  // The hub's queue takes the subscriber popup as it asks for it; its texts come from the factory's.
  std::shared_ptr<main_hub::IBattlePassSubscriberPopupViewController> popup =
      factory->CreateBattlePassSubscriberPopupViewController(season);
  popup->WithSeasonEnd();
  EXPECT_EQ(std::dynamic_pointer_cast<progression::BattlePassSubscriberPopupViewController>(popup)
                ->TView()
                ->_messageLabel->GetText(),
            "season_end_popup_message");
  popup->Destroy();
}

TEST_F(FactorySeasonTest, TheSummaryIsRefusedWithoutThePremiumConfig) {
  ViewControllerFactoryDependencies d = fixture.Dependencies();
  d.configCollection.SetPremiumConfig(nullptr);
  const auto bare = std::make_shared<ViewControllerFactory>(World(), std::move(d));
  try {
    bare->CreateBattlePassInfoPopupViewController(*Seasons().CurrentSeason());
    ADD_FAILURE() << "built without the premium config";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "CreateBattlePassInfoPopupViewController needs the premium config: none given");
  }
}

}  // namespace
}  // namespace screens
