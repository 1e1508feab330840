#pragma once

// DiroriRoderuGameplayView is the match screen's own view: a full-screen
// canvas view with one background image, shown once the match has ended
// (its state before that comes from the view template). Frame-loop only.

#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "ui/framework/view.h"

namespace front_end {

class DiroriRoderuGameplayView final : public framework::CanvasView {
 public:
  // The template's background image object; null: none.
  void SetBackground(engine::GameObject* background) { _background = background; }
  engine::GameObject* Background() const { return _background.Get(); }
  // Activates or deactivates the background's object.
  void SetBackgroundEnabled(bool enabled) {
    if (engine::GameObject* background = _background.Get()) background->SetActive(enabled);
  }

 private:
  engine::Weak<engine::GameObject> _background;
};

}  // namespace front_end
