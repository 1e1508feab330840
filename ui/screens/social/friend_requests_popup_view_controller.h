#pragma once

// FriendRequestsPopupViewController is the friend-requests popup: it lists
// the requests other players sent (the server's list replaces the cache at
// each presentation), answers one request (its row goes at once, before
// the server confirms) or all of them (the popup closes at once), and
// reports each step. Its opener presents it, and dismisses and destroys it
// when it closes. Pending requests are cancelled at dismissal. Frame-loop
// only.

#include <functional>
#include <memory>
#include <string>

#include "core/connection/request_canceler.h"
#include "metagame/clients/friends_client.h"
#include "metagame/clients/picture_client.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/social/friend_requests_popup_view.h"
#include "ui/screens/social/i_friend_requests.h"

namespace social {

class FriendRequestsPopupViewController final : public framework::ViewControllerImplementation<FriendRequestsPopupView>,
                                                public IFriendRequests {
 public:
  // Builds the view from `viewTemplate` (throws std::invalid_argument as the base does) and sets it up with this
  // popup. REQUIRES: the clients are set; analytics outlives the popup.
  FriendRequestsPopupViewController(engine::World& world, const std::string& viewTemplate,
                                    std::shared_ptr<metagame::IFriendsClient> friendsClient,
                                    std::shared_ptr<metagame::IPictureClient> pictureClient,
                                    telemetry::IAnalytics& analytics);

  void SetupCallback(std::function<void()> onClose) { _onClose = std::move(onClose); }
  void Present() override;
  void Dismiss() override;
  void Back() override { OnClose(); }
  void OnClose();

  // ---- IFriendRequests ----
  int32_t SuggestionsNum() const override { return 0; }
  int32_t RequestsNum() const override { return _friendsClient->FriendRequestsNum(); }
  void GetNumberRemoteFriendRequests(CountResult result) override;
  const metagame::FriendRequestInfo& RequestGet(int32_t index) const override {
    return _friendsClient->FriendRequestGet(index);
  }
  void RequestPlayerPictureGet(const std::string& url, PictureResult result) override;
  void AcceptRequest(const std::string& friendId) override;
  void RefuseRequest(const std::string& friendId) override;
  void AcceptAllRequests() override;
  void RefuseAllRequests() override;

 private:
  std::weak_ptr<FriendRequestsPopupViewController> Self();

  // Fixed after construction.
  std::shared_ptr<metagame::IFriendsClient> _friendsClient;
  std::shared_ptr<metagame::IPictureClient> _pictureClient;
  telemetry::IAnalytics& _analytics;

  // Frame-loop state.
  core::RequestCanceler _requestCanceler;
  std::function<void()> _onClose;
};

}  // namespace social
