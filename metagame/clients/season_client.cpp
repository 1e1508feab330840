/*
 * Loads the seasons and claims or skips milestones, changing the caches at once and settling with
 * the backend afterwards. A claim moves the track, notifies, credits the reward and then queues
 * the request, with a LocalChange able to take the claim back or apply it again. Both public claim
 * methods run through Claim, where claims_standing_ decides whether an undo or a redo moves the
 * track. UpdateSeasons goes straight to the client instead of the queue, and RefreshSeason calls
 * it for a season that has ended.
 */
#include "metagame/clients/season_client.h"

#include <cassert>
#include <utility>

#include "core/logging/logger.h"
#include "metagame/clients/client_request.h"
#include "metagame/clients/local_change.h"

namespace metagame {

// Leaves the cache pointers null, which UpdateSeasons and RefreshSeason test for and Claim asserts
// against.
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
  // The callback captures this pointer and not `this`, so it does not depend on the client still
  // existing; the cache has to exist when the answer comes.
  SeasonCache* season_cache = _seasonCache;
  _client->Request(
      KGetSeasonsRoute, parameters,
      [season_cache, success = std::move(success)](const core::Json& payload) {
        if (season_cache != nullptr) {
          const auto read = TryRead(KGetSeasonsRoute, [&] {
            season_cache->UpdateCache(payload);
            return true;
          });
          // An answer that does not read ends here, with neither `success` nor `failure` run.
          if (!read) return;
        }
        if (success) success(payload);
      },
      [failure = std::move(failure)](const std::string&, const std::string& code, const core::Json& data) {
        if (failure) failure(code, data);
      });
}

void SeasonClient::SkipPendingMilestones(PlayerSeason& season, std::function<void()> success) {
  // No failure handler is given, so a refusal reaches no caller and the local skip below stands.
  _queue.Request(
      KSkipPendingMilestonesRoute, BodyOf({{"instanceId", season.Id()}}),
      [success = std::move(success)](const core::Json&) {
        if (success) success();
      },
      nullptr);
  season.RewardsTrack().SkipPendingMilestones();
}

ClaimedReward SeasonClient::ClaimNextFreeMilestone(PlayerSeason& season, std::function<void()> success,
                                                   std::function<void(const std::string&)> failure) {
  return Claim(season, false, std::move(success), std::move(failure));
}

ClaimedReward SeasonClient::ClaimNextPremiumMilestone(PlayerSeason& season, std::function<void()> success,
                                                      std::function<void(const std::string&)> failure) {
  return Claim(season, true, std::move(success), std::move(failure));
}

ClaimedReward SeasonClient::Claim(PlayerSeason& season, bool premium, std::function<void()> success,
                                  std::function<void(const std::string&)> failure) {
  const char* track_name = premium ? "premium" : "free";
  RewardTrack& track = TrackOf(season, premium);
  if (!track.CanClaimNextMilestone()) {
    core::Logger::LogError("Season {seasonId}: no {track} milestone to claim", season.Id(), std::string(track_name));
    return {};
  }
  assert(_seasonCache != nullptr && _playerCache != nullptr && _bagCache != nullptr && _inventoryCache != nullptr);
  // Copied before the claim, because claiming moves the track past this milestone.
  const PackReward reward = track.NextClaimableMilestone()->Rewards();
  // With milestone 0 next, `before` is -1, the claim moves the track to 0, and the key reads like
  // `S2/free/0`.
  const int32_t before = track.LastClaimedMilestoneIndex();
  track.ClaimNextMilestone();
  auto change = std::make_shared<LocalChange>(*_playerCache);
  // Claims of one milestone can overlap (one refused and kept, the next sent): it stays claimed while any stands.
  const std::string key = season.Id() + "/" + track_name + "/" + std::to_string(before + 1);
  // Traced for one milestone: a claim gives 1; its refusal gives 0 and the track moves back; a
  // second claim gives 1; the first, accepted on its resend, gives 2; the second, refused, gives
  // 1, and the milestone stays claimed.
  ++claims_standing_[key];
  // The season is looked up again: a reload may have replaced it meanwhile.
  change->Add(
      [this, key, id = season.Id(), premium, before] {
        // The undo: while another claim of this milestone stands, the track keeps its place. At
        // zero the entry is erased, and a later claim starts counting from zero again.
        if (--claims_standing_[key] > 0) return;
        claims_standing_.erase(key);
        MoveClaimed(id, premium, before + 1, before);
      },
      [this, key, id = season.Id(), premium, before] {
        // The redo: the track moves only for the first standing claim, since a second one finds it
        // already moved.
        if (++claims_standing_[key] == 1) MoveClaimed(id, premium, before, before + 1);
      });
  // Observers run before the reward is credited, so they see the new track beside the old
  // currencies and bags.
  _seasonCache->NotifyObservers();
  ClaimedReward claimed = change->ClaimReward(*_bagCache, *_inventoryCache, reward);
  change->Measure();
  _queue.Request(KClaimNextMilestoneRoute, BodyOf({{"instanceId", season.Id()}, {"track", track_name}}),
                 life_.Guard([change, success = std::move(success)](const core::Json&) {
                   change->Accept();
                   if (success) success();
                 }),
                 // Not claimed: the milestone is there to be claimed again.
                 UndoOnRefusal(life_, change, std::move(failure)));
  return claimed;
}

RewardTrack& SeasonClient::TrackOf(PlayerSeason& season, bool premium) {
  return premium ? season.RewardsTrack().PremiumTrack() : season.RewardsTrack().FreeTrack();
}

// The undo passes from = before + 1 and to = before, the redo the reverse. Since the claim the
// season may have become the previous one, so both are searched by id. An undo from 0 to -1 that
// finds the track at 3 changes nothing.
void SeasonClient::MoveClaimed(const std::string& season_id, bool premium, int32_t from, int32_t to) {
  for (PlayerSeason* season : {_seasonCache->CurrentSeasonToUpdate(), _seasonCache->PreviousSeasonToUpdate()}) {
    if (season == nullptr || season->Id() != season_id) continue;
    RewardTrack& track = TrackOf(*season, premium);
    // A reload that already holds the backend's count is left alone.
    if (track.LastClaimedMilestoneIndex() != from) return;
    track.SetLastClaimedMilestoneIndex(to);
    _seasonCache->NotifyObservers();
    return;
  }
}

void SeasonClient::RefreshSeason() {
  if (_seasonCache == nullptr) return;
  const PlayerSeason* season = _seasonCache->CurrentSeason();
  if (season == nullptr || !season->Season().Ended()) return;
  UpdateSeasons(nullptr, nullptr);
}

}  // namespace metagame
