/*
 * Fills a recycled row from one request and sends its accept and refuse taps to the
 * IFriendRequests last passed to Setup. Awake binds the two buttons once, and the handlers read
 * the stored request at tap time, so reusing the row needs no new binding. Until Setup has run, a
 * tap does nothing.
 */
#include "ui/screens/social/friend_request_cell_view.h"

#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shared/button_binding.h"
#include "ui/screens/social/friend_cell_view.h"

namespace social {

void FriendRequestCellView::Awake() {
  shared::BindPress(_btRequestAccept.Get(), this, &FriendRequestCellView::AcceptClick);
  shared::BindPress(_btRequestRefuse.Get(), this, &FriendRequestCellView::RefuseClick);
}

void FriendRequestCellView::Setup(const metagame::FriendRequestInfo& info, IFriendRequests& requests,
                                  bool isSuggestion) {
  _info = info;
  _requests = &requests;
  economy::SetColor(_imBg, isSuggestion ? _colorBgSuggestion : _colorBgRequest);
  // The row may still hold the picture of the request it showed before, so it is cleared and
  // hidden until the new one arrives.
  if (ui::Image* image = _imPlayer.Get()) {
    image->SetSprite(std::nullopt);
    image->GetGameObject().SetActive(false);
  }
  economy::SetText(_txPlayerName, info.Name);
  economy::SetText(_txPlayerInfo, "");
  economy::SetText(_txTrophies, std::to_string(info.Trophies));
  economy::SetVisible(_btRequestAccept, !isSuggestion);
  economy::SetVisible(_btRequestRefuse, !isSuggestion);
  economy::SetVisible(_btRequestSuggestionInvite, isSuggestion);
  economy::SetVisible(_btRequestSuggestionCancel, isSuggestion);
  // The answer can come after the row is gone or reused. The weak handle covers the first, and
  // comparing the address held at answer time covers the second.
  const engine::Weak<FriendRequestCellView> self(this);
  requests.RequestPlayerPictureGet(info.ProfilePicture, [self](const std::string& url, const ui::Sprite& picture) {
    if (FriendRequestCellView* live = self.Get()) {
      ShowPictureFor(live->_imPlayer, live->_info.ProfilePicture, url, picture);
    }
  });
}

void FriendRequestCellView::AcceptClick() {
  if (_requests) _requests->AcceptRequest(_info.PlayerId);
}

void FriendRequestCellView::RefuseClick() {
  if (_requests) _requests->RefuseRequest(_info.PlayerId);
}

void FriendRequestsRequestsView::Setup(int32_t count) {
  economy::SetText(_txRequestsNum, "(" + std::to_string(count) + ")");
}

}  // namespace social
