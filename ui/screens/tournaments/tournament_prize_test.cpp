// The prizes of a league: a prize row filled from a reward (the counters shown, the rare count beside unique and epic
// ones, the place's look by rank, fixed items), the recycling prize list, and the prize popup of a rank on the bench
// (the bag of the rank, its name and tour, the cards of the currencies and fixed items, the close after the exit).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/items/bag_assets_factory.h"
#include "assets/items/shop_assets_factory.h"
#include "metagame/models/tournament_league.h"
#include "platform/engine/world.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "testing/screens/screen_bench.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/economy/consumable_card_view.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/tournaments/tournament_prize_scroll_view.h"
#include "ui/screens/tournaments/tournament_ranking_bag_content_view_controller.h"
#include "ui/screens/tournaments/view_templates.h"

namespace tournaments {
namespace {

using metagame::TournamentReward;

TournamentReward Reward(int rank, const core::Json& json) { return TournamentReward(rank, json); }

// A counter whose object is missing reads as hidden, just like an inactive one.
bool Shown(const engine::Weak<TournamentPrizeCellItem>& counter) {
  return counter.Get() && counter->GetGameObject().ActiveSelf();
}
// Dereferences the counter and its label without a check, so both must exist in the template.
std::string Amount(const engine::Weak<TournamentPrizeCellItem>& counter) { return counter->_amount->GetText(); }
// Exact float comparison, suited to colours taken over unchanged rather than blended.
bool Same(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
// Compares the number of colour keys and the first and last colours only; middle colours and key
// positions are not looked at. Both gradients need at least one key, because front and back are
// read once the sizes match.
bool Same(const engine::Gradient& a, const engine::Gradient& b) {
  return a.ColorKeys().size() == b.ColorKeys().size() &&
         Same(a.ColorKeys().front().color, b.ColorKeys().front().color) &&
         Same(a.ColorKeys().back().color, b.ColorKeys().back().color);
}

// Works on a bare world with the tournament templates, without a bench or a login, because filling
// a cell needs only lookups and texts.
class PrizeCellTest : public ::testing::Test {
 protected:
  PrizeCellTest() { RegisterViewBuilders(world); }
  TournamentPrizeViewCell* Cell() {
    auto* cell = world.Instantiate<TournamentPrizeViewCell>(kTournamentPrizeCellBuilder);
    // Set before any fill, so the counters can format their amounts through the argument-printing
    // localization.
    cell->SetTexts(&texts);
    return cell;
  }
  // Both lookups name the sprite after their argument, which lets a test read back what was asked:
  // rank 7 yields "bag7". Item ids are also collected in items, in the order they are requested.
  void Fill(TournamentPrizeViewCell& cell, const TournamentReward& reward) {
    FillPrizeCell(
        cell, reward, [](int32_t rank) { return engine::Sprite::Named("bag" + std::to_string(rank)); },
        [this](const std::string& id) {
          items.push_back(id);
          return assets::AssetPromise<assets::SpriteAsset>::From(engine::Sprite::Named(id));
        });
  }
  std::vector<engine::GameObject*> Fixed(TournamentPrizeViewCell& cell) { return cell._fixedItemsRoot->Children(); }

  engine::World world;
  testing_support::ArgumentLocalization texts;
  std::vector<std::string> items;
};

TEST_F(PrizeCellTest, TheRareCountHidesOnlyBesideUniqueAndEpicCards) {
  struct Case {
    int unique, epic, rare;
    bool rareShown;
  };
  // One special rarity beside the rare cards keeps their counter, whether unique or epic; only
  // both together hide it. The two hiding rows use different counts, so the rule is shown to
  // depend on presence and not on amounts.
  for (const Case& c : std::vector<Case>{{1, 0, 4, true}, {0, 3, 4, true}, {1, 2, 4, false}, {2, 1, 5, false}}) {
    // A new cell for each case, so no counter state carries over from the previous one.
    TournamentPrizeViewCell* cell = Cell();
    Fill(*cell, Reward(1, {{"items", {{"unique", c.unique}, {"epic", c.epic}, {"rare", c.rare}}}}));
    EXPECT_EQ(Shown(cell->_rareCards), c.rareShown) << c.unique << " " << c.epic;
    if (c.rareShown) {
      EXPECT_EQ(Amount(cell->_rareCards), std::to_string(c.rare));
    }
    EXPECT_EQ(Shown(cell->_uniqueCards), c.unique > 0);
    EXPECT_EQ(Shown(cell->_epicCards), c.epic > 0);
    // The total still includes rare cards whose own counter is hidden: 1 unique, 2 epic and 4 rare
    // give 7.
    EXPECT_EQ(Amount(cell->_totalCards), std::to_string(c.unique + c.epic + c.rare));
  }
}

TEST_F(PrizeCellTest, ARewardOfNothingShowsOnlyThePlaceTheBagAndTheFixedItems) {
  TournamentPrizeViewCell* cell = Cell();
  Fill(*cell, Reward(7, {{"fixedItems", {{"string_a", 2}, {"string_b", 0}}}}));
  for (const auto* counter :
       {&cell->_coins, &cell->_gems, &cell->_totalCards, &cell->_rareCards, &cell->_epicCards, &cell->_uniqueCards}) {
    EXPECT_FALSE(Shown(*counter));
  }
  EXPECT_EQ(cell->_placeLabel->GetText(), "7");
  EXPECT_EQ(cell->_bagImage->GetSprite()->name, "bag7");
  // The item with a count of 0 has its sprite requested too, so it is created like the other and
  // differs only in being hidden.
  EXPECT_EQ(items, (std::vector<std::string>{"string_a", "string_b"}));
  const std::vector<engine::GameObject*> fixed = Fixed(*cell);
  ASSERT_EQ(fixed.size(), 2u);
  // The counter's format key with the big-number text; a count of 0 hides its counter.
  EXPECT_EQ(fixed[0]->GetComponent<TournamentPrizeCellItem>()->_amount->GetText(), "tournament_prize_amount(2)");
  EXPECT_TRUE(fixed[0]->ActiveSelf());
  EXPECT_FALSE(fixed[1]->ActiveSelf());
}

TEST_F(PrizeCellTest, CurrenciesUseBigNumbersAndThePlaceItsRankLook) {
  TournamentPrizeViewCell* cell = Cell();
  Fill(*cell, Reward(2, {{"softCurrency", 1500}, {"hardCurrency", 20}}));
  // 1500 is shortened to "1.5K", while 20 is small enough to be shown in full.
  EXPECT_EQ(Amount(cell->_coins), "1.5K");
  EXPECT_EQ(Amount(cell->_gems), "20");
  // SetRank restyles a cell that is already filled, so one cell can walk through the ranks. Rank 4
  // is the first with the normal look.
  for (int rank = 1; rank <= 4; ++rank) {
    cell->SetRank(rank);
    const engine::Gradient& expected = rank == 1   ? cell->_firstPlaceBackgroundColor
                                       : rank == 2 ? cell->_secondPlaceBackgroundColor
                                       : rank == 3 ? cell->_thirdPlaceBackgroundColor
                                                   : cell->_normalPlaceBackgroundColor;
    EXPECT_TRUE(Same(cell->_placeBackground->Gradient(), expected)) << rank;
    // The label has just two colours: ranks 1 to 3 share one although their backgrounds differ.
    EXPECT_TRUE(Same(cell->_placeLabel->Color(), rank < 4 ? cell->_topPlacesTextColor : cell->_normalPlaceTextColor))
        << rank;
  }
}

TEST_F(PrizeCellTest, TheListRecyclesCellsWithoutTheirFixedItemsAndRaisesTheTappedReward) {
  auto* list = world.Instantiate<TournamentPrizeScrollView>(kTournamentPrizeListBuilder);
  list->Setup(
      [](int32_t) { return std::nullopt; },
      [](const std::string& id) { return assets::AssetPromise<assets::SpriteAsset>::From(engine::Sprite::Named(id)); },
      &texts);
  std::vector<TournamentReward> rewards;
  // Only rank 1 has fixed items, so any found in a cell at the end of the list must be left over
  // from its earlier use.
  for (int rank = 1; rank <= 30; ++rank) {
    rewards.push_back(Reward(
        rank, rank == 1 ? core::Json{{"fixedItems", {{"a", 1}, {"b", 1}}}} : core::Json{{"softCurrency", rank}}));
  }
  list->SetRewards(rewards);
  // The list is given a frame to lay out its cells before they are looked up.
  world.RunFrame(0.016f);
  ui::RecyclingList& scroller = *list->_scroller;
  EXPECT_EQ(scroller.NumberOfCells(), 30);
  std::vector<int> clicked;
  engine::Subscription heard =
      list->CellClicked.Subscribe([&](const TournamentReward& reward) { clicked.push_back(reward.Rank()); });
  auto* first = dynamic_cast<TournamentPrizeViewCell*>(scroller.CellAtIndex(0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Fixed(*first).size(), 2u);
  first->Clicked();
  // Far enough that the first cell is recycled for a later rank.
  scroller.SetScrollPosition(scroller.MaxScrollPosition());
  world.RunFrame(0.016f);
  // The check runs over the cells now in view, whichever of them happen to be reused.
  for (ui::RecyclingListCell* visible : scroller.VisibleCells()) {
    auto* cell = dynamic_cast<TournamentPrizeViewCell*>(visible);
    world.RunFrame(0.016f);
    EXPECT_TRUE(Fixed(*cell).empty()) << cell->DataIndex();
  }
  // Index 29 holds rank 30, as indexes start at 0 and ranks at 1.
  auto* last = dynamic_cast<TournamentPrizeViewCell*>(scroller.CellAtIndex(29));
  ASSERT_NE(last, nullptr);
  last->Clicked();
  // Two taps must give exactly two rewards. A click handler surviving the reuse of a cell would
  // add an extra entry, such as a second 1.
  EXPECT_EQ(clicked, (std::vector<int>{1, 30}));
}

// Presents the real popup from an empty host on the bench, with bag art for ranks 1 and 2 and the
// shop data of a fixture login.
class PrizePopupTest : public ::testing::Test {
 protected:
  using Host = framework::EmptyViewController<framework::MainCanvasView>;

  PrizePopupTest() : items(bench.World()) {
    RegisterViewBuilders(bench.World());
    // The popup's currency and item cards are economy views, so their templates are needed beside
    // the tournament ones.
    economy::RegisterViewBuilders(bench.World());
    host = std::make_shared<Host>(bench.World(), shared::kWindowViewBuilder);
    for (int rank : {1, 2}) {
      auto bag = std::make_shared<assets::BagAssets>();
      bag->bagSprite = engine::Sprite::Named("default_bag" + std::to_string(rank));
      bag->nameKey = "bag_named_" + std::to_string(rank);
      // Only rank 2's art names its own bag, so the two entries cover both ways of building the
      // title.
      bag->overrideBagCellName = rank == 2;
      bag->bagDescriptionKey = "bag_description";
      bags.tournamentBagAssets.push_back({rank, bag});
    }
  }
  // A test may end with its popup open. Dismissing it here happens while the services and the
  // closed list are still alive.
  ~PrizePopupTest() override {
    if (host->Presenting()) framework::ViewController::DismissViewControllerInternal(host->PresentedViewController());
  }
  // Setup comes before presenting, so the popup has its league and reward when it appears. The
  // bench then runs slightly past the enter time, and tests start with a settled popup.
  void Open(const TournamentReward& reward) {
    popup = std::make_shared<TournamentRankingBagContentViewController>(
        bench.World(), kTournamentBagContentViewBuilder,
        TournamentRankingBagContentViewController::Services{bags, items, *login.Caches().ShopCache, coins, gems,
                                                            *login.Configs().ToursConfig(), texts},
        nullptr, nullptr);
    popup->Setup(league, reward, [this] { closed.push_back("closed"); });
    host->PresentViewController(popup);
    bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  }
  std::vector<engine::GameObject*> Cards() { return popup->TView()->_cardHolder->Children(); }

  // Declared first because the item assets and the host are built on its world; being first, it is
  // also destroyed last.
  testing_screens::ScreenBench bench;
  testing_support::FixtureLogin login;
  testing_support::ArgumentLocalization texts;
  testing_screens::FakeItemAssetsFactory items;
  assets::BagAssetsFactory bags;
  assets::ShopCoinsAssetsFactory coins;
  assets::ShopGemsAssetsFactory gems;
  metagame::TournamentLeague league{
      {{"type", "rookie"}, {"name", "league_rookie"}, {"matchBagTourId", "Tour3"}, {"reward", core::Json::array()}},
      "legend"};
  std::shared_ptr<Host> host;
  std::shared_ptr<TournamentRankingBagContentViewController> popup;
  std::vector<std::string> closed;
};

TEST_F(PrizePopupTest, TheRanksBagNamesTheLeagueAndItsTourUnlessItsArtNamesItself) {
  Open(Reward(1, {{"items", {{"rare", 3}, {"epic", 2}, {"unique", 1}}}}));
  // The title joins the league's name with its bag tour: "Tour3" supplies the 3 in
  // "Tour_label(3)".
  EXPECT_EQ(bench.TextOf("BagContentName"), "bag_shop_cell_title(league_rookie) - Tour_label(3)");
  EXPECT_EQ(popup->TView()->_bagImage->GetSprite()->name, "default_bag1");
  // The popup shows every rarity of the reward.
  EXPECT_EQ(bench.TextOf("BagContentRare"), "x3");
  EXPECT_EQ(bench.TextOf("BagContentUnique"), "x1");
  // Frees the host, so that the next Open can present a second popup.
  framework::ViewController::DismissViewControllerInternal(popup);
  // A rank without its own entry takes the last one, whose art names the bag.
  Open(Reward(9, core::Json::object()));
  // Ranks 1 and 2 have entries, so rank 9 falls back to rank 2's. Its override flag replaces the
  // whole title, and the tour part disappears.
  EXPECT_EQ(bench.TextOf("BagContentName"), "bag_named_2(league_rookie)");
  EXPECT_EQ(popup->TView()->_bagImage->GetSprite()->name, "default_bag2");
}

TEST_F(PrizePopupTest, CurrenciesAndFixedItemsEachGetACardButEmptyOnesDoNot) {
  // Four candidates, two of them empty: 2500 coins and 3 of string_a get cards, while 0 gems and 0
  // of string_b do not.
  Open(Reward(1, {{"softCurrency", 2500}, {"hardCurrency", 0}, {"fixedItems", {{"string_a", 3}, {"string_b", 0}}}}));
  const std::vector<engine::GameObject*> cards = Cards();
  // An assertion rather than an expectation, because the lines below index both cards. The coins
  // come first and the item second.
  ASSERT_EQ(cards.size(), 2u);
  auto* coinsCard = cards[0]->GetComponent<economy::CurrencyCardView>();
  ASSERT_NE(coinsCard, nullptr);
  EXPECT_EQ(coinsCard->_currencyQuantity->GetText(), "2.5K");
  EXPECT_NE(cards[1]->GetComponent<economy::ConsumableCardView>(), nullptr);
}

TEST_F(PrizePopupTest, CloseAndTheBackKeyRunTheOpenersActionAfterTheExit) {
  Open(Reward(1, core::Json::object()));
  ASSERT_TRUE(bench.Tap("BagContentClose"));
  // The tap only starts the exit, so the opener's action must not have run yet.
  EXPECT_TRUE(closed.empty());
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_EQ(closed, (std::vector<std::string>{"closed"}));
  // Called on the same popup after it has closed. The count of 2 below shows that the action is
  // kept after its first run and that Back goes through the same close.
  popup->Back();
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_EQ(closed.size(), 2u);
}

}  // namespace
}  // namespace tournaments
