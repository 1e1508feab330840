#pragma once

// WalletView is the wallet bar's strip: the coins, gems and trophies labels,
// the avatar, four shortcut buttons (settings, buy coins, buy gems,
// ranking), the bar's own camera and the fly-ins that count a gain up in a
// label while the icons fly to it. It stands over the view it was laid on
// (its parent) by drawing half a depth above it; it is never moved in the
// hierarchy. Destroying it stops every running fly-in without its
// completion. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "ui/framework/view.h"
#include "ui/framework/widgets/animated_button.h"
#include "ui/framework/widgets/currency_animation_behaviour.h"

namespace economy {

class WalletView : public framework::View {
 public:
  using Action = std::function<void()>;

  // Why these: the bar's pop-in (out-back, overshoot 1.8) and pop-out of
  // 0.3 s per element, each element 0.05 s after the one before.
  static constexpr float kPopSeconds = 0.3f;
  static constexpr float kPopStaggerSeconds = 0.05f;
  static constexpr float kPopInOvershoot = 1.8f;
  // The bar draws above its parent, and the fly-ins above the bar.
  static constexpr float kDepthOffset = 0.5f;

  // ---- Template fields ----
  engine::Weak<engine::Camera> camera;
  // The fly-in's template (a CurrencyAnimationBehaviour on its root).
  std::string currencyAnimationTemplate;
  engine::Weak<ui::Text> labelCoins;
  engine::Weak<ui::Text> labelGems;
  engine::Weak<ui::Text> labelTrophies;
  engine::Weak<ui::Image> imageCoins;
  engine::Weak<ui::Image> imageGems;
  // The elements that pop in and out, in order.
  std::vector<engine::Weak<engine::GameObject>> animatedTransforms;
  engine::Weak<ui::Image> profileImage;
  engine::Weak<framework::widgets::AnimatedButton> buttonSettings;
  engine::Weak<framework::widgets::AnimatedButton> buttonBuyCoins;
  engine::Weak<framework::widgets::AnimatedButton> buttonBuyGems;
  engine::Weak<framework::widgets::AnimatedButton> buttonOpenRanking;
  engine::Weak<ui::RectTransform> rectBackground;
  std::vector<engine::Weak<ui::Image>> panelImages;

  // The three labels, grouped ("N0").
  void Setup(int64_t coins, int32_t gems, int32_t trophies);
  void SetupPicture(const engine::Sprite& sprite);
  // Stores the actions; each button is interactable exactly when its action is set.
  void SetupCallbacks(Action openSettings, Action openShopCoins, Action openShopGems, Action openRanking);
  // Counts `delta` up from `start` in the label while the icons fly from
  // `origin` (world) to the label's icon; `step` runs at every arriving icon,
  // `completion` (may be empty) once the label shows start + delta.
  void RunCoinsAnimation(int64_t start, int32_t delta, engine::Vector3 origin, Action completion, Action step);
  void RunGemsAnimation(int32_t start, int32_t delta, engine::Vector3 origin, Action completion, Action step);
  void PrepareForEnterAnimation();
  void PlayEnterAnimation();
  void PlayLeaveAnimation();
  // Every panel image black at `alpha`.
  void SetWalletBackgroungAlpha(float alpha);
  // The longest time left among the running fly-ins; 0 when none runs.
  float GetAnimatorsTimeLeft() const;

  // The buttons' entries: each runs its action when there is one.
  void OpenSettings() const;
  void OpenShopCoins() const;
  void OpenShopGems() const;
  void OpenRanking() const;

  // ---- framework::View ----
  framework::View* Parent() const override { return parent_.Get(); }
  // Records the parent; with one, the bar's camera draws kDepthOffset above it.
  void AddAsSubview(framework::View* parent_view) override;
  // The bar camera's depth; 0 without one.
  float GetDepth() const override;

  // ---- Test hooks ----
  size_t RunningAnimations() const { return running_.size(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Run(const engine::Weak<ui::Text>& label, const engine::Weak<ui::Image>& target, int64_t start, int32_t delta,
           engine::Vector3 origin, Action completion, Action step, bool gems);
  void KillPops();

  Action openSettings_, openShopCoins_, openShopGems_, openRanking_;
  std::vector<engine::Weak<framework::widgets::CurrencyAnimationBehaviour>> running_;
  std::vector<ui::Tween> pops_;
  engine::Weak<framework::View> parent_;
};

}  // namespace economy
