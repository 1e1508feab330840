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
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shop/piggy_bank_miniature_view.h"
#include "ui/screens/shop/piggy_bank_rewards_summary_view.h"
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
  // Divisor 1 gives the maxima and 10 the current amounts, for example 12 "hard" out of 120. The
  // amounts divide by 10 without a remainder, and "band" stands before "racket", which decides the
  // string that is taken first.
  return {{"soft", std::nullopt, 1000 / divisor}, {"hard", std::nullopt, 120 / divisor},
          {"common", std::nullopt, 30 / divisor}, {"rare", std::nullopt, 20 / divisor},
          {"epic", std::nullopt, 10 / divisor},   {"unique", std::nullopt, 10 / divisor},
          {"string", "band", 50 / divisor},       {"string", "racket", 40 / divisor}};
}

// Runs the real controller against the rig's bank, with recorders in place of the widgets. A test
// sets `piggy` first and then calls Built, because the section reads the bank while it is being
// set up.
class PiggyBankSectionTest : public ::testing::Test, protected testing::PiggyBankRig {
 protected:
  PiggyBankShopServices Services() { return {piggy, items, analytics, std::make_shared<assets::PiggyBankAssets>()}; }
  // Builds the section with stand-in widgets put in by hand, then sets it up again.
  std::shared_ptr<PiggyBankShopViewController> Built(const char* builder, int32_t capacity = 6) {
    // The constructor already runs Setup once, on the template's own widgets. The recorders go in
    // afterwards, so they hold just what the second Setup sends them.
    section = std::make_shared<PiggyBankShopViewController>(Bench().World(), builder, Services());
    engine::GameObject& root = section->TView()->GetGameObject();
    summary = root.AddComponent<testing_shop::RecordingPiggyBankRewardsSummary>();
    summary->maxElements = capacity;
    miniature = root.AddComponent<testing_shop::RecordingPiggyBankMiniature>();
    section->TView()->_rewardsSummaryView = summary;
    section->TView()->_piggyBankView = miniature;
    section->Setup();
    // Attaching comes last and leads to Present, so the analytics log holds one PiggyBankShow
    // after this call.
    host->AttachViewController(section);
    return section;
  }

  // Can use Bench() in its initializer because the base classes are constructed before the
  // members.
  testing_screens::FakeItemAssetsFactory items{Bench().World()};
  testing_shop::RecordingPiggyBankAnalytics analytics;
  std::shared_ptr<PiggyBankShopViewController> section;
  // Points at a component of the current section's root, so each call of Built replaces it, as it
  // does `miniature`.
  testing_shop::RecordingPiggyBankRewardsSummary* summary = nullptr;
  testing_shop::RecordingPiggyBankMiniature* miniature = nullptr;
};

TEST_F(PiggyBankSectionTest, AFullBankFillsTheFullOrderUpToCapacityWithoutTheExtraPrizesLabel) {
  piggy.state = PiggyBankState::Full;
  piggy.SetRewards(Rewards(1), Rewards(1));
  Built(kBigPiggyBankShopViewBuilder, 6);
  // A recorded cell reads type, sub-type and amount, with the name key added for strings. Six
  // places end at the second "string", so "soft" and "hard" are missing.
  EXPECT_THAT(summary->cells,
              ElementsAre("unique::10", "epic::10", "string:band:50 " + items.GetItemNameKey("band"), "rare::20",
                          "common::30", "string:racket:40 " + items.GetItemNameKey("racket")));
  // A full bank returns from FillRewards before the label is reached.
  EXPECT_FALSE(summary->extraPrizesLabel);

  // With room left the coins and then the gems come last.
  summary->cells.clear();
  // The old cells are cleared because Setup only adds. Nine places are more than the eight
  // rewards, so the order runs to its end and "hard" closes it.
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
  // With capacity 6 the priority order may fill five cells. In the first case these are band,
  // unique, epic, racket and rare; "common" and "soft" find no room, and "hard" takes the sixth.
  // The zero maximum checks that "epic" gets no cell, and the last case that the label appears
  // even without gems.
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
    // Integer division turns 120 into 12 and 20 into 2, while a zero stays zero.
    for (PiggyBankReward& reward : current) reward.Amount /= 10;
    piggy.SetRewards(current, c.max);
    Built(kSmallPiggyBankShopViewBuilder, 6);
    EXPECT_EQ(summary->cells, c.cells) << c.name;
    EXPECT_TRUE(summary->extraPrizesLabel) << c.name;
    // Detached so that the next case starts with its own section alone on the host.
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
    // Only the state changes between the cases; the price, level and percentage expected below are
    // the rig's own values.
    piggy.state = c.state;
    Built(kSmallPiggyBankShopViewBuilder);
    EXPECT_EQ(Bench().IsVisible("PiggyBankShopBuy"), c.buy);
    // The disabled button follows the state here because this template has a disabled price label,
    // which SetState requires.
    EXPECT_EQ(Bench().IsVisible("PiggyBankShopBuyDisabled"), c.disabled);
    EXPECT_EQ(Bench().IsVisible("PiggyBankShopGlow"), c.glow);
    // Both labels are checked in both states, since SetPrice writes them whichever button is
    // visible.
    EXPECT_EQ(Bench().TextOf("PiggyBankShopPrice"), "1,250");
    EXPECT_EQ(Bench().TextOf("PiggyBankShopDisabledPrice"), "1,250");
    EXPECT_EQ(miniature->level, 2);
    EXPECT_EQ(miniature->percentage, 60);
    // The art object is present though the test fills nothing in, so SetState gets past its null
    // check and hands the bar its fills.
    EXPECT_TRUE(miniature->state.has_value());
    host->DettachViewController(section);
  }
}

// The shipped templates, without stand-ins: the miniature, the state's art and the summary's cells.
TEST_F(PiggyBankSectionTest, TheShippedSectionsShowLevelFillStateArtAndRewards) {
  auto art = std::make_shared<assets::PiggyBankAssets>();
  // Each type needs an entry, because the real summary logs a type without art and gives it no
  // cell.
  for (const char* type : {"soft", "hard", "common", "rare", "epic", "unique", "string"}) {
    assets::PiggyBankSummaryAssets row;
    row.Type = type;
    row.TitleKey = std::string("title_") + type;
    art->SummaryAssets.push_back(row);
  }
  struct Case {
    PiggyBankState state;
    const char* builder;
    const char* background;
    engine::Color fill;
    size_t cells;
  };
  // Eight rewards are on offer, so the cell count shows the template's capacity. The small
  // section's 3 are two from the priority order, "string" and "unique", followed by the gems; the
  // big section's 6 all come from the full order.
  const std::vector<Case> cases = {
      {PiggyBankState::Empty, kSmallPiggyBankShopViewBuilder, "shop_empty", engine::Color::Red(), 3},
      {PiggyBankState::PartiallyFull, kSmallPiggyBankShopViewBuilder, "shop_partial", engine::Color::Green(), 3},
      {PiggyBankState::Full, kBigPiggyBankShopViewBuilder, "shop_full", engine::Color::Blue(), 6},
  };
  for (const Case& c : cases) {
    // Binds to the state's own slot inside `art`, so the writes below change the shared art and
    // not a copy.
    assets::PiggyBankStateAssets& look =
        c.state == PiggyBankState::Empty
            ? art->EmptyState
            : (c.state == PiggyBankState::PartiallyFull ? art->PartiallyFullState : art->FullState);
    look.ShopBackground = std::make_shared<engine::Material>(c.background);
    // The same colour at both ends makes the gradient constant, so the sample at 0.5 further down
    // equals the colour itself.
    look.ProgressBarFill.SetKeys({{c.fill, 0.0f}, {c.fill, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.background);
    piggy.state = c.state;
    piggy.SetRewards(Rewards(10), Rewards(1));
    PiggyBankShopServices services = Services();
    // Replaced before construction, as the constructor passes the art on and runs Setup with it.
    services.assets = art;
    // Built directly, because Built would put the recorders in place of the widgets under test.
    section = std::make_shared<PiggyBankShopViewController>(Bench().World(), c.builder, services);
    host->AttachViewController(section);
    PiggyBankShopView& view = *section->TView();

    EXPECT_EQ(Bench().TextOf("PiggyBankShopLevel"),
              economy::ToUpperLocalized(Bench().World(), economy::Localized(Bench().World(), "level_label", 2)));
    EXPECT_EQ(Bench().TextOf("PiggyBankShopBarPercentage"), "60%");
    // Asserted so that a missing material ends the test here and is not dereferenced on the next
    // line.
    ASSERT_NE(view._background.Get()->GetMaterial(), nullptr);
    EXPECT_EQ(view._background.Get()->GetMaterial()->Name(), c.background);
    auto* bank = WidgetOf<PiggyBankMiniatureView>(view._piggyBankView);
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->_progressBar->_fillGradient->Gradient().Evaluate(0.5f), c.fill);

    auto* shipped = WidgetOf<PiggyBankRewardsSummaryView>(view._rewardsSummaryView);
    ASSERT_NE(shipped, nullptr);
    size_t cells = 0;
    for (const engine::Weak<engine::GameObject>& row : shipped->_rows) {
      // Counts only children with a SmallRewardView, the same measure the summary uses to find
      // room in a row.
      for (engine::GameObject* child : row->Children()) cells += child->GetComponent<SmallRewardView>() ? 1 : 0;
    }
    EXPECT_EQ(cells, c.cells);
    // Rows are hidden until AddReward puts a cell in them, so a visible first row shows that the
    // filling reached it.
    EXPECT_TRUE(Bench().IsVisible("PiggyBankShopRow0"));
    host->DettachViewController(section);
  }
}

TEST_F(PiggyBankSectionTest, ClicksReportTheirAnalyticsBeforeTheOwnerHearsOfThem) {
  Built(kSmallPiggyBankShopViewBuilder);
  // Building and setting up report nothing; the single entry comes from attaching. It is cleared
  // next so that the final check sees clicks alone.
  EXPECT_THAT(*analytics.log, ElementsAre("PiggyBankShow(shopPanel, Shop)"));
  analytics.log->clear();
  std::vector<std::string> heard;
  // The handlers are assigned after construction, which works because the controller reads them at
  // each click. The section's own button carries no popup, hence "buy" below.
  section->OnBuyClicked = [&](main_hub::IPiggyBankPopupViewController* popup) {
    heard.push_back(popup ? "buy with popup" : "buy");
  };
  section->OnPanelClick = [&] { heard.push_back("panel"); };
  section->OnInfoClicked = [&] { heard.push_back("info"); };
  ASSERT_TRUE(Bench().Tap("PiggyBankShopBuy"));
  ASSERT_TRUE(Bench().Tap("PiggyBankShopInfo"));
  ASSERT_TRUE(Bench().Tap("PiggyBankShopPanel"));
  EXPECT_THAT(heard, ElementsAre("buy", "info", "panel"));
  // Three taps leave two entries: buy and panel are reported, while info goes to the owner without
  // analytics.
  EXPECT_THAT(*analytics.log,
              ElementsAre("PiggyBankClickSuccess(shopPanel, Shop)", "PiggyBankClickSuccess(shopPanel, Shop)"));
}

}  // namespace
}  // namespace shop
