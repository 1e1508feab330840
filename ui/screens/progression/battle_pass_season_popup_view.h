#pragma once

// BattlePassSeasonPopupView is the popup the hub shows once when a season
// starts and once when it nears its end: the season block
// (BattlePassPopupView), a message, a main button with its label and a
// close button, and the enter effect. It raises Closed (the close button),
// ContinueClicked (the main button) and Updated (every frame), and decides
// nothing. BattlePassPopupView is the season block: its number, its name or
// logo, the remaining time and the season art, drawn with a season's look
// by Customization. Frame-loop only.

#include <functional>
#include <string>
#include <vector>

#include "assets/items/season_assets.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/weak.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/view.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"

namespace progression {

class BattlePassPopupView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Text> _seasonNumber;
  engine::Weak<ui::Text> _seasonName;
  // May be null: no remaining time shown.
  engine::Weak<ui::Text> _remainingTime;
  engine::Weak<ui::Image> _backgroundImage;
  engine::Weak<ui::Image> _backgroundColorImage;
  engine::Weak<framework::widgets::CustomRotatedGradient> _backgroundGradient;
  engine::Weak<framework::widgets::CustomRotatedGradient> _leftBarGradient;
  engine::Weak<ui::Image> _characterImage;
  engine::Weak<ui::Image> _seasonLogo;
  std::vector<engine::Weak<ui::Graphic>> _normalTexts;
  std::vector<engine::Weak<ui::Graphic>> _titleTexts;
  std::vector<engine::Weak<ui::Graphic>> _clockElements;

  void SetSeasonNumber(const std::string& text);
  void SetRemainingTime(const std::string& text);
  // The season's colours, background, gradients, character and logo;
  // without a logo sprite the name label shows `season_name` instead.
  void Customization(const assets::SeasonAssets& season, const std::string& season_name);
};

class BattlePassSeasonPopupView : public framework::CanvasView {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<BattlePassPopupView> _seasonView;
  engine::Weak<ui::Text> _messageLabel;
  engine::Weak<ui::Text> _buttonLabel;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;
  engine::Weak<ui::Button> _closeButton;
  engine::Weak<ui::Button> _continueButton;

  engine::Event<> Closed;
  engine::Event<> ContinueClicked;
  engine::Event<> Updated;

  void SetTexts(const std::string& message, const std::string& button);
  // The enter effect forward, or in reverse, then `action` (may be empty);
  // without an effect the action runs at once.
  void TransitionEnter(Action action);
  void TransitionExit(Action action);
  // Bound to the buttons.
  void OnClose() { Closed.Raise(); }
  void OnContinue() { ContinueClicked.Raise(); }

 protected:
  void Awake() override;
  void Update() override { Updated.Raise(); }
};

}  // namespace progression
