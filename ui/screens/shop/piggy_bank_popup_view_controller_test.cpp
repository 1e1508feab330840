// The piggy-bank popup on the screen bench over a piggy bank the test sets
// (state, level, fill, rewards, countdown): what each state shows, the
// summary read from the widget tree in priority order, the max-rewards
// switch, the fill bar's text, and the ways it closes.

#include "ui/screens/shop/piggy_bank_popup_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "telemetry/analytics_interface/null_analytics.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/main_hub/recording_hub_neighbours.h"
#include "testing/main_hub/recording_tabs.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shop/offers_view_templates.h"
#include "ui/screens/shop/view_templates.h"

namespace shop {
namespace {

using metagame::PiggyBankReward;
using metagame::PiggyBankState;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A bank whose answers are plain public fields. Setting a field informs nobody; a test calls
// Notify to reach the observers, and that makes an open popup close.
class FakePiggyBank final : public core::MetagameCache<metagame::IPiggyBankCacheReadonly> {
 public:
  void UpdateCache(const core::Json&) override {}
  void Notify() const { NotifyObservers(); }

  int32_t Level() const override { return level; }
  // Follows state, not percentage: a bank set to Full still reports 40 percent unless the test
  // changes that as well.
  bool IsFull() const override { return state == PiggyBankState::Full; }
  bool ShouldDisplayPiggyBank() const override { return true; }
  int32_t GetPercentageFull() const override { return percentage; }
  int32_t GetPercentageFullBeforeAdd() const override { return percentage; }
  std::vector<PiggyBankReward> GetMaxRewards() const override { return maxRewards; }
  std::vector<PiggyBankReward> GetCurrentRewards() const override { return currentRewards; }
  int32_t GetCostToOpen() const override { return cost; }
  PiggyBankState GetState() const override { return state; }
  PiggyBankState GetStateBeforeAdd() const override { return state; }
  int64_t GetRemainingTimeToExpire() const override { return remaining; }
  std::string GetBagType() const override { return "piggy"; }
  bool ShouldTriggerAutomaticPopup() const override { return false; }
  bool HasSeenOfferPopup() const override { return seen > 0; }
  // Counts calls instead of setting a flag, so a test can tell one marking from several.
  void SeenOfferPopup() override { ++seen; }

  PiggyBankState state = PiggyBankState::PartiallyFull;
  int32_t level = 2;
  int32_t percentage = 40;
  int32_t cost = 120;
  // 1 hour, 2 minutes and 5 seconds.
  int64_t remaining = 3725;
  std::vector<PiggyBankReward> maxRewards;
  std::vector<PiggyBankReward> currentRewards;
  int seen = 0;
};

// Keeps each show as "type@location", for example "popup@Shop".
class RecordingAnalytics final : public telemetry::NullAnalytics {
 public:
  void PiggyBankShow(const std::string& type, const std::string& location) override {
    shown.push_back(type + "@" + location);
  }
  std::vector<std::string> shown;
};

// One reward at its maximum and at its current amount.
struct Reward {
  std::string type;
  int32_t max;
  int32_t current;
  // Set for the "string" rewards; it is the key the item's sprite and name are looked up by.
  std::optional<std::string> subType = std::nullopt;
};

// What a cell shows: "<icon>:<amount>".
using Cells = std::vector<std::string>;

// Owns everything the popup refers to, so the bank, items, analytics and wallet stay valid through
// each test. Open presents a popup on the host, and the shared log keeps wallet calls and popup
// events in one sequence, which lets tests check their order.
class PiggyBankPopupTest : public ::testing::Test {
 protected:
  PiggyBankPopupTest() {
    RegisterViewBuilders(bench.World());
    testing_main_hub::RegisterRecordingTabTemplates(bench.World());
    host = std::make_shared<testing_main_hub::RecordingPopup>(bench.World(), "Host", log);
    wallet = std::make_shared<testing_main_hub::RecordingWallet>(bench.World(), log);
    bench.Wireframe().ShowOnWindow(*host);
    host->PresentImplementation();
    // Drops what the setup itself logged, so tests start from an empty log.
    log->clear();
    auto art = std::make_shared<assets::PiggyBankAssets>();
    for (const char* type : {"soft", "hard", "common", "rare", "epic", "unique", "string"}) {
      assets::PiggyBankSummaryAssets row;
      row.Type = type;
      row.TitleKey = std::string("title_") + type;
      row.Icon = engine::Sprite::Named(std::string("icon_") + type);
      // Off for coins and gems, which read "20" or "1,500"; the other types read like "x2".
      row.formatRewardAmount = row.Type != "soft" && row.Type != "hard";
      art->SummaryAssets.push_back(row);
    }
    // Only the full state gets a background here, so a match shows that the art was picked by
    // state.
    art->FullState.PopupBackground = std::make_shared<engine::Material>("piggy_full");
    assets = art;
  }

  // Fills both lists in the same order, as the controller pairs duplicates of a type by position.
  void Rewards(const std::vector<Reward>& rewards) {
    bank.maxRewards.clear();
    bank.currentRewards.clear();
    for (const Reward& r : rewards) {
      bank.maxRewards.push_back({r.type, r.subType, r.max});
      bank.currentRewards.push_back({r.type, r.subType, r.current});
    }
  }
  std::shared_ptr<PiggyBankPopupViewController> Open() {
    auto popup = std::make_shared<PiggyBankPopupViewController>(
        bench.World(), bench.Builder(kPiggyBankPopupViewTemplate),
        PiggyBankPopupServices{bank, items, analytics, texts, *wallet, assets}, "Shop");
    // Subscribed before presenting, so no event of the popup is missed.
    subscriptions.push_back(popup->Purchased.Subscribe([this] { log->push_back("Purchased"); }));
    subscriptions.push_back(popup->FinishedPresenting.Subscribe([this] { log->push_back("FinishedPresenting"); }));
    host->PresentViewController(popup);
    return popup;
  }
  Cells SummaryCells(PiggyBankPopupViewController& popup) {
    Cells cells;
    // Goes row by row and then child by child, which gives the cells in the order they were
    // filled.
    for (const engine::Weak<engine::GameObject>& row : popup.TView()->RewardsSummary()->_rows) {
      for (engine::GameObject* child : row->Children()) {
        auto* cell = child->GetComponent<SmallRewardView>();
        // Children that are not reward cells are passed over.
        if (!cell) continue;
        const auto& sprite = cell->_singleRewardIcon->GetSprite();
        cells.push_back((sprite ? sprite->name : "none") + ":" + cell->_rewardAmount->GetText());
      }
    }
    return cells;
  }
  // A hidden widget yields a marker instead of its text, so comparing the text checks the
  // visibility too.
  std::string Text(const char* name) { return bench.IsVisible(name) ? bench.TextOf(name) : "<hidden>"; }
  std::string Full() { return economy::ToUpperLocalized(bench.World(), economy::Localized(bench.World(), "full")); }

  // Declared first because items is built from its world; members are destroyed in reverse order,
  // so the bench also goes last.
  testing_screens::ScreenBench bench;
  testing_support::ArgumentLocalization texts;
  testing_screens::FakeItemAssetsFactory items{bench.World()};
  RecordingAnalytics analytics;
  FakePiggyBank bank;
  testing_main_hub::TabLog log = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<testing_main_hub::RecordingWallet> wallet;
  std::shared_ptr<testing_main_hub::RecordingPopup> host;
  std::shared_ptr<const assets::PiggyBankAssets> assets;
  std::vector<core::Subscription> subscriptions;
};

TEST_F(PiggyBankPopupTest, EachStateShowsItsControls) {
  struct Case {
    PiggyBankState state;
    bool buy, maxRewards, hint, animation;
  };
  // Columns after the state: open button, max-rewards control, hint, animation.
  for (const Case& c : {Case{PiggyBankState::Empty, false, true, true, false},
                        Case{PiggyBankState::PartiallyFull, true, true, false, false},
                        Case{PiggyBankState::Full, true, false, false, true}}) {
    SCOPED_TRACE(static_cast<int>(c.state));
    bank.state = c.state;
    const auto popup = Open();
    EXPECT_EQ(bench.IsVisible("PiggyBankBuy"), c.buy);
    EXPECT_EQ(bench.IsVisible("PiggyBankMaxRewards"), c.maxRewards);
    EXPECT_EQ(bench.IsVisible("PiggyBankFillHint"), c.hint);
    EXPECT_EQ(bench.IsVisible("PiggyBankAnimation"), c.animation);
    if (c.state == PiggyBankState::Full) {
      EXPECT_EQ(popup->TView()->_background->GetMaterial(), assets->FullState.PopupBackground);
    }
    // The picture and the animation take turns, so one is visible exactly when the other is not.
    EXPECT_EQ(bench.IsVisible("PiggyBankPicture"), !c.animation);
    EXPECT_TRUE(bench.IsVisible("PiggyBankTimer")) << "the countdown shows in every state";
    popup->SelfDismiss();
    // Lets the dismissal take effect before the next case looks widgets up by the same names.
    bench.RunFrames(1);
  }
}

TEST_F(PiggyBankPopupTest, ThePresentationReportsDrawsAndMarksTheBankSeenAfterTheEntry) {
  const auto popup = Open();
  EXPECT_THAT(analytics.shown, ElementsAre("popup@Shop"));
  EXPECT_THAT(*log, ElementsAre("Wallet.AddOnView"));
  // The expected text comes from the same formatter, so this checks the seconds passed in and not
  // the wording.
  EXPECT_EQ(Text("PiggyBankExpiresIn"), metagame::MetagameUtils::PrettyStringFromSecondsFull(texts, 3725));
  EXPECT_EQ(Text("PiggyBankBarPercentage"), "40%");
  EXPECT_EQ(Text("BuyButtonHardCost"), "120");
  EXPECT_EQ(bank.seen, 0) << "only once the entry has played";
  // Long enough for the entry effect to finish and its completion to mark the bank.
  bench.RunSeconds(0.5f);
  EXPECT_EQ(bank.seen, 1);
  // Changed without Notify: the per-frame update alone must pick it up, and a notification would
  // close the popup.
  bank.remaining = 3724;
  bench.RunFrames(1);
  EXPECT_EQ(Text("PiggyBankExpiresIn"), metagame::MetagameUtils::PrettyStringFromSecondsFull(texts, 3724))
      << "the countdown follows the second";
}

TEST_F(PiggyBankPopupTest, TheBarReadsFullAboveNinetyNine) {
  // The bar is built on a bare object, with no popup around it.
  ProgressBarView* bar = BuildProgressBar(*bench.World().CreateGameObject("Holder"), "Bar");
  for (const auto& [percent, text] :
       std::vector<std::pair<int, std::string>>{{0, "0%"}, {99, "99%"}, {100, Full()}, {140, Full()}}) {
    bar->SetPercentage(percent);
    EXPECT_EQ(bar->_percentage->GetText(), text) << percent;
    // The fill stops at 1.0: 140 percent gives min(140, 100) / 100, while 99 gives 0.99.
    EXPECT_FLOAT_EQ(bar->_fill->FillAmount(), std::min(percent, 100) / 100.0f);
  }
}

TEST_F(PiggyBankPopupTest, TheSummaryFollowsThePriorityList) {
  // Coins and gems unformatted, the rest "x"; a maximum of 0 gets no cell, a
  // current 0 under a positive maximum does; two strings fill both string
  // slots in list order, a third is left out.
  Rewards({{"hard", 50, 20},
           {"soft", 1000, 1500},
           {"string", 3, 1, "string_a"},
           {"common", 0, 0},
           {"string", 2, 0, "string_b"},
           {"epic", 4, 2},
           {"string", 5, 5, "string_c"},
           {"rare", 6, 3}});
  const auto popup = Open();
  // Slot by slot: unique is absent, then epic, string_a and rare, common is skipped for its
  // maximum of 0, then string_b, soft and hard. The soft amount of 1500 exceeds its maximum of
  // 1000 and is shown as it is, without clamping.
  EXPECT_THAT(SummaryCells(*popup), ElementsAre("icon_epic:x2", "string_a_card:x1", "icon_rare:x3", "string_b_card:x0",
                                                "icon_soft:1,500", "icon_hard:20"));
}

TEST_F(PiggyBankPopupTest, TheSummaryStopsAtItsCapacityAndWidensItsRowsFromTheSeventhCell) {
  // One reward for each of the eight priority slots, so capacity alone decides what is left out.
  Rewards({{"hard", 1, 1},
           {"soft", 1, 1},
           {"common", 1, 1},
           {"rare", 1, 1},
           {"epic", 1, 1},
           {"unique", 1, 1},
           {"string", 1, 1, "s1"},
           {"string", 1, 1, "s2"}});
  bank.state = PiggyBankState::Full;
  {
    // Built by hand instead of through Open, because the capacity must change between construction
    // and presenting, which fills the summary.
    auto popup = std::make_shared<PiggyBankPopupViewController>(
        bench.World(), bench.Builder(kPiggyBankPopupViewTemplate),
        PiggyBankPopupServices{bank, items, analytics, texts, *wallet}, "Shop");
    PiggyBankRewardsSummaryView* summary = popup->TView()->RewardsSummary();
    // The services carry no art here, so the constructor leaves the summary's own untouched and
    // the test sets it directly.
    summary->_piggyBankAssets = assets;
    summary->_maxElements = 6;
    host->PresentViewController(popup);
    // Slots 0 to 5 take the six cells: unique, epic, s1, rare, common and s2.
    EXPECT_EQ(summary->ElementsCount(), 6);
    EXPECT_EQ(SummaryCells(*popup).back(), "s2_card:x1") << "coins and gems are the lowest and left out";
    EXPECT_FLOAT_EQ(summary->_vlg->Spacing(), 0.0f);
    popup->SelfDismiss();
  }
  auto popup = Open();
  // With the template's own capacity all eight fit, and the row spacing goes from 0 to 10.
  EXPECT_EQ(popup->TView()->RewardsSummary()->ElementsCount(), 8);
  EXPECT_FLOAT_EQ(popup->TView()->RewardsSummary()->_vlg->Spacing(), 10.0f);
}

TEST_F(PiggyBankPopupTest, TheMaxRewardsSwitchRewritesTheCellsItShows) {
  // The maximum of 0 has no cell: its amount must not shift the others.
  Rewards({{"epic", 0, 0}, {"rare", 6, 3}, {"hard", 50, 20}});
  // The cells belong to slots 3 (rare) and 7 (hard); the epic at slot 1 has none.
  const auto popup = Open();
  bench.RunSeconds(0.5f);
  ASSERT_THAT(SummaryCells(*popup), ElementsAre("icon_rare:x3", "icon_hard:20"));
  ASSERT_TRUE(bench.Tap("PiggyBankShowMaxRewards"));
  EXPECT_THAT(SummaryCells(*popup), ElementsAre("icon_rare:x6", "icon_hard:50"));
  EXPECT_TRUE(bench.IsVisible("PiggyBankMaxRewardsOn"));
  const auto& rows = popup->TView()->RewardsSummary()->_rows;
  // Red comes from the highlight flag, which is passed as true for the maximum amounts and false
  // for the current ones.
  EXPECT_EQ(rows[0]->GetChild(0).GetComponent<SmallRewardView>()->_rewardAmount->Color(), engine::Color::Red());
  ASSERT_TRUE(bench.Tap("PiggyBankHideMaxRewards"));
  EXPECT_THAT(SummaryCells(*popup), ElementsAre("icon_rare:x3", "icon_hard:20"));
  EXPECT_EQ(rows[0]->GetChild(0).GetComponent<SmallRewardView>()->_rewardAmount->Color(), engine::Color::White());
}

TEST_F(PiggyBankPopupTest, TheOpenButtonOnlyReportsThePurchase) {
  const auto popup = Open();
  bench.RunSeconds(0.5f);
  // Removes the entry made when the wallet bar was added, leaving what the tap causes.
  log->clear();
  ASSERT_TRUE(bench.Tap("BuyButton"));
  EXPECT_THAT(*log, ElementsAre("Purchased"));
  EXPECT_TRUE(popup->TView()->GetGameObject().ActiveInHierarchy()) << "the owner opens the bank";
}

TEST_F(PiggyBankPopupTest, ClosingOrAnyChangeOfTheBankLeavesAfterTheReverseEntry) {
  for (const bool byCache : {false, true}) {
    SCOPED_TRACE(byCache);
    // Held weakly, so the test does not keep the popup alive and expired can show that it was
    // freed.
    std::weak_ptr<PiggyBankPopupViewController> popup = Open();
    bench.RunSeconds(0.5f);
    log->clear();
    if (byCache) {
      bank.Notify();
      // The second change arrives while the exit is already playing; the single pair of log
      // entries below shows that it is ignored.
      bank.Notify();
    } else {
      ASSERT_TRUE(bench.Tap("PiggyBankClose"));
    }
    EXPECT_THAT(*log, IsEmpty()) << "the reverse entry plays first";
    bench.RunSeconds(0.5f);
    EXPECT_THAT(*log, ElementsAre("Wallet.RemoveFromView", "FinishedPresenting"));
    EXPECT_TRUE(popup.expired());
    // The cache must not keep the observer of a popup that is gone, and the next round starts with
    // the same bank.
    EXPECT_EQ(bank.ObserverCount(), 0u);
  }
}

}  // namespace
}  // namespace shop
