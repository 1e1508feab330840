#pragma once

// TooltipView is the base of the tooltips: a bubble with a text and an arrow
// that enters and leaves through two effect players. It is shown once and
// discarded: Hide plays the leave transition and then destroys the whole
// view. While the bubble shows, a touch held anywhere but on the bubble
// adds the frame's time to a counter, and past 0.025 s hides it (with no
// current event system every touch counts as elsewhere). A Show or Hide
// asked while a transition plays is ignored (Show still activates the
// bubble). A missing transition counts as one that completes at once.
// Frame-loop only.

#include <functional>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/view.h"

namespace framework::widgets {

class TooltipView : public RegularView {
 public:
  // Why 0.025 s: a tap elsewhere closes the tooltip, a touch of the bubble
  // itself never does.
  static constexpr float kHideTouchSeconds = 0.025f;

  // ---- Template fields ----
  engine::Weak<engine::GameObject> _tooltip;
  engine::Weak<engine::GameObject> _bottomArrow;
  engine::Weak<ui::Text> _tooltipText;
  engine::Weak<effects::FxActionPlayer> _enterTransition;
  engine::Weak<effects::FxActionPlayer> _leaveTransition;

  void Setup(const std::string& text);
  void Show(std::function<void()> callback = nullptr);
  void Hide();
  // Whether the interface under `screen` (through the current event system)
  // is the bubble or one of its descendants.
  bool UIClick(engine::Vector2 screen);
  float TouchTime() const { return _touchTime; }

 protected:
  void Update() override;

 private:
  static bool IsPlaying(const engine::Weak<effects::FxActionPlayer>& player);

  // Frame-loop state.
  float _touchTime = 0.0f;
};

}  // namespace framework::widgets
