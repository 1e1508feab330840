// The two gameplay hints on the frame clock: the swipe pop-up's grow, hold,
// shrink and hide, with two pop-ups overlapping; the tap-to-move loops'
// cycle, their restart without piling up, the mirrored text, and the loops
// killed with the indicator.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "match/front_end/tutorial/gameplay_hovering_swipe_hint.h"
#include "match/front_end/tutorial/gameplay_tap_to_move_indicator.h"
#include "platform/engine/world.h"
#include "platform/ui/easing.h"
#include "platform/ui/tween.h"

namespace front_end {
namespace {

// Frames have a fixed length, so the times reached do not depend on the machine running the test.
constexpr float kFrame = 1.0f / 60.0f;

class HintTest : public ::testing::Test {
 protected:
  void Run(float seconds) {
    // The half-frame margin absorbs rounding in the summed time. Run(0.5f) gives 30 frames even if
    // thirty additions end a hair below 0.5, where a plain comparison would add a 31st.
    for (float t = 0.0f; t < seconds - kFrame / 2; t += kFrame) {
      world.RunFrame(kFrame);
      now += kFrame;
    }
  }
  // Takes a time counted from the fixture's start, not a duration; a time already passed runs no
  // frames.
  void RunUntil(float time) { Run(time - now); }
  float now = 0.0f;
  engine::World world;
};

TEST_F(HintTest, ASwipePopUpGrowsHoldsShrinksAndTheFirstToEndHidesBothTexts) {
  engine::GameObject* object = world.CreateGameObject("SwipeHint");
  auto* hint = object->AddComponent<GameplayHoveringSwipeHint>();
  auto* good = world.CreateGameObject("Good", object)->AddComponent<ui::Text>();
  auto* bad = world.CreateGameObject("Bad", object)->AddComponent<ui::Text>();
  // Both texts start inactive, so finding one active later proves that the hint switched it on.
  good->GetGameObject().SetActive(false);
  bad->GetGameObject().SetActive(false);
  hint->_goodSwipe = good;
  hint->_badSwipe = bad;
  auto scale = [](ui::Text* text) { return text->GetGameObject().GetTransform().LocalScale().x; };
  std::vector<const char*> ended;

  hint->ShowGoodSwipe([&ended] { ended.push_back("good"); });
  EXPECT_TRUE(good->GetGameObject().ActiveSelf());
  // The pop-up starts almost at nothing, before a single frame has run, and must be at full size
  // half a second later.
  EXPECT_FLOAT_EQ(scale(good), 0.01f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(scale(good), 1.0f);
  Run(0.5f);
  // The second pop-up starts at 1.0 s, while the first is still holding, so the two overlap until
  // the first ends at 3 s.
  hint->ShowBadSwipe([&ended] { ended.push_back("bad"); });
  Run(1.75f);  // 2.75 s: the good text shrinking on the in-bounce curve
  EXPECT_LT(scale(good), 1.0f);
  EXPECT_TRUE(ended.empty());
  // The extra frame carries the clock just past 3 s, where the good text's callback is due.
  Run(0.25f + kFrame);
  EXPECT_EQ(ended, std::vector<const char*>{"good"});
  EXPECT_FALSE(good->GetGameObject().ActiveSelf());
  EXPECT_FALSE(bad->GetGameObject().ActiveSelf()) << "the first to end hides both";
  // The bad pop-up runs out at 4 s. Its callback must still come although its text was hidden a
  // second earlier.
  Run(1.0f);
  EXPECT_EQ(ended, (std::vector<const char*>{"good", "bad"}));
}

class TapToMoveTest : public HintTest {
 protected:
  // An indicator at world z `z` whose text sits at local (1, 2, 3).
  GameplayTapToMoveIndicator* Build(float z) {
    // The template supplies the circle, hand and text that the indicator animates, wired up as
    // each instance is created.
    world.RegisterTemplate("TapToMove", [this](engine::GameObject& root) {
      auto* indicator = root.AddComponent<GameplayTapToMoveIndicator>();
      engine::GameObject* circle = world.CreateGameObject("Circle", &root);
      indicator->_outterCircle = circle->AddComponent<ui::Image>();
      // Three different colour channels let a test see that fading touches the alpha alone.
      indicator->_outterCircle.Get()->SetColor(engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
      indicator->_handRotator = world.CreateGameObject("Hand", &root);
      engine::GameObject* text = world.CreateGameObject("Text", &root);
      text->GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
      indicator->_tapToMoveText = text;
    });
    engine::GameObject* root = world.Instantiate("TapToMove");
    // The depth is set before the caller starts the animation, which is when the text is placed
    // according to its sign.
    root->GetTransform().SetPosition({0.0f, 0.0f, z});
    return root->GetComponent<GameplayTapToMoveIndicator>();
  }
  // Real seconds into a cycle at which its in-out sine timeline reaches `position`.
  static float CycleTime(float position) {
    constexpr float cycle = GameplayTapToMoveIndicator::kCycleSeconds;
    // Inverts position = cycle * (1 - cos(pi * t / cycle)) / 2. Position 0 gives 0, half a cycle
    // gives half a cycle and a full one gives the full cycle; between them the two differ, so
    // tests cannot use timeline positions as clock times. The position has to lie between 0 and
    // the cycle length.
    return cycle * std::acos(1.0f - 2.0f * position / cycle) / std::numbers::pi_v<float>;
  }
  static ui::Image& Circle(GameplayTapToMoveIndicator* indicator) { return *indicator->_outterCircle.Get(); }
  static float CircleScale(GameplayTapToMoveIndicator* indicator) {
    return Circle(indicator).GetGameObject().GetTransform().LocalScale().x;
  }
  static float HandAngle(GameplayTapToMoveIndicator* indicator) {
    return indicator->_handRotator.Get()->GetTransform().LocalEulerAngles().z;
  }
};

TEST_F(TapToMoveTest, TheCircleAndTheHandLoopInStepEveryCycle) {
  GameplayTapToMoveIndicator* indicator = Build(5.0f);
  indicator->Animate();
  // The second pass shows that the loop starts again from the same values and does not drift or
  // add up.
  for (int cycle = 0; cycle < 2; ++cycle) {
    const float base = static_cast<float>(cycle) * GameplayTapToMoveIndicator::kCycleSeconds;
    // Skipped in the first cycle, when no earlier pulse has left the circle grown and faded.
    if (cycle > 0) {
      RunUntil(base + CycleTime(0.25f) - kFrame);
      EXPECT_FLOAT_EQ(CircleScale(indicator), 1.25f) << "the last pulse grown";
      EXPECT_EQ(Circle(indicator).Color().a, 0.0f) << "and faded out";
    }
    // Two frames after the check above, on the other side of position 0.25, the pulse must have
    // been reset to normal size and near-zero alpha.
    RunUntil(base + CycleTime(0.25f) + kFrame);
    EXPECT_LT(Circle(indicator).Color().a, 0.15f) << "reset, cycle " << cycle;
    EXPECT_FLOAT_EQ(Circle(indicator).Color().b, 0.3f) << "the colour kept";
    EXPECT_FLOAT_EQ(CircleScale(indicator), 1.0f) << cycle;
    RunUntil(base + CycleTime(0.75f));  // the hand at its tilt, the circle at 0.8
    // The tolerances allow for sampling on whole frames, which rarely land exactly on the wanted
    // position.
    EXPECT_NEAR(Circle(indicator).Color().a, 0.8f, 0.03f) << cycle;
    EXPECT_NEAR(HandAngle(indicator), 21.64f, 1.0f) << cycle;
    RunUntil(base + CycleTime(1.25f));  // the hand back, the circle growing and fading
    EXPECT_NEAR(HandAngle(indicator), 0.0f, 0.5f) << cycle;
    EXPECT_GT(CircleScale(indicator), 1.0f);
    EXPECT_LT(Circle(indicator).Color().a, 0.8f);
  }
  EXPECT_TRUE(indicator->IsAnimating());
}

TEST_F(TapToMoveTest, AnimateAgainRestartsWithoutPilingUpAndDestroyingKillsTheLoops) {
  GameplayTapToMoveIndicator* indicator = Build(5.0f);
  indicator->Animate();
  Run(1.0f);
  ui::TweenManager& tweens = ui::TweenManager::Of(world);
  // Taken in the middle of a cycle, as an upper bound for the count after the restart.
  const int running = tweens.ActiveCount();
  indicator->Animate();
  EXPECT_EQ(tweens.ActiveCount(), 2) << "the two loops; the old loops and the pulse's tweens gone";
  EXPECT_LE(tweens.ActiveCount(), running);
  // Measured from the second Animate, not from the fixture's start: reaching the tilt here shows
  // that the loop began afresh and did not carry on from 1 s.
  Run(CycleTime(0.75f));
  EXPECT_NEAR(HandAngle(indicator), 21.64f, 1.0f) << "from the beginning";

  world.Destroy(&indicator->GetGameObject());
  // One frame is run before counting, so the check covers the state after the destruction has been
  // through an update.
  Run(kFrame);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TapToMoveTest, BelowZeroTheTextsDepthIsMirroredAndItsTurnIs180DegreesLess) {
  struct Case {
    float z;
    float textZ;
    float yaw;
  };
  // The same text at local depth 3 is built on both sides of zero: at z 4 it stays at 3 with a
  // turn of 180, at z -4 it moves to -3 with a turn of 0.
  for (const Case& c : {Case{4.0f, 3.0f, 180.0f}, Case{-4.0f, -3.0f, 0.0f}}) {
    GameplayTapToMoveIndicator* indicator = Build(c.z);
    // No frame is run after this, so the text must be placed by the call itself.
    indicator->Animate();
    const engine::Transform& text = indicator->_tapToMoveText.Get()->GetTransform();
    EXPECT_FLOAT_EQ(text.LocalPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(text.LocalPosition().z, c.textZ) << c.z;
    EXPECT_NEAR(text.LocalEulerAngles().x, 90.0f, 0.01f) << c.z;
    // Brings equal turns to one value before comparing: -180 and 180 both become 180, and 360
    // becomes 0.
    EXPECT_NEAR(std::fmod(text.LocalEulerAngles().y + 360.0f, 360.0f), c.yaw, 0.01f) << c.z;
    world.Destroy(&indicator->GetGameObject());
  }
}

}  // namespace
}  // namespace front_end
