// The string card's tags and counts, its modes' labels, the tiered string
// chip with its tooltip, and the currency card.

#include "ui/screens/economy/consumable_card_view.h"

#include <gtest/gtest.h>

#include "ui/screens/economy/economy_test_support.h"

namespace economy {
namespace {

using gameplay_data::AttributeIdentifierType;

// gtest constructs the fixture anew for each test, so every test starts with a card fresh from its
// template. Within a test the same card goes through several setups on purpose, so the checks also
// cover what one setup must clear from the one before.
class StringCardTest : public testing::CardWorld {
 protected:
  StringCardTest() : card_(Build<ConsumableCardView>(kConsumableCardViewBuilder)) {}

  // Which tag shows ("none" for none), the bottom count or "inf", and the count's colour.
  struct Shown {
    std::string tag, count;
    engine::Color color;
  };
  Shown Read() {
    // Visible tags are joined with "+", so an equipped and a recommended tag shown together read
    // as "StringCardEquippedTag+StringCardRecommendedTag". That equals no expected value, and a
    // second tag cannot hide behind the first.
    std::string tag = "none";
    for (const char* name : {"StringCardEquippedTag", "StringCardEquippedZeroTag", "StringCardRecommendedTag"}) {
      if (driver_.IsVisible(name)) tag = tag == "none" ? name : tag + "+" + name;
    }
    // The infinity sign is looked at first because the count label may still hold text from an
    // earlier setup while its group is hidden.
    const std::string count =
        driver_.IsVisible("StringCardBottomInfinity") ? "inf" : driver_.TextOf("StringCardBottomCount");
    return {tag, count, driver_.ColorOf("StringCardBottomCount")};
  }

  ConsumableCardView* card_;
};

TEST_F(StringCardTest, StateShowsOneTagAndTheCountOrInfinity) {
  const engine::Color plain = card_->_equippedDefaultColor, zero = card_->_equippedZeroColor;
  struct Case {
    bool equipped, consumable;
    int32_t quantity;
    bool recommended;
    std::string tag, count;
    engine::Color color;
  };
  // Tag and colour follow different rules. An equipped unlimited string with 0 copies keeps the
  // ordinary equipped tag, yet its "x0" takes the zero colour; a consumable one with 0 copies
  // changes both. Zero copies that are not equipped stay plain, and equipped wins over
  // recommended.
  const std::vector<Case> cases = {
      {false, false, 1, false, "none", "inf", plain},
      {false, false, 0, false, "none", "x0", plain},
      {true, true, 0, false, "StringCardEquippedZeroTag", "x0", zero},
      {true, true, 3, false, "StringCardEquippedTag", "x3", plain},
      {true, false, 0, false, "StringCardEquippedTag", "x0", zero},
      {false, true, 2, true, "StringCardRecommendedTag", "x2", plain},
      {true, true, 2, true, "StringCardEquippedTag", "x2", plain},
      {false, true, 1500, false, "none", "x1,500", plain},
  };
  // The rows run on one card, so their order matters: the recommended row follows an equipped one
  // and fails if the old tag stays visible.
  for (const Case& c : cases) {
    card_->SetupMatchMakingCard(nullptr, nullptr, "Gut", c.quantity, c.consumable, c.equipped, c.recommended);
    const Shown shown = Read();
    EXPECT_EQ(shown.tag, c.tag) << c.equipped << c.consumable << c.quantity << c.recommended;
    EXPECT_EQ(shown.count, c.count) << c.equipped << c.consumable << c.quantity << c.recommended;
    // Under the infinity sign the count is not what the player sees, so its colour is left
    // unchecked.
    if (c.count != "inf") {
      EXPECT_EQ(shown.color, c.color) << c.count;
    }
  }
  // The card still holds the last row, 1500 copies, which shows that this mode fills the top count
  // as well as the bottom one.
  EXPECT_EQ(driver_.TextOf("StringCardTopCount"), "x1,500");
  EXPECT_EQ(driver_.TextOf("StringCardTop"), "Gut");
}

TEST_F(StringCardTest, ModesPlaceTheCountNameAndBackground) {
  // This mode takes no equipped flag, yet 0 copies must still give the zero colour. The null
  // background makes the card fall back to its green default.
  card_->SetupDeckHomeCard(nullptr, nullptr, "Gut", 0, true);
  EXPECT_TRUE(driver_.IsVisible("StringCardTopCountGroup"));
  EXPECT_FALSE(driver_.IsVisible("StringCardBottomCountGroup"));
  EXPECT_EQ(driver_.TextOf("StringCardBottom"), "Gut");
  EXPECT_EQ(driver_.ColorOf("StringCardTopCount"), card_->_equippedZeroColor);
  EXPECT_TRUE(driver_.IsVisible("StringCardRacket"));
  EXPECT_FALSE(driver_.IsVisible("StringCardIcon"));
  EXPECT_EQ(card_->_cardBackground->GetSprite(), card_->_cardGreenBackground);

  // Coming straight from the deck home mode, this also checks that the racket view gives way to
  // the flat icon. The bottom label carries the copies earned, 2500 as "+2,500", instead of the
  // name.
  card_->SetupSummaryCard(nullptr, nullptr, "Gut", 2500);
  EXPECT_EQ(driver_.TextOf("StringCardBottom"), "+2,500");
  EXPECT_TRUE(driver_.IsVisible("StringCardBorderWithBottom"));
  EXPECT_FALSE(driver_.IsVisible("StringCardBorder"));
  EXPECT_TRUE(driver_.IsVisible("StringCardIcon"));
  EXPECT_EQ(card_->_cardBackground->GetSprite(), card_->_cardBlueBackground);

  ui::RectTransform* icon = ui::RectTransform::Of(card_->_stringRegularImage->GetGameObject());
  // Read before the first profile setup, since afterwards the icon no longer stands where the
  // template put it.
  const engine::Vector2 templatePosition = icon->AnchoredPosition();
  card_->SetupProfileCard(nullptr, nullptr, "Gut", 3, true);
  EXPECT_EQ(driver_.TextOf("StringCardBottom"), "GUT");
  EXPECT_FALSE(driver_.IsVisible("StringCardTop"));
  // If the template had the icon at y = 10, both setups must leave it at 50; a lift counted from
  // the current position would reach 90 on the second.
  const engine::Vector2 lifted = templatePosition + engine::Vector2{0.0f, ConsumableCardView::kProfileIconLift};
  EXPECT_EQ(icon->AnchoredPosition(), lifted);
  // Set up again, as a profile screen refreshes its deck: the icon stays lifted once, from where the template put it.
  card_->SetupProfileCard(nullptr, nullptr, "Gut", 3, true);
  EXPECT_EQ(icon->AnchoredPosition(), lifted);
}

TEST_F(StringCardTest, AStringChipTakesItsTiersGradientsAndOpensItsTooltipOnlyWithAHolder) {
  auto* chip = Build<ConsumableAttributeView>(kConsumableAttributeViewBuilder);
  chip->SetupAttribute(Attribute(AttributeIdentifierType::POWER, 40, 2), true, true);
  EXPECT_EQ(driver_.TextOf("StringAttributeTier"), "Tier 2");
  EXPECT_TRUE(driver_.IsVisible("StringAttributeTier"));
  EXPECT_EQ(chip->CardBorderRotatedGradient->Gradient().ColorKeys(), chip->Tier2BorderRotatedGradient.ColorKeys());
  EXPECT_EQ(chip->CardSpeedlineRotatedGradient->Gradient().ColorKeys(),
            chip->Tier2SpeedlineRotatedGradient.ColorKeys());

  const assets::ItemAttributeData serve = Attribute(AttributeIdentifierType::SERVE, 40, 0);
  // Tier 0 has no gradients of its own, so the chip keeps those of tier 2 from the setup before.
  // The tier label hides although displayTier is true.
  chip->SetupAttribute(serve, false, true);
  EXPECT_FALSE(driver_.IsVisible("StringAttributeTier"));
  EXPECT_FALSE(driver_.IsVisible("StringAttributeName"));
  EXPECT_EQ(chip->CardBorderRotatedGradient->Gradient().ColorKeys(), chip->Tier2BorderRotatedGradient.ColorKeys());

  driver_.RunFrames(1);
  // Neither a tap nor a direct call may open the bubble while no holder is set.
  driver_.Tap("StringAttributeButton");
  chip->ShowTooltip();
  EXPECT_EQ(driver_.Find("AttributeTooltipBubble"), nullptr);
  chip->SetupTooltip(canvas_);
  driver_.RunFrames(1);
  ASSERT_TRUE(driver_.Tap("StringAttributeButton"));
  EXPECT_NE(driver_.Find("AttributeTooltipBubble"), nullptr);
  // The tooltip must describe the attribute of the latest setup, serve, and not the power
  // attribute the chip showed first.
  EXPECT_EQ(driver_.TextOf("AttributeTooltipName"), serve.Name());
  EXPECT_EQ(driver_.TextOf("AttributeTooltipText"), serve.Description());
}

TEST_F(StringCardTest, ACurrencyCardShowsItsAmountWithTheCurrencysIcon) {
  auto* coins = Build<CurrencyCardView>(kCurrencyCardViewBuilder);
  coins->SetupTournamentBagCurrency(engine::Sprite::Named("coins_pile"), "1,200", true);
  EXPECT_EQ(driver_.TextOf("CurrencyCardQuantity"), "1,200");
  // The small icon comes from the card's own coin or gem sprite, picked by the flag and not by the
  // sprite passed in. The second setup on the same card proves that the choice is made again each
  // time.
  EXPECT_EQ(coins->_currencyIcon->GetSprite(), coins->_coinSprite);
  coins->SetupTournamentBagCurrency(engine::Sprite::Named("gems_pile"), "30", false);
  EXPECT_EQ(coins->_currencyIcon->GetSprite(), coins->_gemSprite);
  EXPECT_TRUE(driver_.IsVisible("CurrencyCardImage"));
}

}  // namespace
}  // namespace economy
