// The shop's piggy-bank section: the summary filled in the full and the
// not-full order (the gems last), the state's buttons, the price, and the
// clicks with their analytics.

#include "ui/screens/shop/piggy_bank_shop_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/screens/fake_item_assets_factory.h"
#include "testing/shop/recording_piggy_bank_analytics.h"
#include "testing/shop/recording_piggy_bank_widgets.h"
#include "ui/screens/shop/piggy_bank_test_support.h"
#include "ui/screens/shop/piggy_bank_view_templates.h"

namespace shop {
namespace {

using metagame::PiggyBankReward;
using metagame::PiggyBankState;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Every type once (two strings), current amounts a tenth of the maximum.
std::vector<PiggyBankReward> Rewards(int32_t divisor) {
  return {{"soft", std::nullopt, 1000 / divisor}, {"hard", std::nullopt, 120 / divisor},
          {"common", std::nullopt, 30 / divisor}, {"rare", std::nullopt, 20 / divisor},
          {"epic", std::nullopt, 10 / divisor},   {"unique", std::nullopt, 10 / divisor},
          {"string", "band", 50 / divisor},       {"string", "racket", 40 / divisor}};
}

class PiggyBankSectionTest : public ::testing::Test, protected testing::PiggyBankRig {
 protected:
  PiggyBankShopServices Services() { return {piggy, items, analytics}; }
  // Builds the section with stand-in widgets put in by hand, then sets it up again.
  std::shared_ptr<PiggyBankShopViewController> Built(const char* builder, int32_t capacity = 6) {
    section = std::make_shared<PiggyBankShopViewController>(Bench().World(), builder, Services());
    engine::GameObject& root = section->TView()->GetGameObject();
    summary = root.AddComponent<testing_shop::RecordingPiggyBankRewardsSummary>();
    summary->maxElements = capacity;
    miniature = root.AddComponent<testing_shop::RecordingPiggyBankMiniature>();
    section->TView()->_rewardsSummaryView = summary;
    section->TView()->_piggyBankView = miniature;
    section->Setup();
    host->AttachViewController(section);
    return section;
  }

  testing_screens::FakeItemAssetsFactory items{Bench().World()};
  testing_shop::RecordingPiggyBankAnalytics analytics;
  std::shared_ptr<PiggyBankShopViewController> section;
  testing_shop::RecordingPiggyBankRewardsSummary* summary = nullptr;
  testing_shop::RecordingPiggyBankMiniature* miniature = nullptr;
};

TEST_F(PiggyBankSectionTest, AFullBankFillsTheFullOrderUpToCapacityWithoutTheExtraPrizesLabel) {
  piggy.state = PiggyBankState::Full;
  piggy.SetRewards(Rewards(1), Rewards(1));
  Built(kBigPiggyBankShopViewBuilder, 6);
  EXPECT_THAT(summary->cells,
              ElementsAre("unique::10", "epic::10", "string:band:50 " + items.GetItemNameKey("band"), "rare::20",
                          "common::30", "string:racket:40 " + items.GetItemNameKey("racket")));
  EXPECT_FALSE(summary->extraPrizesLabel);

  // With room left the coins and then the gems come last.
  summary->cells.clear();
  summary->maxElements = 9;
  section->Setup();
  EXPECT_THAT(summary->cells, ::testing::SizeIs(8));
  EXPECT_EQ(summary->cells.back(), "hard::120");
}

TEST_F(PiggyBankSectionTest, ANotFullBankKeepsACellForTheGemsLastAndAddsTheExtraPrizesLabel) {
  struct Case {
    const char* name;
    std::vector<PiggyBankReward> max;
    std::vector<std::string> cells;
  };
  const std::vector<Case> cases = {
      {"many types",
       Rewards(1),
       {"string:band:5 " + items.GetItemNameKey("band"), "unique::1", "epic::1",
        "string:racket:4 " + items.GetItemNameKey("racket"), "rare::2", "hard::12"}},
      {"few types", {{"rare", std::nullopt, 20}, {"hard", std::nullopt, 120}}, {"rare::2", "hard::12"}},
      {"a zero maximum",
       {{"epic", std::nullopt, 0}, {"rare", std::nullopt, 20}, {"hard", std::nullopt, 120}},
       {"rare::2", "hard::12"}},
      {"no gems", {{"rare", std::nullopt, 20}}, {"rare::2"}},
  };
  for (const Case& c : cases) {
    std::vector<PiggyBankReward> current = c.max;
    for (PiggyBankReward& reward : current) reward.Amount /= 10;
    piggy.SetRewards(current, c.max);
    Built(kSmallPiggyBankShopViewBuilder, 6);
    EXPECT_EQ(summary->cells, c.cells) << c.name;
    EXPECT_TRUE(summary->extraPrizesLabel) << c.name;
    host->DettachViewController(section);
  }
}

TEST_F(PiggyBankSectionTest, AnEmptyBankShowsTheDisabledPriceAndNeitherGlowNorBuyButton) {
  struct Case {
    PiggyBankState state;
    bool buy, disabled, glow;
  };
  for (const Case& c :
       {Case{PiggyBankState::Empty, false, true, false}, Case{PiggyBankState::PartiallyFull, true, false, true}}) {
    piggy.state = c.state;
    Built(kSmallPiggyBankShopViewBuilder);
    EXPECT_EQ(Bench().IsVisible("PiggyBankShopBuy"), c.buy);
    EXPECT_EQ(Bench().IsVisible("PiggyBankShopBuyDisabled"), c.disabled);
    EXPECT_EQ(Bench().IsVisible("PiggyBankShopGlow"), c.glow);
    EXPECT_EQ(Bench().TextOf("PiggyBankShopPrice"), "1,250");
    EXPECT_EQ(Bench().TextOf("PiggyBankShopDisabledPrice"), "1,250");
    EXPECT_EQ(miniature->level, 2);
    EXPECT_EQ(miniature->percentage, 60);
    EXPECT_TRUE(miniature->state.has_value());
    host->DettachViewController(section);
  }
}

TEST_F(PiggyBankSectionTest, ClicksReportTheirAnalyticsBeforeTheOwnerHearsOfThem) {
  Built(kSmallPiggyBankShopViewBuilder);
  EXPECT_THAT(*analytics.log, ElementsAre("PiggyBankShow(shopPanel, Shop)"));
  analytics.log->clear();
  std::vector<std::string> heard;
  section->OnBuyClicked = [&](main_hub::IPiggyBankPopupViewController* popup) {
    heard.push_back(popup ? "buy with popup" : "buy");
  };
  section->OnPanelClick = [&] { heard.push_back("panel"); };
  section->OnInfoClicked = [&] { heard.push_back("info"); };
  ASSERT_TRUE(Bench().Tap("PiggyBankShopBuy"));
  ASSERT_TRUE(Bench().Tap("PiggyBankShopInfo"));
  section->TView()->HandlePanelClick();
  EXPECT_THAT(heard, ElementsAre("buy", "info", "panel"));
  EXPECT_THAT(*analytics.log,
              ElementsAre("PiggyBankClickSuccess(shopPanel, Shop)", "PiggyBankClickSuccess(shopPanel, Shop)"));
}

}  // namespace
}  // namespace shop
