/*
 * Drives both recognizers the way a running program does: touches are put into a world's input,
 * RunFrame lets the host deliver them, and a state callback records what is reported. The fixtures
 * fix the density at 100 pixels per centimetre, so expected outcomes can be worked out by hand
 * from pixel distances and frame times.
 */
#include "platform/ui/gesture_recognizer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/world.h"

namespace ui {
namespace {

// A world whose screen has 100 pixels per centimetre, a swipe recognizer
// registered with its host, and the states the recognizer reported.
class SwipeTest : public ::testing::Test {
 protected:
  // In pixels these limits are 50 for the distance and 150 per second for the speed.
  SwipeTest() {
    world_.GetScreen().SetDpi(254.0f);
    swipe_->SetMinimumDistanceUnits(0.5f);
    swipe_->SetMinimumSpeedUnits(1.5f);
    swipe_->SetStateUpdated([this](GestureRecognizer& g) { states_.push_back(g.State()); });
    GestureHost::Of(world_).AddGesture(swipe_);
  }
  // One finger from `from` by `delta` pixels in `steps` moves of `dt` each.
  void Drag(engine::Vector2 from, engine::Vector2 delta, int steps = 4, float dt = 0.05f, int finger = 1) {
    // The begin and each move get a frame of their own, so the touch lasts (steps + 1) * dt up to
    // the release: 0.25 s with the defaults.
    world_.GetInput().BeginTouch(finger, from);
    world_.RunFrame(dt);
    for (int i = 1; i <= steps; ++i) {
      // The cast keeps the fraction from being an integer division, which would give 0 until the
      // last step.
      world_.GetInput().MoveTouch(finger, from + delta * (static_cast<float>(i) / steps));
      world_.RunFrame(dt);
    }
    world_.GetInput().EndTouch(finger);
    world_.RunFrame(dt);
  }
  // kPossible stands for "nothing reported", since the return to it makes no callback.
  GestureState Last() const { return states_.empty() ? GestureState::kPossible : states_.back(); }

  engine::World world_;
  std::shared_ptr<SwipeGestureRecognizer> swipe_ = std::make_shared<SwipeGestureRecognizer>();
  std::vector<GestureState> states_;
};

TEST_F(SwipeTest, AQuickLongMoveBeginsExecutesAndEnds) {
  Drag({500, 500}, {-300, 40});
  // Stops the test here when nothing was reported, since front() on an empty vector is undefined.
  ASSERT_FALSE(states_.empty());
  EXPECT_EQ(states_.front(), GestureState::kBegan);
  EXPECT_EQ(states_[1], GestureState::kExecuting);
  EXPECT_EQ(Last(), GestureState::kEnded);
  EXPECT_EQ(swipe_->EndDirection(), SwipeDirection::kLeft);
  // Read after the touch is over: the reset keeps the start and the last position.
  EXPECT_FLOAT_EQ(swipe_->DeltaX(), -300.0f);
  EXPECT_FLOAT_EQ(swipe_->DeltaY(), 40.0f);
  EXPECT_EQ(swipe_->State(), GestureState::kPossible);  // ready for the next touch
}

TEST_F(SwipeTest, DistanceSpeedAndDirectionDecide) {
  struct Case {
    SwipeDirection wanted;
    engine::Vector2 delta;
    float dt;
    GestureState outcome;
  };
  // With four steps the elapsed time is 5 * dt, so 60 pixels at 0.05 s are 0.6 cm in 0.25 s, or
  // 2.4 cm/s, above the 1.5 minimum. At (99, 100) the vertical part is larger, so the swipe counts
  // as up and misses the horizontal setting.
  const Case cases[] = {
      {SwipeDirection::kAny, {40, 0}, 0.05f, GestureState::kFailed},  // 0.4 cm: too short
      {SwipeDirection::kAny, {60, 0}, 1.0f, GestureState::kFailed},   // 0.6 cm in 5 s: too slow
      {SwipeDirection::kAny, {60, 0}, 0.05f, GestureState::kEnded},
      {SwipeDirection::kHorizontal, {100, 100}, 0.05f, GestureState::kEnded},  // 45 degrees is horizontal
      {SwipeDirection::kHorizontal, {99, 100}, 0.05f, GestureState::kFailed},
      {SwipeDirection::kUp, {0, 200}, 0.05f, GestureState::kEnded},
      {SwipeDirection::kDown, {0, 200}, 0.05f, GestureState::kFailed},
      {SwipeDirection::kRight, {200, 0}, 0.05f, GestureState::kEnded},
  };
  for (const Case& c : cases) {
    // Without this a case that reports nothing would pass on the outcome of the one before.
    states_.clear();
    swipe_->SetDirection(c.wanted);
    Drag({500, 500}, c.delta, 4, c.dt);
    EXPECT_EQ(Last(), c.outcome) << c.delta.x << "," << c.delta.y << " dt " << c.dt;
  }
}

TEST_F(SwipeTest, ACapturedTouchReachesNoRecognizerAndOthersStillDo) {
  GestureHost& host = GestureHost::Of(world_);
  host.SetCaptureRule([](const engine::Touch& t) { return t.position.y < 100.0f; });  // the tab bar
  Drag({500, 50}, {-300, 0});
  EXPECT_TRUE(states_.empty());
  // Uses the same finger id as the captured drag, so it also shows that the capture ended with
  // that touch.
  Drag({500, 500}, {-300, 0});
  EXPECT_EQ(Last(), GestureState::kEnded);
}

// Both fingers go down in the same frame, and finger 1 is taken because it comes first. Finger 2
// then travels 800 pixels, far past the minimum, and still must cause no report.
TEST_F(SwipeTest, OnlyTheFirstFingerIsFollowed) {
  world_.GetInput().BeginTouch(1, {500, 500});
  world_.GetInput().BeginTouch(2, {100, 100});
  world_.RunFrame(0.05f);
  world_.GetInput().MoveTouch(2, {900, 100});
  world_.GetInput().EndTouch(2);
  world_.RunFrame(0.05f);
  EXPECT_TRUE(states_.empty());
  EXPECT_EQ(swipe_->TrackedFinger(), 1);
}

TEST_F(SwipeTest, RemovedAndReRegisteredRecognizers) {
  GestureHost& host = GestureHost::Of(world_);
  EXPECT_TRUE(host.RemoveGesture(swipe_.get()));
  // The second removal finds nothing. The fixture's own shared pointer keeps the recognizer alive
  // meanwhile.
  EXPECT_FALSE(host.RemoveGesture(swipe_.get()));
  Drag({500, 500}, {-300, 0});
  EXPECT_TRUE(states_.empty());

  // Re-registering from inside the callback (as a screen resetting its swipe does) is safe.
  host.AddGesture(swipe_);
  host.AddGesture(swipe_);
  EXPECT_EQ(host.Gestures().size(), 1u);
  // Changes the host's list during every report. The host walks a copy, so its loop is not
  // disturbed, and the recognizer is back in the list for the next frame.
  swipe_->SetStateUpdated([&](GestureRecognizer& g) {
    states_.push_back(g.State());
    host.RemoveGesture(&g);
    host.AddGesture(swipe_);
  });
  Drag({500, 500}, {-300, 0});
  EXPECT_EQ(Last(), GestureState::kEnded);
  EXPECT_EQ(GestureHost::Find(world_), &host);
}

// The same world with a pan recognizer: its states and the movements it reported.
class PanTest : public ::testing::Test {
 protected:
  // The threshold is 50 pixels. The callback adds up the movement of every report, which should
  // equal the finger's whole path once the pan has begun.
  PanTest() {
    world_.GetScreen().SetDpi(254.0f);
    pan_->SetThresholdUnits(0.5f);
    pan_->SetStateUpdated([this](GestureRecognizer& g) {
      states_.push_back(g.State());
      moved_x_ += pan_->MovementX();
      moved_y_ += pan_->MovementY();
    });
    GestureHost::Of(world_).AddGesture(pan_);
  }
  void Drag(engine::Vector2 from, std::vector<engine::Vector2> points) {
    world_.GetInput().BeginTouch(1, from);
    world_.RunFrame(0.05f);
    for (engine::Vector2 point : points) {
      // Repeating a point gives a frame in which the finger rests.
      world_.GetInput().MoveTouch(1, point);
      world_.RunFrame(0.05f);
    }
    world_.GetInput().EndTouch(1);
    world_.RunFrame(0.05f);
  }

  engine::World world_;
  std::shared_ptr<PanGestureRecognizer> pan_ = std::make_shared<PanGestureRecognizer>();
  std::vector<GestureState> states_;
  float moved_x_ = 0.0f;
  float moved_y_ = 0.0f;
};

TEST_F(PanTest, ADragPastTheThresholdReportsEachStepSoTheMovementsAddUpToTheDrag) {
  // 0.3 cm is under the threshold; 0.6 cm begins; back and forth afterwards executes.
  Drag({500, 500}, {{470, 500}, {440, 510}, {600, 520}, {600, 520}, {350, 480}});
  // The reports carry (-60, 10), (160, 10), (-250, -40) and (0, 0), which add up to (-150, -20).
  // The repeated point makes no report.
  EXPECT_EQ(states_, (std::vector<GestureState>{GestureState::kBegan, GestureState::kExecuting,
                                                GestureState::kExecuting, GestureState::kEnded}));
  EXPECT_FLOAT_EQ(moved_x_, -150.0f);
  EXPECT_FLOAT_EQ(moved_y_, -20.0f);
  EXPECT_FLOAT_EQ(pan_->MovementX(), 0.0f);  // the release adds nothing
}

TEST_F(PanTest, AReleaseBeforeTheThresholdFailsWithoutMovement) {
  Drag({500, 500}, {{480, 500}, {470, 500}});
  // A touch that never began still reports its failure once, on release.
  EXPECT_EQ(states_, std::vector<GestureState>{GestureState::kFailed});
  EXPECT_FLOAT_EQ(moved_x_, 0.0f);
  // The host hands back the capture rule it was given.
  GestureHost& host = GestureHost::Of(world_);
  EXPECT_FALSE(host.GetCaptureRule());
  host.SetCaptureRule([](const engine::Touch&) { return true; });
  ASSERT_TRUE(host.GetCaptureRule());
  // Drops the failure recorded above, so the list shows only the captured drag. Its 400 pixels
  // would begin a pan if the rule let it through.
  states_.clear();
  Drag({500, 500}, {{100, 500}});
  EXPECT_TRUE(states_.empty());
}

}  // namespace
}  // namespace ui
