/*
 * Sells a bundle of coins for gems after a match, through a popup and a button that leads to it.
 * The popup's view passes taps to its controller, which checks the cached offer, lets the purchase
 * broker compare the price with the player's gems, and then either buys or shows the gems
 * promotion. Closing goes through one guarded exit. The button's controller watches the same offer
 * cache on view updates and reports when the offer is gone.
 */
#include "ui/screens/economy/double_loss_offer_view_controller.h"

#include <utility>

#include "core/logging/logger.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shared/purchase_broker.h"

namespace economy {

namespace {

// Lets callers leave out a callback: an empty one is skipped.
void Call(const std::function<void()>& action) {
  if (action) action();
}

// Rounds the quotient down, also below zero.
int64_t FloorDivide(int64_t numerator, int64_t denominator) {
  // C++ division cuts towards zero: -7 / 5 is -1 with remainder -2. The signs differ and there is
  // a remainder, so 1 is taken off, giving -2.
  const int64_t quotient = numerator / denominator;
  return (numerator % denominator != 0 && (numerator < 0) != (denominator < 0)) ? quotient - 1 : quotient;
}

}  // namespace

// How much dearer the old price is, as a percentage of the new one, rounded down to a multiple of
// 5. Old 130 and new 80 give 50 * 100 / 80 = 62, shown as 60. Old 97 and new 100 give -3, which
// goes down to -5. A new price of 0 or less has no percentage.
std::optional<int32_t> DoubleLossOfferPercentage(int32_t oldPrice, int32_t newPrice) {
  if (newPrice <= 0) return std::nullopt;
  // Widened to 64 bits before subtracting and multiplying, as the product by 100 can exceed 32
  // bits.
  const int64_t whole = FloorDivide((int64_t{oldPrice} - newPrice) * 100, newPrice);
  return static_cast<int32_t>(FloorDivide(whole, 5) * 5);
}

// ---- DoubleLossOfferView ----

void DoubleLossOfferView::Setup(const std::string& coins, const std::string& oldPrice, const std::string& newPrice,
                                const std::optional<std::string>& percentage, const std::string& tourNumber,
                                const std::string& popupText, Action back, Action buy) {
  SetText(_coins, coins);
  SetText(_oldPrice, oldPrice);
  SetText(_newPrice, newPrice);
  // Without a percentage the label is hidden, so the template's own text does not show.
  SetVisible(_percentage, percentage.has_value());
  if (percentage) SetText(_percentage, *percentage);
  SetText(_tourNumber, tourNumber);
  SetText(_popupText, popupText);
  _backAction = std::move(back);
  _buyAction = std::move(buy);
}

void DoubleLossOfferView::TransitionEnter(double delay, Action completion) {
  framework::effects::PlayOrComplete(_enterEffect, false, delay, std::move(completion));
  // Only the enter effect carries the completion; the content effect runs beside it and nobody
  // waits for it.
  if (auto* content = _contentEffect.Get()) content->Play(delay, nullptr);
}

void DoubleLossOfferView::TransitionExit(double delay, Action completion) {
  framework::effects::PlayOrComplete(_enterEffect, true, delay, std::move(completion));
}

void DoubleLossOfferView::ClickedBuy() { Call(_buyAction); }

void DoubleLossOfferView::ClickedClose() { Call(_backAction); }

// ---- DoubleLossOfferViewController ----

DoubleLossOfferViewController::DoubleLossOfferViewController(engine::World& world, const std::string& viewTemplate,
                                                             const std::string& tourId,
                                                             networking::MatchEndOfferMessage offer,
                                                             DoubleLossOfferServices services,
                                                             shared::IWalletViewController* wallet)
    : ViewControllerImplementation(world, viewTemplate),
      _services(std::move(services)),
      _wallet(wallet),
      _offer(std::move(offer)),
      _tour(_services.toursConfig.GetTourById(tourId)) {
  metagame::IMetagameLocalization& texts = _services.texts;
  // The old price is what the shop asks for the same number of coins, so the two prices compare
  // like with like.
  const int32_t oldPrice = _services.shopCache.GetSoftCurrencyCost(_offer.SoftCurrencyReward);
  std::optional<std::string> percentage;
  if (const std::optional<int32_t> saved = DoubleLossOfferPercentage(oldPrice, _offer.HardCurrencyCost)) {
    percentage = texts.GetLocalizedString("double_loss_offer_percentage", {*saved});
  }
  const std::string tourName = texts.GetLocalizedString(_tour.TourNameKey(), {});
  // The view holds the two callbacks below. The weak pointer keeps them from reaching a controller
  // that no longer exists.
  const std::weak_ptr<bool> alive = _alive;
  TView()->Setup(
      GroupedNumber(world, _offer.SoftCurrencyReward), GroupedNumber(world, oldPrice),
      GroupedNumber(world, _offer.HardCurrencyCost), percentage,
      texts.GetLocalizedString("tour_label", {_tour.TourNumber()}),
      texts.GetLocalizedString("double_loss_offer_text", {"<b>" + tourName + "</b>"}),
      [this, alive] {
        if (!alive.expired()) ClickedClose();
      },
      [this, alive] {
        if (!alive.expired()) ClickedBuy();
      });
}

void DoubleLossOfferViewController::SetCallbacks(BuyCallback buy, Action finishedPresenting) {
  _buyCallback = std::move(buy);
  _finishedPresentingCallback = std::move(finishedPresenting);
}

// The values the analytics calls share. The tour is the one the popup was built for, while coins
// and price come from the offer passed in, as a purchase uses the cache's current offer. With no
// unlocked tour the highest tour is an empty string.
DoubleLossOfferViewController::Report DoubleLossOfferViewController::ReportOf(
    const networking::MatchEndOfferMessage& offer) const {
  const std::optional<metagame::TourConfig> highest = _services.playerCache.HighestUnlockedTour();
  return {highest ? highest->TourId() : std::string(),
          _services.playerCache.Trophies(),
          _tour.TourId(),
          _tour.EntryFee(),
          offer.SoftCurrencyReward,
          offer.HardCurrencyCost};
}

void DoubleLossOfferViewController::Present() {
  // While the popup is up, taps on notifications do nothing. `Dismiss` restores the earlier
  // behaviour, so the two calls must stay paired.
  _services.bannerHandler.SetNotificationClickBehaviour(std::make_shared<main_hub::NullNotificationClickBehaviour>());
  const Report r = ReportOf(_offer);
  _services.analytics.DoubleDefeatOfferPopUpShow(r.highestTour, r.trophies, r.tour, r.entryFee, r.coins, r.price);
  if (DoubleLossOfferView* view = TView()) view->TransitionEnter(0.0, nullptr);
}

void DoubleLossOfferViewController::Dismiss() {
  _services.bannerHandler.RestorePreviousNotificationClickBehaviour();
  // Called last, when the notification behaviour is already back, so the opener can go on from
  // there.
  Call(_finishedPresentingCallback);
}

void DoubleLossOfferViewController::Close() {
  DoubleLossOfferView* view = TView();
  if (!view || _closing) return;
  // Set before the exit starts, so a second call returns early and `SelfDismiss` is not asked for
  // twice.
  _closing = true;
  view->TransitionExit(0.0, [this, alive = std::weak_ptr<bool>(_alive)] {
    if (!alive.expired()) SelfDismiss();
  });
}

void DoubleLossOfferViewController::ClickedClose() {
  // The refusal is reported before the exit starts, with the offer the popup was opened with.
  const Report r = ReportOf(_offer);
  _services.analytics.DoubleDefeatOfferPopUpClickFail(r.highestTour, r.trophies, r.tour, r.entryFee, r.coins, r.price,
                                                      "CloseClicked");
  Close();
}

void DoubleLossOfferViewController::ClickedBuy() {
  // The button can still be tapped while the exit effect plays; this keeps such a tap from buying.
  if (_closing) return;
  // Checked again at the tap, because the popup may have been open for a while. It also has to
  // come before `GetOffer` below, which is only asked for a valid offer.
  if (!_services.oneTimeOfferCache.HasValidOffer()) {
    // The offer ran out or was bought meanwhile: nothing is left to buy.
    core::Logger::LogWarning("Double-loss offer {Id} is gone: the popup closes", _offer.Id);
    Close();
    return;
  }
  if (_services.shopClient.BuyingTemporaryPack()) {
    // Bought from another popup and not answered yet: the offer stays held until then.
    core::Logger::LogWarning("Double-loss offer {Id} is being bought already: the popup closes", _offer.Id);
    Close();
    return;
  }
  // A copy, since a successful answer resets the cached offer and `Buy` still reads the reward
  // after sending the request. Both callbacks below refer to this local, so the broker must run
  // them before this method returns.
  const networking::MatchEndOfferMessage offer = _services.oneTimeOfferCache.GetOffer();
  shared::PurchaseBroker(_services.playerCache, _services.shopCache)
      .ShopPurchaseWithHardCurrency(
          offer.HardCurrencyCost, [this, &offer] { Buy(offer); },
          [this, &offer](int32_t missingGems) {
            // Too few gems is reported as a failure with its own reason, and the popup stays open
            // under the promotion so the player can try again.
            const Report r = ReportOf(offer);
            _services.analytics.DoubleDefeatOfferPopUpClickFail(r.highestTour, r.trophies, r.tour, r.entryFee, r.coins,
                                                                r.price, "NotEnoughGems");
            ShowGemsPromotion(missingGems);
          });
}

void DoubleLossOfferViewController::Buy(const networking::MatchEndOfferMessage& offer) {
  // The answer may come after the popup has gone: it holds only the services.
  _services.shopClient.BuyTemporaryPack(
      offer.Id,
      [report = ReportOf(offer), &analytics = _services.analytics, &cache = _services.oneTimeOfferCache](
          int32_t coinsCost, int32_t gemsCost, int32_t coinsReward, int32_t gemsReward) {
        // The report was made before the request went out, so trophies and tour are those at the
        // moment of the tap.
        analytics.DoubleDefeatOfferPopUpClickSuccess(report.highestTour, report.trophies, report.tour, report.entryFee,
                                                     report.coins, report.price);
        constexpr const char* kCost = "DoubleLossOfferCost";
        constexpr const char* kReward = "DoubleLossOfferReward";
        // Costs are logged as negative amounts, rewards as positive ones, and zeros are left out.
        // A price of 80 gems for 5000 coins gives two entries: -80 gems and +5000 coins.
        if (coinsCost > 0) analytics.CoinsVariation(-int64_t{coinsCost}, kCost);
        if (gemsCost > 0) analytics.GemsVariation(-gemsCost, kCost);
        if (coinsReward > 0) analytics.CoinsVariation(coinsReward, kReward);
        if (gemsReward > 0) analytics.GemsVariation(gemsReward, kReward);
        cache.ResetOffer();
      },
      // The shop client has put the wallet back; the offer stays to be bought again.
      nullptr);
  // Runs without waiting for the answer: the opener gets the coins of the offer and the popup
  // starts to close while the request may still be under way.
  if (_buyCallback) _buyCallback(offer.SoftCurrencyReward);
  Close();
}

void DoubleLossOfferViewController::ShowGemsPromotion(int32_t missingGems) {
  const std::shared_ptr<main_hub::IGemsPromotionViewController> promotion =
      _services.screens.CreateGemsPromotionViewController(_wallet);
  if (!promotion) return;
  promotion->SetupView(missingGems, kLocation);
  // The promotion stores this callback. A shared pointer in it would make the promotion own itself
  // and never be freed.
  const std::weak_ptr<main_hub::IGemsPromotionViewController> weak = promotion;
  promotion->SetupCallbacks(
      [weak] {
        // The locked pointer keeps the promotion alive through both calls, even if dismissing it
        // drops the last other owner.
        if (const auto shown = weak.lock()) {
          shown->DismissViewController();
          shown->Destroy();
        }
      },
      nullptr);
  PresentViewController(promotion);
}

// ---- DoubleLossOfferButtonView ----

void DoubleLossOfferButtonView::SetupOffer(std::optional<engine::Sprite> picture, int32_t coinsReward,
                                           int32_t gemCost) {
  if (ui::Image* image = _picture.Get()) image->SetSprite(std::move(picture));
  SetText(_coins, GroupedNumber(GetWorld(), coinsReward));
  SetText(_gems, GroupedNumber(GetWorld(), gemCost));
}

void DoubleLossOfferButtonView::Update() {
  // Raised on each update until `StopUpdates`; the controller uses it to poll the offer.
  if (_updating) Updated.Raise();
}

// ---- DoubleLossOfferButtonViewController ----

DoubleLossOfferButtonViewController::DoubleLossOfferButtonViewController(
    engine::World& world, const std::string& viewTemplate, const metagame::IShopCacheReadonly& shopCache,
    const metagame::IOneTimeOfferCacheReadonly& oneTimeOfferCache, const assets::ShopCoinsAssetsFactory& coinsArt)
    : ViewControllerImplementation(world, viewTemplate), _oneTimeOfferCache(oneTimeOfferCache) {
  DoubleLossOfferButtonView* view = TView();
  // Without a valid offer the view keeps its template content, and the first update then reports
  // the expiry.
  if (oneTimeOfferCache.HasValidOffer()) {
    const networking::MatchEndOfferMessage& offer = oneTimeOfferCache.GetOffer();
    // The offer has no picture of its own, so it borrows the one of the shop pack with the nearest
    // number of coins. If no pack is found, no sprite is passed.
    const std::optional<std::string> pack = shopCache.GetCoinsPackIdClosestTo(offer.SoftCurrencyReward);
    view->SetupOffer(pack ? coinsArt.GetCellSprite(*pack) : std::nullopt, offer.SoftCurrencyReward,
                     offer.HardCurrencyCost);
  }
  // The view dies with the controller's Destroy; the subscriptions end with the controller.
  _clicked = view->Clicked.Subscribe([this] { Clicked.Raise(); });
  _updated = view->Updated.Subscribe([this] { HandleUpdate(); });
}

void DoubleLossOfferButtonViewController::SetupCallbacks(Action expired, Action, Action clicked) {
  // The actions hang on the controller's own events, which pass on what the view raises, so the
  // opener never deals with the view.
  _expiredCallback = Expired.Subscribe([expired = std::move(expired)] { Call(expired); });
  _clickedCallback = Clicked.Subscribe([clicked = std::move(clicked)] { Call(clicked); });
}

// Runs on each view update and returns at once while the offer is valid. When it is gone, the
// updates are stopped, so the expiry is raised once and not on every frame.
void DoubleLossOfferButtonViewController::HandleUpdate() {
  if (_oneTimeOfferCache.HasValidOffer()) return;
  // Before raising: a listener may destroy the button.
  if (DoubleLossOfferButtonView* view = TView()) view->StopUpdates();
  // Has to stay the last statement, as nothing of this object may be used once a listener has
  // destroyed it.
  Expired.Raise();
}

}  // namespace economy
