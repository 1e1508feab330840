#pragma once

// FriendlyMatchPopupViewController is the popup through which the player challenges a friend to a friendly match
// (create mode, SetupPlay) or answers a friend's challenge (response mode, SetupRequest), and the one observer of
// the battle-requests client. The main hub builds it with itself, keeps it, presents it and dismisses it through
// the close callback. A challenge or an answer waits for the match-found push, which makes the friendly matchmaking
// screen the scene's root with the found match (the hub and this popup go with the old root); every way out of that
// screen builds a new main hub.
//
// The popup deals with at most one request of its own since its last opening (MatchId): the close step cancels it
// on the server, a cancel push counts only for it, and muting cancels every other held request, never it. Messages
// are localized short messages of the wireframe. A request the server refuses to cancel leaves the popup open with
// its close control shown again. Continuations do nothing once the popup is gone; the picture requests are cancelled
// when it is dismissed. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "assets/bundles/asset_bundle_library.h"
#include "assets/items/tour_assets_collection.h"
#include "core/config/runtime_configuration.h"
#include "core/connection/request_canceler.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/clients/battle_requests_client.h"
#include "metagame/clients/friends_client.h"
#include "metagame/clients/picture_client.h"
#include "metagame/clients/player_client.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tours_configs.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/main_hub/main_hub_neighbours.h"
#include "ui/screens/social/friendly_match_neighbours.h"
#include "ui/screens/social/friendly_match_popup_view.h"

namespace social {

class FriendlyMatchPopupViewController final : public framework::ViewControllerImplementation<FriendlyMatchPopupView>,
                                               public main_hub::IFriendlyMatchPopupViewController,
                                               public metagame::IBattleRequestObserver {
 public:
  using Action = std::function<void()>;

  static constexpr const char* kUnknownErrorKey = "unknown_error";
  static constexpr const char* kRequestSentKey = "social_friend_match_request_sent";
  static constexpr const char* kInviteCanceledKey = "friend_invite_canceled";
  // The nylon string, which a nylon-only match equips.
  static constexpr const char* kNylonStringId = "33cdfa58-11a7-472b-a409-c3ce53375b6b";
  static constexpr const char* kNylonEquipLocation = "friendly match nylon auto-equip";

  // Every reference outlives the popup; the clients and the screens are set. The screens are shared: the friendly
  // matchmaking screen's way back to a new hub holds them after the popup and the hub went.
  struct Services {
    framework::ISceneWireframe& wireframe;
    IFriendlyMatchMainHub& mainHub;
    std::shared_ptr<IFriendlyMatchScreens> screens;
    std::shared_ptr<metagame::IFriendsClient> friendsClient;
    std::shared_ptr<metagame::IPlayerClient> playerClient;
    std::shared_ptr<metagame::IBattleRequestsClient> battleRequestsClient;
    std::shared_ptr<metagame::IPictureClient> pictureClient;
    const metagame::IToursConfig& toursConfig;
    std::shared_ptr<const gameplay_data::IItemConfigCollection> itemConfigs;
    const metagame::IInventoryCacheReadonly& inventory;
    const assets::TourAssetsCollection& tourAssets;
    assets::IAssetBundleLibrary& assetBundleLibrary;
    const core::IRuntimeConfiguration& configuration;
    telemetry::IAnalytics& analytics;
    metagame::IMetagameLocalization& texts;
  };

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the base does).
  FriendlyMatchPopupViewController(engine::World& world, const std::string& viewTemplate, Services services);

  // ---- IFriendlyMatchPopupViewController ----
  bool HasRequestsWaiting() const override { return _s.battleRequestsClient->HasRequestWaiting(); }
  bool IsOpen() const override { return _isOpen; }
  void Register() override;
  // The first held request, with the friend who sent it; nothing when none is held.
  void SetupRequest() override;
  // A challenge to that friend; in response mode when a request with them is held already.
  void SetupPlay(const std::string& opponentId) override;
  void SetCloseAction(std::function<void()> closeAction) override { _onClose = std::move(closeAction); }

  // ---- IBattleRequestObserver ----
  void ReceivedRequest(const metagame::BattleRequestInfo& request) override;
  void ReceivedCancel(const std::optional<metagame::BattleRequestInfo>& request) override;
  void ReceivedMatchInfo(const gameplay_data::MatchmakingData& data,
                         const std::shared_ptr<networking::IGameplayClient>& client,
                         const std::shared_ptr<const networking::IGameplayRemoteConfig>& tolerances) override;

  // ---- The screen ----
  void Present() override;
  void Dismiss() override;
  void Back() override { CloseClick(); }
  void OnApplicationPause(bool pause) override;

  void Close();
  // The close step of the close control, the back key and a resume while open.
  void CloseClick();
  void SendRequestClick();
  void AcceptClick();
  void RefuseClick();
  // The friend row's picture source.
  void GetFriendPicture(const std::string& url, IFriendsTab::PictureResult result);

  // ---- Test hooks ----
  const std::optional<std::string>& MatchId() const { return _matchId; }
  bool WaitingRequest() const { return _waitingRequest; }

 private:
  using Self = std::weak_ptr<FriendlyMatchPopupViewController>;
  Self WeakSelf();
  // Wraps a continuation so that it runs only while the popup lives.
  template <typename F>
  auto WhileAlive(F f);

  void Open();
  void LoadFriend(const std::string& friendId, std::function<void(const metagame::FriendInfo&)> loaded);
  void FriendLoaded(const metagame::FriendInfo& info);
  void SetupView(bool isCreatingRequest);
  void Mute();
  // Makes sure the tour's bundles are there (through the download popup, presented as a child) and its arena
  // loaded: then `success`; `cancel` when the player cancels the download, `failed` when the bundles do not load.
  void ValidateTourAssets(const std::string& tourId, Action success, Action cancel, Action failed);
  void ShowMessage(const std::string& key);
  int32_t MaxLevel() const { return _s.itemConfigs->GetMaximumLevelAnItemMayHave(); }
  // The friend as a team member, or an empty one before any friend was loaded.
  metagame::BattleTeamMemberInfo ActiveMember() const;
  metagame::BattleRequestInfo ActiveRequest() const;

  // Fixed after construction.
  Services _s;
  engine::World& _world;

  // Frame-loop state.
  core::RequestCanceler _requestCanceler;
  std::optional<metagame::BattleTeamMemberInfo> _activeBattleTeamMemberInfo;
  std::optional<metagame::BattleRequestInfo> _activeRequest;
  metagame::FriendInfo _friend;
  std::optional<std::string> _matchId;
  Action _onClose;
  bool _waitingRequest = false;
  bool _isOpen = false;
  // Counts the setups: a friend's load answered after a newer setup is dropped.
  uint64_t _setups = 0;
};

}  // namespace social
