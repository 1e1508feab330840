#pragma once

// DumbGameplayView is the view of the word-typing placeholder match: an
// intro line that names the word, an input field and a finish button that
// is usable exactly while the typed text equals the word, both lower-cased.
// Pressing the button raises Finished. Frame-loop only.

#include <string>

#include "core/event.h"
#include "platform/engine/weak.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/view.h"

namespace front_end {

class DumbGameplayView final : public framework::CanvasView {
 public:
  core::Event<> Finished;

  // The scene data of the view; each widget may be null.
  void Setup(ui::InputField* input, ui::Text* intro, ui::Button* button, std::string text);
  // Bound to the button.
  void OnFinish() { Finished.Raise(); }
  // Hides the button, the intro text and the input field.
  void HideEverything();

 protected:
  // First activation: the intro names the word.
  void Start() override;
  // The button follows the typed text.
  void Update() override;

 private:
  engine::Weak<ui::InputField> _input;
  engine::Weak<ui::Text> _intro;
  engine::Weak<ui::Button> _button;
  std::string _text;
  core::Subscription click_;
};

}  // namespace front_end
