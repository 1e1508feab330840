#pragma once

// TooltipMatchLogView is the bubble a match-history cell opens under the
// opponent's name: a see-profile button and, when asked for, an add-friend
// button. See-profile runs its action and hides the tooltip; add-friend
// hides its button, runs its action and hides the tooltip. It is a
// TooltipView: shown once, destroyed when hidden, and hidden by a touch held
// elsewhere. Frame-loop only.

#include <functional>

#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/selectable.h"
#include "ui/framework/widgets/tooltip_view.h"

namespace social {

class TooltipMatchLogView : public framework::widgets::TooltipView {
 public:
  // ---- Template fields ----
  engine::Weak<engine::GameObject> _addFriendButton;
  engine::Weak<ui::Button> _addFriendControl;
  engine::Weak<ui::Button> _seeProfileControl;

  void Setup(std::function<void()> seeProfile, std::function<void()> addFriend, bool showAddFriend);
  void SeeProfile();
  void AddFriend();

 protected:
  void Awake() override;

 private:
  // Frame-loop state.
  std::function<void()> _seeProfileAction;
  std::function<void()> _addFriendAction;
};

}  // namespace social
