#pragma once

// SeasonClient is the client of the season reward track: it loads the
// current and previous season, claims the next milestone of the free or the
// premium track, skips the pending milestones, and reloads the seasons once
// the current one has ended. Claims and skips change the season and credit
// the reward at call time, before the request is queued; their answers only
// call back, and nothing is undone when they fail.
//
// The load instance (built without caches) only hands UpdateSeasons'
// answer on. A claim on a track with nothing to claim is logged and changes
// and sends nothing (it would credit a milestone the player has not
// reached). An answer that does not read changes no cache. Frame-loop only.

#include <functional>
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
#include "metagame/models/player.h"
#include "metagame/models/player_season.h"

namespace metagame {

class ISeasonClient {
 public:
  virtual ~ISeasonClient() = default;
  virtual void UpdateSeasons(std::function<void(const core::Json&)> success,
                             std::function<void(const std::string&, const core::Json&)> failure) = 0;
  virtual void SkipPendingMilestones(PlayerSeason& season, std::function<void()> success) = 0;
  virtual ClaimedReward ClaimNextFreeMilestone(PlayerSeason& season, std::function<void()> success) = 0;
  virtual ClaimedReward ClaimNextPremiumMilestone(PlayerSeason& season, std::function<void()> success) = 0;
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
  ClaimedReward ClaimNextFreeMilestone(PlayerSeason& season, std::function<void()> success) override;
  ClaimedReward ClaimNextPremiumMilestone(PlayerSeason& season, std::function<void()> success) override;
  // Reloads the seasons only once the current (else previous) one has ended.
  void RefreshSeason() override;

  // Notifies the season cache, credits `reward`, then queues the claim on `track`.
  ClaimedReward ClaimNextMilestone(const PlayerSeason& season, const PackReward& reward, const std::string& track,
                                   std::function<void()> success);

 private:
  ClaimedReward Claim(PlayerSeason& season, RewardTrack& track, const char* track_name, std::function<void()> success);

  // Fixed after construction.
  const Player& _player;
  const std::shared_ptr<core::IMetagameClient> _client;
  core::IMetagameClientQueue& _queue;
  // Null on the load instance.
  SeasonCache* _seasonCache = nullptr;
  [[maybe_unused]] PlayerCache* _playerCache = nullptr;
  [[maybe_unused]] InventoryCache* _inventoryCache = nullptr;
  [[maybe_unused]] BagCache* _bagCache = nullptr;
  std::optional<RewardClaimer> _rewardClaimer;
};

}  // namespace metagame
