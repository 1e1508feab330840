/*
 * Sends the player's bag requests through the client queue and applies the answers to the bag,
 * player and inventory caches. An answer is read and checked in full before a cache is written,
 * and one that does not fit is logged and, where the caller gave a failure callback, reported with
 * it. Opening a bag only hands the prize to the caller; the credit is a separate step. Callbacks
 * hold shared pointers to the caches instead of the client, but they hold analytics by reference,
 * so that must outlive pending requests.
 */
#include "metagame/clients/bags_client.h"

#include <cassert>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/logging/logger.h"
#include "metagame/clients/client_request.h"
#include "metagame/models/metagame_utils.h"

namespace metagame {
namespace {

using Options = core::IMetagameClientQueue::RequestOptions;

Options Recover() {
  Options options;
  options.ErrorHandlingStrategy = core::MetagameErrorHandlingStrategy::Recover;
  return options;
}

// Runs `apply`; false, logged by the route alone, when the answer does not
// read (core::JsonError) or no longer fits the caches (std::logic_error).
// Every cache write that can throw throws before it changes anything.
template <typename Apply>
bool Applied(std::string_view route, Apply&& apply) {
  // Exceptions other than the two kinds caught here pass through to the caller. The out_of_range
  // thrown by CheckSlot is a logic_error and so ends up as false.
  try {
    std::forward<Apply>(apply)();
    return true;
  } catch (const core::JsonError&) {
    core::Logger::LogError("The answer of {route} does not read", std::string(route));
  } catch (const std::logic_error& error) {
    core::Logger::LogError("The answer of {route} does not fit the caches: {why}", std::string(route), error.what());
  }
  return false;
}

// The answer's prize; throws core::JsonError when it does not read or holds
// a card the catalogue lacks (crediting it would fail half-way).
BagPrize ReadPrize(const core::Json& payload, const InventoryCache& inventory) {
  BagPrize prize(payload);
  for (const BagItemPrize& card : prize.Items()) {
    // A card without a key has nothing to look up and passes.
    if (card.Key() && !inventory.Catalogue().HasItem(*card.Key()))
      throw core::JsonInvalidCastError("bag prize: card not in the catalogue");
  }
  return prize;
}

// The prize without the cards the catalogue lacks (each logged).
BagPrize KnownCards(const BagPrize& prize, const InventoryCache& inventory) {
  std::vector<BagItemPrize> cards;
  for (const BagItemPrize& card : prize.Items()) {
    // The same test as in ReadPrize, but here the card is dropped and the rest of the prize is
    // kept.
    if (card.Key() && !inventory.Catalogue().HasItem(*card.Key())) {
      core::Logger::LogError("Bag prize {prizeId} holds card {itemId} the catalogue lacks", prize.Id(), *card.Key());
      continue;
    }
    cards.push_back(card);
  }
  return BagPrize(prize.Id(), prize.SoftCurrency(), prize.HardCurrency(), std::move(cards));
}

// Coins and gems to the player, cards to the inventory.
void Credit(PlayerCache& player, InventoryCache& inventory, const BagPrize& prize) {
  // The coins and gems are already added when the cards are stored, so the prize must come from
  // ReadPrize or KnownCards: an unknown card would stop the credit between the two calls.
  player.UpdatePlayerWithBagPrize(prize);
  inventory.UpdateInventoryWithBagPrize(prize);
}

// Called when the answer arrives, since the slots may have changed while the request was under
// way. With 4 slots, indexes 0 to 3 pass, while 4 and -1 throw.
void CheckSlot(const BagCache& cache, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= cache.MatchBags().size())
    throw std::out_of_range("No match-bag slot " + std::to_string(index));
}

void Fail(const IBagsClient::Failure& failure, const std::string& code) {
  if (failure) failure(code);
}

}  // namespace

BagsClient::BagsClient(core::IMetagameClientQueue& queue, std::shared_ptr<BagCache> bag_cache,
                       std::shared_ptr<PlayerCache> player_cache, std::shared_ptr<InventoryCache> inventory_cache,
                       std::shared_ptr<const IBagsConfig> bags_config, telemetry::IAnalytics& analytics)
    : _queue(queue),
      _bagsCache(std::move(bag_cache)),
      _playerCache(std::move(player_cache)),
      _inventoryCache(std::move(inventory_cache)),
      _bagsConfig(std::move(bags_config)),
      _analytics(analytics) {
  // The parameters have been moved from by now, so the check has to look at the members. It
  // disappears in builds that define NDEBUG.
  assert(_bagsCache && _playerCache && _inventoryCache && _bagsConfig);
}

void BagsClient::Send(const char* route, std::optional<Options> options, core::Json body, core::QueueSuccess on_answer,
                      Failure failure) {
  // Stays empty when the caller gave no failure callback; wrapping an empty function would throw
  // when the queue called it. The wrapper passes on the code and drops the JSON.
  core::QueueFailure on_failure;
  if (failure) {
    on_failure = [failure = std::move(failure)](const std::string& code, const core::Json&) { failure(code); };
  }
  // Without options the queue's own overload is used, so its defaults apply.
  if (options) {
    _queue.Request(route, *options, BodyOf(std::move(body)), std::move(on_answer), std::move(on_failure));
  } else {
    _queue.Request(route, BodyOf(std::move(body)), std::move(on_answer), std::move(on_failure));
  }
}

// Shared path of the bag openings other than match bags. The prize is read before `apply` runs, so
// a bad prize leaves the bag cache untouched, and a throw from `apply` also ends in the failure
// callback. `failure` is needed twice, for an answer that does not fit and for a request that
// fails, so it is copied into the answer callback.
void BagsClient::OpenBag(const char* route, const Options& options, core::Json body,
                         std::function<void(const core::Json& payload)> apply, PrizeSuccess success, Failure failure) {
  Send(
      route, options, std::move(body),
      [route, apply = std::move(apply), success, failure, inventory = _inventoryCache](const core::Json& payload) {
        // Optional because the prize is built inside the guarded call but used after it.
        std::optional<BagPrize> prize;
        if (!Applied(route, [&] {
              prize.emplace(ReadPrize(payload, *inventory));
              apply(payload);
            })) {
          return Fail(failure, kMalformedAnswerCode);
        }
        if (success) success(*prize);
      },
      failure);
}

std::optional<MatchBag> BagsClient::CollectPendingChest(PrizeSuccess success, Failure failure) {
  const MatchBag* pending = _bagsCache->NextPendingBag();
  // Copied before the request is made, because the pointer leads into the queue that the answer
  // callback shortens. The result is empty when no bag was pending; the request is sent in both
  // cases.
  std::optional<MatchBag> opened = pending ? std::optional(*pending) : std::nullopt;
  OpenBag(
      kOpenPendingChestRoute, Recover(), {{"position", 0}},
      [cache = _bagsCache](const core::Json&) { cache->DequePendingBag(); }, std::move(success), std::move(failure));
  return opened;
}

void BagsClient::UnlockBag(int32_t index, Action success) {
  // The slot starts unlocking at once with a predicted time, and the answer's lockedUntil later
  // replaces it. No failure callback is passed, and `success` does not run when the answer fails
  // to apply.
  _bagsCache->StartUnlockingBag(index);
  Send(
      kStartUnlockingRoute, std::nullopt, {{"position", index}},
      [index, success = std::move(success), cache = _bagsCache](const core::Json& payload) {
        // A date that does not read keeps the predicted time.
        if (!Applied(kStartUnlockingRoute, [&] {
              const int64_t locked_until =
                  MetagameUtils::SecondsSinceStringDate(core::Get<std::string>(payload, "lockedUntil"));
              // Both the date and the slot are checked before the write, so a bad answer changes
              // nothing.
              CheckSlot(*cache, index);
              cache->UnlockedBag(index, locked_until);
            })) {
          return;
        }
        if (success) success();
      },
      nullptr);
}

void BagsClient::MarkBagNotNew(int32_t index, Action success) {
  // Takes effect locally before the request; the content of the answer is not read.
  _bagsCache->MarkBagNotNew(index);
  Send(
      kMatchChestSeenRoute, std::nullopt, {{"position", index}},
      [success = std::move(success)](const core::Json&) {
        if (success) success();
      },
      nullptr);
}

// `clock` is captured by reference and read when the answer arrives, so it must outlive the
// request. The price is worked out at that moment from the cached bag, not from its state when the
// request was sent.
void BagsClient::CollectBagPrize(int32_t index, bool force_open, MatchPrizeSuccess success, Failure failure,
                                 const core::IClock& clock) {
  Send(
      kOpenMatchChestRoute, Recover(), {{"position", index}, {"forceOpen", force_open}},
      [index, success = std::move(success), failure, &clock, bags = _bagsCache, player = _playerCache,
       inventory = _inventoryCache, config = _bagsConfig](const core::Json& payload) {
        std::optional<BagPrize> prize;
        // Stays 0 for a bag in a state other than ReadyToOpen or Opening, for which no price is
        // computed.
        int32_t gems = 0;
        if (!Applied(kOpenMatchChestRoute, [&] {
              prize.emplace(ReadPrize(payload, *inventory));
              CheckSlot(*bags, index);
              const MatchBag& bag = bags->MatchBags()[static_cast<size_t>(index)];
              const MatchBagState state = bag.GetBagState(clock);
              if (state == MatchBagState::ReadyToOpen || state == MatchBagState::Opening) {
                const MatchBagConfigPtr bag_config = config->GetMatchBagConfigWithType(bag.Type());
                // Turns a missing config into a logic_error, so that Applied reports the answer as
                // failed before gems or slot change.
                if (!bag_config) throw std::out_of_range("No match-bag config for bag type " + bag.Type());
                gems =
                    MetagameUtils::GetHardCurrencyAmountToForceOpen(*config, state, bag.UnlockAt(), *bag_config, clock);
              }
            })) {
          return Fail(failure, kMalformedAnswerCode);
        }
        // The price had to be computed before this point because CollectedPrize changes the slot
        // it was read from. The writes come once prize, slot and price are all known.
        player->RemoveHardCurrency(gems);
        bags->CollectedPrize(index);
        if (success) success(*prize, gems);
      },
      failure);
}

void BagsClient::CollectVictoryChest(PrizeSuccess success, Failure failure) {
  OpenBag(
      kOpenVictoryChestRoute, Recover(), core::Json::object(),
      [cache = _bagsCache, &analytics = _analytics](const core::Json& payload) {
        // A missing date throws while the argument is evaluated, before the cache is called. The
        // cache reports season progress through the callback, which passes it to analytics as
        // earned from a victory bag.
        cache->CollectedVictoryBag(core::Get<std::string>(payload, "nextUnavailableUntil"),
                                   [&analytics](const RewardsTrack::Progress& progress) {
                                     analytics.BattlePassProgress(telemetry::SeasonPointsSource::VictoryBag, progress);
                                   });
      },
      std::move(success), std::move(failure));
}

void BagsClient::CollectFreeChest(PrizeSuccess success, Failure failure) {
  OpenBag(
      kOpenFreeChestRoute, Recover(), core::Json::object(),
      [cache = _bagsCache](const core::Json& payload) {
        // The date is read first here too, so an answer without it leaves the free bag as it was.
        cache->CollectedFreeBag(core::Get<std::string>(payload, "nextUnavailableUntil"));
      },
      std::move(success), std::move(failure));
}

// Credits the prize and removes the opening bag at once, then sends the bag's id. `success` waits
// for the answer, not for the local credit.
void BagsClient::ApplyOpeningChestRewards(const BagPrize& bag_prize, Action success) {
  Credit(*_playerCache, *_inventoryCache, KnownCards(bag_prize, *_inventoryCache));
  // Observers are told after the credit, so they see the new cards.
  _inventoryCache->NotifyObservers();
  _bagsCache->RemoveOpeningBag(bag_prize.Id());
  Send(
      kApplyOpeningChestRewardsRoute, std::nullopt, {{"openingChestId", bag_prize.Id()}},
      [success = std::move(success)](const core::Json&) {
        if (success) success();
      },
      nullptr);
}

void BagsClient::GetOpeningChests(Action success, Action failure) {
  Send(
      kGetOpeningChestsRoute, std::nullopt, core::Json::object(),
      [success = std::move(success), failure, cache = _bagsCache](const core::Json& payload) {
        // A queue that does not read leads to the same `failure` as a failed request; in both
        // cases the caller learns no code.
        if (!Applied(kGetOpeningChestsRoute,
                     [&] { cache->UpdateOpeningChestQueue(core::Get<core::Json>(payload, "openingChests")); })) {
          if (failure) failure();
          return;
        }
        // The caller's action takes no arguments, so the conversion below drops the code. An empty
        // action becomes an empty Failure, which Send leaves out.
        if (success) success();
      },
      failure ? Failure([failure](const std::string&) { failure(); }) : Failure());
}

void BagsClient::ClaimQuestChest(PrizeSuccess success, Failure failure) {
  Options options;
  // Abort here, where the other bag openings use Recover.
  options.ErrorHandlingStrategy = core::MetagameErrorHandlingStrategy::Abort;
  OpenBag(
      kOpenQuestChestRoute, options, {{"position", 0}, {"forceOpen", false}},
      [cache = _bagsCache](const core::Json&) { cache->ClaimQuestChest(); }, std::move(success), std::move(failure));
}

void BagsClient::TryRefreshBags() {
  // Set before sending, so that an answer delivered during the call still clears it last.
  _state->waiting_for_refresh = true;
  Options options;
  options.MaxRetries = kRefreshMaxRetries;
  Send(
      kGetPlayerChestsRoute, options, core::Json::object(),
      [state = _state, cache = _bagsCache](const core::Json& payload) {
        // Cleared before the answer is applied, so an answer that does not read does not leave the
        // flag set.
        state->waiting_for_refresh = false;
        if (!Applied(kGetPlayerChestsRoute, [&] { cache->UpdateCache(core::Get<core::Json>(payload, "chests")); })) {
          return;
        }
        // Raised after the cache update, so listeners find the new bags in place.
        state->loaded_bags.Raise();
      },
      // Failed for good: a later expiry check asks again.
      [state = _state](const std::string&) { state->waiting_for_refresh = false; });
}

// Writes to no cache: the new item id and quantity go to the caller and to analytics. `failure`
// serves both an unreadable answer and a failed request.
void BagsClient::RerollItem(const std::string& opening_chest_id, const std::string& item_id,
                            const std::string& location, RerollSuccess success, Failure failure) {
  Send(
      kRerollItemRoute, Recover(), {{"openingChestId", opening_chest_id}, {"itemID", item_id}},
      [item_id, location, success = std::move(success), failure, &analytics = _analytics](const core::Json& payload) {
        const auto read = TryRead(kRerollItemRoute, [&] {
          return std::make_pair(core::Get<std::string>(payload, "itemID"), core::Get<int32_t>(payload, "quantity"));
        });
        if (!read) return Fail(failure, kMalformedAnswerCode);
        // Reported once the answer has been read, with the replaced item first and the new one
        // second.
        analytics.SubscriptionUseBagRerollPerk(location, item_id, read->first);
        if (success) success(item_id, read->first, read->second);
      },
      failure);
}

// Credits the bag at the front of the opening queue but leaves it there and does not itself notify
// the inventory's observers. An empty queue does nothing.
void BagsClient::CollectCurrentOpeningBag() {
  const OpeningBag* opening = _bagsCache->NextOpeningBagInQueue();
  if (!opening) return;
  Credit(*_playerCache, *_inventoryCache, KnownCards(opening->Reward(), *_inventoryCache));
}

BagPrize BagsClient::CollectPrizeAndNotifyInventoryObservers(const core::Json& data) {
  // Not wrapped in Applied, so a malformed prize throws core::JsonError to the caller, before any
  // credit.
  BagPrize prize = ReadPrize(data, *_inventoryCache);
  Credit(*_playerCache, *_inventoryCache, prize);
  _inventoryCache->NotifyObservers();
  return prize;
}

}  // namespace metagame
