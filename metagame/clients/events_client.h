#pragma once

// EventsClient is the client of the tournament feature: it loads the
// player's tournaments, signs up to a league (paying the entry before the
// request is queued), refreshes the signed tournament's bracket after a
// match, claims a finished tournament's prize, fetches score cards and
// reloads the tournaments on the round-qualification push.
//
// The load instance (built without caches) only offers UpdateTournament,
// which never writes a cache. A full instance writes the tournament, player
// and inventory caches from the answers. An answer that does not read
// changes no cache and calls nothing back. A bracket refresh is guarded by
// the tournament's dirty mark, which any end of the refresh clears (a
// refresh that fails for good too, so the next match refreshes again).
// Answers still apply after the client is gone (the caches outlive it).
// Frame-loop only.

#include <functional>
#include <memory>
#include <string>

#include "core/connection/i_metagame_client.h"
#include "core/connection/metagame_client_queue.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/region_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/caches/tournament_cache.h"
#include "metagame/models/bag_prize.h"
#include "metagame/models/player.h"
#include "metagame/models/player_tournament.h"
#include "metagame/models/tournament_score_card.h"

namespace metagame {

class IEventsClient {
 public:
  virtual ~IEventsClient() = default;
  virtual void SubscribeToPromotion(std::function<void()> callback) = 0;
  // (coins taken, gems taken). `metadata` may be null (sent as {}). A failed request gives back what was taken,
  // then `failed` (may be empty) runs with the failure's code; the queue's own error handling runs either way, and
  // a refused sign-up the queue sends again and the backend accepts takes the entry once more.
  virtual void SignUpToTournament(const TournamentLeague& league, bool force_gems,
                                  const PlayerTournamentMetadata* metadata,
                                  std::function<void(int32_t, int32_t)> succeeded,
                                  std::function<void(const std::string&)> failed = nullptr) = 0;
  virtual void RefreshTournament(std::function<void(const PlayerTournament&)> success) = 0;
  virtual void RefreshEvents() = 0;
  virtual void ClaimTournamentRewards(std::function<void(const BagPrize&)> success,
                                      std::function<void(const std::string&)> failure) = 0;
  virtual void UpdateTournament(std::function<void(const core::Json&)> success,
                                std::function<void(const std::string&, const core::Json&)> failure) = 0;
  virtual void GetTournamentScoreCard(const std::string& player_id, const std::string& tournament_id,
                                      std::function<void(const TournamentScoreCard&)> success,
                                      std::function<void()> failure) = 0;
  virtual void Dispose() = 0;
};

class EventsClient final : public IEventsClient {
 public:
  static constexpr const char* kSignUpToTournamentRoute = "metagame.eventsHandler.tournamentSignUp";
  static constexpr const char* kClaimTournamentsRoute = "metagame.eventsHandler.claimTournamentReward";
  static constexpr const char* kGetTournamentsRoute = "metagame.eventsHandler.getPlayerTournament";
  static constexpr const char* kGetTournamentCurrentBracketRoute = "metagame.eventsHandler.getCurrentTournamentBracket";
  static constexpr const char* kGetTournamentScoreCardRoute = "metagame.eventsHandler.getTournamentScoreCard";
  static constexpr const char* kPushTournamentQualifiedRoute = "tournament.roundQualification";
  static constexpr int32_t kBracketRefreshRetries = 5;

  // The load instance: UpdateTournament only. REQUIRES: client != nullptr;
  // `player` and `queue` outlive the client.
  EventsClient(const Player& player, std::shared_ptr<core::IMetagameClient> client, core::IMetagameClientQueue& queue);
  // A full instance. REQUIRES: as above, and every cache outlives the client.
  EventsClient(const Player& player, std::shared_ptr<core::IMetagameClient> client, core::IMetagameClientQueue& queue,
               PlayerCache& player_cache, InventoryCache& inventory_cache, ShopCache& shop_cache,
               TournamentCache& tournament_cache, const IRegionCacheReadonly& region_cache);
  ~EventsClient() override { Dispose(); }
  EventsClient(const EventsClient&) = delete;
  EventsClient& operator=(const EventsClient&) = delete;

  // The push reloads the tournaments, then calls `callback` when set.
  void SubscribeToPromotion(std::function<void()> callback) override;
  // Pays the entry (with `force_gems` the missing coins in gems), then
  // queues the sign-up; the answer reloads the tournament cache. An entry
  // the player cannot pay is logged and nothing is queued.
  void SignUpToTournament(const TournamentLeague& league, bool force_gems, const PlayerTournamentMetadata* metadata,
                          std::function<void(int32_t, int32_t)> succeeded,
                          std::function<void(const std::string&)> failed = nullptr) override;
  // The signed tournament's bracket when no refresh of it is under way;
  // else the events when no next tournament is known; else nothing.
  void RefreshTournament(std::function<void(const PlayerTournament&)> success) override;
  // Reloads the tournament cache without notifying; failures are dropped.
  void RefreshEvents() override;
  // Claims the signed tournament held at call time; without one it is
  // logged and nothing is sent.
  void ClaimTournamentRewards(std::function<void(const BagPrize&)> success,
                              std::function<void(const std::string&)> failure) override;
  void UpdateTournament(std::function<void(const core::Json&)> success,
                        std::function<void(const std::string&, const core::Json&)> failure) override;
  // The local player's own signed tournament is answered at once from the cache.
  void GetTournamentScoreCard(const std::string& player_id, const std::string& tournament_id,
                              std::function<void(const TournamentScoreCard&)> success,
                              std::function<void()> failure) override;
  void Dispose() override;

  // REQUIRES: the caller marked `tournament` dirty.
  void RefreshTournamentBracket(std::shared_ptr<PlayerTournament> tournament,
                                std::function<void(const PlayerTournament&)> success);
  void CollectPrize(const BagPrize& prize);

 private:
  // What the answers need; shared with the handlers in flight.
  struct Shared;

  std::shared_ptr<Shared> shared_;
};

}  // namespace metagame
