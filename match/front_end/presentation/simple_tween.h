#pragma once

// SimpleTween animates properties of scene objects along curves of the
// fraction of its duration: each frame while playing it advances its time
// (stopping at the duration, and then destroying its object at the end of
// the frame when autoDestroy) and writes every curve's value at time /
// duration to its target. A curve with a setter gives it the value instead;
// a target that no longer exists, or lacks what its type writes, is skipped.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/animation_curve.h"
#include "platform/engine/component.h"
#include "platform/engine/weak.h"

namespace front_end {

class SimpleTween final : public engine::Component {
 public:
  struct Curve {
    enum class Type : int32_t {
      LocalScaleX = 0,
      LocalScaleY = 1,
      LocalScaleZ = 2,
      LocalPositionX = 3,
      LocalPositionY = 4,
      LocalPositionZ = 5,
      ImageColorR = 6,
      ImageColorG = 7,
      ImageColorB = 8,
      ImageColorA = 9,
      TextColorR = 10,
      TextColorG = 11,
      TextColorB = 12,
      TextColorA = 13,
      CanvasGroupAlpha = 14,
      MaterialColorA = 15,
    };

    engine::Weak<engine::GameObject> target;
    Type type = Type::LocalScaleX;
    engine::AnimationCurve curve;
    std::function<void(float)> updateValue;
  };

  // Plays from time 0.
  void Play();
  // Stops at `current` x duration and shows every curve there.
  void Reset(float current);

  std::vector<Curve> curves;
  float duration = 1.0f;
  bool autoPlay = false;
  bool autoDestroy = false;
  float time = 0.0f;
  bool playing = false;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Apply(float t);
};

}  // namespace front_end
