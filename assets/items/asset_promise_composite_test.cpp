/*
 * Drives composites through simulated frames of one second, so the 10-second limit is reached by
 * counting frames. Promises are completed by hand between those frames. The actions add to
 * reported_, whose value then tells how often they ran and, where two are set, which one.
 */
#include "assets/items/asset_promise_composite.h"

#include <gtest/gtest.h>

#include "platform/engine/sprite.h"
#include "platform/engine/world.h"

namespace assets {
namespace {

using SpritePromise = AssetPromise<std::optional<engine::Sprite>>;

class AssetPromiseCompositeTest : public ::testing::Test {
 protected:
  std::shared_ptr<SpritePromise> Open() { return std::make_shared<SpritePromise>(); }
  std::shared_ptr<SpritePromise> Done() { return std::make_shared<SpritePromise>(engine::Sprite::Named("s")); }
  // Runs frames of 1 s until `seconds` of game time have passed.
  void RunSeconds(int seconds) {
    for (int i = 0; i < seconds; ++i) world_.RunFrame(1.0f);
  }

  engine::World world_;
  // Declared after world_ because it is built from it; members are constructed in this order and
  // destroyed in reverse.
  core::CoroutineWrapper host_{world_, "Promises"};
  int reported_ = 0;
};

// A missing promise has nothing to wait for.
TEST_F(AssetPromiseCompositeTest, OverCompletedPromisesOrNoneItIsCompleteAtOnce) {
  for (const std::vector<PromisePtr>& promises :
       {std::vector<PromisePtr>{}, std::vector<PromisePtr>{Done(), nullptr, Done()}}) {
    AssetPromiseComposite composite(host_, promises);
    EXPECT_TRUE(composite.AllCompleted());
    // The action is set after completion, so it runs here without a frame: one per list, two in
    // all.
    composite.OnAllCompleted([this] { ++reported_; });
  }
  EXPECT_EQ(reported_, 2);
}

TEST_F(AssetPromiseCompositeTest, ReportsTheFrameAfterTheLastCompletesWithinTheWatch) {
  auto first = Open();
  auto second = Open();
  AssetPromiseComposite composite(host_, {first, second});
  composite.OnAllCompleted([this] { ++reported_; });
  first->Complete(engine::Sprite::Named("a"));
  RunSeconds(8);
  second->Complete(engine::Sprite::Named("b"));  // in the 9th second
  // Completion only raised the count; the routine reads it in the next frame, at 9 s, inside the
  // 10 s watch.
  EXPECT_EQ(reported_, 0);
  RunSeconds(1);
  EXPECT_EQ(reported_, 1);
  RunSeconds(5);
  EXPECT_EQ(reported_, 1);
}

TEST_F(AssetPromiseCompositeTest, AfterTheWatchNothingRuns) {
  auto late = Open();
  AssetPromiseComposite composite(host_, {late});
  composite.OnAllCompleted([this] { ++reported_; });
  RunSeconds(11);
  late->Complete(engine::Sprite::Named("late"));
  RunSeconds(2);
  EXPECT_EQ(reported_, 0);
  EXPECT_FALSE(composite.AllCompleted());
}

TEST_F(AssetPromiseCompositeTest, OnlyTheLastActionRuns) {
  auto promise = Open();
  AssetPromiseComposite composite(host_, {promise});
  // Adding 10 tells the actions apart: 1 means only the second ran, 11 would mean both.
  composite.OnAllCompleted([this] { reported_ += 10; });
  composite.OnAllCompleted([this] { ++reported_; });
  promise->Complete(engine::Sprite::Named("a"));
  RunSeconds(1);
  EXPECT_EQ(reported_, 1);
}

TEST_F(AssetPromiseCompositeTest, DisposeAllDisposesThePromisesAndEndsTheWatch) {
  auto promise = Open();
  int observed = 0;
  // An observer besides the composite's own, to show that disposing clears the promise itself.
  promise->OnComplete([&] { ++observed; });
  AssetPromiseComposite composite(host_, {promise});
  composite.OnAllCompleted([this] { ++reported_; });
  composite.DisposeAll();
  promise->Complete(engine::Sprite::Named("a"));
  RunSeconds(2);
  EXPECT_EQ(observed, 0);
  EXPECT_EQ(reported_, 0);
}

TEST_F(AssetPromiseCompositeTest, ADestroyedCompositeLeavesNothingRunning) {
  auto promise = Open();
  {
    AssetPromiseComposite composite(host_, {promise});
    composite.OnAllCompleted([this] { ++reported_; });
  }
  promise->Complete(engine::Sprite::Named("a"));
  // Long enough for the 10 s timeout to have fired had it still been waiting.
  RunSeconds(12);
  EXPECT_EQ(reported_, 0);
  EXPECT_EQ(world_.RoutineCount(), 0u);
}

}  // namespace
}  // namespace assets
