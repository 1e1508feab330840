/*
 * Ties the shared backend matchmaking flow to one tour. The request carries the tour's id and the
 * payment method, while the analytics reports carry the tour's number. The player cache supplies
 * the highest unlocked tour for the suggestion rule and the player id for the match. Callbacks and
 * match objects pass through by move, so the handler keeps none of them.
 */
#include "ui/screens/match_flow/tour_matchmaking_handler.h"

#include <utility>

#include "match/descriptors/match_data_factory.h"

namespace match_flow {

// The tour's config is taken by value and moved into the handler, so it needs no outside owner,
// unlike the references beside it. The metagame client and analytics go to the base class.
TourMatchmakingHandler::TourMatchmakingHandler(
    front_end::IMatchFactory& matchFactory, metagame::TourConfig tourInfo, const metagame::IToursConfig& toursConfig,
    metagame::MatchPaymentMethod matchPaymentMethod, const metagame::IPlayerCacheReadonly& playerCache,
    metagame::IMatchmakingClient& matchmakingClient, const core::IMetagameClient& metagameClient,
    telemetry::IAnalytics& analytics, const core::IRuntimeConfiguration& configuration)
    : BackendMatchmakingHandler(metagameClient, analytics),
      _matchFactory(matchFactory),
      _tourInfo(std::move(tourInfo)),
      _toursConfig(toursConfig),
      _matchPaymentMethod(matchPaymentMethod),
      _playerCache(playerCache),
      _matchmakingClient(matchmakingClient),
      _configuration(configuration) {}

// Looks at the highest unlocked tour, not the one being played: a player who has unlocked tour 2
// also gets the suggestion in tour 1. With no unlocked tour the optional is empty and the answer
// is false.
bool TourMatchmakingHandler::ConsumableSuggestionEnabled() const {
  if (!_configuration.RemoteConfig()->EnableConsumables()) return false;
  const std::optional<metagame::TourConfig> highest = _playerCache.HighestUnlockedTour(_toursConfig);
  return highest && highest->TourNumber() > 1;
}

// The three callbacks are moved on to the client and must not be used here afterwards.
void TourMatchmakingHandler::SendRequest(metagame::OnMatchFound found, metagame::AfterMatchRequest accepted,
                                         metagame::MatchFailure failed) {
  _matchmakingClient.RequestMatch(std::move(found), std::move(accepted), std::move(failed), _tourInfo.TourId(),
                                  _matchPaymentMethod);
}

void TourMatchmakingHandler::FoundMatch(const std::string& matchId, int32_t opponentTrophies, float maxTTL,
                                        bool againstBot, int32_t matchQuality) {
  _analytics.FoundMatch(_tourInfo.TourNumber(), matchId, opponentTrophies, maxTTL, againstBot, matchQuality);
}

void TourMatchmakingHandler::EnteredMatch(const std::string& matchId, int32_t opponentTrophies, bool againstBot,
                                          int32_t matchQuality, int32_t opponentElo, int32_t opponentSigma) {
  _analytics.EnteredMatchFromMatchmaking(_tourInfo.TourNumber(), matchId, opponentTrophies, againstBot, matchQuality,
                                         opponentElo, opponentSigma);
}

void TourMatchmakingHandler::StartedMatch(const gameplay_data::MatchData& matchData,
                                          const gameplay_data::IPlayerGameplayProfile& player,
                                          const gameplay_data::IPlayerGameplayProfile& opponent) {
  _analytics.StartMatchEvent(_tourInfo.TourNumber(), matchData.MatchId, player, opponent);
}

// The player id is read from the cache when the match is created, not when the handler is built.
front_end::Match TourMatchmakingHandler::CreateMatch(RemoteConfigPtr gameplayRemoteConfig, MatchDataPtr matchData,
                                                     ClientPtr client, front_end::Action exit) {
  return _matchFactory.CreateTourClientMatch(std::move(gameplayRemoteConfig), _playerCache.PlayerId(),
                                             std::move(matchData), std::move(client), std::move(exit));
}

// Uses no handler state; the result depends on the two arguments alone.
IMatchmakingHandler::MatchDataPtr TourMatchmakingHandler::CreateMatchData(
    const gameplay_data::MatchmakingData& matchmakingData, const networking::PrepareMatchMessage& message) {
  return match_descriptors::MatchDataFactory::CreateMatchData(matchmakingData, message);
}

}  // namespace match_flow
