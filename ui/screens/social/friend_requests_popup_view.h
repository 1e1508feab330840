#pragma once

// FriendRequestsPopupView is the friend-requests popup's view: the list of
// requests, a title that sticks to the top while a long list is scrolled,
// the no-request panel, the request count, and the accept-all and
// refuse-all controls, faded to 0.4 and dead while there is no request.
// Frame-loop only.

#include <functional>

#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/canvas.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/view.h"
#include "ui/screens/social/friend_request_scroller_delegate.h"
#include "ui/screens/social/i_friend_requests.h"

namespace social {

class FriendRequestsPopupView : public framework::RegularView {
 public:
  static constexpr float kDisabledAlpha = 0.4f;

  // ---- Template fields ----
  engine::Weak<engine::GameObject> _pnNoRequest;
  engine::Weak<engine::GameObject> _topRequestTitle;
  engine::Weak<FriendRequestScrollerDelegate> _scroller;
  engine::Weak<ui::CanvasGroup> _btRefuseGroup;
  engine::Weak<ui::CanvasGroup> _btAcceptGroup;
  engine::Weak<ui::Button> _btRefuse;
  engine::Weak<ui::Button> _btAccept;
  engine::Weak<ui::Button> _btClose;
  engine::Weak<ui::Text> _txRequestNum;

  // Asks the server's request count and enables the all-controls for any above 0. REQUIRES: `requests` outlives
  // the view's use of it; `onClose` may be empty.
  void Setup(IFriendRequests& requests, std::function<void()> onClose);
  void EnableButtons(bool haveRequests);
  void UpdateList();
  void RequestTitleEnter();
  void RequestTitleExit();
  void AcceptAllClick();
  void RefuseAllClick();
  void OnClose();

 protected:
  void Awake() override;

 private:
  // Frame-loop state.
  std::function<void()> _onClose;
  IFriendRequests* _requests = nullptr;
};

}  // namespace social
