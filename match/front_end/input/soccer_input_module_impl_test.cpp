// The input test bench: presets, the three kick mappings, the flight step,
// the preview with its printout, and the avatar flown by fixed steps.

#include "match/front_end/input/soccer_input_module_impl.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace front_end {
namespace {

using engine::Vector3;
using Mode = InputTest_Calibration::Mode;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class SoccerInputModuleImplTest : public ::testing::Test {
 protected:
  // The fields, dropdown, text and panels are all bound before the first frame runs, because Start
  // loads preset 0 in that frame and writes to them.
  SoccerInputModuleImplTest() {
    engine::GameObject* bench = world.CreateGameObject("Bench");
    impl = bench->AddComponent<SoccerInputModuleImpl>();
    impl->ballPivot = &world.CreateGameObject("Pivot")->GetTransform();
    impl->ballAvatar = &world.CreateGameObject("Avatar")->GetTransform();
    impl->goalMarker = &world.CreateGameObject("Marker")->GetTransform();
    // The marker starts one unit behind the goal line at z 15, so the preview test can tell that
    // its z is left alone.
    impl->goalMarker->SetPosition({0, 0, 16});
    impl->lineRenderer = bench->AddComponent<engine::LineRenderer>();
    for (ui::InputField** field : {&impl->negativeHeightMult, &impl->addHeightByProximity, &impl->airFriction,
                                   &impl->groundFriction, &impl->maxVelocity}) {
      *field = ui::CreateUiObject(world, "Field")->AddComponent<ui::InputField>();
    }
    impl->dropdown = ui::CreateUiObject(world, "Mode")->AddComponent<ui::Dropdown>();
    impl->dropdown->SetOptions({"height", "distance", "angle"});
    impl->text_info = ui::CreateUiObject(world, "Info")->AddComponent<ui::Text>();
    for (engine::GameObject** panel :
         {&impl->timeInputTestCalibrationObject, &impl->lengthInputTestCalibrationObject,
          &impl->angleInputTestCalibrationObject, &impl->strengLenInputTestCalibrationObject}) {
      *panel = world.CreateGameObject("Panel");
    }
    world.RunFrame(world.GetTime().FixedDeltaTime());  // Start: preset 0
  }

  engine::World world;
  SoccerInputModuleImpl* impl = nullptr;
};

// Each preset must overwrite what the one before it left, so the three run in turn on the same
// bench.
TEST_F(SoccerInputModuleImplTest, PresetsSetTheMappersFieldsAndModeAndOthersOnlyShowTheMode) {
  EXPECT_EQ(world.GetApplication().TargetFrameRate(), 60);
  struct Case {
    int preset;
    Mode length, time, angle, strength;
    float angle_in_max, strength_in_max;
    int mode;
  };
  for (const Case& c : {Case{0, Mode::Length, Mode::Time, Mode::Time, Mode::Velocity, 1.2f, 2.0f, 0},
                        Case{1, Mode::Time, Mode::Length, Mode::Time, Mode::Velocity, 1.1f, 3.5f, 2},
                        Case{2, Mode::Time, Mode::Length, Mode::VelocityInverse, Mode::Length, 2.0f, 1.7f, 2}}) {
    // Unreadable text goes in first, so finding "0.01" afterwards proves that LoadTest wrote the
    // field rather than left it.
    impl->airFriction->SetText("junk");
    impl->LoadTest(c.preset);
    EXPECT_EQ(impl->lengthInputTestCalibration.mode, c.length) << c.preset;
    EXPECT_EQ(impl->timeInputTestCalibration.mode, c.time) << c.preset;
    EXPECT_EQ(impl->angleInputTestCalibration.mode, c.angle) << c.preset;
    EXPECT_EQ(impl->strengLenInputTestCalibration.mode, c.strength) << c.preset;
    EXPECT_EQ(impl->angleInputTestCalibration.inMax, c.angle_in_max) << c.preset;
    EXPECT_EQ(impl->strengLenInputTestCalibration.inMax, c.strength_in_max) << c.preset;
    EXPECT_EQ(impl->lengthInputTestCalibration.curve, 1.0f);
    EXPECT_EQ(impl->airFriction->GetText(), "0.01");
    EXPECT_EQ(impl->mode, c.mode);
    EXPECT_EQ(impl->dropdown->Value(), c.mode);
    // The panels are looked at only after a frame has run. Modes 0 and 1 share the time panel,
    // while mode 2 shows the angle panel instead.
    world.RunFrame(0.016f);
    EXPECT_EQ(impl->timeInputTestCalibrationObject->ActiveSelf(), c.mode < 2);
    EXPECT_EQ(impl->angleInputTestCalibrationObject->ActiveSelf(), c.mode == 2);
  }
  // The mode arrives as a float, and 0.6 must give 1, not be cut down to 0.
  impl->Set_mode(0.6f);
  EXPECT_EQ(impl->mode, 1);
  impl->maxVelocity->SetText("9");
  // Preset 7 is none of the three, so the dropdown follows mode 1 while the typed 9 and the Length
  // mapper left by preset 2 stay.
  impl->LoadTest(7);
  EXPECT_EQ(impl->dropdown->Value(), 1);
  EXPECT_EQ(impl->maxVelocity->GetText(), "9");
  EXPECT_EQ(impl->strengLenInputTestCalibration.mode, Mode::Length) << "mappers untouched";
}

TEST_F(SoccerInputModuleImplTest, HeightAndDistanceMappingsAimAtTheGoalPlane) {
  // The report holds the direction, then length 1, time 0.5 and curve 0. Under preset 0 the length
  // feeds h and the time is what H adds to it.
  const KickInfo kick{{0, 0, 1}, 1.0f, 0.5f, 0.0f};
  // h = 1 + (0 + 15) / 15 = 2, H = 2 + 0.5, d = 15: Vy = sqrt(0.04 H), Vx = 0.02 d / (0.2 (sqrt H + sqrt(H - h))).
  const float vx = 0.3f / (0.2f * (std::sqrt(2.5f) + std::sqrt(0.5f)));
  // With H = 2.5 and h = 2 the launch is sqrt(0.1), about 0.316, upwards and 0.3 / 0.458, about
  // 0.656, forwards.
  ExpectNear(impl->CalculateKickVector(kick), {0, std::sqrt(0.1f), vx});
  EXPECT_FLOAT_EQ(impl->last_h, 2.0f);
  EXPECT_FLOAT_EQ(impl->last_H, 2.5f);
  EXPECT_FLOAT_EQ(impl->last_d, 15.0f);

  struct Case {
    Vector3 pivot, direction;
    float d;
  };
  // d is the way along the kick to the plane z = 15: a direction with z 0.8 gives 15 / 0.8 =
  // 18.75. Kicks sideways or backwards never reach the plane and get 30, and the 35 units from z =
  // -20 are capped at 30 too.
  for (const Case& c : {Case{{0, 0, 0}, {0.6f, 0, 0.8f}, 18.75f}, Case{{0, 0, 0}, {1, 0, 0}, 30.0f},
                        Case{{0, 0, 0}, {0, 0, -1}, 30.0f}, Case{{0, 0, -20}, {0, 0, 1}, 30.0f}}) {
    impl->ballPivot->SetPosition(c.pivot);
    impl->CalculateKickVector({c.direction, 1.0f, 0.5f, 0.0f});
    EXPECT_NEAR(impl->last_d, c.d, 1e-4f) << c.direction << " from " << c.pivot;
  }

  // The loop left the pivot at z = -20, which would change the proximity part of h, so it goes
  // back to the origin first.
  impl->ballPivot->SetPosition({0, 0, 0});
  impl->Set_mode(1);
  // Mode 1 leaves the upward speed as it was and takes 35 for d, past the cap of 30 seen in mode
  // 0. The forward speed is proportional to d, hence the factor 35 / 15.
  ExpectNear(impl->CalculateKickVector(kick), {0, std::sqrt(0.1f), vx * 35.0f / 15.0f});
  // With the curve on, only the launch direction turns, against the curve.
  impl->applyCurve = true;
  const Vector3 curved = impl->CalculateKickVector({{0, 0, 1}, 1.0f, 0.5f, 20.0f});
  // A curve of 20 turns the launch by half of it, 10 degrees, towards negative x: about -1.53 *
  // 0.174 = -0.266.
  EXPECT_NEAR(curved.x, -vx * 35.0f / 15.0f * std::sin(10.0f * 3.14159265f / 180.0f), 1e-5f);
  EXPECT_FLOAT_EQ(impl->last_d, 35.0f);
}

TEST_F(SoccerInputModuleImplTest, AngleMappingGivesAVectorOfTheStrengthsLength) {
  // Preset 2 takes the angle, in radians, from time over length, and the strength from the length.
  // Length 1 and time 0.5 give angle 0.5 and strength 1, so the first vector has unit length.
  impl->LoadTest(2);
  // angle = time / length clamped to 0.05..2, strength = length clamped to 0.25..1.7.
  ExpectNear(impl->CalculateKickVector({{0, 0, 1}, 1.0f, 0.5f, 0.0f}), {0, std::sin(0.5f), std::cos(0.5f)});
  EXPECT_FLOAT_EQ(impl->last_angle, 0.5f);
  // Here 0.3 / 3 gives angle 0.1, and the length of 3 is cut to the strength limit of 1.7. The
  // kick points right, so the flat part lands on x.
  ExpectNear(impl->CalculateKickVector({{1, 0, 0}, 3.0f, 0.3f, 0.0f}),
             Vector3{std::cos(0.1f), std::sin(0.1f), 0} * 1.7f);
  EXPECT_FLOAT_EQ(impl->last_streng, 1.7f);
}

TEST_F(SoccerInputModuleImplTest, FlightStepFallsBouncesSlowsAndIsCapped) {
  struct Case {
    const char* name;
    Vector3 p, v;
    Vector3 p_after, v_after;
  };
  // The order within a step shows in the numbers: the position moves by the old velocity, then
  // gravity takes 0.02, then friction scales. In the bounce, 0.3 - 0.4 falls below the radius, so
  // y is set to 0.25, and -0.42 turns into half its size upwards, 0.21. A rebound of 0.06 is
  // dropped to 0. The capped ball still moves the full 5 before its speed is cut to 2.
  for (const Case& c : {
           Case{"air", {0, 1, 0}, {0, 0, 0.5f}, {0, 1, 0.5f}, Vector3{0, -0.02f, 0.5f} * 0.99f},
           Case{"bounce", {0, 0.3f, 0}, {0, -0.4f, 0.2f}, {0, 0.25f, 0.2f}, Vector3{0, 0.21f, 0.2f} * 0.96f},
           Case{"dead bounce", {0, 0.3f, 0}, {0, -0.1f, 0}, {0, 0.25f, 0}, {0, 0, 0}},
           Case{"capped", {0, 10, 0}, {0, 0, 5}, {0, 10, 5}, Vector3{0, -0.02f, 5}.Normalized() * 2.0f},
       }) {
    SCOPED_TRACE(c.name);
    Vector3 p = c.p, v = c.v;
    float m = 0.0f;
    impl->SimulatePhysics(p, v, m);
    ExpectNear(p, c.p_after);
    ExpectNear(v, c.v_after);
  }
  // A field that does not read keeps the preset's value; one that does is used.
  for (const auto& [text, friction] : {std::pair{"abc", 0.04f}, std::pair{"0.04x", 0.04f}, std::pair{"0.5", 0.5f}}) {
    impl->groundFriction->SetText(text);
    // This is the bounce case again, since ground friction counts only on a touch: z falls from
    // 0.2 to 0.192 with 0.04 and to 0.1 with 0.5.
    Vector3 p{0, 0.3f, 0}, v{0, -0.4f, 0.2f};
    float m = 0.0f;
    impl->SimulatePhysics(p, v, m);
    EXPECT_NEAR(v.z, 0.2f * (1.0f - friction), 1e-6f) << text;
  }
  // The curve turns the velocity towards the right and is used up.
  impl->applyCurve = true;
  Vector3 p{0, 5, 0}, v{0, 0, 1};
  float m = 10.0f;
  impl->SimulatePhysics(p, v, m);
  // The turn in degrees is a tenth of the curve times the speed, measured after gravity but before
  // friction. Here it is about 1 degree, which leaves about 9 of the 10.
  const float u = 10.0f * Vector3{0, -0.02f, 1}.Magnitude() * 0.1f;
  EXPECT_NEAR(v.x, std::sin(u * 3.14159265f / 180.0f) * 0.99f, 1e-5f);
  EXPECT_NEAR(m, 10.0f - u, 1e-5f);
}

TEST_F(SoccerInputModuleImplTest, PreviewDrawsTheFlightMovesTheMarkerAndPrintsTheNumbers) {
  impl->lineRenderer->SetPositionCount(20);
  const KickInfo kick{{0, 0, 1}, 1.0f, 0.5f, 0.0f};
  impl->DisplayKickPrediction(kick);
  // The expected flight is rebuilt from the same two methods the preview relies on, starting at
  // the origin where the pivot stands.
  Vector3 p{}, v = impl->CalculateKickVector(kick);
  float m = 0.0f;
  int steps_to_goal = 0;
  for (int i = 0; i < 20; ++i) {
    ExpectNear(impl->lineRenderer->GetPosition(i), p);
    // Neighbouring line points lie three flight steps apart, and point 0 is the ball's start, so
    // 20 points cover 57 steps.
    for (int s = 0; s < 3; ++s) {
      impl->SimulatePhysics(p, v, m);
      if (steps_to_goal == 0 && p.z > 15.0f) steps_to_goal = i * 3 + s + 1;
    }
  }
  // Without a crossing the count below would compare against 0 and say nothing about the goal
  // line.
  ASSERT_GT(steps_to_goal, 0);
  EXPECT_EQ(impl->countFrames, steps_to_goal);
  EXPECT_EQ(impl->goalMarker->Position().z, 16.0f);
  EXPECT_TRUE(impl->lineRenderer->Enabled());
  EXPECT_EQ(impl->lineRenderer->StartWidth(), 0.5f);
  const std::string& info = impl->text_info->GetText();
  // Searching backwards from position 0 can match only at the start, so this checks the text's
  // beginning and leaves the rest free.
  EXPECT_EQ(info.rfind("IN\ntime: 0.50\nlength: 1.00\nlength/time: 2.00\ntime/length: 0.50\nOUT\nh: 2.00\n", 0), 0u)
      << info;
  EXPECT_NE(info.find("Vy: 0.3162"), std::string::npos) << info;

  impl->SetTrail(false);
  // A report with zero length and time must still print. The line and marker are hidden with the
  // trail off, but the text is written all the same.
  impl->DisplayKickPrediction({{0, 0, 1}, 0.0f, 0.0f, 0.0f});
  EXPECT_FALSE(impl->lineRenderer->Enabled());
  EXPECT_FALSE(impl->goalMarker->GetGameObject().ActiveSelf());
  EXPECT_NE(impl->text_info->GetText().find("length/time: 0.00"), std::string::npos) << "no division by zero";
}

TEST_F(SoccerInputModuleImplTest, MovesPlaceTheBallAndKicksFlyItOneStepPerFixedStep) {
  impl->DoMove({{3, 0, 4}});
  // The ball rests on the ground with its centre one radius up, so y becomes 0.25 for both the
  // pivot and the avatar.
  ExpectNear(impl->ballPivot->Position(), {3, 0.25f, 4});
  ExpectNear(impl->ballAvatar->Position(), {3, 0.25f, 4});
  const KickInfo kick{{0, 0, 1}, 1.0f, 0.5f, 0.0f};
  impl->DoKick(kick);
  Vector3 p = impl->ballPivot->Position(), v = impl->CalculateKickVector(kick);
  float m = 0.0f;
  for (int i = 0; i < 5; ++i) impl->SimulatePhysics(p, v, m);
  // Each frame lasts exactly one fixed step, so five frames must match the five steps simulated
  // above.
  for (int i = 0; i < 5; ++i) world.RunFrame(world.GetTime().FixedDeltaTime());
  ExpectNear(impl->ballAvatar->Position(), p);
  DiveInfo dive{};
  impl->DoDive(dive);
  ExpectNear(impl->ballAvatarVelocity, v);  // a dive changes nothing
}

}  // namespace
}  // namespace front_end
