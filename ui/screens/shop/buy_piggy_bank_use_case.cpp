/*
 * Carries one paid opening through a chain of callbacks. Buy lets the purchase broker compare the
 * cost with the wallet and either reports the shortfall or presents the bag opening, whose request
 * for its bag runs Open. Open debits the gems and sends the request, which ends in Succeeded or
 * Failed. These steps are static and pass along two shared objects, the fixed services and the
 * record of this opening, so none of them needs the use case to be alive. Open has to run first,
 * since it fills in the balances and the payment that the other two read.
 */
#include "ui/screens/shop/buy_piggy_bank_use_case.h"

#include <utility>

#include "metagame/clients/local_change.h"
#include "ui/screens/shared/purchase_broker.h"

namespace shop {

// What one opening keeps from the bag opening's first request to its end.
struct BuyPiggyBankUseCase::Opening {
  int32_t cost = 0;
  int64_t coinsBefore = 0;
  int32_t gemsBefore = 0;
  int32_t percentFull = 0;
  int64_t remainingSecondsBefore = 0;
  engine::Vector2 spawnPoint;
  // Weak because the screen's callbacks hold this record; a strong pointer back could keep both
  // alive for good.
  std::weak_ptr<main_hub::IBagOpenViewController> bagOpening;
  // The gems debited ahead of the answer.
  std::shared_ptr<metagame::LocalChange> payment;
};

namespace {

// Does nothing when the screen is already gone. The locked pointer keeps it alive between its
// dismissal and its destruction.
void Close(const std::weak_ptr<main_hub::IBagOpenViewController>& screen) {
  if (const std::shared_ptr<main_hub::IBagOpenViewController> shown = screen.lock()) {
    shown->DismissViewController();
    shown->Destroy();
  }
}

}  // namespace

BuyPiggyBankUseCase::BuyPiggyBankUseCase(BuyPiggyBankServices services, std::string location)
    : _shared(std::make_shared<const Shared>(Shared{services, std::move(location)})) {}

void BuyPiggyBankUseCase::Buy(main_hub::IPiggyBankPopupViewController& popup,
                              engine::Vector2 currencyAnimationSpawnPoint) {
  Buy(&popup, currencyAnimationSpawnPoint);
}

void BuyPiggyBankUseCase::Buy(main_hub::IPiggyBankPopupViewController* popup,
                              engine::Vector2 currencyAnimationSpawnPoint) {
  // Held for the call: closing the popup may drop the last owner of this use case.
  const std::shared_ptr<const Shared> self = _shared;
  const BuyPiggyBankServices& s = self->services;
  const int32_t cost = s.piggyBankCache.GetCostToOpen();
  // This callback and the next capture locals of Buy by reference, so the broker has to call them
  // before it returns.
  const auto shortfall = [&s, &self, popup](int32_t gemsMissing) {
    s.analytics.PiggyBankClick(Type, self->location, false, FailureNotEnoughGems);
    framework::IViewController& presenter = popup ? *popup : s.rootView;
    s.gemsPromotionUseCase.Display(presenter, gemsMissing, kGemsPromotionLocation);
  };
  const auto enough = [&s, &self, popup, cost, currencyAnimationSpawnPoint] {
    if (s.parentView) s.parentView->Dismiss();
    const std::shared_ptr<main_hub::IBagOpenViewController> bagOpening =
        s.viewControllerFactory.CreateBagOpenViewController();
    if (!bagOpening) return;
    // A new record for each purchase, so two openings never mix their balances or payments.
    auto opening = std::make_shared<Opening>();
    opening->cost = cost;
    opening->spawnPoint = currencyAnimationSpawnPoint;
    opening->bagOpening = bagOpening;
    bagOpening->SetShowLeagueRewards(false);
    bagOpening->Setup(
        [self, opening] {
          // The captures here are copies of the shared pointers, unlike those of the enclosing
          // callback, because the screen may ask for its bag after Buy has returned.
          Open(self, opening);
          return main_hub::BagData(self->services.piggyBankCache.GetBagType(), std::nullopt, 0);
        },
        nullptr, nullptr);
    if (popup) {
      popup->DismissViewController();
      popup->Destroy();
    }
    s.rootView.PresentViewController(bagOpening);
  };
  shared::PurchaseBroker(s.playerCache, s.shopCache).ShopPurchaseWithHardCurrency(cost, enough, shortfall);
}

void BuyPiggyBankUseCase::Open(const std::shared_ptr<const Shared>& shared, const std::shared_ptr<Opening>& opening) {
  const BuyPiggyBankServices& s = shared->services;
  // These values are read before the debit and before the answer can change the bank, since the
  // analytics report the state the player opened it in.
  opening->coinsBefore = s.playerCache.SoftCurrency();
  opening->gemsBefore = s.playerCache.HardCurrency();
  opening->percentFull = s.piggyBankCache.GetPercentageFull();
  opening->remainingSecondsBefore = s.piggyBankCache.GetRemainingTimeToExpire();
  // The debit has to fall between creating the change and measuring it, so that the payment covers
  // exactly these gems when it is undone or accepted.
  opening->payment = std::make_shared<metagame::LocalChange>(s.playerCache);
  s.playerCache.RemoveHardCurrency(opening->cost);
  opening->payment->Measure();
  s.piggyBankClient.Open([shared, opening](const metagame::BagPrize& prize) { Succeeded(shared, opening, prize); },
                         [shared, opening](const std::string& code) { Failed(shared, opening, code); });
}

void BuyPiggyBankUseCase::Succeeded(const std::shared_ptr<const Shared>& shared,
                                    const std::shared_ptr<Opening>& opening, const metagame::BagPrize& prize) {
  const BuyPiggyBankServices& s = shared->services;
  // Refused, kept and sent again, the opening is paid for once more now it is accepted.
  opening->payment->Accept();
  const std::string& location = shared->location;
  const Opening& o = *opening;
  s.analytics.PiggyBankClickSuccess(Type, location, o.percentFull, o.cost);
  s.analytics.PiggyBankBuy(Type, location, o.percentFull, o.cost);
  s.analytics.OpenPiggyBank(location, prize.Items(), o.coinsBefore, o.gemsBefore, o.cost, o.percentFull,
                            o.remainingSecondsBefore);
  // The variation is net of the price: with 50 gems before, a cost of 50 and a prize of 120, it
  // reports 120 - 50 = 70.
  s.analytics.GemsVariation(s.playerCache.HardCurrency() - o.gemsBefore, Kind);
  if (prize.SoftCurrency() > 0) s.analytics.CoinsVariation(s.playerCache.SoftCurrency() - o.coinsBefore, Kind);
  const std::shared_ptr<main_hub::IBagOpenViewController> bagOpening = o.bagOpening.lock();
  // With the screen gone the opening has still been reported; just the prizes and the fly-ins are
  // left out.
  if (!bagOpening) return;
  // The prize is captured by copy, as the callback runs when the player leaves the prizes, after
  // this call's reference may have ended.
  bagOpening->ShowFinalPrizes(prize, [shared, opening, prize] {
    const BuyPiggyBankServices& services = shared->services;
    const engine::Vector3 origin{opening->spawnPoint.x, opening->spawnPoint.y, 0.0f};
    const int32_t coins = prize.SoftCurrency();
    const int32_t gems = prize.HardCurrency();
    // The wallet already holds the prize, so the start value is found by subtracting it: 1300
    // coins with 300 won fly from 1000.
    services.currencyAnimator.RunCoinsAnimation(services.playerCache.SoftCurrency() - coins, coins, origin, nullptr);
    services.currencyAnimator.RunGemsAnimation(services.playerCache.HardCurrency() - gems, gems, origin, nullptr);
    Close(opening->bagOpening);
  });
}

void BuyPiggyBankUseCase::Failed(const std::shared_ptr<const Shared>& shared, const std::shared_ptr<Opening>& opening,
                                 const std::string& code) {
  const BuyPiggyBankServices& s = shared->services;
  s.analytics.PiggyBankClick(Type, shared->location, false, code);
  // Nothing was opened: the gems debited before the request go back, and the empty bag opening goes.
  opening->payment->Undo();
  Close(opening->bagOpening);
  // Shown through the wireframe, because any popup given to Buy was closed before the request was
  // sent.
  s.wireframe.ShowMessage(s.texts.GetLocalizedString("generic_error", {code}), nullptr);
}

}  // namespace shop
