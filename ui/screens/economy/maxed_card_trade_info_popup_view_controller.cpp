/*
 * Fills the rules text and decides what each button does before its callback runs. Setup stores
 * the callbacks, lets the virtual SetupButton choose the visible button and hand wrapped actions
 * to the view, then sets the description. The view only forwards taps to those actions, so before
 * Setup a tap, Back or Dismiss finds an empty action and does nothing. The refresh controller
 * reuses all of this and changes only the button mode, the button's timing and the seen event.
 */
#include "ui/screens/economy/maxed_card_trade_info_popup_view_controller.h"

#include <utility>
#include <vector>

#include "core/logging/logger.h"
#include "ui/screens/economy/card_parts.h"

namespace economy {

using framework::effects::PlayOrComplete;
using gameplay_data::ItemRarity;
using ButtonAction = MaxedCardTradeInfoPopupView::ButtonAction;

namespace {

// Taken by value, so the action stays valid while it runs even if it destroys the view that stored
// it. An empty action is skipped.
void Call(std::function<void()> action) {
  if (action) action();
}

// The quantity of the first entry of `rarity`; 0 (logged) when the list has none.
std::string QuantityOf(const std::optional<std::vector<metagame::MaxedCardTradeOptionConfig>>& list, ItemRarity rarity,
                       const char* listName) {
  // The first match wins and later duplicates are ignored: with COMMON 20 and then COMMON 99 the
  // result is 20. An unset list ends in the same warning as a missing rarity.
  if (list) {
    for (const metagame::MaxedCardTradeOptionConfig& entry : *list) {
      if (entry.Rarity() == rarity) return std::to_string(entry.Quantity());
    }
  }
  core::Logger::LogWarning("The maxed-card trade config's {list} has no entry of rarity {rarity}: 0 shown", listName,
                           static_cast<int32_t>(rarity));
  return "0";
}

}  // namespace

// ---- MaxedCardTradeInfoPopupView ----

void MaxedCardTradeInfoPopupView::Awake() {
  MainCanvasView::Awake();
  if (auto* button = closeButton.Get()) button->AddListener([this] { CloseClicked(); });
  // Both buttons share one listener, as SetupButtonView shows one at a time and the stored action
  // decides what the tap means.
  for (auto* button : {buttonRefresh.Get(), buttonGotIt.Get()}) {
    if (button) button->AddListener([this] { ButtonClicked(); });
  }
}

void MaxedCardTradeInfoPopupView::SetupButtonView(ButtonAction action, const std::optional<std::string>& text) {
  SetVisible(buttonRefresh, action == ButtonAction::Refresh);
  SetVisible(buttonGotIt, action == ButtonAction::GotIt);
  // Without a text the price label keeps what it had.
  if (text) SetText(textGemsQuantity, *text);
}

void MaxedCardTradeInfoPopupView::SetupCallbacks(Action close, Action button) {
  _closeAction = std::move(close);
  _buttonAction = std::move(button);
}

void MaxedCardTradeInfoPopupView::SetDescription(const std::string& text) { SetText(textDescription, text); }

void MaxedCardTradeInfoPopupView::CloseClicked() { Call(_closeAction); }

void MaxedCardTradeInfoPopupView::ButtonClicked() { Call(_buttonAction); }

void MaxedCardTradeInfoPopupView::TransitionEnter(double delay, Action completion) {
  PlayOrComplete(transitionEnter, false, delay, std::move(completion));
}

void MaxedCardTradeInfoPopupView::TransitionExit(double delay, Action completion) {
  PlayOrComplete(transitionEnter, true, delay, std::move(completion));
}

// ---- MaxedCardTradeInfoPopupViewController ----

MaxedCardTradeInfoPopupViewController::MaxedCardTradeInfoPopupViewController(
    engine::World& world, const std::string& viewTemplate, telemetry::IMaxedCardsTradeAnalytics& analytics,
    const metagame::IMaxedCardTradeConfig* config, metagame::IMetagameLocalization& texts)
    : ViewControllerImplementation(world, viewTemplate), _analytics(analytics), _config(config), _texts(texts) {
  // Sets a mode before Setup is called. The refresh controller's constructor runs after this one
  // and switches the mode to its own.
  if (MaxedCardTradeInfoPopupView* view = TView()) view->SetupButtonView(ButtonAction::GotIt);
}

MaxedCardTradeInfoPopupViewController::Action MaxedCardTradeInfoPopupViewController::AfterExit(Action callback) {
  // The token is checked at the tap, before `this` is used. The inner completion captures only the
  // callback, so it needs nothing from the controller once the exit has ended.
  return [this, alive = std::weak_ptr<bool>(_alive), callback = std::move(callback)] {
    if (alive.expired()) return;
    if (MaxedCardTradeInfoPopupView* view = TView()) view->TransitionExit(0.0, [callback] { Call(callback); });
  };
}

void MaxedCardTradeInfoPopupViewController::Setup(Action closeCallback, Action buttonCallback,
                                                  std::optional<int32_t> gemsQuantity) {
  _closeCallback = std::move(closeCallback);
  _buttonCallback = std::move(buttonCallback);
  // Must follow the two assignments above, because SetupButton wraps copies of the callbacks; a
  // later change to the members would not reach the view.
  SetupButton(gemsQuantity);
  if (MaxedCardTradeInfoPopupView* view = TView()) view->SetDescription(Description());
}

// The quantity is ignored, as the got-it button shows no price.
void MaxedCardTradeInfoPopupViewController::SetupButton(std::optional<int32_t> /*gemsQuantity*/) {
  MaxedCardTradeInfoPopupView* view = TView();
  if (!view) return;
  view->SetupButtonView(ButtonAction::GotIt);
  view->SetupCallbacks(AfterExit(_closeCallback), AfterExit(_buttonCallback));
}

std::string MaxedCardTradeInfoPopupViewController::Description() const {
  std::vector<services::LocalizationArgument> arguments;
  if (_config) {
    // The nesting fixes the argument order the localized text relies on: three surplus numbers,
    // then three trade numbers, each as common, rare, epic. Reordering either loop would put
    // numbers in the wrong places.
    for (const auto* list : {&_config->MinExceedingQuantity(), &_config->TradeOptions()}) {
      // Comparing addresses tells which list this is; the name is used only in the warning.
      const char* name = list == &_config->MinExceedingQuantity() ? "minimum exceeding quantity" : "trade options";
      for (ItemRarity rarity : {ItemRarity::COMMON, ItemRarity::RARE, ItemRarity::EPIC}) {
        arguments.emplace_back(QuantityOf(*list, rarity, name));
      }
    }
    // Integer division drops the remainder: 7200 gives 2, 5400 gives 1 and 3599 gives 0. An unset
    // time becomes -1, which also gives 0.
    arguments.emplace_back(std::to_string(_config->RefreshTime().value_or(-1) / 3600));
  } else {
    // Keeps the count at seven without a config: six zeros, then an empty string for the period.
    arguments.assign(7, services::LocalizationArgument(std::string("0")));
    arguments.back() = services::LocalizationArgument(std::string());
  }
  return _texts.GetLocalizedString(kDescriptionKey, arguments);
}

void MaxedCardTradeInfoPopupViewController::Present() {
  if (MaxedCardTradeInfoPopupView* view = TView()) {
    view->TransitionEnter(0.0, [this, alive = std::weak_ptr<bool>(_alive)] {
      // Virtual, so the refresh popup reports its own event from the same code.
      if (!alive.expired()) SendSeen();
    });
  }
}

void MaxedCardTradeInfoPopupViewController::CloseWithExit() {
  // Uses the view's close action, so Back and Dismiss get the same exit and callback as a tap on
  // close.
  if (MaxedCardTradeInfoPopupView* view = TView()) view->CloseClicked();
}

// ---- MaxedCardTradeBuyRefreshPopupViewController ----

MaxedCardTradeBuyRefreshPopupViewController::MaxedCardTradeBuyRefreshPopupViewController(
    engine::World& world, const std::string& viewTemplate, telemetry::IMaxedCardsTradeAnalytics& analytics,
    const metagame::IMaxedCardTradeConfig* config, metagame::IMetagameLocalization& texts)
    : MaxedCardTradeInfoPopupViewController(world, viewTemplate, analytics, config, texts), _analytics(analytics) {
  if (MaxedCardTradeInfoPopupView* view = TView()) view->SetupButtonView(ButtonAction::Refresh);
}

void MaxedCardTradeBuyRefreshPopupViewController::SetupButton(std::optional<int32_t> gemsQuantity) {
  MaxedCardTradeInfoPopupView* view = TView();
  if (!view) return;
  view->SetupButtonView(ButtonAction::Refresh,
                        gemsQuantity ? std::optional<std::string>(std::to_string(*gemsQuantity)) : std::nullopt);
  // Only close is wrapped in the exit. The refresh action calls its copy of the callback directly,
  // so the popup stays up until something else closes it.
  view->SetupCallbacks(AfterExit(_closeCallback), [callback = _buttonCallback] { Call(callback); });
}

}  // namespace economy
