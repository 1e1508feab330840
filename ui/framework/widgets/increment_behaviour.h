#pragma once

// IncrementBehaviour is a developers' pulse: while playing, its texts grow
// and brighten and its images grow along an easing curve over one cycle and
// come back over the next, until stopped, when each eases back to where it
// started. The S key starts it and the T key stops it, on release.
// Frame-loop only.

#include <cstdint>
#include <vector>

#include "platform/engine/animation_curve.h"
#include "platform/engine/color.h"
#include "platform/engine/vector.h"
#include "platform/ui/ui_behaviour.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace framework::widgets {

class IncrementBehaviour final : public ui::UiBehaviour {
 public:
  enum class AnimationDirection : int32_t { Forward = 0, Backward = 1 };
  struct Properties {
    ui::Text* Text = nullptr;
    ui::Image* Image = nullptr;
    ui::Image* ImageHighlighted = nullptr;
    engine::Vector3 Scale;
    engine::Color Color;
  };
  // Why 0.1 s: the settle back when stopped is a short out-back bounce.
  static constexpr float kStopSeconds = 0.1f;

  void StartPlaying();
  void StopPlaying();
  bool IsPlaying() const { return _playing; }

  // Template values.
  engine::AnimationCurve easeCurve;
  float cycleDuration = 1.0f;
  float scaleFactor = 1.0f;
  float brightnessFactor = 0.0f;
  std::vector<ui::Text*> _textGraphics;
  std::vector<ui::Image*> _spriteGraphics;

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  AnimationDirection _direction = AnimationDirection::Forward;
  std::vector<Properties> _initialState;
  std::vector<Properties> _finalState;
  bool _playing = false;
  int32_t _targetCount = 0;
  float _timeElapsed = 0.0f;
};

}  // namespace framework::widgets
