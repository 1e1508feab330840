#pragma once

// FriendsTabViewController is the friends tab of the social hub and the
// IFriendsTab of its list. Each presentation subscribes to friend-list
// changes and request counts (dropped again at dismissal), turns a pending
// invite link into a friend request (then the requests popup), and loads
// the friend list from scratch; every list answer with friends reports the
// tab as entered and reloads the list. Play looks the friend up afresh and
// opens the friendly-match popup only for an online friend who has not
// muted; Facebook connects, links (with the account-link chest) or offers
// the found accounts; invite shares "<share address>/invite?id=<player id>".
// Screens it opens go into the main hub's queue. Friend loads and pictures
// are cancelled at dismissal; answers after the tab is gone do nothing.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/connection/request_canceler.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/clients/bags_client.h"
#include "metagame/clients/friends_client.h"
#include "metagame/clients/picture_client.h"
#include "metagame/clients/sync_client.h"
#include "services/external_request_handler.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/main_hub/tab_bar_item_view_controller.h"
#include "ui/screens/social/account_sync_popup_factory.h"
#include "ui/screens/social/friends_tab_view.h"
#include "ui/screens/social/i_friends_tab.h"
#include "ui/screens/social/social_main_hub.h"

namespace social {

// What the tab builds through the screen factory: each call a new, unpresented screen, or null.
class IFriendsTabScreens : public IAccountSyncPopupScreens {
 public:
  // The friend-requests popup; `close` runs when it closes.
  virtual framework::ViewControllerPtr CreateFriendRequestsPopupViewController(std::function<void()> close) = 0;
  // The profile hub of `playerId` on tab `tab`; `close` runs when it closes.
  virtual framework::ViewControllerPtr CreateProfileHubViewController(const std::string& playerId, int32_t tab,
                                                                      std::function<void()> close) = 0;
  virtual std::shared_ptr<main_hub::IBagOpenViewController> CreateBagOpenViewController() = 0;
};

// REQUIRES: everything referred to outlives the tab; the clients are set and the sync client has Facebook.
struct FriendsTabServices {
  std::function<void()> restartAction;
  framework::ISceneWireframe& wireframe;
  telemetry::IAnalytics& analytics;
  ISocialMainHub& mainHub;
  IFriendsTabScreens& viewControllerFactory;
  std::shared_ptr<metagame::ISyncClient> syncClient;
  std::shared_ptr<metagame::IFriendsClient> friendsClient;
  metagame::BagCache& bagCache;
  std::shared_ptr<metagame::IBagsClient> bagsClient;
  const metagame::PlayerCache& playerCache;
  std::shared_ptr<metagame::IPictureClient> pictureClient;
  services::IFriendInviteRequestHandler& inviteHandler;
};

class FriendsTabViewController final : public main_hub::TabBarItemViewController<FriendsTabView>,
                                       public main_hub::ITabBarItem,
                                       public IFriendsTab {
 public:
  static constexpr const char* kAnalyticsLocation = "friends";
  static constexpr const char* kAccountLinkBagPrefix = "FacebookAccountLinkBag";

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the base does).
  FriendsTabViewController(engine::World& world, const std::string& viewTemplate, FriendsTabServices services);

  std::string GetName() override { return "social_friends"; }
  void Present() override;
  void Dismiss() override;
  void OnApplicationPause(bool paused) override;

  // ---- IFriendsTab ----
  int32_t FriendsNum() const override { return services_.friendsClient->FriendsNum(); }
  int32_t OnlineFriendsNum() const override { return services_.friendsClient->OnlineFriendsCount(); }
  int32_t LeaderboardFriendsNum() const override { return services_.friendsClient->LeaderboardFriendsCount(); }
  int32_t LeaderboardPlayerIndex() const override { return services_.friendsClient->LeaderboardPlayerIndex(); }
  bool IsFacebookConnected() const override { return services_.friendsClient->IsFacebookConnected(); }
  void ConnectFacebook(Action cancel) override;
  const metagame::FriendInfo& OnlineFriendGet(int32_t index) const override {
    return services_.friendsClient->OnlineFriendGet(index);
  }
  const metagame::FriendInfo& LeaderboardFriendGet(int32_t index) const override {
    return services_.friendsClient->LeaderboardFriendGet(index);
  }
  const metagame::FriendInfo& LeaderboardPlayerGet() const override {
    return services_.friendsClient->LeaderboardPlayerGet();
  }
  void LeaderboardPlayerPictureGet(const std::string& url, PictureResult result) override;
  void Play(const std::string& playerId, Tooltip tooltip, Action finish) override;
  void CreateInvite() override;
  void DisplayRequests() override;
  void DisplayProfile(const std::string& playerId) override;
  void NumRemoteRequestsGet(CountResult result) override;
  void NumRequestsUpdateCallbackSet(CountResult update) override { _numRequestsUpdate = std::move(update); }
  void GoToPlayer() override;

  // ---- Facebook ----
  void ShowSyncAccountConfirmation(const metagame::PlayerRecoveryInfo& account, Action cancel);
  void ShowSyncAccountError(const std::string& message);
  void CollectAndShowAccountLinkChest();

 private:
  std::weak_ptr<FriendsTabViewController> Self();
  engine::World& World() const { return world_; }
  AccountSyncPopupFactory Popups();
  void PresentInHub(framework::ViewControllerPtr screen);
  // Dismisses `screen` from the hub and destroys it.
  void CloseInHub(const framework::ViewControllerPtr& screen);

  // Fixed after construction.
  engine::World& world_;
  FriendsTabServices services_;
  std::shared_ptr<metagame::ISyncProvider> _facebookProvider;

  // Frame-loop state.
  core::RequestCanceler _requestCanceler;
  CountResult _numRequestsUpdate;
};

}  // namespace social
