/*
 * Connects the two tooltip buttons to stored actions and closes the tooltip after either one.
 * Awake binds the presses and Setup supplies the actions, which may be empty. Each handler keeps a
 * weak reference to the tooltip across its action and hides it only if it still exists.
 */
#include "ui/screens/social/tooltip_match_log_view.h"

#include <utility>

#include "ui/screens/shared/button_binding.h"

namespace social {

void TooltipMatchLogView::Awake() {
  framework::widgets::TooltipView::Awake();
  shared::BindPress(_seeProfileControl.Get(), this, &TooltipMatchLogView::SeeProfile);
  shared::BindPress(_addFriendControl.Get(), this, &TooltipMatchLogView::AddFriend);
}

void TooltipMatchLogView::Setup(std::function<void()> seeProfile, std::function<void()> addFriend, bool showAddFriend) {
  // This governs visibility alone: the add-friend action is stored below even when its button is
  // hidden.
  if (engine::GameObject* button = _addFriendButton.Get()) button->SetActive(showAddFriend);
  _seeProfileAction = std::move(seeProfile);
  _addFriendAction = std::move(addFriend);
}

void TooltipMatchLogView::SeeProfile() {
  // A copy: the action may destroy this view.
  const std::function<void()> action = _seeProfileAction;
  const engine::Weak<TooltipMatchLogView> self(this);
  if (action) action();
  if (TooltipMatchLogView* live = self.Get()) live->Hide();
}

void TooltipMatchLogView::AddFriend() {
  // Done before the action, while the view is sure to exist.
  if (engine::GameObject* button = _addFriendButton.Get()) button->SetActive(false);
  const std::function<void()> action = _addFriendAction;
  const engine::Weak<TooltipMatchLogView> self(this);
  if (action) action();
  if (TooltipMatchLogView* live = self.Get()) live->Hide();
}

}  // namespace social
