#pragma once

// Small widgets of the tutorial's step views. OnboardingMessage shows a hint
// line: its object activated, the text set and its animation played.
// OnboardingPhoneOverlayView is the full-screen card on holding the phone;
// Hide deactivates it. ShowAfterTime fades its text in each time its object
// becomes active: transparent at once, shown after a pause over a fade; when
// the object is deactivated or destroyed the fade is completed without
// callbacks and dropped. Frame-loop only.

#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "platform/ui/tween_sequence.h"

namespace ui {
class ClipPlayer;
class Text;
}  // namespace ui

namespace front_end {

class OnboardingMessage final : public engine::Component {
 public:
  // Not owned; each may be null. Without an animation the first use looks
  // for one on this object.
  void Setup(ui::Text* message, ui::ClipPlayer* anim) {
    _message = message;
    _anim = anim;
  }
  void Initialize(const std::string& message);

 private:
  ui::Text* _message = nullptr;
  ui::ClipPlayer* _anim = nullptr;
};

class OnboardingPhoneOverlayView final : public engine::Component {
 public:
  // Bound to the card's button.
  void Hide();
};

class ShowAfterTime final : public engine::Component {
 public:
  // `text` not owned (null: nothing fades); times in seconds.
  void Setup(ui::Text* text, float showAfterTimeSeconds, float fadeDurationSeconds) {
    _text = text;
    _showAfterTime = showAfterTimeSeconds;
    _fadeDuration = fadeDurationSeconds;
  }
  bool Fading() const { return _tween.has_value(); }

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  void Stop();

  ui::Text* _text = nullptr;
  float _showAfterTime = 0.0f;
  float _fadeDuration = 0.0f;
  std::optional<ui::Sequence> _tween;
};

}  // namespace front_end
