// The attribute row's three layouts read back from its bars, texts and
// arrow, its tooltip, and the cap-level popup building real rows.

#include "ui/screens/economy/upgradeable_attribute_view.h"

#include <gtest/gtest.h>

#include "platform/engine/mathf.h"
#include "ui/framework/widgets/cap_level_view.h"
#include "ui/framework/widgets/tooltip_attribute_view.h"
#include "ui/screens/economy/economy_test_support.h"

namespace economy {
namespace {

using gameplay_data::AttributeIdentifierType;

// Builds one real row from its registered template for each test, so these checks cover the
// builder's part names and wiring as well as the view's own logic.
class AttributeRowTest : public testing::CardWorld {
 protected:
  AttributeRowTest() : row_(Build<UpgradeableAttributeView>(kUpgradeableAttributeViewBuilder)) {}

  float Width(const char* bar) { return ui::RectTransform::Of(*driver_.Find(bar))->Size().x; }
  // Signed turn from upright, in degrees. Half a turn may come back as 180 or -180, so the tests
  // for a loss compare its absolute value.
  float ArrowAngle() {
    return engine::mathf::DeltaAngle(0.0f, row_->_attributeImprovementIcon->GetTransform().LocalEulerAngles().z);
  }
  // Only the two bar values vary. The texts stay "40", "+20" and "90" even for a loss, so text
  // checks say nothing about the numbers passed in.
  void Compare(float current, float comparison) {
    row_->SetupAttributeWithComparison(engine::Sprite::Named("icnPower"), "power", "Hits harder", "40", "+20", "90",
                                       current, comparison, 0.9f);
  }

  UpgradeableAttributeView* row_;
};

TEST_F(AttributeRowTest, AGainAndALossDrawTheirBarsColoursAndArrow) {
  // Gain from 0.4 to 0.6: the progress bar takes 0.4 of the width and the improvement bar behind
  // it 0.6, so 0.2 shows in the increasing colour.
  Compare(0.4f, 0.6f);
  EXPECT_EQ(driver_.TextOf("AttributeName"), "POWER");
  EXPECT_EQ(driver_.TextOf("AttributeImprovement"), "+20");
  EXPECT_FLOAT_EQ(Width("AttributeProgressBar"), 0.4f * kAttributeBarWidth);
  EXPECT_FLOAT_EQ(Width("AttributeImprovementBar"), 0.6f * kAttributeBarWidth);
  EXPECT_EQ(driver_.ColorOf("AttributeImprovementBar"), row_->_attributeIncreasingColor);
  EXPECT_EQ(driver_.ColorOf("AttributeArrow"), row_->_attributeIncreasingColor);
  EXPECT_NEAR(ArrowAngle(), 0.0f, 1e-3f);

  // The loss reuses the same row. The progress bar takes the smaller value, so both widths match
  // the gain above and only the colour and the arrow tell the two apart.
  Compare(0.6f, 0.4f);
  EXPECT_FLOAT_EQ(Width("AttributeProgressBar"), 0.4f * kAttributeBarWidth);
  EXPECT_FLOAT_EQ(Width("AttributeImprovementBar"), 0.6f * kAttributeBarWidth);
  EXPECT_EQ(driver_.ColorOf("AttributeImprovement"), row_->_attributeDecreasingColor);
  EXPECT_NEAR(std::abs(ArrowAngle()), 180.0f, 1e-3f);
  EXPECT_TRUE(driver_.IsVisible("AttributeArrow"));

  // Held and released: the maximum, then the loss again with the arrow down.
  row_->SetMaxStatsVisible(true);
  EXPECT_EQ(driver_.TextOf("AttributeValue"), "90");
  EXPECT_EQ(driver_.ColorOf("AttributeValue"), row_->_attributeMaxColor);
  EXPECT_FLOAT_EQ(Width("AttributeImprovementBar"), 0.9f * kAttributeBarWidth);
  EXPECT_FALSE(driver_.IsVisible("AttributeArrow"));
  // No new values are passed here: the row has to rebuild the comparison from what the last set-up
  // call stored, including the half turn of the arrow.
  row_->SetMaxStatsVisible(false);
  EXPECT_EQ(driver_.TextOf("AttributeValue"), "40");
  EXPECT_NEAR(std::abs(ArrowAngle()), 180.0f, 1e-3f);
  EXPECT_TRUE(driver_.IsVisible("AttributeArrow"));
}

TEST_F(AttributeRowTest, EqualValuesShowTheCurrentLayout) {
  // The improvement bar is not hidden here. It turns white and gets the same 0.5 width as the
  // progress bar.
  Compare(0.5f, 0.5f);
  EXPECT_FALSE(driver_.IsVisible("AttributeArrow"));
  EXPECT_FALSE(driver_.IsVisible("AttributeImprovement"));
  EXPECT_EQ(driver_.ColorOf("AttributeImprovementBar"), engine::Color::White());
  EXPECT_FLOAT_EQ(Width("AttributeImprovementBar"), 0.5f * kAttributeBarWidth);
}

TEST_F(AttributeRowTest, ATapOpensTheTooltipOnTheAnchorsSide) {
  Compare(0.4f, 0.6f);
  row_->SetupTooltip(UpgradeableAttributeView::TooltipAnchor::Right, canvas_);
  // The labels take no touches, so a tap on the name lands on the button at the row's root.
  ASSERT_TRUE(driver_.Tap("AttributeName"));
  ASSERT_NE(driver_.Find("AttributeTooltipBubble"), nullptr);
  // The bubble's parent is the tooltip's root, and the root's parent is the holder passed to
  // SetupTooltip.
  EXPECT_EQ(driver_.Find("AttributeTooltipBubble")->Parent()->Parent(), canvas_);
  EXPECT_EQ(driver_.TextOf("AttributeTooltipName"), "POWER");
  EXPECT_EQ(driver_.TextOf("AttributeTooltipText"), "Hits harder");
  // Bubble and pointer move by the same distance in opposite directions: the Right anchor puts the
  // bubble left and the pointer right.
  EXPECT_EQ(ui::RectTransform::Of(*driver_.Find("AttributeTooltipBubble"))->AnchoredPosition(),
            (engine::Vector2{-framework::widgets::TooltipAttributeView::kSideOffset, 0.0f}));
  EXPECT_EQ(ui::RectTransform::Of(*driver_.Find("AttributeTooltipPointer"))->AnchoredPosition(),
            (engine::Vector2{framework::widgets::TooltipAttributeView::kSideOffset, 0.0f}));
}

TEST_F(AttributeRowTest, TheCapLevelPopupBuildsRealRows) {
  engine::GameObject* popup_object = ui::CreateUiObject(World(), "CapLevel", canvas_);
  auto* popup = popup_object->AddComponent<framework::widgets::CapLevelView>();
  popup->_attributesHolder = ui::CreateUiObject(World(), "CapRows", popup_object);
  popup->_attributePrefab = kUpgradeableAttributeViewBuilder;
  popup->SetupAttributes({Attribute(AttributeIdentifierType::POWER, 30)},
                         {Attribute(AttributeIdentifierType::POWER, 50)}, 1.0f);
  driver_.RunFrames(1);
  ASSERT_EQ(popup->_attributesHolder->Children().size(), 1u);
  auto* row = popup->_attributesHolder->Children()[0]->GetComponent<UpgradeableAttributeView>();
  ASSERT_NE(row, nullptr);
  // The value comes from the first list (30). The 50 of the second list does not turn the row into
  // a comparison, so the arrow stays off.
  EXPECT_EQ(row->_attributeValueText->GetText(), "30");
  EXPECT_FALSE(row->_attributeImprovementIcon->GetGameObject().ActiveSelf());
  EXPECT_EQ(row->_tooltipAnchor, UpgradeableAttributeView::TooltipAnchor::Left);
}

}  // namespace
}  // namespace economy
