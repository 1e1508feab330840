// The item card read back as a player sees it: texts, colours, fills, tags
// and chips in each mode, and the copies counted up and spent frame by frame.

#include "ui/screens/economy/item_card_view.h"

#include <gtest/gtest.h>

#include <tuple>

#include "ui/screens/economy/economy_test_support.h"

namespace economy {
namespace {

using gameplay_data::AttributeIdentifierType;
using gameplay_data::ItemRarity;

// Each test gets its own fixture and so a fresh card, but within a test the same card goes through
// several setup modes in a row. The later checks therefore also prove that a setup clears what the
// previous mode left behind.
class ItemCardTest : public testing::CardWorld {
 protected:
  ItemCardTest() : card_(Build<ItemCardView>(kItemCardViewBuilder)) {}

  // Four rows, the second at zero.
  ItemCardView::Attributes FourRows() {
    // The values are picked for the chip rules: 12.7 shows truncation (it reads "12", not "13"),
    // SERVE at zero shows a skipped row, and a fourth row goes past kMaxChips.
    return std::vector{Attribute(AttributeIdentifierType::POWER, 12.7f), Attribute(AttributeIdentifierType::SERVE, 0),
                       Attribute(AttributeIdentifierType::ACCURACY, 5), Attribute(AttributeIdentifierType::AGILITY, 9)};
  }
  std::vector<std::string> ChipValues() {
    std::vector<std::string> values;
    // Setups are read back without running a frame, so this relies on the chips of an earlier
    // setup having left the holder by the time the next setup returns.
    for (engine::GameObject* chip : card_->_attributesHolder->Children()) {
      auto* view = chip->GetComponent<ItemCardAttributeView>();
      // A dash marks an icon-only chip, which keeps it apart from a chip whose value text is
      // empty.
      values.push_back(view->_attributeValueHolder->ActiveSelf() ? view->_attributeValue->GetText() : "-");
    }
    return values;
  }
  // Reads the tag's animation flag, not its visibility; a card can be ready to upgrade while this
  // is false.
  bool ReadyEffectPlays() { return card_->_upgradeTag->IsAnimatingUpgrade(); }

  // Not owned here: once the world destroys the card, this pointer must not be used again.
  ItemCardView* card_;
};

TEST_F(ItemCardTest, ChipsTakeTheFirstThreeRowsAboveZeroUnlessTheModeAlwaysMakesThem) {
  card_->SetupDeckInternalCard(ItemRarity::RARE, nullptr, false, false, "Racket", FourRows(), 3, false, 1, 10);
  // The limit of three counts rows, not chips: POWER gives "12", SERVE is dropped at zero,
  // ACCURACY gives "5", and AGILITY, the fourth row, isn't used to fill the gap.
  EXPECT_EQ(ChipValues(), (std::vector<std::string>{"12", "5"}));
  EXPECT_TRUE(driver_.IsVisible("ItemCardAttributesBackground"));
  EXPECT_EQ(driver_.ColorOf("ItemCardName"), card_->_rareRarityInfo.TextColor());
  EXPECT_EQ(card_->_cardBackgroundImage->GetSprite(), card_->_rareRarityInfo.Sprite());

  card_->SetupDeckPopupCard(ItemRarity::COMMON, nullptr, false, false, FourRows(), 3, false, 1, 10, false);
  // This mode makes a chip without looking at the value, so the zero row gets one too and the cap
  // of three cuts off AGILITY.
  EXPECT_EQ(ChipValues(), (std::vector<std::string>{"-", "-", "-"}));
}

TEST_F(ItemCardTest, NoChipsForUniqueStarterOrAbsentRows) {
  // Each case has one reason for showing no chips: unique rarity, level 1 that is also the maximum
  // (a starter), and absent rows. The other fields would allow chips.
  const std::vector<std::tuple<ItemRarity, int32_t, bool, bool>> cases = {
      {ItemRarity::UNIQUE, 3, false, true}, {ItemRarity::EPIC, 1, true, true}, {ItemRarity::EPIC, 3, false, false}};
  for (const auto& [rarity, level, is_max, with_rows] : cases) {
    card_->SetupDeckHomeCard(rarity, nullptr, with_rows ? FourRows() : std::nullopt, level, is_max, 1, 10, "Shoe");
    EXPECT_TRUE(ChipValues().empty()) << static_cast<int>(rarity) << " level " << level;
    EXPECT_FALSE(driver_.IsVisible("ItemCardAttributesBackground"));
  }
}

TEST_F(ItemCardTest, AStarterItemShowsOnlyTheStarterTitle) {
  // Starter is level 1 together with isMaxLevel; no separate flag is passed.
  card_->SetupDeckInternalCard(ItemRarity::COMMON, nullptr, false, false, "Racket", FourRows(), 1, true, 0, -1);
  EXPECT_EQ(driver_.TextOf("ItemCardBottom"), "Starter");
  EXPECT_FALSE(driver_.IsVisible("ItemCardProgress"));
  EXPECT_TRUE(ChipValues().empty());

  card_->SetupProfileCard(ItemRarity::COMMON, nullptr, FourRows(), 4, false);
  EXPECT_EQ(driver_.TextOf("ItemCardBottom"), "Level 4");
  card_->SetupMatchLogCard(ItemRarity::COMMON, nullptr, 1, true);
  EXPECT_EQ(driver_.TextOf("ItemCardBottom"), "Starter");
}

TEST_F(ItemCardTest, ProgressReadsCopiesReadyAndMaximum) {
  card_->SetupDeckInternalCard(ItemRarity::COMMON, nullptr, false, true, "Racket", FourRows(), 3, false, 3, 10);
  EXPECT_EQ(driver_.TextOf("ItemCardProgressLabel"), "3/10");
  EXPECT_EQ(driver_.ColorOf("ItemCardProgressLabel"), engine::Color::White());
  EXPECT_FLOAT_EQ(driver_.FillOf("ItemCardProgressFill"), 0.3f);
  EXPECT_TRUE(driver_.IsVisible("ItemCardNormalBar"));
  EXPECT_FALSE(driver_.IsVisible("ItemCardUpgradeTag"));
  EXPECT_EQ(card_->ActiveTag(), card_->_equippedTag.Get());

  // Owning exactly the required number is already enough: 10 of 10 is ready.
  card_->SetupDeckInternalCard(ItemRarity::COMMON, nullptr, true, false, "Racket", FourRows(), 3, false, 10, 10);
  EXPECT_EQ(driver_.TextOf("ItemCardProgressLabel"), "10/10");
  EXPECT_FLOAT_EQ(driver_.FillOf("ItemCardProgressFill"), 1.0f);
  EXPECT_TRUE(driver_.IsVisible("ItemCardUpgradeBar"));
  EXPECT_FALSE(driver_.IsVisible("ItemCardNormalBar"));
  EXPECT_TRUE(driver_.IsVisible("ItemCardUpgradeTag"));
  EXPECT_TRUE(driver_.IsVisible("ItemCardUpgradeGlow"));
  EXPECT_EQ(card_->ActiveTag(), card_->_newTag.Get());

  // At the maximum the requirement is -1, so the fill can't come from a division; it is set full
  // and all 12 copies are shown as surplus.
  card_->SetupDeckInternalCard(ItemRarity::COMMON, nullptr, false, false, "Racket", FourRows(), 9, true, 12, -1);
  EXPECT_EQ(driver_.TextOf("ItemCardProgressLabel"), "+12/MAX");
  EXPECT_EQ(driver_.ColorOf("ItemCardProgressLabel"), ItemCardView::kMaxProgressColor);
  EXPECT_FLOAT_EQ(driver_.FillOf("ItemCardProgressFill"), 1.0f);
  EXPECT_TRUE(driver_.IsVisible("ItemCardMaxBar"));
  EXPECT_FALSE(driver_.IsVisible("ItemCardUpgradeTag"));
}

TEST_F(ItemCardTest, TheReadyEffectPlaysOnlyWhereTheModeAllowsIt) {
  // Readiness and its effect are separate: 10 of 10 makes the card ready, but the shop mode
  // doesn't play the effect.
  card_->SetupShopCard(ItemRarity::COMMON, nullptr, false, "Racket", FourRows(), 3, false, 10, 10);
  EXPECT_TRUE(card_->IsReadyToUpgrade());
  EXPECT_FALSE(ReadyEffectPlays());
  card_->SetupDeckPopupCard(ItemRarity::COMMON, nullptr, false, false, FourRows(), 3, false, 10, 10, false);
  EXPECT_FALSE(ReadyEffectPlays());
  card_->SetupDeckPopupCard(ItemRarity::COMMON, nullptr, false, false, FourRows(), 3, false, 10, 10, true);
  EXPECT_TRUE(ReadyEffectPlays());
  // The previous setup left the effect running, so this also checks that a new setup stops it.
  card_->SetupShopCard(ItemRarity::COMMON, nullptr, false, "Racket", FourRows(), 3, false, 3, 10);
  EXPECT_FALSE(ReadyEffectPlays());
}

TEST_F(ItemCardTest, TheLockedAndSummaryModesWriteTheirLabels) {
  card_->SetupDeckInternalLockedCard(ItemRarity::EPIC, nullptr, 4);
  EXPECT_EQ(driver_.TextOf("ItemCardBottom"), "Locked");
  EXPECT_EQ(driver_.TextOf("ItemCardLockedTour"), "Unlocks at tour 4");
  EXPECT_TRUE(driver_.IsVisible("ItemCardLocked"));

  card_->SetupSummaryCard(ItemRarity::EPIC, nullptr, true, "Racket", FourRows(), 1500);
  EXPECT_EQ(driver_.TextOf("ItemCardBottom"), "x1,500");
  EXPECT_EQ(driver_.TextOf("ItemCardName"), "Racket");
  EXPECT_FALSE(driver_.IsVisible("ItemCardLocked"));
  EXPECT_EQ(ChipValues().size(), 2u);
}

TEST_F(ItemCardTest, TheCardAnswersTapsOnlyAfterItsCallbackIsSet) {
  int taps = 0;
  // Set before the setup on purpose: the setup's reset drops the callback, so the first tap counts
  // nothing. Callers must set the callback again after every setup.
  card_->SetupClickCallback([&taps] { ++taps; });
  card_->SetupShopCard(ItemRarity::COMMON, nullptr, false, "Racket", FourRows(), 3, false, 3, 10);
  driver_.RunFrames(1);
  EXPECT_TRUE(driver_.Tap("ItemCardButton"));
  EXPECT_EQ(taps, 0);
  card_->SetupClickCallback([&taps] { ++taps; });
  driver_.RunFrames(1);
  driver_.Tap("ItemCardButton");
  EXPECT_EQ(taps, 1);
}

TEST_F(ItemCardTest, CopiesArrivingCountUpAndTurnTheCardReadyAtTheRequirement) {
  // The 3 copies owned are those held before the bag; the 8 earned come on top, so the count ends
  // at 11.
  card_->SetupBagOpeningCard(ItemRarity::COMMON, nullptr, true, FourRows(), 3, false, 3, 10, 8);
  std::vector<std::string> labels{driver_.TextOf("ItemCardProgressLabel")};
  bool ready_at_ten = false;
  // Steps of 1/60 s run slightly past the arrival time so that the last copy is counted.
  for (float t = 0.0f; t < ItemCardView::kArrivalSeconds + 0.1f; t += 1.0f / 60.0f) {
    driver_.RunFrames(1);
    const std::string label = driver_.TextOf("ItemCardProgressLabel");
    if (label != labels.back()) labels.push_back(label);
    // Sampled while the label reads 10/10, so readiness has to turn on at the requirement and not
    // when the count ends at 11.
    if (label == "10/10") ready_at_ten = card_->IsReadyToUpgrade() && driver_.IsVisible("ItemCardUpgradeBar");
    if (label == "9/10") {
      EXPECT_FALSE(card_->IsReadyToUpgrade());
    }
  }
  // The exact list proves that no count is skipped or repeated, and that the label passes the
  // requirement while the fill stays at 1.
  EXPECT_EQ(labels,
            (std::vector<std::string>{"3/10", "4/10", "5/10", "6/10", "7/10", "8/10", "9/10", "10/10", "11/10"}));
  EXPECT_TRUE(ready_at_ten);
  EXPECT_FLOAT_EQ(driver_.FillOf("ItemCardProgressFill"), 1.0f);
}

TEST_F(ItemCardTest, AnUpgradeSpendsTheCopiesThenShowsTheNextLevel) {
  card_->SetupUpgradeCard(ItemRarity::COMMON, nullptr, 3, 9, 12, 10, 20, "Racket", FourRows(), FourRows());
  std::vector<std::string> labels{driver_.TextOf("ItemCardProgressLabel")};
  // At 60 frames a second, 130 frames are about 2.17 s, just over the 2 s tween.
  for (int frame = 0; frame < 130; ++frame) {
    driver_.RunFrames(1);
    const std::string label = driver_.TextOf("ItemCardProgressLabel");
    if (label != labels.back()) labels.push_back(label);
  }
  EXPECT_EQ(labels.front(), "12/10");
  // Down one copy at a time to none (the first frame may already be under 10).
  ASSERT_GE(labels.size(), 11u);
  // Starts at 2 because the step from the opening 12/10 to the next label may be larger than one.
  // std::stoi stops at the slash, so "9/10" reads as 9.
  for (size_t i = 2; i < labels.size(); ++i) {
    EXPECT_EQ(std::stoi(labels[i - 1]) - 1, std::stoi(labels[i])) << labels[i];
    EXPECT_TRUE(labels[i].ends_with("/10"));
  }
  EXPECT_EQ(labels.back(), "0/10");
  EXPECT_EQ(driver_.TextOf("ItemCardLevel"), "4");
  EXPECT_FLOAT_EQ(driver_.FillOf("ItemCardProgressFill"), 0.0f);
  EXPECT_FLOAT_EQ(card_->_progressBarLink->AnchoredPosition().x, 0.0f);

  // Toward the maximum, skipped at once: the copies left over at the top.
  card_->SetupUpgradeCard(ItemRarity::COMMON, nullptr, 8, 9, 12, 10, -1, "Racket", FourRows(), FourRows());
  driver_.RunFrames(10);
  // Proves that the final text comes from the skip and wasn't already there after ten frames.
  EXPECT_NE(driver_.TextOf("ItemCardProgressLabel"), "+2/MAX");
  card_->AnimationUpgradeSkip();
  // Read without another frame, so the skip must run the completion before it returns: 12 owned
  // less 10 spent leaves 2, and level 8 becomes 9, the maximum.
  EXPECT_EQ(driver_.TextOf("ItemCardProgressLabel"), "+2/MAX");
  EXPECT_EQ(driver_.TextOf("ItemCardLevel"), "9");
  EXPECT_TRUE(driver_.IsVisible("ItemCardMaxBar"));
}

TEST_F(ItemCardTest, ADestroyedCardLeavesItsTweensAndArtBehind) {
  // The test keeps its own reference to the promise so that it can complete it after the card is
  // gone.
  auto art = std::make_shared<assets::AssetPromise<assets::SpriteAsset>>();
  card_->SetupBagOpeningCard(ItemRarity::COMMON, art, false, FourRows(), 3, false, 3, 10, 8);
  // The image stays disabled while its art is pending.
  EXPECT_FALSE(card_->_cardImage->Enabled());
  World().Destroy(&card_->GetGameObject());
  driver_.RunFrames(2);
  // Completing now would reach any picture callback that outlived the card; the 120 frames after
  // it do the same for the arrival tween, which lasts 1.9 s.
  art->Complete(engine::Sprite::Named("late"));
  driver_.RunFrames(120);
  // Nothing is left to read, so getting here without a crash is the check.
  SUCCEED();
}

}  // namespace
}  // namespace economy
