/*
 * Works out the price and the proposed name, then carries a confirm through to its result. Present
 * runs Setup first, which fills the view; a confirm leads to the gems popup when gems are short,
 * otherwise to ChangeName, which sends the request and closes the popup on success. Closing plays
 * the exit clip and then dismisses, and Dismiss takes off the wallet bar and destroys the popup.
 * Callbacks that may fire later hold _alive weakly and do nothing once the popup is gone.
 */
#include "ui/screens/social/change_player_name_view_controller.h"

#include <cassert>
#include <utility>

#include "ui/screens/economy/card_parts.h"
#include "ui/screens/main_hub/wallet_view_controller.h"

namespace social {

ChangePlayerNameViewController::ChangePlayerNameViewController(engine::World& world, const std::string& viewTemplate,
                                                               ChangePlayerNameServices services)
    : ViewControllerImplementation(world, viewTemplate), _services(std::move(services)) {
  assert(_services.playerClient && _services.syncClient);
}

std::function<void()> ChangePlayerNameViewController::WhileAlive(
    std::function<void(ChangePlayerNameViewController&)> action) {
  // The raw `this` is touched only after the weak flag shows that the popup still exists, so the
  // callback may outlive it.
  return [this, alive = std::weak_ptr<bool>(_alive), action = std::move(action)] {
    if (!alive.expired()) action(*this);
  };
}

void ChangePlayerNameViewController::Present() {
  Setup();
  ChangePlayerNameView* view = TView();
  if (!view) return;
  // Only now is the cost known, and with it whether the bar belongs over the popup.
  if (ShouldShowWallet() && _services.wallet) {
    _services.wallet->AddOnView(*view);
    // Remembered so that Dismiss takes the bar off only if it was put on.
    _walletShown = true;
  }
  view->TransitionEnter(0.0, nullptr);
}

void ChangePlayerNameViewController::Setup() {
  const metagame::NameChangeConfig& config = _services.nameChangeConfig;
  // Can fall below zero when more changes were made than are free now; zero and below both mean
  // the full price.
  const int32_t freeLeft = config.FreeNameChangeCount() - PlayerCache().NameChangeCount();
  const int32_t cost = freeLeft > 0 ? 0 : config.NameChangeCost();
  SetShouldShowWallet(cost > 0);
  ChangePlayerNameView* view = TView();
  if (!view) return;
  // Shown for the last free change only, not while two or more remain.
  if (freeLeft == 1) view->EnableFreeChangesSubtitle();
  const std::weak_ptr<bool> alive = _alive;
  view->Setup(
      SelectName(),
      [this, alive, cost](const std::string& name) {
        if (alive.expired()) return;
        // Read at the click, not in Setup, so gems bought while the popup is open count. With a
        // cost of 100 and 70 gems, the promotion is asked for the missing 30.
        const int32_t gems = PlayerCache().HardCurrency();
        // Keeping the current name sends and charges nothing, so it needs no gems.
        if (gems < cost && name != PlayerCache().Name()) {
          DisplayGemsPromotionPopup(cost - gems);
        } else {
          ChangeName(name);
        }
      },
      WhileAlive([](ChangePlayerNameViewController& popup) { popup.ClosePopUp(); }), cost);
}

std::string ChangePlayerNameViewController::SelectName() const {
  const metagame::IPlayerCacheReadonly& cache = PlayerCache();
  if (cache.HasSetName()) return cache.Name();
  // The order of this list is the priority: with both providers signed in, Game Center's name is
  // proposed.
  for (const metagame::SyncProviderType type :
       {metagame::SyncProviderType::GameCenter, metagame::SyncProviderType::GooglePlay}) {
    const std::shared_ptr<metagame::ISyncProvider> provider = _services.syncClient->Get(type);
    if (provider && provider->IsEnabled() && provider->IsLogged()) return provider->GetUserName();
  }
  // A fallback name of a guest account is no proposal.
  return cache.Name().find("guest") == std::string::npos ? cache.Name() : std::string();
}

void ChangePlayerNameViewController::ChangeName(const std::string& name) {
  if (name == PlayerCache().Name()) {
    ClosePopUp();
    return;
  }
  // Blocks a second request while one is out. The failure callback makes confirm live again;
  // success closes the popup instead.
  if (ChangePlayerNameView* view = TView()) view->UpdateConfirmButtons(false);
  const std::weak_ptr<bool> alive = _alive;
  PlayerClient().ChangePlayerName(
      name, true, WhileAlive([](ChangePlayerNameViewController& popup) { popup.ClosePopUp(); }),
      [this, alive](bool rejected) {
        // The flag is tested before TView is called, since that call already needs a living popup.
        ChangePlayerNameView* view = alive.expired() ? nullptr : TView();
        if (!view) return;
        Wireframe().ShowMessage(economy::Localized(view->GetWorld(), rejected ? kInvalidNameKey : kGenericErrorKey),
                                nullptr);
        view->UpdateConfirmButtons(true);
      });
}

void ChangePlayerNameViewController::ClosePopUp() {
  ChangePlayerNameView* view = TView();
  // A second back press or tap during the exit clip stops here, so the clip and the dismissal run
  // once.
  if (!view || _closing) return;
  _closing = true;
  view->TransitionExit(0.0, WhileAlive([](ChangePlayerNameViewController& popup) {
                         // Holds a reference through the call, as dismissal may drop the last
                         // other owner while this object's code is still running.
                         const auto keep = popup.shared_from_this();
                         popup.DismissViewController();
                       }));
}

void ChangePlayerNameViewController::DisplayGemsPromotionPopup(int32_t missingGems) {
  if (!_services.gemsPromotion) return;
  const std::shared_ptr<main_hub::IGemsPromotionViewController> promotion = _services.gemsPromotion(_services.wallet);
  if (!promotion) return;
  promotion->SetupView(missingGems, kLocation);
  // Captured weakly because the promotion is handed this callback itself; a strong pointer kept
  // there would make it own itself and never be freed.
  promotion->SetupCallbacks(
      [weak = std::weak_ptr<main_hub::IGemsPromotionViewController>(promotion)] {
        if (const auto shown = weak.lock()) {
          shown->DismissViewController();
          shown->Destroy();
        }
      },
      nullptr);
  PresentViewController(promotion);
}

void ChangePlayerNameViewController::Dismiss() {
  // _walletShown is set only where the wallet was non-null, so it also guards this dereference.
  // The bar has to come off before Destroy, while the view still exists.
  if (ChangePlayerNameView* view = TView(); view && _walletShown) _services.wallet->RemoveFromView(*view);
  _walletShown = false;
  if (_dismissCallback) _dismissCallback();
  Destroy();
}

}  // namespace social
