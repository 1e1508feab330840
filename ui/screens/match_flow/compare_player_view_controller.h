#pragma once

// ComparePlayerViewController is the player-versus-opponent comparison that the end-of-match screen opens: each
// side's avatar, character, name, trophies and string with the winner's label, the two decks' attribute rows side
// by side, the tournament cap badge, and a close button that runs the action given to Setup. Its view is
// ComparePlayerView ("EndMatchCompareView"). Frame-loop only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/framework/widgets/animated_button.h"
#include "ui/framework/widgets/panel_compare_stats_view.h"
#include "ui/screens/match_flow/end_match_screens.h"

namespace match_flow {

class ComparePlayerView : public framework::MainCanvasView {
 public:
  // One side's template fields.
  struct Side {
    engine::Weak<ui::Image> avatar;
    engine::Weak<ui::Image> character;
    engine::Weak<ui::Text> name;
    engine::Weak<ui::Text> trophies;
    engine::Weak<engine::GameObject> winner;
    engine::Weak<ui::Text> stringName;
    engine::Weak<ui::Image> stringIcon;
  };

  // ---- Template fields ----
  Side player;
  Side opponent;
  engine::Weak<framework::widgets::PanelCompareStatsView> stats;
  engine::Weak<engine::GameObject> tournamentCap;
  // Bound to the close action when the view wakes.
  engine::Weak<framework::widgets::AnimatedButton> closeButton;

  std::function<void()> closeAction;

 protected:
  void Awake() override;
};

class ComparePlayerViewController final : public framework::ViewControllerImplementation<ComparePlayerView>,
                                          public IComparePlayerViewController {
 public:
  // Why 1: the rows fill at the comparison's own pace, not a match's slowed one.
  static constexpr float kSlowdownFactor = 1.0f;

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the base does).
  ComparePlayerViewController(engine::World& world, const std::string& viewTemplate)
      : ViewControllerImplementation(world, viewTemplate) {}

  void Setup(std::function<void()> onClose) override;
  void SetPlayerWinner() override { SetWinner(true); }
  void SetOpponentWinner() override { SetWinner(false); }
  void PlayerSetup(const std::optional<engine::Sprite>& avatar, const std::optional<engine::Sprite>& character,
                   const engine::Gradient& gradient, const std::string& name, int32_t trophies) override;
  void OpponentSetup(const std::optional<engine::Sprite>& avatar, const std::optional<engine::Sprite>& character,
                     const engine::Gradient& gradient, const std::string& name, int32_t trophies) override;
  void PlayerStringSetup(const std::string& name, const std::optional<engine::Sprite>& icon, engine::Color color0,
                         engine::Color color1) override;
  void OpponentStringSetup(const std::string& name, const std::optional<engine::Sprite>& icon, engine::Color color0,
                           engine::Color color1) override;
  void SetupAttributes(const Attributes& player, const Attributes& opponent) override;
  void SetupTournamentCap(bool shown) override;
  void SetTrophiesActive(bool shown) override;
  framework::ViewControllerPtr GetViewController() override { return shared_from_this(); }

  void Present() override {}
  void Dismiss() override {}

 private:
  void SetWinner(bool playerWon);
};

}  // namespace match_flow
