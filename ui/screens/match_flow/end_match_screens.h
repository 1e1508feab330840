#pragma once

// What the end-of-match screen needs of the libraries above it, declared here so that it can ask for them: the
// comparison screen it fills and presents (IComparePlayerViewController), and IEndMatchScreens, the screen
// factory's part that builds the bubbles, the comparison screen and the champion-badge coach storyboard.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/color.h"
#include "platform/engine/gradient.h"
#include "platform/engine/sprite.h"
#include "ui/framework/view_controller.h"
#include "ui/framework/widgets/panel_compare_stats_view.h"
#include "ui/screens/match_flow/expression_bubbles.h"

namespace match_flow {

// The player-versus-opponent comparison screen.
class IComparePlayerViewController {
 public:
  using Attributes = framework::widgets::PanelCompareStatsView::Attributes;

  virtual ~IComparePlayerViewController() = default;
  // `onClose` runs when the player closes the screen.
  virtual void Setup(std::function<void()> onClose) = 0;
  virtual void SetPlayerWinner() = 0;
  virtual void SetOpponentWinner() = 0;
  virtual void PlayerSetup(const std::optional<engine::Sprite>& avatar, const std::optional<engine::Sprite>& character,
                           const engine::Gradient& gradient, const std::string& name, int32_t trophies) = 0;
  virtual void OpponentSetup(const std::optional<engine::Sprite>& avatar,
                             const std::optional<engine::Sprite>& character, const engine::Gradient& gradient,
                             const std::string& name, int32_t trophies) = 0;
  virtual void PlayerStringSetup(const std::string& name, const std::optional<engine::Sprite>& icon,
                                 engine::Color color0, engine::Color color1) = 0;
  virtual void OpponentStringSetup(const std::string& name, const std::optional<engine::Sprite>& icon,
                                   engine::Color color0, engine::Color color1) = 0;
  virtual void SetupAttributes(const Attributes& player, const Attributes& opponent) = 0;
  virtual void SetupTournamentCap(bool shown) = 0;
  virtual void SetTrophiesActive(bool shown) = 0;
  // The screen itself, to present.
  virtual framework::ViewControllerPtr GetViewController() = 0;
};

class IEndMatchScreens {
 public:
  virtual ~IEndMatchScreens() = default;
  // New hidden bubbles, owned by the scene.
  virtual EmojiBubble* CreateEmojiBubble() = 0;
  virtual SpeechBubble* CreateSpeechBubble() = 0;
  // A new comparison screen ("EndMatchCompareView"), unpresented.
  virtual std::shared_ptr<IComparePlayerViewController> CreateMatchEndComparePlayerViewController() = 0;
  // A storyboard over `presenting`: the coach message `text`, which may be skipped after `timeToAllowSkip`
  // seconds, then `then`.
  virtual void RunCoachStoryboard(const std::shared_ptr<framework::ViewController>& presenting, const std::string& text,
                                  float timeToAllowSkip, std::function<void()> then) = 0;
};

}  // namespace match_flow
