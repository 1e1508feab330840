/*
 * Turns the samples of one finger into kick, dive and move reports. The begin handler claims the
 * finger and takes the first sample, updates add more and refresh the prediction, and the end
 * handler classifies the gesture, reports it and clears the lists. Direction, length, width and
 * curve are not stored but worked out from the lists on request, so they have to be read before
 * Clear. Length, width and curve use the pixels, while the direction takes its list from a tuning
 * value.
 */
#include "match/front_end/input/soccer_input_module.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "match/tuning/world_tuning.h"
#include "platform/engine/game_object.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/world.h"
#include "platform/physics/collider.h"

namespace front_end {
namespace {

using engine::Vector2;
using engine::Vector3;
using Gesture = FingerInput::Finger::Gesture;

// Why 1e-10: below it the two samples are the same point.
constexpr float kSamePointSqrDistance = 1e-10f;

Vector3 FlatDirection(Vector3 from, Vector3 to) {
  // Both ends can be the same sample: with a single one, n / 2 is 0 and the direction is zero.
  if ((to - from).SqrMagnitude() < kSamePointSqrDistance) return Vector3::Zero();
  return Vector3{to.x - from.x, 0.0f, to.z - from.z}.Normalized();
}

// The angle from the screen's up axis, clockwise positive, in degrees.
float Heading(Vector2 v) { return std::atan2(v.x, v.y) * SoccerInputModule::kRadToDeg; }

template <typename Listener>
Listener* ListenerOn(const engine::Weak<engine::GameObject>& object) {
  engine::GameObject* o = object.Get();
  return o ? o->GetComponent<Listener>() : nullptr;
}

}  // namespace

SoccerInputModule::Readouts& SoccerInputModule::DebugReadouts(engine::World& world) {
  return world.PerWorld<Readouts>();
}

void SoccerInputModule::Awake() {
  // A tracker given through SetFingerInput before this point takes precedence over the world's
  // instance.
  if (!_fingerInput) _fingerInput = FingerInput::Instance(GetWorld());
  if (_fingerInput) _fingerInput->Subscribe(&GetGameObject());
}

void SoccerInputModule::OnDestroy() {
  // The stored pointer is used only while it still is the world's instance, because a tracker
  // destroyed earlier would leave it dangling.
  if (_fingerInput && FingerInput::Instance(GetWorld()) == _fingerInput) _fingerInput->Unsubscribe(&GetGameObject());
}

void SoccerInputModule::Initialize(const IShotCurveLimit& stats) {
  _maxCurve = stats.MaxCurve();
  if (gestureLineRenderer) gestureLineRenderer->SetPositionCount(0);
}

void SoccerInputModule::FixedUpdate() {
  if (!camera || !screenTouchCollider) return;
  engine::Transform& cam = camera->GetTransform();
  engine::Transform& plane = screenTouchCollider->GetTransform();
  // The position has to be set before LookAt, which turns the plane towards the camera from
  // wherever it stands at that moment.
  plane.SetPosition(cam.Position() + cam.Forward() * screenTouchColliderDistance);
  plane.LookAt(cam.Position());
}

std::optional<Vector3> SoccerInputModule::Cast(Vector2 pixel, physics::LayerMask mask) {
  if (!camera) return std::nullopt;
  _rayCache = camera->ScreenPointToRay(pixel);
  physics::Physics& physics = physics::Physics::Of(GetWorld());
  const int hits = physics.RaycastAll(_rayCache, std::span<physics::RaycastHit>(hitsCache), RaycastMaxDistance, mask);
  if (hits <= 0) return std::nullopt;
  return hitsCache[0].point;
}

void SoccerInputModule::AddSamples(const FingerInput::Finger& finger) {
  // The pixel is kept even when a ray misses, so the three lists can differ in length and the same
  // index need not mean the same moment in each.
  _pixelSamples.push_back(finger.currentPixel);
  const std::optional<Vector3> screen = Cast(finger.currentPixel, screenTouchLayer);
  const std::optional<Vector3> ground = Cast(finger.currentPixel, groundTouchLayer);
  if (screen) _screenSamples.push_back(*screen);
  if (ground) _groundSamples.push_back(*ground);
  Readouts& r = DebugReadouts(GetWorld());
  r._screenSamplesCount = static_cast<int32_t>(_screenSamples.size());
  r._groundSamplesCount = static_cast<int32_t>(_groundSamples.size());
}

void SoccerInputModule::AddLastScreenSampleToLine() {
  if (!gestureLineRenderer || _screenSamples.empty()) return;
  const int n = gestureLineRenderer->PositionCount();
  // The count grows first, because index n exists only once the line has n + 1 points.
  gestureLineRenderer->SetPositionCount(n + 1);
  gestureLineRenderer->SetPosition(n, _screenSamples.back());
}

void SoccerInputModule::Clear() {
  if (gestureLineRenderer) gestureLineRenderer->SetPositionCount(0);
  _pixelSamples.clear();
  _screenSamples.clear();
  _groundSamples.clear();
  // Forgetting the finger makes the recognizer idle again. Both ways out of OnFingerEnd for the
  // sampled finger pass through here; without it, later touches would be ignored.
  _sampledFinger.reset();
}

bool SoccerInputModule::DetectedGesture() const {
  if (!_inputActive) return false;
  // Algorithm 5 works from pixels alone, so its gesture counts even when the rays hit nothing. The
  // others need a sample on both the touch plane and the ground.
  if (tuning::CheatsMenuOf(GetWorld()).GestureDirectionAlgorithm() == 5) return true;
  return !_groundSamples.empty() && !_screenSamples.empty();
}

void SoccerInputModule::OnFingerBegin(FingerInput::Finger& finger) {
  if (!tuning::CheatsMenuOf(GetWorld()).UseNewInputSystem()) return;
  // One finger at a time: a second touch must not blend into the first's samples.
  if (_sampledFinger) return;
  Readouts& r = DebugReadouts(GetWorld());
  // The reset comes after the one-finger check, so a second touch does not wipe the readouts of
  // the gesture in progress, and before the activity check, so they are emptied even while input
  // is off.
  r = Readouts{};
  if (!_inputActive) return;
  _sampledFinger = finger.id;
  r._initialScreenPosition = r._lastScreenPosition = finger.currentPixel;
  AddSamples(finger);
  AddLastScreenSampleToLine();
}

void SoccerInputModule::RefreshReadouts(const FingerInput::Finger& finger) const {
  Readouts& r = DebugReadouts(GetWorld());
  r._lastScreenPosition = finger.currentPixel;
  r._lastDuration = finger.totalTime;
  r._lastLength = GetGestureLength();
  r._lastVelocity = finger.totalTime > 0.0f ? r._lastLength / finger.totalTime : 0.0f;
  r._lastDirection = GetGestureDirection();
}

KickInfo SoccerInputModule::BuildKick(const FingerInput::Finger& finger) const {
  return KickInfo{GetGestureDirection(), GetGestureLength(), finger.totalTime, GetGestureCurve()};
}

void SoccerInputModule::OnFingerUpdate(FingerInput::Finger& finger) {
  // An empty optional equals no id, so this also turns away updates while idle.
  if (_sampledFinger != finger.id) return;
  const tuning::CheatsMenu& cheats = tuning::CheatsMenuOf(GetWorld());
  if (!cheats.UseNewInputSystem() || !DetectedGesture()) return;
  RefreshReadouts(finger);
  // A resting finger would otherwise pile up samples at one point and shift the fractions, such as
  // n / 3, by which the measures pick their samples.
  if (_pixelSamples.empty() || Vector2::Distance(finger.currentPixel, _pixelSamples.back()) >=
                                   static_cast<float>(cheats.MinPixelDeltaPerSample())) {
    AddSamples(finger);
    AddLastScreenSampleToLine();
  }
  if (HasPixels() && IsValidKick(finger)) {
    const KickInfo kick = BuildKick(finger);
    if (IKickListener* l = ListenerOn<IKickListener>(kickListener)) l->DisplayKickPrediction(kick);
    _lastKick = kick;
  }
}

void SoccerInputModule::OnFingerEnd(FingerInput::Finger& finger) {
  if (_sampledFinger != finger.id) return;
  // Switched off mid-gesture: its samples must not leak into the next one.
  if (!tuning::CheatsMenuOf(GetWorld()).UseNewInputSystem() || !DetectedGesture()) {
    Clear();
    return;
  }
  // The lift position goes into the readouts but is not sampled, so the reports below rest on the
  // samples taken up to the last update.
  RefreshReadouts(finger);
  // IsValidDive must run before the DiveInfo is built, as it may replace the joystick value copied
  // there. The three checks do not exclude each other: one swipe can be both a dive and a kick.
  if (HasPixels() && HasGround() && IsValidDive(finger)) {
    DiveInfo dive{finger.joystickValue, GetGestureLength(), finger.totalTime, _groundSamples.back(), GetGestureWidth()};
    if (IDiveListener* l = ListenerOn<IDiveListener>(diveListener)) l->DoDive(dive);
  }
  if (HasPixels() && IsValidKick(finger)) {
    const KickInfo kick = BuildKick(finger);
    if (IKickListener* l = ListenerOn<IKickListener>(kickListener)) {
      l->DisplayKickPrediction(kick);
      l->DoKick(kick);
    }
    _lastKick = kick;
  }
  if (HasGround() && finger.gesture == Gesture::Tap) {
    const MoveInfo move{_groundSamples.back()};
    if (IMoveListener* l = ListenerOn<IMoveListener>(moveListener)) l->DoMove(move);
  }
  Clear();
}

bool SoccerInputModule::IsValidKick(const FingerInput::Finger& finger) const {
  // With a unit direction, 45 degrees off the long axis gives 0.707 and passes, while 60 degrees
  // gives 0.866 and fails. The sign of z is not looked at, so a backward swipe can be a kick too.
  return finger.gesture == Gesture::Swipe &&
         std::fabs(Vector3::Dot(GetGestureDirection(), Vector3::Right())) < kMaxKickSideways;
}

bool SoccerInputModule::IsValidDive(FingerInput::Finger& finger) const {
  if (tuning::CheatsMenuOf(GetWorld()).DashInput() == tuning::DashInputType::Touch) {
    return _pixelSamples.size() == 1;
  }
  if (finger.gesture != Gesture::Swipe) return false;
  const float d = Vector3::Dot(ScreenAngleDirection(), Vector3::Forward());
  if (d < kMaxBackwardSwipeCosine) return false;
  // A swipe leaning backwards, up to about 135 degrees from straight up, still dives, but purely
  // sideways: at 120 degrees d is -0.5, and a joystick value of (-0.6, -0.8) becomes (-1, 0).
  if (d < 0.0f) finger.joystickValue = Vector2{finger.joystickValue.x, 0.0f}.Normalized();
  return true;
}

Vector3 SoccerInputModule::ScreenAngleDirection() const {
  if (_pixelSamples.empty()) return Vector3::Zero();
  // Only the first and last pixels count, so a curved swipe is reduced to its chord. A swipe to
  // the right gives world right, and one up the screen gives forward.
  const Vector2 v = _pixelSamples.back() - _pixelSamples.front();
  const float a = Vector2::SignedAngle(v, Vector2::Right());
  return engine::Quaternion::AngleAxis(a, Vector3::Up()) * Vector3::Right();
}

Vector3 SoccerInputModule::GetGestureDirection() const {
  const int algorithm = tuning::CheatsMenuOf(GetWorld()).GestureDirectionAlgorithm();
  if (algorithm == 5) return ScreenAngleDirection();
  const bool screen = algorithm == 1 || algorithm == 2;
  const std::vector<Vector3>& samples = screen ? _screenSamples : _groundSamples;
  if (samples.empty()) return Vector3::Zero();
  const size_t n = samples.size();
  size_t from = 0;
  size_t to = n / 2;
  // The direction runs between two samples chosen by index. With 9 samples the default goes from 0
  // to 4, cases 2 and 3 from 3 to 6, and case 6 from 0 to 8.
  switch (algorithm) {
    case 2:
    case 3:
      from = n / 3;
      to = 2 * n / 3;
      break;
    case 4:
      // The signed type matters for a single sample: n - 2 is then -1, which max lifts to 0, where
      // an unsigned value would wrap to a huge index.
      from = static_cast<size_t>(std::max<int64_t>(0, std::min<int64_t>(static_cast<int64_t>(n) - 2, 5)));
      break;
    case 6:
      to = n - 1;
      break;
    default:
      break;
  }
  return FlatDirection(samples[from], samples[to]);
}

float SoccerInputModule::MinScreenSide() const {
  const engine::Screen& s = GetWorld().GetScreen();
  return static_cast<float>(std::min(s.Width(), s.Height()));
}

float SoccerInputModule::PathLength(Vector2 scale) const {
  // Dividing by the shorter side makes the length a share of the screen that does not change when
  // the screen is turned.
  const float side = MinScreenSide();
  if (_pixelSamples.size() < 2 || side <= 0.0f) return 0.0f;
  float sum = 0.0f;
  for (size_t i = 1; i < _pixelSamples.size(); ++i) {
    sum += Vector2::Distance(Vector2::Scale(_pixelSamples[i - 1], scale), Vector2::Scale(_pixelSamples[i], scale));
  }
  return sum / side;
}

// Sideways travel counts half. With a shorter side of 1000 pixels, 300 pixels straight up measure
// 0.3 and 300 pixels across measure 0.15.
float SoccerInputModule::GetGestureLength() const { return PathLength({0.5f, 1.0f}); }

float SoccerInputModule::GetGestureWidth() const { return PathLength({1.0f, 0.0f}); }

float SoccerInputModule::GetGestureCurve() const {
  const size_t n = _pixelSamples.size();
  if (n < 6) return 0.0f;
  const Vector2 p0 = _pixelSamples[0];
  const Vector2 p1 = _pixelSamples[n / 3];
  const Vector2 p2 = _pixelSamples[2 * n / 3];
  const Vector2 p3 = _pixelSamples[n - 1];
  // Half the turn between the opening third and the closing third. A swipe that starts at heading
  // 0 and ends at heading 40 has a curve of 20, positive because it bends clockwise.
  float c = (Heading(p3 - p2) - Heading(p1 - p0)) / 2.0f;
  while (c > 180.0f) c -= 360.0f;
  while (c < -180.0f) c += 360.0f;
  // The limit arrives in radians: 0.5 becomes about 28.6 degrees. The absolute value keeps the
  // bounds in order, which std::clamp requires. Until Initialize has run the limit is 0, and so is
  // the curve.
  const float m = std::fabs(_maxCurve * kRadToDeg);
  return std::clamp(c, -m, m);
}

}  // namespace front_end
