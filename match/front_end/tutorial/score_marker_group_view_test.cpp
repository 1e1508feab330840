// The animated goal row read off the frame clock: the lighting's curves, the
// order of the callbacks against the lighting and the out animation, the
// colour part, the staggered pulses and the fade, the reset, and the bad
// counts that light nothing.

#include "match/front_end/tutorial/score_marker_group_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/easing.h"
#include "platform/ui/text.h"

namespace front_end {
namespace {

// One simulated frame. The time checks below allow a margin of a few of these, because tweens move
// only when a frame runs.
constexpr float kFrame = 1.0f / 60.0f;
const engine::Color kRed(1, 0, 0, 1);
const engine::Color kGreen(0, 1, 0, 1);
const engine::Color kBlue(0, 0, 1, 1);
const engine::Color kGrey(0.5f, 0.5f, 0.5f, 1);
// Four different channel values, none 0 or 1, so that a lighting that changed more than the alpha
// would show in the colour checks.
const engine::Color kGlowTint(0.2f, 0.4f, 0.6f, 0.7f);
// The out animation of a row of 3 with 0.3 s between the pulses.
constexpr float kOutSeconds = 0.5f + 0.2f + 2 * 0.3f + 0.25f;

ui::Image* AddImage(engine::World& world, const std::string& name, engine::GameObject& parent) {
  return world.CreateGameObject(name, &parent)->AddComponent<ui::Image>();
}

// Builds the template's content under `root`. The ball and both glows are children of On, so they
// appear and vanish with the lit state, and the ball's own scale stays separate from the scale of
// On that the lighting animates. No ScoreMarkerItem is added, so these tests exercise the row
// through its ScoreMarkerViews alone.
void BuildMarker(engine::World& world, engine::GameObject& root) {
  auto* marker = root.AddComponent<ScoreMarkerView>();
  marker->_off = AddImage(world, "Off", root);
  engine::GameObject* on = world.CreateGameObject("On", &root);
  marker->_on = on->AddComponent<ui::CanvasGroup>();
  marker->_ball = AddImage(world, "Ball", *on);
  marker->_ballGradient = marker->_ball.Get()->GetGameObject().AddComponent<CustomGradient>();
  marker->_smallGlow = AddImage(world, "SmallGlow", *on);
  marker->_bigGlow = AddImage(world, "BigGlow", *on);
  marker->_smallGlow.Get()->SetColor(kGlowTint);
  marker->_bigGlow.Get()->SetColor(kGlowTint);
}

class ScoreMarkerRowTest : public ::testing::Test {
 protected:
  ScoreMarkerRowTest() {
    world.RegisterTemplate("AnimatedMarker", [this](engine::GameObject& root) { BuildMarker(world, root); });
    engine::GameObject* object = world.CreateGameObject("Row");
    row = object->AddComponent<ScoreMarkerGroupView>();
    row->_canvasGroup = object->AddComponent<ui::CanvasGroup>();
    objective = world.CreateGameObject("Objective", object)->AddComponent<ui::Text>();
    container = world.CreateGameObject("Markers", object);
    row->_arrow = AddImage(world, "Arrow", *object)->GetGameObject().AddComponent<CustomGradient>();
    row->_background = AddImage(world, "Background", *object)->GetGameObject().AddComponent<CustomGradient>();
    row->_glow = AddImage(world, "Glow", *object);
    row->Setup("AnimatedMarker", container, objective);
    // Start and target colours differ for each part, so a part that is not recoloured, or not
    // reset, fails its check.
    row->_initialObjectiveColor = kRed;
    row->_targetObjectiveColor = kGreen;
    row->_initialBallStartColor = kRed;
    row->_initialBallEndColor = kBlue;
    row->_targetBallColor = kGreen;
    row->_backgroundStartColor = kGrey;
    // At the end of the out animation the first of these is the arrow's end colour and the second
    // the background's, which is why the checks expect red on one and blue on the other.
    row->_backgroundTargetStartColor = kRed;
    row->_backgroundTargetEndColor = kBlue;
    // One pulse takes 0.1 + 0.1 = 0.2 s, less than the 0.3 s between pulses, so a ball is done
    // before the next one starts.
    row->_ballExpandedTargetScale = {1.5f, 1.5f, 1.5f};
    row->_ballExpandDuration = 0.1f;
    row->_ballShrinkTargetScale = {0.0f, 0.0f, 0.0f};
    row->_ballShrinkDuration = 0.1f;
    row->_delayBetweenBallShrink = 0.3f;
    row->_glowStartScale = {2.0f, 2.0f, 2.0f};
    row->_glowStartColor = kBlue;
  }

  // Sets the row up as the match overlay does.
  void SetupRow(int goals) {
    // The markers must exist before ResetScore, which turns them off and gives them their start
    // colours.
    row->SetMaxScore(goals);
    row->SetObjective("Score " + std::to_string(goals) + " goals");
    row->ResetScore();
    row->AnimateIn(0.0f, nullptr);
  }
  void Run(float seconds) {
    // Stopping half a frame early absorbs the rounding of the summed steps: for 0.1 s the limit is
    // about 0.092, so exactly 6 frames run and not a seventh. A zero or negative time runs none.
    for (float t = 0.0f; t < seconds - kFrame / 2; t += kFrame) {
      world.RunFrame(kFrame);
      // Advanced after the frame, so a callback fired inside RunFrame still reads the time at
      // which that frame began.
      now += kFrame;
    }
  }
  // `i` must lie within the row: the lookup gives null past it, and this dereferences the result.
  ScoreMarkerView& Marker(int i) { return *row->GetScoreMarkerViewAt(i); }
  float LitAlpha(int i) { return Marker(i)._on.Get()->Alpha(); }
  float LitScale(int i) { return Marker(i)._on.Get()->GetGameObject().GetTransform().LocalScale().x; }
  float BallScale(int i) { return Marker(i).Ball()->GetGameObject().GetTransform().LocalScale().x; }
  bool Lit(int i) { return Marker(i)._on.Get()->GetGameObject().ActiveSelf(); }
  bool Unlit(int i) { return Marker(i)._off.Get()->GetGameObject().ActiveSelf(); }
  float RowAlpha() { return row->_canvasGroup.Get()->Alpha(); }
  // Takes a time since the fixture's start, not a duration; a time already passed runs no frame.
  void RunUntil(float time) { Run(time - now); }
  // Real seconds into the out animation at which its in-out sine timeline reaches `position`.
  static float OutTime(float position) {
    // Inverts position = total * (1 - cos(pi * x)) / 2 for x, the fraction of real time elapsed.
    // With a total of 1.55 s, position 0.7 is reached after about 0.73 s and position 1.3 after
    // about 1.14 s. The position must lie within 0 to kOutSeconds, or acos leaves its domain.
    return kOutSeconds * std::acos(1.0f - 2.0f * position / kOutSeconds) / std::numbers::pi_v<float>;
  }
  // Where the lighting's out-back timeline stands `seconds` into it.
  static float LightingTime(float seconds) { return ui::Evaluate(ui::Ease::kOutBack, seconds); }

  engine::World world;
  ScoreMarkerGroupView* row = nullptr;
  ui::Text* objective = nullptr;
  engine::GameObject* container = nullptr;
  float now = 0.0f;
  std::vector<std::string> log;
};

TEST_F(ScoreMarkerRowTest, ALightingFadesTheBallInOnTheCurvesThenSettlesItAndBurnsTheGlowsOut) {
  SetupRow(3);
  ASSERT_EQ(container->ChildCount(), 3);
  EXPECT_TRUE(Unlit(0));
  EXPECT_FALSE(Lit(0));

  // The callback records whether the marker was lit at the moment of the call, which pins the
  // order of the two and not just that both happened.
  row->IncreaseScore([this] { log.push_back(Lit(0) ? "called back lit" : "called back before lighting"); });
  EXPECT_EQ(log, std::vector<std::string>{"called back before lighting"}) << "not the last marker: at once";
  EXPECT_TRUE(Lit(0));
  EXPECT_EQ(LitAlpha(0), 0.0f);
  EXPECT_FLOAT_EQ(LitScale(0), 1.25f);

  Run(0.1f);  // the out-back timeline is at 0.41 s: in the first half
  // The position of about 0.41 s is 0.82 of the first half, which the in-out sine turns into about
  // 0.92: the alpha is then 0.92 and the scale 1.25 - 0.45 * 0.92, about 0.84.
  const float first = ui::Evaluate(ui::Ease::kInOutSine, LightingTime(0.1f) / 0.5f);
  EXPECT_NEAR(LitAlpha(0), first, 0.02f);
  EXPECT_NEAR(LitScale(0), 1.25f + (0.8f - 1.25f) * first, 0.01f);
  EXPECT_TRUE(Unlit(0)) << "the unlit image goes at the half";

  Run(0.1f);  // past the half: settling, the glows going
  // The position is now about 0.71 s, 0.41 into the second half. The in-quart curve makes only
  // 0.03 of that, so the scale has barely left 0.8 and the glows have barely begun to fade.
  const float second = ui::Evaluate(ui::Ease::kInQuart, (LightingTime(0.2f) - 0.5f) / 0.5f);
  EXPECT_FALSE(Unlit(0));
  EXPECT_EQ(LitAlpha(0), 1.0f);
  EXPECT_NEAR(LitScale(0), 0.8f + 0.2f * second, 0.01f);
  const ui::Image& smallGlow = *Marker(0)._smallGlow.Get();
  EXPECT_NEAR(smallGlow.Color().a, 1.0f - second, 0.02f);
  // The big glow starts its fade from half alpha, whatever alpha its template colour had.
  EXPECT_NEAR(Marker(0)._bigGlow.Get()->Color().a, 0.5f * (1.0f - second), 0.02f);
  EXPECT_FLOAT_EQ(smallGlow.Color().r, kGlowTint.r) << "only the alpha changes";

  // Brings the total to 1.05 s, just past the end of the 1 s sequence.
  Run(0.85f);
  EXPECT_FALSE(Marker(0).IsAnimating());
  EXPECT_FLOAT_EQ(LitScale(0), 1.0f);
  EXPECT_FLOAT_EQ(smallGlow.GetGameObject().GetTransform().LocalScale().x, 6.0f);
  EXPECT_FLOAT_EQ(smallGlow.GetGameObject().GetTransform().LocalScale().y, 1.0f);
  EXPECT_EQ(smallGlow.Color().a, 0.0f);
  EXPECT_EQ(Marker(0)._bigGlow.Get()->Color().a, 0.0f);
  EXPECT_EQ(RowAlpha(), 1.0f) << "no out animation before the last marker";
  EXPECT_FALSE(Lit(1));
}

TEST_F(ScoreMarkerRowTest, TheLastIncreaseCallsBackOnlyAfterItsLightingAndTheOutAnimation) {
  SetupRow(3);
  int calls = 0;
  // All three increases happen within one frame, so the markers light side by side and the out
  // animation has only the third one's lighting to wait for.
  row->IncreaseScore([&calls] { ++calls; });
  row->IncreaseScore([&calls] { ++calls; });
  EXPECT_EQ(calls, 2);
  row->IncreaseScore([this] { log.push_back("third at " + std::to_string(now)); });
  EXPECT_TRUE(log.empty());

  Run(1.0f);  // the lighting
  EXPECT_TRUE(log.empty()) << "not at the lighting's end";
  EXPECT_LT(row->Timeline(), 0.05f);

  // The out animation's timeline: 0.5 s colour part, 0.2 s pause, the pulses, 2 x 0.3 s, the 0.25 s fade,
  // all on one in-out sine curve.
  RunUntil(1.0f + OutTime(0.25f));  // the colour part half-way
  // The bounds are loose because only a moment inside the colour part is needed; the colours are
  // then compared with the timeline value actually read, not with a computed one.
  EXPECT_GT(row->Timeline(), 0.1f);
  EXPECT_LT(row->Timeline(), 0.9f);
  const float t = row->Timeline();
  EXPECT_NEAR(objective->Color().r, 1.0f - t, 0.01f);
  EXPECT_NEAR(objective->Color().g, t, 0.01f);
  // The gradient keeps its colours in bytes, hence the factor of 255 and a tolerance of 2 steps.
  // Red falls because the ball's start colour goes from red to green.
  EXPECT_NEAR(Marker(2).BallGradient()->StartColor.r, 255 * (1.0f - t), 2.0f);
  EXPECT_EQ(row->_arrow.Get()->StartColor, engine::Color32::From(kGrey)) << "the start colour holds";

  // The pulses begin at position 0.5 + 0.2 = 0.7 s. Checks a few frames before and after it
  // bracket the start without depending on the exact frame.
  RunUntil(1.0f + OutTime(0.7f) - 2 * kFrame);
  EXPECT_EQ(BallScale(0), 1.0f) << "the pulses wait for the pause";
  RunUntil(1.0f + OutTime(0.7f) + 3 * kFrame);
  EXPECT_EQ(row->Timeline(), 1.0f);
  EXPECT_EQ(objective->Color(), kGreen);
  EXPECT_EQ(Marker(0).BallGradient()->StartColor, engine::Color32::From(kGreen));
  EXPECT_EQ(Marker(0).BallGradient()->EndColor, engine::Color32::From(kGreen));
  EXPECT_EQ(row->_arrow.Get()->EndColor, engine::Color32::From(kRed));
  EXPECT_EQ(row->_background.Get()->EndColor, engine::Color32::From(kBlue));
  EXPECT_NE(BallScale(0), 1.0f) << "the first ball pulses";
  EXPECT_EQ(BallScale(1), 1.0f) << "the next one waits 0.3 s";

  RunUntil(1.0f + OutTime(1.3f) - 2 * kFrame);
  EXPECT_EQ(RowAlpha(), 1.0f) << "the fade waits 2 x 0.3 s after the pulses begin";
  RunUntil(1.0f + OutTime(1.3f) + 4 * kFrame);
  EXPECT_LT(RowAlpha(), 1.0f);
  EXPECT_TRUE(log.empty());

  RunUntil(1.0f + kOutSeconds - 2 * kFrame);
  EXPECT_TRUE(log.empty());
  RunUntil(1.0f + kOutSeconds + 2 * kFrame);
  EXPECT_EQ(RowAlpha(), 0.0f);
  ASSERT_EQ(log.size(), 1u);
  // Skips the 9 characters of "third at " to read the time back. The expected value is 1 s of
  // lighting plus 1.55 s of out animation, 2.55 s.
  EXPECT_NEAR(std::stof(log[0].substr(9)), 1.0f + kOutSeconds, 2 * kFrame);
  RunUntil(4.0f);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(BallScale(i), 0.0f) << i;
}

// With one marker the wait before the fade is 0 x 0.3 s, so everything ends at 1 + 0.5 + 0.2 +
// 0.25 = 1.95 s. The checks stand 3 frames before and 3 frames after that.
TEST_F(ScoreMarkerRowTest, ARowOfOneFadesRightAfterItsPulse) {
  SetupRow(1);
  bool done = false;
  row->IncreaseScore([&done] { done = true; });
  Run(1.0f + 0.5f + 0.2f + 0.25f - 3 * kFrame);
  EXPECT_FALSE(done);
  EXPECT_GT(RowAlpha(), 0.0f);
  Run(6 * kFrame);
  EXPECT_TRUE(done) << "no wait before the fade";
  EXPECT_EQ(RowAlpha(), 0.0f);
}

TEST_F(ScoreMarkerRowTest, ResetAfterAnOutAnimationRestoresTheLookButNotTheBallScales) {
  SetupRow(2);
  row->IncreaseScore(nullptr);
  row->IncreaseScore(nullptr);
  // Longer than the 1 s lighting and the 0.5 + 0.2 + 0.3 + 0.25 = 1.25 s out animation of a row of
  // two.
  Run(3.0f);
  ASSERT_EQ(RowAlpha(), 0.0f);
  // Switched on by hand, so that the later check proves the reset turned it off.
  row->_glow.Get()->GetGameObject().SetActive(true);

  row->ResetScore();
  EXPECT_EQ(row->ScoredCount(), 0);
  EXPECT_EQ(RowAlpha(), 1.0f);
  EXPECT_EQ(objective->Color(), kRed);
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(Lit(i));
    EXPECT_TRUE(Unlit(i));
    EXPECT_EQ(Marker(i).BallGradient()->StartColor, engine::Color32::From(kRed));
    EXPECT_EQ(Marker(i).BallGradient()->EndColor, engine::Color32::From(kBlue));
    EXPECT_EQ(BallScale(i), 0.0f) << "the pulses' scales stay";
  }
  EXPECT_EQ(row->_background.Get()->EndColor, engine::Color32::From(kGrey));
  const ui::Image& glow = *row->_glow.Get();
  EXPECT_FALSE(glow.GetGameObject().ActiveSelf());
  EXPECT_EQ(glow.Color(), kBlue);
  EXPECT_FLOAT_EQ(glow.GetGameObject().GetTransform().LocalScale().x, 2.0f);
}

TEST_F(ScoreMarkerRowTest, BadCountsLightNothingAndStillCallBack) {
  // The same row is set up again for each count and once more below, so this also covers going
  // from an empty row back to one with a marker.
  for (int maxScore : {0, -2}) {
    SetupRow(maxScore);
    EXPECT_EQ(container->ChildCount(), 0) << maxScore;
    int calls = 0;
    row->IncreaseScore([&calls] { ++calls; });
    EXPECT_EQ(calls, 1) << maxScore;
    EXPECT_EQ(row->ScoredCount(), 0);
    EXPECT_EQ(row->GetScoreMarkerViewAt(0), nullptr);
  }

  SetupRow(1);
  row->IncreaseScore(nullptr);
  // The row of one finishes its out animation at 1.95 s, so the next increase meets a row that is
  // full and already faded out.
  Run(3.0f);
  int calls = 0;
  row->IncreaseScore([&calls] { ++calls; });
  EXPECT_EQ(calls, 1) << "past the last marker: at once";
  EXPECT_EQ(row->ScoredCount(), 1);
  Run(0.5f);
  EXPECT_EQ(RowAlpha(), 0.0f) << "no second out animation";
}

TEST_F(ScoreMarkerRowTest, SetScoreLightsWithoutAnimationAndPartialKeepsTheGlowsOff) {
  SetupRow(3);
  row->SetScore(5);
  EXPECT_EQ(row->ScoredCount(), 3) << "clamped to the row";
  EXPECT_TRUE(Lit(2));
  EXPECT_FALSE(Unlit(2));
  EXPECT_FALSE(Marker(2)._smallGlow.Get()->GetGameObject().ActiveSelf());

  row->ResetScore();
  // Activated first, so that finding it inactive later is the work of the partial lighting and not
  // of an earlier step.
  Marker(0)._smallGlow.Get()->GetGameObject().SetActive(true);
  bool done = false;
  Marker(0).SetOn(AnimationStyle::Partial, [&done] { done = true; });
  Run(1.0f + kFrame);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(LitScale(0), 1.0f);
  EXPECT_FALSE(Marker(0)._smallGlow.Get()->GetGameObject().ActiveSelf());
  EXPECT_EQ(Marker(0)._smallGlow.Get()->Color(), kGlowTint) << "left as it was";
}

TEST_F(ScoreMarkerRowTest, AnimateInWaitsItsDelayThenFadesTheRowIn) {
  SetupRow(2);
  // SetupRow has already started a fade-in without delay. The alpha staying at 0 through the next
  // 0.5 s shows that the new call replaces it.
  row->SetAlpha(0.0f);
  bool shown = false;
  row->AnimateIn(0.5f, [&shown] { shown = true; });
  Run(0.5f);
  EXPECT_EQ(RowAlpha(), 0.0f);
  // Half of the 0.5 s fade, so the row must be partly visible; the last run adds the other half
  // and one frame to reach the callback.
  Run(0.25f);
  EXPECT_GT(RowAlpha(), 0.0f);
  EXPECT_LT(RowAlpha(), 1.0f);
  EXPECT_FALSE(shown);
  Run(0.25f + kFrame);
  EXPECT_EQ(RowAlpha(), 1.0f);
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace front_end
