#pragma once

// ChampionBadgePopupView is the champion-badge popup's view: the current
// and the next badge, the gem bar, the state holders (last-chance title and
// tip, offer-ends tip, give-up button, upgrade section), the claim buttons,
// the close, background and info controls, the texts, and the upgrade
// animation (a sequence of `_upgradeSeconds` whose gem fly-in and refresh
// signals fire at their moments). It raises one event per control and
// Updated every frame, and decides nothing. Frame-loop only.

#include <functional>
#include <string>

#include "core/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/screens/match_flow/champion_badge_view.h"
#include "ui/screens/progression/champion_badge_progress_bar_view.h"

namespace progression {

class ChampionBadgePopupView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<match_flow::ChampionBadgeView> _currentBadge;
  engine::Weak<match_flow::ChampionBadgeView> _upgradeBadge;
  engine::Weak<ChampionBadgeProgressBarView> _championBadgeProgressBarView;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;
  // The upgrade animation's length and the moments of its signals, in seconds.
  float _upgradeSeconds = 1.5f;
  float _gemsSignalSeconds = 0.5f;
  float _refreshSignalSeconds = 1.0f;
  engine::Weak<engine::GameObject> _lastChanceTitleHolder;
  engine::Weak<engine::GameObject> _lastChanceTipHolder;
  engine::Weak<engine::GameObject> _offerEndsTipHolder;
  engine::Weak<engine::GameObject> _giveUpButtonHolder;
  engine::Weak<engine::GameObject> _upgradeSectionHolder;
  engine::Weak<ui::Button> _giveUpButton;
  engine::Weak<ui::Button> _enabledClaimFreeButton;
  engine::Weak<ui::Button> _disabledClaimFreeButton;
  engine::Weak<ui::Button> _closeButton;
  engine::Weak<ui::Button> _backgroundCloseButton;
  engine::Weak<ui::Button> _infoButton;
  engine::Weak<ui::Text> _stillPayTipText;
  engine::Weak<ui::Text> _maxGemsIncreaseText;
  engine::Weak<ui::Text> _gemsPerPointIncreaseText;
  engine::Weak<ui::Text> _buyingWillGiveYouText;
  engine::Weak<ui::Text> _timeRemainingText;

  core::Event<> Closed;
  core::Event<> InfoClicked;
  core::Event<> ClaimClicked;
  core::Event<> DisabledClaimClicked;
  core::Event<> Updated;

  // Every state starts here: claim buttons, give-up, tips, the remaining
  // time and the last-chance title hidden, the background closing.
  void ResetState();
  void SetShown(const engine::Weak<engine::GameObject>& holder, bool shown);
  void SetShown(const engine::Weak<ui::Button>& button, bool shown);
  void SetShown(const engine::Weak<ui::Text>& text, bool shown);
  bool IsShown(const engine::Weak<ui::Text>& text) const;
  void SetText(const engine::Weak<ui::Text>& text, const std::string& value);
  void SetClaimButtonsInteractable(bool interactable);
  // Writes the countdown only when the seconds changed since the last write.
  void SetTimeRemaining(int64_t seconds, const std::string& text);
  // Where the gems fly from: the enabled claim button's world position.
  engine::Vector3 GemsOrigin() const;
  // The upgrade animation: `gems` and `refresh` at their signals, `done` at its end.
  void PlayUpgrade(Action gems, Action refresh, Action done);
  void TransitionEnter(bool reverse, Action done);

 protected:
  void Awake() override;
  void Update() override { Updated.Raise(); }

 private:
  int64_t _lastTimeRemaining = -1;
};

}  // namespace progression
