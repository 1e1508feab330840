#pragma once

// AccountSyncPopupView is the account-found popup's canvas view: the title
// with the provider's name, the message about the found account split into
// a main and a sub text, the confirm and cancel buttons and one enter clip,
// played forwards to enter and backwards before a button's action runs. It
// decides nothing else. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/weak.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/widgets/animated_button.h"

namespace social {

class AccountSyncPopupView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<ui::Text> _popupTitle;
  engine::Weak<ui::Text> _textMainMessage;
  engine::Weak<ui::Text> _textSubMessage;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;
  // The controls bound to OnConfirmButtonClick and OnCancelButtonClick when the view wakes.
  engine::Weak<framework::widgets::AnimatedButton> confirmButton;
  engine::Weak<framework::widgets::AnimatedButton> cancelButton;

  // The title "popup_sync_account_title" with the provider's name; "popup_sync_account_message" with the
  // account's name and trophies, its first line the main text and its last line the sub text (the whole
  // text in both without a newline). Either action may be empty.
  void Setup(const std::string& providerName, const std::string& accountName, int32_t accountTrophies,
             Action confirmAction, Action cancelAction);
  // The clip backwards, then the action. A click while the clip plays is dropped.
  void OnConfirmButtonClick();
  void OnCancelButtonClick();
  // Play the clip forwards or backwards; `completion` runs at its end, at once
  // without a clip. A clip already playing drops the call.
  void TransitionEnter(double delay, Action completion);
  void TransitionExit(double delay, Action completion);

 protected:
  void Awake() override;

 private:
  // Frame-loop state.
  Action _confirmAction;
  Action _cancelAction;
};

}  // namespace social
