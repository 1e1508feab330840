/*
 * Fills the popup's texts and runs a button's action once the enter clip has played backwards. One
 * player serves both directions, and its playing state is the only guard: a second click during
 * the exit is dropped, so it cannot start the action again.
 */
#include "ui/screens/social/account_sync_popup_view.h"

#include <utility>

#include "ui/screens/economy/card_parts.h"

namespace social {

void AccountSyncPopupView::Awake() {
  MainCanvasView::Awake();
  // The template's wiring: for the view's whole life.
  if (framework::widgets::AnimatedButton* button = confirmButton.Get()) {
    button->AddListener([this] { OnConfirmButtonClick(); });
  }
  if (framework::widgets::AnimatedButton* button = cancelButton.Get()) {
    button->AddListener([this] { OnCancelButtonClick(); });
  }
}

void AccountSyncPopupView::Setup(const std::string& providerName, const std::string& accountName,
                                 int32_t accountTrophies, Action confirmAction, Action cancelAction) {
  _confirmAction = std::move(confirmAction);
  _cancelAction = std::move(cancelAction);
  engine::World& world = GetWorld();
  economy::SetText(_popupTitle, economy::Localized(world, "popup_sync_account_title", providerName));
  const std::string message = economy::Localized(world, "popup_sync_account_message", accountName, accountTrophies);
  const size_t first = message.find('\n');
  const size_t last = message.rfind('\n');
  // For "A\nB\nC" `first` is 1 and `last` is 3: the main text becomes A, the sub text C, and B is
  // not shown.
  economy::SetText(_textMainMessage, message.substr(0, first));
  economy::SetText(_textSubMessage, last == std::string::npos ? message : message.substr(last + 1));
}

void AccountSyncPopupView::OnConfirmButtonClick() {
  // The closure owns a copy of the action, so a new Setup during the clip does not change what
  // this click runs.
  TransitionExit(0.0, [action = _confirmAction] {
    if (action) action();
  });
}

void AccountSyncPopupView::OnCancelButtonClick() {
  TransitionExit(0.0, [action = _cancelAction] {
    if (action) action();
  });
}

void AccountSyncPopupView::TransitionEnter(double delay, Action completion) {
  framework::effects::FxActionPlayer* player = _transitionEnter.Get();
  if (!player) {
    if (completion) completion();
  } else if (!player->IsPlaying()) {
    player->Play(delay, std::move(completion));
  }
}

void AccountSyncPopupView::TransitionExit(double delay, Action completion) {
  framework::effects::FxActionPlayer* player = _transitionEnter.Get();
  if (!player) {
    if (completion) completion();
  } else if (!player->IsPlaying()) {
    player->PlayReverse(delay, std::move(completion));
  }
}

}  // namespace social
