#pragma once

// The popups of the maxed-card trade that need no card: the "trade
// available" popup the hub shows once per player (close, or go to the
// shop's trade section). Its view plays the enter effect in reverse before
// either action, and going to the store runs the close action after it, so
// the close event and callback follow every store visit too; the opener's
// close callback must bear a second run (dismissing a popup without a
// parent and destroying it again do nothing). Frame-loop only.

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/weak.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/framework/widgets/animated_button.h"
#include "ui/screens/main_hub/main_hub_popup_screens.h"
#include "ui/screens/main_hub/main_hub_presenter.h"

namespace economy {

class MaxedCardTradeAvailablePopupView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<framework::effects::FxActionPlayer> transitionEnter;
  engine::Weak<framework::widgets::AnimatedButton> closeButton;
  engine::Weak<framework::widgets::AnimatedButton> storeButton;

  void SetupCallbacks(Action close, Action goToStore);
  // The exit, then the close action.
  void CloseClicked();
  // The exit, then the go-to-store action and the close action.
  void GoToStoreClicked();

 protected:
  void Awake() override;

 private:
  Action _closeAction;
  Action _goToStoreAction;
};

class MaxedCardTradeAvailablePopupViewController final
    : public framework::ViewControllerImplementation<MaxedCardTradeAvailablePopupView>,
      public main_hub::IMaxedCardTradeAvailablePopupViewController {
 public:
  using Action = std::function<void()>;

  // REQUIRES: both outlive the popup.
  MaxedCardTradeAvailablePopupViewController(engine::World& world, const std::string& viewTemplate,
                                             telemetry::IMaxedCardsTradeAnalytics& analytics,
                                             main_hub::IMainHubPresenter& hubPresenter);

  void Setup(Action closeCallback) override { _closeCallback = std::move(closeCallback); }

  // The enter effect, then the seen event.
  void Present() override;
  // The enter effect in reverse.
  void Dismiss() override;
  // As the close button, with its exit.
  void Back() override;

 private:
  void Close();
  void GoToStore();

  telemetry::IMaxedCardsTradeAnalytics& _analytics;
  main_hub::IMainHubPresenter& _hubPresenter;
  Action _closeCallback;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace economy
