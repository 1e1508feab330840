#pragma once

// EventsView is the events tab's view: the container of the hosted screen,
// the tab's icon, and an enter and an exit effect, each of which may be
// absent (the enter transition then completes at once). Frame-loop only.

#include <functional>
#include <optional>

#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/view.h"

namespace progression {

class EventsView : public framework::RegularView {
 public:
  // ---- Template fields ----
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;
  engine::Weak<framework::effects::FxActionPlayer> _transitionExit;
  std::optional<engine::Sprite> _icon;

  // The enter effect, then `on_complete`; at once without the effect.
  void TransitionEnter(std::function<void()> on_complete);
  // The exit effect forward; nothing without it.
  void PlayExit();
};

}  // namespace progression
