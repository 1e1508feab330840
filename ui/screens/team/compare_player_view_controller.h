#pragma once

// The player comparison of a finished match: the result with the score on
// a green (victory) or red (defeat) ground, each side's avatar, character on
// its colours, name, trophies and string with the winner's label, the deck
// powers and the decks' attribute rows side by side with their arrows, and
// the tournament cap badge (hidden until asked for). Pieces a template lacks
// (the winner labels, the trophies) are skipped. The close button runs the
// action given to Setup. The end of a match and the match history build it
// from "EndMatchCompareView" and "MatchLogCompareView". Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "metagame/caches/player_cache.h"
#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/framework/widgets/animated_button.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/framework/widgets/panel_compare_stats_view.h"
#include "ui/screens/match_flow/end_match_screens.h"

namespace team {

class ComparePlayerView : public framework::MainCanvasView {
 public:
  static constexpr engine::Color32 kVictoryColor{18, 195, 18, 255};
  static constexpr engine::Color32 kDefeatColor{228, 73, 73, 255};

  struct Side {
    engine::Weak<engine::GameObject> winner;
    engine::Weak<ui::Image> avatar;
    engine::Weak<ui::Image> character;
    engine::Weak<framework::widgets::CustomRotatedGradient> characterGradient;
    engine::Weak<ui::Text> name;
    engine::Weak<ui::Text> trophies;
    engine::Weak<ui::Text> stringName;
    engine::Weak<ui::Image> stringIcon;
    engine::Weak<framework::widgets::CustomRotatedGradient> stringGradient;
    engine::Weak<engine::GameObject> trophiesGroup;
  };

  // ---- Template fields ----
  engine::Weak<ui::Text> _resultText;
  engine::Weak<ui::Text> _scoreText;
  engine::Weak<ui::Image> _scoreBackground;
  Side _player;
  Side _opponent;
  engine::Weak<framework::widgets::PanelCompareStatsView> _stats;
  engine::Weak<engine::GameObject> _tournamentCap;
  engine::Weak<framework::effects::FxActionPlayer> _enterAnimation;
  engine::Weak<framework::widgets::AnimatedButton> _closeButton;

  std::function<void()> closeAction;

  void ScoreSetup(bool victory, int32_t playerScore, int32_t opponentScore);
  void SetWinner(bool player);
  void SideSetup(Side& side, const std::optional<engine::Sprite>& avatar,
                 const std::optional<engine::Sprite>& character, const engine::Gradient& gradient,
                 const std::string& name, int32_t trophies);
  void StringSetup(Side& side, const std::string& name, const std::optional<engine::Sprite>& icon, engine::Color color0,
                   engine::Color color1);

 protected:
  void Awake() override;
};

class ComparePlayerViewController final : public framework::ViewControllerImplementation<ComparePlayerView>,
                                          public match_flow::IComparePlayerViewController {
 public:
  // Builds the view from `viewTemplate` (throws std::invalid_argument as the
  // base does). REQUIRES: `playerCache` outlives the screen.
  ComparePlayerViewController(engine::World& world, const std::string& viewTemplate,
                              const metagame::IPlayerCacheReadonly& playerCache)
      : ViewControllerImplementation(world, viewTemplate), _playerCache(playerCache) {}

  void Setup(std::function<void()> onClose) override;
  void ScoreSetupVictory(int32_t playerScore, int32_t opponentScore);
  void ScoreSetupDefeat(int32_t playerScore, int32_t opponentScore);
  void SetPlayerWinner() override;
  void SetOpponentWinner() override;
  void PlayerSetup(const std::optional<engine::Sprite>& avatar, const std::optional<engine::Sprite>& character,
                   const engine::Gradient& gradient, const std::string& name, int32_t trophies) override;
  void OpponentSetup(const std::optional<engine::Sprite>& avatar, const std::optional<engine::Sprite>& character,
                     const engine::Gradient& gradient, const std::string& name, int32_t trophies) override;
  // An avatar that arrives later.
  void PlayerAvatarSetup(const engine::Sprite& avatar);
  void OpponentAvatarSetup(const engine::Sprite& avatar);
  void PlayerStringSetup(const std::string& name, const std::optional<engine::Sprite>& icon, engine::Color color0,
                         engine::Color color1) override;
  void OpponentStringSetup(const std::string& name, const std::optional<engine::Sprite>& icon, engine::Color color0,
                           engine::Color color1) override;
  void SetupDeckPower(int32_t playerPower, int32_t opponentPower);
  void SetupAttributes(const Attributes& player, const Attributes& opponent) override;
  void SetupTournamentCap(bool shown) override;
  void SetTrophiesActive(bool shown) override;
  framework::ViewControllerPtr GetViewController() override { return shared_from_this(); }

  void Present() override;
  void Dismiss() override {}

 private:
  const metagame::IPlayerCacheReadonly& _playerCache;
};

}  // namespace team
