#pragma once
// VFXUnparent leaves its parent at start, keeping its world pose, and moves
// its particle system to where an effect should play: CopyLocRotPlay at a
// transform's world position and rotation, CopyLocforwardPlay at a position
// facing a direction, CopyLocRotPlayInDelay the first 0.05 s of game time
// later, with the transform's pose then (nothing when it is gone by then).
// Frame-loop only.
#include "platform/engine/component.h"
#include "platform/engine/vector.h"

namespace engine {
class Transform;
}  // namespace engine
namespace ui {
class ParticleSystem;
}  // namespace ui

namespace effects {

class VFXUnparent : public engine::Component {
 public:
  static constexpr float kPlayDelaySeconds = 0.05f;

  void CopyLocRotPlay(const engine::Transform& transform);
  void CopyLocforwardPlay(engine::Vector3 position, engine::Vector3 forward);
  void CopyLocRotPlayInDelay(engine::Transform& transform);

 protected:
  void Start() override;

 private:
  void Play();

  ui::ParticleSystem* PS = nullptr;
};

}  // namespace effects
