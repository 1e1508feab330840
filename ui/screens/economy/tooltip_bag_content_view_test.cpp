/*
 * Sets one tooltip up three times, without rerolls, with two, and with a bag that has no rarities,
 * and reads its labels and active parts. Using the same tooltip throughout also checks that a
 * later Setup undoes what an earlier one showed or hid.
 */
#include "ui/screens/economy/tooltip_bag_content_view.h"

#include <gtest/gtest.h>

#include "ui/screens/economy/economy_test_support.h"

namespace economy {
namespace {

class TooltipBagContentViewTest : public testing::CardWorld {
 protected:
  TooltipBagContentViewTest() {
    // The text is written before Load so that Load can pick it up.
    texts_.WriteBuiltIn("en-US.json", R"({"prize_rerolls_count": "Rerolls {0}"})");
    texts_.Load();
  }
  static bool Shown(const engine::Weak<engine::GameObject>& part) { return part.Get()->ActiveSelf(); }
};

TEST_F(TooltipBagContentViewTest, TheCountsShowAndRerollsReplaceTheArrows) {
  using gameplay_data::ItemRarity;
  auto* tooltip = Build<TooltipBagContentView>(kTooltipBagContentViewBuilder);
  ASSERT_NE(tooltip, nullptr);
  // EPIC is absent, not 0, to take the missing-entry path, and 1250 is large enough to need a
  // thousands separator.
  const metagame::BagSummary summary{1250, {{ItemRarity::RARE, 30}, {ItemRarity::UNIQUE, 1}}};
  tooltip->Setup(summary, 0);
  const BagContentPanel& panel = *tooltip->_bagContent.Get();
  EXPECT_EQ(panel._labelTotalLootNumber.Get()->GetText(), "x1,250");
  EXPECT_EQ(panel._labelRareNumber.Get()->GetText(), "x30");
  EXPECT_FALSE(Shown(panel._rectPanelEpic)) << "a rarity the bag lacks hides";
  EXPECT_EQ(panel._labelUniqueNumber.Get()->GetText(), "x1");
  EXPECT_TRUE(Shown(tooltip->_arrows[0]));
  EXPECT_FALSE(Shown(tooltip->_rerollComponents[0]));

  tooltip->Setup(summary, 2);
  EXPECT_FALSE(Shown(tooltip->_arrows[0]));
  EXPECT_TRUE(Shown(tooltip->_rerollComponents[0]));
  EXPECT_EQ(tooltip->_labelRerolls.Get()->GetText(), "Rerolls x2");

  // `panel` still refers to the tooltip's own panel, so it shows the new state.
  tooltip->Setup({7, {}}, 0);
  EXPECT_TRUE(Shown(panel._panelLootOnly));
  EXPECT_FALSE(Shown(panel._panelGuaranteedLoot));
  EXPECT_EQ(panel._labelLootOnlyTotalLootNumber.Get()->GetText(), "x7");
}

}  // namespace
}  // namespace economy
