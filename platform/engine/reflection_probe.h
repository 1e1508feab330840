#pragma once

// ReflectionProbe is a box around its object from which reflections would be
// taken: its centre (local to the object), size, intensity and whether the
// box projects them. Plain state; nothing is captured by the headless engine.
// Frame-loop only.

#include "platform/engine/component.h"
#include "platform/engine/vector.h"

namespace engine {

class ReflectionProbe final : public Component {
 public:
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center) { center_ = center; }
  Vector3 Size() const { return size_; }
  void SetSize(Vector3 size) { size_ = size; }
  float Intensity() const { return intensity_; }
  void SetIntensity(float intensity) { intensity_ = intensity; }
  bool BoxProjection() const { return box_projection_; }
  void SetBoxProjection(bool on) { box_projection_ = on; }

 private:
  Vector3 center_;
  // Why 10: the engine's default probe box.
  Vector3 size_{10.0f, 10.0f, 10.0f};
  float intensity_ = 1.0f;
  bool box_projection_ = false;
};

}  // namespace engine
