/*
 * Computes the flight of a test ball from a gesture and draws it ahead of the kick.
 * CalculateKickVector turns the gesture into a starting velocity, and SimulatePhysics advances it
 * one step at a time, both for the predicted line and for the ball in FixedUpdate, so a change to
 * the step affects both alike. Velocities are distances per step, not per second.
 * CalculateKickVector also leaves its intermediate values in the last_ fields, which ShowInfo
 * prints, so it has to run first.
 */
#include "match/front_end/input/soccer_input_module_impl.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/engine/game_object.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace front_end {
namespace {

using Mode = InputTest_Calibration::Mode;

// The field's text as an invariant decimal number, or `fallback` when it is missing or does not read whole.
float NumberOf(const ui::InputField* field, float fallback) {
  if (field == nullptr) return fallback;
  const std::string& text = field->GetText();
  float value = 0.0f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also accepts "inf" and "nan", which would spread through every later velocity,
  // hence the finite check.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return fallback;
  return value;
}

void SetText(ui::InputField* field, const char* text) {
  if (field != nullptr) field->SetText(text);
}

void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

engine::Vector3 TurnedAboutUp(engine::Vector3 v, float degrees) {
  return engine::Quaternion::AngleAxis(degrees, engine::Vector3::Up()) * v;
}

// The distance along the ray to the goal plane (through z 15, facing world back), or none when the ray runs
// parallel to it or away from it.
std::optional<float> DistanceToGoalPlane(engine::Vector3 origin, engine::Vector3 direction) {
  const engine::Vector3 d = direction.Normalized();
  // Keeps the division below away from zero. From z 0 along (0.6, 0, 0.8), a plane at z 15 is 15 /
  // 0.8 = 18.75 away.
  if (std::fabs(d.z) < 1e-6f) return std::nullopt;
  const float enter = (SoccerInputModuleImpl::kGoalLineZ - origin.z) / d.z;
  if (enter <= 0.0f) return std::nullopt;
  return enter;
}

std::string Fixed(float value, int decimals) {
  // The largest float has 39 digits before the point, so with a sign, the point and four decimals
  // it takes 45 characters and fits.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
  return buffer;
}

float Ratio(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

}  // namespace

// Rounding instead of truncating makes 1.9999 select mode 2, not 1.
void SoccerInputModuleImpl::Set_mode(float value) { mode = static_cast<int>(std::lround(value)); }

void SoccerInputModuleImpl::LoadTest(int preset) {
  struct Preset {
    Mode length_mode;
    Mode time_mode;
    float angle_in_min, angle_in_max;
    Mode angle_mode;
    float strength_in_min, strength_in_max;
    Mode strength_mode;
    int mode;
  };
  // clang-format off
  static constexpr Preset kPresets[] = {
      {Mode::Length, Mode::Time,   0.2f,  1.2f, Mode::Time,            0.25f, 2.0f, Mode::Velocity, 0},
      {Mode::Time,   Mode::Length, 0.1f,  1.1f, Mode::Time,            0.25f, 3.5f, Mode::Velocity, 2},
      {Mode::Time,   Mode::Length, 0.05f, 2.0f, Mode::VelocityInverse, 0.25f, 1.7f, Mode::Length,   2},
  };
  // clang-format on
  if (preset >= 0 && preset < static_cast<int>(std::size(kPresets))) {
    const Preset& p = kPresets[preset];
    lengthInputTestCalibration.Setup(0.25f, 2.0f, -1.0f, 6.0f, 1.0f, p.length_mode);
    timeInputTestCalibration.Setup(0.2f, 1.0f, 0.05f, 4.0f, 1.0f, p.time_mode);
    angleInputTestCalibration.Setup(p.angle_in_min, p.angle_in_max, 0.0f, 0.6f, 1.0f, p.angle_mode);
    strengLenInputTestCalibration.Setup(p.strength_in_min, p.strength_in_max, 0.5f, 2.0f, 1.0f, p.strength_mode);
    // The input fields themselves hold these settings: the calculations read the text back each
    // time, so an edit by hand takes effect at the next step or kick.
    SetText(negativeHeightMult, "5");
    SetText(addHeightByProximity, "1");
    SetText(airFriction, "0.01");
    SetText(groundFriction, "0.04");
    SetText(maxVelocity, "2");
    mode = p.mode;
  }
  // Shows the mode without raising the dropdown's change event. A preset outside the table changes
  // nothing, and the current mode is shown.
  if (dropdown != nullptr) dropdown->SetValueWithoutNotify(mode);
}

engine::Vector3 SoccerInputModuleImpl::CalculateKickVector(const KickInfo& info) {
  engine::Vector3 direction = info.direction;
  if (mode >= 2) {
    const float a = angleInputTestCalibration.Get(info);
    const float s = strengLenInputTestCalibration.Get(info);
    last_angle = a;
    last_streng = s;
    // Here the gesture gives a launch angle in radians and a strength. For a direction of (0, 0,
    // 1), an angle of 0.6 and a strength of 2, the result is about (0, 1.13, 1.65).
    return engine::Vector3{direction.x * std::cos(a), std::sin(a), direction.z * std::cos(a)}.Normalized() * s;
  }
  const engine::Vector3 pivot = ballPivot != nullptr ? ballPivot->Position() : engine::Vector3{};
  float h = lengthInputTestCalibration.Get(info);
  // Stretches low shots: with the preset's 5, -0.5 becomes -2.5.
  if (h < 0.0f) h *= NumberOf(negativeHeightMult, kNegativeHeightMult);
  // The closer the ball is to the goal, the more height is added: with a setting of 1, nothing at
  // z -15, 1 at z 0 and 2 at z 15.
  h += (pivot.z + 15.0f) / 15.0f * NumberOf(addHeightByProximity, kAddHeightByProximity);
  // H, the peak, starts from the larger of 0 and h, so as long as the time calibration gives no
  // negative value, H - h stays at or above zero and its square root below is real.
  const float H = std::max(0.0f, h) + timeInputTestCalibration.Get(info);
  float d = 35.0f;
  // Mode 0 reaches for the goal plane but no further than 30, which is also used when the
  // direction never meets the plane.
  if (mode == 0) d = std::min(DistanceToGoalPlane(pivot, direction).value_or(30.0f), 30.0f);
  const float Vy = std::sqrt(0.04f * H);
  // This is d divided by the steps in flight: the rise to H takes Vy / kStepGravity and the fall
  // to h takes 0.2 * sqrt(H - h) / kStepGravity. Friction is not part of it.
  const float Vx = kStepGravity * d / (0.2f * (std::sqrt(H) + std::sqrt(H - h)));
  // The shot starts turned half the curve the other way, because the flight then bends it back. A
  // curve of 20 starts at -10 and ends at most near 10.
  if (applyCurve) direction = TurnedAboutUp(direction, -0.5f * info.curve);
  last_h = h;
  last_H = H;
  last_d = d;
  last_Vx = Vx;
  last_Vy = Vy;
  return {Vx * direction.x, Vy, Vx * direction.z};
}

void SoccerInputModuleImpl::SimulatePhysics(engine::Vector3& p, engine::Vector3& v, float& m) const {
  p += v;
  v += engine::Vector3{0.0f, -kStepGravity, 0.0f};
  // Each step spends part of the remaining curve: with m at 20 and a speed of 1 the ball turns 2
  // degrees and 18 are left, so the bend fades out.
  const float u = m * v.Magnitude() * 0.1f;
  if (applyCurve) v = TurnedAboutUp(v, u);
  m -= u;
  float friction = NumberOf(airFriction, kAirFriction);
  if (p.y < kBallRadius) {
    p.y = kBallRadius;
    if (v.y < 0.0f) {
      // A bounce keeps half the speed: -0.3 becomes 0.15, while -0.15 becomes 0.075 and is cut to
      // 0, which ends the bouncing. Ground friction replaces air friction only on such a step.
      v.y = -0.5f * v.y;
      if (v.y < 0.1f) v.y = 0.0f;
      friction = NumberOf(groundFriction, kGroundFriction);
    }
  }
  v *= 1.0f - friction;
  const float max_velocity = NumberOf(maxVelocity, kMaxVelocity);
  if (v.Magnitude() > max_velocity) v = v.Normalized() * max_velocity;
}

void SoccerInputModuleImpl::DisplayKickPrediction(const KickInfo& info) {
  engine::Vector3 p = ballPivot != nullptr ? ballPivot->Position() : engine::Vector3{};
  engine::Vector3 v = CalculateKickVector(info);
  float m = info.curve;
  countFrames = 0;
  // A ball that starts beyond the goal line counts no steps, so its flight time reads 0.
  bool passed_goal = p.z > kGoalLineZ;
  const int points = lineRenderer != nullptr ? lineRenderer->PositionCount() : 0;
  for (int i = 0; i < points; ++i) {
    lineRenderer->SetPosition(i, p);
    // One line point stands for three steps, so the line reaches three times as far with the same
    // number of points.
    for (int step = 0; step < 3; ++step) {
      SimulatePhysics(p, v, m);
      // Only the counting and the goal test stop here; the simulation goes on so that the line
      // continues past the goal.
      if (passed_goal) continue;
      ++countFrames;
      if (p.z > kGoalLineZ) {
        passed_goal = true;
        if (goalMarker != nullptr) goalMarker->SetPosition({p.x, p.y, goalMarker->Position().z});
      }
    }
  }
  // Has to follow the loop, which fills countFrames.
  ShowInfo(info);
  if (lineRenderer != nullptr) {
    lineRenderer->SetEnabled(showTrail);
    if (showTrail) {
      lineRenderer->SetStartWidth(0.5f);
      lineRenderer->SetEndWidth(0.5f);
    }
  }
  if (goalMarker != nullptr) goalMarker->GetGameObject().SetActive(showTrail);
}

void SoccerInputModuleImpl::ShowInfo(const KickInfo& info) {
  if (text_info == nullptr) return;
  std::string text = "IN\ntime: " + Fixed(info.time, 2) + "\nlength: " + Fixed(info.length, 2) +
                     "\nlength/time: " + Fixed(Ratio(info.length, info.time), 2) +
                     "\ntime/length: " + Fixed(Ratio(info.time, info.length), 2) + "\nOUT\n";
  if (mode < 2) {
    text += "h: " + Fixed(last_h, 2) + "\nH: " + Fixed(last_H, 2) + "\nd: " + Fixed(last_d, 2) +
            "\nVx: " + Fixed(last_Vx, 4) + "\nVy: " + Fixed(last_Vy, 4) + "\n";
  } else {
    text += "angle: " + Fixed(last_angle, 2) + "\nstrength: " + Fixed(last_streng, 2) + "\n";
  }
  // Sixty steps make a second: 45 steps print as 0.75.
  text += "flight time: " + Fixed(static_cast<float>(countFrames) / 60.0f, 2);
  text_info->SetText(std::move(text));
}

void SoccerInputModuleImpl::DoKick(const KickInfo& info) {
  // The ball returns to the pivot first, so that it flies from the point where the predicted line
  // begins.
  if (ballAvatar != nullptr && ballPivot != nullptr) ballAvatar->SetPosition(ballPivot->Position());
  ballAvatarVelocity = CalculateKickVector(info);
  ballAvatarMomentum = info.curve;
}

void SoccerInputModuleImpl::DoMove(const MoveInfo& info) {
  // The tapped point lies on the ground, so the ball's centre goes one radius above it; any lower
  // and the next step would treat it as a ground contact.
  const engine::Vector3 at = info.position + engine::Vector3{0.0f, kBallRadius, 0.0f};
  if (ballPivot != nullptr) ballPivot->SetPosition(at);
  if (ballAvatar != nullptr) ballAvatar->SetPosition(at);
  ballAvatarVelocity = engine::Vector3{};
  ballAvatarMomentum = 0.0f;
}

void SoccerInputModuleImpl::Start() {
  GetWorld().GetApplication().SetTargetFrameRate(60);
  LoadTest(0);
}

void SoccerInputModuleImpl::Update() {
  // Checked every frame, so code that changes the mode need not touch the panels.
  SetActive(timeInputTestCalibrationObject, mode < 2);
  SetActive(lengthInputTestCalibrationObject, mode < 2);
  SetActive(angleInputTestCalibrationObject, mode == 2);
  SetActive(strengLenInputTestCalibrationObject, mode == 2);
}

void SoccerInputModuleImpl::FixedUpdate() {
  if (ballAvatar == nullptr) return;
  engine::Vector3 p = ballAvatar->Position();
  // Velocity and remaining curve are updated in place and carry over to the next step; only the
  // position is copied out and written back.
  SimulatePhysics(p, ballAvatarVelocity, ballAvatarMomentum);
  ballAvatar->SetPosition(p);
}

}  // namespace front_end
