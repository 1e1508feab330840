#pragma once

// QualityLOD shows the one of its three authored variants that belongs to the
// current quality level (0 low, 1 mid, any other high) and follows every
// QualityChanged while it is enabled. A variant that is missing or destroyed
// is skipped; without the current level's variant none is shown.
// Frame-loop only.

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"

namespace assets {

class QualityLOD : public engine::Component {
 public:
  QualityLOD() = default;
  QualityLOD(engine::GameObject* low, engine::GameObject* mid, engine::GameObject* high)
      : _low(low), _mid(mid), _high(high) {}

  void OnEnable() override;
  void OnDisable() override;
  void UpdateQuality();

 private:
  engine::Weak<engine::GameObject> _low;
  engine::Weak<engine::GameObject> _mid;
  engine::Weak<engine::GameObject> _high;
  engine::Subscription quality_changed_;
};

// Turns its own object off at start when the remote configuration lists its
// id; decides once, so a later configuration does not bring it back.
class RemoteConfigObjectDisabler : public engine::Component {
 public:
  explicit RemoteConfigObjectDisabler(int32_t object_id = 0) : id(object_id) {}
  void Start() override;

  int32_t id;
};

}  // namespace assets
