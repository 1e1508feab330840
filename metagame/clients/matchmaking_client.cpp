/*
 * Carries a match request from its subscription to the found match, a refusal or a cancel.
 * MatchmakingRoutes holds the steps both clients share; the clients add their own parameters and
 * always subscribe before they send. The subscription ends when a push arrives, when the request
 * is refused or when a cancel is accepted. Callbacks can outlive the object, so each one that uses
 * it tests the shared alive flag first.
 */
#include "metagame/clients/matchmaking_client.h"

#include <utility>
#include <variant>

#include "core/logging/logger.h"
#include "metagame/clients/client_request.h"
#include "metagame/clients/found_match.h"
#include "metagame/models/tournament_bracket.h"

namespace metagame {

std::string MatchPaymentMethodName(MatchPaymentMethod method) {
  switch (method) {
    case MatchPaymentMethod::SoftCurrency:
      return "SoftCurrency";
    case MatchPaymentMethod::FreeEntries:
      return "FreeEntries";
  }
  // Reached only by a value outside the enumerators, which is sent as its number: 7 becomes "7".
  return std::to_string(static_cast<int32_t>(method));
}

MatchmakingRoutes::MatchmakingRoutes(MatchmakingDependencies dependencies, std::string foundRoute)
    : deps_(std::move(dependencies)), found_route_(std::move(foundRoute)) {}

void MatchmakingRoutes::AddRegion(core::Json& parameters) const {
  std::string region = deps_.regionCache->MatchmakingRegion();
  // Without a known region the member is left out, not sent as null or empty.
  if (!region.empty()) parameters["region"] = std::move(region);
}

core::Json MatchmakingRoutes::Pings() const { return PingsObject(*deps_.regionCache); }

// Listens for one push only: the handler unsubscribes before it reads the push, whatever the push
// says.
void MatchmakingRoutes::Subscribe(const std::string& tourId, OnMatchFound onMatchFound, MatchFailure failure) {
  deps_.client->Subscribe(found_route_, [this, alive = alive_, tourId, onMatchFound = std::move(onMatchFound),
                                         failure = std::move(failure)](const core::Json& push) {
    if (!*alive) return;  // the client is gone; its subscription stays with the connection
    // Copies: unsubscribing destroys this handler and what it captured.
    MatchmakingRoutes* const self = this;
    const auto found = onMatchFound;
    const auto failed = failure;
    const std::string tour = tourId;
    // Done before any callback runs: a callback that asks for a new match subscribes to the same
    // route, and unsubscribing after it would remove that new subscription. From here on only the
    // locals may be used, not the captures.
    self->Unsubscribe();
    if (!IsMatchFoundCode(push)) {
      if (failed) failed(PushCode(push), TextMember(push, "msg"));
      return;
    }
    // A reference into the client is enough here, since no callback that might destroy the client
    // has run yet.
    const MatchmakingDependencies& deps = self->deps_;
    auto read = ReadFoundMatch(push, tour, *deps.gameplayMatchFactory, *deps.clientFactory, *deps.preferences);
    if (auto* fault = std::get_if<MatchPushFault>(&read)) {
      // The route is read from the client before `failed` runs, as that callback may let the
      // client go.
      core::Logger::LogError("The match push of {route} cannot be played: {fault}", self->found_route_, fault->code);
      if (failed) failed(fault->code, fault->message);
      return;
    }
    auto& match = std::get<FoundMatch>(read);
    if (found) found(match.data, match.client, match.tolerances);
  });
}

void MatchmakingRoutes::Request(const std::string& route, core::Json parameters, AfterMatchRequest afterRequest,
                                MatchFailure failure) {
  deps_.queue->Request(
      route, BodyOf(std::move(parameters)),
      [route, afterRequest = std::move(afterRequest)](const core::Json& payload) {
        // The estimate is optional: a missing or unreadable one becomes 0, and the request still
        // counts as accepted.
        const auto estimated = TryRead(route, [&] { return core::GetWithDefault<float>(payload, "estimatedTime", 0); });
        if (afterRequest) afterRequest(estimated.value_or(0.0f));
      },
      [failure = std::move(failure), alive = alive_, this](const std::string& code, const core::Json& data) {
        // Unsubscribes before reporting, so the failure callback may request a match again at
        // once. The callback runs even when the client is gone; only the unsubscribing is skipped.
        if (*alive) Unsubscribe();
        if (failure) failure(code, TextMember(data, "msg"));
      });
}

void MatchmakingRoutes::Cancel(core::Json parameters, CancelSuccess success, CancelFailure failure) {
  core::IMetagameClientQueue::RequestOptions options;
  options.ErrorHandlingStrategy = core::MetagameErrorHandlingStrategy::None;
  deps_.queue->Request(
      MatchmakingClient::kCancelMatchRoute, options, BodyOf(std::move(parameters)),
      [success = std::move(success), alive = alive_, this](const core::Json&) {
        if (*alive) Unsubscribe();
        if (success) success();
      },
      [failure = std::move(failure)](const std::string& code, const core::Json&) {
        // A refused cancel leaves the subscription in place, so a match found in the meantime
        // still reaches the caller.
        if (failure) failure(code);
      });
}

void MatchmakingRoutes::Unsubscribe() { deps_.client->Unsubscribe(found_route_); }

void MatchmakingClient::RequestMatch(OnMatchFound onMatchFound, AfterMatchRequest afterRequest, MatchFailure failure,
                                     const std::string& tourId, MatchPaymentMethod matchPaymentMethod) {
  core::Json parameters = {
      {"pings", routes_.Pings()}, {"tour", tourId}, {"paymentMethod", MatchPaymentMethodName(matchPaymentMethod)}};
  routes_.AddRegion(parameters);
  // Subscribed before the request is queued, so that a quick push finds its handler. `failure` is
  // copied here and moved only in the last call, because a bad push and a refused request both
  // report through it.
  routes_.Subscribe(tourId, std::move(onMatchFound), failure);
  routes_.Request(kFindMatchRoute, std::move(parameters), std::move(afterRequest), std::move(failure));
}

void MatchmakingClient::CancelMatch(CancelSuccess success, CancelFailure failure) {
  routes_.Cancel({{"roomType", "default"}}, std::move(success), std::move(failure));
}

void TournamentMatchmakingClient::RequestMatch(const PlayerTournament& tournament, const TournamentBracket& bracket,
                                               OnMatchFound onMatchFound, AfterMatchRequest afterRequest,
                                               MatchFailure failure, bool burnWorstMatch, bool /*suggestConsumable*/,
                                               int32_t& hardCurrencyCost) {
  core::Json parameters = {{"burnWorstMatch", burnWorstMatch}, {"pings", routes_.Pings()}};
  routes_.AddRegion(parameters);
  routes_.Subscribe(tournament.GetTournament().TourId(), std::move(onMatchFound), failure);
  // The cost is only reported to the caller, not sent. It is set before the request is queued and
  // is 0 unless the worst match is burned, so the caller can read it as soon as this returns.
  hardCurrencyCost = burnWorstMatch ? tournament.CalculateNextMatchCost(bracket) : 0;
  routes_.Request(kFindMatchRoute, std::move(parameters), std::move(afterRequest), std::move(failure));
}

void TournamentMatchmakingClient::CancelMatch(CancelSuccess success, CancelFailure failure) {
  // Uses the same cancel route as MatchmakingClient but passes no room type.
  routes_.Cancel(core::Json::object(), std::move(success), std::move(failure));
}

}  // namespace metagame
