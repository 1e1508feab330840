#pragma once

// FriendsClient serves the social screens: the friend list page by page with
// its leaderboard and online friends (from the backend, the player's Facebook
// friends who play, or the global ranking in debug builds), single friend
// look-ups, the friend requests (count, list, send, accept, refuse), the two
// friends pushes, and connecting a Facebook account through the account sync
// client. It reads and writes the friends cache; removals and clears of
// requests and the sent mark happen before the route is sent and are never
// undone. A list page, friend or request list that does not read changes no
// cache and calls nobody (a look-up calls `failure`). The player's own
// Facebook id is never sent as a friend's. An answer, push or social-platform
// result that arrives after the client is gone reaches nobody. Frame-loop
// only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/config/runtime_configuration.h"
#include "core/connection/i_metagame_client.h"
#include "core/connection/metagame_client_queue.h"
#include "core/connection/request_canceler.h"
#include "metagame/caches/friends_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/clients/client_life.h"
#include "metagame/clients/ranking_client.h"
#include "metagame/clients/sync_client.h"
#include "metagame/models/metagame_localization.h"

namespace metagame {

class IFriendsClient {
 public:
  using Action = std::function<void()>;
  using FriendListUpdated = std::function<void(bool, const std::string&)>;
  using FriendSuccess = std::function<void(const FriendInfo& info)>;
  using TextFailure = std::function<void(const std::string& text)>;
  using CountSuccess = std::function<void(int32_t count)>;
  using NewLink = std::function<void(const std::vector<MatchBag>& bags)>;
  using Recover = std::function<void(const std::vector<PlayerRecoveryInfo>& accounts)>;

  virtual ~IFriendsClient() = default;
  virtual int32_t OnlineFriendsCount() const = 0;
  virtual int32_t LeaderboardFriendsCount() const = 0;
  // -1 before any load.
  virtual int32_t LeaderboardPlayerIndex() const = 0;
  virtual int32_t FriendsNum() const = 0;
  virtual int32_t FriendRequestsNum() const = 0;
  // The Facebook provider is logged in and synced.
  virtual bool IsFacebookConnected() const = 0;
  // Throw std::out_of_range outside the list or for an id that is no friend.
  virtual const FriendInfo& OnlineFriendGet(int32_t onlinePlayerIndex) const = 0;
  virtual const FriendInfo& LeaderboardFriendGet(int32_t leaderboardPlayerIndex) const = 0;
  virtual const FriendInfo& LeaderboardPlayerGet() const = 0;
  virtual const FriendInfo& FriendGet(const std::string& playerId) const = 0;
  virtual const FriendRequestInfo& FriendRequestGet(int32_t requestIndex) const = 0;
  // The next page (offset: the cache's FriendListLoadCount), after clearing the list when `resetCache`.
  virtual void FriendListLoad(bool resetCache) = 0;
  // With `useCacheData` and the friend cached: `success` at once and 0, nothing sent. Else the
  // request's id; `failure` (no code) for a refusal or an answer that does not read.
  virtual int32_t LoadFriend(const std::string& friendId, bool useCacheData, FriendSuccess success, Action failure) = 0;
  // Logs in to Facebook when needed, then links the first time or looks the account up.
  virtual void ConnectAndSyncFacebook(Action success, NewLink successNewLink, Recover successRecover, Action failure,
                                      Action cancel) = 0;
  // The friend-list push reloads the list from the start; `callback` hears every change of it.
  virtual void SubscribeToFriendInfoChanged(FriendListUpdated callback) = 0;
  virtual void UnsubscribeFromFriendInfoChanged() = 0;
  // Marks the request as sent; a refusal hands `failure` a localized text: "ZET-409" and
  // "ZET-304" keep the mark, any other code removes it.
  virtual void CreateFriendRequest(const std::string& friendId, Action success, TextFailure failure) = 0;
  virtual void CreateFriendRequestFromInvite(const std::string& friendId, Action success) = 0;
  virtual int32_t GetNumberRemoteFriendRequests(CountSuccess success) = 0;
  virtual int32_t ListFriendRequests(Action success) = 0;
  virtual void AcceptFriendRequest(const std::string& friendId, Action success) = 0;
  virtual void AcceptAllFriendRequests() = 0;
  virtual void RefuseFriendRequest(const std::string& friendId, Action success) = 0;
  virtual void RefuseAllFriendRequests() = 0;
  virtual void SubscribeToNumRemoteFriendRequestUpdate(CountSuccess update) = 0;
  virtual void UnsubscribeToNumFriendRequestUpdate() = 0;
};

class FriendsClient final : public IFriendsClient, public core::ICancelableClient {
 public:
  static constexpr const char* kCreateFriendRequest = "metagame.friendsHandler.createFriendRequest";
  static constexpr const char* kCreateFriendRequestFromInvite = "metagame.friendsHandler.createFriendRequestFromInvite";
  static constexpr const char* kNumFriendRequestsGet = "metagame.friendsHandler.numFriendRequestsGet";
  static constexpr const char* kListFriendRequests = "metagame.friendsHandler.listFriendRequests";
  static constexpr const char* kAcceptFriendRequest = "metagame.friendsHandler.acceptFriendRequest";
  static constexpr const char* kAcceptAllFriendRequests = "metagame.friendsHandler.acceptAllFriendRequests";
  static constexpr const char* kRefuseFriendRequest = "metagame.friendsHandler.refuseFriendRequest";
  static constexpr const char* kRefuseAllFriendRequests = "metagame.friendsHandler.refuseAllFriendRequests";
  static constexpr const char* kLoadFriendList = "metagame.friendsHandler.loadFriendList";
  static constexpr const char* kLoadFriend = "metagame.friendsHandler.loadFriend";
  static constexpr const char* kLoadFriendListWithProvider = "metagame.friendsHandler.loadFriendListWithProvider";
  static constexpr const char* kFriendListUpdate = "metagame.eventsHandler.friendListUpdated";
  static constexpr const char* kNumRequestsUpdate = "metagame.eventsHandler.NumRequestsUpdate";

  // Takes the sync client's Facebook provider. REQUIRES: the sync client has one; every reference
  // outlives the client.
  FriendsClient(std::shared_ptr<core::IMetagameClient> client, std::shared_ptr<ISyncClient> syncClient,
                core::IMetagameClientQueue& queue, FriendsCache& friendsCache, PlayerCache& playerCache,
                const core::IRuntimeConfiguration& configuration, IRankingClient& rankingClient,
                IMetagameLocalization& localization);

  int32_t OnlineFriendsCount() const override { return friendsCache_.OnlineFriendsCount(); }
  int32_t LeaderboardFriendsCount() const override { return friendsCache_.LeaderboardFriendsCount(); }
  int32_t LeaderboardPlayerIndex() const override { return friendsCache_.LeaderboardPlayerIndex(); }
  int32_t FriendsNum() const override { return friendsCache_.FriendsNum(); }
  int32_t FriendRequestsNum() const override { return friendsCache_.FriendRequestNum(); }
  bool IsFacebookConnected() const override;
  const FriendInfo& OnlineFriendGet(int32_t index) const override { return friendsCache_.OnlineFriendGet(index); }
  const FriendInfo& LeaderboardFriendGet(int32_t index) const override {
    return friendsCache_.LeaderboardFriendGet(index);
  }
  const FriendInfo& LeaderboardPlayerGet() const override { return friendsCache_.LeaderboardPlayerGet(); }
  const FriendInfo& FriendGet(const std::string& playerId) const override { return friendsCache_.FriendGet(playerId); }
  const FriendRequestInfo& FriendRequestGet(int32_t index) const override {
    return friendsCache_.FriendRequestGet(index);
  }
  void FriendListLoad(bool resetCache) override;
  int32_t LoadFriend(const std::string& friendId, bool useCacheData, FriendSuccess success, Action failure) override;
  void ConnectAndSyncFacebook(Action success, NewLink successNewLink, Recover successRecover, Action failure,
                              Action cancel) override;
  void SubscribeToFriendInfoChanged(FriendListUpdated callback) override;
  void UnsubscribeFromFriendInfoChanged() override;
  void CreateFriendRequest(const std::string& friendId, Action success, TextFailure failure) override;
  void CreateFriendRequestFromInvite(const std::string& friendId, Action success) override;
  int32_t GetNumberRemoteFriendRequests(CountSuccess success) override;
  int32_t ListFriendRequests(Action success) override;
  void AcceptFriendRequest(const std::string& friendId, Action success) override {
    AnswerFriendRequest(kAcceptFriendRequest, friendId, std::move(success));
  }
  void AcceptAllFriendRequests() override { AnswerAllFriendRequests(kAcceptAllFriendRequests); }
  void RefuseFriendRequest(const std::string& friendId, Action success) override {
    AnswerFriendRequest(kRefuseFriendRequest, friendId, std::move(success));
  }
  void RefuseAllFriendRequests() override { AnswerAllFriendRequests(kRefuseAllFriendRequests); }
  void SubscribeToNumRemoteFriendRequestUpdate(CountSuccess update) override;
  void UnsubscribeToNumFriendRequestUpdate() override;
  void CancelRequest(int32_t request) override { queue_.CancelRequest(request); }

  // The localization key of a refused friend request's code.
  static const char* FriendRequestErrorKey(const std::string& code);

 private:
  // The local player as a friend entry, built afresh.
  FriendInfo LocalPlayer() const;
  void LoadProviderFriends();
  // Merges a page's "friends" when present and not empty, then tells the screen; false when nothing merged.
  bool MergePage(const char* route, const core::Json& payload);
  void NotifyListUpdated();
  // A queued request without options or failure callback; `success` skipped when empty.
  int32_t Queue(const char* route, core::Json body, std::function<void(const core::Json&)> success);
  // Removes the request (or all) before sending the accept or refuse route.
  void AnswerFriendRequest(const char* route, const std::string& friendId, Action success);
  void AnswerAllFriendRequests(const char* route);
  void Synchronize(Action success, NewLink successNewLink, Recover successRecover, Action failure);

  // Fixed after construction.
  const std::shared_ptr<core::IMetagameClient> client_;
  const std::shared_ptr<ISyncClient> syncClient_;
  core::IMetagameClientQueue& queue_;
  FriendsCache& friendsCache_;
  PlayerCache& playerCache_;
  const core::IRuntimeConfiguration& configuration_;
  IRankingClient& rankingClient_;
  IMetagameLocalization& localization_;
  const std::shared_ptr<ISyncProvider> facebookProvider_;

  // Frame-loop state.
  FriendListUpdated _friendListUpdated;
  ClientLife life_;
};

}  // namespace metagame
