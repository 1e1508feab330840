// The swipe recognizer driven by injected touches on a pitch with a camera,
// a ground box and the screen-touch plane: a table of gestures and the
// reports each gives, the measures of a swipe (direction cone, length, width,
// curve), one finger sampled at a time, and a finger that never hit the
// ground reporting nothing.

#include "match/front_end/input/soccer_input_module.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "match/front_end/input/input_test_support.h"

namespace front_end {
namespace {

using engine::Vector2;
using engine::Vector3;
using testing::Pitch;

// Strokes from here rise to y 1300 at most, below the region from 1700 up where the finger misses
// the ground box.
constexpr Vector2 kCentre{540.0f, 700.0f};

// A stroke from the centre `pixels` long, `degrees` away from straight down
// the screen, turning to the right (positive x).
Vector2 FromDown(float degrees, float pixels) {
  // Screen y grows upwards, so 0 degrees gives (0, -1) and 90 gives (1, 0). At 46 degrees over 400
  // pixels the stroke is about (288, -278), just more sideways than down, and at 44 the two sizes
  // swap.
  const float r = degrees * 3.14159265f / 180.0f;
  return kCentre + Vector2{std::sin(r), -std::cos(r)} * pixels;
}

// One row of the gesture table: the finger's path and the reports expected for it, in the order
// they must arrive.
struct GestureCase {
  const char* name;
  std::vector<Vector2> points;  // one frame each; a single point is a tap
  std::vector<std::string> reports;
};

class Gestures : public ::testing::TestWithParam<GestureCase> {};

TEST_P(Gestures, ReportWhatTheGestureIs) {
  Pitch pitch;
  const GestureCase& c = GetParam();
  pitch.Stroke(1, c.points);
  // Final is compared rather than the raw log, which also holds the previews sent while a swipe is
  // still moving.
  EXPECT_EQ(pitch.listener->Final(), c.reports);
}

std::vector<Vector2> Line(Vector2 from, Vector2 to, int steps = 10) {
  std::vector<Vector2> points{from};
  // Both ends are included, so ten steps give eleven points. The cast matters: integer division
  // would put each point before the last at `from`.
  for (int i = 1; i <= steps; ++i) points.push_back(from + (to - from) * (static_cast<float>(i) / steps));
  return points;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, Gestures, ::testing::Values(
    GestureCase{"Tap", {kCentre}, {"move"}},
    GestureCase{"ShortWobbleStaysATap", Line(kCentre, kCentre + Vector2{30, 20}), {"move"}},
    GestureCase{"StraightUpIsADiveAndAKick", Line(kCentre, kCentre + Vector2{0, 600}), {"dive", "preview", "kick"}},
    GestureCase{"StraightDownIsAKickOnly", Line(kCentre, kCentre - Vector2{0, 500}), {"preview", "kick"}},
    GestureCase{"AcrossThePitchIsADiveOnly", Line(kCentre, kCentre + Vector2{500, 0}), {"dive"}},
    GestureCase{"FortyFourDegreesFromDownIsAKickButNoDive", Line(kCentre, FromDown(44, 400)), {"preview", "kick"}},
    GestureCase{"FortySixDegreesFromDownIsADiveToo", Line(kCentre, FromDown(46, 400)), {"dive", "preview", "kick"}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });
// clang-format on

TEST(SoccerInputModule, AKickSwipePreviewsAtEveryUpdateAndReportsTheSameKickAtTheLift) {
  Pitch pitch;
  // Straight up the screen is forward on the pitch, so the direction must come out as positive z
  // with no x.
  pitch.Swipe(kCentre, kCentre + Vector2{0, 600}, 10);
  const auto& log = pitch.listener->log;
  const auto previews = std::count(log.begin(), log.end(), "preview");
  EXPECT_GE(previews, 9) << "one per update while the swipe is a kick, plus the final one";
  EXPECT_EQ(log.back(), "kick");
  const KickInfo kick = pitch.listener->lastKick;
  EXPECT_NEAR(kick.direction.z, 1.0f, 1e-4f);
  EXPECT_NEAR(kick.direction.x, 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(kick.curve, 0.0f);
  // Ten moves span eleven frames, and the reported time covers them all.
  EXPECT_NEAR(kick.time, 11 * testing::kFrame, 1e-4f);
  // The kick kept by the recognizer must equal the one handed to the listener, although the
  // samples behind it are already gone.
  EXPECT_EQ(pitch.recognizer->LastKick(), kick);
  EXPECT_TRUE(pitch.recognizer->PixelSamples().empty()) << "the lift clears the samples";
}

TEST(SoccerInputModule, ABackwardLeaningDiveSendsTheHorizontalJoystickValue) {
  Pitch pitch;
  // At 46 degrees from straight down the stroke is a dive that leans backwards. Its downward part
  // is dropped, and the sideways part is sent as a full 1 instead of the sine of the angle.
  pitch.Swipe(kCentre, FromDown(46, 400));
  EXPECT_FLOAT_EQ(pitch.listener->lastDive.direction.x, 1.0f);
  EXPECT_FLOAT_EQ(pitch.listener->lastDive.direction.y, 0.0f);

  Pitch up;
  up.Swipe(kCentre, kCentre + Vector2{0, 600});
  EXPECT_GT(up.listener->lastDive.direction.y, 0.9f) << "a forward dive keeps its joystick value";
}

// Holding the finger too long turns a swipe into a drag, and its lift then counts as neither a
// move, a dive nor a kick. Previews sent earlier are not looked at, since only the final reports
// are compared.
TEST(SoccerInputModule, ADragReportsNothingWhenItEnds) {
  Pitch pitch;
  pitch.Begin(1, kCentre);
  pitch.Move(1, kCentre + Vector2{0, 150});  // a swipe now
  pitch.Hold(80);                            // past swipeMaxInterval: a drag
  pitch.Move(1, kCentre + Vector2{0, 300});
  pitch.End(1);
  const std::vector<std::string> finals = pitch.listener->Final();
  EXPECT_TRUE(finals.empty()) << finals.size();
}

TEST(SoccerInputModule, LengthAndWidthSumTheScaledPixelSteps) {
  Pitch pitch;
  pitch.Stroke(1, {{300, 600}, {400, 600}, {400, 700}});
  // Sideways pixels count half in the length: 100 across adds 50 and 100 up adds 100, so the
  // result is 150 / 1080, about 0.139. The horizontal length takes the 100 across in full.
  EXPECT_NEAR(pitch.listener->lastDive.length, (50.0f + 100.0f) / 1080.0f, 1e-6f);
  EXPECT_NEAR(pitch.listener->lastDive.horizontalLength, 100.0f / 1080.0f, 1e-6f);
}

TEST(SoccerInputModule, CurveIsHalfTheTurnBetweenTheFirstAndLastThirdsCappedAtMaxCurve) {
  // The cap is a quarter radian, about 14.3 degrees, so the 45 degrees of the bent stroke below
  // are cut down to it.
  const float cap = 0.25f * SoccerInputModule::kRadToDeg;
  struct Case {
    std::vector<Vector2> points;
    float curve;
  };
  const Vector2 s = kCentre;
  // clang-format off
  const std::vector<Case> cases = {
      // Straight up, six samples: no turn.
      {{s, s + Vector2{0, 40}, s + Vector2{0, 80}, s + Vector2{0, 120}, s + Vector2{0, 160}, s + Vector2{0, 200}}, 0.0f},
      // Up, then right: a clockwise bend of 90 degrees, halved to 45, capped.
      {{s, s + Vector2{0, 40}, s + Vector2{0, 80}, s + Vector2{0, 120}, s + Vector2{40, 140}, s + Vector2{120, 140},
        s + Vector2{200, 140}, s + Vector2{280, 140}, s + Vector2{360, 140}}, cap},
      // Five samples: no curve whatever the shape.
      {{s, s + Vector2{0, 60}, s + Vector2{0, 120}, s + Vector2{60, 140}, s + Vector2{160, 140}}, 0.0f},
  };
  // clang-format on
  for (const Case& c : cases) {
    // A fresh pitch for each shape keeps samples and reports of one case out of the next.
    Pitch pitch;
    pitch.Begin(1, c.points.front());
    for (size_t i = 1; i < c.points.size(); ++i) pitch.Move(1, c.points[i]);
    // The thirds are taken by sample index, so a point that was skipped would move them and make
    // the expected curve meaningless.
    ASSERT_EQ(pitch.recognizer->PixelSamples().size(), c.points.size());
    // The curve has to be read while the finger is down, because the lift clears the samples.
    EXPECT_NEAR(pitch.recognizer->GetGestureCurve(), c.curve, 1e-4f) << c.points.size() << " samples";
    pitch.End(1);
  }
}

TEST(SoccerInputModule, EachDirectionAlgorithmMeasuresItsOwnPairOfSamples) {
  // Twelve samples: six up the screen, then six to the right.
  std::vector<Vector2> points;
  // The corner is sample 5, at 250 pixels up, and sample 6 is the first one to the right. For n =
  // 12 the pairs are 0 to 6 for the first half, 4 to 8 for the middle third and 5 to 6 for the
  // fourth algorithm. The middle pair, for example, differs by (150, 50) pixels, which is mostly
  // rightwards with some forward.
  for (int i = 0; i < 6; ++i) points.push_back(kCentre + Vector2{0, 50.0f * i});
  for (int i = 1; i <= 6; ++i) points.push_back(kCentre + Vector2{50.0f * i, 250});
  struct Case {
    int algorithm;
    bool (*holds)(Vector3);
    const char* what;
  };
  // clang-format off
  const Case cases[] = {
      {1, [](Vector3 d) { return d.z > 0.9f && d.x > 0.1f; }, "screen 0 to n/2: up, then one step right"},
      {2, [](Vector3 d) { return d.x > 0.9f && d.z > 0.1f; }, "screen n/3 to 2n/3: across the corner"},
      {3, [](Vector3 d) { return d.x > 0.3f && d.z > 0.3f; }, "ground n/3 to 2n/3: across the corner"},
      {4, [](Vector3 d) { return d.x > 0.99f; }, "ground 5 to n/2: the first step right"},
      {5, [](Vector3 d) { return std::fabs(d.x - 300 / 390.51f) < 1e-3f && std::fabs(d.z - 250 / 390.51f) < 1e-3f; },
       "pixels first to last (300, 250), turned onto the ground"},
      {6, [](Vector3 d) { return d.x > 0.3f && d.z > 0.3f; }, "ground first to last"},
      {9, [](Vector3 d) { return d.z > d.x && d.x > 0.0f; }, "any other: ground 0 to n/2"},
  };
  // clang-format on
  for (const Case& c : cases) {
    Pitch pitch;
    pitch.Begin(1, points.front());
    for (size_t i = 1; i < points.size(); ++i) pitch.Move(1, points[i]);
    // The ground algorithms use the same indices as the pixel ones, so every pixel must have hit
    // the ground for the pairs to line up.
    ASSERT_EQ(pitch.recognizer->GroundSamples().size(), 12u);
    // The algorithm is switched after the stroke is recorded: the direction is worked out from the
    // kept samples at the call, not while they are gathered.
    tuning::CheatsMenuOf(pitch.world).SetGestureDirectionAlgorithm(c.algorithm);
    const Vector3 d = pitch.recognizer->GetGestureDirection();
    EXPECT_TRUE(c.holds(d)) << c.algorithm << " (" << c.what << "): " << d.x << ", " << d.z;
    // Whichever pair is measured, the direction stays flat on the ground.
    EXPECT_EQ(d.y, 0.0f);
    pitch.End(1);
  }
}

// The limit is on the direction's x part, not on the angle itself: sin 48 is about 0.743 and still
// a kick, while sin 49 is about 0.755 and is not.
TEST(SoccerInputModule, KickConeIsBelowThreeQuartersOfTheRightAxis) {
  struct Case {
    float degreesFromForward;
    bool kick;
  };
  for (const Case c : {Case{0, true}, Case{45, true}, Case{48, true}, Case{49, false}, Case{90, false}}) {
    Pitch pitch;
    // Ground points straight from the camera's view: place the finger over them.
    const float r = c.degreesFromForward * 3.14159265f / 180.0f;
    // The two points are set on the ground, 4 units apart, and projected to pixels. An angle drawn
    // directly on the screen would be bent by the perspective and miss the one-degree margin
    // around the limit.
    const Vector3 a{0.0f, 0.0f, 0.0f};
    const Vector3 b = a + Vector3{std::sin(r), 0.0f, std::cos(r)} * 4.0f;
    const Vector3 pa = pitch.camera->WorldToScreenPoint(a);
    const Vector3 pb = pitch.camera->WorldToScreenPoint(b);
    pitch.Swipe({pa.x, pa.y}, {pb.x, pb.y}, 10);
    // A kick is the last report of its swipe, so the end of the log decides. The empty check comes
    // first because back() on an empty vector is undefined.
    const bool kicked = !pitch.listener->log.empty() && pitch.listener->log.back() == "kick";
    EXPECT_EQ(kicked, c.kick) << c.degreesFromForward << " degrees";
  }
}

// The spacing is measured from the last sample kept, not from the last finger position. (3, 3) is
// about 4.2 pixels away and adds nothing, while (4, 4) is about 5.7 away and does, though the
// finger moved only 1.4 since.
TEST(SoccerInputModule, MovesBelowTheSampleSpacingAddNoSample) {
  Pitch pitch;
  pitch.Begin(1, kCentre);
  pitch.Move(1, kCentre + Vector2{3, 3});
  EXPECT_EQ(pitch.recognizer->PixelSamples().size(), 1u);
  pitch.Move(1, kCentre + Vector2{4, 4});
  EXPECT_EQ(pitch.recognizer->PixelSamples().size(), 2u);
  pitch.End(1);
}

TEST(SoccerInputModule, ATapMovesToTheGroundPointUnderTheFinger) {
  Pitch pitch;
  pitch.Stroke(1, {kCentre});
  const engine::Ray ray = pitch.camera->ScreenPointToRay(kCentre);
  // Solves origin.y + t * direction.y = 0, the point where the finger's ray meets the ground's top
  // at height 0.
  const float t = -ray.origin.y / ray.direction.y;
  const Vector3 expected = ray.GetPoint(t);
  EXPECT_NEAR(pitch.listener->lastMove.position.x, expected.x, 1e-3f);
  EXPECT_NEAR(pitch.listener->lastMove.position.z, expected.z, 1e-3f);
}

// Both a swipe and a tap are tried, because each would otherwise end in a report of its own.
TEST(SoccerInputModule, AFingerThatNeverHitTheGroundReportsNothing) {
  Pitch pitch;
  // The top of the screen looks past the 40-unit ground box.
  pitch.Swipe({540, 1900}, {540, 1700}, 10);
  pitch.Stroke(2, {{540, 1900}});
  EXPECT_TRUE(pitch.listener->log.empty());
}

TEST(SoccerInputModule, OneFingerIsSampledUntilItLiftsSoTwoTouchesNeverBlend) {
  Pitch pitch;
  pitch.Begin(1, kCentre);
  pitch.Move(1, kCentre + Vector2{0, 200});
  // A second finger taps far to the side and lifts while the first is down.
  pitch.Begin(2, {1000, 400});
  pitch.End(2);
  // The first finger may have sent previews by now, so the final reports are checked instead of
  // the log.
  EXPECT_EQ(pitch.listener->Final(), std::vector<std::string>{}) << "the second lift classifies nothing";
  pitch.Move(1, kCentre + Vector2{0, 400});
  pitch.End(1);
  EXPECT_EQ(pitch.listener->Final(), (std::vector<std::string>{"dive", "preview", "kick"}));
  // The direction stays straight forward only if the second finger's touch at (1000, 400) added no
  // sample to the first one's stroke.
  EXPECT_NEAR(pitch.listener->lastKick.direction.z, 1.0f, 1e-4f);
  // Idle again: the next finger is sampled.
  pitch.Stroke(3, {kCentre});
  EXPECT_EQ(pitch.listener->log.back(), "move");
}

TEST(SoccerInputModule, NothingIsRecordedOrReportedWhileInputIsOff) {
  Pitch pitch;
  pitch.recognizer->SetInputActive(false);
  pitch.Swipe(kCentre, kCentre + Vector2{0, 600});
  pitch.Stroke(2, {kCentre});
  EXPECT_TRUE(pitch.listener->log.empty());

  // Switched off mid-gesture: the lift reports nothing and clears the samples.
  pitch.recognizer->SetInputActive(true);
  pitch.Begin(3, kCentre);
  pitch.Move(3, kCentre + Vector2{0, 300});
  pitch.recognizer->SetInputActive(false);
  // Previews may have been logged while input was still on, so the test compares the count around
  // the lift instead of expecting an empty log.
  const size_t before = pitch.listener->log.size();
  pitch.End(3);
  EXPECT_EQ(pitch.listener->log.size(), before);
  EXPECT_TRUE(pitch.recognizer->PixelSamples().empty());
}

TEST(SoccerInputModule, WithScreenAngleDirectionsAReportLackingItsGroundSampleIsNotSent) {
  Pitch pitch;
  // Algorithm 5 measures the direction from pixels alone, which lets a stroke be judged although
  // none of its rays meets the ground.
  tuning::CheatsMenuOf(pitch.world).SetGestureDirectionAlgorithm(5);
  // Above the ground box: detected without samples, but no ground point.
  pitch.Stroke(1, {{540, 1900}});
  // The stroke of (100, 110) pixels has an x part of about 0.67, inside the kick cone's 0.75.
  pitch.Swipe({300, 1805}, {400, 1915}, 10, 2);
  EXPECT_EQ(pitch.listener->Final(), (std::vector<std::string>{"preview", "kick"}))
      << "the kick needs pixels only; the tap's move and the dive need a ground point";
}

TEST(SoccerInputModule, TheScreenPlaneIsKeptInFrontOfTheCameraFacingIt) {
  Pitch pitch;
  const engine::Transform& cam = pitch.camera->GetTransform();
  const Vector3 expected = cam.Position() + cam.Forward() * 6.0f;
  EXPECT_NEAR(Vector3::Distance(pitch.screenPlane->GetTransform().Position(), expected), 0.0f, 1e-4f);
  // A dot product of -1 means the plane's forward points straight back at the camera.
  EXPECT_NEAR(Vector3::Dot(pitch.screenPlane->GetTransform().Forward(), cam.Forward()), -1.0f, 1e-4f);
}

TEST(SoccerInputModule, DestroyedRecognizerLeavesTheTracker) {
  Pitch pitch;
  pitch.world.Destroy(&pitch.recognizer->GetGameObject());
  // A frame passes between the destruction and the next touch. The pitch goes on handling touches,
  // so a recognizer still registered would show up in the log.
  pitch.Frame();
  pitch.Stroke(1, {kCentre});
  EXPECT_TRUE(pitch.listener->log.empty());
}

}  // namespace
}  // namespace front_end
