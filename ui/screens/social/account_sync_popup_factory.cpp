/*
 * Gets each popup from the screens interface, hands it closures for its buttons and returns it.
 * The closures refer to the popup weakly, since the popup receives them and a strong reference
 * could keep it alive in a cycle. Whatever else they need they copy or share, so they go on
 * working after the factory is gone. For the account-found popup, the caller's action runs first,
 * the popup goes next and the sync client is called last.
 */
#include "ui/screens/social/account_sync_popup_factory.h"

#include <cassert>
#include <utility>

#include "ui/framework/generic_popup_factory.h"
#include "ui/screens/economy/card_parts.h"

namespace social {

namespace {

// Asks the popup's presenter to take it away, then destroys it.
void DismissAndDestroy(const std::weak_ptr<framework::IViewController>& popup) {
  // The locked pointer keeps the popup alive across both calls, even if dismissing it drops the
  // presenter's reference. A popup that is already gone is skipped.
  if (const framework::ViewControllerPtr live = popup.lock()) {
    live->DismissViewController();
    live->Destroy();
  }
}

}  // namespace

AccountSyncPopupFactory::AccountSyncPopupFactory(std::function<void()> restartAction, IAccountSyncPopupScreens& screens,
                                                 std::shared_ptr<metagame::ISyncClient> syncClient)
    : _restartAction(std::move(restartAction)), _viewControllerFactory(screens), _syncClient(std::move(syncClient)) {
  // Checked once here because the confirm and cancel closures call the client without a null test.
  assert(_syncClient);
}

framework::ViewControllerPtr AccountSyncPopupFactory::CreateSyncAccountConfirmationPopup(
    std::shared_ptr<metagame::ISyncProvider> provider, const metagame::PlayerRecoveryInfo& account, Action cancel,
    Action confirm, Action popupPresented) {
  assert(provider);
  const std::shared_ptr<AccountSyncPopupViewController> popup =
      _viewControllerFactory.CreateAccountSyncPopupViewController();
  if (!popup) return nullptr;
  const std::weak_ptr<framework::IViewController> weakPopup = popup;
  // Read now so that the closures carry just the type and do not hold on to the provider.
  const metagame::SyncProviderType type = provider->Type();
  // A local copy is captured because naming the member in the lambda would capture `this` and tie
  // the popup to the factory's life.
  const std::shared_ptr<metagame::ISyncClient> syncClient = _syncClient;
  Action onConfirm = [weakPopup, type, account, syncClient, restart = _restartAction, confirm] {
    if (confirm) confirm();
    DismissAndDestroy(weakPopup);
    // Has to come before the restart, so that the restarted game finds the recovered account.
    syncClient->RecoverAccount(type, account);
    if (restart) restart();
  };
  Action onCancel = [weakPopup, type, syncClient, cancel] {
    if (cancel) cancel();
    DismissAndDestroy(weakPopup);
    syncClient->Logout(type);
  };
  popup->Setup(provider->GetProviderName(), account.Name(), account.Trophies(), std::move(onConfirm),
               std::move(onCancel), std::move(popupPresented));
  return popup;
}

std::shared_ptr<framework::IGenericPopupViewController> AccountSyncPopupFactory::CreateSyncAccountErrorPopup(
    const std::shared_ptr<metagame::ISyncProvider>& provider, const std::string& message) {
  assert(provider);
  const std::shared_ptr<framework::IGenericPopupViewController> popup =
      _viewControllerFactory.CreateGenericPopupViewController();
  if (!popup) return nullptr;
  framework::View* view = popup->View();
  if (!view) return popup;
  engine::World& world = view->GetWorld();
  const std::weak_ptr<framework::IViewController> weakPopup = popup;
  popup->SetupSingleButton(
      framework::GenericPopupFactory::CreatePopupStyle<framework::ErrorPopupStyle>(
          economy::Localized(world, "popup_sync_account_error_title", provider->GetProviderName()),
          message.empty() ? economy::Localized(world, "popup_sync_account_error_message") : message),
      framework::GenericPopupFactory::CreateConfirmButton(
          economy::Localized(world, "popup_button_ok"), [weakPopup] { DismissAndDestroy(weakPopup); },
          framework::GenericPopupButtonStyle::kBlue, assets::ButtonSoundType::kConfirm),
      framework::GenericPopupFactory::CreateNullButton());
  return popup;
}

}  // namespace social
