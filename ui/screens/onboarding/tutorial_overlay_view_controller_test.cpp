// The tutorial overlay on the screen bench under RunFrame: configs as
// values, the wait for a target at rest (three still frame ends), the hand's
// glide and turn, the darkening and its switch, the holes copying their
// images, visibility, the bubble, and the camera raised over its parent.

#include "ui/screens/onboarding/tutorial_overlay_view_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/camera.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "testing/screens/screen_bench.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/screens/onboarding/view_templates.h"
#include "ui/screens/shared/view_templates.h"

namespace onboarding {
namespace {

using HandState = TutorialOverlayView::HandState;

// Tolerance for rounding in positions and angles. Checks on a finished glide allow 0.5 instead,
// because the hand covers a share of the remaining distance each frame and need not land exactly.
constexpr float kNear = 0.01f;

// Every test starts with a new overlay that has shown no highlight yet and two pictures of
// different place and size, kept under a root of their own outside the overlay.
class TutorialOverlayTest : public ::testing::Test {
 protected:
  TutorialOverlayTest() {
    // Must precede the controller, whose constructor builds its view from a registered template.
    RegisterViewBuilders(bench.World());
    overlay = std::make_shared<TutorialOverlayViewController>(bench.World(), kTutorialOverlayViewBuilder);
    root = bench.World().CreateGameObject("Targets");
    root->AddComponent<ui::RectTransform>();
    target = Picture("Target", {100.0f, 200.0f}, {120.0f, 80.0f});
    sub = Picture("SubTarget", {-150.0f, -300.0f}, {60.0f, 60.0f});
  }

  ui::Image* Picture(const std::string& name, engine::Vector2 at, engine::Vector2 size) {
    auto* image = shared::UiChild(*root, name, at, size)->AddComponent<ui::Image>();
    // The sprite is named after its picture, which lets the hole tests tell whose image a mask has
    // copied.
    image->SetSprite(engine::Sprite::Named(name + "_art"));
    return image;
  }
  TutorialOverlayView& View() { return *overlay->TView(); }
  bool HandShown() { return View()._hand.Get()->GetGameObject().ActiveSelf(); }
  bool DarkShown() { return View()._highlightMask.Get()->GetGameObject().ActiveSelf(); }
  float Darkness() { return View()._highlightMask.Get()->Color().a; }
  engine::Vector3 HandAt() { return View()._hand.Get()->GetTransform().Position(); }
  // On the screen plane: the glide leaves the hand's depth alone.
  static float PlaneDistance(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector2::Distance({a.x, a.y}, {b.x, b.y});
  }
  float HandAngle() { return View()._hand.Get()->GetTransform().EulerAngles().z; }
  engine::Vector3 At(ui::Image* image) { return image->GetTransform().Position(); }
  ui::Image& Mask() { return *View()._targetMask.Get(); }
  ui::Image& SubMask() { return *View()._targetMaskSub.Get(); }
  void Move(ui::Image* image, engine::Vector3 by) { image->GetTransform().SetPosition(At(image) + by); }
  // Frames until the hand shows, up to `limit` (limit + 1 when it never does).
  int FramesUntilHand(int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      // The frame runs before the look, so a result of 1 means the hand was there after one frame,
      // and a hand already showing also gives 1.
      bench.RunFrames(1);
      if (HandShown()) return frame;
    }
    return limit + 1;
  }

  // Declared before `overlay`, so it is destroyed after it and the world outlives the controller
  // built in it.
  testing_screens::ScreenBench bench;
  std::shared_ptr<TutorialOverlayViewController> overlay;
  engine::GameObject* root = nullptr;
  ui::Image* target = nullptr;
  ui::Image* sub = nullptr;
};

TEST_F(TutorialOverlayTest, ConfigsAreValuesThatEveryWithCopies) {
  TutorialOverlayConfig base = overlay->PrepareHighlightImage(target);
  const TutorialOverlayConfig tapping = base.WithHandState(HandState::Tapping);
  TutorialOverlayConfig copy = tapping;
  // The returned copy is dropped on purpose: the call still changes `copy`, and the next line
  // shows that `tapping` did not follow.
  copy.WithHandOffset({1.0f, 2.0f, 3.0f});
  EXPECT_EQ(tapping.HandOffset(), engine::Vector3::Zero()) << "a copy is a value of its own";
  EXPECT_EQ(base.GetHandState(), HandState::Tapping) << "a with-operation sets the value it is called on";

  const auto addMessage = [](TutorialOverlayConfig config) { return config.WithMessage("never"); };
  TutorialOverlayConfig unchanged = tapping;
  EXPECT_EQ(unchanged.WithCondition(false, addMessage).Message(), "");
  TutorialOverlayConfig withRotation = tapping;
  // The rotation is set first and the message is added to a copy of that value, so the result
  // shows that -45 survives the conditional step.
  EXPECT_EQ(withRotation.WithHandRotation(-45).WithCondition(true, addMessage).HandRotation(), -45.0f);
  EXPECT_EQ(overlay->PrepareHighlightTransform(nullptr).Kind(), TutorialOverlayConfig::TargetKind::Transform);
  EXPECT_EQ(overlay->PrepareHighlightImages(target, sub).Kind(), TutorialOverlayConfig::TargetKind::ImageAndSubImage);
  EXPECT_EQ(base.MessageAnchorType(), DialogAnchorType::Center);
}

TEST_F(TutorialOverlayTest, AMessageWithoutAPositionIsAProgrammingErrorThatShowsNothing) {
  try {
    overlay->PrepareHighlightImage(target).WithMessage("hello").Display();
    ADD_FAILURE() << "displayed a message with no point to place it at";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), TutorialOverlayConfig::kMessageWithoutPositionError);
  }
  // The throw comes before the view is called, so no wait was started. The 6 below is the limit of
  // 5 plus one, meaning the hand never appeared.
  EXPECT_FALSE(View().Waiting());
  EXPECT_EQ(FramesUntilHand(5), 6);
}

// Display records the target's place, and the ends of frames 1, 2 and 3 each find it unchanged, so
// the hand appears in the third.
TEST_F(TutorialOverlayTest, AStillTargetGetsItsHandAtTheThirdFrameEndCountingTheStartFrame) {
  overlay->PrepareHighlightImage(target).Display();
  EXPECT_FALSE(HandShown());
  EXPECT_EQ(FramesUntilHand(10), 3);
  EXPECT_TRUE(View().TargetHasStopped());
}

TEST_F(TutorialOverlayTest, ASlidingTargetGetsItsHandOnlyAfterThreeStillFrameEnds) {
  overlay->PrepareHighlightImage(target).Display();
  for (int frame = 0; frame < 6; ++frame) {
    // Moving before each frame makes every frame end differ from the last and puts the count back
    // to zero.
    Move(target, {-20.0f, 0.0f, 0.0f});
    bench.RunFrames(1);
    ASSERT_FALSE(HandShown()) << "frame " << frame;
  }
  // The last sliding frame recorded the final place, so the full count of three starts only with
  // the next frame.
  EXPECT_EQ(FramesUntilHand(10), 3);

  // A target that keeps changing its size never gets the hand.
  overlay->PrepareHighlightImage(sub).Display();
  ui::RectTransform* rect = ui::RectTransform::Of(sub->GetGameObject());
  for (int frame = 0; frame < 20; ++frame) {
    // Only the size delta is changed here, by one unit a frame, to show that a change of size
    // restarts the count as a move does.
    rect->SetSizeDelta(rect->SizeDelta() + engine::Vector2{1.0f, 0.0f});
    bench.RunFrames(1);
    ASSERT_FALSE(HandShown()) << "frame " << frame;
  }
}

// For the tapping case the expected rest is the asked (40, -100) raised by 250, that is (40, 150).
TEST_F(TutorialOverlayTest, TheHandGlidesToTheTargetPlusItsOffsetATappingOneHigher) {
  const struct {
    HandState state;
    engine::Vector3 offset;
    engine::Vector3 rest;
  } cases[] = {
      {HandState::Pointing, {40.0f, -100.0f, 0.0f}, {40.0f, -100.0f, 0.0f}},
      {HandState::Tapping, {40.0f, -100.0f, 0.0f}, {40.0f, 150.0f, 0.0f}},
  };
  for (const auto& [state, offset, rest] : cases) {
    SCOPED_TRACE(static_cast<int>(state));
    overlay->PrepareHighlightImage(target).WithHandOffset(offset).WithHandState(state).Display();
    ASSERT_EQ(FramesUntilHand(3), 3);
    const engine::Vector3 destination = At(target) + rest;
    EXPECT_NEAR(View().HandDestPosition().x, destination.x, kNear);
    EXPECT_NEAR(View().HandDestPosition().y, destination.y, kNear);
    // In the second case the hand starts from where the first left it, about 250 units straight
    // below its new destination.
    const engine::Vector3 start = HandAt();
    bench.RunFrames(1);
    // Read after the frame has run, so it is the time that frame's step used. At a sixtieth of a
    // second, about 0.83 of the distance would remain.
    const float dt = bench.World().GetTime().DeltaTime();
    const float before = PlaneDistance(start, destination);
    EXPECT_NEAR(PlaneDistance(HandAt(), destination), before * (1.0f - 10.0f * dt), 0.05f)
        << "each frame removes dist x 10 x dt";
    bench.RunFrames(120);
    EXPECT_NEAR(HandAt().x, destination.x, 0.5f);
    EXPECT_NEAR(HandAt().y, destination.y, 0.5f);
  }
  // The tapping case ran last, so its sprite is the one still on the hand.
  EXPECT_EQ(View()._handImage.Get()->GetSprite()->name, kTutorialOverlayHandTappingSprite);
}

TEST_F(TutorialOverlayTest, TheDestinationIsFixedWhenTheWaitEnds) {
  overlay->PrepareHighlightImage(target).Display();
  ASSERT_EQ(FramesUntilHand(3), 3);
  const engine::Vector3 destination = View().HandDestPosition();
  // The move comes after the wait has ended. The hand must still settle at the point recorded
  // above, not 300 units to the right.
  Move(target, {300.0f, 0.0f, 0.0f});
  bench.RunFrames(120);
  EXPECT_NEAR(HandAt().x, destination.x, 0.5f) << "later moves of the target do not move the hand";
}

TEST_F(TutorialOverlayTest, TheHandTurnsGraduallyUpButAtOnceDownToItsRotation) {
  // Starting from 0, the difference of 90 is larger than the threshold of 10 x dt, so a first
  // frame of a sixtieth of a second would turn the hand by 15 degrees.
  overlay->PrepareHighlightImage(target).WithHandRotation(90).Display();
  ASSERT_EQ(FramesUntilHand(3), 3);
  bench.RunFrames(1);
  EXPECT_GT(HandAngle(), 0.0f);
  EXPECT_LT(HandAngle(), 90.0f) << "a large turn is scaled by 10 x dt";
  // Long enough for the remainder to shrink below the threshold, after which it is added in one
  // go.
  bench.RunFrames(600);
  EXPECT_NEAR(HandAngle(), 90.0f, kNear);

  // From 90 down to 30 the difference is -60, which is not above the threshold and so is not
  // scaled: a single frame completes the turn.
  overlay->PrepareHighlightImage(target).WithHandRotation(30).Display();
  ASSERT_EQ(FramesUntilHand(3), 3);
  bench.RunFrames(1);
  EXPECT_NEAR(HandAngle(), 30.0f, kNear) << "a negative difference is applied at once";
}

TEST_F(TutorialOverlayTest, AnImageHighlightFadesTheDarkeningTowardsThreeQuartersATenthAFrame) {
  overlay->PrepareHighlightImage(target).Display();
  ASSERT_EQ(FramesUntilHand(3), 3);
  EXPECT_TRUE(DarkShown());
  // The wait ends after that frame's step, so the darkness is still 0 here. The loop then expects
  // 0.075, 0.1425 and 0.20325.
  float expected = 0.0f;
  for (int frame = 0; frame < 3; ++frame) {
    bench.RunFrames(1);
    expected = expected * 0.9f + 0.75f * 0.1f;
    EXPECT_NEAR(Darkness(), expected, 1e-5f) << "frame " << frame;
  }
  bench.RunFrames(200);
  EXPECT_NEAR(Darkness(), 0.75f, 1e-3f);
}

// With no image set, the end of the wait keeps the dark image off, and the goal opacity stays at
// its initial 0 because only an image highlight raises it.
TEST_F(TutorialOverlayTest, ARectangleHighlightShowsTheHandWithoutTheDarkImage) {
  overlay->PrepareHighlightTransform(ui::RectTransform::Of(target->GetGameObject())).Display();
  ASSERT_EQ(FramesUntilHand(3), 3);
  EXPECT_FALSE(DarkShown());
  EXPECT_FALSE(Mask().GetGameObject().ActiveSelf()) << "no hole without an image";
  EXPECT_EQ(View().OverlayDestTransparency(), 0.0f);
}

TEST_F(TutorialOverlayTest, TheDarkBackgroundSwitchHoldsForLaterHighlightsWhichStillBringTheHand) {
  overlay->SetDarkBackgroundMaskActiveState(false);
  EXPECT_FALSE(DarkShown());
  // Two highlights in turn show that the switch is remembered and not used up by the first one.
  for (ui::Image* image : {target, sub}) {
    overlay->PrepareHighlightImage(image).Display();
    ASSERT_EQ(FramesUntilHand(3), 3);
    EXPECT_FALSE(DarkShown());
  }
  // Switching back on shows the dark image at once, without a new Display.
  overlay->SetDarkBackgroundMaskActiveState(true);
  EXPECT_TRUE(DarkShown());
}

TEST_F(TutorialOverlayTest, InvisibleDropsTheDarkeningAtOnceAndVisibleFadesItInFromZero) {
  overlay->PrepareHighlightImage(target).Display();
  ASSERT_EQ(FramesUntilHand(3), 3);
  // Brings the darkening close to 0.75, so that the drop to 0 and the restart below are clearly
  // visible.
  bench.RunFrames(100);
  overlay->SetVisible(false);
  EXPECT_FALSE(overlay->Visible());
  EXPECT_EQ(View()._handImage.Get()->Color().a, 0.0f);
  // SetVisible itself changes only the hand's colour; hiding the hand object and clearing the
  // darkening takes one step.
  bench.RunFrames(1);
  EXPECT_FALSE(HandShown());
  EXPECT_EQ(Darkness(), 0.0f);

  overlay->SetVisible(true);
  bench.RunFrames(1);
  EXPECT_TRUE(HandShown());
  // One tenth of 0.75 proves that the fade restarted from 0; had the old opacity been kept, it
  // would read about 0.75.
  EXPECT_NEAR(Darkness(), 0.075f, 1e-5f);
}

TEST_F(TutorialOverlayTest, TheHolesCopyTheirImagesEveryFrameAndGoOffWithAnInactiveSource) {
  overlay->PrepareHighlightImages(target, sub).Display();
  ASSERT_EQ(FramesUntilHand(3), 3);
  EXPECT_TRUE(Mask().GetGameObject().ActiveSelf());
  EXPECT_TRUE(SubMask().GetGameObject().ActiveSelf());
  EXPECT_EQ(Mask().GetSprite()->name, "Target_art");
  EXPECT_EQ(SubMask().GetSprite()->name, "SubTarget_art");

  // All these changes are made after the hole has appeared, so only a copy repeated each frame can
  // pick them up.
  Move(target, {0.0f, 50.0f, 0.0f});
  target->SetType(ui::Image::Type::kFilled);
  target->SetFillAmount(0.25f);
  ui::RectTransform::Of(target->GetGameObject())->SetSizeDelta({300.0f, 90.0f});
  bench.RunFrames(1);
  EXPECT_NEAR(Mask().GetTransform().Position().y, At(target).y, kNear) << "the hole follows its image";
  EXPECT_EQ(Mask().GetType(), ui::Image::Type::kFilled);
  EXPECT_EQ(Mask().FillAmount(), 0.25f);
  EXPECT_EQ(ui::RectTransform::Of(Mask().GetGameObject())->Size(), (engine::Vector2{300.0f, 90.0f}));

  // Only the second source goes inactive; the first hole must stay open, since each mask follows
  // its own image.
  sub->GetGameObject().SetActive(false);
  bench.RunFrames(1);
  EXPECT_FALSE(SubMask().GetGameObject().ActiveSelf());
  EXPECT_TRUE(Mask().GetGameObject().ActiveSelf());
}

TEST_F(TutorialOverlayTest, ANewHighlightCancelsTheWaitAndKeepsTheOldDarkeningWithoutHoles) {
  overlay->PrepareHighlightImage(target).Display();
  ASSERT_EQ(FramesUntilHand(3), 3);
  // After 30 frames the darkening is near 0.72 and still rising, so a fade that went on during the
  // next wait would show in the comparison below.
  bench.RunFrames(30);
  const float darkness = Darkness();

  // Two displays with no frame between them: the second must stop the wait started by the first.
  overlay->PrepareHighlightTransform(ui::RectTransform::Of(sub->GetGameObject())).Display();
  overlay->PrepareHighlightImage(sub).Display();
  EXPECT_FALSE(HandShown());
  EXPECT_FALSE(Mask().GetGameObject().ActiveSelf());
  // Two of the three still frames pass here, which is why a single further frame brings the hand.
  bench.RunFrames(2);
  EXPECT_TRUE(DarkShown());
  EXPECT_EQ(Darkness(), darkness) << "the dark image stays as it was while the new highlight waits";
  EXPECT_EQ(FramesUntilHand(3), 1) << "one wait runs, from the last Display";
}

TEST_F(TutorialOverlayTest, OnAnInactiveViewNoWaitStartsAndNothingShows) {
  View().GetGameObject().SetActive(false);
  overlay->PrepareHighlightImage(target).Display();
  EXPECT_FALSE(View().Waiting());
  // Activating the view does not make up for the wait that was never started; a new Display would
  // be needed.
  View().GetGameObject().SetActive(true);
  bench.RunFrames(10);
  EXPECT_FALSE(HandShown());
  EXPECT_FALSE(View().TargetHasStopped());
}

TEST_F(TutorialOverlayTest, DisableHidesTheHighlightUntilTheNextDisplay) {
  overlay->PrepareHighlightImage(target).Display();
  ASSERT_EQ(FramesUntilHand(3), 3);
  overlay->Disable();
  // These frames run the per-frame step, which would switch the hand and the hole on again if
  // Disable had left the target marked as stopped.
  bench.RunFrames(5);
  EXPECT_FALSE(HandShown()) << "the per-frame step does not bring the hand back";
  EXPECT_FALSE(Mask().GetGameObject().ActiveSelf());
}

TEST_F(TutorialOverlayTest, AMessageShowsTheBubbleAndAnEmptyOneHidesItAfterItsTransition) {
  CoachDialogView& bubble = *View()._coachDialog.Get();
  overlay->PrepareHighlightImage(target)
      .WithMessage("Tap here")
      .WithMessagePosition(ui::RectTransform::Of(target->GetGameObject()), {0.0f, 0.0f, 0.0f}, DialogAnchorType::Right)
      .Display();
  EXPECT_TRUE(bubble.GetGameObject().ActiveSelf());
  EXPECT_EQ(bubble._message.Get()->GetText(), "Tap here");
  EXPECT_TRUE(View()._coachDialogTransitions.Get()->IsPlaying());
  // Lets the show transition finish, so the playing transition seen next belongs to the hiding.
  bench.RunSeconds(1.0f);

  // A config without a message hides the bubble's message by playing the same transition in
  // reverse.
  overlay->PrepareHighlightImage(target).Display();
  EXPECT_TRUE(View()._coachDialogTransitions.Get()->IsPlaying());
  EXPECT_TRUE(View()._coachDialogTransitions.Get()->InReverse()) << "an empty message plays the hide transition";
  // Gives the reverse transition time to end, since its completion callback is what clears the
  // message position and switches the bubble off.
  bench.RunSeconds(1.0f);
  EXPECT_FALSE(bubble.GetGameObject().ActiveSelf());

  // The result reports whether there was a bubble to hide: false now that it is gone, true after
  // it has been shown again.
  EXPECT_FALSE(overlay->HideCoachDialog());
  overlay->ShowCoachDialog();
  EXPECT_TRUE(overlay->HideCoachDialog());
}

// The parent is a second overlay used only for its depth. The base placement stacks the child 1
// above it and the overlay adds 3, so a parent at depth 0 would give 4.
TEST_F(TutorialOverlayTest, AddedAsASubviewItsCameraGoesThreeAboveTheStackedDepth) {
  auto parent = std::make_shared<TutorialOverlayViewController>(bench.World(), kTutorialOverlayViewBuilder);
  const float parentDepth = parent->TView()->GetDepth();
  overlay->TView()->AddAsSubview(parent->TView());
  EXPECT_EQ(overlay->TView()->GetDepth(), parentDepth + 1.0f + 3.0f);
}

}  // namespace
}  // namespace onboarding
