// The render-scene builders: models placed in their containers, bags never
// removed, the scene's sequence replayed from its start.

#include "ui/framework/widgets/ui_item_builders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "assets/items/bag_assets_factory.h"
#include "platform/engine/world.h"

namespace framework::widgets {
namespace {

// The model starts at (1, 2, 3), so the zero positions checked below can only come from the
// builder resetting it after each move.
TEST(UIRacketBuilder, SetupAndSetupAlternateMoveTheModelBetweenContainers) {
  engine::World world;
  auto* builder = world.CreateGameObject("Scene")->AddComponent<UIRacketBuilder>();
  builder->racketContainer = world.CreateGameObject("Standard");
  builder->racketContainer2 = world.CreateGameObject("Alternate");
  // The offset tells a reset from a kept world position: a move that kept the world position would
  // leave x at -5 locally instead of 0.
  builder->racketContainer2->GetTransform().SetLocalPosition({5, 0, 0});
  engine::GameObject* model = world.CreateGameObject("Racket");
  model->GetTransform().SetLocalPosition({1, 2, 3});

  builder->Setup(*model, 0.5f, false);
  EXPECT_EQ(model->Parent(), builder->racketContainer.Get());
  EXPECT_EQ(model->GetTransform().LocalPosition(), (engine::Vector3{0, 0, 0}));
  // A half turn may read as 180 or -180, hence the absolute value.
  EXPECT_NEAR(std::fabs(model->GetTransform().LocalEulerAngles().z), 180.0f, 1e-3f);

  builder->SetupAlternate(*model, 0.7f, true);
  EXPECT_EQ(model->Parent(), builder->racketContainer2.Get());
  EXPECT_EQ(model->GetTransform().LocalPosition(), (engine::Vector3{0, 0, 0}));
  EXPECT_NEAR(model->GetTransform().LocalEulerAngles().z, 0.0f, 1e-3f);
  // An empty first container shows that the model was moved, not copied.
  EXPECT_TRUE(builder->racketContainer->GetTransform().ChildCount() == 0);
}

TEST(UITournamentBagBuilder, EachSetupAddsAModelAndAnimateReplaysTheScene) {
  engine::World world;
  // The scale of 3 lets the later check for (1, 1, 1) prove that the builder sets the scale
  // itself.
  world.RegisterTemplate("GoldBag", [](engine::GameObject& root) { root.GetTransform().SetLocalScale({3, 3, 3}); });
  auto* builder = world.CreateGameObject("Scene")->AddComponent<UITournamentBagBuilder>();
  builder->bagContainer = world.CreateGameObject("Container");
  auto* director = world.CreateGameObject("Director")->AddComponent<ui::SequenceDirector>();
  auto asset = std::make_shared<ui::SequenceAsset>();
  asset->duration = 5.0;
  director->SetAsset(asset);
  builder->director = director;

  auto bag = std::make_shared<assets::BagAssets>();
  bag->bagModel = "GoldBag";
  const assets::TournamentBagAssets gold{1, bag};
  engine::GameObject* first = builder->Setup(gold);
  // The same assets again: a reused or replaced model would fail the pointer comparison or the
  // child count of 2.
  engine::GameObject* second = builder->Setup(gold);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(builder->bagContainer->GetTransform().ChildCount(), 2);
  EXPECT_EQ(second->GetTransform().LocalScale(), (engine::Vector3{1, 1, 1}));
  // A tournament entry without bag assets gives no model.
  EXPECT_EQ(builder->Setup({2, nullptr}), nullptr);

  director->Play();
  // One second of the five moves the sequence off its start without ending it, so a time of 0
  // afterwards must come from the replay.
  world.RunFrame(1.0f);
  builder->Animate();
  EXPECT_EQ(director->State(), ui::DirectorState::kPlaying);
  EXPECT_EQ(director->Time(), 0.0);
}

}  // namespace
}  // namespace framework::widgets
