// The item card on the screen bench, over the built-in content: the copies
// a bag gives count up with one tick sound per whole copy.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/economy/item_card_view.h"
#include "ui/screens/economy/view_templates.h"

namespace economy {
namespace {

TEST(ItemCardBenchTest, ArrivingCopiesTickOncePerWholeCopy) {
  testing_screens::ScreenBench bench;
  RegisterViewBuilders(bench.World());
  engine::GameObject* canvas = ui::CreateUiObject(bench.World(), "CardCanvas");
  canvas->AddComponent<ui::Canvas>();
  auto* card = bench.World().Instantiate<ItemCardView>(kItemCardViewBuilder, canvas);
  ASSERT_NE(card, nullptr);
  card->LinkAudioPlayer(bench.AudioPlayer());
  bench.ClearSounds();
  card->SetupBagOpeningCard(gameplay_data::ItemRarity::RARE, nullptr, true, std::nullopt, 3, false, 3, 10, 8);
  bench.RunSeconds(ItemCardView::kArrivalSeconds + 0.1f);
  EXPECT_EQ(bench.TextOf("ItemCardProgressLabel"), "11/10");
  EXPECT_EQ(bench.Sounds(), std::vector<std::string>(8, "Upgrade_Point_Tick"));

  // Unlinked, the count runs silent.
  card->LinkAudioPlayer(nullptr);
  bench.ClearSounds();
  card->SetupBagOpeningCard(gameplay_data::ItemRarity::RARE, nullptr, true, std::nullopt, 3, false, 3, 10, 8);
  bench.RunSeconds(ItemCardView::kArrivalSeconds + 0.1f);
  EXPECT_TRUE(bench.Sounds().empty());
}

}  // namespace
}  // namespace economy
