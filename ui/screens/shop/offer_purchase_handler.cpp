/*
 * Takes a buy press through the checks shared by all offer kinds, then hands over to the Request
 * of the offer's own kind. For remote offers, Request picks a route by currency, and the routes
 * that can pay meet in RequestPurchaseWithCurrency, which raises Succeeded and sends. Popups in
 * between continue the flow from their callbacks. A step that closes a popup or raises Succeeded
 * may destroy the handler, so the code after it relies on a kept pointer, the `_alive` token or
 * local copies.
 */
#include "ui/screens/shop/offer_purchase_handler.h"

#include <cassert>
#include <utility>

#include "core/logging/logger.h"
#include "ui/framework/generic_popup_factory.h"
#include "ui/screens/shared/purchase_broker.h"
#include "ui/screens/shop/offer_utils.h"

namespace shop {

template <typename T>
BaseOfferPurchaseHandler<T>::BaseOfferPurchaseHandler(T& offer, OfferPurchaseServices services, std::string location)
    : _offer(offer), _services(services), _location(std::move(location)) {
  // The listener uses a bare `this`; the subscription is a member, so it lasts no longer than the
  // handler.
  _bagOpened = _services.rewardHandler.BagOpened().Subscribe(
      [this](const metagame::BagPrize& prize) { _services.analytics.OpenOfferBagRewards(_offer, prize, _location); });
}

template <typename T>
void BaseOfferPurchaseHandler<T>::Bind(framework::IViewController& viewController,
                                       framework::IViewController& rootViewController,
                                       main_hub::ICurrencyAnimator& currencyAnimator, engine::Vector3 position) {
  _services.rewardHandler.Bind(rootViewController, currencyAnimator, position);
  _viewController = &viewController;
  _animator = &currencyAnimator;
}

// The checks run on every press, and the first that fails ends it: an offer both sold out and
// expired shows just the sold-out message. `keep` is null when no shared_ptr owns the handler, so
// later steps cannot count on it.
template <typename T>
void BaseOfferPurchaseHandler<T>::RequestPurchase() {
  // Buying closes the popup that may own the handler.
  const std::shared_ptr<BaseOfferPurchaseHandler> keep = Keep();
  metagame::IMetagameLocalization& texts = _services.texts;
  if (metagame::OfferExtensions::SoldOut(_offer)) {
    _services.wireframe.ShowMessage(texts.GetLocalizedString("offer_sold_out_error", {}), nullptr);
    return;
  }
  if (metagame::OfferExtensions::Expired(_offer)) {
    _services.wireframe.ShowMessage(texts.GetLocalizedString("offer_expired_error", {}), nullptr);
    return;
  }
  if (const std::optional<std::string> owned = FindOwnedUniquePrize()) {
    // Nothing is requested yet; Request follows from the popup's confirm button.
    ConfirmPurchase(*owned);
  } else {
    Request();
  }
}

// Stops at the first match in reward order: with three skins of which the second and third are
// owned, the second is described and the third is not mentioned.
template <typename T>
std::optional<std::string> BaseOfferPurchaseHandler<T>::FindOwnedUniquePrize() const {
  for (const std::string& skinId : _offer.Reward().Skins()) {
    if (!_services.inventoryCache.HasSkin(skinId)) continue;
    return OfferUtils::FormatSkinPrizeDescription(_services.texts, _services.itemAssetsFactory, _services.skinsConfig,
                                                  skinId);
  }
  return std::nullopt;
}

template <typename T>
void BaseOfferPurchaseHandler<T>::ConfirmPurchase(const std::string& description) {
  using framework::GenericPopupButtonStyle;
  using framework::GenericPopupFactory;
  metagame::IMetagameLocalization& texts = _services.texts;
  std::shared_ptr<framework::IGenericPopupViewController> popup =
      _services.viewControllerFactory.CreateGenericPopupViewController();
  // Without a popup the player cannot be asked, so the purchase is not made.
  if (!popup) return;
  // The popup holds the actions built below; a strong pointer in them would form a cycle and keep
  // the popup alive for good.
  const std::weak_ptr<framework::IViewController> weakPopup = popup;
  auto close = [weakPopup] { Close(weakPopup); };
  // Confirming buys at once: the checks are not repeated.
  auto confirm = [this, alive = std::weak_ptr<bool>(_alive), weakPopup] {
    // Closing may drop the popup and this action with it: what follows is copied first.
    const std::weak_ptr<bool> handler = alive;
    // `this` is itself a capture and goes when the action is destroyed, so it is copied to the
    // stack before Close.
    BaseOfferPurchaseHandler* self = this;
    // Buying closes the offer popup, which may own the handler.
    const std::shared_ptr<BaseOfferPurchaseHandler> keep = handler.expired() ? nullptr : Keep();
    Close(weakPopup);
    // Tested again after Close, because a handler not owned by a shared_ptr could not be kept and
    // may have gone with the popup.
    if (!handler.expired()) self->Request();
  };
  // Cancel and the close button share one action, which dismisses the popup and leaves the offer
  // unbought.
  popup->SetupTwoButtons(
      GenericPopupFactory::CreatePopupStyle<framework::GenericPopupStyle>(
          _offer.Title(), texts.GetLocalizedString("outfit_owned_warning", {description})),
      GenericPopupFactory::CreateCancelButton(texts.GetLocalizedString("popup_button_no", {}), close,
                                              GenericPopupButtonStyle::kRed, assets::ButtonSoundType::kCancel),
      GenericPopupFactory::CreateConfirmButton(texts.GetLocalizedString("outfit_owned_confirm", {}), confirm,
                                               GenericPopupButtonStyle::kBlue, assets::ButtonSoundType::kConfirm),
      GenericPopupFactory::CreateCloseButton(close, assets::ButtonSoundType::kBack));
  Present(popup);
}

template <typename T>
void BaseOfferPurchaseHandler<T>::Present(const framework::ViewControllerPtr& popup) {
  // Where asserts are compiled out, an unbound handler shows no popup and the press ends there.
  assert(_viewController && "Bind before RequestPurchase");
  if (_viewController && popup) _viewController->PresentViewController(popup);
}

template <typename T>
void BaseOfferPurchaseHandler<T>::Close(const std::weak_ptr<framework::IViewController>& popup) {
  // The lock comes first and holds the popup through both calls. `popup` is not read after that,
  // so it may refer to a capture of the very action that closing destroys. Being static, this also
  // works once the handler is gone.
  if (const framework::ViewControllerPtr shown = popup.lock()) {
    shown->DismissViewController();
    shown->Destroy();
  }
}

// The template's members are defined in this source file, so an offer type used elsewhere needs
// its own instantiation here to link.
template class BaseOfferPurchaseHandler<metagame::RemoteOffer>;
template class BaseOfferPurchaseHandler<metagame::SpecialOfferPackData>;
template class BaseOfferPurchaseHandler<metagame::ArenaOfferPackData>;

// ---- Offers not for sale ----

template <typename T>
void NotForSaleOfferPurchaseHandler<T>::Request() {
  // The exchange sets the flag and returns its old value, so the warning is logged on the first
  // refusal while the message below appears on every one.
  if (!std::exchange(_logged, true)) {
    core::Logger::LogWarning("Offer {Id} of kind {Kind} is not for sale: no purchase route is known for its kind",
                             this->_offer.Id(), this->_offer.Kind());
  }
  // `this->` is required: the base class depends on T, and its members are not found by plain
  // name.
  this->_services.wireframe.ShowMessage(this->_services.texts.GetLocalizedString(kNotForSaleKey, {}), nullptr);
}

template class NotForSaleOfferPurchaseHandler<metagame::SpecialOfferPackData>;
template class NotForSaleOfferPurchaseHandler<metagame::ArenaOfferPackData>;

// ---- RemoteOfferPurchaseHandler ----

void RemoteOfferPurchaseHandler::Request() {
  // There is no default branch: a currency type added without a case would make the buy press do
  // nothing. A free offer skips the broker, as there is no balance to check.
  switch (_offer.BuyInfo().Currency()) {
    case metagame::BuyInfo::CurrencyType::Soft:
      RequestPurchaseWithCoins();
      break;
    case metagame::BuyInfo::CurrencyType::Hard:
      RequestPurchaseWithGems();
      break;
    case metagame::BuyInfo::CurrencyType::None:
      RequestPurchaseWithCurrency(false);
      break;
  }
}

void RemoteOfferPurchaseHandler::RequestPurchaseWithGems() {
  const shared::PurchaseBroker broker(_services.playerCache, _services.shopCache);
  // When gems are missing the flow ends in the promotion; nothing resumes the purchase afterwards.
  broker.ShopPurchaseWithHardCurrency(
      _offer.BuyInfo().HardCurrency(), [this] { RequestPurchaseWithCurrency(false); },
      [this](int32_t missingGems) { ShowBuyGems(missingGems); });
}

void RemoteOfferPurchaseHandler::RequestPurchaseWithCoins() {
  const shared::PurchaseBroker broker(_services.playerCache, _services.shopCache);
  // The first figure of the shortfall callback is ignored; the other three go to ShowBuyCoins in
  // the order it takes them.
  broker.ShopPurchaseWithSoftCurrency(
      _offer.BuyInfo().SoftCurrency(), [this] { RequestPurchaseWithCurrency(false); },
      [this](int32_t, int32_t gemsNeeded, int32_t coinsMissing, int32_t gemsLacking) {
        ShowBuyCoins(gemsNeeded, coinsMissing, gemsLacking);
      });
}

// Suppose the broker reports 200 coins missing, 20 gems needed and 15 gems lacking: the popup is
// set up with (200, 20), and confirming opens the gems promotion for 15. With 0 lacking,
// confirming sends the purchase with `forceGems` true.
void RemoteOfferPurchaseHandler::ShowBuyCoins(int32_t gemsCost, int32_t missingCoins, int32_t missingGems) {
  std::shared_ptr<main_hub::IBuyCoinsPopUpViewController> popup =
      _services.viewControllerFactory.CreateBuyCoinsPopupViewController(_services.wallet);
  if (!popup) return;
  const std::weak_ptr<framework::IViewController> weakPopup = popup;
  // SetupView takes the coins first, the reverse of this method's parameters. All are int32_t, so
  // the compiler would not catch a swap.
  popup->SetupView(missingCoins, gemsCost);
  popup->SetupCallbacks(
      [this, alive = std::weak_ptr<bool>(_alive), weakPopup, missingGems] {
        // Closing may drop the popup and this action with it: what follows is copied first.
        const std::weak_ptr<bool> handler = alive;
        RemoteOfferPurchaseHandler* self = this;
        // This figure dates from when the popup opened; confirming does not ask the broker again.
        const int32_t lacking = missingGems;
        // Buying closes the offer popup, which may own the handler.
        const std::shared_ptr<BaseOfferPurchaseHandler> keep = handler.expired() ? nullptr : Keep();
        Close(weakPopup);
        if (handler.expired()) return;
        // The coins are not bought here: the purchase charges the missing ones in gems.
        if (lacking > 0) {
          // The buy-coins popup is already closed here, so the promotion takes its place instead
          // of stacking on it.
          self->ShowBuyGems(lacking);
        } else {
          self->RequestPurchaseWithCurrency(true);
        }
      },
      [weakPopup] { Close(weakPopup); }, nullptr);
  Present(popup);
}

void RemoteOfferPurchaseHandler::ShowBuyGems(int32_t missingGems) {
  std::shared_ptr<main_hub::IGemsPromotionViewController> popup =
      _services.viewControllerFactory.CreateGemsPromotionViewController(_services.wallet);
  if (!popup) return;
  const std::weak_ptr<framework::IViewController> weakPopup = popup;
  popup->SetupView(missingGems, kGemsPromotionLocation);
  // Dismissing is the one action wired here, and it needs no handler, so no `_alive` test is made.
  popup->SetupCallbacks([weakPopup] { Close(weakPopup); }, nullptr);
  Present(popup);
}

void RemoteOfferPurchaseHandler::RequestPurchaseWithCurrency(bool forceGems) {
  // A listener may close the popup that owns this handler: what the rest needs is copied first.
  metagame::RemoteOffer& offer = _offer;
  metagame::IShopClient& shopClient = _services.shopClient;
  telemetry::IAnalytics& analytics = _services.analytics;
  shared::IRewardHandler& rewardHandler = _services.rewardHandler;
  const std::string location = _location;
  // From here on no member may be used: a listener can drop the last owner, and the handler then
  // ends inside this call.
  _succeeded.Raise();
  // The answer may arrive after the handler has gone, so the callback captures the locals and not
  // `this`, with the location by value.
  shopClient.BuyRemoteOfferWithCurrency(offer, forceGems,
                                        [&offer, &analytics, &rewardHandler, location, forceGems](
                                            const metagame::ClaimedReward& reward, int32_t coins, int32_t gems) {
                                          // The reply gives coins before gems, but analytics takes
                                          // gems first; both are int32_t, so keep the order when
                                          // editing.
                                          analytics.PurchasedOfferWithCurrency(offer, gems, coins, forceGems, location);
                                          rewardHandler.ShowPrizes(reward, std::nullopt);
                                        });
}

}  // namespace shop
