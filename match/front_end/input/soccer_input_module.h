#pragma once

// SoccerInputModule is the swipe recognizer of a match. It listens to the
// touch tracker and samples one finger at a time (the first to begin while it
// is idle, until that finger lifts; other fingers are ignored meanwhile) in
// three spaces: screen pixels, hits on a plane held in front of the camera,
// and hits on the pitch's ground. While a valid kick swipe is drawn it
// reports DisplayKickPrediction at every update of the finger; when the
// finger lifts it classifies the gesture and reports, in this order, DoDive
// for a valid dive, DisplayKickPrediction then DoKick for a valid kick, and
// DoMove for a tap, each to the listener component found on its listener
// object at that moment (an object without one is skipped). Nothing is
// sampled or reported while InputActive or the tuning value
// UseNewInputSystem is off. A report that needs a ground or pixel sample the
// gesture lacks (possible with direction algorithm 5 only) is not sent. The
// sample lists and the ray-hit buffer are reused across gestures; reports are
// values. Frame-loop only.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "match/front_end/input/finger_input.h"
#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics.h"

namespace engine {
class LineRenderer;
}
namespace physics {
class Collider;
}

namespace front_end {

// One swipe: `direction` on the ground plane (unit length or zero),
// `length`, `time` (seconds the finger was down) and `curve` (degrees).
struct KickInfo {
  engine::Vector3 direction;
  float length = 0.0f;
  float time = 0.0f;
  float curve = 0.0f;

  bool operator==(const KickInfo&) const = default;
};

// A dive gesture: the finger's joystick value, the swipe's length, time and
// width, and the last ground sample. The receiver may shorten
// `horizontalLength`.
struct DiveInfo {
  engine::Vector2 direction;
  float length = 0.0f;
  float time = 0.0f;
  engine::Vector3 position;
  float horizontalLength = 0.0f;
};

// A tap: its ground point.
struct MoveInfo {
  engine::Vector3 position;
};

class IKickListener {
 public:
  virtual ~IKickListener() = default;
  virtual void DisplayKickPrediction(const KickInfo& info) = 0;
  virtual void DoKick(const KickInfo& info) = 0;
};

class IDiveListener {
 public:
  virtual ~IDiveListener() = default;
  virtual void DoDive(DiveInfo& info) = 0;
};

class IMoveListener {
 public:
  virtual ~IMoveListener() = default;
  virtual void DoMove(const MoveInfo& info) = 0;
};

// What the match reads of the recognizer: the latest kick report.
class ISoccerInputModule {
 public:
  virtual ~ISoccerInputModule() = default;
  virtual KickInfo LastKick() const = 0;
};

class NullSoccerInputModule final : public ISoccerInputModule {
 public:
  KickInfo LastKick() const override { return {}; }
};

// What the recognizer reads of the local player's soccer stats.
class IShotCurveLimit {
 public:
  virtual ~IShotCurveLimit() = default;
  // The largest curve of a shot, in radians.
  virtual float MaxCurve() const = 0;
};

class SoccerInputModule final : public engine::Component, public FingerInput::IListener, public ISoccerInputModule {
 public:
  static constexpr int RaycastHitCacheSize = 10;
  static constexpr float RaycastMaxDistance = 50.0f;
  // The single-precision value nearest to -0.7071 (not -1/sqrt(2)).
  static constexpr float kMaxBackwardSwipeCosine = -0.7071f;
  // The kick cone: |dot(direction, right)| below this (about 48.6 degrees
  // either side of the pitch's long axis).
  static constexpr float kMaxKickSideways = 0.75f;
  static constexpr float kRadToDeg = 57.29578f;

  // The debug displays' readouts of the current or last gesture; one set per
  // world, shared by every recognizer of it.
  struct Readouts {
    engine::Vector2 _initialScreenPosition;
    engine::Vector2 _lastScreenPosition;
    float _lastLength = 0.0f;
    float _lastDuration = 0.0f;
    float _lastVelocity = 0.0f;
    engine::Vector3 _lastDirection;
    int32_t _screenSamplesCount = 0;
    int32_t _groundSamplesCount = 0;
  };
  static Readouts& DebugReadouts(engine::World& world);

  // Copies the stats' curve limit and empties the gesture line.
  void Initialize(const IShotCurveLimit& stats);

  // ---- FingerInput::IListener.
  void OnFingerBegin(FingerInput::Finger& finger) override;
  void OnFingerUpdate(FingerInput::Finger& finger) override;
  void OnFingerEnd(FingerInput::Finger& finger) override;
  void OnFingerTapBecomeSwipe(FingerInput::Finger&) override {}
  void OnFingerSwipeBecomeDrag(FingerInput::Finger&) override {}
  void OnNoFinger() override {}

  KickInfo LastKick() const override { return _lastKick; }
  void SetLastKick(const KickInfo& kick) { _lastKick = kick; }
  bool InputActive() const { return _inputActive; }
  void SetInputActive(bool active) { _inputActive = active; }

  // The tracker to subscribe to when created (none: the world's instance).
  void SetFingerInput(FingerInput* tracker) { _fingerInput = tracker; }
  void SetKickListener(engine::GameObject* object) { kickListener = object; }
  void SetDiveListener(engine::GameObject* object) { diveListener = object; }
  void SetMoveListener(engine::GameObject* object) { moveListener = object; }
  engine::GameObject* KickListener() const { return kickListener.Get(); }
  engine::GameObject* DiveListener() const { return diveListener.Get(); }
  engine::GameObject* MoveListener() const { return moveListener.Get(); }

  // Scene values.
  physics::LayerMask groundTouchLayer = physics::LayerMask::None();
  physics::LayerMask screenTouchLayer = physics::LayerMask::None();
  physics::Collider* screenTouchCollider = nullptr;
  engine::Camera* camera = nullptr;
  engine::LineRenderer* gestureLineRenderer = nullptr;
  float screenTouchColliderDistance = 6.0f;

  // ---- Measures of the current samples (public for the test bench).
  engine::Vector3 GetGestureDirection() const;
  float GetGestureLength() const;
  float GetGestureWidth() const;
  float GetGestureCurve() const;
  const std::vector<engine::Vector2>& PixelSamples() const { return _pixelSamples; }
  const std::vector<engine::Vector3>& ScreenSamples() const { return _screenSamples; }
  const std::vector<engine::Vector3>& GroundSamples() const { return _groundSamples; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate() override;

 private:
  void AddSamples(const FingerInput::Finger& finger);
  std::optional<engine::Vector3> Cast(engine::Vector2 pixel, physics::LayerMask mask);
  bool DetectedGesture() const;
  // Row 5 of the direction table: the pixel swipe turned onto the ground.
  engine::Vector3 ScreenAngleDirection() const;
  bool IsValidKick(const FingerInput::Finger& finger) const;
  // May replace the finger's joystick value (a backward-leaning swipe).
  bool IsValidDive(FingerInput::Finger& finger) const;
  void RefreshReadouts(const FingerInput::Finger& finger) const;
  KickInfo BuildKick(const FingerInput::Finger& finger) const;
  void AddLastScreenSampleToLine();
  void Clear();
  // Whether the pixel and ground samples a report needs are there.
  bool HasPixels() const { return !_pixelSamples.empty(); }
  bool HasGround() const { return !_groundSamples.empty(); }
  float MinScreenSide() const;
  float PathLength(engine::Vector2 scale) const;

  // Fixed after creation.
  FingerInput* _fingerInput = nullptr;
  engine::Weak<engine::GameObject> kickListener;
  engine::Weak<engine::GameObject> moveListener;
  engine::Weak<engine::GameObject> diveListener;

  // Frame-loop state.
  std::array<physics::RaycastHit, RaycastHitCacheSize> hitsCache{};
  std::vector<engine::Vector2> _pixelSamples;
  std::vector<engine::Vector3> _screenSamples;
  std::vector<engine::Vector3> _groundSamples;
  engine::Ray _rayCache;
  float _maxCurve = 0.0f;
  KickInfo _lastKick;
  bool _inputActive = true;
  // The finger being sampled; none while idle.
  std::optional<int32_t> _sampledFinger;
};

}  // namespace front_end
