// The small bag popups on the screen bench: the ranking bag popup (its
// contents, no bag actions, the league line by the league's bonus, its
// close), the full-slots warning's two buttons, and the bag mini view's
// count and tooltip.

#include "ui/screens/economy/bag_ranking_content_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/fixtures/argument_localization.h"
#include "ui/screens/economy/bag_mini_view.h"
#include "ui/screens/economy/bag_slots_full_view_controller.h"
#include "ui/screens/economy/popup_test_support.h"
#include "ui/screens/economy/view_templates.h"

namespace economy {
namespace {

using ::testing::ElementsAre;

// The bag's rare and unique numbers are left unset, which is why the rare panel is expected to be
// hidden.
class BagPopupsTest : public ::testing::Test {
 protected:
  BagPopupsTest() {
    info.cellTitle = "Gold bag";
    info.tourName = "Tour 2";
    info.totalLoot = 6;
    info.epicNumber = 3;
    info.bagSprite = engine::Sprite::Named("bag_gold");
  }
  const metagame::CacheCollection& Caches() { return rig.login.Caches(); }
  // Builds the popup from the caches as they are at the call, so a test that needs another league
  // changes the cache first. The close function only logs, so the popup stays up after a close,
  // and the wait lets its entry finish before any tap.
  std::shared_ptr<BagRankingContentViewController> Ranking() {
    auto popup = std::make_shared<BagRankingContentViewController>(
        bench.World(), bench.Builder(kBagContentViewTemplate), info, *Caches().LeagueCache,
        *rig.login.Configs().LeaguesConfig(), texts, wallet.get());
    popup->SetCloseFunction([this] { log.push_back("Close"); });
    host->PresentViewController(popup);
    bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
    return popup;
  }

  // Declared first, so built first and destroyed last: the bench is a reference into it, and the
  // host and the wallet are made from it.
  testing::PopupRig rig;
  testing_screens::ScreenBench& bench = rig.bench;
  std::shared_ptr<testing::PopupRig::Host> host = rig.NewHost();
  std::shared_ptr<WalletViewController> wallet = rig.NewWallet();
  testing_support::ArgumentLocalization texts;
  shared::ShopBagsInfo info;
  std::vector<std::string> log;
};

// The league line gets the bonus as a percentage over a multiplier of 1, so 1.5 gives (1.5 - 1) x
// 100 = 50.
TEST_F(BagPopupsTest, TheRankingPopupShowsTheBagWithoutActionsAndTheLeagueBonus) {
  auto popup = Ranking();
  EXPECT_EQ(bench.TextOf("BagContentName"), "Gold bag - Tour 2");
  EXPECT_EQ(bench.TextOf("BagContentTotal"), "x6");
  EXPECT_EQ(bench.TextOf("BagContentEpic"), "x3");
  EXPECT_FALSE(bench.IsVisible("BagContentRarePanel"));
  for (const char* action : {"BagContentStartUnlocking", "BagContentOpenNow", "BagContentShopBuy", "BagContentSpeedUp",
                             "BagContentUnlockLabels", "BagContentAnotherInProgress"}) {
    EXPECT_FALSE(bench.IsVisible(action)) << action;
  }
  // The fixture's gold league: a multiplier of 1.5.
  EXPECT_EQ(bench.TextOf("BagContentLeagueBonusText"), "league_division_perk(50,league_gold)");
  // Presenting the popup moved the wallet's view under the popup's own.
  EXPECT_EQ(wallet->TView()->Parent(), popup->View());
  ASSERT_TRUE(bench.Tap("BagContentClose"));
  EXPECT_THAT(log, ElementsAre("Close"));
}

TEST_F(BagPopupsTest, ALeagueWithoutBonusLeavesTheLeagueLineHidden) {
  // Only the league's type is changed and the rest of the fixture's payload is kept. The cache is
  // updated before Ranking because the popup reads the league once, while it is built.
  core::Json league = testing_support::FixtureLogin::Payload("player")["league"];
  league["type"] = "bronze";
  Caches().LeagueCache->UpdateCache(league);
  auto popup = Ranking();
  EXPECT_FALSE(bench.IsVisible("BagContentLeagueBonus"));
  popup->Back();
  EXPECT_THAT(log, ElementsAre("Close"));
}

TEST_F(BagPopupsTest, TheRankingFormWithADescriptionShowsItInPlaceOfTheBag) {
  auto popup = Ranking();
  BagContentView& view = *popup->TView();
  // The ranking controller does not set these on the view, so the test does so before it calls the
  // form with a description.
  view.SetDependencies(*rig.login.Configs().BagsConfig(), rig.login.Clock(), texts);
  // Refills a view that already shows the gold bag. With the description on, the name stands
  // without its tour ("Cup bag", not "Cup bag - Tour 2") and the total of 4 moves to the loot-only
  // label.
  view.SetupForRanking("Cup bag", "Tour 2", 4, 0, 0, 0, engine::Sprite::Named("cup"), true, "cup_bag_description");
  EXPECT_EQ(bench.TextOf("BagContentName"), "Cup bag");
  EXPECT_TRUE(bench.IsVisible("BagContentDescription"));
  EXPECT_EQ(bench.TextOf("BagContentDescriptionText"), "cup_bag_description");
  EXPECT_TRUE(bench.IsVisible("BagContentDescriptionGlow"));
  EXPECT_FALSE(bench.IsVisible("BagContentImage"));
  EXPECT_FALSE(bench.IsVisible("BagContentGlow"));
  EXPECT_EQ(bench.TextOf("BagContentLootOnlyTotal"), "x4");
}

TEST_F(BagPopupsTest, TheFullSlotsWarningRunsConfirmOrCloseByItsButton) {
  auto warning = std::make_shared<BagSlotsFullViewController>(bench.World(), bench.Builder(kBagSlotsFullViewTemplate));
  warning->Setup([this] { log.push_back("Confirm"); }, [this] { log.push_back("Close"); });
  host->PresentViewController(warning);
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  // Both buttons can be tapped in turn because the callbacks only log and the warning stays up
  // after the first.
  ASSERT_TRUE(bench.Tap("BagSlotsFullYes"));
  ASSERT_TRUE(bench.Tap("BagSlotsFullClose"));
  EXPECT_THAT(log, ElementsAre("Confirm", "Close"));
}

TEST_F(BagPopupsTest, TheMiniViewShowsItsGroupedCountAndOpensTheTooltipOfItsSummary) {
  auto* mini = bench.World().Instantiate<BagMiniView>(kBagMiniViewBuilder, &host->View()->GetGameObject());
  ASSERT_NE(mini, nullptr);
  // A total of 1250 is shown with a thousands separator as "x1,250"; the 30 rare ones appear only
  // in the tooltip.
  mini->SetSummary({1250, {{gameplay_data::ItemRarity::RARE, 30}}});
  EXPECT_EQ(bench.TextOf("BagMiniAmount"), "x1,250");
  EXPECT_FALSE(bench.Exists("BagTooltipBubble"));
  // The bubble is created by the click, not hidden beforehand, hence the check with Exists.
  mini->OnClick();
  EXPECT_TRUE(bench.Exists("BagTooltipBubble"));
  EXPECT_EQ(bench.TextOf("BagTooltipRare"), "x30");
  EXPECT_TRUE(bench.IsVisible("BagTooltipArrow")) << "no rerolls";
}

}  // namespace
}  // namespace economy
