// The effect kinds on a small view, frame by frame under the world's frame
// loop, forward and in reverse; then the rules of single kinds.

#include "ui/framework/effects/fx_effects.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/logging/logger.h"
#include "platform/engine/method_registry.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/effects/fx_action_player.h"

namespace framework::effects {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// A quarter is exact in binary, so summed frame times and ratios such as 0.25 / 0.5 carry no
// rounding error and most expectations can compare exactly.
constexpr float kQuarter = 0.25f;
// Runs straight from (0, 0) to (1, 1), so the eased value equals t and the expected numbers can be
// worked out by hand.
const engine::AnimationCurve kLinear = engine::AnimationCurve::Linear(0, 0, 1, 1);

class ViewTest : public ::testing::Test {
 protected:
  ViewTest() {
    // Registered before any play, because the reveal and shine tests name this template in
    // RectPrefab. It carries no group opacity of its own.
    world.RegisterTemplate("Box", [](GameObject& root) {
      root.AddComponent<ui::RectTransform>();
      root.AddComponent<ui::Image>();
    });
    view = ui::CreateUiObject(world, "View");
    view->AddComponent<ui::Canvas>();
    player = view->AddComponent<FxActionPlayer>();
  }
  GameObject* Child(const std::string& name, Vector2 size = {100, 100}) {
    GameObject* child = ui::CreateUiObject(world, name, view);
    ui::RectTransform::Of(*child)->SetSizeDelta(size);
    return child;
  }
  // The action and the caller share one effect object, so fields a test sets on the returned
  // pointer after AddAction still reach the player. The tests set them before playing.
  template <typename Effect>
  std::shared_ptr<Effect> Act(GameObject* bound, double delay, double duration) {
    auto effect = std::make_shared<Effect>();
    FxAction action;
    action.SingleEffect = effect;
    action.BoundTransform = bound;
    action.delay = delay;
    action.duration = duration;
    player->AddAction(std::move(action));
    return effect;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.RunFrame(kQuarter);
  }
  // An object without a group counts as fully opaque. An expected value below 1 therefore also
  // proves that the effect gave the object a group.
  static float Alpha(const GameObject* object) {
    const auto* group = object->GetComponent<ui::CanvasGroup>();
    return group ? group->Alpha() : 1.0f;
  }

  engine::World world;
  GameObject* view;
  FxActionPlayer* player;
};

// Four actions that overlap on one player: three start at once and the title's move starts after
// half a second. Their durations differ, so one table of frames checks delay, length and the
// common end together.
class SmallViewTest : public ViewTest {
 protected:
  SmallViewTest() {
    panel = Child("Panel");
    title = Child("Title");
    icon = Child("Icon");
    card = Child("Card", {200, 100});
    auto alpha = Act<FxAlphaEffect>(panel, 0, 1);
    alpha->StartAlpha = 0;
    alpha->FinalAlpha = 1;
    alpha->EaseCurve = kLinear;
    auto move = Act<FxMoveEffect>(title, 0.5, 1);
    move->DeltaPosition = {100, 0, 0};
    move->EaseCurve = kLinear;
    auto scale = Act<FxScaleEffect>(icon, 0, 0.5);
    scale->StartScale = Vector3::Zero();
    scale->FinalScale = Vector3::One();
    scale->EaseCurve = kLinear;
    auto reveal = Act<FxBoxRevealEffect>(card, 0, 1);
    reveal->RectPrefab = "Box";
    reveal->BoxColor = engine::Color::Red();
    reveal->EaseCurve = kLinear;
  }

  // The brace lists in Seen and in the tables fill these fields by position, so a reordering here
  // must be repeated there.
  struct Look {
    float panel_alpha, title_x, icon_scale, card_alpha, box_left, box_width;
  };
  // Both box fields stay at -1 while the card has no child named Box. A box that exists but has no
  // width yet reads 0, so the two states stay distinct.
  Look Seen() const {
    Look look{Alpha(panel),
              ui::RectTransform::Of(*title)->AnchoredPosition().x,
              icon->GetTransform().LocalScale().x,
              Alpha(card),
              -1,
              -1};
    if (GameObject* box = card->FindChild("Box")) {
      // The box is measured from the card's left edge, which keeps the expected numbers
      // independent of where the card lies in the view. Corner 0 supplies the left edge and corner
      // 2 the right one.
      const float card_left = ui::RectTransform::Of(*card)->GetWorldCorners()[0].x;
      const auto corners = ui::RectTransform::Of(*box)->GetWorldCorners();
      look.box_left = corners[0].x - card_left;
      look.box_width = corners[2].x - corners[0].x;
    }
    return look;
  }
  // Runs one frame per row and compares afterwards, so row 1 is the look after the first frame.
  // done_at counts from 1 as well.
  void ExpectFrames(const std::vector<Look>& frames, int done_at) {
    for (size_t i = 0; i < frames.size(); ++i) {
      Frames(1);
      const Look seen = Seen();
      const Look& want = frames[i];
      const std::string at = "frame " + std::to_string(i + 1);
      EXPECT_FLOAT_EQ(seen.panel_alpha, want.panel_alpha) << at;
      EXPECT_FLOAT_EQ(seen.title_x, want.title_x) << at;
      EXPECT_FLOAT_EQ(seen.icon_scale, want.icon_scale) << at;
      EXPECT_FLOAT_EQ(seen.card_alpha, want.card_alpha) << at;
      EXPECT_NEAR(seen.box_left, want.box_left, 1e-3) << at;
      EXPECT_NEAR(seen.box_width, want.box_width, 1e-3) << at;
      // Checks the callback in both directions: with done_at 8, done must be false after frames 1
      // to 7 and true after frame 8.
      EXPECT_EQ(done, static_cast<int>(i) + 1 >= done_at) << at;
    }
  }

  GameObject* panel;
  GameObject* title;
  GameObject* icon;
  GameObject* card;
  bool done = false;
};

// An action shows time 0 on two frames before it advances. The title's action starts on frame 3,
// so it still stands at 0 on frame 4, reaches 100 * 0.25 = 25 on frame 5 and 100 on frame 8, which
// ends the play.
TEST_F(SmallViewTest, ForwardPlayFrameByFrame) {
  player->Play(0, [this] { done = true; });
  // The box covers the left half, then the card shows, then the box recedes to the right edge.
  ExpectFrames({{0, 0, 0, 0, 0, 0},
                {0, 0, 0, 0, 0, 0},
                {0.25f, 0, 0.5f, 0, 0, 100},
                {0.5f, 0, 1, 1, 0, 200},
                {0.75f, 25, 1, 1, 100, 100},
                {1, 50, 1, 1, 200, 0},
                {1, 75, 1, 1, 200, 0},
                {1, 100, 1, 1, 200, 0}},
               8);
}

TEST_F(SmallViewTest, ReversePlayAfterTheForwardOneFrameByFrameThenTheNextPlayRestores) {
  player->Play();
  // Eight frames are exactly the length of the forward play, as the previous test shows, so the
  // reverse play begins after a finished one. That first play gets no callback, which leaves done
  // false until the reverse play ends.
  Frames(8);
  player->PlayReverse(0, [this] { done = true; });
  // Every clip runs end to start at twice the step; the scale ends at zero, the box stays over the shown card.
  ExpectFrames({{1, 0, 1, 1, 200, 0},
                {1, 100, 1, 1, 200, 0},
                {0.5f, 100, 0, 1, 0, 200},
                {0, 50, 0, 1, 0, 200},
                {0, 0, 0, 1, 0, 200}},
               5);
  // The reverse play left the panel at opacity 0 and the icon at scale 0. Stop must bring back the
  // look from before the first play, not the end of either play.
  player->Stop();
  const Look restored = Seen();
  EXPECT_FLOAT_EQ(restored.panel_alpha, 1);
  EXPECT_FLOAT_EQ(restored.title_x, 0);
  EXPECT_FLOAT_EQ(restored.icon_scale, 1);
  EXPECT_FLOAT_EQ(restored.card_alpha, 1);
  EXPECT_EQ(card->FindChild("Box"), nullptr);
}

// ---- Single kinds ----

TEST_F(ViewTest, ColourMixReachesTheGradientAfterOneSecondOfFrameTime) {
  GameObject* label = Child("Label");
  auto* image = label->AddComponent<ui::Image>();
  image->SetColor(engine::Color::Black());
  // The duration of 2 tells seconds from progress: after 0.25 s red is 0.25, where t would give
  // 0.125. The last entry, at 1.25 s, shows that the mix stays at the gradient's colour once it is
  // reached.
  auto colour = Act<FxColorEffect>(label, 0, 2);
  colour->ColorGradient.color_max = engine::Color::White();
  player->Play();
  const float red_after[] = {0, 0, 0.25f, 0.5f, 0.75f, 1, 1};  // frame times 0, 0, .25 ... 1.25
  for (float red : red_after) {
    Frames(1);
    EXPECT_FLOAT_EQ(image->Color().r, red);
  }
  player->Stop();
  EXPECT_EQ(image->Color(), engine::Color::Black());
}

TEST_F(ViewTest, SizeByFactorsEndsAtTheFinalSizeEvenInReverse) {
  GameObject* bar = Child("Bar", {200, 100});
  // AbsoluteValues stays false, so the values are factors of 200 x 100: 0.5 gives 100 x 50 and 2
  // gives 400 x 200.
  auto size = Act<FxSizeEffect>(bar, 0, 0.5);
  size->StartWidth = size->StartHeight = 0.5f;
  size->FinalWidth = size->FinalHeight = 2;
  size->EaseCurve = kLinear;
  auto* rect = ui::RectTransform::Of(*bar);
  for (bool reverse : {false, true}) {
    reverse ? player->PlayReverse() : player->Play();
    Frames(1);
    // The reverse play opens at 400 x 200, not 800 x 400, so its factors apply to the size before
    // the first play and not to the size that play left behind. The inner parentheses keep the
    // macro from splitting its arguments at the commas inside the braces.
    EXPECT_EQ(rect->Size(), (reverse ? Vector2{400, 200} : Vector2{100, 50}));
    Frames(4);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(rect->Size(), (Vector2{400, 200}));
  }
  player->Stop();
  EXPECT_EQ(rect->Size(), (Vector2{200, 100}));
}

TEST_F(ViewTest, SlideStartsTwoScreenWidthsLeftAndEndsWhereItStood) {
  GameObject* banner = Child("Banner");
  banner->GetTransform().SetLocalPosition({30, 40, 5});
  auto slide = Act<FxSlideEffect>(banner, 0, 0.5);
  slide->Mode = BasicSlideMode::LeftToRight;
  slide->EaseCurve = kLinear;
  player->Play();
  Frames(1);
  // The start x is -2160 outright, not 30 - 2160, while y keeps its 40. The z of 5 is already 0 on
  // the first frame and stays 0 at the end.
  EXPECT_EQ(banner->GetTransform().LocalPosition(), (Vector3{-2.0f * 1080, 40, 0}));
  Frames(3);
  EXPECT_EQ(banner->GetTransform().LocalPosition(), (Vector3{30, 40, 0}));
}

TEST_F(ViewTest, WheelIsHiddenUntilItsActionStartsThenRollsInByItsHeight) {
  GameObject* coin = Child("Coin", {50, 80});
  coin->GetTransform().SetLocalPosition({10, 20, 0});
  auto wheel = Act<FxWheelEffect>(coin, 0.5, 0.5);
  wheel->EaseCurve = kLinear;
  player->Play();
  // Checked before any frame has run: the coin must be hidden by Play itself, or it would be
  // visible at its resting place during the delay.
  EXPECT_FALSE(coin->ActiveSelf());
  Frames(2);
  EXPECT_FALSE(coin->ActiveSelf());
  Frames(1);
  EXPECT_TRUE(coin->ActiveSelf());
  // The default mode starts one height above the resting place, 20 + 80 = 100. The width of 50
  // plays no part and x stays at 10.
  EXPECT_EQ(coin->GetTransform().LocalPosition(), (Vector3{10, 100, 0}));
  Frames(3);
  EXPECT_EQ(coin->GetTransform().LocalPosition(), (Vector3{10, 20, 0}));
}

TEST_F(ViewTest, LoopingWheelAndFactorSizeStartEveryCycleFromTheLookBeforeThePlay) {
  GameObject* coin = Child("Coin", {50, 80});
  auto wheel = Act<FxWheelEffect>(coin, 0, 0.25);
  wheel->EaseCurve = kLinear;
  GameObject* bar = Child("Bar", {200, 100});
  auto size = Act<FxSizeEffect>(bar, 0, 0.25);
  size->StartWidth = size->StartHeight = 0.5f;
  size->EaseCurve = kLinear;
  // Act has no parameter for looping, so the flag is set on the stored actions before the play
  // starts.
  for (FxAction& action : player->Actions()) action.loop = true;
  player->Play();
  // A cycle takes three frames, at times 0, 0 and 0.25. If a cycle measured from the start look of
  // the one before, the second would show the coin at y 160 and the bar at 50 x 25.
  for (int cycle = 0; cycle < 3; ++cycle) {
    Frames(1);  // each cycle's first frame shows its start
    EXPECT_EQ(coin->GetTransform().LocalPosition(), (Vector3{0, 80, 0})) << cycle;
    EXPECT_EQ(ui::RectTransform::Of(*bar)->Size(), (Vector2{100, 50})) << cycle;
    Frames(2);
  }
}

TEST_F(ViewTest, ShineFlashesOverTheObjectAndTakesItsMaskAndFlashAway) {
  GameObject* card = Child("Card", {120, 60});
  card->AddComponent<ui::Image>();
  auto shine = Act<FxShineEffect>(card, 0, 0.5);
  shine->RectPrefab = "Box";
  shine->EaseCurve = kLinear;
  player->Play();
  // The third frame is at 0.25 s, so t is 0.5 and the two fades cross: the flash has dropped to 1
  // - 0.5 while the card has risen to 0.5.
  Frames(3);
  GameObject* flash = card->FindChild("Box");
  ASSERT_NE(flash, nullptr);
  // The test never adds a mask, so the one found here comes from the play, and Stop has to remove
  // it together with the flash.
  EXPECT_NE(card->GetComponent<ui::Mask>(), nullptr);
  EXPECT_EQ(ui::RectTransform::Of(*flash)->Size(), (Vector2{120, 60}));
  EXPECT_FLOAT_EQ(Alpha(flash), 0.5f);
  EXPECT_FLOAT_EQ(Alpha(card), 0.5f);
  player->Stop();
  EXPECT_EQ(card->FindChild("Box"), nullptr);
  EXPECT_EQ(card->GetComponent<ui::Mask>(), nullptr);
}

// A component whose method a template names.
class StartListener : public engine::Component {
 public:
  void OnStarted(double value) { received.push_back(value); }
  std::vector<double> received;
};

TEST_F(ViewTest, EventStartFiresWithZeroAndReachesOnlyRegisteredMethods) {
  // Persistent listeners are stored by method name, so the method must be registered under the
  // component's name before the event first fires.
  engine::MethodRegistry::Of(world).Register("StartListener", "OnStarted", &StartListener::OnStarted);
  auto* listener = view->AddComponent<StartListener>();
  // This kind animates nothing, so it gets no bound object and no duration.
  Act<FxEventStartEffect>(nullptr, 0, 0);
  StartWithDelayEvent& event = *player->Actions().back().onActionStartWithDelay;
  event.AddPersistentListener(listener, "OnStarted");
  // This name is never registered. The first firing must log one warning and drop the entry, while
  // the valid listener beside it still gets its call.
  event.AddPersistentListener(listener, "Unknown");
  std::vector<double> runtime;
  engine::Subscription subscription = event.AddListener([&](double v) { runtime.push_back(v); });

  auto sink = std::make_shared<core::RecordingLogSink>();
  core::Logger::Install(
      core::LoggerConfiguration(core::LoggerFactory::CreateLoggingLevelSwitch(core::LogEventLevel::Warning))
          .WriteTo(sink)
          .CreateLogger());
  // Two plays tell a dropped listener from one that is merely skipped: a skipped one would log a
  // second line.
  for (int play = 0; play < 2; ++play) {
    player->Play();
    Frames(1);
  }
  // The recording logger is taken out before the checks, because a failing ASSERT leaves the test
  // at once and would otherwise keep it installed for later tests.
  core::Logger::Install(nullptr);
  EXPECT_THAT(listener->received, ::testing::ElementsAre(0.0, 0.0));
  EXPECT_THAT(runtime, ::testing::ElementsAre(0.0, 0.0));
  ASSERT_EQ(sink->Lines().size(), 1u) << "dropped at its first firing";
  EXPECT_NE(sink->Lines()[0].find("Unknown"), std::string::npos);
  EXPECT_EQ(event.PersistentListeners().size(), 1u);
}

// The kinds that move, turn or switch the object, driven call by call.
TEST_F(ViewTest, MoveTowardsRotateAndActiveFollowTheirClipsAndRestoreOnce) {
  GameObject* ball = Child("Ball");
  GameObject* from = Child("From");
  GameObject* to = Child("To");
  from->GetTransform().SetLocalPosition({0, 0, 0});
  to->GetTransform().SetLocalPosition({100, 200, 0});
  ball->GetTransform().SetLocalPosition({7, 7, 0});
  // One payload serves every case; the kinds that do not move between two points simply leave
  // origin and target unused.
  FxPayload payload;
  payload.Binding = ball;
  payload.OriginTransform = from;
  payload.TargetTransform = to;

  auto straight = std::make_shared<FxMoveTowardsEffect>();
  straight->EaseCurve = kLinear;
  auto curved = std::make_shared<FxMoveTowardsWithCurveEffect>();
  curved->EaseCurve = kLinear;
  curved->ControlPointX = 1;  // control point (100, 0): the path bows right
  auto turn = std::make_shared<FxRotateEffect>();
  turn->EulerAngles = {0, 0, 90};
  turn->RotationCurveX = turn->RotationCurveY = turn->RotationCurveZ = kLinear;
  auto off = std::make_shared<FxActiveEffect>();
  // At t = 0.5 the straight path gives (50, 100). The curved one weighs control point and target
  // by 0.5 and 0.25: x = 50 + 25 = 75, y = 0 + 50 = 50. The turn gives 90 * 0.5 = 45 degrees.
  struct Case {
    std::shared_ptr<FxEffect> effect;
    Vector3 position_at_half;
    float angle_at_half;
    bool active_after_prepare;
  } cases[] = {{straight, {50, 100, 0}, 0, true},
               {curved, {75, 50, 0}, 0, true},
               {turn, {7, 7, 0}, 45, true},
               {off, {7, 7, 0}, 0, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.effect->MissingParts(payload), "");
    auto impl = c.effect->GetImplementation();
    // The initial state must be remembered before Prepare, since Prepare may already change the
    // object: the active kind switches the ball off there.
    impl->SetInitialState(payload);
    impl->Prepare(payload);
    EXPECT_EQ(ball->ActiveSelf(), c.active_after_prepare);
    impl->ExecuteClip(payload, 0.5, 1);
    EXPECT_NEAR(Vector3::Distance(ball->GetTransform().LocalPosition(), c.position_at_half), 0, 1e-3);
    EXPECT_NEAR(ball->GetTransform().LocalEulerAngles().z, c.angle_at_half, 1e-3);
    impl->ResetState(payload);
    EXPECT_EQ(ball->GetTransform().LocalPosition(), (Vector3{7, 7, 0}));
    EXPECT_TRUE(ball->ActiveSelf());
    // Moves the ball somewhere new so that a second restore would be noticed: it would pull the
    // ball back to (7, 7, 0).
    ball->GetTransform().SetLocalPosition({1, 2, 3});
    impl->ResetState(payload);  // a second reset leaves the object as it is
    EXPECT_EQ(ball->GetTransform().LocalPosition(), (Vector3{1, 2, 3}));
    // The cases share one ball, so its position and angles are put back by hand for the next one.
    ball->GetTransform().SetLocalPosition({7, 7, 0});
    ball->GetTransform().SetLocalEulerAngles({0, 0, 0});
  }
  // An empty string means that nothing is missing; otherwise the text names the absent part.
  payload.OriginTransform = nullptr;
  EXPECT_EQ(straight->MissingParts(payload), "an origin");
}

}  // namespace
}  // namespace framework::effects
