// The bag's summary and reroll grids on the screen bench: the layout chosen
// from the prize count, what each grid lists, replacing a card in place, and
// whole reroll cycles driven frame by frame.

#include <gtest/gtest.h>

#include "platform/engine/transform.h"
#include "platform/ui/animation_player.h"
#include "ui/screens/economy/bag_test_support.h"
#include "ui/screens/economy/consumable_card_view.h"
#include "ui/screens/economy/prize_reroll.h"
#include "ui/screens/economy/prize_summary.h"

namespace economy {
namespace {

using gameplay_data::ItemRarity;

// Prizes with ids card0 to card(count - 1). The cards made from them display "Name card0" and so
// on, since the bench puts "Name " before the id.
std::vector<BagItemPrizeData> Cards(int count) {
  std::vector<BagItemPrizeData> cards;
  for (int i = 0; i < count; ++i) {
    cards.push_back(testing::BagBench::Prize("card" + std::to_string(i), PrizeTypeEnum::Card));
  }
  return cards;
}

// The names shown by the item cards under `grid`, in sibling order.
std::vector<std::string> NamesIn(const engine::Weak<ui::GridLayoutGroup>& grid) {
  std::vector<std::string> names;
  for (engine::GameObject* child : grid->GetGameObject().Children()) {
    // Children without an ItemCardView, such as the consumable cards, are passed over, so the size
    // of the result counts item cards alone.
    if (auto* card = child->GetComponent<ItemCardView>()) names.push_back(card->Name());
  }
  return names;
}

// Gives each test a fresh summary, built before the body runs and not yet set up, so a test has to
// call SetUp with its prize count first.
class PrizeSummaryTest : public testing::BagBench {
 protected:
  PrizeSummary* summary_ = Build<PrizeSummary>(kPrizeSummaryBuilder);
};

// Checks both sides of the limit of 9: up to it the last row holds nothing, above it the remainder
// of the column count goes there.
TEST_F(PrizeSummaryTest, OverNinePrizesTheLastIncompleteRowFillsTheLastRowGrid) {
  struct Case {
    int prizes;
    size_t inMain, inLastRow;
    int columns;
  };
  // The templated grid has 4 columns: 10 prizes leave 2 for the last row, 12 none.
  for (const Case& c : std::vector<Case>{{9, 9, 0, 3}, {10, 8, 2, 4}, {12, 12, 0, 4}}) {
    SCOPED_TRACE(c.prizes);
    // A new view per case, because SetUp writes the column count into the grid it reads: after the
    // 9-prize case the grid would have 3 columns, and 10 % 3 would put 1 card in the last row
    // instead of 2.
    auto* summary = Build<PrizeSummary>(kPrizeSummaryBuilder);
    summary->SetUp(c.prizes);
    for (const BagItemPrizeData& prize : Cards(c.prizes)) summary->AddCard(prize);
    EXPECT_EQ(NamesIn(summary->_gridContainer).size(), c.inMain);
    EXPECT_EQ(NamesIn(summary->_lastRowContainer).size(), c.inLastRow);
    EXPECT_EQ(summary->_gridContainer->ConstraintCount(), c.columns);
    EXPECT_EQ(summary->_lastRowContainer->ConstraintCount(), c.columns);
    const PrizeSummaryConfig& config = c.prizes > PrizeGridView::MaxItemsBeforeAdaptLayout
                                           ? summary->_adaptativeLayoutConfig
                                           : summary->_defaultLayoutConfig;
    EXPECT_EQ(summary->_gridContainer->CellSize(), config.CellSize);
    EXPECT_EQ(summary->_lastRowContainer->Spacing(), config.Spacing);
    if (c.inLastRow > 0) {
      EXPECT_EQ(NamesIn(summary->_lastRowContainer).back(), "Name card" + std::to_string(c.prizes - 1));
    }
  }
}

TEST_F(PrizeSummaryTest, StringsCoinsAndGemsAreConsumableCardsThatOutliveTheRebuild) {
  // Six additions follow, three amounts and three prizes, and each lowers the remaining count by
  // one, down to 0.
  summary_->SetUp(6);
  summary_->AddCoinCard(500);
  summary_->AddGemCard(1);
  summary_->AddGemCard(40);
  summary_->AddCard(Prize("string_gold", PrizeTypeEnum::String, ItemRarity::EPIC, false, 3));
  summary_->AddCard(Prize("coach_1", PrizeTypeEnum::Card));
  summary_->AddCard(Prize("char_a", PrizeTypeEnum::Character));
  EXPECT_EQ(summary_->PrizesRemaining(), 0);
  std::vector<std::optional<engine::Sprite>> art;
  std::vector<std::string> names;
  for (ConsumableCardView* card : summary_->GetGameObject().GetComponentsInChildren<ConsumableCardView>(true)) {
    art.push_back(card->_stringRegularImage->GetSprite());
    names.push_back(card->_topLabel->GetText());
  }
  // 500 coins show the gold image, 1 gem the single diamond and 40 gems the plural one; a string
  // prize uses a sprite named after its id.
  EXPECT_EQ(art, (std::vector<std::optional<engine::Sprite>>{summary_->goldCardImage, summary_->singleDiamondCardImage,
                                                             summary_->diamondsCardImage,
                                                             engine::Sprite::Named("string_gold_card")}));
  EXPECT_EQ(names, (std::vector<std::string>{"Coins", "Gems", "Gems", "Name string_gold"}));
  EXPECT_EQ(summary_->Cards().size(), 2u);

  // The presenter's rebuild after the reroll phase: the item cards go, the others stay.
  summary_->RemoveAllCards();
  summary_->SetPrizesRemaining(2);
  summary_->AddCard(Prize("coach_9", PrizeTypeEnum::Card));
  summary_->AddCard(Prize("char_a", PrizeTypeEnum::Character));
  bench_.RunFrames(1);
  // char_a is listed once although it was also there before the rebuild, so the old card has left
  // the grid.
  EXPECT_EQ(NamesIn(summary_->_gridContainer), (std::vector<std::string>{"Name coach_9", "Name char_a"}));
  EXPECT_EQ(summary_->GetGameObject().GetComponentsInChildren<ConsumableCardView>(true).size(), 4u);
}

// Replacement has to follow the old card's own container, not the remaining count: with 0
// remaining and 2 in the last row, ReceivingContainer would answer the last-row grid for card2 as
// well.
TEST_F(PrizeSummaryTest, AReplacedCardKeepsItsPlaceInTheGridThatHeldIt) {
  summary_->SetUp(10);
  for (const BagItemPrizeData& prize : Cards(10)) summary_->AddCard(prize);
  // Every card is in: a main-grid card and a last-row card are rerolled.
  summary_->ReplaceCard("Name card2", Prize("new_a", PrizeTypeEnum::Card));
  summary_->ReplaceCard("Name card9", Prize("new_b", PrizeTypeEnum::Character));
  bench_.RunFrames(1);
  EXPECT_EQ(NamesIn(summary_->_gridContainer),
            (std::vector<std::string>{"Name card0", "Name card1", "Name new_a", "Name card3", "Name card4",
                                      "Name card5", "Name card6", "Name card7"}));
  EXPECT_EQ(NamesIn(summary_->_lastRowContainer), (std::vector<std::string>{"Name card8", "Name new_b"}));
  EXPECT_EQ(summary_->RemoveCard("Name card2"), -1) << "gone";
  // Index 4 is unchanged by the earlier replacement because new_a went in at index 2; had it gone
  // to the end, card4 would now be at 3.
  EXPECT_EQ(summary_->RemoveCard("Name card4"), 4);
}

TEST_F(PrizeSummaryTest, ShowingRevealsTheTitlesAndTheGridsInUse) {
  summary_->SetUp(1);
  summary_->ShowPrizeSummary();
  EXPECT_TRUE(bench_.IsVisible("PrizeSummaryTitle"));
  EXPECT_TRUE(bench_.IsVisible("PrizeSummaryTapToContinue"));
  EXPECT_FALSE(summary_->_gridContainer->GetGameObject().ActiveSelf()) << "an empty main grid stays hidden";
  EXPECT_TRUE(summary_->_lastRowContainer->GetGameObject().ActiveSelf());
  summary_->AddCard(Prize("coach_1", PrizeTypeEnum::Card));
  summary_->ShowPrizeSummary();
  EXPECT_TRUE(summary_->_gridContainer->GetGameObject().ActiveSelf());
}

// Sets up a view in the middle of the reroll phase: 3 rerolls, four prizes of which the string
// makes no card, and callbacks that only record their calls. The tests play the presenter's part
// by calling ReplaceCardAfterReroll themselves.
class PrizeRerollTest : public testing::BagBench {
 protected:
  PrizeRerollTest() {
    // reroll_ is usable here although declared further down, since default member initialisers run
    // before the constructor's body.
    reroll_->SetupRerollsLeft(3);
    reroll_->SetUp(
        4, [this] { ++completed_; }, [this](const std::string& id) { requested_.push_back(id); }, [this] { ++thrown_; },
        [this](const std::string& oldName, const BagItemPrizeData& prize) {
          summaryUpdates_.push_back(oldName + " -> " + prize.Name());
        });
    for (const BagItemPrizeData& prize :
         {Prize("coach_1", PrizeTypeEnum::Card), Prize("string_gold", PrizeTypeEnum::String),
          Prize("char_a", PrizeTypeEnum::Character), Prize("glasses", PrizeTypeEnum::Card)}) {
      reroll_->AddCard(prize);
    }
    reroll_->ShowPrizeReroll();
    // Lets the enter transition finish, as the parts are shown and the shake started in its
    // callback.
    bench_.RunFrames(2);
  }
  // The index follows creation order, not the place in the grid; the two differ after a
  // replacement.
  ItemCardView* Card(size_t index) { return reroll_->Cards().at(index); }
  size_t Effects() { return reroll_->GetGameObject().GetComponentsInChildren<ui::ParticleSystem>(true).size(); }
  // The shadow is made directly under the view and is recognised by its template's name; null
  // before the card is hidden and after the replacement.
  engine::GameObject* Shadow() {
    for (engine::GameObject* child : reroll_->GetGameObject().Children()) {
      if (child->Name() == kRerollCardShadowBuilder) return child;
    }
    return nullptr;
  }
  float T() const { return reroll_->_rerollAnimationTime; }

  PrizeReroll* reroll_ = Build<PrizeReroll>(kPrizeRerollBuilder);
  int completed_ = 0;
  int thrown_ = 0;
  std::vector<std::string> requested_;
  std::vector<std::string> summaryUpdates_;
};

TEST_F(PrizeRerollTest, ItListsTheItemCardsShakingInTwoAlternatingStates) {
  EXPECT_EQ(NamesIn(reroll_->_gridContainer),
            (std::vector<std::string>{"Name coach_1", "Name char_a", "Name glasses"}));
  EXPECT_TRUE(NamesIn(reroll_->_lastRowContainer).empty());
  EXPECT_TRUE(reroll_->IsShowing());
  EXPECT_TRUE(bench_.IsVisible("PrizeRerollLeftTitle"));
  EXPECT_EQ(bench_.TextOf("PrizeRerollLeftTitle"), "Rerolls left: 3/3");
  std::vector<std::string> states;
  for (ItemCardView* card : reroll_->Cards()) {
    auto* animator = card->GetComponent<ui::Animator>();
    EXPECT_TRUE(animator->Enabled());
    states.push_back(animator->CurrentState().name);
  }
  EXPECT_EQ(states, (std::vector<std::string>{"shake1", "shake2", "shake1"}));
  reroll_->StopCardsShakeAnimation();
  EXPECT_FALSE(Card(0)->GetComponent<ui::Animator>()->Enabled());
  EXPECT_EQ(Card(0)->_ballRerollEffectCamera.Get(), reroll_->ballEffectReRollCamera.Get());
}

// Steps one cycle past each threshold: 0.45 T - 0.05 is before the hiding, 0.45 T + 0.05 after it,
// T + 0.05 after the effects end, and T + 0.35 after the throw is asked for.
TEST_F(PrizeRerollTest, ARerollBurnsTheCardThenAsksForTheThrowAndTheNewCardTakesItsPlace) {
  ui::Image* skip_background = reroll_->skipButtonBackgrounds[0].Get();
  const engine::MaterialPtr normal = skip_background->GetMaterial();
  const engine::Vector3 card_position = Card(1)->GetTransform().Position();
  Card(1)->_button->Press();
  EXPECT_EQ(requested_, std::vector<std::string>{"char_a"});
  EXPECT_EQ(bench_.TextOf("PrizeRerollLeftTitle"), "Rerolls left: 2/3");
  EXPECT_FALSE(reroll_->skipRerollButtons[0]->Interactable());
  EXPECT_EQ(skip_background->GetMaterial(), reroll_->skipButtonDisabledMaterial);
  EXPECT_EQ(Effects(), 3u) << "speed lines, ball trail, card burn";
  EXPECT_FLOAT_EQ(reroll_->TimeLeftInAnimation(), T() + 0.5f);
  Card(0)->_button->Press();
  EXPECT_EQ(requested_.size(), 1u) << "one reroll at a time";

  bench_.RunSeconds(0.45f * T() - 0.05f);
  EXPECT_TRUE(Card(1)->GetGameObject().Children().front()->ActiveSelf());
  EXPECT_EQ(Shadow(), nullptr);
  bench_.RunSeconds(0.1f);
  EXPECT_FALSE(Card(1)->GetGameObject().Children().front()->ActiveSelf()) << "the card's body hides";
  ASSERT_NE(Shadow(), nullptr);
  EXPECT_EQ(Shadow()->GetTransform().Position(), card_position);
  EXPECT_EQ(ui::RectTransform::Of(*Shadow())->SizeDelta(), PrizeReroll::kShadowSize);

  bench_.RunSeconds(0.55f * T());
  EXPECT_EQ(Effects(), 0u) << "the effects end at T";
  EXPECT_EQ(thrown_, 0);
  EXPECT_NEAR(reroll_->TimeLeftInAnimation(), 0.45f, 0.03f) << "T + 0.5 less the time since the tap (T + 0.05)";
  bench_.RunSeconds(PrizeReroll::kShowNewCardDelaySeconds);
  EXPECT_EQ(thrown_, 1) << "0.3 s after the effects";
  EXPECT_TRUE(reroll_->_backgroundMask->ActiveSelf());

  // The presenter brings the view back with the new card.
  reroll_->ReplaceCardAfterReroll("Name char_a", std::nullopt);
  reroll_->ReplaceCardAfterReroll("Name nobody", Prize("coach_7", PrizeTypeEnum::Card));
  EXPECT_TRUE(summaryUpdates_.empty()) << "no prize waiting, or no such card: nothing";
  reroll_->ReplaceCardAfterReroll("Name char_a", Prize("coach_7", PrizeTypeEnum::Card));
  bench_.RunFrames(1);
  EXPECT_EQ(NamesIn(reroll_->_gridContainer),
            (std::vector<std::string>{"Name coach_1", "Name coach_7", "Name glasses"}));
  EXPECT_EQ(summaryUpdates_, std::vector<std::string>{"Name char_a -> Name coach_7"});
  EXPECT_FALSE(reroll_->IsRerollAnimationHappening());
  EXPECT_FALSE(reroll_->_backgroundMask->ActiveSelf());
  EXPECT_TRUE(reroll_->skipRerollButtons[0]->Interactable());
  EXPECT_EQ(skip_background->GetMaterial(), normal);
  EXPECT_EQ(Shadow(), nullptr);
}

TEST_F(PrizeRerollTest, EachRerollLowersTheCountUntilTapsAreIgnored) {
  std::vector<std::string> titles;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(reroll_->ShouldReroll());
    // Copied before the tap, because the replacement is asked for by displayed name and Card(0)
    // changes with each round: a replaced card leaves the front and the new one joins the end, so
    // the rounds take coach_1, char_a and glasses.
    const std::string name = Card(0)->Name();
    Card(0)->_button->Press();
    titles.push_back(bench_.TextOf("PrizeRerollLeftTitle"));
    // Covers the effects and the delay after them, with 0.05 s to spare for whole frames.
    bench_.RunSeconds(T() + PrizeReroll::kShowNewCardDelaySeconds + 0.05f);
    reroll_->ReplaceCardAfterReroll(name, Prize("new" + std::to_string(i), PrizeTypeEnum::Card));
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"Rerolls left: 2/3", "Rerolls left: 1/3", "Rerolls left: 0/3"}));
  EXPECT_EQ(thrown_, 3);
  EXPECT_FALSE(reroll_->ShouldReroll());
  // Rejected by the count alone, as the last replacement already ended the running reroll.
  Card(1)->_button->Press();
  EXPECT_EQ(requested_.size(), 3u) << "no reroll left";
  EXPECT_EQ(Effects(), 0u);
}

// Pressing the confirmation only runs the completion callback; the view stays up until
// HidePrizeReroll is called.
TEST_F(PrizeRerollTest, TheSkipConfirmationEndsThePhaseAndHidingPlaysTheExit) {
  reroll_->skipRerollConfirmButton->Press();
  EXPECT_EQ(completed_, 1);
  reroll_->HidePrizeReroll();
  EXPECT_TRUE(reroll_->IsShowing()) << "until the exit transition ends";
  bench_.RunFrames(2);
  EXPECT_FALSE(reroll_->IsShowing());
  EXPECT_FALSE(bench_.IsVisible("PrizeRerollLeftTitle"));
  EXPECT_FALSE(reroll_->_gridContainer->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace economy
