/*
 * Sends the badge's two server actions through one private helper and changes the local caches
 * around them. Using the last chance changes its cache up front, so its answer only informs the
 * caller, while claiming leaves both caches untouched until the server accepts.
 */
#include "metagame/clients/champion_badge_client.h"

#include "metagame/clients/client_request.h"

namespace metagame {

ChampionBadgeClient::ChampionBadgeClient(core::IMetagameClientQueue& queue, ChampionBadgeCache& champion_badge_cache,
                                         PlayerCache& player_cache, IShopClient& /*shop_client*/)
    : _queue(queue), _championBadgeCache(champion_badge_cache), _playerCache(player_cache) {}

// Both actions send an empty JSON object, since the route alone tells the server what to do. Each
// handler is wrapped by life_, and the error code and payload are dropped because callers take a
// plain failure callback.
void ChampionBadgeClient::Queue(const char* route, core::QueueSuccess success, std::function<void()> failure) {
  _queue.Request(route, BodyOf(core::Json::object()), life_.Guard(std::move(success)),
                 life_.Guard([failure = std::move(failure)](const std::string&, const core::Json&) {
                   if (failure) failure();
                 }));
}

void ChampionBadgeClient::UseLastChance(std::function<void()> success, std::function<void()> failure) {
  _championBadgeCache.UpdateAfterLastChance();
  Queue(
      kUseLastChanceRoute,
      [success = std::move(success)](const core::Json&) {
        if (success) success();
      },
      std::move(failure));
}

void ChampionBadgeClient::ClaimFreeChampionBadge(std::function<void()> success, std::function<void()> failure) {
  Queue(
      kClaimFreeRoute,
      [this, success = std::move(success)](const core::Json&) {
        // Before the move to the next level, which clears the badge's gems.
        _playerCache.AddHardCurrency(_championBadgeCache.HardCurrency());
        _championBadgeCache.UpdateAfterClaim();
        if (success) success();
      },
      std::move(failure));
}

}  // namespace metagame
