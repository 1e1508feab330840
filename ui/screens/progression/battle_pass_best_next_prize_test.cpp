/*
 * Builds a minimal card in a fresh world and checks that Setup puts the bag where the new layout
 * places the spacer.
 */
#include "ui/screens/progression/battle_pass_best_next_prize.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"

namespace progression {
namespace {

// The bag sits on its spacer as the card's layout places it after a setup,
// not where the spacer stood before.
TEST(BattlePassBestNextPrizeTest, SetupLaysTheCardOutBeforePlacingTheBag) {
  engine::World world;
  world.GetScreen().SetSize(1000, 1000);
  engine::GameObject* canvas = ui::CreateUiObject(world, "Canvas");
  canvas->AddComponent<ui::Canvas>();
  engine::GameObject* card = ui::CreateUiObject(world, "Card", canvas);
  auto* teaser = card->AddComponent<BattlePassBestNextPrize>();
  engine::GameObject* holder = ui::CreateUiObject(world, "Holder", card);
  ui::RectTransform::Of(*holder)->SetSizeDelta({600, 200});
  auto* row = holder->AddComponent<ui::HorizontalLayoutGroup>();
  row->SetChildForceExpandWidth(false);
  engine::GameObject* lead = ui::CreateUiObject(world, "Lead", holder);
  lead->AddComponent<ui::LayoutElement>()->SetPreferredWidth(100);
  engine::GameObject* spacer = ui::CreateUiObject(world, "Spacer", holder);
  spacer->AddComponent<ui::LayoutElement>()->SetPreferredWidth(100);
  engine::GameObject* bag = ui::CreateUiObject(world, "Bag", holder);
  // The bag shares the row with the spacer but stays out of its layout, so its place comes from
  // the alignment and not from the row.
  bag->AddComponent<ui::LayoutElement>()->SetIgnoreLayout(true);
  teaser->_cardHolder = ui::RectTransform::Of(*holder);
  teaser->_bagSpacer = ui::RectTransform::Of(*spacer);
  teaser->_bagHolder = ui::RectTransform::Of(*bag);
  // Taken before Setup has forced a layout, so this is the stale spot that the bag must not end up
  // on.
  const engine::Vector3 unlaid = spacer->GetTransform().Position();

  teaser->Setup(TrackPrizeData{}, "next");

  const engine::Vector3 spot = spacer->GetTransform().Position();
  // Guards the checks below: had the layout not moved the spacer, a matching bag position would
  // prove nothing about the order of steps.
  EXPECT_NE(spot.x, unlaid.x);
  EXPECT_EQ(bag->GetTransform().Position().x, spot.x);
  EXPECT_EQ(bag->GetTransform().Position().y, spot.y);
}

}  // namespace
}  // namespace progression
