#pragma once

// What the match reads of the input module, the swipe recognizer of the
// front end: the local player's last swipe. The front end implements
// ISoccerInputModule; NullSoccerInputModule answers an empty swipe.
// Frame-loop only.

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
