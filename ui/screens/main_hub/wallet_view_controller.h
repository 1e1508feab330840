#pragma once

// The wallet bar on top of the hub as the hub and its screens use it: its
// four buttons (settings, more coins, more gems, ranking), shown on a view
// (live, static or hidden) or taken off it, its pop-in and pop-out, its
// background tint, and the coins and gems fly-in of ICurrencyAnimator. It
// is declared in shared (the screens below the hub pass it along) and
// defined here, beside the animator it extends. NullWalletViewController
// does nothing at all; its animations never call the completion.
// Frame-loop only.

#include <cstdint>
#include <functional>

#include "platform/engine/vector.h"
#include "ui/framework/view.h"
#include "ui/framework/view_controller.h"
#include "ui/screens/main_hub/currency_animator.h"

namespace shared {

class IWalletViewController : public virtual framework::IViewController, public main_hub::ICurrencyAnimator {
 public:
  using Action = std::function<void()>;

  // The bar's height, for the screens' layout.
  virtual float Height() const = 0;
  // Each action may be empty.
  virtual void SetupCallbacks(Action openSettings, Action openShopCoins, Action openShopGems, Action openRanking) = 0;
  virtual void PlayEnterAnimation() = 0;
  virtual void PlayLeaveAnimation() = 0;
  virtual void SetLightBackground() = 0;
  virtual void SetDarkBackground() = 0;
  // Shows the bar on `view` with live buttons; the static form disables
  // them; the hidden form hides the bar while `view` shows.
  virtual void AddOnView(framework::View& view) = 0;
  virtual void AddStaticOnView(framework::View& view) = 0;
  virtual void AddHiddenOnView(framework::View& view) = 0;
  virtual void RemoveFromView(framework::View& view) = 0;
  virtual void SetVisible(bool visible) = 0;
};

}  // namespace shared

namespace main_hub {

class NullWalletViewController final : public framework::ViewController, public shared::IWalletViewController {
 public:
  void PresentImplementation() override {}
  void DismissImplementation() override {}
  void Present() override {}
  void Dismiss() override {}
  framework::View* View() override { return nullptr; }
  void Destroy() override {}
  float Height() const override { return 0.0f; }
  void SetupCallbacks(Action, Action, Action, Action) override {}
  void PlayEnterAnimation() override {}
  void PlayLeaveAnimation() override {}
  void SetLightBackground() override {}
  void SetDarkBackground() override {}
  void AddOnView(framework::View&) override {}
  void AddStaticOnView(framework::View&) override {}
  void AddHiddenOnView(framework::View&) override {}
  void RemoveFromView(framework::View&) override {}
  void SetVisible(bool) override {}
  void RunCoinsAnimation(int64_t, int32_t, engine::Vector3, std::function<void()>) override {}
  void RunGemsAnimation(int32_t, int32_t, engine::Vector3, std::function<void()>) override {}
};

}  // namespace main_hub
