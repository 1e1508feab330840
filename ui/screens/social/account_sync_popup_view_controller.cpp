/*
 * Hands the popup's calls on to its view and keeps one piece of state itself, the presented
 * action. Setup has to run before Present, because it stores that action and gives the view its
 * texts and both button actions. Whatever needs the view is skipped once the view is gone.
 */
#include "ui/screens/social/account_sync_popup_view_controller.h"

#include <utility>

namespace social {

AccountSyncPopupViewController::AccountSyncPopupViewController(engine::World& world, const std::string& viewTemplate)
    : ViewControllerImplementation(world, viewTemplate) {}

void AccountSyncPopupViewController::Setup(const std::string& providerName, const std::string& accountName,
                                           int32_t accountTrophies, Action confirmAction, Action cancelAction,
                                           Action presentedAction) {
  // Stored outside the view check, so Present still runs it when there is no view.
  _presentedAction = std::move(presentedAction);
  if (AccountSyncPopupView* view = TView()) {
    view->Setup(providerName, accountName, accountTrophies, std::move(confirmAction), std::move(cancelAction));
  }
}

void AccountSyncPopupViewController::Present() {
  if (_presentedAction) _presentedAction();
  if (AccountSyncPopupView* view = TView()) view->TransitionEnter(0.0, nullptr);
}

void AccountSyncPopupViewController::Back() {
  // Takes the cancel button's own path, so the back key and a tap end the same way.
  if (AccountSyncPopupView* view = TView()) view->OnCancelButtonClick();
}

}  // namespace social
