#pragma once

// BagViewCell is one match-bag slot of the home tab in one of five layouts:
// empty, locked, the earn animation of a bag just won (ending by itself in
// the locked layout), unlocking with a running timer, and ready to collect.
// Every layout first hides everything and forgets the tap, timer and expiry
// actions and the end of an earn animation still playing, so that a layout
// set meanwhile stays. The timer is read every frame, at the unlocking set-up and at the
// start of a tap; once it reaches 0 the cell forgets timer and expiry and
// runs the expiry once, and the owner lays the slot out again. A tap runs
// the tap action current after that refresh; the earn animation has none.
// Every object comes from the slot template. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "metagame/models/bags_config.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/component.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/animation_player.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/widgets/end_callback_behaviour.h"

namespace main_hub {

class BagViewCell : public engine::Component {
 public:
  using Action = std::function<void()>;
  // Seconds left of the running timer.
  using RemainingTime = std::function<int64_t()>;
  using BagSprite = std::optional<engine::Sprite>;

  static constexpr const char* kEarnBagTrigger = "EarnBag";

  // ---- Template fields ----
  engine::Weak<ui::RectTransform> panelEmptySlot;
  engine::Weak<ui::RectTransform> panelOpening;
  engine::Weak<ui::Text> labelGemsCost;
  engine::Weak<ui::Text> labelTimeLeft;
  engine::Weak<ui::Text> labelTotalTime;
  engine::Weak<ui::Text> labelTourName;
  engine::Weak<ui::RectTransform> panelCollect;
  engine::Weak<ui::Image> imageBag;
  engine::Weak<ui::Animator> animationEarnBag;
  // The behaviour on animationEarnBag's earn state.
  std::shared_ptr<framework::widgets::EndCallbackBehaviour> animationEarnBagEnd;
  engine::Weak<ui::Image> whiteGlow;
  engine::Weak<ui::Image> _imageBg;
  engine::Weak<ui::RectTransform> _tapToUnlock;
  engine::Weak<ui::Image> _imageTapToUnlock;
  engine::Weak<framework::effects::FxActionPlayer> _tapUnlockRibbonAnimation;
  engine::Weak<ui::RectTransform> _rectSpeedUp;
  engine::Weak<framework::effects::FxActionPlayer> _speedUpRibbonAnimation;
  // The time texts; null shows the keys' fallbacks. Outlives the cell.
  metagame::IMetagameLocalization* texts = nullptr;

  // ---- Layouts ----
  void SetupEmptyLayout(Action onClick);
  // The ribbon shows (and plays) exactly when `canUnlock`.
  void SetupLockedLayout(BagSprite sprite, const std::string& tourName, int64_t totalSeconds, Action onClick,
                         bool canUnlock);
  // The earn animation, then SetupLockedLayout with the same arguments when
  // the animator leaves its earn state; no tap action meanwhile.
  void AnimateLockedLayout(BagSprite sprite, const std::string& tourName, int64_t totalSeconds, Action onClick,
                           bool canUnlock);
  // Starts the timer and refreshes it at once (which may already run
  // `onExpired`). REQUIRES: `bagsConfig` outlives the cell's timers.
  void SetupUnlockingLayout(const metagame::IBagsConfig& bagsConfig, BagSprite sprite, bool canSpeedUp, Action onClick,
                            RemainingTime remainingTime, Action onExpired);
  void SetupUnlocked(BagSprite sprite, const std::string& tourName, Action onClick);
  void SetSpeedUpVisibility(bool visible);
  // Bound to the cell's button.
  void OnClick();

  // ---- Read-only parts, for the home view and the tutorial ----
  ui::Image* Bg() const { return _imageBg.Get(); }
  ui::Image* TapToUnlock() const { return _imageTapToUnlock.Get(); }
  ui::RectTransform* PanelOpening() const { return panelOpening.Get(); }
  ui::RectTransform* PanelTapToUnlock() const { return _tapToUnlock.Get(); }
  ui::Image* GetWhiteGlow() const { return whiteGlow.Get(); }

  // ---- Test hooks ----
  bool HasTimer() const { return static_cast<bool>(_remainingTime); }
  bool HasTapAction() const { return static_cast<bool>(_onClick); }

 protected:
  void Update() override;

 private:
  void DisableEverything();
  void RefreshState();
  void ShowBag(BagSprite sprite);

  // Frame-loop state.
  const metagame::IBagsConfig* _bagsConfig = nullptr;
  Action _expired;
  Action _onClick;
  RemainingTime _remainingTime;
};

}  // namespace main_hub
