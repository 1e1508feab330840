/*
 * Sends friendly-match actions and applies their answers and the incoming pushes to the request
 * cache before telling the caller or the observer. Create, join and cancel go through one queued
 * helper, while mute goes straight to the connection. Callbacks that use the client hold a shared
 * alive flag, which Dispose turns false, so an answer arriving later leaves the client untouched.
 * A match-found push first ends the wait, then is read into a match and handed to the observer.
 */
#include "metagame/clients/battle_requests_client.h"

#include <stdexcept>
#include <utility>
#include <variant>

#include "core/logging/logger.h"
#include "metagame/clients/client_request.h"
#include "metagame/clients/found_match.h"

namespace metagame {
namespace {

// The first team-A player's "tourId" when it is text.
std::string TourOf(const core::Json& push) {
  const auto team = push.find("teamA");
  // front() needs a non-empty array, so a missing, non-array or empty team falls back to "Tour1"
  // before the first player is looked at.
  if (team == push.end() || !team->is_array() || team->empty()) return BattleRequestsClient::kDefaultTour;
  const std::string tour = TextMember(team->front(), "tourId");
  return tour.empty() ? BattleRequestsClient::kDefaultTour : tour;
}

}  // namespace

BattleRequestsClient::BattleRequestsClient(std::shared_ptr<core::IMetagameClient> client,
                                           core::IMetagameClientQueue& queue,
                                           const match_descriptors::MatchmakingDataFactory& gameplayMatchFactory,
                                           BattlesRequestCache& cache, const IRegionCacheReadonly& regionCache,
                                           engine::Preferences& preferences)
    : _client(std::move(client)),
      _queue(queue),
      _gameplayMatchFactory(gameplayMatchFactory),
      _cache(cache),
      _regionCache(regionCache),
      preferences_(preferences) {}

void BattleRequestsClient::Subscribe() {
  if (!_client) return;
  // The flag is copied into the handler so that it outlives the client. It must be tested before
  // anything reached through this.
  _client->Subscribe(kRequestPushRoute, [this, alive = alive_](const core::Json& push) {
    if (*alive) OnRequestPush(push);
  });
  _client->Subscribe(kCancelPushRoute, [this, alive = alive_](const core::Json& push) {
    if (*alive) OnCancelPush(push);
  });
}

void BattleRequestsClient::Unsubscribe() {
  if (!_client) return;
  _client->Unsubscribe(kRequestPushRoute);
  _client->Unsubscribe(kCancelPushRoute);
}

void BattleRequestsClient::WaitForMatch() {
  if (!_client) return;
  _client->Subscribe(kMatchFoundRoute, [this, alive = alive_](const core::Json& push) {
    if (*alive) OnMatchFound(push);
  });
}

void BattleRequestsClient::CancelWaitForMatch() {
  if (_client) _client->Unsubscribe(kMatchFoundRoute);
}

// The unsubscribing steps need _client, so it is dropped only after them. Clearing it also makes a
// second call return at once, which matters because the destructor calls Dispose again.
void BattleRequestsClient::Dispose() {
  if (!_client) return;
  Unsubscribe();
  CancelWaitForMatch();
  _client.reset();
  *alive_ = false;
}

void BattleRequestsClient::MuteFriendlyMatches(Success success, Failure failure) {
  if (!_client) return;
  // Both callbacks hold only the caller's functions and nothing of this client, so they need no
  // alive flag.
  _client->Request(
      kMuteRoute, core::Json::object(),
      [success = std::move(success)](const core::Json&) {
        if (success) success();
      },
      [failure = std::move(failure)](const std::string& message, const std::string& code, const core::Json&) {
        LogRefused(code, message);
        if (failure) failure();
      });
}

void BattleRequestsClient::Queue(const char* route, core::Json parameters,
                                 std::function<void(const core::Json&)> success, Failure fail) {
  core::IMetagameClientQueue::RequestOptions options;
  options.ErrorHandlingStrategy = core::MetagameErrorHandlingStrategy::None;
  _queue.Request(route, options, BodyOf(std::move(parameters)), std::move(success),
                 [fail](const std::string& code, const core::Json& data) {
                   // The queued routes log the whole failure object.
                   LogRefused(code, data.dump());
                   if (fail) fail();
                 });
}

void BattleRequestsClient::SendRequestMatch(const std::string& opponentId, int32_t levelCap, const std::string& tourId,
                                            bool allowAllStrings, RequestSuccess success, Failure fail) {
  core::Json parameters = {{"friendId", opponentId},
                           {"pings", PingsObject(_regionCache)},
                           {"levelCap", levelCap},
                           {"tourId", tourId},
                           {"allowAllStrings", allowAllStrings}};
  // The failure callback is needed in two places, for a refused route and for an answer that does
  // not read, so it is copied into the success handler and passed on as well.
  Queue(
      kCreateRoute, std::move(parameters),
      [this, alive = alive_, success = std::move(success), fail](const core::Json& payload) {
        if (!*alive) return;
        // Adding the request and reading its id share one TryRead. If either cannot be done
        // matchId is empty, and the caller hears a failure instead of a success without an id.
        const auto matchId = TryRead(kCreateRoute, [&] {
          _cache.AddRequest(payload);
          return core::Get<std::string>(payload, "friendMatchId");
        });
        if (!matchId) {
          if (fail) fail();
          return;
        }
        if (success) success(*matchId);
      },
      fail);
}

void BattleRequestsClient::SendAcceptRequest(const std::string& matchId, Success success, Failure fail) {
  core::Json parameters = {{"matchId", matchId}, {"pings", PingsObject(_regionCache)}};
  std::string region = _regionCache.MatchmakingRegion();
  if (!region.empty()) parameters["region"] = std::move(region);
  Queue(
      kJoinRoute, std::move(parameters),
      [this, alive = alive_, matchId, success = std::move(success)](const core::Json&) {
        if (!*alive) return;
        // The join has already been accepted when this runs, so a request that has meanwhile left
        // the cache is only logged. Success is still reported, and the exception does not escape
        // the answer handler.
        try {
          _cache.UpdateRequest(matchId);
        } catch (const std::out_of_range&) {
          core::Logger::LogWarning("Joined friendly match {matchId} is no longer open", matchId);
        }
        if (success) success();
      },
      std::move(fail));
}

void BattleRequestsClient::SendCancelRequest(const std::string& matchId, Success success, Failure fail) {
  Queue(
      kCancelRoute, {{"matchId", matchId}},
      [this, alive = alive_, matchId, success = std::move(success)](const core::Json&) {
        if (!*alive) return;
        _cache.RemoveRequest(matchId);
        if (success) success();
      },
      std::move(fail));
}

void BattleRequestsClient::OnRequestPush(const core::Json& push) {
  const auto it = push.find("payload");
  // Stays null when there is no payload or when AddRequest throws, because the assignment inside
  // TryRead is then never reached. Null therefore covers both failures below.
  const BattleRequestInfo* added = nullptr;
  if (it != push.end()) {
    TryRead(kRequestPushRoute, [&] {
      added = &_cache.AddRequest(*it);
      return true;
    });
  }
  if (added == nullptr) {
    // Without a payload TryRead was never entered, so this case writes its own log line.
    if (it == push.end()) core::Logger::LogError("The answer of {route} does not read", std::string(kRequestPushRoute));
    return;
  }
  // added points at an entry held by the cache. The observer gets a copy, which stays valid even
  // if its reaction changes the cache.
  const BattleRequestInfo request = *added;
  if (const auto observer = _observer.lock()) observer->ReceivedRequest(request);
}

void BattleRequestsClient::OnCancelPush(const core::Json& push) {
  const auto it = push.find("payload");
  const std::string canceller = it == push.end() ? "" : TextMember(*it, "cancellerId");
  if (canceller.empty()) {
    core::Logger::LogError("The answer of {route} does not read", std::string(kCancelPushRoute));
    return;
  }
  // An empty result is passed on too, so the observer hears of a cancel that matched no open
  // request.
  const std::optional<BattleRequestInfo> removed = _cache.RemoveRequestByCancellerId(canceller);
  if (const auto observer = _observer.lock()) observer->ReceivedCancel(removed);
}

void BattleRequestsClient::OnMatchFound(const core::Json& push) {
  // Comes before the checks, so a failure code or an unreadable push also ends the wait and
  // WaitForMatch must be called again. It also comes before the observer call, so a wait the
  // observer starts from there is not undone.
  CancelWaitForMatch();
  if (!IsMatchFoundCode(push)) return;
  if (_clientFactory == nullptr) {
    core::Logger::LogError("A friendly match was found before the client factory was set");
    return;
  }
  auto read = ReadFoundMatch(push, TourOf(push), _gameplayMatchFactory, *_clientFactory, preferences_);
  if (auto* fault = std::get_if<MatchPushFault>(&read)) {
    core::Logger::LogError("The match push of {route} cannot be played: {fault}", std::string(kMatchFoundRoute),
                           fault->code);
    return;
  }
  auto& match = std::get<FoundMatch>(read);
  // Done only once the match has been read, so a dropped push leaves the open requests in place.
  _cache.RemoveRequestByMatchData(match.data);
  if (const auto observer = _observer.lock()) {
    observer->ReceivedMatchInfo(match.data, match.client, match.tolerances);
  } else {
    // With no observer to take over the gameplay client, it is disposed here. The requests of the
    // match stay removed.
    match.client->Dispose();
  }
}

}  // namespace metagame
