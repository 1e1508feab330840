#pragma once

// The clients that put the player into an online match. A request subscribes
// the found-match push first, then queues the request route (no options:
// Abort, no retries); the route only registers the player and answers an
// estimated wait, the match arrives as one push. The first push unsubscribes
// the route whatever it says; a code with "200" or "201" is a match, read
// into the matchmaking data, a gameplay client (not connected) and the
// tolerances for `onMatchFound`; any other code, and a match push that cannot
// be played from (ReadFoundMatch's faults), goes to `failure`. A failed
// request unsubscribes and calls `failure` with its code and "msg"; a
// successful cancel unsubscribes, a failed one keeps the subscription, so a
// match found after it still arrives. Nothing throws out of a push. The
// clients touch no cache and connect nothing; every callback may be empty.
// Destroying a client leaves its subscription to the connection, where a late
// push is dropped. Frame-loop only.
//
// MatchmakingClient serves tour matches, TournamentMatchmakingClient
// tournament rounds (it also sets the hard-currency price of a request before
// RequestMatch returns), NullMatchmakingClient stands where matchmaking must
// never start: it does nothing and calls nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/connection/i_metagame_client.h"
#include "core/connection/metagame_client_queue.h"
#include "match/descriptors/matchmaking_data_factory.h"
#include "match/networking/gameplay_remote_config.h"
#include "metagame/caches/region_cache.h"
#include "metagame/clients/gameplay_client_factory.h"
#include "metagame/models/player_tournament.h"
#include "platform/engine/preferences.h"

namespace metagame {

enum class MatchPaymentMethod : int32_t { SoftCurrency = 0, FreeEntries = 1 };
// "SoftCurrency" or "FreeEntries"; the number for any other value.
std::string MatchPaymentMethodName(MatchPaymentMethod method);

using OnMatchFound = std::function<void(const gameplay_data::MatchmakingData& data,
                                        const std::shared_ptr<networking::IGameplayClient>& client,
                                        const std::shared_ptr<const networking::IGameplayRemoteConfig>& tolerances)>;
// The estimated wait in seconds.
using AfterMatchRequest = std::function<void(float estimatedTime)>;
using MatchFailure = std::function<void(const std::string& code, const std::string& message)>;
using CancelSuccess = std::function<void()>;
using CancelFailure = std::function<void(const std::string& code)>;

// What both real clients take: the connection for pushes, the queue for
// requests, the builders of a found match and the preferences its tolerances
// are stored in. REQUIRES: all outlive the client.
struct MatchmakingDependencies {
  std::shared_ptr<core::IMetagameClient> client;
  core::IMetagameClientQueue* queue = nullptr;
  IGameplayClientFactory* clientFactory = nullptr;
  const match_descriptors::MatchmakingDataFactory* gameplayMatchFactory = nullptr;
  const IRegionCacheReadonly* regionCache = nullptr;
  engine::Preferences* preferences = nullptr;
};

class IMatchmakingClient {
 public:
  virtual ~IMatchmakingClient() = default;
  virtual void RequestMatch(OnMatchFound onMatchFound, AfterMatchRequest afterRequest, MatchFailure failure,
                            const std::string& tourId, MatchPaymentMethod matchPaymentMethod) = 0;
  virtual void CancelMatch(CancelSuccess success, CancelFailure failure) = 0;
  virtual void UnsubscribeFromRoutes() = 0;
};

class ITournamentMatchmakingClient {
 public:
  virtual ~ITournamentMatchmakingClient() = default;
  // `suggestConsumable` is accepted and not used.
  virtual void RequestMatch(const PlayerTournament& tournament, const TournamentBracket& bracket,
                            OnMatchFound onMatchFound, AfterMatchRequest afterRequest, MatchFailure failure,
                            bool burnWorstMatch, bool suggestConsumable, int32_t& hardCurrencyCost) = 0;
  virtual void CancelMatch(CancelSuccess success, CancelFailure failure) = 0;
  virtual void UnsubscribeFromRoutes() = 0;
};

// The request, push and cancel handling both real clients share.
class MatchmakingRoutes {
 public:
  MatchmakingRoutes(MatchmakingDependencies dependencies, std::string foundRoute);
  ~MatchmakingRoutes() { *alive_ = false; }
  MatchmakingRoutes(const MatchmakingRoutes&) = delete;
  MatchmakingRoutes& operator=(const MatchmakingRoutes&) = delete;

  // Adds "region" to `parameters` when the matchmaking region is not empty.
  void AddRegion(core::Json& parameters) const;
  core::Json Pings() const;
  void Subscribe(const std::string& tourId, OnMatchFound onMatchFound, MatchFailure failure);
  void Request(const std::string& route, core::Json parameters, AfterMatchRequest afterRequest, MatchFailure failure);
  void Cancel(core::Json parameters, CancelSuccess success, CancelFailure failure);
  void Unsubscribe();

 private:
  const MatchmakingDependencies deps_;
  const std::string found_route_;
  const std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class MatchmakingClient final : public IMatchmakingClient {
 public:
  static constexpr const char* kFindMatchRoute = "metagame.matchmakingHandler.findMatch";
  static constexpr const char* kFoundMatchRoute = "metagame.matchmakingHandler.matchFound";
  static constexpr const char* kCancelMatchRoute = "metagame.matchmakingHandler.cancelMatchmaking";

  explicit MatchmakingClient(MatchmakingDependencies dependencies)
      : routes_(std::move(dependencies), kFoundMatchRoute) {}

  // Sends "pings", "tour", "paymentMethod" and "region" (only when not empty).
  void RequestMatch(OnMatchFound onMatchFound, AfterMatchRequest afterRequest, MatchFailure failure,
                    const std::string& tourId, MatchPaymentMethod matchPaymentMethod) override;
  // Sends "roomType" "default", strategy None.
  void CancelMatch(CancelSuccess success, CancelFailure failure) override;
  void UnsubscribeFromRoutes() override { routes_.Unsubscribe(); }

 private:
  MatchmakingRoutes routes_;
};

class TournamentMatchmakingClient final : public ITournamentMatchmakingClient {
 public:
  static constexpr const char* kFindMatchRoute = "metagame.eventsHandler.findTournamentMatch";
  static constexpr const char* kFoundMatchRoute = "metagame.eventsHandler.tournamentMatchFound";
  static constexpr const char* kCancelMatchRoute = "metagame.matchmakingHandler.cancelMatchmaking";

  explicit TournamentMatchmakingClient(MatchmakingDependencies dependencies)
      : routes_(std::move(dependencies), kFoundMatchRoute) {}

  // Sends "burnWorstMatch", "pings" and "region" (only when not empty); the
  // match is played in the tournament's tour. `hardCurrencyCost` is the
  // next-match cost when burning the worst match, else 0.
  void RequestMatch(const PlayerTournament& tournament, const TournamentBracket& bracket, OnMatchFound onMatchFound,
                    AfterMatchRequest afterRequest, MatchFailure failure, bool burnWorstMatch, bool suggestConsumable,
                    int32_t& hardCurrencyCost) override;
  // Sends an empty object, strategy None.
  void CancelMatch(CancelSuccess success, CancelFailure failure) override;
  void UnsubscribeFromRoutes() override { routes_.Unsubscribe(); }

 private:
  MatchmakingRoutes routes_;
};

class NullMatchmakingClient final : public IMatchmakingClient {
 public:
  void RequestMatch(OnMatchFound, AfterMatchRequest, MatchFailure, const std::string&, MatchPaymentMethod) override {}
  void CancelMatch(CancelSuccess, CancelFailure) override {}
  void UnsubscribeFromRoutes() override {}
};

}  // namespace metagame
