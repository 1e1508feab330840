#pragma once

// GameplayButton wraps one on-screen button of the match (jump, dash), which
// the match shows, hides, places and scales through its object.
// GameplayStaminaView wraps one bar of the match's overlay: writing Stamina
// sets its slider's value. Frame-loop only.

#include "platform/engine/component.h"
#include "platform/ui/selectable.h"

namespace front_end {

class GameplayButton final : public engine::Component {
 public:
  ui::Button* Button() const { return _button; }
  void SetButton(ui::Button* button) { _button = button; }

 private:
  ui::Button* _button = nullptr;
};

class GameplayStaminaView final : public engine::Component {
 public:
  // Nothing without a slider.
  void SetStamina(float value) {
    if (_slider) _slider->SetValue(value);
  }
  void SetSlider(ui::Slider* slider) { _slider = slider; }

 private:
  ui::Slider* _slider = nullptr;
};

}  // namespace front_end
