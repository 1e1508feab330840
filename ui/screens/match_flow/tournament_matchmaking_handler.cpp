/*
 * Ties the shared backend matchmaking flow to one bracket of a tournament. A request also yields a
 * gem price, which is held as a reservation in the player cache until Dispose clears it. The same
 * tournament object feeds the request, the analytics reports and the created match.
 */
#include "ui/screens/match_flow/tournament_matchmaking_handler.h"

#include <utility>

#include "match/descriptors/match_data_factory.h"

namespace match_flow {

// The tournament is held through a shared pointer, but the bracket only as a reference, so the
// bracket must stay in place for the handler's whole life.
TournamentMatchmakingHandler::TournamentMatchmakingHandler(
    front_end::IMatchFactory& matchFactory, metagame::PlayerCache& playerCache,
    std::shared_ptr<const metagame::PlayerTournament> tournament, const metagame::TournamentBracket& tournamentBracket,
    bool burnWorstMatch, metagame::ITournamentMatchmakingClient& matchmakingClient,
    const core::IMetagameClient& metagameClient, telemetry::IAnalytics& analytics,
    const core::IRuntimeConfiguration& configuration)
    : BackendMatchmakingHandler(metagameClient, analytics),
      _matchFactory(matchFactory),
      _playerCache(playerCache),
      _tournament(std::move(tournament)),
      _tournamentBracket(tournamentBracket),
      _burnWorstMatch(burnWorstMatch),
      _matchmakingClient(matchmakingClient),
      _configuration(configuration) {}

void TournamentMatchmakingHandler::SendRequest(metagame::OnMatchFound found, metagame::AfterMatchRequest accepted,
                                               metagame::MatchFailure failed) {
  // Filled in by RequestMatch through its last argument, so the reservation can only follow the
  // call. Starting from 0 means that a request without a price reserves nothing.
  int32_t hardCurrencyCost = 0;
  _matchmakingClient.RequestMatch(*_tournament, _tournamentBracket, std::move(found), std::move(accepted),
                                  std::move(failed), _burnWorstMatch, ConsumableSuggestionEnabled(), hardCurrencyCost);
  _playerCache.SetReservedHardCurrency(hardCurrencyCost);
}

void TournamentMatchmakingHandler::Dispose() {
  // The player cache is not owned here and can outlive the handler, so a reservation left in it
  // would go on holding back gems after the search.
  _playerCache.ClearReservedHardCurrency();
  BackendMatchmakingHandler::Dispose();
}

// The match quality is left unnamed because the tournament report has no place for it.
void TournamentMatchmakingHandler::FoundMatch(const std::string& matchId, int32_t opponentTrophies, float maxTTL,
                                              bool againstBot, int32_t) {
  _analytics.FoundMatchOnTournamentMatchmaking(*_tournament, matchId, opponentTrophies, maxTTL, againstBot);
}

// Quality, Elo and sigma are dropped here, whereas the tour handler reports them.
void TournamentMatchmakingHandler::EnteredMatch(const std::string& matchId, int32_t opponentTrophies, bool againstBot,
                                                int32_t, int32_t, int32_t) {
  _analytics.EnteredMatchFromTournamentMatchmaking(*_tournament, matchId, opponentTrophies, againstBot);
}

void TournamentMatchmakingHandler::StartedMatch(const gameplay_data::MatchData& matchData,
                                                const gameplay_data::IPlayerGameplayProfile& player,
                                                const gameplay_data::IPlayerGameplayProfile& opponent) {
  // The match id, region and both player ids are recorded before the start event is sent.
  _analytics.SetTournamentMatchMemory(*_tournament, matchData.MatchId, matchData.Region, player.PlayerId(),
                                      opponent.PlayerId());
  _analytics.StartTournamentMatchEvent(*_tournament, matchData.MatchId, player, opponent);
}

front_end::Match TournamentMatchmakingHandler::CreateMatch(RemoteConfigPtr gameplayRemoteConfig, MatchDataPtr matchData,
                                                           ClientPtr client, front_end::Action exit) {
  // The tournament is passed without a move, since later reports still dereference the handler's
  // own pointer.
  return _matchFactory.CreateTournamentClientMatch(std::move(gameplayRemoteConfig), _playerCache.PlayerId(),
                                                   _tournament, std::move(matchData), std::move(client),
                                                   std::move(exit));
}

// Calls the tournament variant of the factory; the tour handler uses the plain one.
IMatchmakingHandler::MatchDataPtr TournamentMatchmakingHandler::CreateMatchData(
    const gameplay_data::MatchmakingData& matchmakingData, const networking::PrepareMatchMessage& message) {
  return match_descriptors::MatchDataFactory::CreateTournamentMatchData(matchmakingData, message);
}

}  // namespace match_flow
