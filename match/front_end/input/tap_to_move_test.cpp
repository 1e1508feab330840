// The tap-to-move aids under the frame loop: the hint's marker after 5 s of
// fixed steps without a move of player 0 and gone at its first move (never
// shown when player 0 moves first), the feedback object reused and replayed
// at the latest tap just above the ground, and the tutorial indicator's loops
// restarting when its object is enabled again.

#include <gtest/gtest.h>

#include <functional>

#include "match/front_end/input/tap_to_move_feedback.h"
#include "match/front_end/input/tap_to_move_hint.h"
#include "match/front_end/input/tap_to_move_indicator_tutorial.h"
#include "platform/engine/world.h"
#include "platform/ui/animation_player.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace front_end {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class FakeMoves final : public IPlayerMovedSource {
 public:
  // The hint holds the returned subscription, so the test can tell from moved.Empty() whether it
  // still listens.
  core::Subscription SubscribePlayerMoved(std::function<void(bool isPlayer0)> handler) override {
    return moved.Subscribe(std::move(handler));
  }
  core::Event<bool> moved;
};

// Calls the hint at each fixed step, as the match manager does.
class HintStepper final : public engine::Component {
 public:
  void FixedUpdate() override {
    if (hint) hint->Update();
  }
  TapToMoveHint* hint = nullptr;
};

// Drives a hint through a real world's frames, with moves raised by hand. The hint is declared
// last and so destroyed first, which keeps Initialize's rule that the world and the source outlive
// it.
class HintTest : public ::testing::Test {
 protected:
  HintTest() {
    world.RegisterTemplate("Marker", [](engine::GameObject&) {});
    hint.Initialize("Marker", world, moves);
    world.CreateGameObject("Stepper")->AddComponent<HintStepper>()->hint = &hint;
  }
  void Seconds(float s) {
    // Adding a half rounds to the nearest whole frame, so float error cannot drop one: 4.9 s gives
    // 294 frames and 0.2 s gives 12.
    for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) world.RunFrame(kFrame);
  }

  engine::World world;
  FakeMoves moves;
  TapToMoveHint hint;
};

TEST_F(HintTest, TheMarkerShowsAfterFiveSecondsWithoutAMoveAndGoesAtPlayerZerosFirstMove) {
  // The checks stand 0.1 s to either side of the 5 s limit, at 4.9 s and 5.1 s, which leaves room
  // for fixed steps that do not line up with frames.
  Seconds(4.9f);
  EXPECT_EQ(hint.Marker(), nullptr);
  Seconds(0.2f);
  ASSERT_NE(hint.Marker(), nullptr);
  EXPECT_EQ(hint.Marker()->GetTransform().Position(), (engine::Vector3{0.0f, 0.0f, -3.35f}));
  moves.moved.Raise(false);
  world.RunFrame(kFrame);
  EXPECT_NE(hint.Marker(), nullptr) << "the other player's move does not count";
  moves.moved.Raise(true);
  // A frame runs before the check, so the test does not depend on Destroy acting at once.
  world.RunFrame(kFrame);
  EXPECT_EQ(hint.Marker(), nullptr);
  EXPECT_TRUE(hint.PlayerMoved());
}

TEST_F(HintTest, AMoveWithinFiveSecondsMeansTheMarkerNeverShows) {
  Seconds(1.0f);
  moves.moved.Raise(true);
  // Goes on to 11 s in all, well past the time at which the marker would have been due.
  Seconds(10.0f);
  EXPECT_EQ(hint.Marker(), nullptr);
  EXPECT_FALSE(hint.ShouldShowMarker());
  EXPECT_TRUE(moves.moved.Empty()) << "the hint stops listening after the first move";
}

TEST(TapToMoveFeedback, TwoTapsLeaveOneInstanceReplayedAtTheSecondPointJustAboveTheGround) {
  engine::World world;
  world.RegisterTemplate("TapFeedback", [](engine::GameObject& root) {
    auto* feedback = root.AddComponent<GameplayTapToMoveFeedback>();
    engine::World& w = root.GetWorld();
    feedback->_arrowsEffect = w.CreateGameObject("Arrows", &root)->AddComponent<ui::ClipPlayer>();
    feedback->_lingeringTapEffect = w.CreateGameObject("Lingering", &root)->AddComponent<ui::ClipPlayer>();
    // The lingering effect is due 0.2 s after a tap, and both effects are hidden 0.5 s later, at
    // 0.7 s.
    feedback->_delayBeforeLingeringEffect = 0.2f;
    feedback->_delayBeforeRemovingLingeringEffect = 0.5f;
  });
  auto* deployer = world.CreateGameObject("Deployer")->AddComponent<TapToMoveFeedbackDeployer>();
  deployer->_tapToMovePrefab = "TapFeedback";

  deployer->Animate({1.0f, 0.0f, 2.0f});
  world.RunFrame(kFrame);
  GameplayTapToMoveFeedback* first = deployer->Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->_arrowsEffect->GetGameObject().ActiveSelf());
  EXPECT_FALSE(first->_lingeringTapEffect->GetGameObject().ActiveSelf());

  // With the frame above this makes 16 frames, about 0.27 s: past the 0.2 s delay but before the
  // hiding at 0.7 s, so the second tap meets a sequence still under way.
  for (int i = 0; i < 15; ++i) world.RunFrame(kFrame);
  EXPECT_TRUE(first->_lingeringTapEffect->GetGameObject().ActiveSelf());
  deployer->Animate({-3.0f, 0.0f, 4.0f});
  EXPECT_EQ(deployer->Instance(), first);
  EXPECT_EQ(first->GetTransform().Position(), (engine::Vector3{-3.0f, 0.1f, 4.0f}));
  EXPECT_FALSE(first->_lingeringTapEffect->GetGameObject().ActiveSelf()) << "the earlier tap was cut short";

  // 60 frames are 1 s, more than the 0.7 s the second sequence needs.
  for (int i = 0; i < 60; ++i) world.RunFrame(kFrame);
  EXPECT_FALSE(first->_arrowsEffect->GetGameObject().ActiveSelf()) << "hidden after both delays";
}

TEST(TapToMoveIndicatorTutorial, EnablingAgainRestartsBothLoopsFromTheirBeginning) {
  engine::World world;
  engine::GameObject* root = ui::CreateUiObject(world, "Indicator");
  engine::GameObject* circle = ui::CreateUiObject(world, "Circle", root);
  auto* image = circle->AddComponent<ui::Image>();
  engine::GameObject* hand = world.CreateGameObject("Hand", root);
  // The root is off while the component is added and its fields are set, because Animate looks at
  // the circle and the hand while it builds the loops. Switching the root on then starts them with
  // both in place.
  root->SetActive(false);
  auto* indicator = root->AddComponent<TapToMoveIndicatorTutorial>();
  indicator->_outterCircle = image;
  indicator->_handRotator = hand;
  root->SetActive(true);

  auto handAngle = [&] { return hand->GetTransform().LocalEulerAngles().z; };
  // The easing over the whole loop puts 0.75 s of real time at about 0.68 s of the loop, still
  // within the first turn, which runs from 0.25 s to 0.75 s.
  for (int i = 0; i < 45; ++i) world.RunFrame(kFrame);  // 0.75 s: the hand near its final angle
  const float turned = handAngle();
  EXPECT_GT(turned, 5.0f);

  // Switching the root back on runs OnEnable, whose Animate kills the old sequences and builds new
  // ones.
  root->SetActive(false);
  root->SetActive(true);
  for (int i = 0; i < 45; ++i) world.RunFrame(kFrame);
  // Without the restart the hand would be resting at 0 degrees 1.5 s in.
  EXPECT_NEAR(handAngle(), turned, 0.5f) << "the same point of the loop as before";
  EXPECT_GT(image->Color().a, 0.0f);
}

}  // namespace
}  // namespace front_end
