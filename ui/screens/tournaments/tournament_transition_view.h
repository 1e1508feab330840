#pragma once

// TournamentTransitionView is the backdrop of the tournament round-end
// sequence: a full-screen image in the tournament's background colour (the
// default tournament's until its own arrives) under the tournament header,
// whose transitions are the view's. The sequence's steps are shown over it.
// A view without a header completes its transitions at once. Frame-loop only.

#include <functional>
#include <memory>

#include "assets/items/asset_promise.h"
#include "assets/items/tournament_assets.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/screens/tournaments/tournament_view.h"

namespace tournaments {

class TournamentTransitionView : public framework::MainCanvasView,
                                 public assets::ICustomizable<std::shared_ptr<const assets::TournamentAssets>> {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<ui::Image> _background;
  engine::Weak<TournamentHeaderView> _headerView;

  void SetCustomization(const std::shared_ptr<const assets::TournamentAssets>& customization) override;
  void TransitionEnter(double delay, Action onComplete);
  void TransitionExit(double delay, Action onComplete);
};

}  // namespace tournaments
