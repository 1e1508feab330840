#pragma once

// AccountSyncPopupViewController is the account-found popup: it offers to
// switch the device to the game account that a sign-in provider's user
// already belongs to. Presenting it runs its presented action, then plays
// the enter clip; the back key acts as its cancel button. Its buttons run
// the actions given to Setup after the clip has played backwards; whoever
// builds it (AccountSyncPopupFactory) dismisses and destroys it there.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/world.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/social/account_sync_popup_view.h"

namespace social {

class AccountSyncPopupViewController final : public framework::ViewControllerImplementation<AccountSyncPopupView> {
 public:
  using Action = std::function<void()>;

  // Builds the view from `viewTemplate` (a builder's name); throws std::invalid_argument as the base does.
  AccountSyncPopupViewController(engine::World& world, const std::string& viewTemplate);

  // Any action may be empty.
  void Setup(const std::string& providerName, const std::string& accountName, int32_t accountTrophies,
             Action confirmAction, Action cancelAction, Action presentedAction);

  void Present() override;
  void Dismiss() override {}
  void Back() override;

 private:
  // Frame-loop state.
  Action _presentedAction;
};

}  // namespace social
