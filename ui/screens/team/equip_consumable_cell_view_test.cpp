// A string's row over its shipped template: the tags, name, count or infinity, the attribute icons and buff label,
// a rewritten count, the enter effect and the tap.

#include "ui/screens/team/equip_consumable_cell_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/items/attribute_displayers.h"
#include "assets/items/item_attribute_test_support.h"
#include "testing/screens/screen_bench.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/team/view_templates.h"

namespace team {
namespace {

using gameplay_data::AttributeIdentifierType;

// Each test gets its own cell under a presented window view. The constructor body registers the
// builders first, because the cell is instantiated from one of them by name.
class EquipConsumableCellTest : public ::testing::Test {
 protected:
  EquipConsumableCellTest() {
    economy::RegisterViewBuilders(bench.World());
    RegisterViewBuilders(bench.World());
    // On the window, so that a tap is hit-tested.
    bench.Wireframe().ShowOnWindow(*host);
    host->PresentImplementation();
    cell = bench.World().Instantiate<EquipConsumableCellView>(kEquipConsumableCellViewBuilder,
                                                              &host->TView()->GetGameObject());
  }
  // Only the type varies between calls, so any difference a test sees comes from which attributes
  // are passed and how many.
  assets::ItemAttributeData Attribute(AttributeIdentifierType type) {
    return assets::ItemAttributeData(std::make_shared<assets::IntegerDisplayFormatter>(), type, 10.0f, 100.0f, true,
                                     localization);
  }
  // Expected labels take the same localize-and-uppercase path through the world as real text, so
  // the tests hold no translated strings.
  std::string Upper(const char* key) {
    return economy::ToUpperLocalized(bench.World(), economy::Localized(bench.World(), key));
  }

  // Declared first and therefore destroyed last: the host below is built from this bench's world.
  testing_screens::ScreenBench bench;
  std::shared_ptr<framework::EmptyViewController<framework::MainCanvasView>> host =
      std::make_shared<framework::EmptyViewController<framework::MainCanvasView>>(bench.World(),
                                                                                  shared::kWindowViewBuilder);
  assets::testing::FakeLocalization localization;
  // Not owned; the cell lives in the bench's world under the host's view.
  EquipConsumableCellView* cell = nullptr;
};

TEST_F(EquipConsumableCellTest, SetupShowsTagsNameAndCountOrInfinity) {
  ASSERT_NE(cell, nullptr);
  struct Case {
    bool consumable, recommended, equipped;
  };
  // The two cases flip every flag, and both run on the same cell. The second therefore also proves
  // that a tag or label left on by the first Setup is switched off again.
  for (const Case& c : {Case{true, true, false}, Case{false, false, true}}) {
    auto picture = std::make_shared<assets::AssetPromise<assets::SpriteAsset>>(engine::Sprite::Named("band"));
    cell->Setup("Band", picture, 1250, c.consumable, c.recommended, c.equipped);
    EXPECT_EQ(cell->_recommendedTag->ActiveSelf(), c.recommended);
    EXPECT_EQ(cell->_equippedTag->ActiveSelf(), c.equipped);
    EXPECT_EQ(bench.TextOf("EquipConsumableCellName"), "Band");
    EXPECT_EQ(cell->_itemImage->GetSprite(), engine::Sprite::Named("band"));
    // The count is written in both cases, even when the infinity sign replaces it; only the
    // visibility checked below differs.
    EXPECT_EQ(bench.TextOf("EquipConsumableCellQuantity"), "x1,250");
    EXPECT_EQ(bench.IsVisible("EquipConsumableCellQuantity"), c.consumable);
    EXPECT_EQ(bench.IsVisible("EquipConsumableCellInfinity"), !c.consumable);
  }
  // The last case left the string non-consumable, so this rewrites a hidden label: 3 becomes "x3".
  cell->SetOwnedQuantity(3);
  EXPECT_EQ(bench.TextOf("EquipConsumableCellQuantity"), "x3");
}

TEST_F(EquipConsumableCellTest, AttributesReplaceTheIconsAndChooseTheBuffLabel) {
  cell->SetupAttributes({Attribute(AttributeIdentifierType::POWER), Attribute(AttributeIdentifierType::AGILITY)});
  EXPECT_TRUE(cell->_attributesRow->ActiveSelf());
  ASSERT_EQ(cell->_attributesRow->ChildCount(), 2);
  for (engine::GameObject* icon : cell->_attributesRow->Children()) {
    EXPECT_EQ(icon->GetComponent<ui::Image>()->Color(), engine::Color::White());
  }
  EXPECT_EQ(bench.TextOf("EquipConsumableCellBuff"), Upper("buff_label"));
  // Going from two attributes to one on the same cell separates replacing from appending:
  // appending would leave 3 icons.
  cell->SetupAttributes({Attribute(AttributeIdentifierType::POWER)});
  EXPECT_EQ(cell->_attributesRow->ChildCount(), 1) << "the previous icons go at once";
  cell->SetupAttributes({});
  EXPECT_FALSE(cell->_attributesRow->ActiveSelf());
  EXPECT_EQ(cell->_attributesRow->ChildCount(), 0);
  EXPECT_EQ(cell->_buffLabel->GetText(), Upper("no_buff_label"));
}

TEST_F(EquipConsumableCellTest, TheEnterEffectPlaysAndATapRunsTheClickAction) {
  // The callbacks below capture these locals by reference, which holds because they fire within
  // this test body.
  int taps = 0;
  bool entered = false;
  cell->SetupCardClickCallback([&] { ++taps; });
  cell->TransitionEnter(0.0, [&] { entered = true; });
  // Checked before any time passes, so a delay of 0.0 has to start the effect inside the call.
  EXPECT_TRUE(cell->_transitionEnter->IsPlaying());
  bench.RunSeconds(1.0f);
  EXPECT_TRUE(entered);
  // The tap comes after the effect has finished, and exactly one action is expected from it.
  ASSERT_TRUE(bench.Tap("EquipConsumableCell"));
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace team
