/*
 * Connects the popup's view to the friends and picture clients, answering the view's calls as its
 * IFriendRequests. The constructor sets up the view, which asks for the remote count at once;
 * Present then fetches the list and redraws when it arrives. Count, list and picture requests are
 * registered with one canceler, which Dismiss empties. Answers to requests are not registered
 * there, so dismissal does not cancel them through it.
 */
#include "ui/screens/social/friend_requests_popup_view_controller.h"

#include <utility>

namespace social {

namespace {

// The canceler gets a weak pointer and so does not keep the client alive; a client without
// ICancelableClient gives an empty one.
template <typename Client>
std::weak_ptr<core::ICancelableClient> Cancelable(const std::shared_ptr<Client>& client) {
  return std::dynamic_pointer_cast<core::ICancelableClient>(client);
}

}  // namespace

FriendRequestsPopupViewController::FriendRequestsPopupViewController(
    engine::World& world, const std::string& viewTemplate, std::shared_ptr<metagame::IFriendsClient> friendsClient,
    std::shared_ptr<metagame::IPictureClient> pictureClient, telemetry::IAnalytics& analytics)
    : framework::ViewControllerImplementation<FriendRequestsPopupView>(world, viewTemplate),
      _friendsClient(std::move(friendsClient)),
      _pictureClient(std::move(pictureClient)),
      _analytics(analytics) {
  // Setup calls back into GetNumberRemoteFriendRequests before the constructor ends, so the
  // clients must already be set, as the initializer list ensures.
  if (FriendRequestsPopupView* view = TView()) {
    // The popup destroys its view with itself, so the view never calls a gone popup.
    view->Setup(*this, [this] { OnClose(); });
  }
}

// Works only once a shared_ptr owns the popup, so it must not be called from the constructor.
std::weak_ptr<FriendRequestsPopupViewController> FriendRequestsPopupViewController::Self() {
  return std::static_pointer_cast<FriendRequestsPopupViewController>(shared_from_this());
}

void FriendRequestsPopupViewController::Present() {
  // Held weakly, so a pending list request does not keep a closed popup alive.
  const std::weak_ptr<FriendRequestsPopupViewController> self = Self();
  const int32_t request = _friendsClient->ListFriendRequests([self] {
    const std::shared_ptr<FriendRequestsPopupViewController> popup = self.lock();
    if (!popup) return;
    if (FriendRequestsPopupView* view = popup->TView()) view->UpdateList();
    popup->_analytics.EnteredFriendRequestsPopup(popup->RequestsNum());
  });
  _requestCanceler.Add(Cancelable(_friendsClient), request);
}

void FriendRequestsPopupViewController::Dismiss() {
  _requestCanceler.CancelRequests();
  // A fresh canceler lets a later presentation start with no old entries.
  _requestCanceler = core::RequestCanceler();
}

void FriendRequestsPopupViewController::OnClose() {
  if (_onClose) _onClose();
}

void FriendRequestsPopupViewController::GetNumberRemoteFriendRequests(CountResult result) {
  _requestCanceler.Add(Cancelable(_friendsClient), _friendsClient->GetNumberRemoteFriendRequests(std::move(result)));
}

void FriendRequestsPopupViewController::RequestPlayerPictureGet(const std::string& url, PictureResult result) {
  FriendRequestsPopupView* view = TView();
  const int32_t request = _pictureClient->GetPicture(
      url, engine::Weak<engine::GameObject>(view ? &view->GetGameObject() : nullptr),
      [url, result = std::move(result)](const ui::Sprite& picture) {
        if (result) result(url, picture);
      },
      0);
  _requestCanceler.Add(Cancelable(_pictureClient), request);
}

void FriendRequestsPopupViewController::AcceptRequest(const std::string& friendId) {
  _friendsClient->AcceptFriendRequest(friendId, nullptr);
  if (FriendRequestsPopupView* view = TView()) view->UpdateList();
  _analytics.AcceptFriendRequest(friendId);
}

void FriendRequestsPopupViewController::RefuseRequest(const std::string& friendId) {
  _friendsClient->RefuseFriendRequest(friendId, nullptr);
  if (FriendRequestsPopupView* view = TView()) view->UpdateList();
  _analytics.RejectFriendRequest(friendId);
}

void FriendRequestsPopupViewController::AcceptAllRequests() {
  _friendsClient->AcceptAllFriendRequests();
  _analytics.AcceptAllFriendRequests();
  // Closing comes last because the opener may destroy the popup inside the callback; nothing may
  // use the members after it.
  OnClose();
}

void FriendRequestsPopupViewController::RefuseAllRequests() {
  _friendsClient->RefuseAllFriendRequests();
  _analytics.RejectAllFriendRequests();
  OnClose();
}

}  // namespace social
