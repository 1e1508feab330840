/*
 * Sends the tournament requests and brings their answers into the caches: sign-up, bracket and
 * list refresh, reward claim, score cards and the push for a qualified player. The state sits in
 * one Shared object that pending callbacks hold, so an answer can still update the caches after
 * the EventsClient is gone; the caches therefore have to outlive those callbacks. A sign-up takes
 * its payment locally before it is sent and gives it back on refusal, while a claim changes the
 * caches only after the answer. Methods that need a cache may be called only on an instance made
 * by the longer constructor.
 */
#include "metagame/clients/events_client.h"

#include <cassert>
#include <utility>
#include <vector>

#include "core/logging/logger.h"
#include "metagame/clients/client_request.h"
#include "metagame/clients/local_change.h"
#include "metagame/models/int_range.h"

namespace metagame {

// Callbacks capture this object and not the EventsClient, so it lives until the last of them is
// dropped. Both constructors fill it by position, so the order of its members up to `_regionCache`
// has to match their lists.
struct EventsClient::Shared {
  const Player& _player;
  std::shared_ptr<core::IMetagameClient> _client;
  core::IMetagameClientQueue& _queue;
  // Null on the load instance.
  PlayerCache* _playerCache = nullptr;
  InventoryCache* _inventoryCache = nullptr;
  ShopCache* _shopCache = nullptr;
  TournamentCache* _tournamentCache = nullptr;
  const IRegionCacheReadonly* _regionCache = nullptr;
  bool subscribed_ = false;

  void UpdateTournament(core::MetagameSuccess success, core::MetagameFailure failure) const {
    // An empty id or token is left out and not sent as an empty string, so the parameters may be
    // an empty object.
    core::Json parameters = core::Json::object();
    if (!_player.Id().empty()) parameters["playerId"] = _player.Id();
    if (!_player.AccessToken().empty()) parameters["accessToken"] = _player.AccessToken();
    // Dispose sets the client to null; after that nothing is sent and neither callback runs.
    if (_client) _client->Request(kGetTournamentsRoute, parameters, std::move(success), std::move(failure));
  }

  // Static and given the shared pointer, because the callback has to keep the object alive until
  // the answer comes, which `this` would not do.
  static void RefreshEvents(const std::shared_ptr<Shared>& shared) {
    shared->UpdateTournament(
        [shared](const core::Json& payload) {
          if (shared->_tournamentCache == nullptr) return;
          // The lambda returns true only to give TryRead a value. The result is not looked at, so
          // nobody is told whether the cache was loaded.
          TryRead(kGetTournamentsRoute, [&] {
            shared->_tournamentCache->Load(payload);
            return true;
          });
        },
        [](const std::string&, const std::string&, const core::Json&) {});
  }

  // Uses both caches without a test, so it must not be called on the load instance.
  void CollectPrize(const BagPrize& prize) const {
    _playerCache->UpdatePlayerWithBagPrize(prize);
    _inventoryCache->UpdateInventoryWithBagPrize(prize);
  }
};

EventsClient::EventsClient(const Player& player, std::shared_ptr<core::IMetagameClient> client,
                           core::IMetagameClientQueue& queue)
    : shared_(std::make_shared<Shared>(Shared{player, std::move(client), queue})) {
  assert(shared_->_client != nullptr);
}

EventsClient::EventsClient(const Player& player, std::shared_ptr<core::IMetagameClient> client,
                           core::IMetagameClientQueue& queue, PlayerCache& player_cache,
                           InventoryCache& inventory_cache, ShopCache& shop_cache, TournamentCache& tournament_cache,
                           const IRegionCacheReadonly& region_cache)
    : shared_(std::make_shared<Shared>(Shared{player, std::move(client), queue, &player_cache, &inventory_cache,
                                              &shop_cache, &tournament_cache, &region_cache})) {
  assert(shared_->_client != nullptr);
}

void EventsClient::SubscribeToPromotion(std::function<void()> callback) {
  if (!shared_->_client) return;
  // Weak, because Shared holds the client and the client is given this handler: a strong pointer
  // could close a circle that keeps both alive.
  std::weak_ptr<Shared> weak = shared_;
  shared_->subscribed_ = true;
  shared_->_client->Subscribe(kPushTournamentQualifiedRoute, [weak, callback = std::move(callback)](const core::Json&) {
    const std::shared_ptr<Shared> shared = weak.lock();
    if (!shared) return;
    // The refresh is only started here. `callback` does not wait for its answer, so the cache may
    // still hold the old tournaments when it runs.
    Shared::RefreshEvents(shared);
    if (callback) callback();
  });
}

void EventsClient::SignUpToTournament(const TournamentLeague& league, bool force_gems,
                                      const PlayerTournamentMetadata* metadata,
                                      std::function<void(int32_t, int32_t)> succeeded,
                                      std::function<void(const std::string&)> failed) {
  assert(shared_->_shopCache != nullptr);
  // Made before Pay and measured after it, so the change covers the payment and a refusal can give
  // it back. Moving either call across Pay would break that.
  auto change = std::make_shared<LocalChange>(*shared_->_playerCache);
  const std::optional<ShopCache::Payment> payment = shared_->_shopCache->Pay(league.EntryCost(), 0, force_gems);
  // An entry that cannot be paid ends in a log line: nothing is sent, and neither `succeeded` nor
  // `failed` is called.
  if (!payment) {
    core::Logger::LogError("Tournament sign-up to league {league} not sent: the entry {cost} cannot be paid",
                           league.Type(), league.EntryCost());
    return;
  }
  change->Measure();
  core::Json values = core::Json::object();
  // Metadata may be null; the key is still sent, with an empty object as its value.
  if (metadata != nullptr) {
    for (const auto& [key, value] : metadata->Values()) values[key] = value;
  }
  const core::Json parameters{{"league", league.Type()}, {"forceGems", force_gems}, {"metadata", std::move(values)}};
  // Taken out of `payment` now, because it is a local and the callback that reports the amounts
  // runs later.
  const int32_t coins = ClampToInt32(payment->SoftCurrency);
  const int32_t gems = payment->HardCurrency;
  std::shared_ptr<Shared> shared = shared_;
  shared_->_queue.Request(
      kSignUpToTournamentRoute, BodyOf(parameters),
      [shared, change, coins, gems, succeeded = std::move(succeeded)](const core::Json& payload) {
        // A refused sign-up sent again and accepted now takes the entry once more.
        change->Accept();
        // Accept has already run, so an answer that does not read leaves the entry paid; it only
        // keeps `succeeded` from being called.
        const auto read = TryRead(kSignUpToTournamentRoute, [&] {
          shared->_tournamentCache->UpdateCache(payload);
          return true;
        });
        if (read && succeeded) succeeded(coins, gems);
      },
      // The entry was taken before sending; a refused sign-up gives it back.
      UndoOnRefusal(change, std::move(failed)));
}

void EventsClient::RefreshTournament(std::function<void(const PlayerTournament&)> success) {
  assert(shared_->_tournamentCache != nullptr);
  const std::shared_ptr<PlayerTournament> tournament = shared_->_tournamentCache->SignedTournamentToUpdate();
  // The mark stops a second bracket request while one is pending; a failed request or an
  // unreadable answer clears it again.
  if (tournament && tournament->MarkDirty()) {
    RefreshTournamentBracket(tournament, std::move(success));
  } else if (!shared_->_tournamentCache->HasAvailableTournament()) {
    // Also reached when a signed tournament is already marked, and then only if the cache has none
    // available. `success` is not called on this path.
    RefreshEvents();
  }
}

void EventsClient::RefreshEvents() { Shared::RefreshEvents(shared_); }

void EventsClient::RefreshTournamentBracket(std::shared_ptr<PlayerTournament> tournament,
                                            std::function<void(const PlayerTournament&)> success) {
  core::IMetagameClientQueue::RequestOptions options;
  options.MaxRetries = kBracketRefreshRetries;
  std::shared_ptr<Shared> shared = shared_;
  shared_->_queue.RequestOffQueue(
      kGetTournamentCurrentBracketRoute, options, BodyOf({{"tournamentId", tournament->Id()}}),
      [shared, tournament, success = std::move(success)](const core::Json& payload) {
        // There are three outcomes. No value means that the answer did not read, and the mark is
        // cleared so that a later call can try again; true hands the tournament to `success`;
        // false asks for the whole list again.
        const auto found =
            TryRead(kGetTournamentCurrentBracketRoute, [&] { return tournament->UpdateBracket(payload); });
        if (!found) {
          tournament->ClearDirty();
        } else if (*found) {
          if (success) success(*tournament);
        } else {
          Shared::RefreshEvents(shared);
        }
      },
      // Without this the mark would stay set until the cache reloads, and
      // no later match would refresh the bracket.
      [tournament](const std::string&, const core::Json&) { tournament->ClearDirty(); });
}

void EventsClient::ClaimTournamentRewards(std::function<void(const BagPrize&)> success,
                                          std::function<void(const std::string&)> failure) {
  assert(shared_->_tournamentCache != nullptr);
  std::shared_ptr<PlayerTournament> tournament = shared_->_tournamentCache->SignedTournamentToUpdate();
  // With no signed tournament nothing is sent, and neither `success` nor `failure` is called.
  if (!tournament) {
    core::Logger::LogError("Tournament reward claim not sent: no signed tournament");
    return;
  }
  core::IMetagameClientQueue::RequestOptions options;
  options.ErrorHandlingStrategy = core::MetagameErrorHandlingStrategy::Recover;
  std::shared_ptr<Shared> shared = shared_;
  shared_->_queue.Request(
      kClaimTournamentsRoute, options, BodyOf({{"tournamentId", tournament->Id()}}),
      [shared, tournament, success = std::move(success)](const core::Json& payload) {
        // The whole prize is read before a cache is touched, so an answer that does not read
        // changes nothing, and `success` is not called.
        const auto prize = TryRead(kClaimTournamentsRoute, [&] { return BagPrize(payload); });
        if (!prize) return;
        // A reload meanwhile holds a new entry, whose brackets the server already settled.
        if (shared->_tournamentCache->SignedTournamentToUpdate() == tournament && !tournament->Brackets().empty()) {
          tournament->LastBracket().ClaimedReward();
        }
        // The prize is credited even if a reload has replaced the tournament; only the mark on the
        // bracket depends on that test.
        shared->CollectPrize(*prize);
        // Observers are told once both caches have been given the prize, and before `success`
        // runs.
        shared->_inventoryCache->NotifyObservers();
        if (success) success(*prize);
      },
      [failure = std::move(failure)](const std::string& code, const core::Json&) {
        if (failure) failure(code);
      });
}

// Hands the raw payload to the caller and touches no cache, so it works on the load instance too.
void EventsClient::UpdateTournament(std::function<void(const core::Json&)> success,
                                    std::function<void(const std::string&, const core::Json&)> failure) {
  shared_->UpdateTournament(
      [success = std::move(success)](const core::Json& payload) {
        if (success) success(payload);
      },
      [failure = std::move(failure)](const std::string&, const std::string& code, const core::Json& data) {
        if (failure) failure(code, data);
      });
}

void EventsClient::GetTournamentScoreCard(const std::string& player_id, const std::string& tournament_id,
                                          std::function<void(const TournamentScoreCard&)> success,
                                          std::function<void()> failure) {
  assert(shared_->_playerCache != nullptr && shared_->_tournamentCache != nullptr);
  const std::shared_ptr<const PlayerTournament> signed_tournament = shared_->_tournamentCache->SignedTournament();
  // The player's own card for the signed tournament is built from the cache, so `success` runs
  // inside this call. Other cards are requested from the server, and a caller has to be ready for
  // both.
  if (player_id == shared_->_playerCache->PlayerId() && signed_tournament && signed_tournament->Id() == tournament_id) {
    std::vector<const TournamentBracket*> brackets;
    for (const auto& bracket : signed_tournament->Brackets()) brackets.push_back(bracket.get());
    if (success) success(TournamentScoreCard(brackets));
    return;
  }
  shared_->_queue.RequestOffQueue(
      kGetTournamentScoreCardRoute, BodyOf({{"tournamentID", tournament_id}, {"playerID", player_id}}),
      [success, failure](const core::Json& payload) {
        // Without a `success` the answer is not read at all, so a bad one does not reach `failure`
        // either.
        if (!success) return;
        const auto card = TryRead(kGetTournamentScoreCardRoute, [&] {
          // A missing list counts as empty and gives a card with no rounds. One that is there but
          // is no array throws, which leads to `failure`.
          const core::Json list = core::GetWithDefault<core::Json>(payload, "scoresByRound", core::Json::array());
          if (!list.is_array()) throw core::JsonInvalidCastError("scoresByRound: no array");
          std::vector<TournamentRoundScoreCard> rounds;
          for (const core::Json& round : list) {
            // A round that is no object keeps its place as Null, so positions still match the
            // rounds: an object, a null and an object give three entries, the second of them Null.
            rounds.push_back(round.is_object() ? TournamentRoundScoreCard(round) : TournamentRoundScoreCard::Null);
          }
          return TournamentScoreCard(std::move(rounds));
        });
        if (card) {
          success(*card);
        } else if (failure) {
          failure();
        }
      },
      [failure](const std::string&, const core::Json&) {
        if (failure) failure();
      });
}

void EventsClient::Dispose() {
  if (!shared_->_client) return;
  // Only the instance that subscribed: the route has one handler, the hub's.
  if (shared_->subscribed_) shared_->_client->Unsubscribe(kPushTournamentQualifiedRoute);
  // From here on UpdateTournament sends nothing, SubscribeToPromotion does nothing, and a second
  // Dispose returns at once. The queue is held apart from the client, so this does not cancel the
  // requests already given to it.
  shared_->_client.reset();
}

void EventsClient::CollectPrize(const BagPrize& prize) { shared_->CollectPrize(prize); }

}  // namespace metagame
