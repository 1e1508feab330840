/*
 * Covers the two kinds of loop: the component loop, which switches its scene object and runs its
 * actions, and the null loop, which only stores them.
 */
#include "match/loop/game_loop.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "match/loop/null_game_loop.h"
#include "platform/engine/world.h"

namespace match_loop {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(GameLoop, IsInactiveUntilStartedAndRunsItsActionsAfterSwitching) {
  engine::World world;
  GameLoop* loop = world.CreateGameObject("loop")->AddComponent<GameLoop>();
  EXPECT_FALSE(loop->GetGameObject().ActiveSelf());

  std::vector<bool> seen_active;
  // Each action records the object's state as it runs, so the order of switching and calling shows
  // in the values.
  loop->SetOnStart([&] { seen_active.push_back(loop->GetGameObject().ActiveSelf()); });
  loop->SetOnStop([&] { seen_active.push_back(loop->GetGameObject().ActiveSelf()); });
  loop->Start();
  loop->Stop();
  EXPECT_EQ(seen_active, (std::vector<bool>{true, false}));
}

TEST(GameLoop, DestroyingItDropsItsActions) {
  engine::World world;
  GameLoop* loop = world.CreateGameObject("loop")->AddComponent<GameLoop>();
  // Both actions hold a copy of the token, making three owners; a count of 1 at the end proves
  // both were released, without touching the destroyed loop.
  auto token = std::make_shared<int>(0);
  loop->SetOnStart([token] {});
  loop->SetOnStop([token] {});
  loop->Start();
  world.Destroy(&loop->GetGameObject());
  world.RunFrame(kFrame);
  EXPECT_EQ(token.use_count(), 1);
}

TEST(NullGameLoop, OwnsANamedObjectAndReadsBackItsProperties) {
  engine::World world;
  NullGameLoop first(world);
  NullGameLoop second(world);
  EXPECT_EQ(first.GetGameObject().Name(), "NullLoop");
  EXPECT_NE(&first.GetGameObject(), &second.GetGameObject());

  int runs = 0;
  first.SetOnStart([&] { ++runs; });
  first.SetLogEnrichers({nullptr});
  first.Start();
  first.Stop();
  EXPECT_EQ(runs, 0);
  // The action is kept and readable although Start never ran it.
  EXPECT_TRUE(first.OnStart());
  EXPECT_FALSE(first.OnStop());
  EXPECT_EQ(first.LogEnrichers().size(), 1u);
}

}  // namespace
}  // namespace match_loop
