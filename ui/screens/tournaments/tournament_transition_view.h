#pragma once

// TournamentTransitionView is the backdrop of the tournament round-end
// sequence: a full-screen image in the tournament's background colour (the
// default tournament's until its own arrives) under a header, whose effect
// is the view's enter transition (in reverse, its exit). The sequence's
// steps are shown over it. A view without an effect completes its
// transitions at once. Frame-loop only.

#include <functional>
#include <memory>

#include "assets/items/asset_promise.h"
#include "assets/items/tournament_assets.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"

namespace tournaments {

class TournamentTransitionView : public framework::MainCanvasView,
                                 public assets::ICustomizable<std::shared_ptr<const assets::TournamentAssets>> {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<ui::Image> _background;
  engine::Weak<framework::effects::FxActionPlayer> _headerTransition;

  void SetCustomization(const std::shared_ptr<const assets::TournamentAssets>& customization) override;
  void TransitionEnter(double delay, Action onComplete);
  void TransitionExit(double delay, Action onComplete);
};

}  // namespace tournaments
