#pragma once

// What the match reads of the input module, the swipe recognizer of the
// front end: the local player's last swipe, and the three listeners the
// recognizer calls (the match host implements them). The front end
// implements ISoccerInputModule; NullSoccerInputModule answers an empty
// swipe. Frame-loop only.

#include "platform/engine/vector.h"

namespace simulation {

// One swipe: `direction` on the ground plane, `length`, `time` (seconds the
// finger was down) and `curve` (degrees).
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

// While a kick swipe is drawn the recognizer calls DisplayKickPrediction on
// each finger update; when the finger lifts it calls, in this order, DoDive
// for a valid dive, DisplayKickPrediction then DoKick for a valid kick, and
// DoMove for a tap.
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

class ISoccerInputModule {
 public:
  virtual ~ISoccerInputModule() = default;
  virtual KickInfo LastKick() const = 0;
};

class NullSoccerInputModule final : public ISoccerInputModule {
 public:
  KickInfo LastKick() const override { return {}; }
};

}  // namespace simulation
