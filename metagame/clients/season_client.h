#pragma once

// SeasonClient is the client of the season reward track: it loads the
// current and previous season, claims the next milestone of the free or the
// premium track, skips the pending milestones, and reloads the seasons once
// the current one has ended. Claims and skips change the season and credit
// the reward at call time, before the request is queued; their answers only
// call back. A refused claim takes back the milestone claimed, the currencies,
// the bags still pending, the cards and the skins it credited; a refused
// skip is not undone.
//
// The load instance (built without caches) only hands UpdateSeasons'
// answer on. A claim on a track with nothing to claim is logged and changes
// and sends nothing (it would credit a milestone the player has not
// reached). An answer that does not read changes no cache. Frame-loop only.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/connection/i_metagame_client.h"
#include "core/connection/metagame_client_queue.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/reward_claimer.h"
#include "metagame/caches/season_cache.h"
#include "metagame/clients/client_life.h"
#include "metagame/models/player.h"
#include "metagame/models/player_season.h"

namespace metagame {

class ISeasonClient {
 public:
  virtual ~ISeasonClient() = default;
  virtual void UpdateSeasons(std::function<void(const core::Json&)> success,
                             std::function<void(const std::string&, const core::Json&)> failure) = 0;
  virtual void SkipPendingMilestones(PlayerSeason& season, std::function<void()> success) = 0;
  // `failure` (may be empty) runs with the code, once the claim is taken back, when the backend refuses it.
  virtual ClaimedReward ClaimNextFreeMilestone(PlayerSeason& season, std::function<void()> success,
                                               std::function<void(const std::string&)> failure) = 0;
  virtual ClaimedReward ClaimNextPremiumMilestone(PlayerSeason& season, std::function<void()> success,
                                                  std::function<void(const std::string&)> failure) = 0;
  virtual void RefreshSeason() = 0;
};

class SeasonClient final : public ISeasonClient {
 public:
  static constexpr const char* KGetSeasonsRoute = "metagame.seasonHandler.getSeasons";
  static constexpr const char* KClaimNextMilestoneRoute = "metagame.seasonHandler.claimNextMilestone";
  static constexpr const char* KSkipPendingMilestonesRoute = "metagame.seasonHandler.skipPendingMilestones";

  // The load instance. REQUIRES: client != nullptr; `player` and `queue`
  // outlive the client.
  SeasonClient(const Player& player, std::shared_ptr<core::IMetagameClient> client, core::IMetagameClientQueue& queue);
  // A full instance. REQUIRES: as above, and every cache outlives the client.
  SeasonClient(const Player& player, std::shared_ptr<core::IMetagameClient> client, core::IMetagameClientQueue& queue,
               SeasonCache& season_cache, PlayerCache& player_cache, InventoryCache& inventory_cache,
               BagCache& bag_cache, RewardClaimer reward_claimer);

  // A full instance reloads the season cache (and notifies) before `success`.
  void UpdateSeasons(std::function<void(const core::Json&)> success,
                     std::function<void(const std::string&, const core::Json&)> failure) override;
  // Claimed set to unlocked on both tracks right after queueing; credits nothing.
  void SkipPendingMilestones(PlayerSeason& season, std::function<void()> success) override;
  ClaimedReward ClaimNextFreeMilestone(PlayerSeason& season, std::function<void()> success,
                                       std::function<void(const std::string&)> failure) override;
  ClaimedReward ClaimNextPremiumMilestone(PlayerSeason& season, std::function<void()> success,
                                          std::function<void(const std::string&)> failure) override;
  // Reloads the seasons only once the current (else previous) one has ended.
  void RefreshSeason() override;

 private:
  ClaimedReward Claim(PlayerSeason& season, bool premium, std::function<void()> success,
                      std::function<void(const std::string&)> failure);
  static RewardTrack& TrackOf(PlayerSeason& season, bool premium);
  // The track's last claimed milestone of the season of that id, from `from` to `to`; nothing when it is not `from`.
  void MoveClaimed(const std::string& season_id, bool premium, int32_t from, int32_t to);

  // Fixed after construction.
  const Player& _player;
  const std::shared_ptr<core::IMetagameClient> _client;
  core::IMetagameClientQueue& _queue;
  // Null on the load instance.
  SeasonCache* _seasonCache = nullptr;
  PlayerCache* _playerCache = nullptr;
  InventoryCache* _inventoryCache = nullptr;
  BagCache* _bagCache = nullptr;
  [[maybe_unused]] std::optional<RewardClaimer> _rewardClaimer;

  // Frame-loop state.
  // "season/track/milestone index" -> its claims applied and not taken back.
  std::map<std::string, int32_t> claims_standing_;
  ClientLife life_;
};

}  // namespace metagame
