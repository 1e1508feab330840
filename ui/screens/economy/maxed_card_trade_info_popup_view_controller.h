#pragma once

// The maxed-card trade's rules popup and, over the same view, the popup
// that sells a refresh of the trade for gems. The rules text fills seven
// plain numbers from the trade config: the surplus copies and the copies
// traded for common, rare and epic cards, then the refresh period in whole
// hours; a rarity a list lacks shows 0 and is logged. The info popup's
// button (got it) and close both play the exit first; the refresh popup's
// refresh button runs its callback at once, with the popup still showing.
// Dismissing either, from outside too, runs the close action, so the close
// callback follows the exit on every path. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "metagame/models/maxed_card_trade_config.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/text.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/framework/widgets/animated_button.h"

namespace economy {

class MaxedCardTradeInfoPopupView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;
  enum class ButtonAction { GotIt = 0, Refresh = 1 };

  // ---- Template fields ----
  engine::Weak<ui::Text> textDescription;
  engine::Weak<framework::widgets::AnimatedButton> buttonRefresh;
  engine::Weak<framework::widgets::AnimatedButton> buttonGotIt;
  engine::Weak<ui::Text> textGemsQuantity;
  engine::Weak<framework::widgets::AnimatedButton> closeButton;
  engine::Weak<framework::effects::FxActionPlayer> transitionEnter;

  // One of the two buttons; a text given goes to the gem price.
  void SetupButtonView(ButtonAction action, const std::optional<std::string>& text = std::nullopt);
  void SetupCallbacks(Action close, Action button);
  void SetDescription(const std::string& text);
  void CloseClicked();
  void ButtonClicked();
  void TransitionEnter(double delay, Action completion);
  void TransitionExit(double delay, Action completion);

 protected:
  void Awake() override;

 private:
  Action _closeAction;
  Action _buttonAction;
};

class MaxedCardTradeInfoPopupViewController
    : public framework::ViewControllerImplementation<MaxedCardTradeInfoPopupView> {
 public:
  using Action = std::function<void()>;
  static constexpr const char* kDescriptionKey = "maxed_trade_info_popup_description";

  // `config` may be null (the period then shows empty). REQUIRES: the
  // references outlive the popup.
  MaxedCardTradeInfoPopupViewController(engine::World& world, const std::string& viewTemplate,
                                        telemetry::IMaxedCardsTradeAnalytics& analytics,
                                        const metagame::IMaxedCardTradeConfig* config,
                                        metagame::IMetagameLocalization& texts);

  void Setup(Action closeCallback, Action buttonCallback, std::optional<int32_t> gemsQuantity);

  // The enter effect, then the seen event.
  void Present() override;
  void Dismiss() override { CloseWithExit(); }
  void Back() override { CloseWithExit(); }

  // The rules text as shown.
  std::string Description() const;

 protected:
  virtual void SetupButton(std::optional<int32_t> gemsQuantity);
  virtual void SendSeen() { _analytics.MaxedCardTradeInfoPopupSeen(); }
  // The exit, then `callback`, while the popup lives.
  Action AfterExit(Action callback);
  void CloseWithExit();

  Action _closeCallback;
  Action _buttonCallback;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

 private:
  telemetry::IMaxedCardsTradeAnalytics& _analytics;
  const metagame::IMaxedCardTradeConfig* _config;
  metagame::IMetagameLocalization& _texts;
};

class MaxedCardTradeBuyRefreshPopupViewController final : public MaxedCardTradeInfoPopupViewController {
 public:
  MaxedCardTradeBuyRefreshPopupViewController(engine::World& world, const std::string& viewTemplate,
                                              telemetry::IMaxedCardsTradeAnalytics& analytics,
                                              const metagame::IMaxedCardTradeConfig* config,
                                              metagame::IMetagameLocalization& texts);

 protected:
  void SetupButton(std::optional<int32_t> gemsQuantity) override;
  void SendSeen() override { _analytics.RefreshMaxedCardTradePopupSeen(); }

 private:
  telemetry::IMaxedCardsTradeAnalytics& _analytics;
};

}  // namespace economy
