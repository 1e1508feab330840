#pragma once

// TournamentMatchmakingHandler looks for the next match of a tournament bracket: the tournament matchmaking
// client's request (optionally burning the worst match, for a gem price) and cancel, the tournament's analytics
// reports and match factory. Right after its request it reserves the price in gems in the player cache, so a
// string bought during matchmaking cannot spend them; Dispose clears the reservation. Frame-loop only.

#include <memory>

#include "core/config/runtime_configuration.h"
#include "metagame/caches/player_cache.h"
#include "metagame/models/player_tournament.h"
#include "metagame/models/tournament_bracket.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/screens/match_flow/matchmaking_handler.h"

namespace match_flow {

class TournamentMatchmakingHandler final : public BackendMatchmakingHandler {
 public:
  // REQUIRES: every reference outlives the handler; `tournamentBracket` is one of the tournament's; tournament is
  // not null.
  TournamentMatchmakingHandler(front_end::IMatchFactory& matchFactory, metagame::PlayerCache& playerCache,
                               std::shared_ptr<const metagame::PlayerTournament> tournament,
                               const metagame::TournamentBracket& tournamentBracket, bool burnWorstMatch,
                               metagame::ITournamentMatchmakingClient& matchmakingClient,
                               const core::IMetagameClient& metagameClient, telemetry::IAnalytics& analytics,
                               const core::IRuntimeConfiguration& configuration);

  bool ConsumableSuggestionEnabled() const override { return _configuration.RemoteConfig()->EnableConsumables(); }
  void FoundMatch(const std::string& matchId, int32_t opponentTrophies, float maxTTL, bool againstBot,
                  int32_t matchQuality) override;
  void EnteredMatch(const std::string& matchId, int32_t opponentTrophies, bool againstBot, int32_t matchQuality,
                    int32_t opponentElo, int32_t opponentSigma) override;
  void StartedMatch(const gameplay_data::MatchData& matchData, const gameplay_data::IPlayerGameplayProfile& player,
                    const gameplay_data::IPlayerGameplayProfile& opponent) override;
  front_end::Match CreateMatch(RemoteConfigPtr gameplayRemoteConfig, MatchDataPtr matchData, ClientPtr client,
                               front_end::Action exit) override;
  MatchDataPtr CreateMatchData(const gameplay_data::MatchmakingData& matchmakingData,
                               const networking::PrepareMatchMessage& message) override;
  // Clears the reserved gems, then drops the metagame connection's subscription.
  void Dispose() override;

 private:
  void SendRequest(metagame::OnMatchFound found, metagame::AfterMatchRequest accepted,
                   metagame::MatchFailure failed) override;
  void SendCancel(metagame::CancelSuccess success, metagame::CancelFailure failure) override {
    _matchmakingClient.CancelMatch(std::move(success), std::move(failure));
  }
  void UnsubscribeFromRoutes() override { _matchmakingClient.UnsubscribeFromRoutes(); }
  void ReportEnteredMatchmaking() override { _analytics.EnteredTournamentMatchmaking(*_tournament); }
  void ReportError(const std::string& code) override { _analytics.TournamentMatchmakingError(*_tournament, code); }
  void ReportPressedCancel() override { _analytics.PressedCancelTournamentMatchmaking(*_tournament); }
  void ReportMinimized() override { _analytics.MinimizedTournamentMatchmaking(*_tournament); }

  // Fixed after construction.
  front_end::IMatchFactory& _matchFactory;
  metagame::PlayerCache& _playerCache;
  const std::shared_ptr<const metagame::PlayerTournament> _tournament;
  const metagame::TournamentBracket& _tournamentBracket;
  const bool _burnWorstMatch;
  metagame::ITournamentMatchmakingClient& _matchmakingClient;
  const core::IRuntimeConfiguration& _configuration;
};

}  // namespace match_flow
