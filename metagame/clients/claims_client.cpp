/*
 * Turns the answer to one claim request into credits on three caches, all or nothing. ClaimRewards
 * sends the id and leaves two guarded callbacks with the queue. On an answer, ReadReward builds a
 * PackReward without touching any cache and KnowsEveryItem checks its item ids against the
 * catalogue; the caches are credited only when both succeed. An error code skips these steps and
 * just selects which callback to run.
 */
#include "metagame/clients/claims_client.h"

#include "core/logging/logger.h"
#include "metagame/clients/client_request.h"
#include "metagame/models/int_range.h"
#include "server/protocol/veskel_codes.h"

namespace metagame {

ClaimsClient::ClaimsClient(core::IMetagameClientQueue& queue, PlayerCache& player_cache, BagCache& bag_cache,
                           InventoryCache& inventory_cache)
    : _queue(queue), _playerCache(player_cache), _bagCache(bag_cache), _inventoryCache(inventory_cache) {}

PackReward ClaimsClient::ReadReward(const core::Json& answer) {
  if (!answer.is_object()) throw core::JsonInvalidCastError("claim answer: no object");
  PackReward reward;
  reward.SetSoftCurrency(core::GetWithDefault<int32_t>(answer, "softCurrencyDelta", 0));
  reward.SetHardCurrency(core::GetWithDefault<int32_t>(answer, "hardCurrencyDelta", 0));
  const core::Json items = core::GetWithDefault<core::Json>(answer, "itemsReward", core::Json::array());
  const core::Json chests = core::GetWithDefault<core::Json>(answer, "chestsReward", core::Json::array());
  // An absent list has become an empty array and passes; a field of another type is refused before
  // either loop runs.
  if (!items.is_array() || !chests.is_array()) throw core::JsonInvalidCastError("claim answer: no array");
  for (const core::Json& item : items) {
    int32_t& amount = reward.Items()[core::Get<std::string>(item, "itemId")];
    // Repeated ids add up: "band" with 2 and then 1 gives 3. The sum is made in 64 bits, so it
    // cannot overflow before it is clamped.
    amount = ClampToInt32(static_cast<int64_t>(amount) + core::Get<int32_t>(item, "itemAmount"));
  }
  std::string chests_tour_id;
  for (const core::Json& chest : chests) {
    ++reward.Chests()[core::Get<std::string>(chest, "chestType")];
    // A reward holds one tour id for all its chests, so the last chest's wins: "Tour1" then
    // "Tour2" leaves "Tour2".
    chests_tour_id = core::Get<std::string>(chest, "chestTour");
  }
  reward.SetChestsTourId(std::move(chests_tour_id));
  return reward;
}

// A reward without items passes, since there is nothing to look up.
bool ClaimsClient::KnowsEveryItem(const PackReward& reward) const {
  for (const auto& [item_id, amount] : reward.Items()) {
    if (!_inventoryCache.IsKnownItem(item_id)) {
      // Refused before any credit: the inventory would throw halfway through.
      core::Logger::LogError("The answer of {route} names an unknown item {itemId}", std::string(kClaimRewardRoute),
                             item_id);
      return false;
    }
  }
  return true;
}

void ClaimsClient::ClaimRewards(const std::string& id, std::function<void(const PackReward&)> success,
                                std::function<void()> failure, std::function<void()> already_claimed) {
  core::IMetagameClientQueue::RequestOptions options;
  options.ErrorHandlingStrategy = core::MetagameErrorHandlingStrategy::Recover;
  _queue.Request(
      kClaimRewardRoute, options, BodyOf({{"claimId", id}}),
      life_.Guard([this, success = std::move(success), failure](const core::Json& answer) {
        const std::optional<PackReward> reward = TryRead(kClaimRewardRoute, [&] { return ReadReward(answer); });
        if (!reward || !KnowsEveryItem(*reward)) {
          if (failure) failure();
          return;
        }
        // All three credits come before `success`, so that callback already sees the new balances.
        _playerCache.AddReward(*reward);
        _inventoryCache.AddReward(*reward);
        _bagCache.AddReward(*reward);
        if (success) success(*reward);
      }),
      life_.Guard([failure, already_claimed = std::move(already_claimed)](const std::string& code, const core::Json&) {
        const std::function<void()>& handler =
            code == protocol::VeskelCodes::AlreadyClaimed ? already_claimed : failure;
        if (handler) handler();
      }));
}

}  // namespace metagame
