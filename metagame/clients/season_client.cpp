#include "metagame/clients/season_client.h"

#include <cassert>
#include <utility>

#include "core/logging/logger.h"
#include "metagame/clients/client_request.h"

namespace metagame {

SeasonClient::SeasonClient(const Player& player, std::shared_ptr<core::IMetagameClient> client,
                           core::IMetagameClientQueue& queue)
    : _player(player), _client(std::move(client)), _queue(queue) {
  assert(_client != nullptr);
}

SeasonClient::SeasonClient(const Player& player, std::shared_ptr<core::IMetagameClient> client,
                           core::IMetagameClientQueue& queue, SeasonCache& season_cache, PlayerCache& player_cache,
                           InventoryCache& inventory_cache, BagCache& bag_cache, RewardClaimer reward_claimer)
    : _player(player),
      _client(std::move(client)),
      _queue(queue),
      _seasonCache(&season_cache),
      _playerCache(&player_cache),
      _inventoryCache(&inventory_cache),
      _bagCache(&bag_cache),
      _rewardClaimer(std::move(reward_claimer)) {
  assert(_client != nullptr);
}

void SeasonClient::UpdateSeasons(std::function<void(const core::Json&)> success,
                                 std::function<void(const std::string&, const core::Json&)> failure) {
  core::Json parameters = core::Json::object();
  if (!_player.Id().empty()) parameters["playerId"] = _player.Id();
  if (!_player.AccessToken().empty()) parameters["accessToken"] = _player.AccessToken();
  SeasonCache* season_cache = _seasonCache;
  _client->Request(
      KGetSeasonsRoute, parameters,
      [season_cache, success = std::move(success)](const core::Json& payload) {
        if (season_cache != nullptr) {
          const auto read = TryRead(KGetSeasonsRoute, [&] {
            season_cache->UpdateCache(payload);
            return true;
          });
          if (!read) return;
        }
        if (success) success(payload);
      },
      [failure = std::move(failure)](const std::string&, const std::string& code, const core::Json& data) {
        if (failure) failure(code, data);
      });
}

void SeasonClient::SkipPendingMilestones(PlayerSeason& season, std::function<void()> success) {
  _queue.Request(
      KSkipPendingMilestonesRoute, BodyOf({{"instanceId", season.Id()}}),
      [success = std::move(success)](const core::Json&) {
        if (success) success();
      },
      nullptr);
  season.RewardsTrack().SkipPendingMilestones();
}

ClaimedReward SeasonClient::ClaimNextFreeMilestone(PlayerSeason& season, std::function<void()> success) {
  return Claim(season, season.RewardsTrack().FreeTrack(), "free", std::move(success));
}

ClaimedReward SeasonClient::ClaimNextPremiumMilestone(PlayerSeason& season, std::function<void()> success) {
  return Claim(season, season.RewardsTrack().PremiumTrack(), "premium", std::move(success));
}

ClaimedReward SeasonClient::Claim(PlayerSeason& season, RewardTrack& track, const char* track_name,
                                  std::function<void()> success) {
  if (!track.CanClaimNextMilestone()) {
    core::Logger::LogError("Season {seasonId}: no {track} milestone to claim", season.Id(), std::string(track_name));
    return {};
  }
  const PackReward reward = track.NextClaimableMilestone()->Rewards();
  track.ClaimNextMilestone();
  return ClaimNextMilestone(season, reward, track_name, std::move(success));
}

ClaimedReward SeasonClient::ClaimNextMilestone(const PlayerSeason& season, const PackReward& reward,
                                               const std::string& track, std::function<void()> success) {
  assert(_seasonCache != nullptr && _rewardClaimer);
  _seasonCache->NotifyObservers();
  ClaimedReward claimed = _rewardClaimer->ClaimReward(reward);
  _queue.Request(
      KClaimNextMilestoneRoute, BodyOf({{"instanceId", season.Id()}, {"track", track}}),
      [success = std::move(success)](const core::Json&) {
        if (success) success();
      },
      nullptr);
  return claimed;
}

void SeasonClient::RefreshSeason() {
  if (_seasonCache == nullptr) return;
  const PlayerSeason* season = _seasonCache->CurrentSeason();
  if (season == nullptr || !season->Season().Ended()) return;
  UpdateSeasons(nullptr, nullptr);
}

}  // namespace metagame
