#pragma once

// BattleRequestsClient carries friendly matches between friends: a request
// to a friend, joining or cancelling one, muting incoming ones, and the
// pushes about them. The open requests live in the battle-requests cache; the
// cache changes before the one observer hears of it (and changes with no
// observer too). The create, join and cancel routes are queued with the
// strategy None and change the cache only in their answer; a refused route is
// logged as "{code} - {errorMessage}" (the failure's code and message text,
// never the rest of the answer) and reported through the caller's failure
// callback. A request push adds its request (a repeated one adds a second
// entry); a cancel push removes the first request naming "cancellerId" and
// tells the observer what it removed, none when nothing matched.
//
// Between WaitForMatch and the first match-found push (or CancelWaitForMatch)
// the client waits for the match: the push unsubscribes, a failure code is
// dropped silently, a push the match cannot be played from (ReadFoundMatch)
// is logged and dropped; a match removes the requests of both players and
// hands the matchmaking data, a gameplay client (not connected) and the
// tolerances to the observer. The match's tour is the first team-A player's
// "tourId", "Tour1" when missing. Nothing throws out of a push. Dispose
// unsubscribes everything and drops the connection; after it the
// subscription operations do nothing. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/connection/i_metagame_client.h"
#include "core/connection/metagame_client_queue.h"
#include "match/descriptors/matchmaking_data_factory.h"
#include "match/networking/gameplay_remote_config.h"
#include "metagame/caches/friends_cache.h"
#include "metagame/caches/region_cache.h"
#include "metagame/clients/gameplay_client_factory.h"
#include "platform/engine/preferences.h"

namespace metagame {

class IBattleRequestObserver {
 public:
  virtual ~IBattleRequestObserver() = default;
  virtual void ReceivedRequest(const BattleRequestInfo& request) = 0;
  // The removed request; none when no open request named the canceller.
  virtual void ReceivedCancel(const std::optional<BattleRequestInfo>& request) = 0;
  virtual void ReceivedMatchInfo(const gameplay_data::MatchmakingData& data,
                                 const std::shared_ptr<networking::IGameplayClient>& client,
                                 const std::shared_ptr<const networking::IGameplayRemoteConfig>& tolerances) = 0;
};

class IBattleRequestsClient {
 public:
  using Success = std::function<void()>;
  using Failure = std::function<void()>;
  // The answer's "friendMatchId".
  using RequestSuccess = std::function<void(const std::string& matchId)>;

  virtual ~IBattleRequestsClient() = default;
  virtual bool HasRequestWaiting() const = 0;
  virtual void Subscribe() = 0;
  virtual void Unsubscribe() = 0;
  virtual const std::vector<BattleRequestInfo>& GetRequests() const = 0;
  virtual void SetClientFactory(IGameplayClientFactory* clientFactory) = 0;
  virtual void MuteFriendlyMatches(Success success, Failure failure) = 0;
  virtual void SendRequestMatch(const std::string& opponentId, int32_t levelCap, const std::string& tourId,
                                bool allowAllStrings, RequestSuccess success, Failure fail) = 0;
  virtual void SendAcceptRequest(const std::string& matchId, Success success, Failure fail) = 0;
  virtual void SendCancelRequest(const std::string& matchId, Success success, Failure fail) = 0;
  virtual void WaitForMatch() = 0;
  virtual void CancelWaitForMatch() = 0;
  virtual void RegisterUniqueObserver(std::weak_ptr<IBattleRequestObserver> observer) = 0;
};

class BattleRequestsClient final : public IBattleRequestsClient {
 public:
  static constexpr const char* kMuteRoute = "metagame.friendsHandler.muteFriendlyMatches";
  static constexpr const char* kCreateRoute = "metagame.friendsHandler.createFriendMatch";
  static constexpr const char* kJoinRoute = "metagame.friendsHandler.friendMatchJoin";
  static constexpr const char* kCancelRoute = "metagame.friendsHandler.cancelFriendMatch";
  static constexpr const char* kRequestPushRoute = "metagame.matchmakingHandler.friendMatchRequest";
  static constexpr const char* kCancelPushRoute = "metagame.matchmakingHandler.friendMatchCancelled";
  static constexpr const char* kMatchFoundRoute = "metagame.matchmakingHandler.matchFound";
  static constexpr const char* kDefaultTour = "Tour1";

  // REQUIRES: `client` is set; the rest outlive the client.
  BattleRequestsClient(std::shared_ptr<core::IMetagameClient> client, core::IMetagameClientQueue& queue,
                       const match_descriptors::MatchmakingDataFactory& gameplayMatchFactory,
                       BattlesRequestCache& cache, const IRegionCacheReadonly& regionCache,
                       engine::Preferences& preferences);
  ~BattleRequestsClient() override { Dispose(); }
  BattleRequestsClient(const BattleRequestsClient&) = delete;
  BattleRequestsClient& operator=(const BattleRequestsClient&) = delete;

  bool HasRequestWaiting() const override { return _cache.HasRequestWaiting(); }
  void Subscribe() override;
  void Unsubscribe() override;
  const std::vector<BattleRequestInfo>& GetRequests() const override { return _cache.GetRequests(); }
  // Until it is set a found match is logged and dropped.
  void SetClientFactory(IGameplayClientFactory* clientFactory) override { _clientFactory = clientFactory; }
  // Straight on the connection, an empty object.
  void MuteFriendlyMatches(Success success, Failure failure) override;
  // "friendId", "pings", "levelCap", "tourId", "allowAllStrings".
  void SendRequestMatch(const std::string& opponentId, int32_t levelCap, const std::string& tourId,
                        bool allowAllStrings, RequestSuccess success, Failure fail) override;
  // "matchId", "pings" and "region" (only when not empty).
  void SendAcceptRequest(const std::string& matchId, Success success, Failure fail) override;
  // "matchId".
  void SendCancelRequest(const std::string& matchId, Success success, Failure fail) override;
  void WaitForMatch() override;
  void CancelWaitForMatch() override;
  // Replaces any earlier observer.
  void RegisterUniqueObserver(std::weak_ptr<IBattleRequestObserver> observer) override {
    _observer = std::move(observer);
  }
  void Dispose();

 private:
  void Queue(const char* route, core::Json parameters, std::function<void(const core::Json&)> success, Failure fail);
  void OnRequestPush(const core::Json& push);
  void OnCancelPush(const core::Json& push);
  void OnMatchFound(const core::Json& push);

  std::shared_ptr<core::IMetagameClient> _client;
  core::IMetagameClientQueue& _queue;
  const match_descriptors::MatchmakingDataFactory& _gameplayMatchFactory;
  BattlesRequestCache& _cache;
  const IRegionCacheReadonly& _regionCache;
  engine::Preferences& preferences_;
  IGameplayClientFactory* _clientFactory = nullptr;
  std::weak_ptr<IBattleRequestObserver> _observer;
  const std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace metagame
