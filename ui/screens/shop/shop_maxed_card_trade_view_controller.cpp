/*
 * Runs the shop section that trades a maxed card. The trade cache decides which of three buttons
 * shows, and a tap opens a popup whose answer goes to the trade client. A trade runs from the
 * confirmation popup to opening the bag, then to the bag screen and the confirmed option; a paid
 * refresh checks the gems, buys, and leads back into the trade popup. Popups and requests can
 * outlast the controller, so their callbacks test a shared life token and hold screens weakly. The
 * button follows the cache only between Present and Dismiss.
 */
#include "ui/screens/shop/shop_maxed_card_trade_view_controller.h"

#include <utility>

#include "services/localization_format.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shared/purchase_broker.h"

namespace shop {

using economy::SetVisible;

namespace {

// Takes the callback by value, so it stays whole even if running it replaces the one the view
// holds. An empty callback is ignored.
void Call(std::function<void()> action) {
  if (action) action();
}

}  // namespace

// ---- ShopMaxedCardTradeView ----

void ShopMaxedCardTradeView::Setup(Action trade, Action refresh, Action info) {
  _onTradeCallback = std::move(trade);
  _onBuyRefreshCallback = std::move(refresh);
  _onInfoCallback = std::move(info);
}

// Sets all three buttons on each call, so the one of the former state goes away. The price is
// written only for Refresh, the one state that shows it.
void ShopMaxedCardTradeView::UpdateButtonView(ButtonActionState state, int32_t cost) {
  SetVisible(tradeButton, state == ButtonActionState::Trade);
  SetVisible(refreshTradeButton, state == ButtonActionState::Refresh);
  SetVisible(unavailableTradeButton, state == ButtonActionState::TradeUnavailable);
  if (state == ButtonActionState::Refresh) economy::SetText(refreshGemsQuantity, std::to_string(cost));
}

void ShopMaxedCardTradeView::TradeClicked() { Call(_onTradeCallback); }

void ShopMaxedCardTradeView::BuyRefreshClicked() { Call(_onBuyRefreshCallback); }

void ShopMaxedCardTradeView::InfoClicked() { Call(_onInfoCallback); }

// Only the title animates, at once. The completion is not called, so a caller must not wait for
// it; Present passes none.
void ShopMaxedCardTradeView::TransitionEnter(double /*delay*/, Action /*completion*/) {
  if (ShopSectionTitle* title = _sectionTitle.Get()) title->TransitionEnter(nullptr);
}

// ---- ShopMaxedCardTradeViewController ----

ShopMaxedCardTradeViewController::ShopMaxedCardTradeViewController(engine::World& world,
                                                                   const std::string& viewTemplate,
                                                                   ShopMaxedCardTradeDependencies deps)
    : ViewControllerImplementation(world, viewTemplate), _deps(deps) {
  TView()->Setup(Guarded([this] { OnOpenTradePopupClicked(); }), Guarded([this] { OnOpenBuyRefreshPopupClicked(); }),
                 Guarded([this] { OnTradeInfoClicked(); }));
}

// Covers a controller destroyed without Dismiss, whose observer would otherwise stay registered in
// the cache. After a Dismiss it does nothing.
ShopMaxedCardTradeViewController::~ShopMaxedCardTradeViewController() { StopObserving(); }

// The callback holds the token weakly: once the controller is gone the token has expired and the
// call does nothing. It vouches for the controller alone, so popups need their own weak pointers.
std::function<void()> ShopMaxedCardTradeViewController::Guarded(std::function<void()> action) {
  return [alive = std::weak_ptr<bool>(_alive), action = std::move(action)] {
    if (!alive.expired()) action();
  };
}

void ShopMaxedCardTradeViewController::SetSectionTitle(ShopSectionClockTitle* title) {
  if (ShopMaxedCardTradeView* view = TView()) view->SetSectionTitle(title);
}

ShopSectionTitle* ShopMaxedCardTradeViewController::GetSectionTitle() const {
  const ShopMaxedCardTradeView* view = TView();
  return view ? view->GetSectionTitle() : nullptr;
}

void ShopMaxedCardTradeViewController::Present() {
  if (ShopMaxedCardTradeView* view = TView()) view->TransitionEnter(_transitionDelay, nullptr);
  // A second Present without a Dismiss between would otherwise leave the first observer registered
  // with no pointer left to remove it by.
  StopObserving();
  _tradeObserver = core::MakeCacheObserver<metagame::IMaxedCardTradeCacheReadOnly>(
      [this, alive = std::weak_ptr<bool>(_alive)](const metagame::IMaxedCardTradeCacheReadOnly& cache) {
        if (!alive.expired()) UpdateView(cache);
      });
  _deps.tradeCache.AddCacheObserverCallback(_tradeObserver, false);
  // Draws the current state right away, so the button does not wait for the next change of the
  // cache.
  UpdateView(_deps.tradeCache);
}

void ShopMaxedCardTradeViewController::Dismiss() { StopObserving(); }

void ShopMaxedCardTradeViewController::StopObserving() {
  // The member is emptied before the removal runs, so a repeated or nested call finds nothing to
  // remove.
  if (_tradeObserver) _deps.tradeCache.RemoveObserverCallback(std::exchange(_tradeObserver, nullptr));
}

// The cost comes from the cache passed in, the state from the one held, so both have to be the
// same cache.
void ShopMaxedCardTradeViewController::UpdateView(const metagame::IMaxedCardTradeCacheReadOnly& cache) {
  if (ShopMaxedCardTradeView* view = TView()) view->UpdateButtonView(GetButtonActionState(), cache.TradeCost());
}

ShopMaxedCardTradeViewController::ButtonActionState ShopMaxedCardTradeViewController::GetButtonActionState() const {
  // Not being able to trade outranks a due refresh: a player with both sees the unavailable button
  // and is not offered a purchase.
  if (!_deps.tradeCache.CanPlayerTrade()) return ButtonActionState::TradeUnavailable;
  return _deps.tradeCache.PlayerHasToClaimRefresh() ? ButtonActionState::Refresh : ButtonActionState::Trade;
}

// Accepts null, which is what a weak pointer gives when the popup is already gone. The caller's
// pointer keeps the popup alive through both calls.
void ShopMaxedCardTradeViewController::DismissPopup(const framework::ViewControllerPtr& popup) {
  if (!popup) return;
  popup->DismissViewController();
  popup->Destroy();
}

// ---- Trade ----

void ShopMaxedCardTradeViewController::OnOpenTradePopupClicked() {
  const std::shared_ptr<economy::MaxedCardTradeOpenConfirmationPopupViewController> popup =
      _deps.screens.CreateMaxedCardTradeOpenConfirmationPopupViewController();
  if (!popup) return;
  // The popup stores the callbacks below. Holding it strongly in them would make it own itself,
  // and it would not be freed.
  const std::weak_ptr<framework::IViewController> weak = popup;
  popup->Setup(Guarded([this, weak] { DismissPopup(weak.lock()); }), Guarded([this, weak] { Trade(weak); }),
               _deps.tradeCache.PlayerItemId());
  _deps.mainHub.PresentViewController(popup);
}

void ShopMaxedCardTradeViewController::Trade(const std::weak_ptr<framework::IViewController>& popup) {
  _deps.tradeClient->OpenPlayerMaxedCardTradeBag(
      Guarded([this, popup] {
        _deps.analytics.MaxedCardTradeOpenConfirmationPopupTrade(true, "");
        // The popup goes first: the hub shows one screen at a time.
        DismissPopup(popup.lock());
        SetupTradeBagOpenAnimation();
      }),
      [this, alive = std::weak_ptr<bool>(_alive), popup](const std::string& code) {
        if (alive.expired()) return;
        DismissPopup(popup.lock());
        _deps.analytics.MaxedCardTradeOpenConfirmationPopupTrade(false, FormatError(code));
      });
}

void ShopMaxedCardTradeViewController::SetupTradeBagOpenAnimation() {
  const std::shared_ptr<economy::IPrismBagOpenViewController> bag = _deps.screens.CreatePrismBagOpenViewController();
  if (!bag) return;
  // Read only after the bag was opened. No options become an empty list, and the screen gets its
  // own copy, so later cache changes do not reach it.
  const std::vector<metagame::PlayerMaxedCardTradeOption>* options = _deps.tradeCache.TradeOptions();
  const std::weak_ptr<economy::IPrismBagOpenViewController> weak = bag;
  bag->Setup(_deps.tradeCache.PlayerItemId(), _deps.tradeCache.PlayerItemQuantity(),
             options ? *options : std::vector<metagame::PlayerMaxedCardTradeOption>(),
             [this, alive = std::weak_ptr<bool>(_alive), weak](const std::string& optionId) {
               if (!alive.expired()) ConfirmOption(weak, optionId);
             });
  _deps.mainHub.PresentViewController(bag);
}

// The bag screen hears the result even when the controller is gone, since it is the one waiting;
// only the analytics need the controller.
void ShopMaxedCardTradeViewController::ConfirmOption(const std::weak_ptr<economy::IPrismBagOpenViewController>& bag,
                                                     const std::string& optionId) {
  _deps.tradeClient->ConfirmPlayerMaxedCardTradeOption(
      optionId,
      [bag] {
        if (const auto live = bag.lock()) live->OnConfirmationSuccess();
      },
      [this, alive = std::weak_ptr<bool>(_alive), bag](const std::string& code) {
        if (!alive.expired()) _deps.analytics.MaxedCardTradeConfirmation(false, FormatError(code));
        if (const auto live = bag.lock()) live->OnConfirmationFail(code);
      });
}

// ---- Information ----

void ShopMaxedCardTradeViewController::OnTradeInfoClicked() {
  const std::shared_ptr<economy::MaxedCardTradeInfoPopupViewController> popup =
      _deps.screens.CreateMaxedCardTradeInfoPopupViewController();
  if (!popup) return;
  const std::weak_ptr<framework::IViewController> weak = popup;
  // Both callbacks of the popup just close it, so they share one.
  const auto dismiss = Guarded([this, weak] { DismissPopup(weak.lock()); });
  popup->Setup(dismiss, dismiss, std::nullopt);
  _deps.mainHub.PresentViewController(popup);
}

// ---- Refresh for gems ----

void ShopMaxedCardTradeViewController::OnOpenBuyRefreshPopupClicked() {
  // Read once and carried along, so the price the player saw is the price charged, even if the
  // cache changes while the popup is open.
  const int32_t cost = _deps.tradeCache.TradeCost();
  const std::shared_ptr<economy::MaxedCardTradeBuyRefreshPopupViewController> popup =
      _deps.screens.CreateMaxedCardTradeBuyRefreshPopupViewController();
  if (!popup) return;
  const std::weak_ptr<framework::IViewController> weak = popup;
  popup->Setup(Guarded([this, weak] { DismissPopup(weak.lock()); }),
               Guarded([this, weak, cost] { BuyRefresh(weak, cost); }), cost);
  _deps.mainHub.PresentViewController(popup);
}

void ShopMaxedCardTradeViewController::BuyRefresh(const std::weak_ptr<framework::IViewController>& popup,
                                                  int32_t cost) {
  // The two callbacks below borrow this call's locals by reference, so the broker has to run them
  // before it returns. The client's callbacks may come later and copy the cost instead.
  const shared::PurchaseBroker broker(_deps.playerCache, _deps.shopCache);
  broker.ShopPurchaseWithHardCurrency(
      cost,
      [&] {
        // The popup closes before the request is sent, so a failed request leaves nothing to close
        // and is only reported.
        DismissPopup(popup.lock());
        _deps.tradeClient->BuyRefreshPlayerMaxedCardTrade(
            Guarded([this, cost] {
              _deps.analytics.RefreshMaxedCardTradeClicked(true, cost, "");
              // Spent gems count as negative, so a cost of 50 is reported as -50, and only once
              // the purchase went through.
              _deps.analytics.GemsVariation(-cost, "BuyRefreshPlayerMaxedCardTrade");
              // The refresh was bought in order to trade, so the player goes straight on to the
              // trade popup.
              OnOpenTradePopupClicked();
            }),
            [this, alive = std::weak_ptr<bool>(_alive), cost](const std::string& code) {
              if (!alive.expired()) _deps.analytics.RefreshMaxedCardTradeClicked(false, cost, FormatError(code));
            });
      },
      [&](int32_t missing) {
        // The popup stays open on this path, because it is handed to the gem promotion. With a
        // cost of 100 and 70 gems held, the amount passed on is 30.
        _deps.analytics.RefreshMaxedCardTradeClicked(
            false, _deps.tradeCache.TradeCost(),
            services::FormatLocalizedText("Not enough gems. Missing gems = {0}", {missing}));
        const framework::ViewControllerPtr live = popup.lock();
        // The promotion is for what is missing, not the whole cost.
        if (_buyGemsCallback && live) _buyGemsCallback(*live, missing);
      });
}

}  // namespace shop
