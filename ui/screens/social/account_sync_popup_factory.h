#pragma once

// AccountSyncPopupFactory is the one builder of the account-sync popups:
// the account-found popup (switch the device to the game account a
// provider's user belongs to) and the sync error popup. Every popup comes
// back unpresented; the caller presents it. The popups' buttons do their
// own work and need no factory afterwards, so a factory may be made for
// one sync attempt and dropped:
// - account found, confirm: the caller's confirm action, the popup
//   dismissed and destroyed, the account stored on the device
//   (ISyncClient::RecoverAccount), then the restart action;
// - account found, cancel or back key: the caller's cancel action, the
//   popup dismissed and destroyed, then ISyncClient::Logout;
// - error popup: its one button dismisses and destroys it.
// Frame-loop only.

#include <functional>
#include <memory>
#include <string>

#include "metagame/clients/i_sync_provider.h"
#include "metagame/clients/sync_client.h"
#include "metagame/models/player_recovery_info.h"
#include "ui/framework/shared_screens.h"
#include "ui/screens/main_hub/main_hub_neighbours.h"
#include "ui/screens/social/account_sync_popup_view_controller.h"

namespace social {

// What the factory builds through the screen factory: each call a new, unpresented popup.
class IAccountSyncPopupScreens {
 public:
  virtual ~IAccountSyncPopupScreens() = default;
  // From the template "AccountSyncPopupView".
  virtual std::shared_ptr<AccountSyncPopupViewController> CreateAccountSyncPopupViewController() = 0;
  virtual std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() = 0;
};

class AccountSyncPopupFactory final : public main_hub::IAccountSyncPopupFactory {
 public:
  // REQUIRES: `screens` outlives the factory (not its popups); `syncClient` is set.
  AccountSyncPopupFactory(std::function<void()> restartAction, IAccountSyncPopupScreens& screens,
                          std::shared_ptr<metagame::ISyncClient> syncClient);

  // The account-found popup for `account` of `provider`'s user; any action may be empty; null when the screen
  // factory builds none. REQUIRES: provider != nullptr.
  framework::ViewControllerPtr CreateSyncAccountConfirmationPopup(std::shared_ptr<metagame::ISyncProvider> provider,
                                                                  const metagame::PlayerRecoveryInfo& account,
                                                                  Action cancel, Action confirm,
                                                                  Action popupPresented) override;
  // The error popup: error style, title "popup_sync_account_error_title" with the provider's name, `message` or,
  // when empty, "popup_sync_account_error_message", one blue "popup_button_ok" button with the confirm sound and no
  // close button. Null when the screen factory builds none. REQUIRES: provider != nullptr.
  std::shared_ptr<framework::IGenericPopupViewController> CreateSyncAccountErrorPopup(
      const std::shared_ptr<metagame::ISyncProvider>& provider, const std::string& message);

 private:
  // Fixed after construction.
  std::function<void()> _restartAction;
  IAccountSyncPopupScreens& _viewControllerFactory;
  std::shared_ptr<metagame::ISyncClient> _syncClient;
};

}  // namespace social
