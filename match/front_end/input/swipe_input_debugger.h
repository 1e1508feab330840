#pragma once

// SwipeInputDebugger draws, each frame while a local player is set, a
// one-unit line from the player towards the direction of the last swipe:
// world right turned about the vertical by the signed angle from the
// swipe's screen vector (first to last position of the recognizer's
// readouts) to the screen's right. GroundRaycast finds the ground under a
// pixel. Frame-loop only.

#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/physics/layers.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace front_end {

class SwipeInputDebugger final : public engine::Component {
 public:
  static constexpr float kMaxGroundDistance = 50.0f;

  // The local player's transform; null, or the player's object destroyed (the match over), stops the drawing.
  void Initialize(engine::Transform* localPlayer);
  // The ground point under the pixel seen from the main camera, or none.
  std::optional<engine::Vector3> GroundRaycast(engine::Vector2 pixel);

  physics::LayerMask _groundTouchLayer = physics::LayerMask::None();
  engine::LineRenderer* _lineRenderer = nullptr;
  // Weak: the player's object goes with its match, this component stays with the scene.
  engine::Weak<engine::GameObject> _localPlayer;

 protected:
  void Update() override;
};

}  // namespace front_end
