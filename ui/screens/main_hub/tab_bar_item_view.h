#pragma once

// TabBarItemView is the base of every tab button of the game: a label and a
// click action. Setup re-wires the button, so a re-used button never runs a
// stale action. A button without its label or its button skips that part.
// Frame-loop only.

#include <functional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/weak.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace main_hub {

class TabBarItemView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Text> labelName;
  engine::Weak<ui::Button> buttonClick;

  // Keeps `callback`, shows `name` on the label and binds the button's
  // click (alone) to OnItemClick.
  void Setup(std::string name, std::function<void()> callback);
  // Each runs the callback when there is one.
  void OnItemClick();
  void ForceClick();

 private:
  // Frame-loop state.
  std::function<void()> _callback;
};

}  // namespace main_hub
