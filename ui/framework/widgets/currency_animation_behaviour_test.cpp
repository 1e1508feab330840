/*
 * Plays bursts of currency icons on a private world stepped in 10 ms frames and checks what a
 * screen would see of them. The fixture registers an icon template and a burst component, and its
 * callbacks append to shared lists of arrivals, positions and completions that the tests read
 * after stepping the clock. Arrival times follow from one schedule: with n icons, icon i shows i /
 * n seconds after the delay, scatters for 0.5 s and flies for 1 s. The tests pick their waiting
 * times from that schedule, so a change to the animation constants shifts them too.
 */
#include "ui/framework/widgets/currency_animation_behaviour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "ui/framework/widgets/currency_3d.h"

namespace framework::widgets {
namespace {

constexpr float kFrameSeconds = 0.01f;

struct Arrival {
  int32_t increment;
  float time;
};

// One burst on a world of 10 ms frames, recording every arrival with its time
// and every completion.
class CurrencyFlyIn : public ::testing::Test {
 protected:
  // The fixed seed makes the scatter repeatable. The template starts at scale 0.2 so that growth
  // can be observed, and the z of 7 is there to be found again in the icons' positions.
  CurrencyFlyIn() {
    engine::Random::Of(world_).InitState(95);
    world_.RegisterTemplate("Coin", [](engine::GameObject& root) {
      root.AddComponent<Currency3D>();
      root.GetTransform().SetLocalScale({0.2f, 0.2f, 0.2f});
    });
    engine::GameObject* object = world_.CreateGameObject("Burst");
    object->GetTransform().SetLocalPosition({0.0f, 0.0f, 7.0f});
    burst_ = object->AddComponent<CurrencyAnimationBehaviour>();
    burst_->coinPrefab = "Coin";
  }

  // Sets everything before RunCoins. The two callbacks write to the fixture, so tests that start
  // several bursts clear the lists they compare.
  void Start(int32_t amount, float delay = 0.0f) {
    burst_->Setup(amount, {100.0f, 200.0f}, {500.0f, 900.0f}, [this](int32_t increment, engine::Vector2 at) {
      arrivals_.push_back({increment, world_.GetTime().GameTime()});
      positions_.push_back(at);
    });
    burst_->SetCompletionCallback([this] {
      ++completions_;
      completion_time_ = world_.GetTime().GameTime();
    });
    burst_->SetDelay(delay);
    burst_->RunCoins();
  }
  void RunSeconds(float seconds) {
    // Rounds rather than truncates, so 0.51 s is 51 frames even when the float quotient falls just
    // below 51.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrameSeconds)); ++i) world_.RunFrame(kFrameSeconds);
  }
  // The true argument brings in inactive icons as well; without it, icons still waiting for their
  // turn would not be counted.
  std::vector<Currency3D*> Icons() { return world_.FindObjectsOfType<Currency3D>(true); }
  std::vector<int32_t> Increments() const {
    std::vector<int32_t> out;
    for (const Arrival& a : arrivals_) out.push_back(a.increment);
    return out;
  }

  engine::World world_;
  CurrencyAnimationBehaviour* burst_ = nullptr;
  std::vector<Arrival> arrivals_;
  std::vector<engine::Vector2> positions_;
  int completions_ = 0;
  float completion_time_ = -1.0f;
};

// Each increment is the number of whole units the running sum crosses. For 50 units on 20 icons
// the step is 2.5: the sum goes 2.5, 5, 7.5, 10, and the reports are 2, 3, 2, 3.
TEST_F(CurrencyFlyIn, BurstsReportTheirIncrementsAtTheirArrivalTimesAndCompleteOnce) {
  struct Case {
    int32_t amount;
    float delay;
    int32_t icons;
    std::vector<int32_t> increments;
  };
  const std::vector<int32_t> twenty_ones(20, 1);
  std::vector<int32_t> two_three;
  for (int i = 0; i < 10; ++i) two_three.insert(two_three.end(), {2, 3});
  // clang-format off
  const std::vector<Case> cases = {
      {1, 0.0f, 1, {1}},
      {20, 0.5f, 20, twenty_ones},
      {50, 0.0f, 20, two_three},
      // Step 1.05 in single precision: twenty 1s, one unit short, and still complete; the screen writes the total.
      {21, 0.0f, 20, twenty_ones},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    arrivals_.clear();
    completions_ = 0;
    // A new burst per case starts with its own accumulator and sequence, while the world's clock
    // runs on, which is why times are measured from start.
    engine::GameObject* object = world_.CreateGameObject("Burst");
    burst_ = object->AddComponent<CurrencyAnimationBehaviour>();
    burst_->coinPrefab = "Coin";
    const float start = world_.GetTime().GameTime();
    Start(c.amount, c.delay);
    world_.RunFrame(kFrameSeconds);
    EXPECT_EQ(static_cast<int32_t>(Icons().size()), c.icons);
    // The last landing in seconds after the start: 20 icons with a delay of 0.5 give 0.5 + 0.95 +
    // 1.5 = 2.95, and a single icon gives 1.5.
    const float last = c.delay + static_cast<float>(c.icons - 1) / static_cast<float>(c.icons) + 1.5f;
    EXPECT_NEAR(burst_->GetAnimationTimeLeft(), last - kFrameSeconds, 1e-3f);
    RunSeconds(last + 0.1f);

    EXPECT_EQ(Increments(), c.increments);
    ASSERT_EQ(arrivals_.size(), static_cast<size_t>(c.icons));
    for (int32_t i = 0; i < c.icons; ++i) {
      // Icon i shows at delay + i / count and lands 1.5 s later, within a frame.
      const float expected = start + c.delay + static_cast<float>(i) / static_cast<float>(c.icons) + 1.5f;
      EXPECT_NEAR(arrivals_[static_cast<size_t>(i)].time, expected, kFrameSeconds * 1.5f) << i;
    }
    EXPECT_EQ(completions_, 1);
    EXPECT_FLOAT_EQ(completion_time_, arrivals_.back().time) << "with the last arrival";
    EXPECT_TRUE(Icons().empty()) << "every icon is destroyed on arrival";
    EXPECT_EQ(burst_->GetAnimationTimeLeft(), 0.0f);
    // Icons() searches the whole world, so each case takes its burst away before the next one
    // counts.
    world_.Destroy(object);
  }
}

// With two icons and a delay of 0.5 s, the first shows at 0.5 s and lands at 2.0 s, the second
// shows at 1.0 s and lands at 2.5 s. The three waits stop at 0.51, 1.01 and 2.51 s, and the raw
// icon pointers are read only before the first landing destroys its icon.
TEST_F(CurrencyFlyIn, IconsStartHiddenAtTheOriginScatterAroundItAndLandOnTheDestination) {
  Start(2, 0.5f);
  std::vector<Currency3D*> icons = Icons();
  ASSERT_EQ(icons.size(), 2u);
  for (Currency3D* icon : icons) {
    EXPECT_FALSE(icon->GetGameObject().ActiveSelf());
    EXPECT_EQ(icon->GetTransform().Position(), engine::Vector3(100.0f, 200.0f, 7.0f)) << "z of the burst";
    EXPECT_EQ(icon->GetTransform().Parent(), &burst_->GetTransform());
  }
  RunSeconds(0.51f);
  EXPECT_TRUE(icons[0]->GetGameObject().ActiveSelf());
  EXPECT_FALSE(icons[1]->GetGameObject().ActiveSelf()) << "the second shows half a second later";
  RunSeconds(0.5f);  // the first icon's scatter is over
  const engine::Vector3 spread = icons[0]->GetTransform().Position() - engine::Vector3(100.0f, 200.0f, 7.0f);
  EXPECT_GE(spread.Magnitude(), 30.0f - 1e-3f);
  EXPECT_LE(spread.Magnitude(), 100.0f + 1e-3f);
  EXPECT_LT(icons[0]->GetTransform().LocalScale().x, 1.0f) << "still growing during the flight";
  RunSeconds(1.5f);
  ASSERT_EQ(positions_.size(), 2u);
  EXPECT_EQ(positions_[0], engine::Vector2(500.0f, 900.0f));
  EXPECT_EQ(completions_, 1);
}

// Half a second is exactly the scatter move, so the position read is the random spawn point before
// the flight changes it.
TEST_F(CurrencyFlyIn, EqualSeedsScatterEqually) {
  auto scatter = [this] {
    engine::Random::Of(world_).InitState(3);
    engine::GameObject* object = world_.CreateGameObject("Burst");
    burst_ = object->AddComponent<CurrencyAnimationBehaviour>();
    burst_->coinPrefab = "Coin";
    Start(1);
    RunSeconds(0.5f);
    const engine::Vector3 at = Icons().front()->GetTransform().Position();
    // Removes the burst together with its child icon at once; an icon left over could be the one
    // Icons().front() returns in the second run.
    world_.DestroyImmediate(object);
    return at;
  };
  EXPECT_EQ(scatter(), scatter());
}

TEST_F(CurrencyFlyIn, NothingToFlyCompletesAtTheNextFrame) {
  // No amount, or an icon template the view lacks: no icon, and the screen's set of bursts still loses this one.
  struct Case {
    int32_t amount;
    const char* prefab;
  };
  for (const Case& c : {Case{0, "Coin"}, Case{-5, "Coin"}, Case{5, "NoSuchIcon"}}) {
    SCOPED_TRACE(c.amount);
    completions_ = 0;
    burst_->coinPrefab = c.prefab;
    // The same component runs once per case, so this also covers a further Run after an earlier
    // one has completed.
    Start(c.amount);
    EXPECT_EQ(completions_, 0) << "never inside Run";
    world_.RunFrame(kFrameSeconds);
    EXPECT_EQ(completions_, 1);
    EXPECT_TRUE(Icons().empty());
    RunSeconds(0.1f);
    EXPECT_EQ(completions_, 1);
    // The list is not cleared between cases, so it must have stayed empty through all of them so
    // far.
    EXPECT_TRUE(arrivals_.empty());
  }
}

// Five icons show 0.2 s apart and land from 1.5 s on, so at 1.6 s one has landed and four remain.
// The 2 s after Cleanup reach past the last landing due at 2.3 s.
TEST_F(CurrencyFlyIn, CleanupAndDestructionStopTheBurstWhereItStands) {
  EXPECT_EQ(burst_->GetAnimationTimeLeft(), 0.0f) << "before Run";
  Start(5);
  RunSeconds(1.6f);  // the first icon has landed
  ASSERT_EQ(arrivals_.size(), 1u);
  burst_->Cleanup();
  const std::vector<Currency3D*> in_flight = Icons();
  const engine::Vector3 where = in_flight.front()->GetTransform().Position();
  RunSeconds(2.0f);
  EXPECT_EQ(arrivals_.size(), 1u);
  EXPECT_EQ(completions_, 0);
  EXPECT_EQ(Icons().size(), 4u);
  EXPECT_EQ(in_flight.front()->GetTransform().Position(), where);

  engine::GameObject* object = world_.CreateGameObject("Other");
  burst_ = object->AddComponent<CurrencyAnimationBehaviour>();
  burst_->coinPrefab = "Coin";
  arrivals_.clear();
  Start(3);
  RunSeconds(0.2f);
  // Destroys the burst before its first landing. The last of three icons would land at about 2.17
  // s, inside the 2.2 s this part runs in total.
  world_.Destroy(object);
  RunSeconds(2.0f);
  EXPECT_TRUE(arrivals_.empty()) << "no callback after the burst is gone";
  EXPECT_EQ(completions_, 0);
}

}  // namespace
}  // namespace framework::widgets
