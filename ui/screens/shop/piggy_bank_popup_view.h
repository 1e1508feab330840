#pragma once

// PiggyBankPopupView is the full-screen piggy-bank popup: the miniature, the
// rewards summary, the open button, the expiry countdown, the control that
// switches the summary between the current rewards and those of a full bank,
// the hint shown while the bank is empty and the full-bank animation. Its
// controls call the Handle* operations (bound in the template), which run
// the callbacks the controller set; OnUpdate runs every frame while the
// view is active. Frame-loop only.

#include <functional>
#include <memory>
#include <string>

#include "assets/items/piggy_bank_assets.h"
#include "metagame/caches/piggy_bank_cache.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/screens/main_hub/main_hub_popup_screens.h"
#include "ui/screens/shop/buy_button_view.h"
#include "ui/screens/shop/piggy_bank_miniature_view.h"
#include "ui/screens/shop/piggy_bank_rewards_summary_view.h"

namespace shop {

class PiggyBankPopupView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;
  using Mode = main_hub::PiggyBankPopupMode;

  // ---- Template fields ----
  std::shared_ptr<const assets::PiggyBankAssets> _piggyBankAssets;
  engine::Weak<PiggyBankMiniatureView> _miniature;
  engine::Weak<PiggyBankRewardsSummaryView> _rewardsSummary;
  engine::Weak<BuyButtonView> _buyButton;
  engine::Weak<ui::Image> _background;
  engine::Weak<engine::GameObject> _timer;
  engine::Weak<ui::Text> _expiresIn;
  engine::Weak<engine::GameObject> _maxRewards;
  engine::Weak<engine::GameObject> _maxRewardsOff;
  engine::Weak<engine::GameObject> _maxRewardsOn;
  engine::Weak<engine::GameObject> _fillPiggyHint;
  engine::Weak<engine::GameObject> _animationRenderTexture;
  engine::Weak<engine::GameObject> _animation;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;

  // ---- Set by the controller ----
  Action OnClose;
  Action OnHideMaxRewards;
  Action OnShowMaxRewards;
  Action OnUpdate;

  PiggyBankMiniatureView* MiniatureView() const { return _miniature.Get(); }
  PiggyBankRewardsSummaryView* RewardsSummary() const { return _rewardsSummary.Get(); }
  BuyButtonView* BuyButton() const { return _buyButton.Get(); }

  // The animation shown and the miniature's picture hidden (or the reverse).
  void SetAnimateFull(bool full);
  // The open button unless empty, the max-rewards control unless full, the
  // hint only when empty; the state's background and bar art.
  void SetState(metagame::PiggyBankState state);
  void SetRemainingTime(const std::string& text);
  // The layout once set up: the countdown shown, whatever the state.
  void SetLayoutMode();

  // ---- Bound to the template's controls ----
  void HandleClose();
  // The control shows its on state and the summary the full bank's rewards.
  void HandleShowMaxRewards();
  void HandleOnHideMaxRewards();

  void TransitionEnter(double delay, Action completion);
  void TransitionExit(double delay, Action completion);

 protected:
  void Update() override;
};

}  // namespace shop
