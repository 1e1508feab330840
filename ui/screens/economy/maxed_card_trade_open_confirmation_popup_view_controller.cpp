/*
 * Builds the card from the catalogue, the inventory and the trade cache, and turns a tap into an
 * event, an exit and a callback, in that order. Setup gives the view the card, the quantity and
 * two lambdas that lead to Close and Trade. Unlike a view that plays its own exit, this one calls
 * its action at once, and the controller plays the effect and runs the opener's callback on
 * completion. Back enters Close directly, without the view's action.
 */
#include "ui/screens/economy/maxed_card_trade_open_confirmation_popup_view_controller.h"

#include <utility>

#include "core/logging/logger.h"
#include "ui/screens/economy/card_parts.h"

namespace economy {

using framework::effects::PlayOrComplete;

namespace {

// The copy keeps the action valid if running it destroys the owner; an empty one is skipped.
void Call(std::function<void()> action) {
  if (action) action();
}

}  // namespace

// ---- MaxedCardTradeOpenConfirmationPopupView ----

void MaxedCardTradeOpenConfirmationPopupView::Awake() {
  MainCanvasView::Awake();
  if (auto* button = closeButton.Get()) button->AddListener([this] { CloseClicked(); });
  if (auto* button = tradeButton.Get()) button->AddListener([this] { TradeClicked(); });
}

void MaxedCardTradeOpenConfirmationPopupView::Setup(Action close, Action trade, const MaxedCardViewParameters& card,
                                                    int32_t quantity) {
  _closeAction = std::move(close);
  _tradeAction = std::move(trade);
  SetText(quantityText, std::to_string(quantity));
  if (MaxedCardView* view = maxedCardView.Get()) view->Setup(card);
}

void MaxedCardTradeOpenConfirmationPopupView::CloseClicked() { Call(_closeAction); }

void MaxedCardTradeOpenConfirmationPopupView::TradeClicked() { Call(_tradeAction); }

// ---- MaxedCardTradeOpenConfirmationPopupViewController ----

MaxedCardTradeOpenConfirmationPopupViewController::MaxedCardTradeOpenConfirmationPopupViewController(
    engine::World& world, const std::string& viewTemplate, MaxedCardTradeOpenConfirmationDependencies deps)
    : ViewControllerImplementation(world, viewTemplate), _deps(deps) {}

MaxedCardViewParameters MaxedCardTradeOpenConfirmationPopupViewController::CardParameters(
    const std::string& itemConfigKey) const {
  MaxedCardViewParameters card;
  // Checked before the lookups below, which all depend on the catalogue entry. The default card is
  // returned as it stands.
  if (!_deps.itemConfigs.HasItem(itemConfigKey)) {
    core::Logger::LogError("Maxed card {itemId} is not in the item catalogue: shown blank", itemConfigKey);
    return card;
  }
  const gameplay_data::ItemConfigPtr config = _deps.itemConfigs.GetItemConfig(itemConfigKey);
  // The catalogue is searched by config key, but the inventory by the id found in that entry.
  const gameplay_data::PlayerItemInfoPtr item = _deps.inventoryCache.GetPlayerItemInfo(config->Id());
  const int32_t level = item->Level();
  card.Name = _deps.itemAssets.GetItemName(config->Id());
  card.ItemSprite = _deps.itemAssets.GetItemSprite(config->Id());
  card.Rarity = config->MetagameInfo().Rarity();
  card.AttributeList = _deps.itemAttributes.GetItemRelevantAttributes(*config, level);
  // Only the shown level is converted; the attributes, the maximum check and the copies needed all
  // use the raw inventory level.
  card.Level = config->GetDisplayLevel(level);
  card.MaxLevel = level == config->GetMaxLevel();
  card.CopiesQuantity = item->CopiesOwned();
  card.CopiesToUpgrade = config->MetagameInfo().GetCopiesForNextLevel(level);
  return card;
}

void MaxedCardTradeOpenConfirmationPopupViewController::Setup(Action closeCallback, Action tradeCallback,
                                                              const std::string& itemConfigKey) {
  _closeCallback = std::move(closeCallback);
  _tradeCallback = std::move(tradeCallback);
  MaxedCardTradeOpenConfirmationPopupView* view = TView();
  if (!view) return;
  // Lets the lambdas see that the controller is gone before they touch `this`.
  const std::weak_ptr<bool> alive = _alive;
  // The card and quantity are read once here, so later cache changes do not reach an open popup.
  view->Setup(
      [this, alive] {
        if (!alive.expired()) Close();
      },
      [this, alive] {
        if (!alive.expired()) Trade();
      },
      CardParameters(itemConfigKey), _deps.tradeCache.PlayerItemQuantity());
}

void MaxedCardTradeOpenConfirmationPopupViewController::Present() {
  if (MaxedCardTradeOpenConfirmationPopupView* view = TView()) {
    PlayOrComplete(view->transitionEnter, false, 0.0, [this, alive = std::weak_ptr<bool>(_alive)] {
      if (!alive.expired()) _deps.analytics.MaxedCardTradeOpenConfirmationPopupSeen();
    });
  }
}

void MaxedCardTradeOpenConfirmationPopupViewController::Close() {
  // Sent at the tap, before the exit starts, not when it ends.
  _deps.analytics.MaxedCardTradeOpenConfirmationPopupClosed();
  if (MaxedCardTradeOpenConfirmationPopupView* view = TView()) {
    // The callback is copied into the completion, so it does not read the controller's members
    // after the effect.
    PlayOrComplete(view->transitionEnter, true, 0.0, [callback = _closeCallback] { Call(callback); });
  }
}

void MaxedCardTradeOpenConfirmationPopupViewController::Trade() {
  _deps.analytics.MaxedCardTradeOpenConfirmationPopupTradeClicked();
  if (MaxedCardTradeOpenConfirmationPopupView* view = TView()) {
    // The same exit as Close but with the trade callback alone, so the opener's close callback
    // does not run on this path.
    PlayOrComplete(view->transitionEnter, true, 0.0, [callback = _tradeCallback] { Call(callback); });
  }
}

}  // namespace economy
