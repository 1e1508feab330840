/*
 * Shows the state of the requests and forwards the popup's buttons to IFriendRequests and the
 * close callback. Setup hands the requests to the scroller delegate, whose enter and exit
 * callbacks toggle the sticky title, and asks for the remote count. UpdateList then redraws
 * everything from the cached count, overriding what the remote count had set.
 */
#include "ui/screens/social/friend_requests_popup_view.h"

#include <string>
#include <utility>

#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shared/button_binding.h"

namespace social {

void FriendRequestsPopupView::Awake() {
  framework::RegularView::Awake();
  shared::BindPress(_btAccept.Get(), this, &FriendRequestsPopupView::AcceptAllClick);
  shared::BindPress(_btRefuse.Get(), this, &FriendRequestsPopupView::RefuseAllClick);
  shared::BindPress(_btClose.Get(), this, &FriendRequestsPopupView::OnClose);
  // This call also shows the no-request panel, so the panel must be hidden after it. The popup
  // thus opens with dead controls but without claiming that there are no requests.
  EnableButtons(false);
  economy::SetVisible(_pnNoRequest, false);
  economy::SetVisible(_topRequestTitle, false);
}

void FriendRequestsPopupView::Setup(IFriendRequests& requests, std::function<void()> onClose) {
  _requests = &requests;
  _onClose = std::move(onClose);
  // The callbacks below may outlive the view, so they hold it weakly and do nothing once it is
  // gone.
  const engine::Weak<FriendRequestsPopupView> self(this);
  if (FriendRequestScrollerDelegate* scroller = _scroller.Get()) {
    scroller->Setup(
        requests,
        [self] {
          if (FriendRequestsPopupView* live = self.Get()) live->RequestTitleEnter();
        },
        [self] {
          if (FriendRequestsPopupView* live = self.Get()) live->RequestTitleExit();
        });
  }
  requests.GetNumberRemoteFriendRequests([self](int32_t count) {
    // A count of 0 changes nothing here: the panel stays hidden until UpdateList decides from the
    // cache.
    if (FriendRequestsPopupView* live = self.Get(); live && count > 0) live->EnableButtons(true);
  });
}

void FriendRequestsPopupView::EnableButtons(bool haveRequests) {
  economy::SetVisible(_pnNoRequest, !haveRequests);
  // The groups only fade the buttons; the loop over the buttons is what stops the presses.
  const float alpha = haveRequests ? 1.0f : kDisabledAlpha;
  for (const engine::Weak<ui::CanvasGroup>& group : {_btRefuseGroup, _btAcceptGroup}) {
    if (ui::CanvasGroup* live = group.Get()) live->SetAlpha(alpha);
  }
  for (const engine::Weak<ui::Button>& button : {_btRefuse, _btAccept}) {
    if (ui::Button* live = button.Get()) live->SetInteractable(haveRequests);
  }
}

void FriendRequestsPopupView::UpdateList() {
  if (FriendRequestScrollerDelegate* scroller = _scroller.Get()) scroller->UpdateList();
  if (!_requests) return;
  economy::SetText(_txRequestNum, "(" + std::to_string(_requests->RequestsNum()) + ")");
  EnableButtons(_requests->RequestsNum() > 0);
}

void FriendRequestsPopupView::RequestTitleEnter() { economy::SetVisible(_topRequestTitle, true); }

void FriendRequestsPopupView::RequestTitleExit() { economy::SetVisible(_topRequestTitle, false); }

void FriendRequestsPopupView::AcceptAllClick() {
  if (_requests) _requests->AcceptAllRequests();
}

void FriendRequestsPopupView::RefuseAllClick() {
  if (_requests) _requests->RefuseAllRequests();
}

void FriendRequestsPopupView::OnClose() {
  if (_onClose) _onClose();
}

}  // namespace social
