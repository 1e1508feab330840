// The scene-events hub and the standalone scene loader: raises reach the
// listeners in order, a listener whose subscription is gone is not called,
// and the loader chains the arena's three scenes even though the first load
// replaces the scene it lives in.

#include "match/front_end/presentation/game_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/front_end/presentation/game_initializer.h"
#include "match/tuning/world_tuning.h"
#include "platform/engine/world.h"

namespace front_end {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(GameEvents, RaisesReachTheListenersInOrderAndADroppedListenerIsNotCalled) {
  engine::World world;
  GameEvents& events = GameEvents::current(world);
  // Raised before the first subscription; the log check at the end would show a stray call.
  events.RotateSceneCall(1);  // nobody listens: nothing happens
  std::vector<std::string> log;
  core::Subscription a =
      events.onRotateSceneCall.Subscribe([&](int32_t id) { log.push_back("a" + std::to_string(id)); });
  {
    // The inner scope ends this subscription right after the first raise, so the second raise
    // reaches only the outer listener and adds "a1" without a "b1".
    core::Subscription b =
        events.onRotateSceneCall.Subscribe([&](int32_t id) { log.push_back("b" + std::to_string(id)); });
    events.RotateSceneCall(0);
  }
  events.RotateSceneCall(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0", "a1"}));

  engine::World other;
  EXPECT_NE(&GameEvents::current(other), &events) << "one hub per world";
}

// Registers small stand-alone scenes that just record their names, so the order of the loads can
// be read from one list.
class LoaderTest : public ::testing::Test {
 protected:
  LoaderTest() {
    for (const char* name : {"Arena40Scene", "Arena40Physics", "LegacyGameplayScene", "Scene", "Physics", "Start"}) {
      // Capturing the bare pointer is enough, because the names are string literals that outlive
      // the callbacks.
      world.RegisterScene(name, [this, name](engine::World&, engine::Scene&) { loaded.push_back(name); });
    }
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.RunFrame(kFrame);
  }

  engine::World world;
  std::vector<std::string> loaded;
};

TEST_F(LoaderTest, StartLoadsTheProductionArenaThenItsPhysicsThenTheGameplayScene) {
  world.LoadScene("Start");
  world.CreateGameObject("Loader")->AddComponent<GameInitializer>();
  // Each load starts from the completion of the one before, so the chain needs several frames to
  // play out.
  Frames(10);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Start", "Arena40Scene", "Arena40Physics", "LegacyGameplayScene"}));
  // The three are the arena scene, its physics and the gameplay scene; the starting scene would
  // make it four.
  EXPECT_EQ(world.SceneCount(), 3) << "the first load replaced the starting scene";
}

TEST_F(LoaderTest, AnEmptyArenaNameAsksForSceneAndPhysicsAndAnUnknownSceneEndsTheChain) {
  engine::GameObject* kept = world.CreateGameObject("Loader");
  // The loader is called again after its first chain, whose opening load replaces the loaded
  // scenes, so it has to survive that.
  world.DontDestroyOnLoad(kept);
  auto* loader = kept->AddComponent<GameInitializer>();
  // Lets the chain begun by the component's own start finish, so its names can be cleared before
  // the explicit calls.
  Frames(10);
  loaded.clear();
  tuning::CheatsMenuOf(world).Preferences().SetArena("");
  loader->PlayGame();
  Frames(10);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Scene", "Physics", "LegacyGameplayScene"}));

  loaded.clear();
  // "NowhereScene" is not registered, so no load operation comes back and there is no completion
  // to carry on the chain.
  tuning::CheatsMenuOf(world).Preferences().SetArena("Nowhere");
  loader->PlayGame();
  Frames(10);
  EXPECT_TRUE(loaded.empty()) << "no Physics or gameplay scene after a missing arena scene";
}

}  // namespace
}  // namespace front_end
